// The texts of "Attach" and "Project": the command of each kind of target
// with its fields, the chosen coordinates, the angle of a picked point
// next to the selection's; a written "pb" line read by the part.
#include <gtest/gtest.h>

#include <string>

#include "gui/tools/attachtext.h"
#include "tests/support/partrun.h"

namespace attachtexttest {

using namespace hx;

TEST(Attachtext, TheAngleOfAPickedPoint) {
  const struct {
    double theta, r, reference;
    bool known;
    double out;
  } cases[] = {
      {350.0, 1.0, 10.0, true, -10.0},   // the other side of 0
      {10.0, 1.0, 350.0, true, 370.0},
      {-170.0, 2.0, 170.0, true, 190.0},
      {190.0, 2.0, 10.0, true, 190.0},   // exactly half a turn stays
      {-170.0, 2.0, 10.0, true, 190.0},  // minus half a turn goes round
      {725.0, 1.0, 0.0, true, 5.0},
      {45.0, 0.0, 123.0, true, 123.0},   // on the axis: the reference
      {350.0, 1.0, 10.0, false, 350.0},  // no reference
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(attachtheta(c.theta, c.r, c.reference, c.known), c.out) << c.theta << " " << c.reference;
}

TEST(Attachtext, TheCommandOfEachTarget) {
  const bool z[3] = {false, false, true}, none[3] = {false, false, false}, xy[3] = {true, true, false};
  const double c[3] = {1.5, -0.25, 1234567.0};
  EXPECT_EQ(attachcoords(z, c), "z 1.234567E+06");
  EXPECT_EQ(attachcoords(none, c), "xyz 1.500000E+00 -2.500000E-01 1.234567E+06");
  EXPECT_EQ(attachcoords(xy, c), "xy 1.500000E+00 -2.500000E-01");
  EXPECT_EQ(attachnumber(attachkind::surface, 3), "    3");
  EXPECT_EQ(attachnumber(attachkind::bb, 12), "   12");
  EXPECT_EQ(attachnumber(attachkind::curve, 17), "17");
  // A number wider than its field is written whole.
  EXPECT_EQ(attachnumber(attachkind::surface, 1234567), "1234567");
  const std::string region = " 1 1 2 2 2 2 ";
  const struct {
    hxint kind;
    const char* target;
    hxint curve;
    const char* line;
  } cases[] = {
      {attachkind::point, "z 2.500000E+00", 0, "pb 1 1 2 2 2 2 z 2.500000E+00"},
      {attachkind::statuspoint, "xyz 1.000000E+00 2.000000E+00 3.000000E+00", 0,
       "pb 1 1 2 2 2 2 xyz 1.000000E+00 2.000000E+00 3.000000E+00"},
      {attachkind::surface, "    3", 0, "patch 1 1 2 2 2 2     3"},
      {2, "17", 0, "pbs 1 1 2 2 2 2 xy 17"},
      {7, "4,1,7", 0, "pbs 1 1 2 2 2 2 xy 4,1,7"},
      {attachkind::curve, "17", 0, "cur  1 1 2 2 2 2 17"},
      {attachkind::curve, "17", 3, "curf 1 1 2 2 2 2 17"},
      {attachkind::edge, "3.2", 0, "edge 1 1 2 2 2 2 3.2"},
      {attachkind::bb, "    5", 0, "bb 1 1 2 2 2 2     5;"},
      {6, "x", 0, ""},
  };
  for (const auto& k : cases) EXPECT_EQ(attachline(k.kind, region, k.target, xy, k.curve), k.line) << k.kind;
  EXPECT_EQ(projectline(region, "BB4"), "sfi 1 1 2 2 2 2 sd BB4");
}

TEST(Attachtext, APbLineOfOneCoordinateMovesOnlyThatOne) {
  const bool z[3] = {false, false, true};
  const double c[3] = {9.0, 9.0, 2.5};
  const std::string line = attachline(attachkind::point, " 1 1 2 2 2 2 ", attachcoords(z, c), z, 0);
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 3;1 3;1 3;0 2;0 2;0 2\n" + line + "\nendpart\nmerge\n"), -1) << r.out;
  ASSERT_EQ(r.x.size(), 28u) << r.out;
  // The face k = 3 (reduced 2) at z = 2.5, its x and y kept, the middle
  // layer half way, the face k = 1 kept.
  for (hxint q = 1; q <= 27; ++q) {
    const hxint i = (q - 1) % 3, j = (q - 1) / 3 % 3, k = (q - 1) / 9;
    bool found = false;
    for (std::size_t p = 1; p < r.x.size(); ++p)
      found = found || (r.x[p] == i && r.y[p] == j && r.z[p] == (k == 2 ? 2.5 : k == 1 ? 1.25 : 0.0));
    EXPECT_TRUE(found) << i << " " << j << " " << k << "\n" << r.out;
  }
}

}  // namespace attachtexttest
