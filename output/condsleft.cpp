// What a deck leaves out of the model: see condsleft.h.
#include "output/condsleft.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <vector>

#include "analysis/features/beamsects.h"
#include "analysis/features/planes.h"
#include "analysis/nastran/nastmats.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "input/comments.h"
#include "input/message.h"
#include "input/newparts.h"
#include "merge/quality/massprops.h"
#include "merge/quality/quality.h"
#include "output/beamrecs.h"
#include "output/faceconds.h"
#include "output/lsdyna/intrules.h"
#include "output/patchmatch.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

Parttemps::Parttemps(const Mergedmesh& mesh) {
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    if (part.lastnode < part.firstnode || (!firsts.empty() && part.firstnode <= firsts.back())) continue;
    firsts.push_back(part.firstnode);
    parts.push_back(&part);
  }
}

const Mergedpart* Parttemps::owner(const hxint rec[10]) const {
  const double t = std::bit_cast<double>(rec[5]);
  const hxint node = rec[Ncw::node];
  const auto at = std::upper_bound(firsts.begin(), firsts.end(), node);
  if (at == firsts.begin()) return nullptr;
  const Mergedpart* part = parts[static_cast<std::size_t>(at - firsts.begin() - 1)];
  return node > part->lastnode || t != part->temperature ? nullptr : part;
}

namespace {

using namespace nckind;
constexpr hxint nodevelocity = 27;  // nodal condition: a node's initial velocity ("ve")

constexpr std::size_t nkinds = static_cast<std::size_t>(Rec::end);
using Counts = std::array<hxint, nkinds>;

// The kind of a nodal-condition record of kind k (neither switched off nor
// a record of a periodic interface); Rec::end for the records of no kind
// of their own: the temperatures, the interface nodes and the second
// record of a rigid-body load, which the pass takes apart.
Rec nodalkind(hxint k) {
  switch (k) {
    case force: return Rec::forces;
    case moment: return Rec::moments;
    case followforce: return Rec::followforces;
    case followmoment: return Rec::followmoments;
    case 1: return Rec::displacements;
    case 2: return Rec::pvelocities;
    case 20: return Rec::accelerations;
    case nodevelocity: return Rec::velocities;
    case initrotvel: return Rec::rotvelocities;
    case initdisp: return Rec::initdisps;
    case initrot: return Rec::initrots;
    case fixedrotation: return Rec::fixedrots;
    case 26: return Rec::localcons;
    case slideplane:
    case vectorspc: return Rec::surfcons;
    case setcons: return Rec::setcons;
    case 5: return Rec::wallnodes;
    case bndtemp: return Rec::bndtemps;
    case nodetemp: return Rec::inittemps;
    case tempprofile: return Rec::tempprofiles;
    case heatgen: return Rec::heatgens;
    case heatflux: return Rec::heatloads;
    case elpotential: return Rec::elpotentials;
    case magpotential: return Rec::magpotentials;
    case nodehist: return Rec::nodehists;
    case beamhist:
    case shellhist:
    case solidhist: return Rec::elemhists;
    case failnode: return Rec::failnodes;
    case spdfirst:
    case spdsecond: return Rec::springends;
    case 6: return Rec::jointnodes;
    case shtoso: return Rec::nodalmats;
    case 39:
    case 40: return Rec::sectionrecs;  // of a section that is not defined (below)
    case momentum: return Rec::momentums;
    case alesmooth: return Rec::alesmooths;
    case beamdeform: return Rec::beamdeforms;
    case subdomain: return Rec::subdomains;
    case kivanode: return Rec::kivanodes;
    case stageremove: return Rec::stageremoves;
    case stagegravity: return Rec::stageloads;
    case stagestiffen: return Rec::stagestiffens;
    case sph: return Rec::sphs;
    case sphere: return Rec::spheres;
    case 71: return Rec::curvededges;
    case onshell: return Rec::hazards;
    // A temperature's set id is kind 73 beside its kind-30 record.
    case tempnode:
    case sislave:
    case simaster:
    case 41:
    case 73: return Rec::end;
    default: return k >= 60 && k <= 62 ? Rec::rigidloads : k >= 63 && k <= 65 ? Rec::rigidrots : Rec::othernodal;
  }
}

// The named sets of one store that hold a member, and of them those of no
// label and those whose members fn counts among the faces of shells (face
// sets only).
struct Setsheld {
  hxint all = 0, bare = 0, shells = 0;
};
template <class Name, class Members>
Setsheld setsheld(hxint last, Name name, bool (*desc)(const char*, char*), Members members) {
  Setsheld h;
  for (hxint s = 2; s <= last; ++s) {
    char name8[8];
    name(s, name8);
    if (name8[0] == ' ' || name8[0] == '\0') continue;
    hxint shells = 0;
    if (members(s, shells) <= 0) continue;
    ++h.all;
    if (!setlabel(name8, desc)) ++h.bare;
    if (shells > 0) ++h.shells;
  }
  return h;
}

bool nonzero(std::span<const std::int64_t> w) {
  return std::any_of(w.begin(), w.end(), [](std::int64_t v) { return v != 0; });
}
// The records of words words each of a table that hold a nonzero word.
hxint records(std::span<const std::int64_t> t, hxint words) {
  hxint n = 0;
  for (std::size_t at = 0; at + static_cast<std::size_t>(words) <= t.size(); at += static_cast<std::size_t>(words))
    n += nonzero(t.subspan(at, static_cast<std::size_t>(words))) ? 1 : 0;
  return n;
}
// The rules of a chain of integration rules.
hxint rules(std::span<const std::int64_t> chain, bool shell) {
  return static_cast<hxint>(ruleentries(chain, shell).size());
}

// By merged node, from 0: whether a shell or a beam holds the node (its
// rotational freedoms), of the shells of either order and the beams.
std::vector<char> rotnodes(const Mergedmesh& mesh) {
  std::vector<char> on(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.n, 0)), 0);
  auto mark = [&](hxint n) {
    if (n >= 1 && n <= mesh.nodes.n) on[static_cast<std::size_t>(n - 1)] = 1;
  };
  eachrotnode(mesh, mark);
  return on;
}

// The records of the kinds in left, each counted in one pass over the
// file that holds it: the nodal conditions, the faces, the shells, the
// beams, the codes of the nodes, the sets and the tables of definitions.
// The nodal kinds that no kind of the table holds come back in others,
// and the face codes in otherfaces.
struct Held {
  Counts c{};
  hxint bare[3] = {};  // the node, face and element sets of no label
  std::vector<hxint> others, otherfaces;
  std::vector<hxint> curves;  // the load curves the conditions name, ascending
  // The definitions the elements name: spring and damper definitions,
  // beam sections, spot weld definitions.
  std::vector<hxint> springdefs, sections, weldprops;
};

// Whether the word 2 of a nodal-condition record of kind k is a load curve:
// the nodal loads, the prescribed motions and temperatures, the rigid-body
// loads, the heat generations and the temperature profiles.
bool curveword(hxint k) {
  return k == force || k == moment || k == followforce || k == followmoment || k == 1 || k == 2 || k == 20 ||
         k == bndtemp || k == heatgen || k == tempprofile || (k >= 60 && k <= 65);
}
Held count(const Mergedmesh& mesh, Recset left, Recset rot, Recset pieces) {
  Held h;
  Counts& c = h.c;
  std::vector<hxint>& others = h.others;
  std::vector<hxint>& otherfaces = h.otherfaces;
  auto asked = [&](Rec r) { return left.has(r); };
  auto add = [&](Rec r, hxint n = 1) { c[static_cast<std::size_t>(r)] += n; };
  // The sliding interfaces that hold members, of their faces or nodes, by
  // their numbers (an interface that no "sid" defined among them).
  const bool sides = asked(Rec::interfaces) || asked(Rec::ifacedefs) || asked(Rec::ifaceundefined);
  std::vector<hxint> held;
  auto hold = [&](hxint n) {
    if (n >= 1) held.push_back(n);
  };
  // The parts whose own temperature the part build gave their nodes as
  // nodal temperatures, which a deck that writes those holds.
  std::vector<char> ontonodes(mesh.parts.size(), 0);
  // The nodal conditions.
  if (mesh.counts.nodecondrecs > 0) {
    const Parttemps parts(mesh);
    // The kinds the deck writes at the nodes of rotational freedoms are
    // left out at the others only.
    const std::vector<char> onrot = rot.any() ? rotnodes(mesh) : std::vector<char>{};
    auto written = [&](Rec kind, hxint node) {
      return rot.has(kind) && node >= 1 && node <= static_cast<hxint>(onrot.size()) &&
             onrot[static_cast<std::size_t>(node - 1)] != 0;
    };
    hxint rec[10];
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      const hxint k = rec[Ncw::kind];
      // A rigid-body load's second record holds its offsets.
      if (k >= 60 && k <= 65) ++r;
      // A record switched off ("rml", a replaced condition), or a mark of a
      // shell deleted since, is written by no deck.
      if (isswitchedoff(k) || k == switchedoff || k == shellgone) continue;
      if (isperiodicrec(rec)) {
        add(k == periodfront || k == periodback ? Rec::periodicnodes : Rec::periodicfaces);
        continue;
      }
      // A part's own temperature on its nodes is the part's (below).
      if (k == tempnode) {
        if (rec[1] != 0)
          add(Rec::settemps);
        else if (const Mergedpart* part = parts.owner(rec); part == nullptr)
          add(Rec::temperatures);
        else
          ontonodes[static_cast<std::size_t>(part - mesh.parts.data())] = 1;
        continue;
      }
      if (k == sislave || k == simaster || k == 41) {
        if (sides) hold(rec[Ncw::siface]);
        continue;
      }
      if (curveword(k) && rec[1] > 0) h.curves.push_back(rec[1]);
      if ((k == spdfirst || k == spdsecond) && rec[Ncspdw::def] > 0) h.springdefs.push_back(rec[Ncspdw::def]);
      // A cross section of nodes and shells is the section's, counted
      // with the sections; one of nodes or shells alone no deck writes.
      if ((k == 39 || k == 40) && mesh.section(rec[1], 0) > 0 && mesh.section(rec[1], 1) > 0) continue;
      const Rec kind = nodalkind(k);
      if (kind == Rec::end || written(kind, rec[Ncw::node])) continue;
      add(kind);
      if (kind == Rec::othernodal && asked(kind) && std::find(others.begin(), others.end(), k) == others.end())
        others.push_back(k);
    }
  }
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    add(Rec::partvelocities, mesh.part(p).hasvelocity ? 1 : 0);
    const Mergedpart& part = mesh.part(p);
    const bool written = !asked(Rec::temperatures) && ontonodes[static_cast<std::size_t>(p - 1)] != 0;
    add(Rec::parttemps, part.temperature != 0.0 && !written ? 1 : 0);
  }
  // The face conditions; files of shells alone hold none.
  if (anyfaceconds(mesh))
    forfaceconds(mesh, [&](const Facecond& f) {
      const hxint k = f.kind();
      // The parts built as task blocks keep the pieces that name their
      // regions and interfaces for the multi-block writers (the interfaces
      // between the blocks a part is cut into among them) in records of the
      // FLUENT boundary faces' code: no record of the user's. A FLUENT face
      // names its element and the face of it; a piece names neither (its
      // words hold its block, its local indices and its name).
      if (k == fc4fluent && !fluentface(f.w)) return;
      // The topology patches of a part built for the triquadratic codes'
      // files are no condition of the user's; a condition switched off with
      // its element, or a shell deleted, no longer counts.
      if (k == fc4topopatch || k <= -100) return;
      // Word 6 of a pressure or of a thermal face is its load curve, word
      // 8 of a convection or radiation the ambient temperature's.
      const Rec kind = facerec(k);
      // What the pieces of a part built as task blocks carry, its deck
      // writes.
      if (pieces.has(kind) && !f.quadratic && f.w[Fc4w::piece] == 1) return;
      if (kind == Rec::pressures || kind == Rec::fluxes || kind == Rec::convections || kind == Rec::radiations ||
          kind == Rec::efluxes) {
        if (f.w[5] > 0) h.curves.push_back(f.w[5]);
        if ((kind == Rec::convections || kind == Rec::radiations) && f.w[7] > 0) h.curves.push_back(f.w[7]);
      }
      if (kind == Rec::interfaces) {
        if (sides) hold(f.w[Fc4w::siface]);
        return;
      }
      // A bulk fluid face names its fluid in its kind word.
      if (kind == Rec::bulkfaces && (f.w[Fc4w::kind] < 1 || f.w[Fc4w::kind] > mesh.nbulknodes())) {
        add(Rec::bulkundefined);
        return;
      }
      add(kind);
      if (kind == Rec::pressures && f.onshell()) add(Rec::shellpressures);
      if (kind == Rec::otherfaces && asked(kind) &&
          std::find(otherfaces.begin(), otherfaces.end(), k) == otherfaces.end())
        otherfaces.push_back(k);
    });
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  for (const hxint n : held)
    add(n <= mesh.interfaces && mesh.interfaceword(n, 1) != 0.0 ? Rec::interfaces : Rec::ifaceundefined);
  for (hxint n = 1; n <= mesh.interfaces && sides; ++n)
    if (mesh.interfaceword(n, 1) != 0.0 && !std::binary_search(held.begin(), held.end(), n)) add(Rec::ifacedefs);
  std::sort(h.curves.begin(), h.curves.end());
  h.curves.erase(std::unique(h.curves.begin(), h.curves.end()), h.curves.end());
  // The shells of a thickness or of an offset given.
  if ((asked(Rec::shellthicks) || asked(Rec::shelloffsets) || asked(Rec::shellangles) || asked(Rec::shellsystems)) &&
      mesh.counts.nshell4 + mesh.counts.nshell8 > 0) {
    constexpr hxint batch = 1024;
    std::vector<hxint> buf;
    auto thick = [](const hxint* t) {
      return std::any_of(t, t + 4, [](hxint w) { return std::bit_cast<double>(w) != 0.0; });
    };
    auto angle = [](hxint w) { return std::bit_cast<double>(w) != 0.0 && std::bit_cast<double>(w) != unsetreal; };
    for (hxint r0 = 1; r0 <= mesh.counts.face4recs; r0 += batch) {
      const hxint k = std::min(batch, mesh.counts.face4recs - r0 + 1);
      buf.resize(static_cast<std::size_t>(17 * k));
      mesh.faces4(r0, k, buf.data());
      for (hxint q = 0; q < k; ++q) {
        const hxint* f = buf.data() + 17 * q;
        if (f[Fc4w::mat] <= 0) continue;
        add(Rec::shellthicks, thick(f + Fc4w::thick) ? 1 : 0);
        add(Rec::shelloffsets, std::bit_cast<double>(f[Fc4w::offset]) != 0.0 ? 1 : 0);
        add(Rec::shellangles, angle(f[Fc4w::beta]) ? 1 : 0);
        add(Rec::shellsystems, f[Fc4w::lsys] != 0 ? 1 : 0);
      }
    }
    for (hxint r0 = 1; r0 <= mesh.counts.face8recs; r0 += batch) {
      const hxint k = std::min(batch, mesh.counts.face8recs - r0 + 1);
      buf.resize(static_cast<std::size_t>(26 * k));
      mesh.faces8(r0, k, buf.data());
      for (hxint q = 0; q < k; ++q) {
        const hxint* f = buf.data() + 26 * q;
        if (f[Fc8w::kind] != 0) continue;
        add(Rec::shellthicks, thick(f + Fc8w::thick) ? 1 : 0);
        add(Rec::shelloffsets, std::bit_cast<double>(f[Fc8w::offset]) != 0.0 ? 1 : 0);
        add(Rec::shellangles, angle(f[Fc8w::beta]) ? 1 : 0);
        add(Rec::shellsystems, f[Fc8w::lsys] != 0 ? 1 : 0);
      }
    }
  }
  // The solids whose material has axes of its own: a material of the
  // NASTRAN family's layout, its property a solid's and its axes given, as
  // the material table holds it whether or not the deck defines it.
  if (asked(Rec::solidsystems) && mesh.counts.nbrick8 + mesh.counts.nbrick20 > 0) {
    const Mergedmats& mats = mesh.mats;
    std::vector<char> axes(static_cast<std::size_t>(mats.count) + 1, 0);
    bool any = false;
    for (hxint m = 1; m <= mats.count; ++m) {
      const Outcode by = mats.owner(m);
      const double z[3] = {mats.anyparam(m, nastw::cordmz), mats.anyparam(m, nastw::cordmz + 1), mats.anyparam(m, nastw::cordmz + 2)};
      // (Word 126 holds the reader's mark of a system not yet resolved.)
      const bool given = z[0] != unsetreal && z[1] != nastcordmpending && (z[0] != 0.0 || z[1] != 0.0 || z[2] != 0.0);
      axes[static_cast<std::size_t>(m)] =
          (by == Outcode::nastran || by == Outcode::nenastran) && mats.anyparam(m, nastw::propkind) == nastprop::solid && given;
      any = any || axes[static_cast<std::size_t>(m)] != 0;
    }
    auto held = [&](hxint m) { return m >= 1 && m <= mats.count && axes[static_cast<std::size_t>(m)] != 0 ? 1 : 0; };
    if (any) {
      mesh.forbricks8([&](hxint, const Brick8& b) { add(Rec::solidsystems, held(b.mat)); });
      hxint rec[29];
      for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
        mesh.brick20(r, rec);
        add(Rec::solidsystems, held(rec[Br20w::mat]));
      }
    }
  }
  // The beams of an orientation or of section dimensions of their own.
  if ((asked(Rec::beamorients) || asked(Rec::beamsections) || asked(Rec::sectiondefs)) &&
      mesh.counts.nbeam2 + mesh.counts.nbeam3 > 0) {
    for (const int nodes : {2, 3}) {
      const hxint n = nodes == 2 ? mesh.counts.nbeam2 : mesh.counts.nbeam3;
      for (hxint r = 1; r <= n; ++r) {
        const Beamrec b = beamrec(mesh, nodes, r);
        if (b.i(22) > 0) h.sections.push_back(b.i(22));
        // An orientation node, or a vector ("v").
        add(Rec::beamorients, b.i(3) != 0 || b.r(18) > unsetreal ? 1 : 0);
        add(Rec::beamsections, owndims(mesh, b) ? 1 : 0);
      }
    }
  }
  if (asked(Rec::fixed))
    for (hxint m = 1; m <= mesh.nodes.nmerged; ++m) add(Rec::fixed, mesh.nodes.code(m) != 0 ? 1 : 0);
  // The named sets.
  const Setsheld nsets = setsheld(setcounts.nnsets, nsetname, nsetdesc, [](hxint s, hxint&) {
    hxint n = 0;
    nsetcount(s, n);
    return n;
  });
  const Setsheld fsets = setsheld(setcounts.nfsets, fsetname, fsetdesc, [](hxint s, hxint& shells) {
    hxint counts[fsetkinds] = {};
    fsetkindcount(s, counts);
    shells = counts[fkind::shell4 - 1] + counts[fkind::shell8 - 1];
    hxint n = 0;
    for (const hxint x : counts) n += x;
    return n;
  });
  const Setsheld esets = setsheld(setcounts.nesets, esetname, esetdesc, [](hxint s, hxint&) {
    hxint counts[esetkinds] = {};
    esetcount(s, counts);
    hxint n = 0;
    for (const hxint x : counts) n += x;
    return n;
  });
  add(Rec::nodesets, nsets.all);
  add(Rec::facesets, fsets.all);
  add(Rec::shellfacesets, fsets.shells);
  add(Rec::elemsets, esets.all);
  h.bare[0] = nsets.bare;
  h.bare[1] = fsets.bare;
  h.bare[2] = esets.bare;
  // The definitions and the elements of the tables.
  // A curve of a table type (word 8 from 2 to 13) is a table the NASTRAN
  // decks write for their materials, named by no condition.
  auto curvekind = [&](hxint n) {
    const hxint t = mesh.curves.word(n, Lcw::dattyp);
    return t >= 2 && t <= 13 ? Rec::curvetables : Rec::loadcurves;
  };
  auto named = [&](hxint n) { return std::binary_search(h.curves.begin(), h.curves.end(), n); };
  for (hxint n = 1; n <= mesh.curves.count; ++n)
    if (mesh.curves.defined(n) && !named(n)) add(curvekind(n));
  // The headings of load curves are saved comment lines of kind 14: every
  // one in a deck that writes none, and in one that writes the headings of
  // the curves it keeps, that of a curve it leaves out, named with it.
  for (const Commentline& l : commentstore.line)
    if (l.key1 == 14 && l.key2 >= 1) {
      const hxint n = l.key2;
      const bool curveleft = n <= mesh.curves.count && mesh.curves.defined(n) && !named(n) && asked(curvekind(n));
      add(Rec::curveheads, asked(Rec::curveheads) || curveleft ? 1 : 0);
    }
  // A joint of no node (words 2 to 17) is a definition that no "jt" filled.
  for (std::size_t j = 0; j + Mergedmesh::jointwords <= mesh.joints.size(); j += Mergedmesh::jointwords)
    if (mesh.joints[j] != 0)
      add(!nonzero(mesh.joints.subspan(j + 1, 16)) ? Rec::jointdefs
          : mesh.joints[j] == 10                    ? Rec::sharedcons
                                                    : Rec::joints);
  add(Rec::welds, mesh.nwelds());
  for (hxint i = 0; i < mesh.nwelds(); ++i)
    if (const hxint d = mesh.welds[static_cast<std::size_t>(Mergedmesh::weldwords * i + 2)]; d > 0)
      h.weldprops.push_back(d);
  for (std::size_t s = 0; s + Mergedmesh::springwords <= mesh.springs.size(); s += Mergedmesh::springwords)
    if (mesh.springs[s + 6] > 0) h.springdefs.push_back(mesh.springs[s + 6]);
  for (auto* v : {&h.springdefs, &h.sections, &h.weldprops}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  // A definition that no element names: one an element names is written
  // with it, or left out with it.
  auto unnamed = [](const std::vector<hxint>& used, hxint d) {
    return std::binary_search(used.begin(), used.end(), d) ? 0 : 1;
  };
  for (hxint d = 1; static_cast<std::size_t>(d * Mergedmesh::weldpropwords) <= mesh.weldprops.size(); ++d)
    if (nonzero(mesh.weldprops.subspan(static_cast<std::size_t>((d - 1) * Mergedmesh::weldpropwords),
                                       Mergedmesh::weldpropwords)))
      add(Rec::weldprops, unnamed(h.weldprops, d));
  for (std::size_t e = 0; e + 2 <= mesh.rigidelems.size(); e += 2)
    add(Rec::rigidelems, mesh.rigidelems[e] != 0 ? 1 : 0);
  for (std::size_t r = 0; r + 10 <= mesh.constraints.size(); r += 10) {
    if (mesh.constraints[r] == 31)
      add(Rec::rigidbodies);
    else if (mesh.constraints[r] == 30)
      add(Rec::mpcs);
  }
  for (std::size_t at = 0; at < mesh.mpces.size();) {
    const std::int64_t len = mesh.mpces[at];
    if (len <= 0) break;
    add(Rec::equations);
    at += static_cast<std::size_t>(len);
  }
  add(Rec::tiebreaks, records(mesh.tiebreaks, Mergedmesh::tiebreakwords));
  add(Rec::buoyancy, records(mesh.buoyancy, Mergedmesh::buoywords));
  for (std::size_t s = 0; s + Mergedmesh::springwords <= mesh.springs.size(); s += Mergedmesh::springwords)
    add(Rec::springs, nonzero(mesh.springs.subspan(s, Mergedmesh::springwords)) ? 1 : 0);
  for (hxint d = 1; static_cast<std::size_t>(d * Mergedmesh::springdefwords) <= mesh.springdefs.size(); ++d)
    if (nonzero(mesh.springdefs.subspan(static_cast<std::size_t>((d - 1) * Mergedmesh::springdefwords),
                                        Mergedmesh::springdefwords)))
      add(Rec::springdefs, unnamed(h.springdefs, d));
  for (std::size_t m = 0; m + Mergedmesh::masswords <= mesh.masses.size(); m += Mergedmesh::masswords)
    add(Rec::masses, mesh.masses[m] > 0 ? 1 : 0);
  for (std::size_t m = 0; m + Mergedmesh::masswords <= mesh.masspoints.size(); m += Mergedmesh::masswords)
    add(Rec::masspoints, mesh.masspoints[m] > 0 ? 1 : 0);
  // A slot below the highest definition that no "bsd" filled is none.
  for (hxint d = 1; d <= mesh.nbeamsections; ++d)
    if (sectiongiven(mesh, d))
      add(sectionshape(mesh, d) != 0 ? Rec::shapesections : Rec::sectiondefs, unnamed(h.sections, d));
  add(Rec::beamrules, rules(mesh.beamrules, false));
  add(Rec::shellrules, rules(mesh.shellrules, true));
  for (hxint p = 1; p <= mesh.npoints(); ++p) {
    const double kind = mesh.pointword(p, 1);
    add(kind == 1.0 ? Rec::detpoints : Rec::tracers, kind == 1.0 || kind == 2.0 ? 1 : 0);
  }
  for (hxint s = 1; s <= mesh.nsections; ++s)
    add(Rec::crosssections, mesh.section(s, 0) > 0 && mesh.section(s, 1) > 0 ? 1 : 0);
  for (std::size_t at = 0; at + 2 <= mesh.shelltosolid.size();) {
    const hxint m = mesh.shelltosolid[at], n = mesh.shelltosolid[at + 1];
    if (m <= 0 && n <= 0) break;
    add(Rec::shellsolids);
    at += 2 + static_cast<std::size_t>(std::max<hxint>(m, 0) + std::max<hxint>(n, 0));
  }
  for (std::size_t p = 0; p + 2 <= mesh.rigidmerges.size(); p += 2)
    add(Rec::rigidmerges, mesh.rigidmerges[p] != 0 || mesh.rigidmerges[p + 1] != 0 ? 1 : 0);
  add(Rec::bulkfluids, mesh.nbulknodes());
  // A total mass makes the density of a material that the deck's own
  // material command defined (its family's); of another, or of a number no
  // command defined, it reaches no deck, nor where the material's elements
  // gave no volume (those of the kinds it is taken of).
  const Outcode code = parmget(parm::outcode);
  for (std::size_t t = 0; t + 4 <= mesh.totalmasses.size(); t += 4) {
    const auto w = [&](std::size_t k) { return std::bit_cast<double>(mesh.totalmasses[t + k]); };
    const auto m = static_cast<hxint>(w(0) + 0.5);
    if (densityslot(mesh.mats, code, m).slot == 0) add(Rec::undefmasses);
    else if (w(3) == 0.0 && tmmvolumeless(w(1), w(2))) add(Rec::volumelessmasses);
    else add(Rec::totalmasses);
  }
  for (hxint p = 1; p <= planetable.count; ++p) add(Rec::stonewalls, wordis(planetable.plane[p].type, "ston") ? 1 : 0);
  std::sort(others.begin(), others.end());
  std::sort(otherfaces.begin(), otherfaces.end(), std::greater<>());
  return h;
}

std::string plural(hxint n, Rec r) { return std::to_string(n) + " " + std::string(recname(r, n != 1)); }

std::string numbers(const std::vector<hxint>& v) {
  std::string s;
  for (std::size_t k = 0; k < v.size(); ++k)
    s += (k == 0 ? "" : k + 1 == v.size() ? " and " : ", ") + std::to_string(v[k]);
  return s;
}

}  // namespace

Rec noderec(hxint k) { return nodalkind(k); }

Rec facerec(hxint k) {
  switch (k) {
    case fc4pressure: return Rec::pressures;
    case fc4slideseg: return Rec::interfaces;
    case fc4flux:
    case fc4fluxnodal: return Rec::fluxes;
    case -7: return Rec::efluxes;
    case fc4convect: return Rec::convections;
    case -17: return Rec::films;
    case fc4radiate: return Rec::radiations;
    case -6: return Rec::enclosures;
    case -8: return Rec::bulkfaces;
    case -9: return Rec::tractions;
    case -10: return Rec::dsloads;
    case fc4nonrefl: return Rec::nonreflecting;
    case -15: return Rec::symfails;
    case fc4saveseg: return Rec::savesegs;
    case -18: return Rec::bndvelocities;
    case -19: return Rec::outlets;
    case -20: return Rec::inlets;
    case fc4flowbc: return Rec::flowfaces;
    case fc4fluent: return Rec::fluentfaces;
    case fc4shtoso: return Rec::fibres;
    case fc4starcd: return Rec::starfaces;
    case fc4kiva4: return Rec::kivafaces;
    case fc4cfxregion: return Rec::cfxfaces;
    case -40: return Rec::kiva3faces;
    case -30: return Rec::flowregions;
    case -31: return Rec::porosities;
    case -32: return Rec::flowsources;
    case -33: return Rec::flowzones;
    default: return Rec::otherfaces;
  }
}

std::string condsheld(const Mergedmesh& mesh, Recset left, Recset rot, Recset pieces) {
  const Held h = count(mesh, left, rot, pieces);
  auto n = [&](Rec r) { return h.c[static_cast<std::size_t>(r)]; };
  // A part kind is said apart where its whole kind is written.
  Recset asked = left;
  asked = asked - Recset{Rec::shellpressures, Rec::shellfacesets, Rec::unlabelled};
  if (!left.has(Rec::pressures) && left.has(Rec::shellpressures)) asked.add(Rec::shellpressures);
  if (!left.has(Rec::facesets) && left.has(Rec::shellfacesets)) asked.add(Rec::shellfacesets);
  // The headings counted are left out (of a deck that writes the others,
  // those of the curves it leaves out).
  if (n(Rec::curveheads) > 0) asked.add(Rec::curveheads);
  std::vector<std::string> parts;
  for (int k = 0; k < static_cast<int>(Rec::end); ++k) {
    const Rec r = static_cast<Rec>(k);
    if (asked.has(r) && n(r) > 0) {
      if (r == Rec::othernodal)
        parts.push_back(plural(n(r), r) + " (" + (h.others.size() == 1 ? "kind " : "kinds ") + numbers(h.others) + ")");
      else if (r == Rec::otherfaces)
        parts.push_back(plural(n(r), r) + " (" + (h.otherfaces.size() == 1 ? "code " : "codes ") +
                        numbers(h.otherfaces) + ")");
      else
        parts.push_back(plural(n(r), r));
    }
    // The sets of no label of a deck that writes the others of their kind
    // but names its sets by their labels, after the face sets of shells.
    static constexpr Rec sets[3] = {Rec::nodesets, Rec::shellfacesets, Rec::elemsets};
    static constexpr std::string_view setnames[3][2] = {
        {"node set without a label", "node sets without a label"},
        {"face set without a label", "face sets without a label"},
        {"element set without a label", "element sets without a label"}};
    for (int s = 0; s < 3; ++s) {
      const hxint b = h.bare[s];
      if (r != sets[s] || !left.has(Rec::unlabelled) || b <= 0 || left.has(s == 1 ? Rec::facesets : sets[s])) continue;
      parts.push_back(std::to_string(b) + " " + std::string(setnames[s][b != 1 ? 1 : 0]));
    }
  }
  return andlist(parts);
}

void condsleftwarn(const Mergedmesh& mesh, const Codedesc& desc) {
  Recset left = Recset::below(Rec::end) - desc.writes;
  if (newparts.tempflag == 0) left = left | desc.writesbytemp;
  // The properties of the elements a deck leaves out go with them, which
  // the warning of the elements names.
  const Capset& caps = desc.caps;
  if (caps.has(Cap::nobeams) || caps.has(Cap::solidsonly) || caps.has(Cap::shellsonly))
    left = left - Recset{Rec::beamorients, Rec::beamsections};
  if (caps.has(Cap::solidsonly) || (caps.has(Cap::shellsbutsolids) && mesh.counts.nbrick8 > 0))
    left = left - Recset{Rec::shellthicks, Rec::shelloffsets, Rec::shellangles, Rec::shellsystems};
  if (caps.has(Cap::shellsonly)) left = left - Recset{Rec::solidsystems};
  if (!left.any()) return;
  const std::string held = condsheld(mesh, left, desc.writesrot, desc.writespieces);
  if (held.empty()) return;
  putwarnlong(" warning - the " + std::string(desc.title) + " deck has no card for " + held + ": left out");
}

}  // namespace hx
