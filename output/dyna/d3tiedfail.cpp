// The tied node sets with failure and the detonation points of the
// fixed-column decks: the sets of coincident nodes that the failure
// definitions made, grouped by their number of nodes, and the points of
// "detp".
#include <span>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/failnodes.h"

namespace hx {

namespace {

std::string real10(double v) {
  char t[11] = {};
  realfmt10(t, v);
  keepreal(t, 10, v, "tied node set");
  return std::string(t, 10);
}

}  // namespace

Cardgroup d3tiedfail(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  const Mergedfail& f = mesh.fail;
  if (f.count <= 0) return g;
  const bool d3 = kind == Deckkind::dyna3d;
  hxint oversize = 0;
  const std::vector<Tiedset> sets = tiedsets(f, mesh.nodes.nmerged, oversize);
  if (oversize > 0)
    putmsgtext(" warning - " + msgi(oversize, 8) +
               " tied node sets with failure of more than 26 nodes are left out");
  if (sets.empty()) return g;
  g.add(headingfor(kind,
                   "('*',/,'*----------------------',' TIED NODE SETS WITH FAILURE ','----------------------*',/,'*')"),
        {});
  commentlines(g, 22, -1, kind);
  // The size cards: the number of sets of each size (one card a size, the
  // count the control cards announce), then the sets of each size.
  for (std::size_t a = 0; a < sets.size();) {
    std::size_t b = a;
    while (b < sets.size() && sets[b].members.size() == sets[a].members.size()) ++b;
    g.add("(2i5)", {static_cast<hxint>(b - a), static_cast<hxint>(sets[a].members.size())});
    ++g.cards;
    a = b;
  }
  std::vector<Fmtval> items;
  for (std::size_t a = 0; a < sets.size(); ++a) {
    if (a == 0 || sets[a].members.size() != sets[a - 1].members.size()) {
      if (d3) g.add("(1p,e10.3)", {0.0});
      else g.add("(a10)", {"       0.0"});
    }
    const std::string strain = real10(f.strain(sets[a].group));
    items.clear();
    if (d3) items.emplace_back(f.strain(sets[a].group));
    else items.emplace_back(strain);
    for (const hxint n : sets[a].members) items.emplace_back(n);
    g.add(d3 ? "(1p,e10.3,6x,6i8,/,10i8,/,10i8)" : "(a10,6x,6i8,/,10i8,/,10i8)", std::span<const Fmtval>(items));
  }
  return g;
}

Cardgroup d3detpoints(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  const bool d3 = kind == Deckkind::dyna3d;
  for (hxint p = 1; p <= mesh.npoints(); ++p) {
    if (mesh.pointword(p, 1) != 1.0) continue;
    auto w = [&](hxint q) { return mesh.pointword(p, q); };
    if (g.cards == 0) {
      g.add(headingfor(kind, "('*',/,'*---------------------------',' DETONATION POINTS ','---------------------------*',/,'*')"),
            {});
      commentlines(g, 31, 0, kind);
    }
    ++g.cards;
    if (d3) commentlines(g, 31, g.cards, kind);
    const hxint mat = satint(w(5));
    if (d3) {
      g.add("(1p,e10.3,i5,3e10.3)", {w(6), mat, w(2), w(3), w(4)});
    } else {
      const std::string t = real10(w(6)), x = real10(w(2)), y = real10(w(3)), z = real10(w(4));
      g.add("(a10,i5,3a10)", {t, mat, x, y, z});
    }
  }
  return g;
}

}  // namespace hx
