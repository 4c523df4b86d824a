// The frame zoom's numbers and line without a window.
#include <gtest/gtest.h>

#include <string>

#include "gui/tools/framezoom.h"

namespace framezoomtest {

using namespace hx;

TEST(Framezoom, NumbersOfElevenColumns) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {0.25, " 0.2500    "}, {12.5, "  12.50    "}, {0.0, "  0.000    "},   {-0.25, "-0.2500    "},
      {0.05, " 0.5000E-01"}, {12346.0, " 0.1235E+05"}, {9999.0, "  9999.    "}, {-2e-7, "-0.2000E-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(framenum11(c.v), c.text) << c.v;
    EXPECT_EQ(framenum11(c.v).size(), 11u);
  }
}

TEST(Framezoom, TheLineOfAFrame) {
  const std::string zero = "  0.000    ", two = "  2.000    ";
  // A square frame of half the width about the area's centre.
  const double a0[2] = {25.0, 25.0}, a1[2] = {75.0, 75.0};
  const std::string square = frameline(a0, a1, 0.0, 0.0, 100.0, 100.0, false, 0.0, 0.0);
  EXPECT_EQ(square, "r " + zero + " u " + zero + " zf " + two + " rx 0 ;");
  EXPECT_EQ(square.size() + 3, 52u);
  // Taller than wide: its height against the area's width; the frame's
  // centre a quarter right of the middle and an eighth below.
  const double b0[2] = {80.0, 10.0}, b1[2] = {70.0, 60.0};
  EXPECT_EQ(frameline(b0, b1, 0.0, 0.0, 100.0, 200.0, false, 0.0, 0.0),
            "r -0.2500     u " + std::string(" 0.3250    ") + " zf " + two + " rx 0 ;");
  // A fixed view: the zoom first, the pan offsets in the move.
  const std::string fixed = frameline(a0, a1, 0.0, 0.0, 100.0, 100.0, true, 0.1, -0.2);
  EXPECT_EQ(fixed, "zf " + two + " r " + framenum11(0.5 - (0.5 - 0.1 + 2.0 * 0.1)) + " u " +
                       framenum11(0.5 - (0.5 + 0.2 + 2.0 * -0.2)) + " rx 0; ");
  EXPECT_EQ(fixed.size() + 3, 52u);
  // No width or no height: nothing.
  const double c1[2] = {25.0, 80.0}, d1[2] = {90.0, 25.0};
  EXPECT_EQ(frameline(a0, c1, 0.0, 0.0, 100.0, 100.0, false, 0.0, 0.0), "");
  EXPECT_EQ(frameline(a0, d1, 0.0, 0.0, 100.0, 100.0, false, 0.0, 0.0), "");
}

}  // namespace framezoomtest
