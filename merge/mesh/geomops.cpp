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

constexpr double big = 3.16e18;

// Both diagonals of every cell of a grid of na x nb points, point (a, b) at
// position at(a, b).
template <class At>
void diagonals(hxint na, hxint nb, Realarr x, Realarr y, Realarr z, At at, double& dmin,
               double& dmax) {
  double lo = big, hi = -big;
  auto d2 = [&](hxint p, hxint q) {
    const double dx = x(q) - x(p), dy = y(q) - y(p), dz = z(q) - z(p);
    return dx * dx + dy * dy + dz * dz;
  };
  for (hxint b = 1; b < nb; ++b)
    for (hxint a = 1; a < na; ++a) {
      for (const double d : {d2(at(a, b), at(a + 1, b + 1)), d2(at(a + 1, b), at(a, b + 1))}) {
        lo = std::min(lo, d);
        hi = std::max(hi, d);
      }
    }
  dmin = lo > 0.0 ? std::sqrt(lo) : 0.0;
  dmax = hi > 0.0 ? std::sqrt(hi) : 0.0;
}

hxint factor(hxint mat, hxint part) {
  const hxint m = matint(mat, Matint::display);
  const hxint p = partint(part, Partint::display);
  return m * p;
}

}  // namespace

void blkseglen(hxint ni, hxint nj, hxint nk, Realarr x, Realarr y, Realarr z, const hxint box[6],
               double& dmin, double& dmax) {
  auto pos = [&](hxint i, hxint j, hxint k) { return i + ni * ((j - 1) + nj * (k - 1)); };
  if (box[0] == box[3]) {
    diagonals(nj, nk, x, y, z, [&](hxint a, hxint b) { return pos(box[0], a, b); }, dmin, dmax);
  } else if (box[1] == box[4]) {
    diagonals(ni, nk, x, y, z, [&](hxint a, hxint b) { return pos(a, box[1], b); }, dmin, dmax);
  } else if (box[2] == box[5]) {
    diagonals(ni, nj, x, y, z, [&](hxint a, hxint b) { return pos(a, b, box[2]); }, dmin, dmax);
  } else {
    dmin = std::sqrt(big);
    dmax = 0.0;
  }
}

void patchdiag(hxint ni, hxint nj, Realarr x, Realarr y, Realarr z, double& dmin, double& dmax) {
  diagonals(ni, nj, x, y, z, [&](hxint a, hxint b) { return a + ni * (b - 1); }, dmin, dmax);
}

void faceedgenbrs(bool store, const Facesets& s, std::int64_t* pairs, hxint& count) {
  count = 0;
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
  for (hxint e = s.n4 - s.new4 + 1; e <= s.n4; ++e)
    for (int k = 0; k < 4; ++k) visit(merged(s.f4[6 * (e - 1) + k]));
  for (hxint e = s.n8 - s.new8 + 1; e <= s.n8; ++e)
    for (int k = 0; k < 4; ++k) visit(merged(s.f8[11 * (e - 1) + 2 * k]));
  for (hxint n = 1; n <= s.nnodes + 1; ++n) s.start[n] = std::abs(s.start[n]);
}

}  // namespace hx
