// The quad mesher's closest point on a polygon surface (qmevalsrf) against
// CGAL's AABB tree (closest_point after accelerate_distance_queries) on the
// same triangles and points in the same run: facet surfaces of n x n cells
// of two triangles each (n = 100, 200, 400) on a gentle wave, 10^6 points
// within one element scale (hedge) of them; the surface's grids and the
// tree are built outside the timing. Each time is the best of three runs
// of every point; the distances that differ from CGAL's by more than 1e-9
// (relative to the scale) are counted.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/aabbtree.h"
#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmconvert.h"
#include "quadmesh/psurf/qmeval.h"

namespace {

using namespace hx;
using hxbench::seconds;

using hxbench::K;
using hxbench::Tree;
using hxbench::Tri;

double wave(double x, double y) { return 0.05 * std::sin(0.3 * x) * std::cos(0.2 * y); }

// The facet surface of n x n unit cells, two triangles a cell.
Qmpsurf facets(hxint n) {
  std::vector<double> x, y, z;
  for (hxint j = 0; j <= n; ++j)
    for (hxint i = 0; i <= n; ++i) x.push_back(double(i)), y.push_back(double(j)), z.push_back(wave(double(i), double(j)));
  std::vector<hxint> f;
  const auto p = [&](hxint i, hxint j) { return 1 + i + (n + 1) * j; };
  for (hxint j = 0; j < n; ++j)
    for (hxint i = 0; i < n; ++i) {
      f.insert(f.end(), {p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i + 1, j + 1)});
      f.insert(f.end(), {p(i, j), p(i + 1, j + 1), p(i, j + 1), p(i, j + 1)});
    }
  Qmpsurflist l;
  (void)qmfacetpsurf(l, 1, x.data(), y.data(), z.data(), hxint(x.size()), f.data(), 2 * n * n, {}, 1);
  psurfbins(l.front());
  return std::move(l.front());
}

}  // namespace

int main(int argc, char** argv) {
  const long npts = argc > 1 ? std::atol(argv[1]) : 1000000;
  std::printf("qmevalsrf against CGAL's AABB tree, %ld points within hedge of a facet surface\n", npts);
  std::printf("%8s %10s %12s %12s %8s %10s\n", "cells", "triangles", "qmevalsrf s", "CGAL s", "ratio", "differ");
  double first = 0.0;
  for (const hxint n : {100, 200, 400}) {
    const Qmpsurf s = facets(n);
    std::vector<Tri> tris;
    for (hxint e = 0; e < s.nelem(); ++e) {
      const auto c = s.corners(e);
      const auto P = [&](hxint k) { const Vec3 v = s.pos(c[std::size_t(k)]); return K::Point_3(v.x, v.y, v.z); };
      tris.emplace_back(P(0), P(1), P(2));
    }
    Tree tree(tris.begin(), tris.end());
    tree.accelerate_distance_queries();
    std::vector<Vec3> pts(static_cast<std::size_t>(npts));
    unsigned long long seed = 0x9e3779b97f4a7c15ull + static_cast<unsigned long long>(n);
    const auto next = [&] {
      seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
      return static_cast<double>(seed % 1000003) / 1000003.0;
    };
    for (Vec3& p : pts) {
      const double x = next() * double(n), y = next() * double(n);
      p = {x, y, wave(x, y) + (2.0 * next() - 1.0) * s.hedge};
    }
    std::vector<double> dq(pts.size()), dc(pts.size());
    const double tq = seconds([&] {
      for (std::size_t k = 0; k < pts.size(); ++k) dq[k] = norm(qmevalsrf(s, pts[k], 0.0).p - pts[k]);
    });
    const double tc = seconds([&] {
      for (std::size_t k = 0; k < pts.size(); ++k) {
        const K::Point_3 q(pts[k].x, pts[k].y, pts[k].z);
        dc[k] = std::sqrt(CGAL::squared_distance(tree.closest_point(q), q));
      }
    });
    long differ = 0;
    for (std::size_t k = 0; k < pts.size(); ++k) differ += std::fabs(dq[k] - dc[k]) > 1e-9 * s.hedge;
    hxbench::check(differ == 0, "%ld distances of %ld differ from CGAL's on %ld^2 cells", differ, npts, long(n));
    if (n == 100) first = tq;
    std::printf("%8ld %10ld %12.3f %12.3f %8.2f %10ld   (x %.2f of the 100^2 time)\n", long(n) * n, long(s.nelem()), tq,
                tc, tq / tc, differ, tq / first);
  }
  return hxbench::wronganswers() == 0 ? 0 : 1;
}
