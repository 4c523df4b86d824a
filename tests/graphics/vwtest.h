// The small shaded rasters of the fill and stroke tests: 8 x 8 rasters of
// one word a pixel, the lighting in the colour image mode, and the pixels
// or depths written as a picture of "#" and "." row by row.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwraster.h"

namespace hxtest {

// A fake X layer colour: palette colour c is pixel value c.
inline bool vwindexrgb(hx::hxint c, const std::uint32_t[4], std::uint32_t out[4]) {
  out[0] = static_cast<std::uint32_t>(c);
  return true;
}

// A fake X layer colour for the passes' tests: palette colour c shows
// 1000 + c.
inline bool vwpalette1000(hx::hxint c, const std::uint32_t[4], std::uint32_t out[4]) {
  out[0] = static_cast<std::uint32_t>(1000 + c), out[1] = out[2] = out[3] = 0;
  return true;
}

// A square raster of 32-bit pixels (8 x 8 unless said), cleared to 0, the
// line colour 1.
inline hx::Vwraster vwraster8(hx::hxint side = 8) {
  hx::Vwraster r;
  const std::uint32_t whole[1] = {0xffffffffu};
  EXPECT_TRUE(hx::vwrastermake(r, side, side, 32, whole));
  hx::vwcolortable(r, 1, r.linepix);
  return r;
}

// The same with the lighting reset into the colour image mode, shading on
// or off, the normals' frame 1, 1.
inline hx::Vwraster vwimage8(bool lit, hx::hxint side = 8) {
  hx::lightingreset();
  hx::lightmode(-3);
  hx::setlighton(lit ? 2 : 0);
  hx::setnormalframe(1.0, 1.0);
  return vwraster8(side);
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

// The signed distance of point (pi, pj) from the boundary of the convex
// polygon of n corners (rows i, columns j): positive inside.
inline double vwinside(const double* i, const double* j, int n, double pi, double pj) {
  double area = 0.0;
  for (int k = 0; k < n; ++k) area += i[k] * j[(k + 1) % n] - i[(k + 1) % n] * j[k];
  double d = 1e300;
  for (int k = 0; k < n; ++k) {
    const int m = (k + 1) % n;
    const double ei = i[m] - i[k], ej = j[m] - j[k], len = std::hypot(ei, ej);
    if (len > 0.0) d = std::min(d, (ei * (pj - j[k]) - ej * (pi - i[k])) / len * (area > 0.0 ? 1.0 : -1.0));
  }
  return d;
}

// A random convex polygon of n corners (3 or 4) about (12, 12) of radius 3
// to 11, in cyclic order; false when the draw is not convex.
inline bool vwconvex(std::mt19937& g, int n, double* i, double* j) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  double a[4];
  for (int k = 0; k < n; ++k) a[k] = 2.0 * M_PI * u(g);
  for (int k = 1; k < n; ++k)  // in order of angle
    for (int m = k; m > 0 && a[m] < a[m - 1]; --m) std::swap(a[m], a[m - 1]);
  for (int k = 0; k < n; ++k) {
    const double r = 3.0 + 8.0 * u(g);
    i[k] = 12.0 + r * std::sin(a[k]);
    j[k] = 12.0 + r * std::cos(a[k]);
  }
  for (int k = 0; k < n; ++k) {
    const int m = (k + 1) % n, q = (k + 2) % n;
    if ((i[m] - i[k]) * (j[q] - j[m]) - (j[m] - j[k]) * (i[q] - i[m]) > 0.0) return false;
  }
  return true;
}

}  // namespace hxtest
