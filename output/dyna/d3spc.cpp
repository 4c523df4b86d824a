// The nodal single point constraints and the local coordinate systems of
// the fixed-column decks: see d3cards.h.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/features/planes.h"

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/dyna/lsfconstr.h"
#include "output/lsdyna/spclocal.h"
#include "output/symmtab.h"

namespace hx {

namespace {

// A system card of the LS-DYNA deck: its type, its number and six fields.
void lssyscard(Cardgroup& g, hxint type, hxint s, const double v[6]) {
  char f[6][11] = {};
  for (int q = 0; q < 6; ++q) realfmt10(f[q], v[q]), keepreal(f[q], 10, v[q], "local coordinate system");
  g.add("(i1,i4,6a10)", {type, s, std::string_view(f[0], 10), std::string_view(f[1], 10), std::string_view(f[2], 10),
                         std::string_view(f[3], 10), std::string_view(f[4], 10), std::string_view(f[5], 10)});
}

// The directions of the symmetry constraints that no sliding plane code
// holds (DYNA3D): those of the constraint-direction table, then the lines
// met that miss their node; each with its perpendicular axis.
struct Symmdirs {
  std::vector<std::array<double, 6>> dirs;
  // The position (from 1) of the direction d, added when new.
  hxint at(const double d[3]) {
    for (std::size_t j = 0; j < dirs.size(); ++j) {
      const double* e = dirs[j].data();
      if (std::fabs(1.0 - std::fabs(d[0] * e[0] + d[1] * e[1] + d[2] * e[2])) < symmtol) return static_cast<hxint>(j + 1);
    }
    std::array<double, 6> e{d[0], d[1], d[2], 0.0, 0.0, 0.0};
    perpvector(d[0], d[1], d[2], e.data() + 3);
    dirs.push_back(e);
    return static_cast<hxint>(dirs.size());
  }
};

// The symmetry constraint of the deck node at (x, y, z) that its sliding
// plane code cannot say: its flags and its direction's position, 0 for
// none. An oblique remainder of the planes through the node is a plane
// (kind 4: fixed along its normal and in the two rotations about the
// others) or a line (kind 6: free along it only); a line of planes that
// misses the node by more than the planes' tolerance, or that no sliding
// card holds, is such a line too.
hxint symmspc(double x, double y, double z, Symmdirs& dirs, hxint flags[6]) {
  hxint list[symmlistmax];
  hxint n = 0;
  symmonplanes(x, y, z, list, n);
  if (n == 0) return 0;
  double tol = 0.0;
  for (hxint i = 0; i < n; ++i)
    if (const hxint q = symmplane(list[i]); q != 0) tol = std::max(tol, planetable.plane[q].tol);
  hxint f[6] = {};
  const hxint r = symmcombine(x, y, z, list, n, f);
  const Symmtables& t = symmtables;
  const hxint k = t.curkind;
  const double d[3] = {t.curdir[0], t.curdir[1], t.curdir[2]};
  if (r < 0 && k == 4) {
    const hxint v[6] = {1, 0, 0, 0, 1, 1};
    std::copy(v, v + 6, flags);
    return dirs.at(d);
  }
  // A line that holds the node (a node at the origin is on it) and that a
  // recorded combination of planes gives a sliding card is the node's code.
  const double vv = x * x + y * y + z * z, vd = x * d[0] + y * d[1] + z * d[2];
  const bool coded = std::sqrt(std::max(0.0, vv - vd * vd)) <= tol && symmcombfind(list, r) != 0;
  if ((r < 0 && k == 6) || (r > 1 && k == 6 && !coded)) {
    const hxint v[6] = {0, 1, 1, 1, 1, 1};
    std::copy(v, v + 6, flags);
    return dirs.at(d);
  }
  return 0;
}

}  // namespace

Spcgroup d3spc(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind, const Constrtable* local) {
  Spcgroup g;
  hxint lost = 0;
  const std::vector<Localspc> spcs = localspcs(mesh, lost);
  const hxint n = mesh.nsystems;
  const bool vectors = local != nullptr && local->systementries > 0;
  // The systems of the vector entries come after the local systems, those
  // of the symmetry constraints' directions after them.
  hxint nvec = 0;
  if (vectors)
    for (const auto& e : local->entries) nvec += e[0] == 2.0 ? 1 : 0;
  // The symmetry constraints of the DYNA3D deck's nodes, in the systems of
  // their directions.
  Symmdirs dirs;
  for (hxint j = 1; j <= symmdircount(); ++j) {
    double r[9];
    symmdirsys(j, r);
    dirs.dirs.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
  }
  std::vector<Localspc> symm;
  if (kind == Deckkind::dyna3d && symmplane(1) != 0)
    for (hxint m = 1; m <= num.distinct; ++m) {
      const hxint i = mesh.nodes.first(m);
      if (i < 1 || i > mesh.nodes.n) continue;
      Localspc c{};
      c.node = m;
      const hxint j = symmspc(mesh.nodes.x(i), mesh.nodes.y(i), mesh.nodes.z(i), dirs, c.flags);
      if (j == 0) continue;
      c.sys = n + nvec + j;
      symm.push_back(c);
    }
  if (spcs.empty() && symm.empty() && n <= 0 && !vectors) return g;
  std::vector<hxint> uses(static_cast<std::size_t>(n + 1), 0);
  hxint invalid = 0, unwritten = 0;
  Cardgroup& c = g.cards;
  c.add(headingfor(kind,
                   "('*',/,'*-------------------',' NODAL SINGLE POINT CONSTRAINTS ','-------------------*',/,'*')"),
        {});
  // A symmetry constraint names the system of its direction. A constraint
  // in a system beyond the model's has no system card to name, and a deck
  // that names one the reader refuses: it is not written.
  auto card = [&](hxint node, const Localspc& s, bool symmetry) {
    if (!symmetry && (s.sys < 1 || s.sys > n)) {
      ++invalid;
      ++unwritten;
      return;
    }
    const hxint* f = s.flags;
    c.add("(i8,i5,4x,6i1,'       0       0')", {node, s.sys, f[0], f[1], f[2], f[3], f[4], f[5]});
    ++g.constraints;
    if (!symmetry) ++uses[static_cast<std::size_t>(s.sys)];
  };
  for (const std::vector<Localspc>* list : {&spcs, static_cast<const std::vector<Localspc>*>(&symm)})
    for (const Localspc& s : *list) {
      card(s.node, s, list == &symm);
      // The copies the failure definitions made of the node, each a new node.
      for (const auto& [number, parent] : num.copies)
        if (parent == s.node) card(number, s, list == &symm);
    }
  // The nodes constrained in a local vector system: in the system of its
  // entry, numbered after the local systems.
  if (vectors)
    for (const Constrtable::Item& i : local->items) {
      if (!local->system(i)) continue;
      const auto& f = i.flags;
      c.add("(i8,i5,4x,6i1,'       0       0')", {i.node, n + i.number, f[0], f[1], f[2], f[3], f[4], f[5]});
      ++g.constraints;
    }
  c.add(headingfor(kind, "('*',/,'*----------------------',' LOCAL COORDINATE SYSTEMS ','----------------------*',/,'*')"),
        {});
  for (hxint s = 1; s <= n; ++s) {
    auto w = [&](hxint q) { return mesh.sysword(s, q); };
    const bool defined = localsysdefined(mesh, s);
    if (!defined) invalid += uses[static_cast<std::size_t>(s)];
    if (kind == Deckkind::dyna3d) {
      if (defined) c.add("(1p,i5,6e10.3)", {s, w(4), w(7), w(10), w(5), w(8), w(11)});
      else c.add("(1p,i5,6e10.3)", {s, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0});
    } else if (defined) {
      // A constraint takes the system's directions alone: its x axis and
      // its y axis as two vectors (kind 0), as DYNA3D's card gives them.
      const double a[6] = {w(4), w(7), w(10), w(5), w(8), w(11)};
      lssyscard(c, 0, s, a);
    } else {
      const double a[6] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};
      lssyscard(c, 0, s, a);
    }
    ++g.systems;
  }
  // The systems of the vector entries, in table order: the vector and the
  // cross product of the entry.
  if (vectors) {
    hxint k = 0;
    for (const auto& e : local->entries) {
      if (e[0] != 2.0) continue;
      if (kind == Deckkind::dyna3d) c.add("(1p,i5,6e10.3)", {n + ++k, e[1], e[2], e[3], e[4], e[5], e[6]});
      else lssyscard(c, 0, n + ++k, e.data() + 1);
      ++g.systems;
    }
  }
  // The systems of the symmetry constraints' directions: the direction and
  // its perpendicular axis.
  if (!symm.empty())
    for (std::size_t j = 0; j < dirs.dirs.size(); ++j) {
      const std::array<double, 6>& e = dirs.dirs[j];
      c.add("(1p,i5,6e10.3)", {n + nvec + static_cast<hxint>(j + 1), e[0], e[1], e[2], e[3], e[4], e[5]});
      ++g.systems;
    }
  if (invalid > 0) putmsgtext(" warning - " + msgi(invalid, 6) + " single point constraints with invalid systems");
  if (unwritten > 0)
    putmsgtext(" warning - " + msgi(unwritten, 8) +
               " single point constraints in local systems the model does not define are not written");
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " local-system constraints on nodes not in the deck are not written");
  return g;
}

}  // namespace hx
