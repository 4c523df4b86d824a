// The current part in the part phase's "display" picture on a recording
// sink: a turned cube's hidden cell sides removed and its visible ones drawn
// whole, a face left out by the face maps neither filled nor outlined, the
// quadratic faces, the selected edges, and the special polygons drawn with
// their hidden pieces dashed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/partdisp.h"
#include "graphics/view/partwalk.h"
#include "part/bitfield.h"
#include "part/dispmaps.h"
#include "tests/graphics/canvas.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace hlparttest {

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
  double covered(const hl::Recsink& r, hxint p, hxint q) const {
    const double ax = x[p - 1], ay = y[p - 1], dx = x[q - 1] - ax, dy = y[q - 1] - ay;
    const double len = std::hypot(dx, dy);
    std::vector<std::pair<double, double>> iv;
    for (std::size_t k = 0; k + 3 < r.seg.size(); k += 4) {
      double t[2];
      bool on = true;
      for (int e = 0; e < 2; ++e) {
        const double px = r.seg[k + 2 * e] - ax, py = r.seg[k + 2 * e + 1] - ay;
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

TEST(Hlpart, TurnedCubeShowsExactlyItsVisibleSidesWhole) {
  hxtest::Session session;
  for (const hxint res : {128, 400}) {
    const std::vector<hxint> l = {1, 4};
    hxtest::blockpart(l, l, l);
    const Cube c(4);
    const hl::Partscene s = c.scene();
    hl::Visraster r(res, res);
    hl::hlfillpart(r, s);
    hl::Recsink out;
    hxtest::Canvas canvas;
    canvas.width = 3;
    hl::hldrawpart(r, s, out);
    EXPECT_EQ(canvas.width, 3);  // the width the pass found
    const double cell = 1.0 / static_cast<double>(res);
    hxint seen = 0;
    for (const Side& e : sides(c)) {
      const double len = std::hypot(c.x[e.p - 1] - c.x[e.q - 1], c.y[e.p - 1] - c.y[e.q - 1]);
      const double got = c.covered(out, e.p, e.q);
      // A side on a face toward the viewer whole; one on faces turned away
      // only where it meets a visible side (0.33 of a cell past a change).
      if (e.seen) {
        EXPECT_GE(got, len - 2.0 * cell) << res << " " << e.p << "-" << e.q;
      } else {
        EXPECT_LE(got, 2.0 * cell) << res << " " << e.p << "-" << e.q;
      }
      seen += e.seen ? 1 : 0;
    }
    // Three faces of 3 x 3 cells (their shared edges on both faces), and the
    // six sides of the silhouette again on the faces turned away.
    EXPECT_EQ(seen, 3 * 24 + 6 * 3);
  }
}

TEST(Hlpart, FaceLeftOutByTheMapsShowsTheLinesBehindIt) {
  hxtest::Session session;
  const std::vector<hxint> l = {1, 4};
  hxtest::blockpart(l, l, l);
  const Cube c(4);
  // The face toward the viewer normal to k: the faces behind it show through.
  const bool high = front(c, 2, true);
  bfput1(regfacemaps() + 2 * bfmaptab.regface, facebit(2, 1, 1, high ? 2 : 1), 1);
  regionedgemaps();
  const hl::Partscene s = c.scene();
  hl::Visraster r(256, 256);
  hl::hlfillpart(r, s);
  hl::Recsink out;
  hxtest::Canvas canvas;
  hl::hldrawpart(r, s, out);
  // Its inner sides are gone; sides of the faces turned away that were
  // hidden now show whole through the opening.
  const hxint k = high ? 4 : 1;
  EXPECT_EQ(c.covered(out, c.at(2, 2, k), c.at(3, 2, k)), 0.0);
  hxint through = 0;
  for (const Side& e : sides(c)) {
    const double len = std::hypot(c.x[e.p - 1] - c.x[e.q - 1], c.y[e.p - 1] - c.y[e.q - 1]);
    if (!e.seen && c.covered(out, e.p, e.q) >= len - 2.0 / 256.0) ++through;
  }
  EXPECT_GE(through, 4);
}

TEST(Hlpart, QuadraticFacesDrawTheirBorderOnly) {
  hxtest::Session session;
  // Full nodes 1..5 a direction, reduced 1, 5: two quadratic faces a side.
  const std::vector<hxint> l = {1, 5};
  hxtest::blockpart(l, l, l);
  const Cube c(5);
  hl::Partscene s = c.scene(2);
  for (const bool centre : {false, true}) {
    s.centre = centre;
    hl::Visraster r(256, 256);
    hl::hlfillpart(r, s);
    hl::Recsink out;
    hxtest::Canvas canvas;
    hl::hldrawpart(r, s, out);
    const bool high = front(c, 2, true);
    const hxint k = high ? 5 : 1;
    const double len = std::hypot(c.x[c.at(3, 1, k) - 1] - c.x[c.at(3, 2, k) - 1],
                                  c.y[c.at(3, 1, k) - 1] - c.y[c.at(3, 2, k) - 1]);
    // The border between the quadratic faces is drawn, the mid-lines are not.
    EXPECT_GE(c.covered(out, c.at(3, 1, k), c.at(3, 2, k)), len - 2.0 / 256.0) << centre;
    EXPECT_EQ(c.covered(out, c.at(2, 1, k), c.at(2, 2, k)), 0.0) << centre;
  }
}

TEST(Hlpart, SpecialPolygonsDashTheirHiddenPieces) {
  hxtest::Session session;
  const std::vector<hxint> l = {1, 4};
  hxtest::blockpart(l, l, l);
  const Cube c(4);
  hl::Partscene s = c.scene();
  s.linewidth = 1.6;
  hl::Visraster r(256, 256);
  hl::hlfillpart(r, s);
  // A cell of the face turned away normal to k (behind the part), then one
  // of the face toward the viewer.
  const bool high = front(c, 2, true);
  const hxint kb = high ? 1 : 4, kf = high ? 4 : 1;
  const std::vector<std::int64_t> list = {c.at(2, 2, kb), c.at(3, 2, kb), c.at(3, 3, kb), c.at(2, 3, kb),
                                          c.at(2, 2, kf), c.at(3, 2, kf), c.at(3, 3, kf), c.at(2, 3, kf),
                                          c.at(2, 2, kf), c.at(3, 2, kf), 999, c.at(2, 3, kf)};
  hxtest::Canvas canvas;
  canvas.width = 1;
  for (const hxint n4 : {1, 2, 3}) {
    hl::Recsink out;
    hl::Visraster t = r;
    hl::hldashfaces(t, s, list.data(), n4, 0, 0, out);
    EXPECT_EQ(canvas.width, 1);
    EXPECT_EQ(canvas.pen, 2);
    const hxint p = c.at(2, 2, kb), q = c.at(3, 2, kb);
    const double len = std::hypot(c.x[p - 1] - c.x[q - 1], c.y[p - 1] - c.y[q - 1]);
    const double hidden = c.covered(out, p, q);
    // The hidden side dashed: drawn for about half its length.
    EXPECT_GT(hidden, 0.2 * len) << n4;
    EXPECT_LT(hidden, 0.8 * len) << n4;
    if (n4 >= 2) {
      const hxint a = c.at(2, 2, kf), b = c.at(3, 2, kf);
      EXPECT_GE(c.covered(out, a, b), std::hypot(c.x[a - 1] - c.x[b - 1], c.y[a - 1] - c.y[b - 1]) - 2.0 / 256.0);
    }
    // An entry naming a node outside the part draws nothing more.
    if (n4 == 3) {
      hl::Recsink two;
      hl::Visraster u = r;
      hl::hldashfaces(u, s, list.data(), 2, 0, 0, two);
      EXPECT_EQ(out.seg, two.seg);
    }
  }
}

}  // namespace hlparttest
