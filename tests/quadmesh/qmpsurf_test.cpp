// The polygon surfaces of the quad mesher: nets (their boundary numbered
// first and walked in the sense of the orientation word, coincident points
// one node, collapsed cells triangles), facet surfaces and trimmed nets.
#include "quadmesh/qmpsurf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace hx;

struct Net {
  hxint ni = 0, nj = 0;
  std::vector<double> x, y, z;
};

Net net(hxint ni, hxint nj, const std::function<Vec3(hxint, hxint)>& at) {
  Net n;
  n.ni = ni, n.nj = nj;
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      const Vec3 p = at(i, j);
      n.x.push_back(p.x), n.y.push_back(p.y), n.z.push_back(p.z);
    }
  return n;
}

// Twice the signed area in the x-y plane of the polygon through the nodes
// given (from 1).
double area2(const Qmpsurf& s, const std::vector<hxint>& v) {
  double a = 0.0;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const Vec3& p = s.nodes[static_cast<std::size_t>(v[k] - 1)];
    const Vec3& q = s.nodes[static_cast<std::size_t>(v[(k + 1) % v.size()] - 1)];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::vector<hxint> corners(const std::array<hxint, 4>& p) {
  if (p[2] == p[3]) return {p[0], p[1], p[2]};
  return {p[0], p[1], p[2], p[3]};
}

TEST(Qmpsurf, NetsNumberTheirBoundaryFirstAndTurnWithTheOrientationWord) {
  struct Case {
    std::string name;
    Net n;
    hxint orient;
    hxint nodes, boundary, polys, triangles;
  };
  const auto flat = [](hxint i, hxint j) { return Vec3{double(i), double(j), 0.0}; };
  // The last row drawn together into one point: a pole.
  const auto pole = [](hxint i, hxint j) { return j == 3 ? Vec3{2.0, 3.0, 0.0} : Vec3{double(i), double(j), 0.0}; };
  // A band closed on itself (turning clockwise, so that its normal is +z):
  // the last column lies on the first.
  const auto band = [](hxint i, hxint j) {
    const double a = -2.0 * M_PI * double(i - 1) / 4.0;
    return Vec3{std::cos(a) * (1.0 + double(j)), std::sin(a) * (1.0 + double(j)), 0.0};
  };
  const std::vector<Case> cases = {
      {"flat, +1", net(3, 3, flat), 1, 9, 8, 4, 0},
      {"flat, -1", net(3, 3, flat), -1, 9, 8, 4, 0},
      {"flat 4 x 2, +1", net(4, 2, flat), 1, 8, 8, 3, 0},
      {"pole, +1", net(3, 3, pole), 1, 7, 6, 4, 2},
      {"pole, -1", net(3, 3, pole), -1, 7, 6, 4, 2},
      {"closed band, +1", net(5, 2, band), 1, 8, 8, 4, 0},
  };
  for (const Case& c : cases) {
    Qmpsurflist list;
    ASSERT_TRUE(qmnetpsurf(list, 7, c.n.x.data(), c.n.y.data(), c.n.z.data(), c.n.ni, c.n.nj, c.orient, 1e-6))
        << c.name;
    ASSERT_EQ(list.size(), 1u) << c.name;
    const Qmpsurf& s = list[0];
    EXPECT_EQ(s.surface, 7) << c.name;
    EXPECT_EQ(static_cast<hxint>(s.nodes.size()), c.nodes) << c.name;
    EXPECT_EQ(s.nboundary, c.boundary) << c.name;
    ASSERT_EQ(static_cast<hxint>(s.polys.size()), c.polys) << c.name;
    hxint tri = 0;
    std::set<hxint> used;
    for (const auto& p : s.polys) {
      const std::vector<hxint> v = corners(p);
      tri += v.size() == 3 ? 1 : 0;
      for (const hxint k : v) {
        ASSERT_GE(k, 1) << c.name;
        ASSERT_LE(k, c.nodes) << c.name;
        used.insert(k);
      }
      // Every polygon in the sense of the word.
      EXPECT_GT(area2(s, v) * static_cast<double>(c.orient), 0.0) << c.name;
    }
    EXPECT_EQ(tri, c.triangles) << c.name;
    EXPECT_EQ(static_cast<hxint>(used.size()), c.nodes) << c.name << ": every node in a polygon";
    // The boundary from (1, 1), once round in the same sense (the band has
    // no outer boundary of its own, its two rims taken as one walk).
    EXPECT_EQ(s.nodes[0].x, c.n.x[0]) << c.name;
    if (c.name.find("band") == std::string::npos) {
      std::vector<hxint> walk;
      for (hxint k = 1; k <= s.nboundary; ++k) walk.push_back(k);
      EXPECT_GT(area2(s, walk) * static_cast<double>(c.orient), 0.0) << c.name;
    }
  }
}

TEST(Qmpsurf, ANetOfOneRowAddsNothing) {
  const Net n = net(4, 1, [](hxint i, hxint) { return Vec3{double(i), 0.0, 0.0}; });
  Qmpsurflist list;
  EXPECT_FALSE(qmnetpsurf(list, 1, n.x.data(), n.y.data(), n.z.data(), 4, 1, 1, 1e-6));
  EXPECT_TRUE(list.empty());
}

TEST(Qmpsurf, FacetSurfacesKeepTheirFacetsAndLeaveOutFacetsOutsideTheirNodes) {
  // A unit square of two quads and a triangle, a facet naming node 9 and
  // one with two distinct nodes.
  const double x[6] = {0, 1, 2, 0, 1, 2}, y[6] = {0, 0, 0, 1, 1, 1}, z[6] = {};
  const hxint facets[] = {1, 2, 5, 4, 2, 3, 6, 6, 2, 6, 5, 5, 1, 2, 9, 4, 1, 1, 2, 2};
  Qmpsurflist list;
  ASSERT_TRUE(qmfacetpsurf(list, 3, x, y, z, 6, facets, 5, 1));
  ASSERT_EQ(list.size(), 1u);
  const Qmpsurf& s = list[0];
  EXPECT_EQ(s.nodes.size(), 6u);
  ASSERT_EQ(s.polys.size(), 3u);
  EXPECT_EQ(s.polys[0], (std::array<hxint, 4>{1, 2, 5, 4}));
  EXPECT_EQ(s.polys[1], (std::array<hxint, 4>{2, 3, 6, 6}));
  EXPECT_EQ(s.polys[2], (std::array<hxint, 4>{2, 6, 5, 5}));
  EXPECT_EQ(s.nboundary, 0);
  // Turned round: the same facets, each the other way.
  ASSERT_TRUE(qmfacetpsurf(list, 3, x, y, z, 6, facets, 5, -1));
  EXPECT_EQ(list[1].polys[0], (std::array<hxint, 4>{4, 5, 2, 1}));
  EXPECT_EQ(list[1].polys[1], (std::array<hxint, 4>{6, 3, 2, 2}));
  // Nothing usable: nothing added.
  const hxint bad[] = {1, 1, 1, 1};
  EXPECT_FALSE(qmfacetpsurf(list, 3, x, y, z, 6, bad, 1, 1));
  EXPECT_EQ(list.size(), 2u);
}

TEST(Qmpsurf, TrimmedNetsGiveTheirCellsInsideTheTrimAndTheFillTriangles) {
  // A 3 x 3 net with its cells (1, 1) and (2, 2) inside, and a triangle
  // over the point (2, 2) and two further points.
  Net n = net(3, 3, [](hxint i, hxint j) { return Vec3{double(i), double(j), 0.0}; });
  n.x.insert(n.x.end(), {3.0, 2.0}), n.y.insert(n.y.end(), {2.0, 1.5}), n.z.insert(n.z.end(), {0.0, 0.0});
  const std::vector<char> on = {1, 0, 0, 1};
  const std::vector<std::array<hxint, 3>> tris = {{5, 11, 10}, {5, 12, 99}};
  for (const hxint orient : {1, -1}) {
    Qmpsurflist list;
    ASSERT_TRUE(qmtrimpsurf(list, 4, n.x.data(), n.y.data(), n.z.data(), 11, 3, 3, on, tris, orient, 1e-6));
    const Qmpsurf& s = list[0];
    // Points 1, 2, 4, 5 and 5, 6, 8, 9 and 11, 10: point 3 and 7 unused.
    EXPECT_EQ(s.nodes.size(), 8u) << orient;
    ASSERT_EQ(s.polys.size(), 3u) << orient;
    EXPECT_EQ(s.polys[2][2], s.polys[2][3]) << "a triangle";
    for (const auto& p : s.polys) EXPECT_GT(area2(s, corners(p)) * static_cast<double>(orient), 0.0) << orient;
  }
  Qmpsurflist list;
  EXPECT_FALSE(qmtrimpsurf(list, 4, n.x.data(), n.y.data(), n.z.data(), 11, 3, 3, {0, 0, 0, 0}, {}, 1, 1e-6));
}

}  // namespace
