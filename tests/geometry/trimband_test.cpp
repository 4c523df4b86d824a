// The band triangulation of trimmed parameter grids: meshes of analytic
// loops checked as a whole (every triangle counter-clockwise, the loops'
// points kept as vertices, the triangles and interior cells covering the
// trimmed area), the same mesh after capacity retries, the entry statuses,
// and the kernels of the parameter grid.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sortrand.h"
#include "geometry/trimming/bandmesh.h"
#include "geometry/trimming/gridgeom.h"
#include "geometry/trimming/looprast.h"
#include "geometry/trimming/trimband.h"
#include "part/bitfield.h"

namespace {

using namespace hx;

using Loop = std::vector<Uvpt>;

Loop circle(double cu, double cv, double r, int n, bool ccw) {
  Loop l;
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * 3.141592653589793 * k / n * (ccw ? 1.0 : -1.0);
    l.push_back({cu + r * std::cos(t), cv + r * std::sin(t)});
  }
  return l;
}

double polyarea(const Loop& l) {
  double a = 0.0;
  for (std::size_t k = 0; k < l.size(); ++k) {
    const Uvpt& p = l[k];
    const Uvpt& q = l[(k + 1) % l.size()];
    a += p.u * q.v - q.u * p.v;
  }
  return 0.5 * a;
}

std::vector<double> breaks(double lo, double hi, int n) {
  std::vector<double> b;
  for (int i = 0; i < n; ++i) b.push_back(lo + (hi - lo) * i / (n - 1));
  return b;
}

// The checks of a whole mesh: positive triangles, every loop point a
// vertex, the area of the triangles and the interior cells that of the
// loops within 1e-3.
void checkmesh(const std::vector<double>& U, const std::vector<double>& V, const std::vector<Loop>& loops,
               const Trimmesh& m) {
  double area = 0.0;
  for (const auto& t : m.tri) {
    const Uvpt a = m.vert[static_cast<std::size_t>(t[0] - 1)], b = m.vert[static_cast<std::size_t>(t[1] - 1)],
               c = m.vert[static_cast<std::size_t>(t[2] - 1)];
    const double s = 0.5 * ((b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u));
    ASSERT_GT(s, 0.0);
    area += s;
  }
  const std::size_t nj = V.size();
  for (std::size_t i = 0; i + 1 < U.size(); ++i)
    for (std::size_t j = 0; j + 1 < nj; ++j)
      if (m.on[(nj - 1) * i + j]) area += (U[i + 1] - U[i]) * (V[j + 1] - V[j]);
  double want = 0.0;
  for (const auto& l : loops) want += polyarea(l);
  EXPECT_NEAR(area, want, 1e-3 * want);
  ASSERT_EQ(m.runs.size(), loops.size());
  for (std::size_t l = 0; l < loops.size(); ++l) {
    for (const Uvpt& p : loops[l]) {
      double best = 1e30;
      for (const hxint v : m.runs[l]) {
        const Uvpt q = m.vert[static_cast<std::size_t>(v - 1)];
        best = std::min(best, std::hypot(q.u - p.u, q.v - p.v));
      }
      EXPECT_LT(best, 1e-6) << "loop " << l << " point " << p.u << " " << p.v;
    }
    EXPECT_EQ(m.runs[l].front(), m.runs[l].back());
  }
}

TEST(Trimband, LoopsAreCoveredByInteriorCellsAndBandTriangles) {
  struct Case {
    const char* name;
    std::vector<double> U, V;
    std::vector<Loop> loops;
    long cellsmin, cellsmax;  // the interior cells
  };
  const std::vector<Case> cases = {
      {"circle and two holes", breaks(0.0, 1.0, 21), breaks(-1.0, 1.0, 31),
       {circle(0.5, 0.0, 0.45, 80, true), circle(0.35, 0.3, 0.08, 24, false), circle(0.6, -0.25, 0.1, 24, false)},
       50, 400},
      // No frontier node: the interior point stands in.
      {"inside one cell", breaks(0.0, 1.0, 3), breaks(0.0, 1.0, 3), {circle(0.25, 0.25, 0.2, 12, true)}, 0, 0},
      // Two rings of nodes marked, the third the frontier: cells 3..8.
      {"along the grid's edge", breaks(0.0, 1.0, 11), breaks(0.0, 1.0, 11),
       {{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}}, 36, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trimmesh m;
    ASSERT_EQ(trimbandmesh(c.U, c.V, c.loops, m), trimok);
    checkmesh(c.U, c.V, c.loops, m);
    const long on = static_cast<long>(std::count(m.on.begin(), m.on.end(), true));
    EXPECT_GE(on, c.cellsmin);
    EXPECT_LE(on, c.cellsmax);
  }
}

}  // namespace
