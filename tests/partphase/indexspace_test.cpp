// Index-space routines of the end-of-part steps: the cells a node path
// encloses and the presence of the cells between a box and a face.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "partphase/build/buildstate.h"
#include "part/delflags.h"
#include "partphase/endsteps/indexspace.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

TEST(Indexspace, PathAroundOneCellFillsThatCell) {
  setnodestep(1);
  const hxint face[6] = {1, 1, 3, 4, 4, 3};  // k = 3, 4 x 4 nodes, 3 x 3 cells
  std::vector<std::int64_t> nodes(1), stack(9), cells(1);
  // Around the middle cell (2, 2), first direction right, second up.
  const hxint ccw[12] = {2, 2, 3, 3, 2, 3, 3, 3, 3, 2, 3, 3};
  facepolyfill(face, ccw, 4, nodes.data(), stack.data(), cells.data());
  for (hxint c = 0; c < 9; ++c) EXPECT_EQ(bfget1(cells.data(), c), c == 4 ? 1 : 0) << c;
  // The same path run the other way seeds the cells outside it; the fill
  // stays on the face.
  const hxint cw[12] = {2, 2, 3, 2, 3, 3, 3, 3, 3, 3, 2, 3};
  facepolyfill(face, cw, 4, nodes.data(), stack.data(), cells.data());
  for (hxint c = 0; c < 9; ++c) EXPECT_EQ(bfget1(cells.data(), c), c == 4 ? 0 : 1) << c;
}

class Cellsbetween : public ::testing::Test {
 protected:
  void SetUp() override {
    hxtest::setpartlists({1, 2}, {1, 2}, {1, 2, 3, 4, 5});
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
  }
};

TEST_F(Cellsbetween, FaceAboveABox) {
  for (hxint k = 1; k <= 4; ++k) hxtest::recordbox(2, 8, {1, 1, k, 2, 2, k + 1});
  bfbuild(0);
  const hxint a[6] = {1, 1, 1, 2, 2, 2}, b[6] = {1, 1, 5, 2, 2, 5};
  EXPECT_EQ(cellsbetween(a, b), -1);
  const hxint inside[6] = {1, 1, 2, 2, 2, 2};
  EXPECT_EQ(cellsbetween(a, inside), -1);
  const hxint apart[6] = {2, 1, 5, 2, 2, 5};  // touches A's range only at its end
  EXPECT_EQ(cellsbetween(a, apart), 0);
}

TEST_F(Cellsbetween, AMissingCellBetween) {
  for (hxint k : {1, 2, 4}) hxtest::recordbox(2, 8, {1, 1, k, 2, 2, k + 1});
  bfbuild(0);
  const hxint a[6] = {1, 1, 1, 2, 2, 2}, b[6] = {1, 1, 5, 2, 2, 5};
  EXPECT_EQ(cellsbetween(a, b), 0);
}

TEST(Indexspace, FaceOrientFixLeavesOtherFaces) {
  hxint f1 = 3, f2 = 2;
  faceorientfix(2, 2, 2, 3, 3, 3, 1, f1, 2, f2);
  EXPECT_EQ(f1, 3);
  EXPECT_EQ(f2, 2);
}

}  // namespace
