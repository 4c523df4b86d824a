// The X layer of a display that takes the shaded raster as an off-screen
// image: image mode *mode (0 the window, 1 grey, 2 colour), side x side
// pixels at 32 bits (colour) or 8 (grey), the background all bits set,
// every palette colour 0x696969; and its colour report, 256 levels a
// channel. For the view pictures' tests and benchmark without a server.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "graphics/devices/picout.h"
#include "graphics/shaded/lighting.h"

namespace hxtest {

inline hx::hxint imagelayerside = 64;
inline hx::hxint imagelayermode = 2;

inline hx::Xpicture imagelayer(hx::hxint side, hx::hxint mode) {
  using namespace hx;
  imagelayerside = side;
  imagelayermode = mode;
  Xpicture x;
  x.displayopen = [] { return true; };
  x.picwinready = [](hxint) -> hxint { return 1; };
  x.imgmode = []() -> hxint { return imagelayermode; };
  x.imgsize = [](hxint& w, hxint& h) { w = h = imagelayerside; };
  x.imgcreate = []() -> hxint { return 1; };
  x.imgdepth = []() -> hxint { return imagelayermode == 1 ? 8 : 32; };
  x.imgwords = []() -> hxint { return imagelayerside * imagelayerside * (imagelayermode == 1 ? 8 : 32) / 32; };
  x.imgwidth = []() -> hxint { return imagelayerside; };
  x.imgheight = []() -> hxint { return imagelayerside; };
  x.imgclear = [](std::uint32_t* b, hxint, hxint) {
    std::fill(b, b + imagelayerside * imagelayerside * (imagelayermode == 1 ? 8 : 32) / 32, 0xffffffffu);
  };
  x.imgmasks = [](std::uint32_t m[4]) {
    if (imagelayermode == 1) m[0] = 0xffu, m[1] = 0xff00u, m[2] = 0xff0000u, m[3] = 0xff000000u;
    else m[0] = 0xffffffffu, m[1] = m[2] = m[3] = 0;
  };
  x.imgrgb = [](hxint, const std::uint32_t m[4], std::uint32_t o[4]) {
    for (int k = 0; k < 4; ++k) o[k] = (imagelayermode == 1 ? 0x69696969u : 0x696969u) & m[k];
    return true;
  };
  x.rasterext = [](double e[4]) {
    e[0] = e[1] = static_cast<double>(imagelayerside - 1);
    e[2] = e[3] = 0.0;
  };
  return x;
}

inline void imagecolours(hx::Colorinfo& c) {
  c.ncolors = 1 << 24;
  for (int k = 0; k < 3; ++k) c.levels[k] = 256, c.mult[k] = 1, c.shift[k] = 8 * k;
}

// Palette colour c as red c, blue 0x80 (a colour image word: red lowest).
inline std::uint32_t palettecolour(hx::hxint c) { return 0x800000u | static_cast<std::uint32_t>(c & 0xff); }

// The colour image layer of side x side pixels whose palette colours are
// palettecolour's, with its colour report, no texts and the character
// size 0.01 x 0.02, viewport 1 the whole window.
inline void palettelayer(hx::hxint side) {
  using namespace hx;
  Xpicture x = imagelayer(side, 2);
  x.imgrgb = [](hxint c, const std::uint32_t m[4], std::uint32_t o[4]) {
    for (int k = 0; k < 4; ++k) o[k] = palettecolour(c < 0 ? -c : c) & m[k];
    return true;
  };
  setxpicture(x);
  setcolorinfohook(imagecolours);
  setdrawtexthook([](double, double, std::string_view, hxint) {});
  setcharsizehook([](double& w, double& h) { w = 0.01, h = 0.02; });
  vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
}

}  // namespace hxtest
