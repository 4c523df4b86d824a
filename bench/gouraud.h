// The plain C++ loop the shaded pictures' benchmarks compare with: a
// projected quadrilateral's corner levels from its normal (ambient and the
// two lights' diffuse terms of the current colour, 0..255), and a Gouraud
// triangle (edge functions over its bounding box, depth and three colours
// interpolated) into a 32-bit image with a 16-bit depth buffer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <vector>

#include "graphics/shaded/lighting.h"

namespace hxbench {

// A projected quadrilateral: raster rows, columns and depths.
struct Gface {
  double i[4], j[4], z[4];
};

// The plain loop's lights: the corner levels of a face from its normal in
// the picture frame, ambient and two diffuse terms, 0..255.
inline void gouraudlevels(const Gface& f, double kappa, double lv[3]) {
  const double a[3] = {f.j[1] - f.j[0], f.i[1] - f.i[0], kappa * (f.z[1] - f.z[0])};
  const double b[3] = {f.j[3] - f.j[0], f.i[3] - f.i[0], kappa * (f.z[3] - f.z[0])};
  double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& c : n) c /= len;
  const hx::Lighting& l = hx::lighting;
  const double d1 = std::max(0.0, n[0] * l.dir[0][0] + n[1] * l.dir[0][1] + n[2] * l.dir[0][2]);
  const double d2 = std::max(0.0, n[0] * l.dir[1][0] + n[1] * l.dir[1][1] + n[2] * l.dir[1][2]);
  for (int c = 0; c < 3; ++c) lv[c] = std::clamp(l.ambterm[c] + l.l1term[c] * d1 + l.l2term[c] * d2, 0.0, 255.0);
}

// One Gouraud triangle into the plain side x side image and depth buffer.
inline void gouraudtri(std::vector<std::uint32_t>& img, std::vector<std::int16_t>& dep, int side, const double* x,
                       const double* y, const double* z, const double (*c)[3]) {
  const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (std::fabs(area) < 1e-12) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
  const int x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
  const int y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
  const double inv = 1.0 / area;
  for (int py = y0; py <= y1; ++py) {
    const double cy = py + 0.5;
    for (int px = x0; px <= x1; ++px) {
      const double cx = px + 0.5;
      const double w0 = ((x[1] - cx) * (y[2] - cy) - (x[2] - cx) * (y[1] - cy)) * inv;
      const double w1 = ((x[2] - cx) * (y[0] - cy) - (x[0] - cx) * (y[2] - cy)) * inv;
      const double w2 = 1.0 - w0 - w1;
      if (w0 < 0.0 || w1 < 0.0 || w2 < 0.0) continue;
      const double d = w0 * z[0] + w1 * z[1] + w2 * z[2];
      const std::size_t at = static_cast<std::size_t>(py) * side + static_cast<std::size_t>(px);
      if (!(d >= dep[at])) continue;
      dep[at] = static_cast<std::int16_t>(d);
      std::uint32_t v = 0;
      for (int k = 0; k < 3; ++k)
        v |= static_cast<std::uint32_t>(w0 * c[0][k] + w1 * c[1][k] + w2 * c[2][k] + 0.5) << (8 * k);
      img[at] = v;
    }
  }
}


}  // namespace hxbench
