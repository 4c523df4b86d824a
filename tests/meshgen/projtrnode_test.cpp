// The projection of a transition node onto the surfaces of the attachment
// regions at its fractional index position.
#include <gtest/gtest.h>

#include "core/gensettings.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/attachpass.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

TEST(Projtrnode, OntoTheAttachedPlaneNearItsRegion) {
  ASSERT_TRUE(wainit(100000));
  hxtest::setpartlists({1, 5}, {1, 5}, {1, 5});
  hxtest::emptystore();
  // "sf" of the face k = 1 (full indices 1..5) onto the plane z = 2.
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  const hxint box[6] = {1, 1, 1, 2, 2, 1};
  pbsetregion(box);
  pbset(Sfw::type, stype::plane);
  pbset(Sfw::desc + 2, 2.0);
  pbset(Sfw::desc + 5, 1.0);
  precregion(Regform::box);
  precadd(Plist::surfproj, Sfw::words);
  Gensettings keep = gensettings();
  double p[3] = {1, 1, 0.3};
  projtrnode(2.5, 3.0, 1.004, p);  // within 0.01 of the face's index
  EXPECT_EQ(p[2], 2.0);
  double q[3] = {1, 1, 0.3};
  projtrnode(2.5, 3.0, 1.5, q);  // off the face
  EXPECT_EQ(q[2], 0.3);
  setshellproj(0);
  double r[3] = {1, 1, 0.3};
  projtrnode(2.5, 3.0, 1.0, r);
  EXPECT_EQ(r[2], 0.3);
  setshellproj(keep.shellproj);
}

}  // namespace
