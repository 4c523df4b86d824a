// Index text read as numbers or a surface name and numbers, and the
// coordinates of points by kind.
#include "gui/idxtext.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves3d.h"
#include "geometry/surfnames.h"
#include "geometry/surftable.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Idxtext : ::testing::Test {
  hxtest::Session s;
  // Surfaces 1 to 3 named; surface 2 has no name.
  void names() {
    srfgrow(4);
    const char* n[4] = {"top", nullptr, "topside", "wall_2"};
    for (hxint k = 1; k <= 4; ++k) {
      srfsetword(k, srfword::type, stype::plane);
      if (n[k - 1] == nullptr) continue;
      srfsetword(k, srfword::namestate, 1);
      srfsetword(k, srfword::key1, srfnamekey(n[k - 1]).w1);
    }
  }
};

TEST_F(Idxtext, NumbersAndNames) {
  names();
  struct Case {
    const char* text;
    hxint result, a, b, c, isname;
  };
  // b and c start at 7 and 8: a name alone that matches leaves them.
  for (const Case k : {
           Case{"12.3.4", 3, 12, 3, 4, 0},
           Case{"12", 1, 12, 0, 0, 0},
           Case{"", 1, 0, 0, 0, 0},
           Case{"0.5", 2, 0, 5, 0, 0},
           Case{"1.2.3.4", 0, -1, 7, 8, 0},
           Case{"1,2", 0, -1, 7, 8, 0},
           Case{"1..2", 0, -1, 7, 8, 0},
           Case{"3.", 0, -1, 7, 8, 0},
           Case{"999999999999999999", 1, 999999999999999999, 0, 0, 0},
           Case{"1.9999999999999999999", 0, -1, 7, 8, 0},  // 19 digits
           Case{"top", 1, 1, 7, 8, 1},                     // the lower-numbered of two
           Case{"tops", 1, 3, 7, 8, 1},
           Case{"topside.2.3", 3, 3, 2, 3, 1},
           Case{"wall_2.5", 2, 4, 5, 0, 1},
           Case{"wal", 1, 4, 7, 8, 1},
           Case{"topsides", 0, -1, 7, 8, 1},    // longer than any stored name
           Case{"topsidexy", 0, -1, 7, 8, 1},   // more than 8 characters
           Case{"roof.4.5", 3, 0, 4, 5, 1},     // no such surface: a is 0
           Case{"roof", 0, -1, 7, 8, 1},        // no such surface and no numbers
           Case{"top.1.2.3", 0, -1, 7, 8, 1},   // a name and three numbers
           Case{"top x", 0, -1, 7, 8, 1},
       }) {
    hxint a = -1, b = 7, c = 8, isname = -1;
    EXPECT_EQ(parseidxtext(k.text, a, b, c, isname), k.result) << k.text;
    EXPECT_EQ(a, k.a) << k.text;
    EXPECT_EQ(b, k.b) << k.text;
    EXPECT_EQ(c, k.c) << k.text;
    EXPECT_EQ(isname, k.isname) << k.text;
  }
}

TEST_F(Idxtext, PointsByKind) {
  double x = 0.0, y = 0.0, z = 0.0;
  // Curve 2 of three points: point 0 is the last one.
  const std::vector<double> pts = {0, 0, 0, 1, 2, 3, 4, 5, 6};
  crv3ddefine(2);
  crv3daddseg(2, pts, Crvseg{}, ptsbox3(pts.data(), 3));
  EXPECT_EQ(nodecoords(2, 0, 0, ptkind::curve, x, y, z), -1);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(z, 6.0);
  EXPECT_EQ(nodecoords(2, 2, 0, ptkind::curve, x, y, z), -1);
  EXPECT_EQ(y, 2.0);
  x = -9.0;
  EXPECT_EQ(nodecoords(2, 4, 0, ptkind::curve, x, y, z), 0);
  EXPECT_EQ(nodecoords(1, 1, 0, ptkind::curve, x, y, z), 0);
  EXPECT_EQ(x, -9.0);  // untouched
  EXPECT_EQ(nodecoords(1, 1, 1, ptkind::none, x, y, z), 0);
  // A block part of 3 x 2 x 2 full indices: node words below -99 are
  // deleted nodes.
  hxtest::setpartlists({1, 3}, {1, 2}, {1, 2});
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum}) waensure(a, 12);
  for (hxint w = 1; w <= 12; ++w) {
    wasetreal(wa::xcoord, w, static_cast<double>(w));
    wasetreal(wa::ycoord, w, 10.0 * static_cast<double>(w));
    wasetreal(wa::zcoord, w, 0.5);
    wasetint(wa::nodenum, w, w == 11 ? -100 : w == 10 ? -99 : 0);
  }
  EXPECT_EQ(nodecoords(2, 2, 1, ptkind::full, x, y, z), 0);  // no part open
  setpartphasecode(5);
  EXPECT_EQ(nodecoords(2, 2, 1, ptkind::full, x, y, z), -1);
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, 50.0);
  EXPECT_EQ(nodecoords(1, 2, 2, ptkind::full, x, y, z), -1);
  EXPECT_EQ(x, 10.0);
  EXPECT_EQ(nodecoords(2, 2, 2, ptkind::full, x, y, z), 0);
  EXPECT_EQ(nodecoords(4, 1, 1, ptkind::full, x, y, z), 0);
  EXPECT_EQ(nodecoords(0, 1, 1, ptkind::full, x, y, z), 0);
  // By reduced indices: reduced (2, 1, 2) is full (3, 1, 2), word 9.
  EXPECT_EQ(nodecoords(2, 1, 2, ptkind::reduced, x, y, z), -1);
  EXPECT_EQ(x, 9.0);
  EXPECT_EQ(nodecoords(3, 1, 1, ptkind::reduced, x, y, z), 0);
  setpartphasecode(0);
}

}  // namespace
