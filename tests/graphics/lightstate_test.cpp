// The lighting's set-up over the display's colours (direct colour, colour
// cube, grey ramp, none) and the image modes; the shading formula, the
// cut-off, the pixel values of a colour and of an identity in both image
// modes, the grid-lines switch; the dither tables sized by the levels and
// every level held to its table, in the fills' pixels of every visual type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/shaded/vwraster.h"

namespace lightstatetest {

using namespace hx;

Colorinfo display;
void report(Colorinfo& c) { c = display; }

// A direct-colour display of 2^24 colours (red in the high byte).
Colorinfo direct() {
  Colorinfo c;
  c.ncolors = 1 << 24;
  for (int k = 0; k < 3; ++k) {
    c.levels[k] = 256;
    c.mult[k] = 1 << (8 * (2 - k));
    c.shift[k] = 8 * (2 - k);
    c.chantab[k].resize(256);
    for (std::uint64_t v = 0; v < 256; ++v) c.chantab[k][v] = v << (8 * (2 - k));
  }
  return c;
}
// A 256-colour display with a 16 x 4 x 4 cube, cell k holding 255 - k.
Colorinfo cube() {
  Colorinfo c;
  c.ncolors = 256;
  c.levels[0] = 16, c.levels[1] = 4, c.levels[2] = 4;
  c.mult[0] = 1, c.mult[1] = 16, c.mult[2] = 64;
  for (std::uint64_t k = 0; k < 256; ++k) c.cube.push_back(255 - k);
  return c;
}
// A grey display of 64 levels, ramp entry k holding 2 k + 1.
Colorinfo grey() {
  Colorinfo c;
  c.ncolors = 64;
  c.levels[0] = 64;
  c.chantab[0].resize(256);
  for (std::uint64_t k = 0; k < 256; ++k) c.chantab[0][k] = 2 * k + 1;
  return c;
}

void screen(const Colorinfo& c) {
  lightingreset();
  display = c;
  setcolorinfohook(report);
  lightmode(0);
}

struct Restore {
  ~Restore() {
    setcolorinfohook(nullptr);
    lightingreset();
  }
};

TEST(Lightstate, SetUpOfTheScreen) {
  Restore restore;
  screen(direct());
  EXPECT_EQ(lighting.setup, 1);
  EXPECT_EQ(lighting.visual, vwvisual::direct);
  EXPECT_EQ(lighting.lighton, 2);
  EXPECT_EQ(lighting.eye[2], 1.0);
  EXPECT_NEAR(lighting.dir[0][0], 0.602 / 0.99924, 1e-5);
  EXPECT_NEAR(lighting.cutoff, 0.0064932, 1e-7);

  screen(cube());
  EXPECT_EQ(lighting.visual, vwvisual::cube);
  EXPECT_EQ(lighting.maxima[0], 15);
  EXPECT_EQ(lighting.maxima[2], 3);
  // The dither tables hold every intensity step of the levels: red 0..135.
  EXPECT_EQ(lighting.dithtab[0].size(), 9u * 136);
  EXPECT_EQ(lighting.dithtab[1].size(), 9u * 28);
  EXPECT_EQ(lighting.dithtab[0][9 * 135 + 8], 15);
  // Step 10 (level 1 and 1/9): above the red matrix's 1 the next level.
  EXPECT_EQ(lighting.dithtab[0][9 * 10 + 0], 2);
  EXPECT_EQ(lighting.dithtab[0][9 * 10 + 1], 1);

  // A cube display that claims more levels than a cube can hold: held to
  // 256, and its tables sized so.
  Colorinfo wide = cube();
  wide.levels[0] = 100000;
  screen(wide);
  EXPECT_EQ(lighting.levels[0], 256);
  EXPECT_EQ(lighting.dithtab[0].size(), 9u * (9 * 255 + 1));

  screen(grey());
  EXPECT_EQ(lighting.visual, vwvisual::greyramp);
  EXPECT_EQ(lighting.levels[2], 64);
  EXPECT_EQ(lighting.maxima[0], 63);
  EXPECT_EQ(lighting.mult[1], 1);

  // No display: nothing shades, no defaults.
  screen(Colorinfo{});
  EXPECT_EQ(lighting.visual, vwvisual::none);
  EXPECT_EQ(lighting.lighton, 0);
  EXPECT_EQ(lighting.eye[2], 0.0);
}

TEST(Lightstate, ImageModesBeforeAndAfterTheSetUp) {
  Restore restore;
  lightingreset();
  display = direct();
  setcolorinfohook(report);
  lightmode(-2);
  EXPECT_EQ(lighting.setup, 0);
  EXPECT_EQ(lighting.visual, vwvisual::greyimage);
  EXPECT_EQ(lighting.levels[1], 256);
  EXPECT_EQ(lighting.eye[2], 1.0);  // the defaults
  EXPECT_EQ(lighting.lighton, 2);
  lightmode(1);
  EXPECT_EQ(lighting.visual, vwvisual::greyimage);
  lightmode(-1);
  lightmode(1);
  EXPECT_EQ(lighting.setup, 1);
  EXPECT_EQ(lighting.visual, vwvisual::direct);
  // The lighting switch survives the image mode and the way back.
  setlighton(0);
  lightmode(-3);
  EXPECT_EQ(lighting.visual, vwvisual::colourimage);
  EXPECT_EQ(lighting.mult[2], 65536);
  EXPECT_EQ(lighting.maxima[1], 255);
  lightmode(-1);
  EXPECT_EQ(lighting.lighton, 0);
}

TEST(Lightstate, PixelValuesOfTheImageModes) {
  Restore restore;
  Vwraster col, gr;
  const std::uint32_t whole[1] = {0xffffffffu};
  const std::uint32_t bytes[4] = {0xffu, 0xff00u, 0xff0000u, 0xff000000u};
  ASSERT_TRUE(vwrastermake(col, 2, 2, 32, whole));
  ASSERT_TRUE(vwrastermake(gr, 2, 4, 8, bytes));
  lightingreset();
  lightmode(-3);
  std::uint32_t out[8];
  pixelvalue(col, 1.0, 0.5, 0.0, out);
  EXPECT_EQ(out[0], 255u + 256u * 128u);
  EXPECT_DOUBLE_EQ(lighting.scaled[1], 127.5);
  EXPECT_DOUBLE_EQ(lighting.ambterm[1], 0.15 * 127.5);
  EXPECT_DOUBLE_EQ(lighting.l2term[2], 0.8 * 1.5 * 0.0);
  EXPECT_DOUBLE_EQ(lighting.specterm[0], 255.0);
  // Levels beyond the range are held to it, not wrapped.
  pixelvalue(col, 1.2, -0.5, 1.0, out);
  EXPECT_EQ(out[0], 255u + 65536u * 255u);
  lightmode(-2);
  pixelvalue(gr, 1.0, 0.0, 0.0, out);  // 0.3 x 255 = 76.5
  EXPECT_EQ(out[0], 77u);
  EXPECT_EQ(out[1], 77u << 8);
  EXPECT_EQ(out[3], 77u << 24);

  // Identity colours: 0, -1 as 8096634, the most negative without overflow.
  double a[3], b[3];
  idrgb(0, a);
  EXPECT_DOUBLE_EQ(a[0], 71.0 / 255);
  EXPECT_DOUBLE_EQ(a[1], 2.0 / 255);
  EXPECT_DOUBLE_EQ(a[2], 65.0 / 255);
  idrgb(-1, a);
  idrgb(8096634, b);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(a[c], b[c]);
  idrgb(std::numeric_limits<hxint>::min(), a);
  for (const double v : a) EXPECT_TRUE(v > 0.0 && v <= 1.0);
  lightmode(-3);
  idcolor(col, 0, out);
  EXPECT_EQ(out[0], 71u + 256u * 2u + 65536u * 65u);
}

TEST(Lightstate, GreyScaleAndGridSwitch) {
  Restore restore;
  screen(direct());
  setgreyscale(1);
  Vwraster r;
  const std::uint32_t whole[1] = {0xffffffffu};
  ASSERT_TRUE(vwrastermake(r, 1, 1, 32, whole));
  std::uint32_t out[8];
  pixelvalue(r, 1.0, 0.0, 0.0, out);
  EXPECT_EQ(out[0], 77u * 0x010101u);

  EXPECT_EQ(viewgridflag(5), -1);
  EXPECT_EQ(lighting.gridlines, 1);
  EXPECT_EQ(viewgridflag(0), -1);
  EXPECT_EQ(viewgridflag(5), 0);
  EXPECT_EQ(viewgridflag(1), 0);
  EXPECT_EQ(viewgridflag(1), -1);
}

TEST(Lightstate, ShadingFormula) {
  Restore restore;
  lightingreset();
  lightmode(-3);
  surfcolor(0.5, 0.5, 0.5);
  // Facing away from both lights: the ambient term alone.
  lightdir(0.0, 0.0, 1.0, 1);
  lightdir(0.6, 0.0, 0.8, 2);
  const double away[3] = {0.0, 0.0, -1.0};
  double lv[3];
  lightlevels(away, 1, lv);
  EXPECT_DOUBLE_EQ(lv[0], 0.15 * 127.5);
  // Two-sided: turned over first, so lit as (0, 0, 1): both lights, the
  // highlight of light 1 straight back to the eye (1 to the 8th).
  twosided(1);
  lightlevels(away, 1, lv);
  EXPECT_DOUBLE_EQ(lv[0], 255.0);  // held at the top level
  // Light 2 reflects to (-0.6, 0, 0.8): 0.8^8 = 0.1678 above the cut-off.
  surfcolor(0.0, 0.0, 0.0);
  specularcolor(0.1, 0.1, 0.1);
  lightlevels(away, 1, lv);
  EXPECT_NEAR(lv[1], 0.1 * 255.0 * (1.0 + std::pow(0.8, 8)), 1e-12);
  // Below the cut-off no highlight: at power 256 the cut-off exp(-40.3 / 256)
  // = 0.854 is above 0.8, and light 1 keeps 1^256.
  specularpower(256);
  lightlevels(away, 1, lv);
  EXPECT_NEAR(lv[1], 0.1 * 255.0, 1e-12);
  EXPECT_DOUBLE_EQ(ipow(0.5, 10), std::pow(0.5, 10));
  EXPECT_EQ(ipow(3.0, 0), 1.0);
}

// The fills' pixels in every visual type: a flat square (shading off) of
// colour (1, 0.5, 1/3) into an 8-bit or 32-bit raster, pixel (3, 4).
TEST(Lightstate, FlatPixelsOfEveryVisual) {
  Restore restore;
  struct Case {
    const char* what;
    Colorinfo info;
    hxint mode;  // 0 the screen, -2, -3 an image mode
    hxint bits;
    std::uint32_t want;
  };
  const Case cases[] = {
      {"direct", direct(), 0, 32, 0xff8055u},
      // Cube levels 9 x (15, 1.5, 1) = 135, 13.5 -> 14, 9; cell (3 mod 3, 4
      // mod 3) = 1: red 15, green step 14 -> 1 (14 mod 9 = 5 < 8), blue 1:
      // cell 15 + 16 + 64 holds 255 - 95.
      {"cube", cube(), 0, 8, (255u - 95u) << 0},
      // 0.3 x 63 + 0.59 x 31.5 + 0.11 x 21 = 39.795 -> ramp entry 40.
      {"grey ramp", grey(), 0, 8, 2u * 40u + 1u},
      {"grey image", Colorinfo{}, -2, 8, 0u},
      {"colour image", Colorinfo{}, -3, 32, 255u + 256u * 128u + 65536u * 85u},
  };
  for (const Case& c : cases) {
    lightingreset();
    display = c.info;
    setcolorinfohook(report);
    lightmode(c.mode);
    setlighton(0);
    Vwraster r;
    const std::uint32_t whole[1] = {0xffffffffu};
    const std::uint32_t bytes[4] = {0xffu, 0xff00u, 0xff0000u, 0xff000000u};
    ASSERT_TRUE(vwrastermake(r, 8, 8, c.bits, c.bits == 8 ? bytes : whole));
    surfcolor(1.0, 0.5, 1.0 / 3.0);
    double i[4] = {2.5, 7.5, 7.5, 2.5}, j[4] = {2.5, 2.5, 7.5, 7.5}, z[4] = {10, 10, 10, 10};
    hxint mode = 0;
    Vwquadedges e;
    vwquadfill(r, i, j, z, 2.5, 7.5, mode, e);
    const std::uint32_t word = r.pixels[r.word(3, 4)];
    const hxint k = 4 % r.npw;
    const std::uint32_t pixel = (word & r.fieldmask[k]) >> (c.bits == 8 ? 8 * k : 0);
    std::uint32_t want = c.want;
    if (c.mode == -2) want = static_cast<std::uint32_t>(std::lround(255.0 * (0.3 + 0.59 * 0.5 + 0.11 / 3.0)));
    EXPECT_EQ(pixel, want) << c.what;
  }
  // The levels of the largest colour: red step 135 in the cube's table, a
  // flat level above the channel tables' last entry held to it.
  lightingreset();
  display = cube();
  lightmode(0);
  setlighton(0);
  Vwraster r;
  const std::uint32_t bytes[4] = {0xffu, 0xff00u, 0xff0000u, 0xff000000u};
  ASSERT_TRUE(vwrastermake(r, 8, 8, 8, bytes));
  vwrasterclear(r, 0x11111111u);
  surfcolor(1.0, 1.0, 1.0);
  double i[4] = {2.5, 7.5, 7.5, 2.5}, j[4] = {2.5, 2.5, 7.5, 7.5}, z[4] = {10, 10, 10, 10};
  hxint mode = 0;
  Vwquadedges e;
  vwquadfill(r, i, j, z, 2.5, 7.5, mode, e);
  EXPECT_EQ(r.pixels[r.word(2, 4)], 0x11111111u);
  for (hxint row = 3; row <= 6; ++row)
    for (hxint col = 3; col <= 6; ++col)
      EXPECT_EQ((r.pixels[r.word(row, col)] >> (8 * (col % 4))) & 0xffu, 0u) << row << "," << col;
  lightingreset();
  display = direct();
  lightmode(0);
  setlighton(0);
  ASSERT_TRUE(vwrastermake(r, 8, 8, 8, bytes));
  surfcolor(1.01, 1.01, 1.01);  // level 257.55
  double i2[4] = {2.5, 7.5, 7.5, 2.5}, j2[4] = {2.5, 2.5, 7.5, 7.5};
  vwquadfill(r, i2, j2, z, 2.5, 7.5, mode, e);
  EXPECT_EQ(r.pixels[r.word(3, 4)] & 0xffu, 0xffu);
}

}  // namespace lightstatetest
