// The polygon surfaces of the quadrilateral mesher: see qmpsurf.h.
#include "quadmesh/qmpsurf.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "geometry/facets/meshlists.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// num[q] (1..) the provisional number of point q of x, y, z (0: the point
// is not used). Points within tol of each other take the lowest number among
// them; the numbers are then made consecutive, in their order. The nodes'
// coordinates, node k at place k - 1, go to nodes (a merged node keeps the
// point of its lowest number). Returns the node count.
hxint mergenumbers(const double* x, const double* y, const double* z, std::vector<hxint>& num, double tol,
                   std::vector<Vec3>& nodes) {
  const std::size_t n = num.size();
  hxint top = 0;
  for (const hxint v : num) top = std::max(top, v);
  // Union of numbers, the root the lowest.
  std::vector<hxint> rep(at(top + 1));
  std::iota(rep.begin(), rep.end(), hxint{0});
  const auto find = [&](hxint v) {
    while (rep[at(v)] != v) v = rep[at(v)] = rep[at(rep[at(v)])];
    return v;
  };
  std::vector<std::size_t> order;
  for (std::size_t q = 0; q < n; ++q)
    if (num[q] > 0) order.push_back(q);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
  const double tol2 = tol * tol;
  for (std::size_t s = 0; s < order.size(); ++s) {
    const std::size_t a = order[s];
    for (std::size_t t = s + 1; t < order.size() && x[order[t]] - x[a] <= tol; ++t) {
      const std::size_t b = order[t];
      const double dx = x[a] - x[b], dy = y[a] - y[b], dz = z[a] - z[b];
      if (dx * dx + dy * dy + dz * dz > tol2) continue;
      const hxint ra = find(num[a]), rb = find(num[b]);
      if (ra != rb) rep[at(std::max(ra, rb))] = std::min(ra, rb);
    }
  }
  std::vector<hxint> renum(at(top + 1), 0);
  std::vector<std::size_t> first(at(top + 1), n);
  for (std::size_t q = 0; q < n; ++q)
    if (num[q] > 0 && first[at(num[q])] == n) first[at(num[q])] = q;
  hxint count = 0;
  nodes.clear();
  for (hxint v = 1; v <= top; ++v) {
    if (first[at(v)] == n || find(v) != v) continue;
    renum[at(v)] = ++count;
    const std::size_t q = first[at(v)];
    nodes.push_back({x[q], y[q], z[q]});
  }
  for (hxint& v : num)
    if (v > 0) v = renum[at(find(v))];
  return count;
}

// The polygon of corners c (in their order, reversed for orient -1) with
// repeated neighbours taken out; false when fewer than three nodes remain.
template <std::size_t N>
bool polygon(std::array<hxint, N> c, hxint orient, std::array<hxint, 4>& poly) {
  if (orient < 0) std::reverse(c.begin(), c.end());
  hxint v[4] = {0, 0, 0, 0};
  std::size_t k = 0;
  for (std::size_t q = 0; q < N; ++q)
    if (k == 0 || c[q] != v[k - 1]) v[k++] = c[q];
  while (k > 1 && v[k - 1] == v[0]) --k;
  if (k < 3) return false;
  for (std::size_t a = 0; a < k; ++a)
    for (std::size_t b = a + 1; b < k; ++b)
      if (v[a] == v[b]) return false;
  poly = {v[0], v[1], v[2], k == 4 ? v[3] : v[2]};
  return true;
}

// The corners of cell (i, j) of an ni-wide net, counterclockwise in (i, j):
// point numbers from 0.
std::array<std::size_t, 4> cellpoints(hxint i, hxint j, hxint ni) {
  const std::size_t a = at((i - 1) + ni * (j - 1));
  return {a, a + 1, a + 1 + at(ni), a + at(ni)};
}

}  // namespace

bool qmnetpsurf(Qmpsurflist& list, hxint surface, const double* x, const double* y, const double* z, hxint ni,
                hxint nj, hxint orient, double tol) {
  if (ni < 2 || nj < 2) return false;
  Qmpsurf s;
  s.surface = surface;
  // Counterclockwise in (i, j) the walk goes along the first row first.
  std::vector<hxint> num;
  // The interior points take the numbers after the boundary's.
  const hxint boundary = patchnumber(x, y, z, ni, nj, tol, orient < 0 ? 1 : -1, num) - (ni - 2) * (nj - 2);
  // The boundary's numbers are the lowest, and merging keeps their order.
  std::vector<hxint> bnum(num);
  mergenumbers(x, y, z, num, tol, s.nodes);
  for (std::size_t q = 0; q < num.size(); ++q)
    if (bnum[q] <= boundary) s.nboundary = std::max(s.nboundary, num[q]);
  for (hxint j = 1; j < nj; ++j)
    for (hxint i = 1; i < ni; ++i) {
      const auto p = cellpoints(i, j, ni);
      std::array<hxint, 4> poly;
      if (polygon(std::array<hxint, 4>{num[p[0]], num[p[1]], num[p[2]], num[p[3]]}, orient, poly))
        s.polys.push_back(poly);
    }
  list.push_back(std::move(s));
  return true;
}

bool qmfacetpsurf(Qmpsurflist& list, hxint surface, const double* x, const double* y, const double* z,
                  hxint npts, const hxint* facets, hxint nfacets, hxint orient) {
  Qmpsurf s;
  s.surface = surface;
  for (hxint f = 0; f < nfacets; ++f) {
    std::array<hxint, 4> c{};
    bool inside = true;
    for (std::size_t k = 0; k < 4; ++k) {
      c[k] = facets[4 * at(f) + k];
      inside = inside && c[k] >= 1 && c[k] <= npts;
    }
    std::array<hxint, 4> poly;
    if (inside && polygon(c, orient, poly)) s.polys.push_back(poly);
  }
  if (s.polys.empty()) return false;
  for (hxint k = 0; k < npts; ++k) s.nodes.push_back({x[k], y[k], z[k]});
  list.push_back(std::move(s));
  return true;
}

bool qmtrimpsurf(Qmpsurflist& list, hxint surface, const double* x, const double* y, const double* z, hxint npts,
                 hxint ni, hxint nj, const std::vector<char>& on, const std::vector<std::array<hxint, 3>>& tris,
                 hxint orient, double tol) {
  std::vector<hxint> num(at(std::max<hxint>(npts, 0)), 0);
  std::vector<std::array<std::size_t, 4>> cells;
  if (ni >= 2 && nj >= 2 && ni * nj <= npts && on.size() >= at((ni - 1) * (nj - 1)))
    for (hxint j = 1; j < nj; ++j)
      for (hxint i = 1; i < ni; ++i)
        if (on[at((i - 1) + (ni - 1) * (j - 1))] != 0) cells.push_back(cellpoints(i, j, ni));
  std::vector<std::array<std::size_t, 3>> trip;
  for (const auto& t : tris)
    if (t[0] >= 1 && t[0] <= npts && t[1] >= 1 && t[1] <= npts && t[2] >= 1 && t[2] <= npts)
      trip.push_back({at(t[0] - 1), at(t[1] - 1), at(t[2] - 1)});
  for (const auto& c : cells)
    for (const std::size_t q : c) num[q] = 1;
  for (const auto& t : trip)
    for (const std::size_t q : t) num[q] = 1;
  // Provisional numbers in the points' order.
  hxint next = 0;
  for (hxint& v : num)
    if (v != 0) v = ++next;
  Qmpsurf s;
  s.surface = surface;
  mergenumbers(x, y, z, num, tol, s.nodes);
  std::array<hxint, 4> poly;
  for (const auto& c : cells)
    if (polygon(std::array<hxint, 4>{num[c[0]], num[c[1]], num[c[2]], num[c[3]]}, orient, poly))
      s.polys.push_back(poly);
  for (const auto& t : trip)
    if (polygon(std::array<hxint, 3>{num[t[0]], num[t[1]], num[t[2]]}, orient, poly)) s.polys.push_back(poly);
  if (s.polys.empty()) return false;
  list.push_back(std::move(s));
  return true;
}

}  // namespace hx
