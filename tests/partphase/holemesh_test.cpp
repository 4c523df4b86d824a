// The meshes of hole groups through a mesher that hands back a canned mesh:
// the band of quads between an outline and a ring of as many points. The
// solids swept through the region's layers, the shells of a flat part, the
// bands round holes with an inner radius, the outline nodes taken from the
// part, a failing mesher that leaves the cells, the polygon surfaces handed
// over with the region and a surface whose members are not joined; and the
// outline orientation and the quad collapse the step relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "part/meshcounts.h"
#include "partphase/holes/holemark.h"
#include "partphase/holes/holemesh.h"
#include "quadmesh/qmregion.h"
#include "tests/support/partrun.h"

namespace holemeshtest {

using namespace hx;

// The canned mesh: the outline's points, then the ring's, and one quad
// between each pair of neighbours of the two, the ring taken from its
// point nearest to the outline's first. Only an outline with one ring of
// as many points is filled.
bool annulus(const Qmregion& r, Qmmesh& m) {
  if (r.curves.size() != 2 || r.curves[0].pts.size() != r.curves[1].pts.size()) return false;
  const auto& o = r.curves[0].pts;
  const auto& h = r.curves[1].pts;
  const hxint n = static_cast<hxint>(o.size());
  hxint j0 = 0;
  for (hxint j = 1; j < n; ++j)
    if (norm(h[static_cast<std::size_t>(j)] - o[0]) < norm(h[static_cast<std::size_t>(j0)] - o[0])) j0 = j;
  m.nodes = o;
  m.nodes.insert(m.nodes.end(), h.begin(), h.end());
  m.holes.assign(1, {});
  for (hxint k = 0; k < n; ++k) m.holes[0].push_back(n + 1 + k);
  for (hxint k = 0; k < n; ++k) {
    const hxint k1 = (k + 1) % n;
    m.quads.push_back({k + 1, k1 + 1, n + 1 + (k1 + j0) % n, n + 1 + (k + j0) % n});
  }
  return true;
}

// Sets the fill for one test and takes it away afterwards.
struct Fill {
  explicit Fill(Qmfill f) { qmsetfill(std::move(f)); }
  ~Fill() { qmsetfill({}); }
};

// A block of 8 x 8 x 2 unit cells over 0..8 x 0..8 x 0..2, its top face on
// the plane z = 2; a hole at (4.5, 4.5) of radius 0.3 takes the 3 x 3
// cells round it through both layers (an outline of 12 points).
const std::string solid = "sd 1 plan 0 0 2 0 0 1\nsd 2 plan 0 0 0 0 0 1\nblock 1 9; 1 9; 1 3; 0 8; 0 8; 0 2;\n"
                          "sf 1 1 2 2 2 2 sd 1\nsf 1 1 1 2 2 1 sd 2\n";
const std::string hole = "hole 1 1 2 2 2 2 4.5 4.5 0 0 0 1 0.3";

double radius(const hxtest::Partrun& r, hxint node) {
  return std::hypot(r.x[static_cast<std::size_t>(node)] - 4.5, r.y[static_cast<std::size_t>(node)] - 4.5);
}

double jac(const hxtest::Partrun& r, const std::vector<hxint>& b) {
  double x[8], y[8], z[8];
  for (int c = 0; c < 8; ++c) {
    const auto n = static_cast<std::size_t>(b[static_cast<std::size_t>(c)]);
    x[c] = r.x[n];
    y[c] = r.y[n];
    z[c] = r.z[n];
  }
  return hexcentrejac(x, y, z);
}

TEST(Holemesh, ASolidGroupIsSweptThroughItsLayers) {
  const Fill f(annulus);
  hxtest::Partrun r;
  ASSERT_EQ(r.run(solid + hole + " ;\nendpart\nmerge\n"), -1) << r.out;
  EXPECT_EQ(r.out.find("cannot be meshed"), std::string::npos) << r.out;
  // 128 cells less the 18 of the hole, and 12 quads through two layer pairs.
  EXPECT_EQ(mesh.nbrick8, 128 - 18 + 24);
  // The part's 243 nodes and the ring's 12 places in each of the 3 layers.
  ASSERT_EQ(mesh.nnode, 243 + 36);
  std::set<hxint> used;
  for (hxint e = 1; e <= mesh.nbrick8; ++e) {
    const std::vector<hxint> b = r.brick8(e);
    EXPECT_GT(jac(r, b), 0.0) << "brick " << e;
    for (int c = 0; c < 8; ++c) used.insert(b[static_cast<std::size_t>(c)]);
  }
  for (hxint node = 244; node <= 279; ++node) {
    EXPECT_TRUE(used.count(node)) << "new node " << node << " is used";
    EXPECT_NEAR(radius(r, node), 0.3, 1e-6) << node;
  }
  // The face layer's nodes first, on the face's surface; then place by
  // place the middle layer and the far one, on the far face's surface.
  for (hxint k = 0; k < 12; ++k) {
    EXPECT_NEAR(r.z[static_cast<std::size_t>(244 + k)], 2.0, 1e-9);
    EXPECT_NEAR(r.z[static_cast<std::size_t>(256 + 2 * k)], 1.0, 1e-9);
    EXPECT_NEAR(r.z[static_cast<std::size_t>(257 + 2 * k)], 0.0, 1e-9);
  }
  // The hole's bricks join the part's nodes of the outline.
  const std::vector<hxint> b = r.brick8(111);
  hxint partnodes = 0;
  for (int c = 0; c < 8; ++c) partnodes += b[static_cast<std::size_t>(c)] <= 243 ? 1 : 0;
  EXPECT_EQ(partnodes, 4);
  EXPECT_EQ(b[9] & 63, 63);
}

TEST(Holemesh, ABandOfBricksRoundAHoleWithAnInnerRadius) {
  const Fill f(annulus);
  hxtest::Partrun r;
  ASSERT_EQ(r.run(solid + hole + " inr 0.1 net 2 ;\nendpart\nmerge\n"), -1) << r.out;
  // Two rings of bricks through both layer pairs on the 12 segments.
  EXPECT_EQ(mesh.nbrick8, 128 - 18 + 24 + 48);
  ASSERT_EQ(mesh.nnode, 243 + 36 + 72);
  for (hxint e = 135; e <= mesh.nbrick8; ++e) {
    const std::vector<hxint> b = r.brick8(e);
    EXPECT_GT(jac(r, b), 0.0) << "brick " << e;
    EXPECT_EQ(b[9] & 63, 60) << "the four side faces";
  }
  // Line by line, layer by layer: the steps at radii 0.2 and 0.1.
  for (hxint k = 0; k < 72; k += 2) {
    EXPECT_NEAR(radius(r, 280 + k), 0.2, 1e-6);
    EXPECT_NEAR(radius(r, 281 + k), 0.1, 1e-6);
  }
}

TEST(Holemesh, AFlatPartGetsShellsAndABand) {
  const Fill f(annulus);
  hxtest::Partrun r;
  const std::string flat = "sd 1 plan 0 0 0 0 0 1\nblock 1 9; 1 9; 1; 0 8; 0 8; 0;\nsf 1 1 1 2 2 1 sd 1\n"
                           "hole 1 1 1 2 2 1 4.5 4.5 0 0 0 1 0.3 inr 0.15 ;\nendpart\nmerge\n";
  ASSERT_EQ(r.run(flat), -1) << r.out;
  EXPECT_EQ(r.out.find("cannot be meshed"), std::string::npos) << r.out;
  // 64 cells less 9, 12 quads and a band of 12.
  EXPECT_EQ(mesh.nshell4, 64 - 9 + 12 + 12);
  ASSERT_EQ(mesh.nnode, 81 + 12 + 12);
  for (hxint node = 82; node <= 93; ++node) EXPECT_NEAR(radius(r, node), 0.3, 1e-6);
  for (hxint node = 94; node <= 105; ++node) EXPECT_NEAR(radius(r, node), 0.15, 1e-6);
  // Every hole shell turns the same way as the part's first shell.
  const auto normal = [&](hxint e) {
    const std::vector<hxint> s = r.face4(e);
    const auto p = [&](int c) {
      const auto n = static_cast<std::size_t>(s[static_cast<std::size_t>(c)]);
      return Vec3{r.x[n], r.y[n], r.z[n]};
    };
    return cross(p(1) - p(0), p(2) - p(1)).z;
  };
  const double first = normal(1);
  for (hxint e = 56; e <= mesh.nshell4; ++e) EXPECT_GT(normal(e) * first, 0.0) << "shell " << e;
}

TEST(Holemesh, AMesherThatFailsLeavesTheCells) {
  const Fill f([](const Qmregion&, Qmmesh&) { return false; });
  hxtest::Partrun r;
  ASSERT_EQ(r.run(solid + hole + " ;\nendpart\nmerge\n"), -1) << r.out;
  EXPECT_NE(r.out.find(" error - boundary parity"), std::string::npos) << r.out;
  EXPECT_EQ(mesh.nbrick8, 128) << "no gap";
  EXPECT_EQ(mesh.nnode, 243);
}

TEST(Holemesh, TheMesherGetsThePolygonsOfTheFacesSurface) {
  // The top face on a point net over the block's top: its polygon surface,
  // set up as the region's current surface, reaches the fill.
  std::vector<hxint> seen;
  const Fill f([&seen](const Qmregion& r, Qmmesh& m) {
    if (r.hascurrent) seen.push_back(r.current.id);
    return annulus(r, m);
  });
  hxtest::Partrun r;
  const std::string net = "sd 3 mesh 2 2\n0 0 2  8 0 2\n0 8 2  8 8 2 ;\n";
  ASSERT_EQ(r.run(net + "sd 2 plan 0 0 0 0 0 1\nblock 1 9; 1 9; 1 3; 0 8; 0 8; 0 2;\nsf 1 1 2 2 2 2 sd 3\n"
                        "sf 1 1 1 2 2 1 sd 2\n" + hole + " ;\nendpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(seen, (std::vector<hxint>{3}));
  EXPECT_EQ(mesh.nbrick8, 128 - 18 + 24);
}

TEST(Holemesh, ASurfaceWhoseMembersAreNotJoinedLeavesTheCells) {
  // The top face on a composite of its plane and a net far from it.
  const Fill f(annulus);
  hxtest::Partrun r;
  const std::string text = "sd 1 plan 0 0 2 0 0 1\nsd 2 plan 0 0 0 0 0 1\n"
                           "sd 5 mesh 2 2\n100 0 2  101 0 2\n100 1 2  101 1 2 ;\nsd 6 sds 1 5 ;\n"
                           "block 1 9; 1 9; 1 3; 0 8; 0 8; 0 2;\nsf 1 1 2 2 2 2 sd 6\nsf 1 1 1 2 2 1 sd 2\n" +
                           hole + " ;\nendpart\nmerge\n";
  ASSERT_EQ(r.run(text), -1) << r.out;
  EXPECT_NE(r.out.find(" surface        5 not connected or not tangent to other surfaces\n"
                       " error - surface(s) not connected or not tangent to other surfaces"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(mesh.nbrick8, 128) << "no gap";
  EXPECT_EQ(mesh.nnode, 243);
}

TEST(Holemesh, TheOutlineTurnsWithTheRingsWhereTheCentreCannotBePutOnTheSurface) {
  // The senses the mesher is given: the signed areas about z of the
  // outline and of the ring.
  double outline = 0.0, ring = 0.0;
  const auto area = [](const std::vector<Vec3>& p) {
    double a = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k) {
      const Vec3 &u = p[k], &v = p[(k + 1) % p.size()];
      a += u.x * v.y - v.x * u.y;
    }
    return 0.5 * a;
  };
  const Fill f([&](const Qmregion& r, Qmmesh& m) {
    if (r.curves.size() == 2) outline = area(r.curves[0].pts), ring = area(r.curves[1].pts);
    return annulus(r, m);
  });
  // On a plane both run counterclockwise about its normal (+z). The tip of
  // a spindle torus (its tube centres 0.01 from its axis) stands at the
  // hole's centre: the centre lies on the torus's axis, where the torus
  // gives no nearest point, and both would run counterclockwise about the
  // face's outward normal instead; but the outline round the tip runs round
  // the torus's axis, which bounds no region of the torus, so the quad
  // mesher cannot cut one out and the group keeps its cells.
  const std::string top = "sd 1 plan 0 0 2 0 0 1\n", bottom = "sd 2 plan 0 0 0 0 0 1\n";
  const std::string toptip = "sd 1 ts 4.5 4.5 -98 0 0 1 0.01 0 100\n";
  const std::string bottomtip = "sd 2 ts 4.5 4.5 100 0 0 1 0.01 0 100\n";
  struct Case {
    std::string name, surfaces, face;
    double sense;
    bool meshed;
  } cases[] = {
      {"the top face on a plane", top + bottom, "1 1 2 2 2 2", 1.0, true},
      {"the bottom face on a plane", top + bottom, "1 1 1 2 2 1", 1.0, true},
      {"the top face on a torus tip", toptip + bottom, "1 1 2 2 2 2", 1.0, false},
      {"the bottom face on a torus tip", top + bottomtip, "1 1 1 2 2 1", -1.0, false},
  };
  for (const Case& c : cases) {
    outline = ring = 0.0;
    hxtest::Partrun r;
    ASSERT_EQ(r.run(c.surfaces + "block 1 9; 1 9; 1 3; 0 8; 0 8; 0 2;\nsf 1 1 2 2 2 2 sd 1\nsf 1 1 1 2 2 1 sd 2\n" +
                    "hole " + c.face + " 4.5 4.5 0 0 0 1 0.3 ;\nendpart\nmerge\n"),
              -1)
        << c.name << "\n" << r.out;
    if (!c.meshed) {
      EXPECT_EQ(mesh.nbrick8, 128) << c.name << ": the group keeps its cells";
      EXPECT_NE(r.out.find(" error - boundary parity"), std::string::npos) << c.name << "\n" << r.out;
      continue;
    }
    EXPECT_EQ(mesh.nbrick8, 128 - 18 + 24) << c.name << ": the group is meshed";
    EXPECT_GT(outline * c.sense, 0.0) << c.name << ": the outline";
    EXPECT_GT(ring * c.sense, 0.0) << c.name << ": the ring";
  }
}

// A quadratic block of 6 x 6 x 2 elements of two units over 0..12 x 0..12
// x 0..4; a hole at (5, 5) takes the 3 x 3 elements round it.
const std::string quadsolid = "icfep\nsd 1 plan 0 0 4 0 0 1\nsd 2 plan 0 0 0 0 0 1\n"
                              "block 1 7; 1 7; 1 3; 0 12; 0 12; 0 4;\nsf 1 1 2 2 2 2 sd 1\n"
                              "sf 1 1 1 2 2 1 sd 2\n";
const std::string quadhole = "hole 1 1 2 2 2 2 5 5 0 0 0 1 0.3";

std::vector<hxint> brick20(hxint n) {
  std::vector<hxint> r(29);
  scrbr20getn(n, r.data());
  return r;
}

TEST(Holemesh, AQuadraticSolidGroupGetsTwentyNodeBricks) {
  const Fill f(annulus);
  hxtest::Partrun plain;
  ASSERT_EQ(plain.run(quadsolid + "endpart\nmerge\n"), -1) << plain.out;
  const hxint base = mesh.nnode;
  ASSERT_EQ(mesh.nbrick20, 72);
  hxtest::Partrun r;
  ASSERT_EQ(r.run(quadsolid + quadhole + " ;\nendpart\nmerge\n"), -1) << r.out;
  EXPECT_EQ(r.out.find("cannot be meshed"), std::string::npos) << r.out;
  // 72 elements less the 18 of the hole; 12 quads through two element layers.
  EXPECT_EQ(mesh.nbrick20, 72 - 18 + 24);
  // A layer of 12 outline points with their 12 mid-edge nodes (the part's),
  // the 12 ring points, the 12 mid-points of the ring and the 12 nodes amid
  // the radial edges: 36 new places in each of the 5 node layers.
  ASSERT_EQ(mesh.nnode, base + 180);
  for (hxint e = 55; e <= mesh.nbrick20; ++e) {
    const std::vector<hxint> b = brick20(e);
    double x[8], y[8], z[8];
    for (int c = 0; c < 8; ++c) {
      const auto n = static_cast<std::size_t>(b[static_cast<std::size_t>(c)]);
      x[c] = r.x[n], y[c] = r.y[n], z[c] = r.z[n];
    }
    EXPECT_GT(hexcentrejac(x, y, z), 0.0) << "brick " << e;
    // Every mid-edge node amid its corners (the ring's between them on the
    // circle).
    static constexpr int edge[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                        {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int m = 0; m < 12; ++m) {
      const auto at = [&](int c) {
        const auto n = static_cast<std::size_t>(b[static_cast<std::size_t>(c)]);
        return Vec3{r.x[n], r.y[n], r.z[n]};
      };
      const Vec3 mid = at(8 + m), a = at(edge[m][0]), c = at(edge[m][1]);
      EXPECT_LT(norm(mid - 0.5 * (a + c)), 0.05) << "brick " << e << " edge " << m;
    }
  }
}

TEST(Holemesh, AQuadraticFlatPartGetsEightNodeShells) {
  const Fill f(annulus);
  const std::string flat = "icfep\nsd 1 plan 0 0 0 0 0 1\nblock 1 7; 1 7; 1; 0 12; 0 12; 0;\n"
                           "sf 1 1 1 2 2 1 sd 1\n";
  hxtest::Partrun plain;
  ASSERT_EQ(plain.run(flat + "endpart\nmerge\n"), -1) << plain.out;
  const hxint base = mesh.nnode;
  hxtest::Partrun r;
  ASSERT_EQ(r.run(flat + "hole 1 1 1 2 2 1 5 5 0 0 0 1 0.3 inr 0.15 ;\nendpart\nmerge\n"), -1) << r.out;
  // 36 elements less 9, 12 quads and a band of 12.
  EXPECT_EQ(mesh.nshell8, 36 - 9 + 12 + 12);
  // 36 new places of the layer; the band's 12 lines through corners of two
  // steps and its 12 lines through mid-points of one.
  EXPECT_EQ(mesh.nnode, base + 36 + 12 * 2 + 12 * 1);
  for (hxint node = base + 37; node <= mesh.nnode; ++node)
    EXPECT_LT(std::hypot(r.x[static_cast<std::size_t>(node)] - 5.0, r.y[static_cast<std::size_t>(node)] - 5.0),
              0.3 - 1e-9)
        << "band node " << node;
}

TEST(Holemesh, OutlinesAndRingsAgainstTheNormal) {
  const std::vector<Vec3> ccw{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const std::vector<Vec3> cw{ccw.rbegin(), ccw.rend()};
  const Vec3 up{0, 0, 1}, P{0.5, 0.4, 0};
  struct Case {
    std::vector<Vec3> pts;
    Vec3 n;
    bool turned;
  } cases[] = {{ccw, up, false}, {cw, up, true}, {ccw, -1.0 * up, true}, {cw, -1.0 * up, false}};
  for (Case& c : cases) {
    EXPECT_EQ(circleorient(c.pts, P, c.n), c.turned);
    std::vector<Vec3> line = c.pts;
    EXPECT_EQ(polyorient(line, P, c.n), c.turned);
    EXPECT_FALSE(polyorient(line, P, c.n)) << "a reversed outline stays";
    EXPECT_EQ(line.front().x, c.turned ? c.pts.back().x : c.pts.front().x);
  }
  // An outline that turns in at (4, 2.8), seen from just inside it there,
  // with that point given twice: the repeated point changes nothing.
  const std::vector<Vec3> notch{{4.0, 4.4, 0}, {2.5, 3.3, 0}, {4.4, 0.9, 0}, {4.0, 2.8, 0}, {4.0, 2.8, 0}, {6.0, 2.8, 0}};
  const Vec3 Pn{4.0, 3.0, 0};
  EXPECT_FALSE(circleorient(notch, Pn, up));
  std::vector<Vec3> line = notch;
  EXPECT_FALSE(polyorient(line, Pn, up));
  EXPECT_TRUE(circleorient(notch, Pn, -1.0 * up));
}

TEST(Holemesh, TheQuadCollapseKeepsOutlineAndRingNodes) {
  // Two quads side by side, 1-2-3-4 and 2-5-6-3, the second with a short
  // edge 5-6 of length 0.01; nodes 1..4 are the outline.
  qmregionreset();
  double x[6] = {0, 1, 1, 0, 2, 2}, y[6] = {0, 0, 1, 1, 0.5, 0.51}, z[6] = {};
  hxint quads[8] = {1, 2, 3, 4, 2, 5, 6, 3};
  hxint nn = 6, nq = 2;
  quadcollapse(x, y, z, quads, nn, nq, 3.0, 0.1, 4);
  ASSERT_EQ(nn, 5);
  ASSERT_EQ(nq, 2) << "the second quad is a triangle now";
  EXPECT_EQ(y[4], 0.5) << "two free nodes meet at the lower-numbered one";
  const hxint want[8] = {1, 2, 3, 4, 2, 5, 3, 3};  // the repeated node last
  for (int c = 0; c < 8; ++c) EXPECT_EQ(quads[c], want[c]) << c;
  // An edge between two kept nodes stays, whatever its length.
  double x2[4] = {0, 1, 1, 0}, y2[4] = {0, 0, 0.01, 0.01}, z2[4] = {};
  hxint q2[4] = {1, 2, 3, 4};
  nn = 4;
  nq = 1;
  quadcollapse(x2, y2, z2, q2, nn, nq, 3.0, 0.1, 4);
  EXPECT_EQ(nn, 4);
  EXPECT_EQ(nq, 1);
}

}  // namespace holemeshtest
