// The face templates a part stores for the later parts ("tmplt").
#include "partphase/endsteps/templates.h"

#include <gtest/gtest.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/commands/regioncmds.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

TEST(Templates, FacesAreStoredInRecordOrder) {
  hxtest::Partrun r;
  // Full indices 1 to 6 in i, 1 to 3 in j, 1 to 5 in k; the face i = 5,
  // j = 1 to 3, k = 2 to 5, then the face k = 1 of the whole part.
  ASSERT_EQ(r.run("lsdyna keyword\nblock 1 5 6;1 3;1 2 5;0 4 5;0 2;0 1 4\n"
                  "tmplt 2 1 2 2 2 3 7\ntmplt 1 1 1 3 2 1 9\nendpart\nmerge\n"),
            -1)
      << r.out;
  ASSERT_EQ(walen(wa::sphprojint), 20);
  ASSERT_EQ(walen(wa::sphprojreal), 36 + 3 * 18);
  const hxint head[9] = {7, 0, 2, 2, 0, 1, 3, 1, 4};
  for (hxint w = 0; w < 9; ++w) EXPECT_EQ(waint(wa::sphprojint, w + 1), head[w]) << w;
  EXPECT_NE(waint(wa::sphprojint, 10), 0);
  // Point (2, 1) is node (5, 2, 2): x 4, y 1, z 1.
  EXPECT_EQ(wareal(wa::sphprojreal, 2), 4.0);
  EXPECT_EQ(wareal(wa::sphprojreal, 12 + 2), 1.0);
  EXPECT_EQ(wareal(wa::sphprojreal, 24 + 2), 1.0);
  // Its last point, (3, 4), is node (5, 3, 5).
  EXPECT_EQ(wareal(wa::sphprojreal, 24 + 12), 4.0);
  // The second one: its coordinates behind the first one's 36 words, 6 x 3
  // points of the plane k = 1.
  EXPECT_EQ(waint(wa::sphprojint, 11), 9);
  EXPECT_EQ(waint(wa::sphprojint, 12), 36);
  EXPECT_EQ(waint(wa::sphprojint, 17), 6);
  EXPECT_EQ(waint(wa::sphprojint, 19), 3);
  EXPECT_EQ(tmpllookup(9), 10);
  EXPECT_EQ(tmpllookup(7), 0);
}

}  // namespace
