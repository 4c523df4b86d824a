// The slave and master faces of an interface paired: see ifacepair.h.
#include "merge/mesh/ifacepair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vec3.h"
#include "geometry/projection/bingrid.h"

namespace hx {

namespace {

// The slave corner met by master corners 1-4 in each order tried: the four
// turns one way round the face, then the four the other way.
constexpr int orders[8][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2},
                              {3, 2, 1, 0}, {2, 1, 0, 3}, {1, 0, 3, 2}, {0, 3, 2, 1}};
constexpr std::size_t maxcandidates = 92;

}  // namespace

std::vector<Ifacepair> ifacepair(Realarr x, Realarr y, Realarr z, hxint n, std::span<const Iface4> master,
                                 std::span<const Iface4> slave) {
  std::vector<Ifacepair> pairs;
  if (n < 1 || master.empty() || slave.empty()) return pairs;
  auto in = [n](hxint v) { return v >= 1 && v <= n; };
  auto at = [&](hxint v) { return in(v) ? Vec3{x(v), y(v), z(v)} : Vec3{0.0, 0.0, 0.0}; };
  auto slot = [&](hxint v) { return static_cast<std::size_t>(in(v) ? v : 0); };

  // The master faces at each node, and the box of the master corners.
  std::vector<hxint> start(static_cast<std::size_t>(n) + 2, 0);
  double box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  // The distinct master nodes in the order they first come.
  std::vector<hxint> order;
  for (const Iface4& f : master)
    for (hxint v : f)
      if (start[slot(v)]++ == 0) order.push_back(v);
  // A node's later corners add nothing to the box.
  for (hxint v : order) {
    const Vec3 p = at(v);
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) box[2 * a] = std::min(box[2 * a], c[a]), box[2 * a + 1] = std::max(box[2 * a + 1], c[a]);
  }
  for (std::size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
  std::vector<hxint> faces(4 * master.size());
  for (std::size_t f = master.size(); f-- > 0;)
    for (int c = 4; c-- > 0;) faces[static_cast<std::size_t>(--start[slot(master[f][static_cast<std::size_t>(c)])])] = static_cast<hxint>(f);
  auto facesat = [&](hxint v) {
    const std::size_t s = slot(v);
    return std::span<const hxint>(faces.data() + start[s], faces.data() + start[s + 1]);
  };

  // The distinct master nodes in their cells, in the order they first come.
  const Bingrid grid = binbox(box, static_cast<hxint>(order.size())).grid();
  const hxint nx = grid.nx, ny = grid.ny, nz = grid.nz;
  std::vector<hxint> cellstart(static_cast<std::size_t>(grid.ncell()) + 1, 0);
  auto cellno = [&](hxint v) { return static_cast<std::size_t>(grid.cellof(at(v)) - 1); };
  // The cell indices of a point that may lie outside the grid, not clamped
  // into it: the search below grows from there until it reaches the grid.
  auto cellidx = [&](Vec3 p, hxint ix[3]) {
    const double c[3] = {p.x - grid.xmin, p.y - grid.ymin, p.z - grid.zmin};
    for (int a = 0; a < 3; ++a) {
      const double t = std::trunc(c[a] * grid.scale);
      ix[a] = t > -1e15 && t < 1e15 ? static_cast<hxint>(t) : 0;
    }
  };
  std::vector<std::size_t> cellat(order.size());  // the cell of each distinct node
  for (std::size_t q = 0; q < order.size(); ++q) ++cellstart[(cellat[q] = cellno(order[q])) + 1];
  for (std::size_t c = 1; c < cellstart.size(); ++c) cellstart[c] += cellstart[c - 1];
  // The members and their points side by side, so that the search reads
  // the points of a row of cells in one run.
  std::vector<hxint> members(order.size());
  std::vector<Vec3> memberat(order.size());
  {
    std::vector<hxint> fill(cellstart.begin(), cellstart.end() - 1);
    for (std::size_t q = 0; q < order.size(); ++q) {
      const auto e = static_cast<std::size_t>(fill[cellat[q]]++);
      members[e] = order[q], memberat[e] = at(order[q]);
    }
  }

  // The nearest master node of a point: the cells within w of its own, w
  // growing until one holds a node. For a point outside the grid, w starts
  // where the cells within w first reach the grid on every axis: no
  // smaller w meets a cell, and a point far off would otherwise step
  // through as many empty widths as the grid's cells lie away.
  auto nearest = [&](Vec3 p) {
    hxint ix[3];
    cellidx(p, ix);
    const hxint cnt[3] = {nx, ny, nz};
    hxint w0 = 1;
    for (int a = 0; a < 3; ++a) w0 = std::max({w0, -ix[a], ix[a] - (cnt[a] - 1)});
    for (hxint w = w0;; ++w) {
      hxint lo[3], hi[3];
      bool empty = false, whole = true;
      for (int a = 0; a < 3; ++a) {
        lo[a] = std::max<hxint>(ix[a] - w, 0), hi[a] = std::min<hxint>(ix[a] + w, cnt[a] - 1);
        empty = empty || lo[a] > hi[a];
        whole = whole && lo[a] == 0 && hi[a] == cnt[a] - 1;
      }
      hxint best = 0;
      bool found = false;
      double d2 = 0.0;
      if (!empty)
        for (hxint k = lo[2]; k <= hi[2]; ++k)
          for (hxint j = lo[1]; j <= hi[1]; ++j) {
            // The cells of a row hold their members one after the other.
            const auto c = static_cast<std::size_t>(lo[0] + nx * (j + ny * k));
            const auto end = static_cast<std::size_t>(cellstart[c + static_cast<std::size_t>(hi[0] - lo[0]) + 1]);
            for (auto e = static_cast<std::size_t>(cellstart[c]); e < end; ++e) {
              const double d = norm2(memberat[e] - p);
              if (!found || d < d2) found = true, best = members[e], d2 = d;
            }
          }
      if (found || whole) return best;
    }
  };

  pairs.reserve(slave.size());
  // The candidates of a slave face and their bounds, in place.
  hxint cand[maxcandidates];
  double bounds[maxcandidates];
  std::size_t ncand = 0;
  // The corners and the centroid of every master face.
  // (Appended, not cleared first and then written.)
  std::vector<Vec3> corner, centre;
  corner.reserve(4 * master.size());
  centre.reserve(master.size());
  for (const Iface4& f : master) {
    const Vec3 c[4] = {at(f[0]), at(f[1]), at(f[2]), at(f[3])};
    corner.insert(corner.end(), c, c + 4);
    centre.push_back(0.25 * (c[0] + c[1] + c[2] + c[3]));
  }
  // The nearest master node of each slave node, found once: a slave node
  // is a corner of up to four faces (0: not looked for yet).
  std::vector<hxint> near(static_cast<std::size_t>(n) + 1, 0);
  auto nearof = [&](hxint v, Vec3 p) {
    hxint& m = near[slot(v)];
    if (m == 0 || slot(v) == 0) m = nearest(p);
    return m;
  };
  for (const Iface4& s : slave) {
    Vec3 sp[4];
    for (int c = 0; c < 4; ++c) sp[c] = at(s[static_cast<std::size_t>(c)]);
    ncand = 0;
    for (int c = 0; c < 4; ++c)
      for (hxint f : facesat(nearof(s[static_cast<std::size_t>(c)], sp[c])))
        if (ncand < maxcandidates && std::find(cand, cand + ncand, f) == cand + ncand) cand[ncand++] = f;
    hxint bestface = ncand == 0 ? 0 : cand[0];
    int bestorder = 0;
    double bestsum = 0.0;
    bool any = false;
    const Vec3 sc = 0.25 * (sp[0] + sp[1] + sp[2] + sp[3]);
    // The candidate nearest by centroid first, so that the bound below
    // passes over most of the others; the face chosen is that of the least
    // sum, and of equal sums the earlier candidate, then the earlier
    // order, as taking the candidates in their own order chooses. (The
    // bounds are the squares of the centroid distances, tried against the
    // square of the least sum.)
    std::size_t first = 0;
    double least = bigreal;
    for (std::size_t q = 0; q < ncand; ++q) {
      const double b = norm2(centre[static_cast<std::size_t>(cand[q])] - sc);
      bounds[q] = b;
      if (q == 0 || b < least) least = b, first = q;
    }
    std::size_t bestq = 0;
    for (std::size_t r = 0; r < ncand; ++r) {
      const std::size_t q = r == 0 ? first : r <= first ? r - 1 : r;
      const hxint f = cand[q];
      // No order's sum is below four times the distance of the centroids
      // (the triangle inequality): a face that cannot be nearer than the
      // best so far is passed over (the margin covers rounding).
      if (any && 16.0 * bounds[q] * ((1.0 - 1e-9) * (1.0 - 1e-9)) >= bestsum * bestsum) continue;
      const Vec3* mp = corner.data() + 4 * static_cast<std::size_t>(f);
      // The sixteen corner distances once; each order adds four of them in
      // the same order as one by one.
      double dist[4][4];
      for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j) {
          const double d2 = norm2(mp[k] - sp[j]);
          dist[k][j] = d2 > 0.0 ? std::sqrt(d2) : 0.0;
        }
      for (int o = 0; o < 8; ++o) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) sum += dist[k][orders[o][k]];
        if (!any || sum < bestsum || (sum == bestsum && q < bestq))
          any = true, bestsum = sum, bestface = f, bestorder = o, bestq = q;
      }
    }
    Ifacepair p{};
    for (int k = 0; k < 4; ++k) {
      p[static_cast<std::size_t>(k)] = master[static_cast<std::size_t>(bestface)][static_cast<std::size_t>(k)];
      p[static_cast<std::size_t>(4 + k)] = s[static_cast<std::size_t>(orders[bestorder][k])];
    }
    // The second face on the positive side of the first (the points of
    // the master corners and of the slave face's first, as read above).
    const Vec3* mp = corner.data() + 4 * static_cast<std::size_t>(bestface);
    const Vec3 p1 = mp[0];
    if (dot(sp[orders[bestorder][0]] - p1, cross(mp[1] - p1, mp[3] - p1)) < 0.0)
      std::rotate(p.begin(), p.begin() + 4, p.end());
    pairs.push_back(p);
  }
  return pairs;
}

}  // namespace hx
