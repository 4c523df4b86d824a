// The READ of the NASTRAN reader, once a copy of the part: at the first
// build the GRID entries and the properties (sweep 1); at every build the
// coordinate systems resolved, the nodes written (with the constraints of
// the grids whose CD names a system), then the materials (sweep 2, the
// first build's kept for later copies), the elements (sweep 3) and the
// loads (sweep 4), and the summary. The END gives everything back.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/spotwelds.h"
#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/exclparts.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "part/partidx.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/quadcentres.h"
#include "readers/frame/readframe.h"
#include "readers/nastran/nascord.h"
#include "readers/nastran/nasforms.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

void gridentry(const Nasentry& e) {
  if (!nasid(e, 2) || !nasrule(e, 4, 6, "IR-")) return;
  Nasstate& n = st();
  if (!n.dropgrids.empty() && std::binary_search(n.dropgrids.begin(), n.dropgrids.end(), e.ival[1])) return;
  n.pairs.add(e.ival[1], e.line);
  auto r = [&](int k) {
    return e.is(k, naskind::real) ? e.rval[k - 1] : e.is(k, naskind::integer) ? static_cast<double>(e.ival[k - 1]) : 0.0;
  };
  n.x.push_back(r(4));
  n.y.push_back(r(5));
  n.z.push_back(r(6));
  n.cp.push_back(e.is(3, naskind::integer) ? e.ival[2] : n.counts.defcp);
  n.cd.push_back(e.is(7, naskind::integer) ? e.ival[6] : n.counts.defcd);
  hxint code = n.counts.defps, err = 0;
  if (e.is(8, naskind::integer)) octpackdigits(e.ival[7], code, err);
  n.code.push_back(err == 0 ? code : 0);
}

// The grids gmsh's longer forms are not read with that nothing else names:
// no element, load, constraint or system holds them, so they are no part
// of the mesh. A grid an element or entry names in any integer field of
// its own (a solid's or a shell's read grids alone) is kept.
void dropgrids() {
  Nasstate& n = st();
  Rdunheld& u = n.unreadgrids;
  if (!u.any()) return;
  u.close();
  auto hold = [&](hxint id) { u.hold(id); };
  auto fields = [&](const Nasentry& l, int from) {
    for (int k = from; k <= 9; ++k)
      if (l.is(k, naskind::integer)) hold(l.ival[static_cast<std::size_t>(k - 1)]);
  };
  Nassweep s({"CHEXA",  "CHEXA27", "CPENTA",  "CTETRA", "CPYRAM",  "CPYRA",   "CHEXA_",  "CPENTA_", "CTETRA_", "CPYRA_",
              "CTRIA6", "CQUAD8",  "CQUAD",   "CQUAD9", "CQUAD4",  "CQUADR",  "CTRIA3",  "CTRIAR",  "CSHEAR",  "CELAS1",
              "CELAS2", "CBEAM",   "CBEND",   "CTUBE",  "CBAR",    "CROD",    "RBE2",    "PLOAD4",  "FORCE1",  "FORCE2",
              "FORCE",  "MOMENT1", "MOMENT2", "MOMENT", "SPC",     "SPC1",    "SPCD",    "CORD1R",  "CORD1C",  "CORD1S"});
  while (s.next()) {
    if (const Nasform* f = nasform(s.e.name); f != nullptr) {
      const Nasentry* lines[4] = {&s.e};
      Nasentry more[3];
      std::size_t nl = 1;
      while (nl <= nasgridlines(*f) && s.more(more[nl - 1])) {
        lines[nl] = &more[nl - 1];
        ++nl;
      }
      Nasgrids g;
      nasreadgrids(*f, std::span<const Nasentry* const>(lines, nl), g);
      for (const hxint id : g.g) hold(id);
    } else {
      fields(s.e, 2);
    }
    // Continuations the element's grids did not take (a beam's, a load's).
    Nasentry c;
    while (s.more(c)) fields(c, 2);
  }
  n.dropgrids = u.unheld();
}

// Sweep 1, at the first build.
void gridsweep() {
  Nassweep s({"GRID", "PBEAM", "PBCOMP", "PTUBE", "PBAR", "PBEND", "PROD", "PCOMP", "PSHEAR", "PSHELL", "PSOLID",
              "PELAS"});
  while (s.next()) {
    if (s.is(nasw("GRID"))) {
      gridentry(s.e);
      continue;
    }
    if (nasproperty(s) == Nasgot::notmine) s.skiprest();
  }
}

// The excluded part's GRID ids into its node list: in file order, then
// sorted.
void exclnodes(bool sorted) {
  const Nasstate& n = st();
  if (n.exclrecord == 0) return;
  const auto N = static_cast<hxint>(n.pairs.pairs.size());
  const hxint at = exclword(n.exclrecord, 3);
  hxint k = at + N;
  for (const Idpair& p : n.pairs.pairs) wasetint(wa::exclnodemap, sorted ? ++k : at + p.value, p.id);
}

// Whether system s's origin is the grid at (x, y, z), to the figures of
// a small field.
bool ownorigin(const Nassys& s, double x, double y, double z) {
  const double p[3] = {x, y, z};
  double big = 1.0;
  for (const double v : p) big = std::max(big, std::fabs(v));
  for (int q = 0; q < 3; ++q)
    if (std::fabs(s.w[9 + q] - p[q]) > 1e-4 * big) return false;
  return true;
}

void writenodes(hxint part) {
  Nasstate& n = st();
  n.lsys0 = featcounts.lsys;
  const auto N = static_cast<hxint>(n.x.size());
  std::vector<Nodeentry> page;
  page.reserve(4096);
  // The model's system of each set of local axes met, by its words: the
  // grids of one system share it, and the axes of a curvilinear system,
  // new at each grid, are added with no search of those before.
  std::unordered_map<std::string, hxint> axes;
  n.left.cdnone = n.left.cdnonesys = n.left.cdfree = 0;
  // The constrained grids of each CD: a rectangular system of one grid
  // alone, whose origin is that grid, is the grid's own constraint
  // direction (hx writes one so for each node constrained along its own
  // vectors), kept as such in the order of the systems' numbers.
  std::unordered_map<hxint, hxint> cdgrids;
  for (hxint i = 0; i < N; ++i)
    if (n.code[static_cast<std::size_t>(i)] != 0 && n.cd[static_cast<std::size_t>(i)] != 0)
      ++cdgrids[n.cd[static_cast<std::size_t>(i)]];
  std::vector<std::pair<hxint, std::array<hxint, 10>>> own;
  for (hxint i = 0; i < N; ++i) {
    const auto k = static_cast<std::size_t>(i);
    hxint word = n.code[k];
    const hxint cd = n.cd[k];
    const Nassys* sys = word != 0 && cd != 0 ? std::as_const(n.systems).at(cd) : nullptr;
    if (word == 0 && cd != 0) {
      // The displacement system of a grid of no constraint, which the
      // model has no place for (the system is named all the same).
      ++n.left.cdfree;
      (void)std::as_const(n.systems).at(cd);
    }
    if (word != 0 && cd != 0 && (sys == nullptr || sys->kind == 0)) {
      // Components of a system the deck does not define have no direction:
      // the constraint is not read (nor taken along the global axes).
      if (n.left.cdnone++ == 0) n.left.cdnonesys = cd;
      word = 0;
    }
    if (sys != nullptr && sys->resolved() && !sys->curvilinear() && cdgrids[cd] == 1 &&
        ownorigin(*sys, n.x[k], n.y[k], n.z[k])) {
      // Words 3-5 its z axis, 8-10 its x axis (towards its x-z plane), 6
      // the freedoms.
      std::array<hxint, 10> rec{n.nnode0 + i + 1, 0, 0, 0, 0, word, nckind::vectorspc, 0, 0, 0};
      for (int q = 0; q < 3; ++q) {
        rec[static_cast<std::size_t>(2 + q)] = std::bit_cast<hxint>(sys->w[6 + q]);
        rec[static_cast<std::size_t>(7 + q)] = std::bit_cast<hxint>(sys->w[q]);
      }
      own.emplace_back(cd, rec);
      word = 0;
    } else if (sys != nullptr && sys->resolved()) {
      // A constraint in a local system: a nodal condition in it, along
      // the system's directions at the grid (radial, tangential and axial
      // in a cylindrical one).
      Nassys at = *sys;
      if (sys->curvilinear()) {
        const Vec3 p{n.x[k], n.y[k], n.z[k]};
        at.kind = -1;
        for (int a = 0; a < 3; ++a) {
          double e[3] = {a == 0 ? 1.0 : 0.0, a == 1 ? 1.0 : 0.0, a == 2 ? 1.0 : 0.0};
          nascordvec(e[0], e[1], e[2], *sys, p);
          for (int q = 0; q < 3; ++q) at.w[3 * a + q] = e[q];
        }
      }
      auto [found, fresh] = axes.try_emplace(std::string(reinterpret_cast<const char*>(at.w), sizeof at.w), 0);
      if (fresh) found->second = naslsys(at, !sys->curvilinear());
      const hxint s = found->second;
      hxint f[6];
      octunpack6(f, word);
      word = 0;
      const hxint rec[10] = {n.nnode0 + i + 1, s, f[0], f[1], f[2], f[3], 26, f[4], f[5], 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshadd(&Meshcounts::nlocalbc);
    }
    page.push_back({n.x[k], n.y[k], n.z[k], word});
    if (page.size() == 4096) {
      scrndaddmany(page.data(), static_cast<hxint>(page.size()), partbox(part));
      page.clear();
    }
  }
  if (!page.empty()) scrndaddmany(page.data(), static_cast<hxint>(page.size()), partbox(part));
  std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [cd, rec] : own) {
    scrncput(rec.data());
    meshadd(&Meshcounts::nnodecond);
    meshadd(&Meshcounts::nsfb);
  }
}

// The coordinates of the build's nodes: its grids', then those it made for
// mid-side grids left blank.
struct Gridxyz final : Nodexyz {
  void at(hxint node, double p[3]) const override {
    const Nasstate& n = st();
    const auto k = static_cast<std::size_t>(node - n.nnode0 - 1);
    if (k < n.x.size()) {
      p[0] = n.x[k], p[1] = n.y[k], p[2] = n.z[k];
      return;
    }
    const std::size_t j = k - n.x.size();
    p[0] = n.madex[j], p[1] = n.madey[j], p[2] = n.madez[j];
  }
};

// The nodes the element sweep made for mid-side grids left blank, written
// after the grids.
void madenodes(hxint part) {
  const Nasstate& n = st();
  std::vector<Nodeentry> page;
  page.reserve(n.madex.size());
  for (std::size_t j = 0; j < n.madex.size(); ++j) page.push_back({n.madex[j], n.madey[j], n.madez[j], 0});
  if (!page.empty()) scrndaddmany(page.data(), static_cast<hxint>(page.size()), partbox(part));
}

// The 20-node solids of the build (after quad0) in a model of 27-node
// bricks given their centre nodes, written after the grids.
void centrenodes(hxint quad0, hxint part) {
  Nasstate& n = st();
  const Nascounts& c = n.counts;
  n.centres = 0;
  if (!rdneedcentres(c.hexa20 + c.penta15 + c.tetra10 + c.pyram13, c.hexa27)) return;
  std::vector<Nodeentry> added;
  rdcentres(quad0, mesh.nbrick20 - quad0, Gridxyz{},
            n.nnode0 + static_cast<hxint>(n.x.size() + n.madex.size()) + 1, added);
  if (added.empty()) return;
  scrndaddmany(added.data(), static_cast<hxint>(added.size()), partbox(part));
  n.centres = static_cast<hxint>(added.size());
}

template <class Handler>
bool sweep(std::initializer_list<std::string_view> names, Handler h) {
  Nassweep s(names);
  while (s.next()) {
    const Nasgot got = h(s);
    if (got == Nasgot::failed) {
      inputerr(1);
      return false;
    }
    if (got == Nasgot::notmine) s.skiprest();
  }
  return true;
}

}  // namespace

void rdnastran(hxint copy, hxint part, hxint& status) {
  status = 1;
  Nasstate& n = st();
  n.disasm = 0;
  const Nascounts& q = n.counts;
  if (!rdquadkinds(mesh.nbrick20, q.hexa20 + q.penta15 + q.tetra10 + q.pyram13, q.hexa27)) return;
  // Shells of nine nodes make the model's quadratic elements those of the
  // 27-node mode, as 27-node bricks do; beside the 20-node bricks of a
  // model before they are read in their 8-node form.
  n.nine = q.shells9 > 0 && (elemorder.kind == 3 || mesh.nbrick20 == 0);
  if (q.hexa27 > 0 || n.nine) rdtriquadratic();
  n.nnode0 = mesh.nnode;
  const bool first = !n.built;
  if (first) {
    // A deck of elements and no GRID reads on to the element sweep, whose
    // first element names a grid the deck does not define; one of neither
    // is no part, said with what the file holds.
    const hxint elements = q.hexa8 + q.hexa20 + q.hexa27 + q.penta6 + q.penta15 + q.tetra4 + q.tetra10 + q.pyram5 +
                           q.pyram13 + q.shells + q.shells8 + q.shells9 + q.beams + q.springs + q.rbe2;
    if (q.grids < 1 && elements == 0) {
      putmsgtext(" warning - NASTRAN file " + n.name + " holds no GRID and no element: no part is read");
      nasleftwarn();
      return;
    }
    n.lastmat = n.matbase;
    n.sectbase = featcounts.bsd;
    n.springbase = featcounts.spd;
    n.weldbase = walen(wa::spotweldarr) / Spwdw::words;
    // The pass counts its triples again from none.
    n.triples.clear();
    const auto N = static_cast<std::size_t>(n.counts.grids);
    for (auto* v : {&n.x, &n.y, &n.z}) v->reserve(N);
    for (auto* v : {&n.code, &n.cp, &n.cd}) v->reserve(N);
    n.pairs.reserve(N);
    dropgrids();
    gridsweep();
    n.built = true;
    exclnodes(false);
    if (Pairtable::Twice t; !n.pairs.sort(t)) return rdtwice("GRID", t.id, nasline(t.first), nasline(t.second));
    exclnodes(true);
  }
  if (!nascordres()) {
    putmsgtext(" error - NASTRAN Input file");
    inputerr(1);
    return;
  }
  status = 0;
  nasorient();
  writenodes(part);
  n.warnings = 0;
  // The materials of the first build stay the part's: a later copy finds
  // them through its triples (and what the first named of them is not
  // named again).
  n.left.midnone = 0;
  if (first) {
    if (!sweep({"MAT1", "MAT2", "MAT4", "MAT5", "MAT8", "MAT9", "MAT10"}, [](Nassweep& s) { return nasmatentry(s); }))
      return void(status = 1);
    nasmatend();
  }
  n.elems.clear();
  n.shellnodes.clear();
  const hxint quad0 = mesh.nbrick20;
  const Nascounts& c = n.counts;
  n.elems.reserve(static_cast<std::size_t>(c.hexa8 + c.hexa20 + c.hexa27 + c.penta6 + c.penta15 + c.tetra4 + c.tetra10 +
                                           c.pyram5 + c.pyram13 + c.shells + c.shells8 + c.shells9 + c.beams));
  n.shellnodes.reserve(static_cast<std::size_t>(4 * c.shells));
  n.shell0 = mesh.nshell4;
  n.shell8nodes.clear();
  n.shell80 = mesh.nshell8;
  n.left.pload4corners = n.left.pload4means = n.left.pload4faces = n.left.pload4others = n.left.pload4dirs = 0;
  n.left.made.clear();
  n.left.centres.clear();
  n.left.placed.clear();
  n.left.unplaced.clear();
  n.madex.clear();
  n.madey.clear();
  n.madez.clear();
  n.edgemids.clear();
  if (c.partial > 0) nasedgegrids();
  if (!sweep({"CHEXA", "CHEXA27", "CPENTA", "CTETRA", "CPYRAM", "CPYRA", "CHEXA_", "CPENTA_", "CTETRA_", "CPYRA_",
              "CTRIA6", "CQUAD8", "CQUAD", "CQUAD9", "CQUAD4", "CQUADR", "CTRIA3", "CTRIAR", "CSHEAR", "CELAS1",
              "CELAS2", "CBEAM", "CBEND", "CTUBE", "CBAR", "CROD", "RBE2"},
             [](Nassweep& s) {
               const Nasgot g = nassolidshell(s);
               return g == Nasgot::notmine ? nasotherelem(s) : g;
             }))
    return void(status = 1);
  madenodes(part);
  centrenodes(quad0, part);
  naselemsdone();
  if (!sweep({"PLOAD4", "FORCE1", "FORCE2", "FORCE", "MOMENT1", "MOMENT2", "MOMENT"},
             [](Nassweep& s) { return nasload(s); }))
    return void(status = 1);
  nascaseread(n.casectl, first);
  nassummary(first);
  (void)copy;
}

void rdnastranend() {
  readers::nasstate = Nasstate{};
  rdendarrays();
}

void nasstatereset() { readers::nasstate = Nasstate{}; }

}  // namespace hx
