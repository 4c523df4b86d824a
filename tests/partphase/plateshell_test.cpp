// The shell forms of the generation passes as a plate or disk part's
// picture word runs them: the spacing ratios of "res" along the edges of a
// plate and through its face, a line made straight by "lin", the plane fill
// of a disk in its own radius and angle, and the mid-side nodes of a
// quadratic plate, which lie halfway between the vertices beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platerun.h"

namespace {

using namespace hx;
using hxtest::Plate;
using hxtest::runplate;

TEST(Plateshell, SpacingAndFillOfTheBuiltPlate) {
  struct Node {
    hxint i, j;
    double x, y;
  };
  struct Case {
    const char* what;
    std::string commands;
    std::vector<Node> nodes;
  };
  const double f = 1.0 / 15.0;
  const Case cases[] = {
      // Ratio 2 along the edge j = 1 (x 0 .. 4 in four elements: 1, 2, 4,
      // 8 fifteenths of it); the edge j = 3 stays even and the face row
      // j = 2 lies halfway between.
      {"ratio along i",
       "plate 1 5;1 3;0 4;0 2;\nres 1 1 1 2 1 1 i 2\ndisp\n",
       {{2, 1, 4 * f, 0.0}, {3, 1, 12 * f, 0.0}, {4, 1, 28 * f, 0.0}, {2, 3, 1.0, 2.0},
        {2, 2, 0.5 * (4 * f + 1.0), 1.0}, {4, 2, 0.5 * (28 * f + 3.0), 1.0}}},
      // Ratio 0.5 along the edge i = 1: the elements shrink toward its far
      // end (8, 4, 2, 1 fifteenths of y 0 .. 4); the edge i = 5 stays even.
      {"ratio below 1 along j",
       "plate 1 5;1 5;0 4;0 4;\nres 1 1 1 1 2 1 j 0.5\ndisp\n",
       {{1, 2, 0.0, 32 * f}, {1, 3, 0.0, 48 * f}, {1, 4, 0.0, 56 * f}, {5, 2, 4.0, 1.0}}},
      // "lin" from the first to the last i partition makes the edge j = 1
      // one straight, even line: the middle partition node moves onto it.
      {"lin", "plate 1 3 5;1 3;0 1 4;0 2;\nlin 1 1 1 3 1 1\ndisp\n",
       {{2, 1, 1.0, 0.0}, {3, 1, 2.0, 0.0}, {4, 1, 3.0, 0.0}, {3, 3, 1.0, 2.0}, {2, 2, 0.75, 1.0}}},
      // A disk is filled in its radius and angle (degrees).
      {"disk", "disk 1 5;1 3;1 2 0 90;\ndisp\n",
       {{2, 1, 1.25, 0.0}, {3, 2, 1.5, 45.0}, {5, 2, 2.0, 45.0}, {4, 3, 1.75, 90.0}}},
  };
  for (const Case& c : cases) {
    const Plate p = runplate(c.commands);
    for (const Node& n : c.nodes) {
      ASSERT_TRUE(n.i <= p.ni && n.j <= p.nj) << c.what << "\n" << p.out;
      const hxint q = p.at(n.i, n.j);
      EXPECT_NEAR(p.x[q], n.x, 1e-12) << c.what << " at " << n.i << "," << n.j;
      EXPECT_NEAR(p.y[q], n.y, 1e-12) << c.what << " at " << n.i << "," << n.j;
      EXPECT_LT(p.code[q], 0) << c.what << " at " << n.i << "," << n.j;
    }
  }
}

TEST(Plateshell, QuadraticPlateHasItsMidSideNodesHalfwayBetweenItsVertices) {
  // Quadratic (through the ICFEP code): "plate 1 5;1 3" is 9 x 5 nodes, the
  // vertices at odd indices. Ratio 2 along j = 1 spaces the vertices 1, 2,
  // 4, 8 fifteenths of x 0 .. 4 apart; a node between two vertices lies
  // halfway between them, never on the progression itself; the element
  // centres are no nodes of 8-node shells.
  const Plate p = runplate("icfep\nlsdyna keyword\nplate 1 5;1 3;0 4;0 2;\nres 1 1 1 2 1 1 i 2\ndisp\n");
  ASSERT_EQ(p.ni, 9) << p.out;
  ASSERT_EQ(p.nj, 5);
  const double f = 1.0 / 15.0;
  const double vx[5] = {0.0, 4 * f, 12 * f, 28 * f, 4.0};
  for (hxint v = 0; v < 5; ++v) EXPECT_NEAR(p.x[p.at(2 * v + 1, 1)], vx[v], 1e-12) << v;
  hxint mid = 0;
  for (hxint j = 1; j <= p.nj; ++j)
    for (hxint i = 1; i <= p.ni; ++i) {
      const hxint q = p.at(i, j);
      const bool ei = i % 2 == 0, ej = j % 2 == 0;
      if (ei && ej) {
        EXPECT_EQ(p.code[q], 0) << i << "," << j;
        continue;
      }
      EXPECT_LT(p.code[q], 0) << i << "," << j;
      if (!ei && !ej) continue;
      const hxint a = ei ? p.at(i - 1, j) : p.at(i, j - 1), b = ei ? p.at(i + 1, j) : p.at(i, j + 1);
      EXPECT_NEAR(p.x[q], 0.5 * (p.x[a] + p.x[b]), 1e-12) << i << "," << j;
      EXPECT_NEAR(p.y[q], 0.5 * (p.y[a] + p.y[b]), 1e-12) << i << "," << j;
      ++mid;
    }
  EXPECT_EQ(mid, 4 * 3 + 5 * 2);
}

}  // namespace
