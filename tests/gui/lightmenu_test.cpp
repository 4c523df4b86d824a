// The lighting menu's entries without a server: the switches and the
// output each entry sets, the specular power and its cut-off, the pointer
// light's direction and the "tvv" it appends.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics/shaded/lighting.h"
#include "gui/pictures/lightmenu.h"
#include "gui/windows/builttext.h"
#include "gui/x11/ximage.h"
#include "input/cmdline.h"
#include "tests/support/session.h"

namespace lightmenutest {

using namespace hx;

hxint mode() {
  hxint m = -1;
  imgmode(m);
  return m;
}

TEST(Lightmenu, EntriesSetTheSwitchesAndTheOutput) {
  hxtest::Session s;
  EXPECT_FALSE(lightpickon());
  lightmenuact(21);
  EXPECT_EQ(lighting.lighton, 2);
  lightmenuact(24);
  EXPECT_EQ(lighting.rotating, 2);
  EXPECT_TRUE(lightpickon());
  // Lighting off: the source stays chosen, the pointer aims nothing.
  lightmenuact(22);
  EXPECT_EQ(lighting.lighton, 0);
  EXPECT_FALSE(lightpickon());
  lightmenuact(21);
  lightmenuact(25);
  EXPECT_FALSE(lightpickon());
  // A resolution with grey scale on: the grey image at that size.
  lightmenuact(31);
  EXPECT_EQ(lighting.greysw, 1);
  EXPECT_EQ(mode(), imgkind::window);
  lightmenuact(63);
  EXPECT_EQ(lightoutput(), lightout::grey);
  EXPECT_EQ(mode(), imgkind::grey);
  hxint w = -1, h = -1;
  imgsize(w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 1024);
  // A second resolution while the output is a file changes nothing.
  lightmenuact(61);
  w = h = -1;
  imgsize(w, h);
  EXPECT_EQ(w, 1024);
  // Grey scale off while the grey image is on: the colour image.
  lightmenuact(32);
  EXPECT_EQ(mode(), imgkind::rgb);
  EXPECT_EQ(lighting.imagemode, 3);
  EXPECT_EQ(lightoutput(), lightout::grey);
  lightmenuact(51);
  EXPECT_EQ(lightoutput(), lightout::screen);
  EXPECT_EQ(mode(), imgkind::window);
  EXPECT_EQ(lighting.imagemode, 0);
  lightmenuact(42);
  EXPECT_EQ(lighting.gridlines, 0);
  lightmenuact(41);
  EXPECT_EQ(lighting.gridlines, 1);
}

TEST(Lightmenu, SpecularPowerRecomputedOnlyWhenItChanges) {
  hxtest::Session s;
  lightmenuact(75);
  EXPECT_EQ(lighting.power, 32);
  EXPECT_DOUBLE_EQ(lighting.cutoff, std::exp(-40.295959646294 / 32.0));
  specularconst(0.5);  // a different change leaves the power's cut-off as it is
  graphics::lighting.cutoff = 0.25;
  lightmenuact(75);
  EXPECT_EQ(graphics::lighting.cutoff, 0.25);
  lightmenuact(71);
  EXPECT_EQ(lighting.power, 2);
}

TEST(Lightmenu, PointerLightAimsTheRotatingSourceAndAppendsTvv) {
  hxtest::Session s;
  const double before[3] = {lighting.dir[1][0], lighting.dir[1][1], lighting.dir[1][2]};
  // No source rotates: nothing is aimed.
  lightfromptr(0.3, 0.2);
  EXPECT_EQ(lighting.dir[1][0], before[0]);
  lightmenuact(24);
  (void)cmdappend("", true, false, false);
  lightfromptr(0.0, 0.0);
  EXPECT_DOUBLE_EQ(lighting.dir[1][0], 0.0);
  EXPECT_DOUBLE_EQ(lighting.dir[1][1], 0.0);
  EXPECT_DOUBLE_EQ(lighting.dir[1][2], 1.0);
  EXPECT_EQ(builttextnow(), "tvv\n");
  // After half a line of another action, "tvv" is a line of its own.
  (void)cmdappend("rx 3", true, false, false);
  const double a = std::numbers::pi / 6.0, b = -std::numbers::pi / 4.0;
  lightfromptr(a, b);
  EXPECT_EQ(builttextnow(), "rx 3\ntvv\n");
  EXPECT_NEAR(lighting.dir[1][0], std::sin(a), 1e-12);
  EXPECT_NEAR(lighting.dir[1][1], std::sin(b) * std::cos(a), 1e-12);
  EXPECT_NEAR(lighting.dir[1][2], std::cos(a) * std::cos(b), 1e-12);
}

TEST(Lightmenu, PointerLightAppendsNothingFromACommandFile) {
  hxtest::Session s;
  lightmenuact(21);
  lightmenuact(23);
  ASSERT_TRUE(lightpickon());
  (void)cmdappend("", true, false, false);
  const double before[3] = {lighting.dir[0][0], lighting.dir[0][1], lighting.dir[0][2]};
  // Commands from a command file: the bell, nothing appended or aimed.
  const hxint unit = input::cmdline.curunit;
  input::cmdline.curunit = termin + 7;
  lightpointer(1, 10, 10);
  input::cmdline.curunit = unit;
  EXPECT_EQ(builttextnow(), "");
  // No window: nothing either.
  lightpointer(0, 10, 10);
  EXPECT_EQ(builttextnow(), "");
  EXPECT_EQ(lighting.dir[0][0], before[0]);
  EXPECT_EQ(lighting.dir[0][1], before[1]);
  EXPECT_EQ(lighting.dir[0][2], before[2]);
}

}  // namespace lightmenutest
