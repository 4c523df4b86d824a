// Bricks whose corners coincide measured in their true shape: the measure
// layouts of both phases (the distinct corners by point or by merged
// number, the merge tolerance of the part phase), their volumes against
// the shapes' own, and the centre Jacobians of the reduced forms.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "merge/mesh/tolerance.h"
#include "merge/quality/qualkernels.h"

namespace elcompacttest {

using namespace hx;

using Pt = std::array<double, 3>;

// Up to 27 points from 1.
struct Pts {
  double x[28] = {}, y[28] = {}, z[28] = {};
  void set(int k, Pt p) { x[k] = p[0], y[k] = p[1], z[k] = p[2]; }
  Pt at(int k) const { return {x[k], y[k], z[k]}; }
};

// The unit cube's corners in brick order.
constexpr Pt unitcube[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                            {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

Pts cube8() {
  Pts p;
  for (int k = 0; k < 8; ++k) p.set(k + 1, unitcube[k]);
  return p;
}

double volume(const Pts& p, const hxint* list, hxint kind) {
  Gaussout g;
  (kind <= 8 ? elgauss : qelgauss)(2, p.x, p.y, p.z, list, kind, 1, g);
  return g.res1;
}

TEST(Elcompact, LinearLayoutsInTheirTrueShape) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Pt>> moved;  // corners moved from the unit cube
    hxint count;
    std::vector<hxint> list;  // empty: checked by its volume alone
    double volume;
  };
  const Pt apex{0.5, 0.5, 1};
  const Case cases[] = {
      {"the cube", {}, 8, {1, 2, 3, 4, 5, 6, 7, 8}, 1.0},
      {"top face to a point: a pyramid, its apex repeated",
       {{5, apex}, {6, apex}, {7, apex}, {8, apex}}, 5, {1, 2, 3, 4, 5, 5, 5, 5}, 1.0 / 3.0},
      {"the apex below the base: the base reversed",
       {{5, {0.5, 0.5, -1}}, {6, {0.5, 0.5, -1}}, {7, {0.5, 0.5, -1}}, {8, {0.5, 0.5, -1}}},
       5, {1, 4, 3, 2, 5, 5, 5, 5}, 1.0 / 3.0},
      {"bottom face to a point: the top face its base",
       {{1, {0.5, 0.5, 0}}, {2, {0.5, 0.5, 0}}, {3, {0.5, 0.5, 0}}, {4, {0.5, 0.5, 0}}}, 5, {}, 1.0 / 3.0},
      {"the face 3-4-8-7 drawn to an edge: a wedge", {{4, {1, 1, 0}}, {8, {1, 1, 1}}}, 6,
       {1, 2, 3, 5, 6, 7}, 0.5},
      {"corners a, b, c, a, d, d, d, d: a tetrahedron",
       {{3, {0, 1, 0}}, {4, {0, 0, 0}}, {5, {0, 0, 1}}, {6, {0, 0, 1}}, {7, {0, 0, 1}}, {8, {0, 0, 1}}}, 4,
       {1, 2, 3, 5}, 1.0 / 6.0},
      {"a flat pyramid is no shape: the full list",
       {{5, {0.5, 0.5, 0}}, {6, {0.5, 0.5, 0}}, {7, {0.5, 0.5, 0}}, {8, {0.5, 0.5, 0}}}, 8,
       {1, 2, 3, 4, 5, 6, 7, 8}, 0.0},
      {"seven distinct corners: the full list", {{2, {0, 0, 0}}}, 8, {1, 2, 3, 4, 5, 6, 7, 8}, 0.75},
  };
  for (const Case& c : cases) {
    Pts p = cube8();
    for (const auto& [k, q] : c.moved) p.set(k, q);
    hxint list[8] = {};
    const hxint n = elpyramid(p.x, p.y, p.z, list);
    ASSERT_EQ(n, c.count) << c.what;
    if (!c.list.empty()) {
      EXPECT_EQ(std::vector<hxint>(list, list + (n == 5 ? 8 : n)), c.list) << c.what;
    }
    EXPECT_NEAR(volume(p, list, n), c.volume, 1e-12) << c.what;
    if (n == 5) {
      for (int a = 5; a < 8; ++a) EXPECT_EQ(list[a], list[4]) << c.what;
      EXPECT_EQ(p.at(static_cast<int>(list[4])), (Pt{0.5, 0.5, c.moved[0].second[2]})) << c.what;
    }
  }
}

TEST(Elcompact, PartPhaseMergeTolerance) {
  // The top corners within 1e-4 of one point: one point only under a
  // tolerance that reaches them.
  Pts p = cube8();
  for (int k = 5; k <= 8; ++k) p.set(k, {0.5 + 1e-4 * (k - 5), 0.5, 1});
  hxint list[8];
  merge::tolstate.mode = 0;
  EXPECT_EQ(elpyramid(p.x, p.y, p.z, list), 8) << "no tolerance: equal points only";
  merge::tolstate.mode = 1;
  merge::tolstate.val = 1e-3;
  EXPECT_EQ(elpyramid(p.x, p.y, p.z, list), 5);
  EXPECT_EQ(list[4], 5) << "the group's first position stands for it";
  merge::tolstate.val = 1e-5;
  EXPECT_EQ(elpyramid(p.x, p.y, p.z, list), 8);
  merge::tolstate = Tolstate{};
}

// The points of merged numbers.
struct Merged final : Nodexyz {
  std::map<hxint, Pt> p;
  void at(hxint m, double q[3]) const override {
    const Pt& c = p.at(m);
    for (int a = 0; a < 3; ++a) q[a] = c[a];
  }
};

TEST(Elcompact, MergePhaseByMergedNumber) {
  Merged xyz;
  for (int k = 0; k < 8; ++k) xyz.p[k + 1] = unitcube[k];
  xyz.p[9] = {0.5, 0.5, 1};
  // Record nodes 5-8 of one merged number: a pyramid, its apex the first
  // record position that holds it.
  const hxint pyr[8] = {1, 2, 3, 4, 9, 9, 9, 9};
  hxint list[8];
  ASSERT_EQ(elpyramid(xyz, pyr, list), 5);
  EXPECT_EQ(std::vector<hxint>(list, list + 8), (std::vector<hxint>{1, 2, 3, 4, 5, 5, 5, 5}));
  // Four distinct merged numbers at one point are four nodes (an unmerged
  // seam), so the brick stays whole.
  for (hxint m = 10; m <= 13; ++m) xyz.p[m] = {0.5, 0.5, 1};
  const hxint seam[8] = {1, 2, 3, 4, 10, 11, 12, 13};
  EXPECT_EQ(elpyramid(xyz, seam, list), 8);
  // The wedge of merged numbers 1, 2, 3, 3, 5, 6, 7, 7.
  const hxint wedge[8] = {1, 2, 3, 3, 5, 6, 7, 7};
  hxint out[20], count = 0;
  EXPECT_EQ(elcompactmerge(1, xyz, wedge, out, count), 0);
  EXPECT_EQ(std::vector<hxint>(out, out + count), (std::vector<hxint>{1, 2, 3, 5, 6, 7}));
  // Upside down: reversed to be positive, and said so.
  const hxint down[8] = {5, 6, 7, 7, 1, 2, 3, 3};
  EXPECT_EQ(elcompactmerge(1, xyz, down, out, count), 1);
  EXPECT_EQ(count, 6);
  // A hexahedron keeps its record order even inside out: the measures turn
  // it over themselves.
  const hxint inverted[8] = {5, 6, 7, 8, 1, 2, 3, 4};
  EXPECT_EQ(elcompactmerge(1, xyz, inverted, out, count), 0);
  EXPECT_EQ(std::vector<hxint>(out, out + count), (std::vector<hxint>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The 27 nodes of the cube [-1, 1]^3 in the brick record's order.
constexpr Pt hexnodes[27] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
    {-1, 1, 1},   {0, -1, -1}, {1, 0, -1}, {0, 1, -1},  {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},
    {0, 1, 1},    {-1, 0, 1},  {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},   {-1, 1, 0}, {-1, 0, 0},
    {1, 0, 0},    {0, -1, 0},  {0, 1, 0},   {0, 0, -1}, {0, 0, 1},   {0, 0, 0}};

Pts cube27() {
  Pts p;
  for (int k = 0; k < 27; ++k) p.set(k + 1, hexnodes[k]);
  return p;
}
Pt mid(Pt a, Pt b) { return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2}; }

// The top face to the apex (0, 0, 1), the vertical mid-nodes half way up,
// the side faces' centres half way up and the top one at the apex: a
// straight 27-node pyramid of volume 4 x 2 / 3, the map x = xi (1 - zeta) / 2,
// y = eta (1 - zeta) / 2, z = zeta.
Pts quadpyramid() {
  const Pt apex{0, 0, 1};
  Pts pyr = cube27();
  for (int k : {5, 6, 7, 8, 13, 14, 15, 16, 26}) pyr.set(k, apex);
  for (int k = 17; k <= 20; ++k) pyr.set(k, mid(hexnodes[k - 17], apex));
  for (int k = 21; k <= 24; ++k) pyr.set(k, mid(hexnodes[k - 1], {0, 0, 0}));
  return pyr;
}

// The face y = 1 drawn to the edge x = 1, y = 1: a straight wedge over the
// triangle (-1, -1), (1, -1), (1, 1), of volume 2 x 2.
Pts quadwedge() {
  Pts wed = cube27();
  wed.set(4, hexnodes[2]);
  wed.set(8, hexnodes[6]);
  wed.set(11, hexnodes[2]);
  wed.set(15, hexnodes[6]);
  wed.set(12, mid(hexnodes[0], hexnodes[2]));
  wed.set(16, mid(hexnodes[4], hexnodes[6]));
  wed.set(20, hexnodes[18]);
  return wed;
}

TEST(Elcompact, QuadraticLayoutsInTheirTrueShape) {
  const Pts pyr = quadpyramid(), wed = quadwedge();
  // Corners a, b, c, a, d, d, d, d with straight edges: the tetrahedron
  // (0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1) of volume 1/6.
  Pts tet;
  const Pt a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0}, d{0, 0, 1};
  const Pt nodes[20] = {a, b, c, a, d, d, d, d, mid(a, b), mid(b, c), mid(c, a), a,
                        d, d, d, d, mid(a, d), mid(b, d), mid(c, d), mid(a, d)};
  for (int k = 0; k < 20; ++k) tet.set(k + 1, nodes[k]);
  // A part's mid-nodes before it is built: all at one point.
  Pts unplaced = cube27();
  for (int k = 9; k <= 27; ++k) unplaced.set(k, {0, 0, 0});
  Pts unplacedpyr = quadpyramid();
  for (int k = 9; k <= 12; ++k) unplacedpyr.set(k, {0, 0, 0});
  struct Case {
    const char* what;
    const Pts& p;
    hxint n, count;
    std::vector<hxint> list;
    double volume;
  };
  const Case cases[] = {
      {"pyramid, spread into the 20-node layout", pyr, 20, 13,
       {1, 2, 3, 4, 5, 5, 5, 5, 9, 10, 11, 12, 5, 5, 5, 5, 17, 18, 19, 20}, 8.0 / 3.0},
      {"pyramid of a triquadratic mesh: its 27-node form", pyr, 27, 27, {}, 8.0 / 3.0},
      {"wedge", wed, 20, 15, {1, 2, 3, 5, 6, 7, 9, 10, 12, 17, 18, 19, 13, 14, 16}, 4.0},
      {"tetrahedron", tet, 20, 10, {1, 2, 3, 5, 9, 10, 11, 17, 18, 19}, 1.0 / 6.0},
      {"mid-nodes not yet placed: no usable form", unplaced, 27, 0, {}, 0.0},
      {"a pyramid's base mid-nodes not yet placed", unplacedpyr, 20, 0, {}, 0.0},
  };
  for (const Case& k : cases) {
    hxint list[27] = {};
    const hxint n = qelemnodes(k.p.x, k.p.y, k.p.z, k.n, list);
    ASSERT_EQ(n, k.count) << k.what;
    if (!k.list.empty()) {
      EXPECT_EQ(std::vector<hxint>(list, list + k.list.size()), k.list) << k.what;
    }
    if (n == 27) {
      for (hxint a = 0; a < 27; ++a) EXPECT_EQ(list[a], a + 1) << k.what;
    }
    if (n == 0) continue;
    EXPECT_NEAR(volume(k.p, list, n), k.volume, 1e-12) << k.what;
  }
}

TEST(Elcompact, CentreJacobians) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Pt>> moved;
    hxint count;
    double jac;
  };
  const Pt apex{0.5, 0.5, 1};
  const Case cases[] = {
      {"the unit cube", {}, 8, 1.0},
      // The pyramid as the hexahedron of its eight corners: at the centre
      // its section is half as wide each way.
      {"pyramid", {{5, apex}, {6, apex}, {7, apex}, {8, apex}}, 5, 0.25},
      {"wedge", {{4, {1, 1, 0}}, {8, {1, 1, 1}}}, 6, 0.5},
      {"tetrahedron", {{3, {0, 1, 0}}, {4, {0, 0, 0}}, {5, {0, 0, 1}}, {6, {0, 0, 1}}, {7, {0, 0, 1}}, {8, {0, 0, 1}}},
       4, 1.0},
      {"tetrahedron given inside out, measured turned",
       {{3, {0, 0, 1}}, {4, {0, 0, 0}}, {5, {0, 1, 0}}, {6, {0, 1, 0}}, {7, {0, 1, 0}}, {8, {0, 1, 0}}}, 4, 1.0},
      // x = u + v, y = u + (1 + 1e-6) v: det J = 1e-6 against products of 1.
      {"a hexahedron flat to within 1e-5 of its products",
       {{3, {2, 2 + 1e-6, 0}}, {4, {1, 1 + 1e-6, 0}}, {2, {1, 1, 0}}, {6, {1, 1, 1}},
        {7, {2, 2 + 1e-6, 1}}, {8, {1, 1 + 1e-6, 1}}},
       8, 0.0},
      {"the same with det J = 1e-4", {{3, {2, 2 + 1e-4, 0}}, {4, {1, 1 + 1e-4, 0}}, {2, {1, 1, 0}},
       {6, {1, 1, 1}}, {7, {2, 2 + 1e-4, 1}}, {8, {1, 1 + 1e-4, 1}}}, 8, 1e-4},
  };
  for (const Case& c : cases) {
    double x[8], y[8], z[8];
    for (int k = 0; k < 8; ++k) x[k] = unitcube[k][0], y[k] = unitcube[k][1], z[k] = unitcube[k][2];
    for (const auto& [k, q] : c.moved) x[k - 1] = q[0], y[k - 1] = q[1], z[k - 1] = q[2];
    hxint list[8] = {}, count = 0;
    const double j = elcentrejac(x, y, z, list, count);
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_NEAR(j, c.jac, 1e-12) << c.what;
    if (count == 5 || count == 8) {
      for (hxint a = 0; a < 8; ++a) EXPECT_EQ(list[a], a + 1) << c.what;
    }
  }
}

TEST(Elcompact, QuadraticCentreJacobians) {
  const Pts pyr = quadpyramid(), wed = quadwedge();
  struct Case {
    const char* what;
    const Pts& p;
    hxint n, count;
    double jac;
  };
  const Pts cube = cube27();
  const Case cases[] = {
      {"the cube of edge 2", cube, 20, 20, 1.0},
      {"the cube of edge 2, triquadratic", cube, 27, 20, 1.0},
      // x = xi (1 - zeta) / 2, y alike, z = zeta: J = diag(1/2, 1/2, 1).
      {"pyramid, as the 20-node brick it came from", pyr, 20, 13, 0.25},
      {"wedge at (0, 1/3, 1/3): twice its triangle's area times its half height", wed, 20, 15, 4.0},
  };
  for (const Case& c : cases) {
    hxint list[27] = {}, count = 0;
    const double j = qelcentrejac(c.p.x, c.p.y, c.p.z, c.n, list, count);
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_NEAR(j, c.jac, 1e-12) << c.what;
  }
  // The merge-phase form takes the merged numbers of the record nodes.
  Merged xyz;
  hxint merged[20];
  for (int k = 0; k < 20; ++k) {
    const Pt q = pyr.at(k + 1);
    hxint m = k + 1;
    for (int e = 0; e < k; ++e)
      if (pyr.at(e + 1) == q) m = merged[e];
    merged[k] = m;
    xyz.p[m] = q;
  }
  hxint list[27] = {}, count = 0;
  EXPECT_NEAR(qelcentrejac(xyz, merged, pyr.x, pyr.y, pyr.z, 20, list, count), 0.25, 1e-12);
  EXPECT_EQ(count, 13);
}

}  // namespace elcompacttest
