// The band triangulation of a trimmed parameter grid (trimbandmesh, as the
// trimmed-surface builders call it) on grids of 100^2, 200^2 and 400^2
// breaks over the unit square, trimmed to a circle of radius 0.45 less two
// circular holes, each loop a polygon of segments about one cell long;
// against CGAL's constrained Delaunay triangulation of the same loops and
// grid points. Each answer is checked: the band's triangles counter-
// clockwise and, with the interior cells, covering the trimmed area; CGAL's
// triangulation holding every point. The sizes may be given as arguments.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "geometry/trimming/bandmesh.h"

namespace {

using namespace hx;
using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K>;

std::vector<Uvpt> circle(double cu, double cv, double r, int m, bool ccw) {
  std::vector<Uvpt> l;
  for (int k = 0; k < m; ++k) {
    const double t = 2.0 * M_PI * k / m * (ccw ? 1.0 : -1.0);
    l.push_back({cu + r * std::cos(t), cv + r * std::sin(t)});
  }
  return l;
}

// The area of the regular m-gon of radius r.
double ngonarea(double r, int m) { return 0.5 * m * r * r * std::sin(2.0 * M_PI / m); }

}  // namespace

int main(int argc, char** argv) {
  std::printf("%6s %8s %8s %10s %10s %10s %8s %12s\n", "grid", "loop pts", "tris", "hx s", "CGAL s", "CGAL pts",
              "ratio", "hx us/node");
  for (const int n : hxbench::blocksizes(argc, argv, {100, 200, 400})) {
    std::vector<double> U(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) U[static_cast<std::size_t>(i)] = static_cast<double>(i) / (n - 1);
    const double h = 1.0 / (n - 1);
    auto count = [&](double r) { return static_cast<int>(std::ceil(2.0 * M_PI * r / h)); };
    const std::vector<std::vector<Uvpt>> loops = {circle(0.5, 0.5, 0.45, count(0.45), true),
                                                  circle(0.35, 0.6, 0.1, count(0.1), false),
                                                  circle(0.65, 0.4, 0.1, count(0.1), false)};
    std::size_t npts = 0;
    for (const auto& l : loops) npts += l.size();
    const double want = ngonarea(0.45, count(0.45)) - 2.0 * ngonarea(0.1, count(0.1));
    Trimmesh m;
    hxint st = 0;
    const double th = hxbench::seconds([&] { st = trimbandmesh(U, U, loops, m); });
    hxbench::check(st == trimok, "trimbandmesh status %ld on %d^2", static_cast<long>(st), n);
    double got = 0.0;
    long flipped = 0;
    for (const auto& t : m.tri) {
      const Uvpt a = m.vert[static_cast<std::size_t>(t[0] - 1)], b = m.vert[static_cast<std::size_t>(t[1] - 1)],
                 c = m.vert[static_cast<std::size_t>(t[2] - 1)];
      const double s = 0.5 * ((b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u));
      flipped += s > 0.0 ? 0 : 1;
      got += s;
    }
    for (std::size_t c = 0; c < m.on.size(); ++c) got += m.on[c] ? h * h : 0.0;
    hxbench::check(flipped == 0, "%ld triangles not counter-clockwise on %d^2", flipped, n);
    hxbench::check(std::fabs(got - want) <= 1e-9 * want, "area %.12f against %.12f on %d^2", got, want, n);

    // CGAL: every grid point and the loops as constraints.
    std::vector<K::Point_2> grid;
    grid.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) grid.emplace_back(U[static_cast<std::size_t>(i)], U[static_cast<std::size_t>(j)]);
    std::size_t nv = 0;
    const double tc = hxbench::seconds([&] {
      Cdt cdt;
      cdt.insert(grid.begin(), grid.end());
      for (const auto& l : loops) {
        std::vector<K::Point_2> poly;
        for (const Uvpt& p : l) poly.emplace_back(p.u, p.v);
        cdt.insert_constraint(poly.begin(), poly.end(), true);
      }
      nv = cdt.number_of_vertices();
    });
    hxbench::check(nv >= grid.size() + npts - 8, "CGAL holds %zu of %zu points on %d^2", nv, grid.size() + npts, n);
    std::printf("%4d^2 %8zu %8zu %10.4f %10.4f %10zu %8.2f %12.3f\n", n, npts, m.tri.size(), th, tc, nv, th / tc,
                th * 1e6 / (static_cast<double>(n) * n));
  }
  return hxbench::answerstatus();
}
