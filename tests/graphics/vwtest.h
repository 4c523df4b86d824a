// The small shaded rasters of the fill and stroke tests: 8 x 8 rasters of
// one word a pixel, the lighting in the colour image mode, and the pixels
// or depths written as a picture of "#" and "." row by row.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwraster.h"

namespace hxtest {

// An 8 x 8 raster of 32-bit pixels, cleared to 0, the line colour 1.
inline hx::Vwraster vwraster8() {
  hx::Vwraster r;
  const std::uint32_t whole[1] = {0xffffffffu};
  EXPECT_TRUE(hx::vwrastermake(r, 8, 8, 32, whole));
  hx::vwcolortable(r, 1, r.linepix);
  return r;
}

// The same with the lighting reset into the colour image mode, shading on
// or off, the normals' frame 1, 1.
inline hx::Vwraster vwimage8(bool lit) {
  hx::lightingreset();
  hx::lightmode(-3);
  hx::setlighton(lit ? 2 : 0);
  hx::setnormalframe(1.0, 1.0);
  return vwraster8();
}

// "#" where a pixel word is not 0 (pixels) or a depth was written (depths).
inline std::string vwpicture(const hx::Vwraster& r, bool depths) {
  std::string s;
  for (hx::hxint i = 0; i < r.nrow; ++i) {
    for (hx::hxint j = 0; j < r.ncol; ++j)
      s += (depths ? r.depth[r.at(i, j)] != 0 : r.pixels[r.word(i, j)] != 0) ? '#' : '.';
    s += '\n';
  }
  return s;
}

}  // namespace hxtest
