// The nodal single point constraints and the local coordinate systems of
// the fixed-column decks: see d3cards.h.
#include <string>
#include <string_view>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/d3cards.h"
#include "output/dyna/lsfconstr.h"
#include "output/lsdyna/spclocal.h"

namespace hx {

namespace {

// A system card of the LS-DYNA deck: its type, its number and six fields.
void lssyscard(Cardgroup& g, hxint type, hxint s, const double v[6]) {
  char f[6][11] = {};
  for (int q = 0; q < 6; ++q) realfmt10(f[q], v[q]);
  g.add("(i1,i4,6a10)", {type, s, std::string_view(f[0], 10), std::string_view(f[1], 10), std::string_view(f[2], 10),
                         std::string_view(f[3], 10), std::string_view(f[4], 10), std::string_view(f[5], 10)});
}

}  // namespace

Spcgroup d3spc(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind, const Constrtable* local) {
  Spcgroup g;
  hxint lost = 0;
  const std::vector<Localspc> spcs = localspcs(mesh, lost);
  const hxint n = mesh.nsystems;
  const bool vectors = local != nullptr && local->systementries > 0;
  if (spcs.empty() && n <= 0 && !vectors) return g;
  std::vector<hxint> uses(static_cast<std::size_t>(n + 1), 0);
  hxint invalid = 0;
  Cardgroup& c = g.cards;
  c.add(headingfor(kind,
                   "('*',/,'*-------------------',' NODAL SINGLE POINT CONSTRAINTS ','-------------------*',/,'*')"),
        {});
  auto card = [&](hxint node, const Localspc& s) {
    const hxint* f = s.flags;
    c.add("(i8,i5,4x,6i1,'       0       0')", {node, s.sys, f[0], f[1], f[2], f[3], f[4], f[5]});
    ++g.constraints;
    if (s.sys < 1 || s.sys > n) ++invalid;
    else ++uses[static_cast<std::size_t>(s.sys)];
  };
  for (const Localspc& s : spcs) {
    card(s.node, s);
    // The copies the failure definitions made of the node, each a new node.
    for (const auto& [number, parent] : num.copies)
      if (parent == s.node) card(number, s);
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
      const double a[6] = {w(1) + w(4), w(2) + w(7), w(3) + w(10), w(1) + w(5), w(2) + w(8), w(3) + w(11)};
      lssyscard(c, 2, s, a);
      char f[3][11] = {};
      realfmt10(f[0], w(1) + w(6));
      realfmt10(f[1], w(2) + w(9));
      realfmt10(f[2], w(3) + w(12));
      c.add("(3a10)", {std::string_view(f[0], 10), std::string_view(f[1], 10), std::string_view(f[2], 10)});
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
  if (invalid > 0) putmsgtext(" warning - " + fmti(invalid, 6) + " single point constraints with invalid systems");
  if (lost > 0)
    putmsgtext(" warning - " + fmti(lost, 8) + " local-system constraints on nodes not in the deck are not written");
  return g;
}

}  // namespace hx
