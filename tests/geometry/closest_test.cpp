// The closest points of the tabulated surfaces against brute force on small
// fixtures: a flat grid, a twisted grid, a crease and an open edge of facets,
// a pole grid, a trimmed seam; the expanding search read through its index
// of occupied buckets against the plain scan.
#include "geometry/projection/closest.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "core/endrun.h"
#include "core/runmode.h"
#include "geometry/projection/closestcore.h"
#include "geometry/projection/quadclosest.h"
#include "geometry/surfaces/srfblocks.h"
#include "tests/geometry/blockfix.h"

namespace {

using namespace hx;

struct Closest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(2000000));
    setguiflag(0);
    geometry::nsurf = 0;
    closestreset();
  }
  void TearDown() override { setguiflag(1); }
};

// Points (x(i), y(j), f(x, y)) of an ni x nj grid over [x0, x1] x [y0, y1].
template <class F>
std::vector<Vec3> gridpoints(hxint ni, hxint nj, double x0, double x1, double y0, double y1, F f) {
  std::vector<Vec3> p;
  for (hxint j = 0; j < nj; ++j)
    for (hxint i = 0; i < ni; ++i) {
      const double x = x0 + (x1 - x0) * static_cast<double>(i) / static_cast<double>(ni - 1);
      const double y = y0 + (y1 - y0) * static_cast<double>(j) / static_cast<double>(nj - 1);
      p.push_back({x, y, f(x, y)});
    }
  return p;
}

// The distance from q to the grid's bilinear cells, by sampling each cell.
double bruteGrid(const std::vector<Vec3>& p, hxint ni, hxint nj, Vec3 q) {
  double best = 1e300;
  for (hxint j = 0; j + 1 < nj; ++j)
    for (hxint i = 0; i + 1 < ni; ++i) {
      const hxint k = j * ni + i;
      const Vec3 c[4] = {p[static_cast<std::size_t>(k)], p[static_cast<std::size_t>(k + ni)],
                         p[static_cast<std::size_t>(k + ni + 1)], p[static_cast<std::size_t>(k + 1)]};
      for (int a = 0; a <= 40; ++a)
        for (int b = 0; b <= 40; ++b) best = std::fmin(best, norm(quadpoint(c, a / 40.0, b / 40.0) - q));
    }
  return best;
}

// The exact distance from q to a triangle (by the regions of its plane).
double tridist(Vec3 a, Vec3 b, Vec3 c, Vec3 q) {
  const Vec3 ab = b - a, ac = c - a, n = cross(ab, ac);
  const Vec3 f = q - (dot(q - a, n) / norm2(n)) * n;
  const bool inside = dot(cross(b - a, f - a), n) >= 0 && dot(cross(c - b, f - b), n) >= 0 &&
                      dot(cross(a - c, f - c), n) >= 0;
  if (inside) return norm(q - f);
  auto seg = [&](Vec3 u, Vec3 v) {
    const double t = std::fmin(1.0, std::fmax(0.0, dot(q - u, v - u) / norm2(v - u)));
    return norm(q - (u + t * (v - u)));
  };
  return std::fmin(seg(a, b), std::fmin(seg(b, c), seg(c, a)));
}

TEST_F(Closest, FlatGridInsideBoundaryAndBound) {
  const auto p = gridpoints(6, 5, 0, 5, 0, 4, [](double, double) { return 0.0; });
  hxtest::putgrid(1, 7, 6, 5, p);
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> ux(0.1, 4.9), uy(0.1, 3.9), uz(-2, 2);
  for (int k = 0; k < 200; ++k) {
    Vec3 q{ux(rng), uy(rng), uz(rng)}, n;
    const Vec3 want{q.x, q.y, 0};
    ASSERT_EQ(surfclosest(q, 1, n, bigreal), 0);
    EXPECT_NEAR(norm(q - want), 0, 1e-9);
    // s runs across the rows (y), t along them (x): dS/ds x dS/dt = -z.
    EXPECT_NEAR(n.z, -1, 1e-12);
    EXPECT_NEAR(lastcell.s + static_cast<double>(lastcell.row), want.y, 1e-9);
    EXPECT_NEAR(lastcell.t + static_cast<double>(lastcell.col), want.x, 1e-9);
  }
  // Beyond the first column: clamped onto it, on the boundary.
  Vec3 q{-1, 2.3, 0.5}, n;
  EXPECT_EQ(surfclosest(q, 1, n, bigreal), -2);
  EXPECT_NEAR(norm(q - Vec3{0, 2.3, 0}), 0, 1e-12);
  // Just inside the boundary row, within 0.005 of a cell: -1.
  q = {2.5, 0.003, 1};
  EXPECT_EQ(surfclosest(q, 1, n, bigreal), -1);
  // On a grid node inside: the tied cells' normals averaged, status 0.
  q = {2, 2, 1};
  EXPECT_EQ(surfclosest(q, 1, n, bigreal), 0);
  EXPECT_NEAR(norm(n - Vec3{0, 0, -1}), 0, 1e-12);
  // Nothing nearer than the bound: status 1, nothing written.
  q = {2, 2, 7};
  EXPECT_EQ(surfclosest(q, 1, n, 1.0), 1);
  EXPECT_EQ(q.z, 7);
  EXPECT_EQ(surfclosest(q, 1, n, 0.0), 1);
  q = {100, 100, 100};
  EXPECT_EQ(surfclosest(q, 1, n, 10.0), 1);
}

TEST_F(Closest, TwistedGridAgainstBruteForce) {
  const auto p = gridpoints(13, 11, -2, 2, -1.5, 1.5, [](double x, double y) {
    return 0.4 * std::sin(1.3 * x) * std::cos(y) + 0.1 * x * y;
  });
  hxtest::putgrid(2, 21, 13, 11, p);
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> ux(-2.5, 2.5), uy(-2, 2), uz(-1, 1);
  for (int k = 0; k < 150; ++k) {
    Vec3 q{ux(rng), uy(rng), uz(rng)}, n;
    const Vec3 q0 = q;
    ASSERT_LE(surfclosest(q, 2, n, bigreal), 0);
    EXPECT_LE(norm(q - q0), bruteGrid(p, 13, 11, q0) + 1e-3) << q0.x << " " << q0.y << " " << q0.z;
    EXPECT_NEAR(norm(n), 1, 1e-12);
  }
}

TEST_F(Closest, CorruptGridEndsTheRun) {
  const auto p = gridpoints(3, 3, 0, 1, 0, 1, [](double, double) { return 0.0; });
  const hxint pos = hxtest::putgrid(3, 7, 3, 3, p);
  // A bucket grid that lost its entries.
  const Gridsizes gs = gridsizesof(pos);
  for (hxint w = 0; w < gs.ncell() + 2; ++w) blksetint(pos, gs.startw() + w, 1);
  srftouch();
  Vec3 q{0.5, 0.5, 1}, n;
  EXPECT_THROW((void)surfclosest(q, 3, n, bigreal), RunEnd);
}

// Two triangles folded down from the ridge (0,0,0)-(0,1,0), and a flat
// square of two triangles whose diagonal has both ends on the boundary,
// with a quad beside it.
TEST_F(Closest, FacetsCreaseOpenEdgeAndWalk) {
  const std::vector<Vec3> nodes{{0, 0, 0}, {0, 1, 0}, {1, 0, -0.5}, {-1, 0, -0.5}};
  // Facets 1 and 2 meet at the crease 1-2, their corners in opposite senses.
  const std::vector<std::array<hxint, 4>> facets{{1, 3, 2, 2}, {1, 4, 2, 2}};
  hxtest::putfacets(4, 24, nodes, facets);
  Vec3 q{0, 0.5, 1}, n;
  ASSERT_EQ(polyclosest(q, 4, n, bigreal), 0);
  EXPECT_NEAR(norm(q - Vec3{0, 0.5, 0}), 0, 1e-12);
  // The normalised sum of both facets' normals: along z.
  EXPECT_NEAR(std::fabs(n.z), 1, 1e-9);
  // Beyond the open edge 1-3: clamped onto it, -2.
  q = {0.5, -1, -0.25};
  EXPECT_EQ(polyclosest(q, 4, n, bigreal), -2);
  EXPECT_NEAR(q.y, 0, 1e-12);

  // A square of two triangles: its diagonal 1-3 joins two boundary nodes
  // that do not follow each other on the boundary chain.
  const std::vector<Vec3> sq{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
  const std::vector<std::array<hxint, 4>> sf{{1, 2, 3, 3}, {1, 3, 4, 4}, {2, 5, 6, 3}};
  hxtest::putfacets(5, 24, sq, sf);
  q = {0.5, 0.5, 1};
  EXPECT_EQ(polyclosest(q, 5, n, bigreal), 0);
  EXPECT_NEAR(norm(n - Vec3{0, 0, 1}), 0, 1e-12);
  // From the triangles the walk reaches the quad facet 3 beside them.
  q = {1.7, 0.5, 0.3};
  EXPECT_EQ(polyclosest(q, 5, n, bigreal), 0);
  EXPECT_NEAR(norm(q - Vec3{1.7, 0.5, 0}), 0, 1e-9);
  q = {1.0, 0.5, 2};
  EXPECT_EQ(polyclosest(q, 5, n, bigreal), 0);
  EXPECT_NEAR(norm(q - Vec3{1, 0.5, 0}), 0, 1e-12);
}

// A flat square of two facets turning about +z, its diagonal the crease:
// a point above the diagonal gets the facets' own sense however the nodes
// and facets are numbered (the crease rule turns the two normals alike by
// the order of the edge's node numbers, which alone gave -z for some).
TEST_F(Closest, FacetsCreaseKeepsTheFacetsSense) {
  const std::vector<Vec3> corners{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  struct Case {
    std::vector<hxint> order;                   // node k + 1 is corners[order[k]]
    std::vector<std::array<hxint, 4>> facets;  // by node numbers
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, {{1, 2, 3, 3}, {1, 3, 4, 4}}}, {{0, 1, 2, 3}, {{1, 3, 4, 4}, {1, 2, 3, 3}}},
      {{2, 3, 0, 1}, {{1, 2, 3, 3}, {1, 3, 4, 4}}}, {{2, 3, 0, 1}, {{1, 3, 4, 4}, {1, 2, 3, 3}}},
      {{1, 2, 3, 0}, {{1, 2, 4, 4}, {2, 3, 4, 4}}}, {{1, 2, 3, 0}, {{2, 3, 4, 4}, {1, 2, 4, 4}}},
      {{3, 0, 1, 2}, {{1, 2, 4, 4}, {2, 3, 4, 4}}}, {{3, 0, 1, 2}, {{2, 3, 4, 4}, {1, 2, 4, 4}}},
  };
  hxint m = 6;
  for (const Case& c : cases) {
    std::vector<Vec3> nodes;
    for (const hxint k : c.order) nodes.push_back(corners[static_cast<std::size_t>(k)]);
    hxtest::putfacets(m, 24, nodes, c.facets);
    for (const Vec3 p : {Vec3{0.5, 0.5, 1}, Vec3{0.25, 0.25, -1}, Vec3{0.75, 0.75, 2}}) {
      Vec3 q = p, n;
      ASSERT_EQ(polyclosest(q, m, n, bigreal), 0) << m;
      EXPECT_GT(n.z, 0.999) << "surface " << m << " at " << p.x << ", " << p.y << ", " << p.z;
    }
    ++m;
  }
}

TEST_F(Closest, FacetSphereAgainstBruteForce) {
  // An icosphere-like mesh: a subdivided octahedron pushed onto the unit
  // sphere.
  std::vector<Vec3> nodes;
  std::vector<std::array<hxint, 4>> facets;
  const int m = 8;
  auto addnode = [&](Vec3 v) {
    nodes.push_back(unit(v));
    return static_cast<hxint>(nodes.size());
  };
  const Vec3 o[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  const int faces[8][3] = {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
  for (const auto& f : faces) {
    std::vector<std::vector<hxint>> idx(m + 1);
    for (int i = 0; i <= m; ++i)
      for (int j = 0; j <= m - i; ++j) {
        const double a = static_cast<double>(i) / m, b = static_cast<double>(j) / m;
        idx[static_cast<std::size_t>(i)].push_back(addnode((1 - a - b) * o[f[0]] + a * o[f[1]] + b * o[f[2]]));
      }
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m - i; ++j) {
        const hxint a = idx[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                    b = idx[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)],
                    c = idx[static_cast<std::size_t>(i)][static_cast<std::size_t>(j + 1)];
        facets.push_back({a, b, c, c});
        if (j + 1 < m - i) {
          const hxint d = idx[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)];
          facets.push_back({b, d, c, c});
        }
      }
  }
  hxtest::putfacets(6, 24, nodes, facets);
  std::mt19937_64 rng(5);
  std::normal_distribution<double> g;
  std::uniform_real_distribution<double> r(0.2, 3.0);
  for (int k = 0; k < 300; ++k) {
    const Vec3 q0 = r(rng) * unit(Vec3{g(rng), g(rng), g(rng)});
    Vec3 q = q0, n;
    ASSERT_LE(polyclosest(q, 6, n, bigreal), 0);
    double best = 1e300;
    for (const auto& f : facets)
      best = std::fmin(best, tridist(nodes[static_cast<std::size_t>(f[0] - 1)], nodes[static_cast<std::size_t>(f[1] - 1)],
                                     nodes[static_cast<std::size_t>(f[2] - 1)], q0));
    EXPECT_NEAR(norm(q - q0), best, 1e-9 * (1 + best)) << q0.x << " " << q0.y << " " << q0.z;
  }
}

TEST_F(Closest, PoleGrid) {
  // A cone over the first row collapsed to its apex (0, 0, 1): point (i, j)
  // at height 1 - (j - 1)/4 and angle 2 pi (i - 1)/8.
  std::vector<Vec3> p;
  const hxint ni = 9, nj = 5;
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      const double r = static_cast<double>(j - 1) / 4.0, a = 2 * M_PI * static_cast<double>(i - 1) / 8.0;
      p.push_back({r * std::cos(a), r * std::sin(a), 1.0 - r});
    }
  hxtest::putgrid(7, 30, ni, nj, p);
  // Above the apex: the pole, the normals of the triangles round it summed
  // into the axis.
  Vec3 q{0, 0, 3}, n;
  ASSERT_LE(poleclosest(q, 7, n, bigreal, 1), 0);
  EXPECT_NEAR(norm(q - Vec3{0, 0, 1}), 0, 1e-9);
  EXPECT_NEAR(std::fabs(n.z), 1, 1e-9);
  // Near the apex over a triangle: on the cone's face.
  std::mt19937_64 rng(9);
  std::uniform_real_distribution<double> u(-0.6, 0.6);
  for (int k = 0; k < 100; ++k) {
    const Vec3 q0{u(rng), u(rng), 0.9 + u(rng)};
    q = q0;
    ASSERT_LE(poleclosest(q, 7, n, bigreal, 1), 0);
    double best = bruteGrid(p, ni, nj, q0);
    EXPECT_LE(norm(q - q0), best + 2e-3) << q0.x << " " << q0.y << " " << q0.z;
  }
  // A grid whose every node lies on its collapsed columns: out of reach,
  // one warning.
  std::vector<Vec3> two{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
  hxtest::putgrid(8, 40, 2, 3, two);
  q = {0.5, 0.5, 0.5};
  EXPECT_EQ(poleclosest(q, 8, n, bigreal, 12), 1);
}

TEST_F(Closest, TrimmedSeam) {
  // A 3 x 3 grid over [0,2]^2 with the cell (1, 1) cut away, filled by two
  // triangles over the left half of that cell.
  const auto grid = gridpoints(3, 3, 0, 2, 0, 2, [](double, double) { return 0.0; });
  std::vector<bool> on{true, true, true, false};  // bit (nj - 1) i0 + j0
  const std::vector<Vec3> verts{{1, 1, 0}, {1.5, 1, 0}, {1.5, 2, 0}, {1, 2, 0}};
  const std::vector<std::array<hxint, 3>> tris{{1, 2, 3}, {1, 3, 4}};
  hxtest::putmask(9, 62, 3, 3, grid, on, verts, tris);
  Vec3 q{0.5, 0.5, 1}, n;
  double d = bigreal;
  EXPECT_EQ(maskclosest(q, 9, n, d), 0);  // over a switched-on cell
  EXPECT_NEAR(norm(q - Vec3{0.5, 0.5, 0}), 0, 1e-12);
  EXPECT_NEAR(d, 1, 1e-12);
  q = {1.25, 1.5, 1};
  d = bigreal;
  EXPECT_EQ(maskclosest(q, 9, n, d), 0);  // over a fill triangle
  EXPECT_NEAR(norm(q - Vec3{1.25, 1.5, 0}), 0, 1e-12);
  // Over the cut-away part: onto the open edge of the fill, -2.
  q = {1.8, 1.5, 0.1};
  d = bigreal;
  EXPECT_EQ(maskclosest(q, 9, n, d), -2);
  EXPECT_NEAR(norm(q - Vec3{1.5, 1.5, 0}), 0, 1e-12);
  // The grid part without the mask takes the cut cell too.
  q = {1.8, 1.5, 0.1};
  d = bigreal;
  EXPECT_EQ(maskgridclosest(q, 9, n, d, false), 0);
  EXPECT_NEAR(norm(q - Vec3{1.8, 1.5, 0}), 0, 1e-12);
  EXPECT_EQ(lastcell.col, 1);
  EXPECT_EQ(lastcell.row, 1);
}

// The entries read by the expanding search, in order.
std::vector<hxint> reads(const Ringgrid& g, Vec3 p, Bucketindex* idx) {
  std::vector<hxint> seen;
  Ringrule rule;
  rule.step = 0.01;
  rule.growth = 1.1;
  rule.after = Ringrule::facet;
  bool built = false;
  (void)ringsearch(g, p, rule, bigreal, idx, built, [&](hxint e, hxint) {
    seen.push_back(e);
    return e > 0;
  });
  return seen;
}

TEST_F(Closest, IndexedSearchReadsWhatThePlainScanReads) {
  // A sphere of 40 x 40 points: a grid of about 1600 buckets, most empty.
  std::vector<Vec3> p;
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 40; ++i) {
      const double a = 2 * M_PI * i / 39.0, b = M_PI * (0.02 + 0.96 * j / 39.0);
      p.push_back({std::sin(b) * std::cos(a), std::sin(b) * std::sin(a), std::cos(b)});
    }
  const hxint pos = hxtest::putgrid(10, 21, 40, 40, p);
  const Gridsizes gs = gridsizesof(pos);
  ASSERT_GT(gs.ncell(), 512);
  const Ringgrid g = ringgridof(pos, gs.nx, gs.ny, gs.nz, blkreal(pos, gridw::cell),
                                pos + gs.startw(), pos + gs.entryw());
  std::mt19937_64 rng(17);
  std::normal_distribution<double> gn;
  std::uniform_real_distribution<double> r(0.0, 4.0);
  Bucketindex idx;
  for (int k = 0; k < 200; ++k) {
    const Vec3 q = r(rng) * unit(Vec3{gn(rng), gn(rng), gn(rng)});
    EXPECT_EQ(reads(g, q, &idx), reads(g, q, nullptr)) << q.x << " " << q.y << " " << q.z;
  }
}

}  // namespace
