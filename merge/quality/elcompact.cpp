// A brick's distinct corners and its measure layout: see elcompact.h.
#include "merge/quality/elcompact.h"

#include <algorithm>

#include "merge/mesh/tolerance.h"

namespace hx {

namespace {

// The 20-node layout of a 13-node pyramid list (1-4 base, 5 apex, 6-9 base
// mid-nodes, 10-13 slant mid-nodes): the apex at every top position.
constexpr hxint pyrspread[20] = {1, 2, 3, 4, 5, 5, 5, 5, 6, 7, 8, 9, 5, 5, 5, 5, 10, 11, 12, 13};

// The points of the groups of coinciding positions: group g at its first
// position.
struct Groupxyz final : Nodexyz {
  Xyz x, y, z;
  const hxint* reps;
  void at(hxint g, double p[3]) const override {
    const hxint r = reps[g - 1];
    p[0] = x[r];
    p[1] = y[r];
    p[2] = z[r];
  }
  Groupxyz(Xyz x, Xyz y, Xyz z, const hxint* reps) : x(x), y(y), z(z), reps(reps) {}
};

// A brick's positions as the reduction takes them: each corner the first
// corner position of its identity, each mid-node its own position (the
// reduction compares corners alone), the point of a position that of its
// identity.
struct Posxyz final : Nodexyz {
  const Nodexyz& xyz;
  const hxint* ids;
  void at(hxint p, double q[3]) const override { xyz.at(ids[p - 1], q); }
  Posxyz(const Nodexyz& xyz, const hxint* ids) : xyz(xyz), ids(ids) {}
};

// The reduction of the brick of n positions of identities ids, its shape's
// nodes given back as positions; the positions 1..n where it is not
// recognised.
hxint compact(hxint order, const Nodexyz& xyz, const hxint* ids, hxint n, hxint* out, hxint& count) {
  const hxint m = order == 1 ? 8 : 20;
  hxint pos[20] = {};
  bool distinct = true;
  for (hxint k = 0; k < m; ++k) {
    pos[k] = k + 1;
    for (hxint a = 0; a < k && k < 8; ++a)
      if (ids[a] == ids[k]) {
        pos[k] = a + 1;
        distinct = false;
        break;
      }
  }
  hxint turned = 0;
  // Eight distinct corners are a hexahedron, kept in record order: the
  // common case goes without the reduction.
  count = distinct ? m : brickreduce(Posxyz(xyz, ids), pos, order, out, turned);
  if (count == 0) count = n;
  // A hexahedron (or a brick of no true shape) in record order, a
  // triquadratic one with its centre positions.
  if (count == 8 || count == 20 || count == n)
    for (hxint a = 0; a < n; ++a) out[a] = a + 1;
  return turned;
}

// The layout that a reduced quadratic list becomes: a pyramid spread into
// the 20-node layout, a triquadratic brick of 13 or 20 distinct nodes in its
// 27-node form (its nodes in record order).
hxint quadlayout(hxint n, const hxint* reduced, hxint count, hxint list[27]) {
  if ((count == 13 || count == 20) && n == 27) {
    for (hxint a = 0; a < 27; ++a) list[a] = a + 1;
    return 27;
  }
  if (count == 13) {
    for (int a = 0; a < 20; ++a) list[a] = reduced[pyrspread[a] - 1];
    return 13;
  }
  std::copy(reduced, reduced + count, list);
  return count;
}

hxint pyramidlayout(hxint count, hxint list[8]) {
  if (count == 5) std::fill(list + 5, list + 8, list[4]);
  return count;
}

}  // namespace

hxint brickreduce(const Nodexyz& xyz, const hxint* ids, hxint order, hxint out[20], hxint& turned) {
  const hxint count = brickdegenq(xyz, ids, order, out, turned);
  if (count == 8 || count == 20) {
    std::copy(ids, ids + count, out);
    turned = 0;
  }
  return count;
}

hxint elcompactmerge(hxint order, const Nodexyz& xyz, const hxint* merged, hxint* out, hxint& count) {
  return compact(order, xyz, merged, order == 1 ? 8 : 20, out, count);
}

hxint elcompactpart(hxint order, Xyz x, Xyz y, Xyz z, hxint n, hxint classes[27], hxint reps[27],
                    hxint* out, hxint& count) {
  n = std::clamp<hxint>(n, 1, 27);
  const double tol = tolstate.mode != 0 ? tolstate.val : 0.0, tol2 = tol * tol;
  hxint groups = 0;
  for (hxint p = 1; p <= n; ++p) {
    hxint g = 0;
    for (hxint k = 0; k < groups && g == 0; ++k) {
      const hxint r = reps[k];
      const double dx = x[p] - x[r], dy = y[p] - y[r], dz = z[p] - z[r];
      if (dx * dx + dy * dy + dz * dz <= tol2) g = k + 1;
    }
    if (g == 0) {
      reps[groups++] = p;
      g = groups;
    }
    classes[p - 1] = g;
  }
  const Groupxyz xyz(x, y, z, reps);
  hxint groupout[27] = {};
  const hxint turned = compact(order, xyz, classes, n, groupout, count);
  std::copy(groupout, groupout + count, out);
  return turned;
}

hxint elpyramid(const Nodexyz& xyz, const hxint merged[8], hxint list[8]) {
  hxint count = 0;
  (void)elcompactmerge(1, xyz, merged, list, count);
  return pyramidlayout(count, list);
}

hxint elpyramid(Xyz x, Xyz y, Xyz z, hxint list[8]) {
  hxint classes[27], reps[27], count = 0;
  (void)elcompactpart(1, x, y, z, 8, classes, reps, list, count);
  return pyramidlayout(count, list);
}

hxint qelemnodes(const Nodexyz& xyz, const hxint merged[20], hxint n, hxint list[27]) {
  hxint reduced[27], count = 0;
  (void)elcompactmerge(2, xyz, merged, reduced, count);
  return quadlayout(n, reduced, count, list);
}

hxint qelemnodes(Xyz x, Xyz y, Xyz z, hxint n, hxint list[27]) {
  if (n != 20 && n != 27) return 0;
  hxint classes[27], reps[27], reduced[27], count = 0;
  (void)elcompactpart(2, x, y, z, n, classes, reps, reduced, count);
  // The part's mid-nodes are placed only when it is built: until then they
  // lie at one point, and two nodes of the true shape at one point leave no
  // usable form (nor do the coinciding corners of a brick of no shape).
  for (hxint a = 0; a < count; ++a)
    for (hxint b = a + 1; b < count; ++b) {
      const hxint p = reduced[a], q = reduced[b];
      if (x[p] == x[q] && y[p] == y[q] && z[p] == z[q]) return 0;
    }
  return quadlayout(n, reduced, count, list);
}

}  // namespace hx
