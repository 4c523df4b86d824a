// Delaunay point insertion: a point at the centre of a rectangle's two
// start triangles makes four triangles from the reused records, linked
// round the point and turned as the start ones; a point exactly on a
// circumcircle is no part of the cavity; a full table says so; the edge
// toggle, the measures of an equilateral and an excluded triangle, and the
// ascending points of the surface form.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "geometry/curves/circ3pt.h"
#include "geometry/facets/delaunay.h"

namespace {

using namespace hx;

// Start triangle t of points a, b, c, with its circle and search box.
void start(Dtmesh& m, const std::vector<double>& x, const std::vector<double>& y, hxint t, hxint a, hxint b, hxint c) {
  const auto k = static_cast<std::size_t>(t - 1);
  m.tri[k] = {t, {a, b, c}, {0, 0, 0}};
  auto X = [&](hxint p) { return x[static_cast<std::size_t>(p - 1)]; };
  auto Y = [&](hxint p) { return y[static_cast<std::size_t>(p - 1)]; };
  ASSERT_EQ(circ3pt2d(X(a), Y(a), X(b), Y(b), X(c), Y(c), m.xc[k], m.yc[k]), 0);
  m.rsq[k] = (X(a) - m.xc[k]) * (X(a) - m.xc[k]) + (Y(a) - m.yc[k]) * (Y(a) - m.yc[k]);
  const double h = 10.0;
  m.box[k] = {m.xc[k] - h, m.xc[k] + h, m.yc[k] - h, m.yc[k] + h};
  m.nt = std::max(m.nt, t);
}

double signedarea(const Dtri& t, const std::vector<double>& x, const std::vector<double>& y) {
  auto X = [&](int c) { return x[static_cast<std::size_t>(t.p[static_cast<std::size_t>(c)] - 1)]; };
  auto Y = [&](int c) { return y[static_cast<std::size_t>(t.p[static_cast<std::size_t>(c)] - 1)]; };
  return 0.5 * ((X(1) - X(0)) * (Y(2) - Y(0)) - (X(2) - X(0)) * (Y(1) - Y(0)));
}

TEST(Delaunay, ACentrePointMakesFourLinkedTrianglesFromTheFreedRecordsFirst) {
  const std::vector<double> x = {0, 2, 2, 0, 1}, y = {0, 0, 1, 1, 0.5};
  Dtmesh m(6);
  start(m, x, y, 1, 1, 2, 3);
  start(m, x, y, 2, 1, 3, 4);
  m.tri[0].nb[0] = 2;
  m.tri[1].nb[0] = 1;
  Dtscratch s{8, {}, {}, {}};
  ASSERT_EQ(dtinsert(true, m, x, y, 5, s), dtdone);
  EXPECT_EQ(m.nt, 4);  // records 2 and 1 reused, then 3 and 4
  EXPECT_EQ(m.freehead, 0);
  for (hxint t = 1; t <= 4; ++t) {
    const Dtri& r = m.tri[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(r.state, t);
    EXPECT_EQ(r.p[0], std::min({r.p[0], r.p[1], r.p[2]}));  // smallest first
    EXPECT_GT(signedarea(r, x, y), 0.0) << t;                  // turned as the start triangles
    // Linked to the two fan neighbours that share an edge through point 5.
    int links = 0;
    for (hxint n : r.nb)
      if (n > 0) ++links;
    EXPECT_EQ(links, 2) << t;
    EXPECT_NEAR(m.area[static_cast<std::size_t>(t - 1)], 0.5, 1e-12);
  }
  // The boundary edges 1-2, 2-3, 3-4, 4-1 (1-3 cancelled): record 2,
  // freed last, takes the first, record 1 the second, then 3 and 4.
  using P = std::array<hxint, 3>;
  EXPECT_EQ(m.tri[1].p, (P{1, 2, 5}));
  EXPECT_EQ(m.tri[0].p, (P{2, 3, 5}));
  EXPECT_EQ(m.tri[2].p, (P{3, 4, 5}));
  EXPECT_EQ(m.tri[3].p, (P{1, 5, 4}));
}

TEST(Delaunay, APointOnACircumcircleOrOutsideLeavesTheTriangulationAndAFullTableSaysSo) {
  // The circle of (0, 0), (2, 0), (0, 2) has centre (1, 1) and r^2 = 2:
  // (2, 2) lies exactly on it.
  const std::vector<double> x = {0, 2, 0, 2, 0.5}, y = {0, 0, 2, 2, 0.5};
  Dtmesh m(2);
  start(m, x, y, 1, 1, 2, 3);
  Dtscratch s{8, {}, {}, {}};
  EXPECT_EQ(dtinsert(true, m, x, y, 4, s), dtfailed);
  EXPECT_EQ(m.tri[0].state, 1);
  EXPECT_EQ(m.nt, 1);
  // Point 5 inside needs three triangles where the table holds two.
  EXPECT_EQ(dtinsert(true, m, x, y, 5, s), dtfull);
}

TEST(Delaunay, EachStatusOfAnInsertion) {
  // The rectangle 2 x 1 of two start triangles with one circumcircle.
  struct Case {
    const char* name;
    double px, py;
    hxint cap, ntcap, status;
  };
  const std::vector<Case> cases = {
      {"inside", 1.2, 0.4, 8, 6, dtdone},
      // On the left side 4-1, whose new triangle comes last.
      {"collinear", 0.0, 0.5, 8, 6, dtcollinear},
      {"full", 1.2, 0.4, 8, 3, dtfull},
      // A cavity of two triangles where the lists hold one.
      {"lists", 1.2, 0.4, 1, 6, dtfailed},
      {"outside", 5.0, 5.0, 8, 6, dtfailed},
  };
  for (const Case& c : cases) {
    const std::vector<double> x = {0, 2, 2, 0, c.px}, y = {0, 0, 1, 1, c.py};
    Dtmesh m(c.ntcap);
    start(m, x, y, 1, 1, 2, 3);
    start(m, x, y, 2, 1, 3, 4);
    m.tri[0].nb[0] = 2;
    m.tri[1].nb[0] = 1;
    Dtscratch s{c.cap, {}, {}, {}};
    EXPECT_EQ(dtinsert(true, m, x, y, 5, s), c.status) << c.name;
  }
  // A flat triangle's ratio is finite.
  std::array<double, 3> sd{};
  double a = 1.0, r = 0.0;
  trimeasure2d({1, {1, 2, 3}, {}}, {0, 1, 2}, {0, 0, 0}, sd, a, r);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(r, 1e30);
}

TEST(Delaunay, EdgeToggleAndMeasures) {
  std::vector<std::array<hxint, 2>> e;
  edgetoggle(e, 1, 2);
  edgetoggle(e, 2, 3);
  edgetoggle(e, 2, 1);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0], (std::array<hxint, 2>{0, 0}));
  EXPECT_EQ(e[1], (std::array<hxint, 2>{2, 3}));
  // An equilateral triangle of side 2 in space: ratio 1, area sqrt(3).
  const std::vector<double> X = {0, 2, 1, 5}, Y = {0, 0, std::sqrt(3.0), 0}, Z = {1, 1, 1, 1};
  const std::vector<hxint> cls = {0, 0, 0, -1};
  std::array<double, 3> sd{};
  double a = 0, r = 0;
  trimeasure({1, {1, 2, 3}, {}}, X, Y, Z, sd, a, r, 0, 3, cls);
  EXPECT_NEAR(a, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(r, 1.0, 1e-12);
  EXPECT_NEAR(sd[1], 2.0, 1e-12);
  // A corner point, or a point beyond nb of class -1: excluded.
  trimeasure({1, {1, 2, 3}, {}}, X, Y, Z, sd, a, r, 1, 3, cls);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(r, 0.0);
  trimeasure({1, {2, 3, 4}, {}}, X, Y, Z, sd, a, r, 0, 3, cls);
  EXPECT_EQ(sd[0], 0.0);
  // A flat triangle: area 0, the ratio the no-value magnitude.
  trimeasure({1, {1, 2, 4}, {}}, X, Y, Z, sd, a, r, 0, 4, {0, 0, 0, 0});
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(r, bigreal);
}

TEST(Delaunay, TheSurfaceFormStoresAscendingPointsAndMeasuresOnTheSurface) {
  const std::vector<double> x = {0, 2, 2, 0, 1}, y = {0, 0, 1, 1, 0.5};
  const std::vector<double> X = x, Y = y, Z = {0, 0, 0, 0, 1};
  Dtmesh m(6);
  start(m, x, y, 1, 3, 2, 1);
  start(m, x, y, 2, 4, 3, 1);
  Dtscratch s{8, {}, {}, {}};
  ASSERT_EQ(dtinsertsurf(true, m, x, y, X, Y, Z, 5, s, 0, 5, {0, 0, 0, 0, 0}), dtdone);
  for (hxint t = 1; t <= m.nt; ++t) {
    const Dtri& r = m.tri[static_cast<std::size_t>(t - 1)];
    EXPECT_LT(r.p[0], r.p[1]);
    EXPECT_LT(r.p[1], r.p[2]);
    EXPECT_GT(m.area[static_cast<std::size_t>(t - 1)], 0.5);  // lifted to z = 1 at point 5
  }
}

// Many points inserted by the surface form, whose triangles keep no common
// sense: still a triangulation of the start rectangle (2n - 6 triangles for
// n points with the four corners on the hull, their areas summing to the
// rectangle's, each edge in at most two) and Delaunay (no point strictly
// inside a circumcircle). Edges shared by two cavity triangles listed the
// same way round did not cancel before, and the table filled with overlaps.
TEST(Delaunay, TheSurfaceFormKeepsATriangulationOverManyPoints) {
  std::vector<double> x = {0, 4, 4, 0}, y = {0, 0, 3, 3};
  for (int k = 0; k < 40; ++k) {
    x.push_back(0.2 + 3.6 * std::fmod(0.618034 * (k + 1), 1.0));
    y.push_back(0.2 + 2.6 * std::fmod(0.414214 * (k + 1) + 0.1, 1.0));
  }
  const std::vector<double> Z(x.size(), 0.0);
  Dtmesh m(200);
  start(m, x, y, 1, 1, 2, 3);
  start(m, x, y, 2, 1, 3, 4);
  for (auto& b : m.box) b = {-100, 100, -100, 100};
  Dtscratch s{100, {}, {}, {}};
  for (hxint p = 5; p <= static_cast<hxint>(x.size()); ++p) {
    ASSERT_EQ(dtinsertsurf(true, m, x, y, x, y, Z, p, s, 4, static_cast<hxint>(x.size()), {}), dtdone) << p;
  }
  hxint active = 0;
  double area = 0.0;
  std::map<std::pair<hxint, hxint>, int> edges;
  for (hxint t = 1; t <= m.nt; ++t) {
    const Dtri& r = m.tri[static_cast<std::size_t>(t - 1)];
    if (r.state <= 0) continue;
    ++active;
    area += std::fabs(signedarea(r, x, y));
    for (int e = 0; e < 3; ++e) {
      const hxint a = r.p[static_cast<std::size_t>(e)], b = r.p[static_cast<std::size_t>((e + 1) % 3)];
      ++edges[{std::min(a, b), std::max(a, b)}];
    }
    const auto k = static_cast<std::size_t>(t - 1);
    for (std::size_t q = 0; q < x.size(); ++q) {
      const double d2 = (x[q] - m.xc[k]) * (x[q] - m.xc[k]) + (y[q] - m.yc[k]) * (y[q] - m.yc[k]);
      EXPECT_GE(d2, m.rsq[k] * (1 - 1e-9)) << t << " " << q + 1;
    }
  }
  EXPECT_EQ(active, 2 * static_cast<hxint>(x.size()) - 6);
  EXPECT_NEAR(area, 12.0, 1e-9);
  for (const auto& [e, c] : edges) EXPECT_LE(c, 2) << e.first << "-" << e.second;
}

}  // namespace
