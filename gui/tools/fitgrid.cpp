// The point-set editor's sampled grids and point parameters: see fitgrid.h.
#include "gui/tools/fitgrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/elemgeom.h"
#include "geometry/curves/bspline.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/nrbkern.h"
#include "geometry/iges/nrbproj.h"
#include "geometry/projection/quadclosest.h"

namespace hx {

namespace {

double dist2(Vec3 a, Vec3 b) {
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// The squared distance from p to the box of a cell's corners.
double boxdist2(const Vec3 c[4], Vec3 p) {
  double d = 0.0;
  const auto axis = [&](double v, double a, double b, double e, double f) {
    const double lo = std::min({a, b, e, f}), hi = std::max({a, b, e, f});
    const double o = v < lo ? lo - v : v > hi ? v - hi : 0.0;
    d += o * o;
  };
  axis(p.x, c[0].x, c[1].x, c[2].x, c[3].x);
  axis(p.y, c[0].y, c[1].y, c[2].y, c[3].y);
  axis(p.z, c[0].z, c[1].z, c[2].z, c[3].z);
  return d;
}

// The box, widened by 0.5 % of each extent, and the largest cell diagonal.
void finish(Fitgrid& g) {
  for (int a = 0; a < 3; ++a) {
    const std::vector<double>& c = a == 0 ? g.x : a == 1 ? g.y : g.z;
    if (c.empty()) continue;
    const auto [lo, hi] = std::minmax_element(c.begin(), c.end());
    const double w = 0.005 * (*hi - *lo);
    g.box[2 * a] = *lo - w;
    g.box[2 * a + 1] = *hi + w;
  }
  double dmin = 0.0;
  g.diag = 0.0;
  if (g.nu >= 2 && g.nv >= 2)
    blkseglen(g.nu, g.nv, 1, g.x.data(), g.y.data(), g.z.data(), 1, 1, 1, g.nu, g.nv, 1, dmin, g.diag);
}

// One row of a polygon (3 values a point, s apart) copied out.
std::vector<double> polygon(const Fitsurf& f, bool alongu, hxint at) {
  std::vector<double> p;
  const hxint n = alongu ? f.nu() : f.nv();
  for (hxint k = 1; k <= n; ++k) {
    const double* q = alongu ? f.at(k, at) : f.at(at, k);
    p.insert(p.end(), q, q + 3);
  }
  return p;
}

}  // namespace

Bndsamples bndsample(const Fitsurf& f) {
  Bndsamples b;
  if (f.nu() < 1 || f.nv() < 1 || static_cast<hxint>(f.ku.size()) != f.mu ||
      static_cast<hxint>(f.kv.size()) != f.mv || static_cast<hxint>(f.net.size()) != 3 * f.nu() * f.nv())
    return b;
  const hxint n = bndsamplecount;
  b.nu = b.nv = n;
  const auto s3 = static_cast<std::size_t>(3 * n);
  b.bottom.resize(s3);
  b.top.resize(s3);
  b.right.resize(s3);
  b.left.resize(s3);
  b.u.resize(static_cast<std::size_t>(n));
  b.v.resize(static_cast<std::size_t>(n));
  const std::vector<double> bot = polygon(f, true, 1), top = polygon(f, true, f.nv());
  const std::vector<double> rgt = polygon(f, false, f.nu()), lft = polygon(f, false, 1);
  bsplsamplepair(f.ku.data(), f.mu, bot.data(), top.data(), f.nu(), b.u.data(), b.bottom.data(), b.top.data(), n);
  bsplsamplepair(f.kv.data(), f.mv, rgt.data(), lft.data(), f.nv(), b.v.data(), b.right.data(), b.left.data(), n);
  return b;
}

Fitgrid samplegrid(const Bndsamples& b) {
  Fitgrid g;
  if (b.nu < 2 || b.nv < 2) return g;
  g.nu = b.nu;
  g.nv = b.nv;
  g.block1 = b.v;
  g.block2 = b.u;
  const auto n = static_cast<std::size_t>(g.nu * g.nv);
  g.x.assign(n, 0.0);
  g.y.assign(n, 0.0);
  g.z.assign(n, 0.0);
  const auto put = [&](hxint i, hxint j, const double* p) {
    const auto k = static_cast<std::size_t>((i - 1) + g.nu * (j - 1));
    g.x[k] = p[0];
    g.y[k] = p[1];
    g.z[k] = p[2];
  };
  for (hxint i = 1; i <= g.nu; ++i) {
    put(i, 1, b.bottom.data() + 3 * (i - 1));
    put(i, g.nv, b.top.data() + 3 * (i - 1));
  }
  // The columns last: the corners are the right and left samples'.
  for (hxint j = 1; j <= g.nv; ++j) {
    put(1, j, b.left.data() + 3 * (j - 1));
    put(g.nu, j, b.right.data() + 3 * (j - 1));
  }
  gridblend(g.x.data(), g.y.data(), g.z.data(), g.nu, g.nv);
  finish(g);
  return g;
}

Gridhit gridproj(const Fitgrid& g, Vec3 p) {
  Gridhit h;
  if (g.nu < 1 || g.nv < 1 || static_cast<hxint>(g.x.size()) != g.nu * g.nv) return h;
  // The nearest grid point bounds the search and stands in when no cell
  // has a closest point.
  hxint bi = 1, bj = 1;
  double best = std::numeric_limits<double>::infinity();
  for (hxint j = 1; j <= g.nv; ++j)
    for (hxint i = 1; i <= g.nu; ++i)
      if (const double d = dist2(g.at(i, j), p); d < best) {
        best = d;
        bi = i;
        bj = j;
      }
  h.found = true;
  h.i = std::min(bi, std::max<hxint>(g.nu - 1, 1));
  h.j = std::min(bj, std::max<hxint>(g.nv - 1, 1));
  h.fi = bi > h.i ? 1.0 : 0.0;
  h.fj = bj > h.j ? 1.0 : 0.0;
  best = std::nextafter(best, std::numeric_limits<double>::infinity());
  for (hxint j = 1; j < g.nv; ++j)
    for (hxint i = 1; i < g.nu; ++i) {
      const Vec3 c[4] = {g.at(i, j), g.at(i + 1, j), g.at(i + 1, j + 1), g.at(i, j + 1)};
      if (boxdist2(c, p) >= best) continue;
      Vec3 n;
      double s = 0.0, t = 0.0;
      if (quadclosest(c, p, n, s, t) != 0) continue;
      const double d = dist2(quadpoint(c, s, t), p);
      if (d >= best) continue;
      best = d;
      h.i = i;
      h.j = j;
      h.fi = s;
      h.fj = t;
    }
  return h;
}

std::vector<double> gridparams(const Fitgrid& g, const std::vector<double>& pts, hxint mode) {
  const std::size_t n = pts.size() / 3;
  std::vector<double> out(2 * n, 0.0);
  const auto along = [](const std::vector<double>& a, hxint k, double f) {
    if (a.empty()) return 0.0;
    const auto lo = static_cast<std::size_t>(std::clamp<hxint>(k, 1, static_cast<hxint>(a.size())) - 1);
    const std::size_t hi = std::min(lo + 1, a.size() - 1);
    return a[lo] + (a[hi] - a[lo]) * f;
  };
  for (std::size_t k = 0; k < n; ++k) {
    const Gridhit h = gridproj(g, {pts[3 * k], pts[3 * k + 1], pts[3 * k + 2]});
    if (!h.found) continue;
    if (mode == 1 || mode == 3) out[2 * k] = along(g.block1, h.j, h.fj);
    if (mode == 2 || mode == 3) out[2 * k + 1] = along(g.block2, h.i, h.fi);
  }
  return out;
}

hxint surfgrid(const Fitsurf& f, double tol, Sampcaps& caps, Fitgrid& out) {
  const Nrbsize sz{f.pu + 1, f.pv + 1, f.nu(), f.nv(), true};
  if (!nrbsizeok(sz) || static_cast<hxint>(f.ku.size()) != f.mu || static_cast<hxint>(f.kv.size()) != f.mv ||
      static_cast<hxint>(f.net.size()) != 3 * f.nu() * f.nv())
    return surfgridbad;
  // The evaluation block: knots, a weight of 1 a point (the surface is
  // never rational), the points (x, y, z each, u index fastest as in the
  // net).
  std::vector<double> block(static_cast<std::size_t>(nrbblockwords(sz)), 0.0);
  auto at = std::copy(f.ku.begin(), f.ku.end(), block.begin());
  at = std::copy(f.kv.begin(), f.kv.end(), at);
  at = std::fill_n(at, f.nu() * f.nv(), 1.0);
  std::copy(f.net.begin(), f.net.end(), at);
  if (!nrbdataok(block.data(), sz)) return surfgridbad;
  nrbderivnet(block.data(), sz);
  nrboffclear();
  if (caps.points == 0) caps.points = 80000;
  if (caps.lines == 0) caps.lines = 1000;
  const double range[4] = {f.ku.front(), f.ku.back(), f.kv.front(), f.kv.back()};
  std::vector<double> W;
  int loosened = 0;
  for (;;) {
    hxint nu = 3, nv = 3, M = caps.lines;
    const hxint L = 7 * caps.points;
    W.assign(static_cast<std::size_t>(L), 0.0);
    const hxint st = nurbsproj(W, sz, block.data(), range, 0.0, tol, nu, nv, L, M);
    if (st == nrbprojpoints) {
      if (caps.points > surfcapmax / 2) return surfgridpoints;
      caps.points *= 2;
      continue;
    }
    if (st == nrbprojulines || st == nrbprojvlines) {
      if (M > caps.lines) {
        // The line budget stopped the grid: it names what it needs.
        if (caps.lines > surfcapmax / 2) return surfgridlines;
        caps.lines = std::min(std::max(2 * caps.lines, M), surfcapmax);
        continue;
      }
      // The sampler's own point limit for the surface's net: only a looser
      // tolerance can end the grid.
      if (++loosened > 40) return surfgridlines;
      tol *= 2.0;
      continue;
    }
    if (st != nrbprojdone) return surfgridbad;
    // The sampler's point (i, j) of u line i and v line j lies at
    // (i - 1) nv + j - 1: v is the fast index, so the grid's first index
    // runs along v and block 1 (the lines of the second index) holds u.
    Fitgrid g;
    g.nu = nv;
    g.nv = nu;
    g.block1.assign(W.begin(), W.begin() + nu);
    g.block2.assign(W.begin() + nu, W.begin() + nu + nv);
    const auto n = static_cast<std::size_t>(nu * nv);
    const auto* x = W.data() + nu + nv;
    g.x.assign(x, x + n);
    g.y.assign(x + n, x + 2 * n);
    g.z.assign(x + 2 * n, x + 3 * n);
    finish(g);
    out = std::move(g);
    return surfgriddone;
  }
}

}  // namespace hx
