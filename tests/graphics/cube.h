// A turned cube for the hidden-line part tests: its full nodes in window
// units, the part picture's scene over them, the cell sides of its outer
// faces with whether a face toward the viewer holds them, and how much of a
// side the recorded pieces cover.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/partdisp.h"
#include "part/bitfield.h"
#include "part/dispmaps.h"

namespace hxcube {

using namespace hx;

// The full nodes of a unit cube of n nodes a direction turned 25 degrees
// about x and then 40 degrees about y (no hidden side then lies along a
// visible one), in window units (x, y in 0.15..0.85, depth
// larger nearer the viewer).
struct Cube {
  hxint n;
  std::vector<double> x, y, d;
  explicit Cube(hxint nodes) : n(nodes) {
    const double c = std::cos(0.4363323129985824), s = std::sin(0.4363323129985824);
    const double cy = std::cos(0.6981317007977318), sy = std::sin(0.6981317007977318);
    for (hxint k = 1; k <= n; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i) {
          double p[3];
          const hxint f[3] = {i, j, k};
          for (int e = 0; e < 3; ++e) p[e] = static_cast<double>(f[e] - 1) / static_cast<double>(n - 1) - 0.5;
          const double y1 = c * p[1] - s * p[2], z1 = s * p[1] + c * p[2];
          const double x2 = cy * p[0] + sy * z1, z2 = -sy * p[0] + cy * z1;
          x.push_back(0.5 + 0.35 * x2);
          y.push_back(0.5 + 0.35 * y1);
          d.push_back(z2);
        }
  }
  hxint at(hxint i, hxint j, hxint k) const { return i + n * ((j - 1) + n * (k - 1)); }
  hl::Partscene scene(hxint step = 1) const {
    hl::Partscene s;
    s.p.wx = Realarr(x.data());
    s.p.wy = Realarr(y.data());
    s.p.depth = Realarr(d.data());
    for (hxint& m : s.p.n) m = n;
    s.p.facemaps = regfacemaps();
    s.p.wf = bfmaptab.regface;
    s.p.edgemaps = regdrawnmaps();
    s.p.we = bfmaptab.regedge;
    s.step = step;
    s.zoff = -1.0, s.zscale = 10000.0;
    return s;
  }
  // How much of the side p-q the recorded pieces cover, in window units.
  double covered(const hl::Recsink& r, hxint p, hxint q) const { return covered(r.seg, 4, p, q); }
  // The same over pieces of stride words each (x1, y1, x2, y2 first).
  double covered(const std::vector<double>& seg, std::size_t stride, hxint p, hxint q) const {
    const double ax = x[p - 1], ay = y[p - 1], dx = x[q - 1] - ax, dy = y[q - 1] - ay;
    const double len = std::hypot(dx, dy);
    std::vector<std::pair<double, double>> iv;
    for (std::size_t k = 0; k + 3 < seg.size(); k += stride) {
      double t[2];
      bool on = true;
      for (int e = 0; e < 2; ++e) {
        const double px = seg[k + 2 * e] - ax, py = seg[k + 2 * e + 1] - ay;
        on = on && std::fabs(px * dy - py * dx) / len < 1e-4;
        t[e] = std::clamp((px * dx + py * dy) / (len * len), 0.0, 1.0);
      }
      if (on) iv.push_back(std::minmax(t[0], t[1]));
    }
    std::sort(iv.begin(), iv.end());
    double sum = 0.0, end = 0.0;
    for (auto [a, b] : iv) {
      a = std::max(a, end);
      if (b > a) sum += b - a, end = b;
    }
    return sum * len;
  }
};

// The outward normal of the cube's face normal to d at its low (false) or
// high side faces the viewer.
bool front(const Cube& c, int d, bool high) {
  const hxint o = c.at(1, 1, 1);
  const hxint f[3][3] = {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}};
  const hxint q = c.at(f[d][0], f[d][1], f[d][2]);
  const double dz = c.d[static_cast<std::size_t>(q - 1)] - c.d[static_cast<std::size_t>(o - 1)];
  return high ? dz > 0.0 : dz < 0.0;
}

// Every cell side of the cube's outer faces: its nodes and whether a face
// toward the viewer holds it.
struct Side {
  hxint p, q;
  bool seen;
};
std::vector<Side> sides(const Cube& c) {
  std::vector<Side> out;
  const hxint n = c.n;
  for (int d = 0; d < 3; ++d)
    for (int high = 0; high < 2; ++high) {
      const bool seen = front(c, d, high == 1);
      const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;
      for (hxint u = 1; u <= n; ++u)
        for (hxint v = 1; v <= n; ++v) {
          hxint f[3];
          f[d] = high == 1 ? n : 1;
          f[a] = u, f[b] = v;
          const hxint p = c.at(f[0], f[1], f[2]);
          for (int e : {a, b}) {
            if (f[e] == n) continue;
            hxint g[3] = {f[0], f[1], f[2]};
            ++g[e];
            out.push_back({p, c.at(g[0], g[1], g[2]), seen});
          }
        }
    }
  // A side on the cube's edges belongs to two faces: seen when either is.
  for (Side& e : out)
    for (const Side& o : out)
      if (std::minmax(e.p, e.q) == std::minmax(o.p, o.q)) e.seen = e.seen || o.seen;
  return out;
}

}  // namespace hxcube
