// Polygon meshes as facet surfaces: the crossing of plane segments, the
// triangulation of polygons in their plane, the orientation of facets and
// their offset along the normals, and the ViewPoint and WaveFront readers
// ("vpsd", "wfsd") with their checks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/facets/facetorient.h"
#include "geometry/facets/polytri.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;
using Tris = std::vector<std::array<hxint, 3>>;

TEST(Seginter2d, TouchingCrossingParallelAndCollinearSegments) {
  Segx r;
  seginter2d(0, 0, 1, 1, 1, 1, 2, 0, r);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.s, 1.0);
  EXPECT_EQ(r.t, 0.0);
  seginter2d(0, 0, 1, 0, 1.5, -1, 1.5, 1, r);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.s, 1.5);
  // Parallel: status 1 and nothing written.
  Segx q;
  q.s = 9, q.t = 9, q.xc = 9;
  seginter2d(0, 0, 1, 0, 0, 1, 1, 1, q);
  EXPECT_EQ(q.status, 1);
  EXPECT_EQ(q.s, 9.0);
  EXPECT_EQ(q.xc, 9.0);
  // Segment 2 holds segment 1: 7, the midpoint's parameter.
  seginter2d(1, 0, 2, 0, 0, 0, 4, 0, r);
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.s, 0.5);
  EXPECT_EQ(r.t, 0.375);
  // Segment 2 strictly inside segment 1: neither end of 1 on 2.
  seginter2d(0, 0, 4, 0, 1, 0, 2, 0, r);
  EXPECT_EQ(r.status, 1);
  // A degenerate segment 1 on segment 2; a degenerate segment 2.
  seginter2d(1, 0, 1, 0, 0, 0, 4, 0, r);
  EXPECT_EQ(r.status, 7);
  seginter2d(0, 0, 2, 0, 1, 0, 1, 0, r);
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.t, 0.5);
  // Scaled alike, the status stays.
  seginter2d(1e-6, 0, 2e-6, 0, 0, 0, 4e-6, 0, r);
  EXPECT_EQ(r.status, 7);
  // Segment 1 a hair off segment 2's line: the tolerance scales with the
  // points, so the status is the same at every scale.
  for (const double f : {1e-3, 1.0, 1e3}) {
    seginter2d(f, 2e-8 * f, 2 * f, 2e-8 * f, 0, 0, 4 * f, 0, r);
    EXPECT_EQ(r.status, 7) << f;
  }
}

TEST(Segcross2d, GivesTheParametersAndStatusOnly) {
  struct Case {
    double c[8];
    hxint status;
    double s, t;
  };
  const Case cases[] = {
      {{0, 0, 2, 2, 0, 2, 2, 0}, 0, 0.5, 0.5},     // a crossing inside both
      {{0, 0, 1, 0, 1.5, -1, 1.5, 1}, 2, 1.5, 0.5},  // beyond segment 1's end
      {{0, 0, 1, 0, 0, 1, 1, 1}, 1, 0.0, 0.0},       // parallel: s = t = 0
      {{1, 0, 2, 0, 0, 0, 4, 0}, 7, 0.5, 0.375},     // segment 1 on segment 2
      {{0, 0, 1, 0, 1, 0, 3, 0}, 5, 1.0, 0.0},       // only P2 on segment 2
      {{1, 0, 3, 0, 0, 0, 1, 0}, 3, 0.0, 1.0},       // only P1 on segment 2
  };
  for (const Case& k : cases) {
    double s = 9, t = 9;
    const hxint st = segcross2d(k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], k.c[5], k.c[6], k.c[7], s, t);
    EXPECT_EQ(st, k.status) << k.c[0] << " " << k.c[4];
    EXPECT_DOUBLE_EQ(s, k.s) << k.status;
    EXPECT_DOUBLE_EQ(t, k.t) << k.status;
  }
}

std::vector<Vec3> poly(const std::vector<std::array<double, 2>>& p) {
  std::vector<Vec3> v;
  for (const auto& q : p) v.push_back({q[0], q[1], 0.0});
  return v;
}

// Each triangle turns as the polygon does (counter-clockwise in z = 0).
void expectccw(const std::vector<Vec3>& p, const Tris& t) {
  for (const auto& c : t) {
    const Vec3 a = p[static_cast<std::size_t>(c[0])], b = p[static_cast<std::size_t>(c[1])],
               d = p[static_cast<std::size_t>(c[2])];
    EXPECT_GT(cross(b - a, d - a).z, 0.0);
  }
}

TEST(Polytri, ConvexPolygonsGiveNMinusTwoTrianglesTurningTheirWay) {
  Tris t;
  const auto pent = poly({{0, 0}, {2, 0}, {3, 1.5}, {1, 3}, {-1, 1.5}});
  ASSERT_EQ(polytriangulate(pent, true, t), Polyfail::none);
  EXPECT_EQ(t.size(), 3u);
  expectccw(pent, t);
  // The same pentagon clockwise is mirrored and cut alike.
  const auto cw = poly({{-1, 1.5}, {1, 3}, {3, 1.5}, {2, 0}, {0, 0}});
  ASSERT_EQ(polytriangulate(cw, true, t), Polyfail::none);
  EXPECT_EQ(t.size(), 3u);
  // A hexagon: four triangles.
  std::vector<std::array<double, 2>> h;
  for (int k = 0; k < 6; ++k) h.push_back({std::cos(k * M_PI / 3), std::sin(k * M_PI / 3)});
  ASSERT_EQ(polytriangulate(poly(h), true, t), Polyfail::none);
  EXPECT_EQ(t.size(), 4u);
  expectccw(poly(h), t);
  // A triangle: the corner of the smaller angle of the first two in the middle.
  const auto tri = poly({{0, 0}, {10, 0}, {0, 1}});
  ASSERT_EQ(polytriangulate(tri, false, t), Polyfail::none);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0][1], 1);
}

// Concave polygons cut into n - 2 triangles of their own turn that cover
// them exactly (the sum of the triangles' areas is the polygon's).
TEST(Polytri, ConcavePolygonsAreCoveredByTrianglesOfTheirOwnTurn) {
  const std::vector<std::vector<std::array<double, 2>>> cases = {
      {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},                  // an L
      {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},  // a U
      {{0, 0}, {6, 0}, {6, 2}, {5, 1}, {4, 2}, {3, 1}, {2, 2}, {1, 1}, {0, 2}},  // a comb
      {{0, 0}, {4, 0}, {2, 0.5}, {4, 4}, {0, 4}, {1, 2}},                // two notches
  };
  for (const auto& c : cases) {
    const auto p = poly(c);
    Tris t;
    ASSERT_EQ(polytriangulate(p, true, t), Polyfail::none) << c.size();
    EXPECT_EQ(t.size(), c.size() - 2);
    expectccw(p, t);
    double area = 0.0, cut = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k) area += cross(p[k], p[(k + 1) % p.size()]).z / 2;
    for (const auto& r : t)
      cut += cross(p[static_cast<std::size_t>(r[1])] - p[static_cast<std::size_t>(r[0])],
                   p[static_cast<std::size_t>(r[2])] - p[static_cast<std::size_t>(r[0])]).z / 2;
    EXPECT_NEAR(cut, area, 1e-12) << c.size();
  }
}

// A vertex on the side between the chosen corner and the vertex before it
// (a spike that runs back along an edge) is no vertex of the corner's
// triangle: every triangle keeps an area.
TEST(Polytri, AVertexOnTheCornersSideCutsNoTriangleOfNoArea) {
  const std::vector<std::vector<Pt2>> cases = {
      {{0, 3}, {3, 2}, {4, 4}, {1, 3}, {2, 3}},
      {{0, 4}, {4, 0}, {2, 3}, {2, 2}, {4, 3}},
  };
  for (const auto& q : cases) {
    Tris t;
    ASSERT_TRUE(polytri(q, t));
    EXPECT_EQ(t.size(), q.size() - 2);
    for (const auto& c : t) {
      const Pt2 a = q[static_cast<std::size_t>(c[0])], b = q[static_cast<std::size_t>(c[1])],
                d = q[static_cast<std::size_t>(c[2])];
      EXPECT_GT((b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]), 0.0)
          << c[0] << " " << c[1] << " " << c[2];
    }
  }
}

TEST(Polytri, AnArrowHeadIsSplitAtItsReflexVertexAndBowTiesAndLinesFail) {
  Tris t;
  // A square with its top pushed in: the reflex vertex (index 3) is never a corner.
  const auto arrow = poly({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
  ASSERT_EQ(polytriangulate(arrow, true, t), Polyfail::none);
  EXPECT_EQ(t.size(), 3u);
  expectccw(arrow, t);
  for (const auto& c : t) EXPECT_NE(c[1], 3);
  // A pentagram turns one way at every corner but crosses itself.
  std::vector<std::array<double, 2>> star;
  for (int k = 0; k < 5; ++k) star.push_back({std::cos(k * 4 * M_PI / 5), std::sin(k * 4 * M_PI / 5)});
  EXPECT_EQ(polytriangulate(poly(star), true, t), Polyfail::crossing);
  const auto bow = poly({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  EXPECT_EQ(polytriangulate(bow, true, t), Polyfail::crossing);
  const auto line = poly({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(polytriangulate(line, true, t), Polyfail::distorted);
  // Repeated points add nothing to the frame or the turning.
  bool bad = true;
  std::vector<Pt2> sq{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_NEAR(polyturn(sq, bad), 2 * M_PI, 1e-9);
  EXPECT_FALSE(bad);
}

TEST(Facetorient, SeedsTurnByTheModeAndNeighboursFollowAcrossFlatEdges) {
  const std::vector<Vec3> p{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  std::vector<Facet4> f{{1, 2, 3, 3}};
  facetorient(f, p, 0, {});
  EXPECT_EQ(f[0], (Facet4{1, 2, 3, 3}));
  facetorient(f, p, 2, {});
  EXPECT_EQ(f[0], (Facet4{1, 3, 2, 2}));
  // Two coplanar triangles listed in opposite senses: the second follows.
  f = {{1, 2, 3, 3}, {2, 3, 4, 4}};
  facetorient(f, p, 0, {});
  EXPECT_EQ(f[1], (Facet4{2, 4, 3, 3}));
  // Mode 1 towards a point high above, -1 away from it.
  f = {{1, 3, 2, 2}, {2, 4, 3, 3}};
  facetorient(f, p, 1, {0.5, 0.5, 10});
  for (const Facet4& q : f) EXPECT_GT(cross(p[q[1] - 1] - p[q[0] - 1], p[q[2] - 1] - p[q[0] - 1]).z, 0.0);
  facetorient(f, p, -1, {0.5, 0.5, 10});
  for (const Facet4& q : f) EXPECT_LT(cross(p[q[1] - 1] - p[q[0] - 1], p[q[2] - 1] - p[q[0] - 1]).z, 0.0);
  // A fold of 90 degrees whose normals are perpendicular carries nothing over.
  const std::vector<Vec3> fold{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  f = {{1, 2, 3, 3}, {1, 2, 4, 4}};
  facetorient(f, fold, 0, {});
  EXPECT_EQ(f[1], (Facet4{1, 2, 4, 4}));
}

TEST(Facetoffset, ASingleTriangleAndAFlatSquareMoveRigidlyAlongTheirNormal) {
  const std::vector<Vec3> p{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  std::vector<Facet4> f{{1, 2, 3, 3}};
  const std::vector<Vec3> q = facetoffset({p[0], p[1], p[2]}, f, 0.5);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(q[static_cast<std::size_t>(k)].z, 0.5, 1e-15);
    EXPECT_NEAR(q[static_cast<std::size_t>(k)].x, p[static_cast<std::size_t>(k)].x, 1e-15);
  }
  f = {{1, 2, 4, 4}, {1, 4, 3, 3}};
  const std::vector<Vec3> s = facetoffset(p, f, -2.0);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(s[k].z, -2.0, 1e-14) << k;
    EXPECT_NEAR(s[k].x, p[k].x, 1e-14) << k;
    EXPECT_NEAR(s[k].y, p[k].y, 1e-14) << k;
  }
}

struct Polyfiles : hxtest::Srfsession {
  std::string put(const std::string& name, const std::string& text) {
    hxtest::writefile(s.path(name), text);
    return s.path(name);
  }
  static std::size_t facets(hxint n) {
    std::vector<Vec3> nodes;
    std::vector<Facet4> f;
    return facetread(n, nodes, f) ? f.size() : 0;
  }
  static std::size_t nodes(hxint n) {
    std::vector<Vec3> nodes;
    std::vector<Facet4> f;
    return facetread(n, nodes, f) ? nodes.size() : 0;
  }
};

// A 3 x 2 grid of unit squares: nodes 1-12 (x 0..3, y 0..2), 6 quadrilaterals.
std::string gridnodes() {
  std::string t;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i)
      t += std::to_string(1 + i + 4 * j) + " " + std::to_string(i) + ".0 " + std::to_string(j) + ".0 0.0\n";
  return t;
}

TEST_F(Polyfiles, TwoNamesGiveTwoSurfacesInTheOrderTheyFirstAppear) {
  const std::string n = put("n.txt", gridnodes());
  const std::string e = put("e.txt",
                            "skin 2 3 7 6\n\nRoof 1 2 6 5\nskin 3,4,8,7\nRoof 5 6 10 9\n"
                            "skin 6 7 11 10 6\nskin 7 7 8 12 11\n");
  const std::string out = file("vpsd 3 " + n + " " + e + " ;\n");
  EXPECT_NE(out.find(" Found surface      3 to surface      4 in Viewpoint data"), std::string::npos) << out;
  EXPECT_EQ(srftype(3), 24);
  EXPECT_EQ(srftype(4), 24);
  EXPECT_EQ(facets(3), 4u);  // skin
  EXPECT_EQ(facets(4), 2u);  // Roof
  EXPECT_EQ(nodes(3), 9u);
  EXPECT_EQ(srfentryword(3, srfword::igesdir), 0);
  EXPECT_EQ(srfentryword(3, srfword::offset2), 0);
  EXPECT_EQ(srfparm(3, 4), 3.0);
  EXPECT_EQ(srfparm(4, 1), 0.0);
}

TEST_F(Polyfiles, RepeatsAreDroppedHexagonsCutAndBadPolygonsSkipped) {
  std::string nodes = gridnodes();
  nodes += "13 0.0000000001 0.0 0.0\n20 5 5 5\n";
  // 14 .. 19 never given; a hexagon of nodes 21-26, a crossing pentagon 31-35.
  for (int k = 0; k < 6; ++k)
    nodes += std::to_string(21 + k) + " " + std::to_string(10 + std::cos(k * M_PI / 3)) + " " +
             std::to_string(std::sin(k * M_PI / 3)) + " 0\n";
  for (int k = 0; k < 5; ++k)
    nodes += std::to_string(31 + k) + " " + std::to_string(std::cos(k * 4 * M_PI / 5)) + " " +
             std::to_string(std::sin(k * 4 * M_PI / 5)) + " 1\n";
  const std::string n = put("n.txt", nodes);
  const std::string e = put("e.txt",
                            "a 1 13 2 6 5\n"     // 13 merges into 1: a quadrilateral
                            "b 21 22 23 24 25 26\n"
                            "c 31 32 33 34 35\n"  // crosses itself in every frame
                            "d 1 2 15\n"          // an undefined node
                            "d 1 2 40\n"          // beyond the node count
                            "d 1 2 0\n"           // not positive
                            "d 1 1 13 2\n");      // two distinct nodes
  const std::string out = file("vpsd 1 " + n + " " + e + " ;\n");
  EXPECT_EQ(facets(1), 1u);
  EXPECT_EQ(facets(2), 4u);
  EXPECT_NE(out.find(" warning - polygon probably self-intersecting"), std::string::npos) << out;
  EXPECT_NE(out.find(" warning - undefined node at        4 in polygon file"), std::string::npos);
  EXPECT_NE(out.find(" warning - node number too large at        5 in polygon file"), std::string::npos);
  EXPECT_NE(out.find(" warning - node must be positive at        6 in polygon file"), std::string::npos);
  EXPECT_NE(out.find(" warning - too few unique nodes at        7 of polygon file"), std::string::npos);
  // c and d have no facets: no surface, no number.
  EXPECT_NE(out.find(" Found surface      1 to surface      2 in Viewpoint data"), std::string::npos) << out;
}

TEST_F(Polyfiles, TheNodeFileAndElementFileErrorsEndTheCommand) {
  const std::string e = put("e.txt", "a 1 2 3\n");
  struct Case {
    std::string nodes, message;
  } cases[] = {
      {"1 0 0 0\n2 1 0\n", " error - incorrect number of parameters in line        2 in node file"},
      {"1 0 0 0\n\n", " error - incorrect number of parameters in line        2 in node file"},
      {"1 0,,0\n", " error - missing parameters in line        1 in node file"},
      {"1 0 x 0\n", " error - invalid parameter in line        1 in node file"},
      {"0 0 0 0\n", " error - invalid parameter in line        1 in node file"},
      {"-4 0 0 0\n", " error - invalid parameter in line        1 in node file"},
      {"99000000000 0 0 0\n", " error - invalid parameter in line        1 in node file"},
      {"1 0 1e999 0\n", " error - invalid parameter in line        1 in node file"},
  };
  for (const Case& c : cases) {
    geometry::nsurf = 0;
    const std::string n = put("n.txt", c.nodes);
    const std::string out = file("vpsd 1 " + n + " " + e + " ;\n");
    EXPECT_NE(out.find(c.message), std::string::npos) << c.nodes << out;
    EXPECT_EQ(out.find("Found surface"), std::string::npos);
    EXPECT_EQ(nsurf, 0);
  }
  const std::string n = put("n.txt", gridnodes());
  std::string many = "a";
  for (int k = 0; k < 100; ++k) many += " " + std::to_string(1 + k % 12);
  struct Ecase {
    std::string elements, message;
  } ecases[] = {
      {"a 1 2\n", " warning - too few unique nodes at        1 of polygon file"},
      {",1 2 3\n", " error - null polygon name in line        1 in polygon file"},
      {"a 1 2 q\n", " error - illegal parameter in line        1 in polygon file"},
      {many + "\n", " error - more than 100 parameters in line        1 in polygon file"},
  };
  for (const Ecase& c : ecases) {
    const std::string e2 = put("e2.txt", c.elements);
    const std::string out = file("vpsd 1 " + n + " " + e2 + " ;\n");
    EXPECT_NE(out.find(c.message), std::string::npos) << c.elements << out;
    EXPECT_EQ(out.find("Found surface"), std::string::npos);
  }
  // A 1001st name.
  std::string names;
  for (int k = 0; k < 1001; ++k) names += "n" + std::to_string(k) + " 1 2 3\n";
  const std::string e3 = put("e3.txt", names);
  std::string out = file("vpsd 1 " + n + " " + e3 + " ;\n");
  EXPECT_NE(out.find(" error - more than 1000 polygon names in line     1001 in polygon file"), std::string::npos);
  out = file("vpsd 1 " + n + " nothere.txt ;\n");
  EXPECT_NE(out.find(" error - cannot open Viewpoint data file"), std::string::npos);
  out = file("vpsd 0\n");
  EXPECT_NE(out.find(" error - surface definition number must be positive"), std::string::npos);
}

TEST_F(Polyfiles, WaveFrontGroupsNegativeReferencesAndContinuedFaces) {
  const std::string w = put("m.obj",
                            "# a comment\nv 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\n"
                            "f -3 -2 -1\n"               // before any g: the blank group
                            "g top\nv 0 1 0\n"
                            "f 1/1/1 3/2/2 4//3\n"
                            "g side\nv 0 0 1\nf 1 2 \\ ignored\n5\n"
                            "g top\nf 2 3 4\n"
                            "f 1 2 9\n");
  const std::string out = file("wfsd 4 " + w + " ;\n");
  EXPECT_NE(out.find(" Found surface      4 to surface      6 in WaveFront data"), std::string::npos) << out;
  EXPECT_NE(out.find(" warning - node number too large at       16"), std::string::npos) << out;
  EXPECT_EQ(facets(4), 1u);  // the blank group
  EXPECT_EQ(facets(5), 2u);  // top, twice named
  EXPECT_EQ(facets(6), 1u);  // side, continued
  EXPECT_EQ(nodes(6), 3u);
  const std::string bad = put("b.obj", "v 0 0\n");
  EXPECT_NE(file("wfsd 1 " + bad + " ;\n").find(" error - incorrect number of parameters in line        1"),
            std::string::npos);
  const std::string bad2 = put("b2.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n");
  EXPECT_NE(file("wfsd 1 " + bad2 + " ;\n").find(" warning - too few unique nodes at        4"), std::string::npos);
}

// An empty file, or one that is no file to read (a directory, refused where
// it is opened, named), ends the command with its message and no "Found" line; a file that holds
// lines and no polygon still reports the none it found.
TEST_F(Polyfiles, EmptyAndUnreadableFilesAreSaidSo) {
  const std::string n = put("n.txt", gridnodes());
  const std::string e = put("e.txt", "a 1 2 3\n");
  const std::string empty = put("empty.txt", "");
  const std::string blank = put("blank.txt", "\n# nothing\n");
  ASSERT_EQ(::mkdir(s.path("sub").c_str(), 0755), 0);
  const std::string sub = s.path("sub");
  struct Case {
    std::string command, message;
  } cases[] = {
      {"vpsd 1 " + empty + " " + e, " error - empty Viewpoint data file"},
      {"vpsd 1 " + n + " " + empty, " error - empty Viewpoint data file"},
      {"vpsd 1 " + sub + " " + e, " error - cannot open Viewpoint data file " + sub},
      {"vpsd 1 " + n + " " + sub, " error - cannot open Viewpoint data file " + sub},
      {"wfsd 1 " + empty, " error - empty WaveFront data file"},
      {"wfsd 1 " + sub, " error - cannot open WaveFront data file " + sub},
      {"wfsd 1 " + blank, " Found surface      1 to surface      0 in WaveFront data"},
  };
  for (const Case& c : cases) {
    geometry::nsurf = 0;
    const std::string out = file(c.command + " ;\n");
    EXPECT_TRUE(has(out, c.message + "\n")) << c.command << out;
    if (c.message.find("Found") == std::string::npos) {
      EXPECT_FALSE(has(out, "Found surface")) << c.command;
    }
    EXPECT_EQ(nsurf, 0) << c.command;
  }
}

// The surfaces of one file are numbered from the first number on: a second
// surface past the largest number there is ends the command with nothing
// stored, also when the first number is an expression that passes it.
TEST_F(Polyfiles, SurfaceNumbersPastTheLargestAreRefused) {
  const std::string w = put("two.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\ng a\nf 1 2 3\ng b\nf 1 3 2\n");
  const std::string n = put("n.txt", gridnodes());
  const std::string e = put("e.txt", "a 1 2 6 5\nb 2 3 7 6\n");
  for (const std::string& cmd : {"wfsd 9223372036854775807 " + w, "wfsd [2**63] " + w,
                                 "vpsd 9223372036854775807 " + n + " " + e}) {
    geometry::nsurf = 0;
    const std::string out = file(cmd + " ;\n");
    EXPECT_TRUE(has(out, " error - surface definition number too large\n")) << cmd << out;
    EXPECT_FALSE(has(out, "Found surface")) << cmd;
    EXPECT_EQ(nsurf, 0) << cmd;
  }
}

TEST_F(Polyfiles, AFaceOfMoreThan99NodesEndsTheCommandAndLongNumbersAreKeptWhole) {
  // A face continued over two lines to 100 distinct nodes.
  std::string obj;
  for (int k = 0; k < 100; ++k)
    obj += "v " + std::to_string(std::cos(k * 2 * M_PI / 100)) + " " + std::to_string(std::sin(k * 2 * M_PI / 100)) + " 0\n";
  obj += "g ring\nf";
  for (int k = 1; k <= 50; ++k) obj += " " + std::to_string(k);
  obj += " \\\n";
  for (int k = 51; k <= 100; ++k) obj += " " + std::to_string(k);
  obj += "\n";
  const std::string w = put("ring.obj", obj);
  const std::string out = file("wfsd 1 " + w + " ;\n");
  EXPECT_TRUE(has(out, " error - more than 99 nodes in the face in line      103")) << out;
  EXPECT_EQ(srftype(1), 0);
  // A coordinate of 30 characters is read whole, not cut at 24.
  const std::string n = put("n.txt", "1 0.000000000000000000000012345 0 0\n2 1 0 0\n3 0 1 0\n");
  const std::string e = put("e.txt", "a 1 2 3\n");
  file("vpsd 1 " + n + " " + e + " ;\n");
  std::vector<Vec3> nodes;
  std::vector<Facet4> f;
  ASSERT_TRUE(facetread(1, nodes, f));
  EXPECT_EQ(nodes[0].x, 1.2345e-23);
}

TEST_F(Polyfiles, TheNormalOffsetOrientsTheFacetsThenMovesTheNodes) {
  const std::string n = put("n.txt", gridnodes());
  // Two quadrilaterals of opposite senses side by side.
  const std::string e = put("e.txt", "a 1 2 6 5\na 3 2 6 7\n");
  file("orpt + 0 0 10\nvpsd 1 " + n + " " + e + " normal 0.25 ;\n");
  std::vector<Vec3> nodes;
  std::vector<Facet4> f;
  ASSERT_TRUE(facetread(1, nodes, f));
  for (const Vec3& p : nodes) EXPECT_NEAR(p.z, 0.25, 1e-14);
  for (const Facet4& q : f)
    EXPECT_GT(cross(nodes[static_cast<std::size_t>(q[1] - 1)] - nodes[static_cast<std::size_t>(q[0] - 1)],
                    nodes[static_cast<std::size_t>(q[2] - 1)] - nodes[static_cast<std::size_t>(q[0] - 1)])
                  .z,
              0.0);
}

}  // namespace
