// The point-set editor's coordinate snap.
#include <gtest/gtest.h>

#include "gui/tools/snapstep.h"

namespace snapsteptest {

using namespace hx;

TEST(Snapstep, RoundsHalvesAwayFromZeroWhileOn) {
  snapstepreset();
  EXPECT_EQ(snapcoord(0.25), 0.25);  // off at start
  setsnapstep(2.5);                  // step 0.5
  EXPECT_EQ(snapstep(), 0.5);
  struct Case { double x, want; };
  // In steps of 0.5, 0.25 is exactly half a step and goes out to 0.5, while 1.3 is 2.6 steps and
  // gives 3, so 1.5.
  const Case cases[] = {{0.25, 0.5}, {-0.25, -0.5}, {0.24, 0.0}, {1.3, 1.5}, {-1.76, -2.0}};
  for (const Case& c : cases) EXPECT_EQ(snapcoord(c.x), c.want) << c.x;
  // A negative setting turns the snap off: 0.3 comes back unchanged, not as 0.5.
  setsnapstep(-1.0);
  EXPECT_EQ(snapcoord(0.3), 0.3);
  snapstepreset();
}

}  // namespace snapsteptest
