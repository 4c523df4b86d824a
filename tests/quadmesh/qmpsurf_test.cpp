// The polygon-surface record and its converters: nets (the boundary walked
// and numbered first in the sense of the orientation word, coincident walk
// neighbours one node, a seam's two sides apart, collapsed cells
// triangles), facet surfaces (the boundary chained from its segments, an
// open chain refused), trimmed nets (folded cells split, points merged,
// triangles turned like their neighbours); the packed codes, the
// node-to-element lists, the settings' resets and the topology queries.
#include "quadmesh/qmpsurf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "quadmesh/psurf/qmconvert.h"
#include "quadmesh/psurf/qmtopo.h"
#include "tests/quadmesh/qmfixture.h"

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


TEST(Qmpsurf, NetsNumberTheirBoundaryFirstAndTurnWithTheOrientationWord) {
  struct Case {
    std::string name;
    Net n;
    hxint orient;
    hxint nodes, boundary, quads, triangles;
  };
  const auto flat = [](hxint i, hxint j) { return Vec3{double(i), double(j), 0.0}; };
  // The last row drawn together into one point: a pole.
  const auto pole = [](hxint i, hxint j) { return j == 3 ? Vec3{2.0, 3.0, 0.0} : Vec3{double(i), double(j), 0.0}; };
  // A band closed on itself: the last column lies on the first, a seam whose
  // two sides are joined; its boundary is one of its two rims.
  const auto band = [](hxint i, hxint j) {
    const double a = 2.0 * M_PI * double(i - 1) / 4.0;
    return Vec3{std::cos(a) * (1.0 + double(j)), std::sin(a) * (1.0 + double(j)), double(j)};
  };
  const std::vector<Case> cases = {
      {"flat, +1", net(3, 3, flat), 1, 9, 8, 4, 0},
      {"flat, -1", net(3, 3, flat), -1, 9, 8, 4, 0},
      {"flat 5 x 3, +1", net(5, 3, flat), 1, 15, 12, 8, 0},
      {"pole, +1", net(3, 3, pole), 1, 7, 6, 2, 2},
      {"pole, -1", net(3, 3, pole), -1, 7, 6, 2, 2},
      {"closed band, +1", net(5, 2, band), 1, 8, 4, 4, 0},
  };
  for (const Case& c : cases) {
    Qmpsurflist list;
    ASSERT_TRUE(qmnetpsurf(list, 7, c.n.x.data(), c.n.y.data(), c.n.z.data(), c.n.ni, c.n.nj, c.orient, 1e-6))
        << c.name;
    ASSERT_EQ(list.size(), 1u) << c.name;
    const Qmpsurf& s = list[0];
    EXPECT_EQ(s.id, 7) << c.name;
    EXPECT_EQ(s.nnode, c.nodes) << c.name;
    EXPECT_EQ(s.nbnd, c.boundary) << c.name;
    EXPECT_EQ(s.nquad, c.quads) << c.name;
    EXPECT_EQ(s.ntri, c.triangles) << c.name;
    EXPECT_EQ(s.pos(0).x, c.n.x[0]) << c.name << ": the walk starts at (1, 1)";
    std::set<hxint> used;
    for (hxint e = 0; e < s.nelem(); ++e) {
      for (const hxint k : s.corners(e)) used.insert(k);
      if (c.name.find("band") == std::string::npos) {
        EXPECT_GT(hxtest::elemarea2(s, e) * static_cast<double>(c.orient), 0.0) << c.name << ", element " << e;
      }
    }
    EXPECT_EQ(static_cast<hxint>(used.size()), c.nodes) << c.name << ": every node in an element";
    hxtest::expectloop(s, c.name);
  }
  // The elements run cell by cell with i outside: on a 3 x 2 net the second
  // quadrilateral is cell (1, 2).
  Qmpsurflist list;
  const Net n = net(3, 3, flat);
  ASSERT_TRUE(qmnetpsurf(list, 1, n.x.data(), n.y.data(), n.z.data(), 3, 3, 1, 1e-6));
  const auto q1 = list[0].corners(1);
  EXPECT_EQ(list[0].pos(q1[0]).x, 1.0);
  EXPECT_EQ(list[0].pos(q1[0]).y, 2.0);
}

TEST(Qmpsurf, TheNewestSurfaceStandsFirst) {
  const Net n = net(2, 2, [](hxint i, hxint j) { return Vec3{double(i), double(j), 0.0}; });
  Qmpsurflist list;
  for (hxint id = 1; id <= 3; ++id) ASSERT_TRUE(qmnetpsurf(list, id, n.x.data(), n.y.data(), n.z.data(), 2, 2, 1, 1e-6));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, 3);
  EXPECT_EQ(list[2].id, 1);
  EXPECT_FALSE(qmnetpsurf(list, 4, n.x.data(), n.y.data(), n.z.data(), 4, 1, 1, 1e-6));
  EXPECT_EQ(list.size(), 3u);
}

TEST(Qmpsurf, FacetBoundariesAreChainedFromTheirSegments) {
  // A unit square of four triangles about its centre (node 5), its corners
  // 1..4 counterclockwise.
  const double x[] = {0, 1, 1, 0, 0.5}, y[] = {0, 0, 1, 1, 0.5}, z[] = {0, 0, 0, 0, 0};
  const hxint facets[] = {1, 2, 5, 5, 2, 3, 5, 5, 3, 4, 5, 5, 4, 1, 5, 5};
  struct Case {
    std::string name;
    std::vector<hxint> segments;
    std::vector<double> bx;  // the boundary nodes' x in loop order
  };
  const std::vector<Case> cases = {
      {"one closed segment", {5, 1, 2, 3, 4, 1}, {0, 1, 1, 0}},
      {"three segments, the second reversed", {2, 1, 2, 3, 4, 3, 2, 2, 4, 1, 0}, {0, 1, 1, 0}},
      {"starting elsewhere", {3, 3, 4, 1, 3, 1, 2, 3}, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Qmpsurflist list;
    ASSERT_TRUE(qmfacetpsurf(list, 3, x, y, z, 5, facets, 4, c.segments, 1)) << c.name;
    const Qmpsurf& s = list[0];
    EXPECT_EQ(s.nbnd, 4) << c.name;
    EXPECT_EQ(s.ntri, 4) << c.name;
    for (hxint k = 0; k < 4; ++k) EXPECT_EQ(s.x[std::size_t(k)], c.bx[std::size_t(k)]) << c.name << ", " << k;
    EXPECT_EQ(s.pos(4).x, 0.5) << c.name << ": the interior node after the loop";
    hxtest::expectloop(s, c.name);
  }
  // Turned round: the elements reversed, and a loop run against them.
  Qmpsurflist list;
  ASSERT_TRUE(qmfacetpsurf(list, 3, x, y, z, 5, facets, 4, std::vector<hxint>{5, 1, 4, 3, 2, 1}, -1));
  for (hxint e = 0; e < 4; ++e) EXPECT_LT(hxtest::elemarea2(list[0], e), 0.0);
  hxtest::expectloop(list[0], "reversed");
  // Segments that do not close refuse the surface, naming it.
  std::string out = hxtest::printed([&] {
    EXPECT_FALSE(qmfacetpsurf(list, 3, x, y, z, 5, facets, 4, std::vector<hxint>{2, 1, 2, 2, 3, 4}, 1));
  });
  EXPECT_EQ(out, " warning - surface        3 has a boundary that does not close: it gives the quad mesher no polygons\n");
  out = hxtest::printed([&] { EXPECT_FALSE(qmfacetpsurf(list, 3, x, y, z, 5, facets, 0, std::vector<hxint>{}, 1)); });
  EXPECT_EQ(out, " warning - surface        3 has no facet: it gives the quad mesher no polygons\n");
  EXPECT_EQ(list.size(), 1u);
  // No segment: a closed surface without boundary nodes.
  ASSERT_TRUE(qmfacetpsurf(list, 3, x, y, z, 5, facets, 4, std::vector<hxint>{}, 1));
  EXPECT_EQ(list[0].nbnd, 0);
}

TEST(Qmpsurf, TrimmedNetsSplitTheirFoldedCellsMergeTheirPointsAndTurnTheirTriangles) {
  // A 3 x 2 net of which cells (1, 1) and (2, 1) are inside; cell (2, 1)
  // folded along its diagonal by a raised corner (point 6); fill triangles
  // 3 7 8, given the wrong way round, and 7 8 9 touching only that one,
  // over the extra point 7 that repeats point 6.
  std::vector<double> x = {0, 1, 2, 0, 1, 2, 2, 3, 3}, y = {0, 0, 0, 1, 1, 1, 1, 0, 1};
  std::vector<double> z = {0, 0, 0, 0, 0, 1, 1, 0, 0};
  const std::vector<char> on = {1, 1};
  const std::vector<std::array<hxint, 3>> tris = {{3, 7, 8}, {7, 8, 9}};
  // The boundary: 1 2 3 8 9 6 5 4.
  const std::vector<hxint> segments = {9, 1, 2, 3, 8, 9, 7, 5, 4, 1};
  Qmpsurflist list;
  ASSERT_TRUE(qmtrimpsurf(list, 5, x.data(), y.data(), z.data(), 9, 3, 2, on, tris, segments, 1));
  const Qmpsurf& s = list[0];
  EXPECT_EQ(s.nquad, 1);
  EXPECT_EQ(s.ntri, 2 + 4) << "the fill triangles and the folded cell's four";
  EXPECT_EQ(s.nnode, 9) << "point 7 merged with point 6, the folded cell's centre added";
  EXPECT_EQ(s.nbnd, 8);
  hxtest::expectloop(s, "trimmed");
  // The quadrilaterals stand first in the node-to-element lists.
  for (hxint n = 0; n < s.nnode; ++n) {
    bool tri = false;
    for (const hxint e : s.elems(n)) {
      if (e < s.ntri) tri = true;
      if (e >= s.ntri) {
        EXPECT_FALSE(tri) << "node " << n;
      }
    }
  }
  // Every triangle is turned like the quadrilateral: counterclockwise.
  for (hxint e = 0; e < s.nelem(); ++e) EXPECT_GT(hxtest::elemarea2(s, e), 0.0) << e;
  // Flat cells and no triangle: the points are merged within a millionth of
  // their box, not within half of a shortest triangle edge there is none
  // of.
  {
    std::vector<double> fx, fy, fz;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) fx.push_back(i), fy.push_back(j), fz.push_back(0);
    Qmpsurflist flat;
    ASSERT_TRUE(qmtrimpsurf(flat, 6, fx.data(), fy.data(), fz.data(), 9, 3, 3, {1, 1, 1, 1}, {},
                            std::vector<hxint>{9, 1, 2, 3, 6, 9, 8, 7, 4, 1}, 1));
    EXPECT_EQ(flat[0].nnode, 9);
    EXPECT_EQ(flat[0].nquad, 4);
    EXPECT_EQ(flat[0].nbnd, 8);
  }
  // Nothing inside: no surface.
  const std::string out = hxtest::printed([&] {
    EXPECT_FALSE(qmtrimpsurf(list, 5, x.data(), y.data(), z.data(), 9, 3, 2, {0, 0}, {}, segments, 1));
  });
  EXPECT_EQ(out, " warning - surface        5 has no cell inside its trim: it gives the quad mesher no polygons\n");
}

TEST(Qmpsurf, PackedCodesAndNodeElementLists) {
  std::vector<std::int64_t> w(static_cast<std::size_t>(bndcodewords(9)), 0);
  EXPECT_EQ(bndcodewords(8), 1);
  EXPECT_EQ(w.size(), 2u);
  EXPECT_EQ(stitchcodewords(8), 1);
  EXPECT_EQ(stitchcodewords(9), 2);
  codeset(w, 0, 3);
  EXPECT_EQ(w[0], std::int64_t{3} << 28) << "node 0 in bits 28 to 31";
  codeset(w, 7, 12);
  EXPECT_EQ(w[0] & 15, 12);
  EXPECT_EQ(codeget(w, 7), 4) << "readers take the low three bits";
  codeset(w, 8, 5);
  EXPECT_EQ(codeget(w, 8), 5);
  codeset(w, 0, 0);
  EXPECT_EQ(codeget(w, 0), 0);
  EXPECT_EQ(codeget(w, 7), 4);
  // A 2 x 2 grid's centre node lies in four quadrilaterals, in order; its
  // counts run to the total.
  const Qmpsurf s = hxtest::gridsurf(2, 2);
  ASSERT_EQ(s.nnode, 9);
  EXPECT_EQ(s.n2eoff[0], 0);
  EXPECT_EQ(s.n2eoff[9], 16);
  EXPECT_EQ(s.n2eoff[10], 16);
  const auto e = s.elems(8);
  ASSERT_EQ(e.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(e[k], hxint(k));
}

TEST(Qmpsurf, TheResetsRestoreTheDefaults) {
  quadmesh::qmsettings.untcap = 100;
  quadmesh::qmsettings.qmcurdno = 7;
  quadmesh::qmsettings.maxngon = 3;
  quadmesh::qmsettings.flatcos = 0.5;
  qmresetpsurf();
  EXPECT_EQ(qmset.untcap, 0);
  EXPECT_EQ(qmset.qmcurdno, 0);
  EXPECT_EQ(qmset.flatcos, 0.966);
  EXPECT_EQ(qmset.maxngon, 3) << "group A is qmresetdual's";
  qmresetdual();
  EXPECT_EQ(qmset.maxngon, 1024);
  EXPECT_EQ(qmset.splitspan, 540);
  EXPECT_EQ(qmset.splitgap, 0.2);
}

TEST(Qmtopo, PairsAnglesAndTheNearestBoundaryPoint) {
  // 2 x 2 cells of triangles: triangle 2k and 2k + 1 share the diagonal of
  // cell k; a quadrilateral grid beside for the diagonals.
  const Qmpsurf t = hxtest::gridsurf(2, 2, true);
  const Qmpsurf q = hxtest::gridsurf(2, 2);
  const auto tc = t.corners(0), qc = q.corners(0);
  struct Case {
    const char* name;
    const Qmpsurf& s;
    hxint a, na, nb, want;
  };
  const Case cases[] = {
      {"across a diagonal", t, 0, tc[0], tc[2], 1},
      {"any element of a boundary edge", t, -1, tc[0], tc[1], 0},
      {"a boundary edge of the asker", t, 0, tc[0], tc[1], -1},
      {"a quadrilateral's diagonal", q, 4 * 0, qc[0], qc[2], 0},
      {"its other diagonal backwards", q, 0, qc[3], qc[1], 0},
      {"a diagonal without the asker", q, -1, qc[0], qc[2], -1},
      {"across an interior side", q, 0, qc[1], qc[2], 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qmfindpair(c.s, c.a, c.na, c.nb), c.want) << c.name;
  }
  const Vec3 v{0, 0, 0}, n{0, 0, 1};
  EXPECT_EQ(qmangle({1, 0, 0}, v, {2, 0, 0}, n), 0.0);
  EXPECT_NEAR(qmangle({1, 0, 0}, v, {-2, 0, 0}, n), M_PI, 1e-15);
  EXPECT_NEAR(qmangle({1, 0, 0}, v, {0, 1, 0}, n), M_PI / 2, 1e-15);
  EXPECT_NEAR(qmangle({1, 0, 0}, v, {0, -1, 0}, n), 6.283185308 - M_PI / 2, 1e-15);
  EXPECT_EQ(qmangle(v, v, {0, 1, 0}, n), 0.0);
  EXPECT_EQ(qmangle({1, 0, 0}, v, v, n), 0.0);
  // The nearest boundary point: the foot on an edge, or the corner.
  const auto f = qmbndclosest(q, {0.5, -1, 3});
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(norm(*f - Vec3{0.5, 0, 0}), 0.0);
  const auto g = qmbndclosest(q, {-1, -2, 0});
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(norm(*g - Vec3{0, 0, 0}), 0.0);
  EXPECT_FALSE(qmbndclosest(Qmpsurf{}, {0, 0, 0}).has_value());
}

}  // namespace
