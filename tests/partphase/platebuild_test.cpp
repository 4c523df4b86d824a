// The nodes of a plate or disk part as its loop leaves them: set up from the
// part command and the node-position records ("q", "tr"), carried over from
// a saved plate state ("update"), and built by the plate passes for a
// picture word. Each run ends inside the plate loop, so the node arrays
// still hold the plate.
#include "partphase/loops/nodearrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "part/partidx.h"
#include "tests/support/platerun.h"

namespace {

using namespace hx;

using hxtest::Plate;
using hxtest::runplate;

TEST(Platenodes, FreshSetUpPlacesThePartitionNodesOnly) {
  // i partitions at 1, 3, 5 (x 0, 1, 2), j at 1, 3 (y 0, 2); no picture.
  const Plate p = runplate("plate 1 3 5;1 3;0 1 2 0 2;\n");
  ASSERT_EQ(p.ni, 5);
  ASSERT_EQ(p.nj, 3);
  for (hxint j = 1; j <= 3; ++j)
    for (hxint i = 1; i <= 5; ++i) {
      const hxint q = p.at(i, j);
      const bool partition = i % 2 == 1 && j % 2 == 1;
      EXPECT_EQ(p.code[q], partition ? -1 : 0) << i << "," << j;
      if (partition) {
        EXPECT_EQ(p.x[q], static_cast<double>((i - 1) / 2)) << i << "," << j;
        EXPECT_EQ(p.y[q], static_cast<double>(j - 1)) << i << "," << j;
      }
      EXPECT_EQ(p.z[q], 0.0);
    }
}

// The records apply when the plate is set up again: here for the picture
// word ".", which builds the plate and draws nothing.
TEST(Platenodes, NodePositionRecords) {
  struct Case {
    const char* what;
    std::string commands;
    hxint i, j;      // the full indices of the node looked at
    double x, y;     // where it must be
  };
  const Case cases[] = {
      // "q" target (3, 2) takes source (1, 1): x 0, y 0.
      {"copy", "plate 1 3 5;1 3;0 1 2 0 2;\nq 3 2 1 1 1 1\n.\n", 5, 3, 0.0, 0.0},
      // Target (1, 1) takes the far corner (3, 2): x 2, y 2.
      {"copy of the far corner", "plate 1 3 5;1 3;0 1 2 0 2;\nq 1 1 1 3 2 1\n.\n", 1, 1, 2.0, 2.0},
      // "tr" turns the nodes of a plate by 90 degrees about z.
      {"turn", "plate 1 3;1 3;1 2 0 1;\ntr 2 1 1 2 1 1 rz 90 ;\n.\n", 3, 1, 0.0, 2.0},
      // In a disk part the turn works in Cartesian space: (r 2, 0 degrees)
      // moved by x + 1 becomes (r 3, 0 degrees); (r 2, 90 degrees) moved by
      // x + 2 becomes (r sqrt 8, 45 degrees).
      {"disk shift", "disk 1 3;1 3;1 2 0 90;\ntr 2 1 1 2 1 1 mx 1 ;\n.\n", 3, 1, 3.0, 0.0},
      {"disk shift, 90", "disk 1 3;1 3;1 2 0 90;\ntr 2 2 1 2 2 1 mx 2 ;\n.\n", 3, 3,
       std::sqrt(8.0), 45.0},
  };
  for (const Case& c : cases) {
    const Plate p = runplate(c.commands);
    ASSERT_GE(p.ni, c.i) << c.what;
    ASSERT_GE(p.nj, c.j) << c.what;
    const hxint q = p.at(c.i, c.j);
    EXPECT_NEAR(p.x[q], c.x, 1e-12) << c.what << "\n" << p.out;
    EXPECT_NEAR(p.y[q], c.y, 1e-12) << c.what << "\n" << p.out;
    for (double z : p.z) EXPECT_EQ(z, 0.0) << c.what;
  }
}

TEST(Platenodes, PictureWordBuildsThePlate) {
  // A 4 x 4 plate of unit cells: the picture word fills its edges and its
  // face from the corners.
  const Plate p = runplate("plate 1 5;1 5;0 4;0 4;\ndisp\n");
  ASSERT_EQ(p.ni, 5);
  for (hxint j = 1; j <= 5; ++j)
    for (hxint i = 1; i <= 5; ++i) {
      const hxint q = p.at(i, j);
      EXPECT_NEAR(p.x[q], static_cast<double>(i - 1), 1e-12) << i << "," << j;
      EXPECT_NEAR(p.y[q], static_cast<double>(j - 1), 1e-12) << i << "," << j;
      EXPECT_LT(p.code[q], 0) << i << "," << j;
    }
}

TEST(Platenodes, ExpressionsAfterThePasses) {
  // "x=" moves every node of the built plate after its passes; a plate has
  // no z, so "z=" is passed over.
  const Plate p = runplate("plate 1 3;1 3;0 2;0 2;\nx = x + 10*j\nz = 7\ndisp\n");
  ASSERT_EQ(p.ni, 3);
  for (hxint j = 1; j <= 3; ++j)
    for (hxint i = 1; i <= 3; ++i) {
      EXPECT_NEAR(p.x[p.at(i, j)], static_cast<double>(i - 1 + 10 * j), 1e-12) << i << "," << j;
      EXPECT_EQ(p.z[p.at(i, j)], 0.0);
    }
}

TEST(Platenodes, SavedStateIsCarriedOver) {
  // After "update" the plate starts from its saved nodes: the corner moved
  // by "q" afterwards is applied, the others keep their built positions.
  const Plate p = runplate(
      "plate 1 3;1 3;0 2;0 2;\ndisp\nupdate\nq 1 1 1 2 2 1\ndisp\n");
  ASSERT_EQ(p.ni, 3);
  EXPECT_EQ(p.x[p.at(1, 1)], 2.0);
  EXPECT_EQ(p.y[p.at(1, 1)], 2.0);
  EXPECT_EQ(p.x[p.at(2, 2)], 1.0);
  EXPECT_EQ(p.y[p.at(2, 2)], 1.0);
}

}  // namespace
