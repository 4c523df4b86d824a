// The plain C++ loop the shaded pictures' benchmarks compare with, and the
// block surface they draw: a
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
#include "graphics/shaded/vwraster.h"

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

// One Gouraud triangle into the plain width x height image and depth
// buffer (row by row).
inline void gouraudtri(std::vector<std::uint32_t>& img, std::vector<std::int16_t>& dep, int width, int height,
                       const double* x, const double* y, const double* z, const double (*c)[3]) {
  const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (std::fabs(area) < 1e-12) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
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
      const std::size_t at = static_cast<std::size_t>(py) * width + static_cast<std::size_t>(px);
      if (!(d >= dep[at])) continue;
      dep[at] = static_cast<std::int16_t>(d);
      std::uint32_t v = 0;
      for (int k = 0; k < 3; ++k)
        v |= static_cast<std::uint32_t>(w0 * c[0][k] + w1 * c[1][k] + w2 * c[2][k] + 0.5) << (8 * k);
      img[at] = v;
    }
  }
}

// The same into a square side x side image.
inline void gouraudtri(std::vector<std::uint32_t>& img, std::vector<std::int16_t>& dep, int side, const double* x,
                       const double* y, const double* z, const double (*c)[3]) {
  gouraudtri(img, dep, side, side, x, y, z, c);
}

// A face flat-lit at its normal as two Gouraud triangles, corners 1 2 3
// and 1 3 4.
inline void gouraudface(std::vector<std::uint32_t>& img, std::vector<std::int16_t>& dep, int width, int height,
                        const Gface& f, double kappa) {
  double lv[3];
  gouraudlevels(f, kappa, lv);
  const double c[3][3] = {{lv[0], lv[1], lv[2]}, {lv[0], lv[1], lv[2]}, {lv[0], lv[1], lv[2]}};
  const double xa[3] = {f.j[0], f.j[1], f.j[2]}, ya[3] = {f.i[0], f.i[1], f.i[2]}, za[3] = {f.z[0], f.z[1], f.z[2]};
  const double xb[3] = {f.j[0], f.j[2], f.j[3]}, yb[3] = {f.i[0], f.i[2], f.i[3]}, zb[3] = {f.z[0], f.z[2], f.z[3]};
  gouraudtri(img, dep, width, height, xa, ya, za, c);
  gouraudtri(img, dep, width, height, xb, yb, zb, c);
}


// The faces of the surface of a block of n x n x n cells turned 30 degrees
// about x and y, in the rows, columns and depths (0..32762) of a width x
// height raster, corners counter-clockwise seen from outside; kappa the
// depth-to-pixel factor of their normals.
inline std::vector<Gface> blockfaces(int n, int width, int height, double& kappa) {
  const double a = M_PI / 6.0, ca = std::cos(a), sa = std::sin(a);
  auto project = [&](double x, double y, double z, double p[3]) {
    // About x, then about y; the block's centre at the origin.
    x -= 0.5, y -= 0.5, z -= 0.5;
    const double y1 = ca * y - sa * z, z1 = sa * y + ca * z;
    const double x2 = ca * x + sa * z1, z2 = -sa * x + ca * z1;
    p[0] = x2, p[1] = y1, p[2] = z2;
  };
  std::vector<Gface> faces;
  faces.reserve(static_cast<std::size_t>(6 * n * n));
  const double h = 1.0 / n;
  // Face k of the unit cube: a fixed axis at 0 or 1, two running axes.
  for (int axis = 0; axis < 3; ++axis)
    for (int end = 0; end < 2; ++end)
      for (int v = 0; v < n; ++v)
        for (int u = 0; u < n; ++u) {
          const double uu[4] = {u * h, (u + 1) * h, (u + 1) * h, u * h};
          const double vv[4] = {v * h, v * h, (v + 1) * h, (v + 1) * h};
          Gface f;
          for (int k = 0; k < 4; ++k) {
            const int c = end == 0 ? 3 - k : k;  // outward order on both ends
            double m[3];
            m[axis] = end;
            m[(axis + 1) % 3] = uu[c];
            m[(axis + 2) % 3] = vv[c];
            double p[3];
            project(m[0], m[1], m[2], p);
            f.j[k] = p[0], f.i[k] = p[1], f.z[k] = p[2];
          }
          faces.push_back(f);
        }
  // Into the image: 0.9 of its smaller side across the projected extent of the
  // unit cube's diagonal, depths over their range.
  const double scale = 0.9 * std::min(width, height) / std::sqrt(3.0);
  double zlo = 1e300, zhi = -1e300;
  for (const Gface& f : faces)
    for (const double z : f.z) zlo = std::min(zlo, z), zhi = std::max(zhi, z);
  double zorigin = 0.0, zscale = 0.0, zlim = 0.0;
  hx::vwdepthunits(zlo, zhi, 1e6, zorigin, zscale, zlim);
  for (Gface& f : faces)
    for (int k = 0; k < 4; ++k) {
      f.i[k] = height / 2.0 + scale * f.i[k];
      f.j[k] = width / 2.0 + scale * f.j[k];
      f.z[k] = (f.z[k] - zorigin) * zscale;
    }
  kappa = scale / zscale;
  return faces;
}

}  // namespace hxbench
