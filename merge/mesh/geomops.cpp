// Geometric operations: see geomops.h.
#include "merge/mesh/geomops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/elemgeom.h"
#include "core/matrec.h"
#include "input/coordsys.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Finds the edges that just one face uses, through the incidence of faces at each corner of the
// new faces. faceedgenbrs gathers the edges from a corner to its higher-numbered neighbours, sorts
// them by neighbour and keeps those met once in a face whose factor is 1. The sign of start marks
// the corners already done until the last loop restores it, so nothing else may read the incidence
// during a call.
hxint factor(hxint mat, hxint part) {
  const hxint m = matint(mat, Matint::display);
  const hxint p = partint(part, Partint::display);
  return m * p;
}

}  // namespace

void faceedgenbrs(bool store, const Facesets& s, std::int64_t* pairs, hxint& count) {
  count = 0;
  // Numbers outside the map pass unchanged, so a mid-side node of 0 stays 0 and its edge later
  // goes out as one pair.
  auto merged = [&](hxint n) { return n >= 1 && n <= s.nnodes ? s.map[n] : n; };
  // An edge met at a corner: the neighbour, the face's selection factor and
  // the edge's mid-side node (0 on a 4-node face).
  struct Met {
    hxint nb, fac, mid;
  };
  std::vector<Met> list;
  auto visit = [&](hxint corner) {
    if (corner < 1 || corner > s.nnodes || s.start[corner] <= 0) return;
    list.clear();
    // The next node's start may already be negated by its own visit, hence the absolute value.
    for (hxint e = s.start[corner]; e < std::abs(s.start[corner + 1]); ++e) {
      const hxint pos = s.incidence[e];
      hxint c[4], mid[4] = {0, 0, 0, 0}, fac = 0;
      if (pos <= s.n4) {
        const std::int64_t* f = s.f4 + 6 * (pos - 1);
        for (int k = 0; k < 4; ++k) c[k] = merged(f[k]);
        fac = factor(f[4] & ((hxint{1} << 28) - 1), (f[4] >> 28) & ((hxint{1} << 28) - 1));
      } else {
        const std::int64_t* f = s.f8 + 11 * (pos - s.n4 - 1);
        for (int k = 0; k < 4; ++k) {
          c[k] = merged(f[2 * k]);
          mid[k] = merged(f[2 * k + 1]);  // the mid-side node of the edge after corner k
        }
        // The part in bits 12-26, as the face records pack it.
        fac = factor(f[9] & 4095, (f[9] >> 12) & 0x7fff);
      }
      int at = -1;
      for (int k = 0; k < 4 && at < 0; ++k)
        if (c[k] == corner) at = k;
      if (at < 0) continue;
      int inext = (at + 1) % 4, iprev = (at + 3) % 4;
      // A triangle stored with a repeated corner: in 7, 8, 9, 9 corner 9 is found at place 2, its
      // next is 9 again, so the opposite place 0 gives neighbour 7.
      if (c[inext] == corner) inext = (at + 2) % 4;
      if (c[iprev] == corner) iprev = (at + 2) % 4;
      const hxint next = c[inext], prev = c[iprev];
      if (next > corner) list.push_back({next, fac, mid[at]});
      if (prev > corner && prev != next) list.push_back({prev, fac, mid[iprev]});
    }
    std::sort(list.begin(), list.end(), [](const Met& a, const Met& b) { return a.nb < b.nb; });
    // An edge met in two faces is not free.
    for (std::size_t a = 0; a < list.size();) {
      std::size_t b = a;
      while (b + 1 < list.size() && list[b + 1].nb == list[a].nb) ++b;
      const Met& m = list[a];
      // The factor is tested after the grouping, so a face that is not selected still keeps its
      // neighbour's edge from being free.
      if (b == a && m.fac == 1) {
        if (m.mid == 0) {
          if (store) pairs[2 * count] = corner, pairs[2 * count + 1] = m.nb;
          ++count;
        } else {
          if (store) {
            pairs[2 * count] = corner, pairs[2 * count + 1] = m.mid;
            pairs[2 * count + 2] = m.mid, pairs[2 * count + 3] = m.nb;
          }
          count += 2;
        }
      }
      a = b + 1;
    }
    s.start[corner] = -s.start[corner];
  };
  // With n4 = 10 and new4 = 3 this takes faces 8, 9 and 10.
  for (hxint e = s.n4 - s.new4 + 1; e <= s.n4; ++e)
    for (int k = 0; k < 4; ++k) visit(merged(s.f4[6 * (e - 1) + k]));
  for (hxint e = s.n8 - s.new8 + 1; e <= s.n8; ++e)
    for (int k = 0; k < 4; ++k) visit(merged(s.f8[11 * (e - 1) + 2 * k]));
  for (hxint n = 1; n <= s.nnodes + 1; ++n) s.start[n] = std::abs(s.start[n]);
}

}  // namespace hx
