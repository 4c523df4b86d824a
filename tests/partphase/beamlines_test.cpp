// The beam-line rule: the cross indices of the lines a beam command lays.
#include <gtest/gtest.h>

#include <vector>

#include "partphase/endsteps/beamlines.h"

namespace beamlinetest {

using namespace hx;

TEST(Beamlines, LinesAcrossAnExtent) {
  struct Case {
    hxint low, high, w;
    std::vector<hxint> want;
  } cases[] = {
      {3, 8, 1, {5}},            // one line halfway, rounded down
      {1, 11, 3, {1, 6, 11}},    // extent 10
      {1, 8, 3, {1, 4, 8}},      // extent 7: trunc(3.5 + 0.001) = 3
      {1, 3, 5, {1, 2, 3}},      // more lines than gaps: capped
      {1, 5, 0, {}},             // none asked
      {4, 4, 3, {4}},            // no extent: the one index
  };
  for (const Case& c : cases) EXPECT_EQ(beamlinepos(c.low, c.high, c.w), c.want) << c.low << " " << c.high << " " << c.w;
}

TEST(Beamlines, QuadraticPartsTakeTheOddLinesOnly) {
  struct Case {
    hxint low, high, w;
    std::vector<hxint> want;
    bool moved;
  } cases[] = {
      {1, 5, 4, {1, 3, 5}, true},   // 1, 2, 3, 5: the 2 moves onto the 1 and is dropped
      {1, 9, 3, {1, 5, 9}, false},  // already odd
      {1, 5, 1, {3}, false},
      {1, 3, 1, {1}, true},         // the middle 2 moves down
  };
  for (const Case& c : cases) {
    bool moved = false;
    EXPECT_EQ(beamlinepos(c.low, c.high, c.w, 2, moved), c.want) << c.low << " " << c.high << " " << c.w;
    EXPECT_EQ(moved, c.moved) << c.low << " " << c.high << " " << c.w;
  }
}

}  // namespace beamlinetest
