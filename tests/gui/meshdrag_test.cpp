// The text of a mesh-point drag: the "pb" line and the locks of the
// "Constrain to" codes.
#include <gtest/gtest.h>

#include "gui/tools/meshdrag.h"

namespace meshdragtest {

using namespace hx;

TEST(Meshdrag, ThePbLine) {
  const struct {
    hxint i, j, k;
    double x, y, z;
    const char* line;
  } cases[] = {
      {2, 3, 1, 1.5, -2.0, 0.0, "pb 2 3 1 2 3 1 xyz 0.150000E+01 -0.200000E+01 0.000000E+00"},
      {10, 200, 999, 1e-7, 123456.7, -0.5, "pb 10 200 999 10 200 999 xyz 0.100000E-06 0.123457E+06 -0.500000E+00"},
      // An index too wide for its field is written whole, never as asterisks.
      {1000, 1, 123456, 1.0, 1e100, -1e-100,
       "pb 1000 1 123456 1000 1 123456 xyz 0.100000E+01 0.100000+101 -0.100000E-99"},
  };
  for (const auto& c : cases) EXPECT_EQ(pbline(c.i, c.j, c.k, c.x, c.y, c.z), c.line) << c.line;
}

TEST(Meshdrag, TheLocksOfTheConstraints) {
  // Codes 0 "Screen Plane", 1 "X", 2 "Y", 3 "Z", 4 "XY", 5 "YZ", 6 "XZ":
  // "X" moves x alone, "XY" keeps z.
  const struct {
    hxint code;
    bool lock[3];
  } cases[] = {{0, {false, false, false}}, {1, {false, true, true}}, {2, {true, false, true}},
               {3, {true, true, false}},   {4, {false, false, true}}, {5, {true, false, false}},
               {6, {false, true, false}},  {7, {false, false, false}}, {8, {false, false, false}}};
  for (const auto& c : cases) {
    bool lock[3] = {true, true, true};
    constrainlocks(c.code, lock);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(lock[d], c.lock[d]) << c.code << " " << d;
  }
}

TEST(Meshdrag, TheMbiMoves) {
  const struct {
    double diff[3];
    bool lock[3];
    const char* moves;
  } cases[] = {
      {{1.5, 0.0, -2.0}, {false, false, false}, "xz 0.150000E+01 -0.200000E+01"},
      {{1.5, 3.0, -2.0}, {false, true, false}, "xz 0.150000E+01 -0.200000E+01"},
      {{0.0, 0.25, 0.0}, {false, false, false}, "y 0.250000E+00"},
      // Only a locked axis moved: nothing to write.
      {{1.0, 0.0, 0.0}, {true, false, false}, ""},
      {{0.0, 0.0, 0.0}, {false, false, false}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(mbimoves(c.diff, c.lock), c.moves) << c.moves;
}

}  // namespace meshdragtest
