// The frame of the shaded passes: culling at the raster's borders, the
// slicing plane's classes, the colour search of an identity and the
// surface colour table's override.
#include <gtest/gtest.h>

#include <set>

#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwpass.h"
#include "tests/graphics/vwtest.h"

namespace vwpasstest {

using namespace hx;

TEST(Vwpass, CullsByTheBoundingBoxAtTheBorders) {
  struct Case {
    double i[4], j[4];
    int cls;     // the class returned: 2 culled
    bool drawn;  // some pixel written
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {1, 6, 6, 1}, 2, false},         // rows all exactly 0
      {{-2, -2, 0, 0}, {1, 6, 6, 1}, 2, false},       // largest row 0
      {{-2, -2, 0.1, 0.1}, {1, 6, 6, 1}, 0, false},   // largest row just inside
      {{7.5, 7.5, 9, 9}, {1, 6, 6, 1}, 0, false},     // smallest row H - 0.5
      {{8, 8, 9, 9}, {1, 6, 6, 1}, 2, false},         // smallest row H
      {{1, 1, 6, 6}, {-3, 0, 0, -3}, 2, false},       // largest column 0
      {{1, 1, 6, 6}, {7.5, 9, 9, 7.5}, 0, false},     // smallest column W - 0.5
      {{1, 1, 6, 6}, {8, 9, 9, 8}, 2, false},         // smallest column W
      {{-2, -2, 12, 12}, {-3, 12, 12, -3}, 0, true},  // over the whole raster
  };
  for (const Case& c : cases) {
    Vwraster r = hxtest::vwimage8(false);
    surfcolor(1.0, 0.5, 0.0);
    double i[4], j[4], z[4] = {100, 100, 100, 100};
    std::copy(c.i, c.i + 4, i);
    std::copy(c.j, c.j + 4, j);
    EXPECT_EQ(vwpassquad(r, i, j, z), c.cls) << c.i[0] << " " << c.j[0];
    EXPECT_EQ(hxtest::vwpicture(r, false).find('#') != std::string::npos, c.drawn) << hxtest::vwpicture(r, false);
  }
}

TEST(Vwpass, TheSlicingPlaneClassesCornersAndEnds) {
  graphics::grafpar.sliceon = 1;
  struct Case {
    double plane[4];
    int cls;
  };
  // Corner rows 1, 1, 6, 6: the plane row - 3.5 cuts the two first; 7 - row
  // none; row - 7 all four; the plane is only read while it is on.
  const Case cases[] = {{{1, 0, 0, -3.5}, 1}, {{-1, 0, 0, 7}, 0}, {{1, 0, 0, -7}, 2}, {{1, 0, 0, -5.9}, 1}};
  for (const Case& c : cases) {
    Vwraster r = hxtest::vwimage8(false);
    surfcolor(1.0, 0.5, 0.0);
    std::copy(c.plane, c.plane + 4, r.plane);
    double i[4] = {1, 1, 6, 6}, j[4] = {1, 6, 6, 1}, z[4] = {100, 100, 100, 100};
    EXPECT_EQ(vwpassquad(r, i, j, z), c.cls);
    const std::string pic = hxtest::vwpicture(r, false);
    EXPECT_EQ(pic.find('#') == std::string::npos, c.cls == 2) << pic;
    // A segment along row 2: cut away when row 2 is.
    Vwraster s = hxtest::vwimage8(false);
    std::copy(c.plane, c.plane + 4, s.plane);
    vwpassseg(s, 2.5, 0.5, 100, 2.5, 7.5, 100);
    const bool kept = c.plane[0] * 2.5 + c.plane[3] >= 0.0;
    EXPECT_EQ(hxtest::vwpicture(s, false).find('#') != std::string::npos, kept) << c.plane[3];
  }
  graphics::grafpar.sliceon = 0;
  Vwraster r = hxtest::vwimage8(false);
  vwcolortable(r, 5, r.fillpix);
  const double cutall[4] = {1, 0, 0, -7};
  std::copy(cutall, cutall + 4, r.plane);
  double i[4] = {1, 1, 6, 6}, j[4] = {1, 6, 6, 1}, z[4] = {100, 100, 100, 100};
  EXPECT_EQ(vwpassquad(r, i, j, z), 0);
}

// The palette of the colour search: colour -k shows k + 100 unless k is one
// of the background's.
std::set<hxint> background;
bool searchrgb(hxint c, const std::uint32_t[4], std::uint32_t out[4]) {
  out[0] = static_cast<std::uint32_t>(100 - c), out[1] = out[2] = out[3] = 0;
  return background.count(-c) == 0;
}

TEST(Vwpass, TheColourSearchStepsPastTheBackgroundAndEnds) {
  lightingreset();  // no display: indexed colours
  ASSERT_FALSE(vwshading());
  Xpicture x;
  x.imgrgb = searchrgb;
  setxpicture(x);
  struct Case {
    hxint n;
    std::set<hxint> back;
    hxint index;
  };
  const Case cases[] = {
      {5, {}, 6}, {68, {}, 6}, {5, {6}, 7}, {62, {63}, 1}, {62, {63, 1, 2}, 3},
      {-5, {}, 59},  // the remainder taken into 0..62
      {-63, {}, 1}, {0, {}, 1},
  };
  for (const Case& c : cases) {
    background = c.back;
    Vwraster r = hxtest::vwraster8();
    vwidfill(r, c.n);
    EXPECT_EQ(r.fillpix[0], static_cast<std::uint32_t>(100 + c.index)) << c.n;
  }
  // Every colour the background's: 63 tries, then the first index.
  background.clear();
  for (hxint k = 1; k <= 63; ++k) background.insert(k);
  Vwraster r = hxtest::vwraster8();
  vwidfill(r, 10);
  EXPECT_EQ(r.fillpix[0], 111u);
  background.clear();
  setxpicture(Xpicture{});
}

TEST(Vwpass, TheSurfaceTableOverridesOnlyItsOwnSetEntries) {
  const double table[6] = {0.25, 0.5, 0.75, -1.0, 0.0, 0.0};
  struct Case {
    hxint n;
    bool changes;
  };
  const Case cases[] = {{1, true}, {2, false}, {3, false}, {0, false}, {-1, false}};
  for (const Case& c : cases) {
    Vwraster r = hxtest::vwimage8(true);
    vwidfill(r, 7);
    const std::uint32_t fill = r.fillpix[0];
    double was[3];
    std::copy(lighting.scaled, lighting.scaled + 3, was);
    vwsurfoverride(c.n, table, 2);
    EXPECT_EQ(!std::equal(was, was + 3, lighting.scaled), c.changes) << c.n;
    EXPECT_EQ(r.fillpix[0], fill);
  }
  // With shading the fill colour is the identity colour of -n.
  Vwraster r = hxtest::vwimage8(true);
  vwidfill(r, 7);
  std::uint32_t want[8];
  idcolor(r, -7, want);
  EXPECT_EQ(r.fillpix[0], want[0]);
}

}  // namespace vwpasstest
