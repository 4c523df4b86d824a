// The conditions a deck leaves out: see condsleft.h.
#include "output/condsleft.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "input/message.h"
#include "output/faceconds.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

using nckind::force, nckind::moment, nckind::followforce, nckind::followmoment, nckind::tempnode;
constexpr hxint nodevelocity = 27;  // nodal condition: a node's initial velocity ("ve")
// The kinds of the nodal loads, in the order the warning names them.
constexpr hxint loadkind[4] = {force, moment, followforce, followmoment};

// The named sets of one store that hold a member and that the deck leaves
// out: every one of a kind left out (left), else those of no label of a
// deck of labelled sets (bare); and those whose members fn counts among
// the faces of shells (shells, face sets only).
struct Setsheld {
  hxint left = 0, bare = 0, shells = 0;
};
template <class Name, class Members>
Setsheld setsheld(hxint last, Name name, bool (*desc)(const char*, char*), bool kindleft, bool labels, bool shellfaces,
                  Members members) {
  Setsheld h;
  if (!kindleft && !labels && !shellfaces) return h;
  for (hxint s = 2; s <= last; ++s) {
    char name8[8];
    name(s, name8);
    if (name8[0] == ' ' || name8[0] == '\0') continue;
    hxint shells = 0;
    if (members(s, shells) <= 0) continue;
    if (kindleft) ++h.left;
    else if (labels && !setlabel(name8, desc)) ++h.bare;
    if (!kindleft && shellfaces && shells > 0) ++h.shells;
  }
  return h;
}

// The temperatures of the parts by their node ranges, for telling a
// temperature that "te" gave (of no set, which a deck of set temperatures
// takes apart) from a part's own: the part build gives every node of a
// part with temperatures a record, at the part's own temperature where no
// "te" gave it another.
struct Parttemps {
  std::vector<hxint> firsts;  // the parts' first node indices, ascending
  std::vector<const Mergedpart*> parts;
  explicit Parttemps(const Mergedmesh& mesh) {
    for (hxint p = 1; p <= mesh.nparts(); ++p) {
      const Mergedpart& part = mesh.part(p);
      if (part.lastnode < part.firstnode || (!firsts.empty() && part.firstnode <= firsts.back())) continue;
      firsts.push_back(part.firstnode);
      parts.push_back(&part);
    }
  }
  bool tecondition(const hxint rec[10]) const {
    if (rec[1] != 0) return false;
    const double t = std::bit_cast<double>(rec[5]);
    const hxint node = rec[Ncw::node];
    const auto at = std::upper_bound(firsts.begin(), firsts.end(), node);
    if (at == firsts.begin()) return true;
    const Mergedpart& part = *parts[static_cast<std::size_t>(at - firsts.begin() - 1)];
    return node > part.lastnode || t != part.temperature;
  }
};

}  // namespace

std::string condsheld(const Mergedmesh& mesh, Condset left) {
  using D = Cond;
  // One pass over each file of conditions for all the kinds asked of it.
  hxint pressures = 0, shellpressures = 0, velocities = 0, temperatures = 0, fixed = 0, interfaces = 0;
  // A deck with no card for a nodal load has none for any kind of them.
  const bool allloads = left.has(D::nodalloads);
  const bool loadkinds[4] = {allloads, allloads || left.has(D::moments), allloads || left.has(D::followforces),
                             allloads || left.has(D::followmoments)};
  hxint loads[4] = {};  // the forces, moments, follower forces and follower moments
  const bool sides = left.has(D::interfaces) && mesh.interfaces > 0;
  std::vector<char> held(sides ? static_cast<std::size_t>(mesh.interfaces) + 1 : 0, 0);
  auto hold = [&](hxint n) {
    if (n >= 1 && n <= mesh.interfaces) held[static_cast<std::size_t>(n)] = 1;
  };
  // Files of shells alone hold no face condition.
  if ((left.has(D::pressures) || left.has(D::shellpressures) || sides) && anyfaceconds(mesh))
    forfaceconds(mesh, [&](const Facecond& c) {
      if (c.kind() == fc4pressure) {
        ++pressures;
        shellpressures += c.onshell() ? 1 : 0;
      } else if (sides && c.kind() == fc4slideseg) {
        hold(c.w[Fc4w::siface]);
      }
    });
  const bool temps = left.has(D::temperatures);
  const bool anyloads = std::find(std::begin(loadkinds), std::end(loadkinds), true) != std::end(loadkinds);
  if (anyloads || left.has(D::velocities) || temps || sides) {
    const Parttemps parts(mesh);
    hxint rec[10];
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      const hxint k = rec[Ncw::kind];
      if (isperiodicrec(rec)) continue;
      for (std::size_t l = 0; l < std::size(loadkind); ++l) loads[l] += k == loadkind[l] ? 1 : 0;
      velocities += k == nodevelocity ? 1 : 0;
      temperatures += temps && k == tempnode && parts.tecondition(rec) ? 1 : 0;
      if (sides && (k == nckind::sislave || k == nckind::simaster)) hold(rec[Ncw::siface]);
    }
    for (hxint p = 1; p <= mesh.nparts(); ++p) velocities += mesh.part(p).hasvelocity ? 1 : 0;
  }
  for (const char h : held) interfaces += h;
  if (left.has(D::fixed))
    for (const hxint code : mesh.nodes.codes) fixed += code != 0 ? 1 : 0;
  const bool labels = left.has(D::unlabelled);
  const Setsheld nsets = setsheld(setcounts.nnsets, nsetname, nsetdesc, left.has(D::nodesets), labels, false,
                                  [](hxint s, hxint&) {
                                    hxint n = 0;
                                    nsetcount(s, n);
                                    return n;
                                  });
  const Setsheld fsets = setsheld(setcounts.nfsets, fsetname, fsetdesc, left.has(D::facesets), labels,
                                  left.has(D::shellfacesets), [](hxint s, hxint& shells) {
                                    hxint counts[fsetkinds] = {};
                                    fsetkindcount(s, counts);
                                    shells = counts[fkind::shell4 - 1] + counts[fkind::shell8 - 1];
                                    hxint n = 0;
                                    for (const hxint c : counts) n += c;
                                    return n;
                                  });
  const Setsheld esets = setsheld(setcounts.nesets, esetname, esetdesc, left.has(D::elemsets), labels, false,
                                  [](hxint s, hxint&) {
                                    hxint counts[esetkinds] = {};
                                    esetcount(s, counts);
                                    hxint n = 0;
                                    for (const hxint c : counts) n += c;
                                    return n;
                                  });
  std::vector<std::string> parts;
  auto add = [&](bool asked, hxint n, const char* one, const char* many) {
    if (asked && n > 0) parts.push_back(std::to_string(n) + " " + (n == 1 ? one : many));
  };
  add(left.has(D::pressures), pressures, "pressure face", "pressure faces");
  add(!left.has(D::pressures) && left.has(D::shellpressures), shellpressures, "pressure face of a shell",
      "pressure faces of shells");
  add(loadkinds[0], loads[0], "nodal force", "nodal forces");
  add(loadkinds[1], loads[1], "nodal moment", "nodal moments");
  add(loadkinds[2], loads[2], "follower force", "follower forces");
  add(loadkinds[3], loads[3], "follower moment", "follower moments");
  add(left.has(D::velocities), velocities, "initial velocity", "initial velocities");
  add(temps, temperatures, "nodal temperature", "nodal temperatures");
  add(true, fixed, "node of fixed freedoms", "nodes of fixed freedoms");
  add(true, nsets.left, "node set", "node sets");
  add(true, nsets.bare, "node set without a label", "node sets without a label");
  add(true, fsets.left, "face set", "face sets");
  add(true, fsets.shells, "face set of shells", "face sets of shells");
  add(true, fsets.bare, "face set without a label", "face sets without a label");
  add(true, esets.left, "element set", "element sets");
  add(true, esets.bare, "element set without a label", "element sets without a label");
  add(true, interfaces, "sliding interface", "sliding interfaces");
  return andlist(parts);
}

void condsleftwarn(const Mergedmesh& mesh, const Codedesc& desc) {
  if (!desc.leaves.any()) return;
  const std::string held = condsheld(mesh, desc.leaves);
  if (held.empty()) return;
  putwarnlong(" warning - the " + std::string(desc.title) + " deck has no card for " + held + ": left out");
}

}  // namespace hx
