// The hole pieces of a part: where a hole meets its face, the cells its
// cylinder takes through the block, the group made of them; and the
// segment-cylinder test they use.
#include <gtest/gtest.h>

#include <string>

#include "part/meshcounts.h"
#include "partphase/holes/holemark.h"
#include "quadmesh/qmregion.h"
#include "tests/support/partrun.h"

namespace holemarktest {

using namespace hx;

// A block of 8 x 8 x 2 unit cells over 0..8 x 0..8 x 0..2 (node (i, j, k)
// at (i - 1, j - 1, k - 1)), its top face on the plane z = 2.
const std::string part =
    "sd 1 plan 0 0 2 0 0 1\nblock 1 9; 1 9; 1 3; 0 8; 0 8; 0 2;\nsf 1 1 2 2 2 2 sd 1\n";

TEST(Holemark, AHoleThroughTheTopFace) {
  // A fill that makes nothing: the part keeps its cells, and the pieces
  // are what is looked at (the groups made of them: holegroups_test).
  qmsetfill([](const Qmregion&, Qmmesh&) { return false; });
  hxtest::Partrun r;
  ASSERT_EQ(r.run(part + "hole 1 1 2 2 2 2 4 4 0 0 0 1 0.5 ;\nendpart\nmerge\n"), -1) << r.out;
  qmsetfill({});
  EXPECT_NE(r.out.find(" error - boundary parity"), std::string::npos) << r.out;
  EXPECT_EQ(mesh.nbrick8, 128) << "the cells are kept";
  ASSERT_EQ(holestate.pieces.size(), 1u);
  const Holepiece& p = holestate.pieces[0];
  EXPECT_EQ(p.code, 3);
  EXPECT_EQ(p.plane, 3);
  EXPECT_DOUBLE_EQ(p.meet[0], 4.0);
  EXPECT_DOUBLE_EQ(p.meet[1], 4.0);
  EXPECT_DOUBLE_EQ(p.meet[2], 2.0);
  EXPECT_DOUBLE_EQ(p.axis[2], -1.0) << "from the face into the part";
  EXPECT_EQ(p.surface, 1);
  // The cylinder of radius max(1.95 x 0.5, 1) = 1 about i = j = 5 crosses
  // edges of the cells of low corners 3..6 along i and j, through k =
  // 1..3; the group widens the in-plane high bounds by the node step.
  const hxint lo[3] = {3, 3, 1}, hi[3] = {7, 7, 3};
  for (int d = 0; d < 3; ++d) {
    EXPECT_EQ(p.lo[d], lo[d]) << d;
    EXPECT_EQ(p.hi[d], hi[d]) << d;
  }
  // The group the mesher could not fill is dropped (its cells stay).
  EXPECT_TRUE(holestate.groups.empty());
}

TEST(Holemark, AHoleWithoutASurfaceOnItsFaceMakesNoPiece) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 9; 1 9; 1 3; 0 8; 0 8; 0 2;\nhole 1 1 2 2 2 2 4 4 0 0 0 1 0.5 ;\nendpart\nmerge\n"), -1)
      << r.out;
  EXPECT_TRUE(holestate.pieces.empty());
}

TEST(Holemark, SegmentsAgainstACylinder) {
  const Vec3 c{0, 0, 0}, n{0, 0, 1};
  struct Case {
    Vec3 a, b;
    bool cut;
  } cases[] = {
      {{2, -1, 5}, {2, 1, -3}, false},     // passes at distance 2
      {{1, -1, 5}, {1, 1, 0}, true},       // touches at distance 1
      {{0.2, 0.1, 0}, {0.3, 0.2, 9}, true},  // wholly inside
      {{-3, 0.5, 0}, {3, 0.5, 0}, true},   // through it
      {{1.5, 0, 0}, {3, 0, 0}, false},     // its line would, the segment does not
  };
  for (const Case& k : cases) EXPECT_EQ(cylsegcut(k.a, k.b, c, n, 1.0), k.cut) << k.a.x << " " << k.a.y;
}

}  // namespace holemarktest
