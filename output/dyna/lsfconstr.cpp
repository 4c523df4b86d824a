// The constraint tables of the fixed-format LS-DYNA deck: see lsfconstr.h.
#include "output/dyna/lsfconstr.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"

namespace hx {

namespace {

using nckind::slideplane;
using nckind::vectorspc;
// The most entries or items of a group that the node codes' fields hold.
constexpr hxint most = 4095;

double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

}  // namespace

Constrtable nodecongather(const Mergedmesh& mesh, hxint decknodes) {
  Constrtable t;
  hxint lost = 0, over = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if ((kind != slideplane && kind != vectorspc) || rec[5] == 0) continue;
    hxint d[6];
    octunpack6(d, rec[5]);
    std::array<hxint, 6> f{};
    for (int q = 0; q < 6; ++q) f[static_cast<std::size_t>(q)] = d[q] != 0 ? 1 : 0;
    std::array<double, 7> e{};
    if (kind == slideplane) {
      // x and y fixed: a line; z alone: a plane; any other pattern nothing.
      const bool line = f == std::array<hxint, 6>{1, 1, 0, 0, 0, 0};
      if (!line && f != std::array<hxint, 6>{0, 0, 1, 0, 0, 0}) continue;
      e = {line ? 1.0 : 0.0, real(rec, 2), real(rec, 3), real(rec, 4), 0.0, 0.0, 0.0};
    } else {
      const double a[3] = {real(rec, 2), real(rec, 3), real(rec, 4)}, b[3] = {real(rec, 7), real(rec, 8), real(rec, 9)};
      e = {2.0, b[0], b[1], b[2], a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }
    const hxint node = mesh.nodes.merged(rec[Ncw::node]);
    if (node <= 0 || node > decknodes) {
      ++lost;
      continue;
    }
    const bool system = e[0] == 2.0;
    hxint& entries = system ? t.systementries : t.planeentries;
    hxint& items = system ? t.systemitems : t.planeitems;
    // The first equal entry, or a new one; its number among its group.
    const auto at = std::find(t.entries.begin(), t.entries.end(), e);
    hxint number = 0;
    if (at != t.entries.end()) {
      for (auto p = t.entries.begin(); p <= at; ++p)
        if (((*p)[0] == 2.0) == system) ++number;
    } else if (entries < most) {
      t.entries.push_back(e);
      number = ++entries;
    }
    if (number == 0 || items >= most) {
      ++over;
      continue;
    }
    ++items;
    const auto entry = std::find(t.entries.begin(), t.entries.end(), e) - t.entries.begin();
    t.items.push_back({node, f, number, static_cast<hxint>(entry)});
    if (!system) {
      // The table of every deck node is made for the first node that slides:
      // a deck with none makes no pass over its nodes for it.
      if (t.nodeplane.empty()) t.nodeplane.assign(static_cast<std::size_t>(decknodes), 0);
      t.nodeplane[static_cast<std::size_t>(node - 1)] = number;
    }
  }
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " sliding and local-system constraints on nodes not in the deck are not written");
  if (over > 0) putmsgtext(" warning - constraint table truncated at 4095 entries");
  return t;
}

void localslideentries(Slideplanes& s, const Constrtable& t, Deckkind kind) {
  // The planes and lines are numbered in table order after the cards there.
  const hxint before = s.cards.cards;
  for (const auto& e : t.entries)
    if (e[0] != 2.0) slidecard(s, kind, e.data() + 1, e[0]);
  // Left empty (no node names a card) when none slides: the node cards
  // keep a copy of the table.
  s.nodecard.clear();
  for (std::size_t m = 0; m < t.nodeplane.size(); ++m) {
    if (t.nodeplane[m] <= 0) continue;
    if (s.nodecard.empty()) s.nodecard.assign(t.nodeplane.size(), 0);
    s.nodecard[m] = before + t.nodeplane[m];
  }
}

}  // namespace hx
