// The lighting setters: directions normalised (a zero vector and a light
// other than 1 or 2 leave them), the colours, the specular power with its
// cut-off, and the start values; the set-up's modes.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/shaded/lighting.h"

namespace {

using namespace hx;

TEST(Lighting, SettersAndStartValues) {
  lightingreset();
  EXPECT_NEAR(std::hypot(lighting.dir[0][0], lighting.dir[0][1], lighting.dir[0][2]), 1.0, 1e-15);
  EXPECT_NEAR(lighting.dir[1][2], 0.54 / std::sqrt(0.16 + 0.5625 + 0.2916), 1e-15);
  EXPECT_DOUBLE_EQ(lighting.cutoff, std::exp(-40.295959646294 / 8.0));
  lightdir(0.0, 3.0, 4.0, 2);
  EXPECT_DOUBLE_EQ(lighting.dir[1][1], 0.6);
  EXPECT_DOUBLE_EQ(lighting.dir[1][2], 0.8);
  lightdir(0.0, 0.0, 0.0, 2);
  lightdir(1.0, 0.0, 0.0, 3);
  EXPECT_DOUBLE_EQ(lighting.dir[1][1], 0.6);
  lightcolor(0.1, 0.2, 0.3, 1);
  lightcolor(0.9, 0.9, 0.9, 0);
  EXPECT_EQ(lighting.color[0][2], 0.3);
  EXPECT_EQ(lighting.color[1][0], 0.75);
  specularpower(16);
  EXPECT_EQ(lighting.power, 16);
  EXPECT_DOUBLE_EQ(lighting.cutoff, std::exp(-40.295959646294 / 16.0));
  specularpower(0);
  EXPECT_EQ(lighting.cutoff, 0.0);
  lightingreset();
}

TEST(Lighting, ModesOfTheSetUp) {
  // Codes in turn from the start, and the state after each: set-up done,
  // image mode, colour tables ready. An image mode ignores the screen's
  // codes until -1; the lighting values stay as the commands left them.
  struct Step {
    hxint code, setup, imagemode, tablesready;
  } steps[] = {
      {-2, 0, 2, 0}, {1, 0, 2, 0}, {-1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 1}, {-3, 1, 3, 0},
      {0, 1, 3, 0},  {-1, 1, 0, 0}, {1, 1, 0, 1}, {-4, 1, 0, 1}, {-2, 1, 2, 0},
  };
  lightingreset();
  ambientconst(0.4);
  for (const Step& s : steps) {
    lightmode(s.code);
    EXPECT_EQ(lighting.setup, s.setup) << s.code;
    EXPECT_EQ(lighting.imagemode, s.imagemode) << s.code;
    EXPECT_EQ(lighting.tablesready, s.tablesready) << s.code;
  }
  EXPECT_EQ(lighting.ambient, 0.4);
  lightingreset();
}

}  // namespace
