// The further groups of the DYNA3D deck: the momentum deposition in solid
// elements, the one-dimensional slidelines, and the generalized Rayleigh
// damping, the rotational initialization and the body force loads by
// material of the DYNA3D option values.
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/loadcards.h"

namespace hx {

namespace {

constexpr hxint slideline = 15;  // the interface type of a one-dimensional slideline

// The record words are integers, so a real is stored as its bit pattern. The cast takes the same
// bits back as a double, where a numeric conversion would give a meaningless value.
double realword(const hxint rec[10], int w) { return std::bit_cast<double>(rec[w]); }

// Material numbers sixteen to a card.
void materiallines(Cardgroup& g, const std::vector<hxint>& mats) {
  // With 35 materials the cards hold 16, 16 and 3 numbers. An empty list adds no card.
  for (std::size_t k = 0; k < mats.size(); k += 16) {
    std::vector<Fmtval> line;
    for (std::size_t q = k; q < mats.size() && q < k + 16; ++q) line.emplace_back(mats[q]);
    g.add("(16i5)", line);
  }
}

}  // namespace

Cardgroup d3momentum(const Mergedmesh& mesh) {
  Cardgroup cards;
  std::vector<hxint> solids;  // made at the first deposition
  hxint lost = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::momentum) continue;
    // The ranks are needed only when a deposition exists, so a mesh without one skips this call.
    if (solids.empty()) solids = d3solidranks(mesh, matclass::brick);
    // The brick by its number among the deck's solids.
    const hxint b = rec[Ncw::node];
    // For this kind the node word holds a brick number counted from 1. With three entries in the
    // list, 3 reads index 2, while 0 or 4 gives rank 0 and counts as lost, as does a listed brick
    // whose rank is 0.
    const hxint e = b >= 1 && b <= static_cast<hxint>(solids.size()) ? solids[static_cast<std::size_t>(b - 1)] : 0;
    if (e == 0) {
      ++lost;
      continue;
    }
    cards.add("(i8,1p,4(e10.3))", {e, realword(rec, 2), realword(rec, 3), realword(rec, 4), realword(rec, 5)});
    ++cards.cards;
  }
  // This comes before the return for an empty group, so the loss is reported even when no
  // deposition could be written.
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " momentum depositions on elements not among the solids are not written");
  Cardgroup g;
  if (cards.cards == 0) return g;
  g.add("('*',/,'*---------------',' MOMENTUM DEPOSITION IN SOLID ELEMENTS ','----------------*',/,'*')", {});
  commentlines(g, 35, -1, Deckkind::dyna3d);
  g.add(std::move(cards));
  return g;
}

Cardgroup d3slide1d(const Mergedmesh& mesh) {
  // Heads and node lists are gathered apart because the heads of all slidelines go out before the
  // first node list.
  Cardgroup heads, lists;
  const hxint count = mesh.interfaces;
  hxint invalid = 0, lost = 0;
  hxint rec[10];
  // Each record of a slideline node naming no interface, once.
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    // Interface 0 is not counted as invalid, yet it matches no slideline below, where numbering
    // starts at 1.
    if ((kind == nckind::sislave || kind == nckind::simaster) && (rec[Ncw::siface] < 0 || rec[Ncw::siface] > count))
      ++invalid;
  }
  // Indexed by merged node number, hence the extra entry for the unused 0.
  std::vector<char> seen(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0) + 1), 0);
  for (hxint n = 1; n <= count; ++n) {
    const double t = mesh.interfaceword(n, 1);
    // The finite test must come first, since rounding a NaN or an infinity to an integer has no
    // defined result.
    if (!std::isfinite(t) || std::lround(t) != slideline) continue;
    // The slave and the master nodes in record order, each once.
    std::vector<hxint> sides[2];
    for (int s = 0; s < 2; ++s) {
      const hxint want = s == 0 ? nckind::sislave : nckind::simaster;
      for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
        mesh.nodecond(r, rec);
        if (rec[Ncw::kind] != want || rec[Ncw::siface] != n) continue;
        const hxint m = mesh.nodes.merged(rec[Ncw::node]);
        if (m <= 0) {
          // Counted for each record, before the duplicate test, so a node named twice is lost
          // twice.
          ++lost;
          continue;
        }
        if (seen[static_cast<std::size_t>(m)] != 0) continue;
        seen[static_cast<std::size_t>(m)] = 1;
        sides[s].push_back(m);
      }
      // Only the marks just set are cleared, which is cheaper than wiping the whole vector.
      // Without this, a node already used as a slave would be dropped from the master side or from
      // a later slideline.
      for (const hxint m : sides[s]) seen[static_cast<std::size_t>(m)] = 0;
    }
    // A slideline with nodes on just one side is still written, with a count of 0 for the other.
    if (sides[0].empty() && sides[1].empty()) continue;
    ++heads.cards;
    heads.add("(2i5,1p,6e10.4)", {static_cast<hxint>(sides[0].size()), static_cast<hxint>(sides[1].size()),
                                  mesh.interfaceword(n, 2), mesh.interfaceword(n, 3), mesh.interfaceword(n, 4),
                                  mesh.interfaceword(n, 5), mesh.interfaceword(n, 6), mesh.interfaceword(n, 11)});
    for (const std::vector<hxint>& side : sides) {
      hxint k = 0;
      // Numbering restarts on each side: two slaves and three masters give 1, 2, 1, 2, 3. The
      // counts on the head tell where one side ends.
      for (const hxint m : side) lists.add("(2i8)", {++k, m});
    }
  }
  if (invalid > 0) putmsgtext(" warning - " + msgi(invalid, 6) + " invalid 1D slideline IDs");
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " 1D slideline nodes not in the deck are not written");
  Cardgroup g;
  if (heads.cards == 0) return g;
  g.add("('*',/,'*---------------------',' ONE DIMENSIONAL SLIDELINES ','---------------------*',/,'*')", {});
  commentlines(g, 36, -1, Deckkind::dyna3d);
  g.add(std::move(heads));
  g.add(std::move(lists));
  return g;
}

Cardgroup d3rayleigh() {
  const Dynaopt& o = dynaopt();
  Cardgroup g;
  if (o.rayleigh.empty()) return g;
  g.add("('*',/,'*--------------------',' GENERALIZE RAYLEIGH DAMPING ','---------------------*',/,'*')", {});
  for (const std::array<double, 4>& e : o.rayleigh) {
    // The first value is kept as a double like the rest, but the i5 field needs an integer.
    g.add("(1p,i5,3e10.3)", {kwnearest(e[0]), e[1], e[2], e[3]});
    ++g.cards;
  }
  return g;
}

Cardgroup d3rotinit() {
  const Dynaopt& o = dynaopt();
  Cardgroup g;
  if (o.rotmats.empty()) return g;
  g.add("('*',/,'*-----------',' MATERIAL INITIALIZATION FOR ROTATIONAL MOTION ','------------*',/,'*')", {});
  g.add("(1p,3e10.3)", {o.rotinit[0], o.rotinit[1], o.rotinit[2]});
  materiallines(g, o.rotmats);
  // The count is of materials, not of lines: 20 materials fill two lines and count as 20.
  g.cards = static_cast<hxint>(o.rotmats.size());
  return g;
}

Cardgroup d3bodyforce() {
  const Dynaopt& o = dynaopt();
  Cardgroup g;
  if (o.bodymats.empty()) return g;
  g.add("('*',/,'*-------------------',' BODY FORCE LOADS BY MATERIAL ','-------------------*',/,'*')", {});
  // All six cards are written, including those whose curve is 0, so a card's position tells which
  // entry it holds.
  for (int k = 0; k < 6; ++k) g.add("(1p,i5,e10.3)", {o.bodycurves[k], o.bodyscales[k]});
  materiallines(g, o.bodymats);
  g.cards = static_cast<hxint>(o.bodymats.size());
  // An undefined curve is reported and written all the same.
  hxint reported = 0;
  // Curve 0 is passed over here, though its card is already in the group.
  for (int k = 0; k < 6 && reported < 10; ++k)
    if (o.bodycurves[k] != 0) lcdcheck("DYNA PRSLD", o.bodycurves[k], reported);
  return g;
}

}  // namespace hx
