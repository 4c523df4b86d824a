// The extent of the shown surfaces and the display grids of the unbounded
// ones: see surfextent.h.
#include "geometry/surfaces/surfextent.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/vec3.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

namespace {

bool emptybox(const double lo[3], const double hi[3]) {
  return lo[0] > hi[0] || lo[1] > hi[1] || lo[2] > hi[2];
}

void widen(double lo[3], double hi[3], Vec3 p) {
  const double c[3] = {p.x, p.y, p.z};
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::min(lo[a], c[a]);
    hi[a] = std::max(hi[a], c[a]);
  }
}

Vec3 vec(const Srfentry& e, int k) { return {e.parm(k), e.parm(k + 1), e.parm(k + 2)}; }

// The foot of q on the line through p along the unit axis a.
Vec3 axisfoot(Vec3 q, Vec3 p, Vec3 a) { return p + dot(q - p, a) * a; }

// The foot of q on the plane a x + b y + c z = d of a type 19 or 20 surface
// (q itself when the coefficients vanish).
Vec3 iplanefoot(const Srfentry& e, Vec3 q) {
  const Vec3 n = vec(e, 4);
  const double s = norm2(n);
  return s > 0.0 ? q - ((dot(n, q) - e.parm(7)) / s) * n : q;
}

// The first column, the third column and the second column of the local
// system of an extruded 2D curve: the curve's x, its y, the extrusion.
void cyl2dframe(const Srfentry& e, Vec3& cx, Vec3& cy, Vec3& ax) {
  cx = {e.parm(4), e.parm(7), e.parm(10)};
  ax = {e.parm(5), e.parm(8), e.parm(11)};
  cy = {e.parm(6), e.parm(9), e.parm(12)};
}

// The display record of surface n: its offset in array 46 and its counts;
// false without one.
struct Grid {
  hxint p = -1, ncols = 0, nrows = 0;
  hxint npts() const { return ncols * nrows; }
};
bool gridof(hxint n, Grid& g) {
  g.p = srfentryword(n, srfword::offset);
  if (g.p < 0 || g.p + blockhead > walen(wa::surfaces)) return false;
  const double c = blkreal(g.p, dispw::ncols), r = blkreal(g.p, dispw::nrows);
  if (!(c >= 1.0 && c < 1e9 && r >= 1.0 && r < 1e9)) return false;
  g.ncols = static_cast<hxint>(c + 0.5);
  g.nrows = static_cast<hxint>(r + 0.5);
  return g.p + blockhead + 3 * g.npts() <= walen(wa::surfaces);
}

// The points of the 2D curve of an extruded surface, at most `most` of
// them (all with most < 0).
std::vector<std::pair<double, double>> curvepoints(const Srfentry& e, hxint most) {
  std::vector<std::pair<double, double>> pts;
  const Crv2dref r = crv2dref(srfint(e.parm(13)));
  if (r.count < 1 || r.pos < 1) return pts;
  const hxint n = most < 0 ? r.count : std::min(most, r.count);
  const Realarr c(wordptr(wabase(wa::c2ddef) + r.pos - 1));
  for (hxint i = 1; i <= n; ++i) pts.emplace_back(c(2 * i - 1), c(2 * i));
  return pts;
}

// Step 1: what the shown unbounded surfaces give the box.
bool surfshare(double lo[3], double hi[3], int mode) {
  bool any = false;
  const bool scratch = emptybox(lo, hi);
  if (!scratch && mode != 1) return false;
  const Vec3 q0 = {0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1]), 0.5 * (lo[2] + hi[2])};
  auto add = [&](Vec3 p) {
    widen(lo, hi, p);
    any = true;
  };
  for (hxint n = 1; n <= nsurf; ++n) {
    if (srfentryword(n, srfword::display) != 1) continue;
    const Srfentry e = srfentryof(n);
    const Vec3 p = e.origin(), a = vec(e, 4);
    switch (e.type) {
      case stype::parab:
        if (!scratch) add(axisfoot(q0, p, a));
        add(p);
        break;
      case stype::plane:
        add(scratch ? p : q0 - dot(q0 - p, a) * a);
        break;
      case stype::cylinder: {
        const Vec3 c = scratch ? p : axisfoot(q0, p, a);
        const double r = e.parm(7);
        add(c - Vec3{r, r, r});
        add(c + Vec3{r, r, r});
        break;
      }
      case stype::cone:
        add(scratch ? p : axisfoot(q0, p, a));
        break;
      case stype::cyl2d: {
        Grid g;
        const hxint rows = gridof(n, g) ? g.nrows : -1;
        Vec3 cx, cy, ax;
        cyl2dframe(e, cx, cy, ax);
        const double t = scratch ? 0.0 : dot(q0 - p, ax);
        for (const auto& [x, y] : curvepoints(e, rows)) add(p + x * cx + y * cy + t * ax);
        break;
      }
      case stype::iplane:
      case stype::igesplane:
        if (!scratch) {
          add(iplanefoot(e, p));
          add(p);
        }
        break;
      default:
        break;
    }
  }
  if (scratch) {
    // The planes by equation meet the centre of what the others gave.
    const Vec3 c = emptybox(lo, hi) ? Vec3{0, 0, 0}
                                     : Vec3{0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1]),
                                            0.5 * (lo[2] + hi[2])};
    for (hxint n = 1; n <= nsurf; ++n) {
      if (srfentryword(n, srfword::display) != 1) continue;
      const hxint t = srftype(n);
      if (t == stype::iplane || t == stype::igesplane) add(iplanefoot(srfentryof(n), c));
    }
  }
  return any;
}

// Step 3 for one surface: its grid made again over the box of centre q and
// diagonal L, with the grid's box; false for a type without a made grid.
bool makegrid(hxint n, Vec3 q, double L, const double lo[3], const double hi[3], double glo[3],
              double ghi[3]) {
  Grid g;
  if (!gridof(n, g) || g.ncols < 2 || g.nrows < 2) return false;
  const Srfentry e = srfentryof(n);
  const Vec3 p = e.origin(), a = vec(e, 4);
  const hxint m1 = g.ncols, m2 = g.nrows, np = g.npts();
  const double dl = L / static_cast<double>(m1 - 1);
  std::vector<Vec3> pts(static_cast<std::size_t>(np));
  auto at = [&](hxint m, hxint l) -> Vec3& { return pts[static_cast<std::size_t>(m + m1 * l)]; };
  auto frame = [&](Vec3& e1, Vec3& e2) {
    double f[9];
    dirframe(a.x, a.y, a.z, f);
    e1 = {f[0], f[1], f[2]};
    e2 = {f[3], f[4], f[5]};
  };
  switch (e.type) {
    case stype::plane:
    case stype::iplane:
    case stype::igesplane: {
      Vec3 nrm = a, f;
      if (e.type == stype::plane) {
        f = q - dot(q - p, nrm) * nrm;
      } else {
        if (!(norm2(a) > 0.0)) return false;
        nrm = unit(a);
        f = iplanefoot(e, q);
      }
      // The longest of the box's edges along x, y, z on the plane.
      const Vec3 edges[3] = {{hi[0] - lo[0], 0, 0}, {0, hi[1] - lo[1], 0}, {0, 0, hi[2] - lo[2]}};
      Vec3 e1{0, 0, 0};
      double best = -1.0;
      for (const Vec3& v : edges) {
        const Vec3 w = v - dot(v, nrm) * nrm;
        if (norm2(w) > best) best = norm2(w), e1 = w;
      }
      if (!(best > 0.0)) return false;
      e1 = unit(e1);
      const Vec3 e2 = cross(nrm, e1);
      const double dr = L / static_cast<double>(m2 - 1);
      for (hxint l = 0; l < m2; ++l)
        for (hxint m = 0; m < m1; ++m)
          at(m, l) = f - (0.5 * L) * (e1 + e2) + (dl * static_cast<double>(m)) * e1 +
                     (dr * static_cast<double>(l)) * e2;
      break;
    }
    case stype::cylinder:
    case stype::cone: {
      Vec3 e1, e2;
      frame(e1, e2);
      const double t0 = dot(a, q - p) - 0.5 * L;
      const double slope = e.type == stype::cone ? std::tan(e.parm(8)) : 0.0;
      for (hxint l = 0; l < m2; ++l) {
        const double th = 2.0 * std::numbers::pi * static_cast<double>(l) / static_cast<double>(m2 - 1);
        const Vec3 dir = std::cos(th) * e1 + std::sin(th) * e2;
        double t = t0, prev = t0;
        for (hxint m = 0; m < m1; ++m) {
          // A cone's grid that crosses the apex has the apex among its points.
          if (e.type == stype::cone && m > 0 && prev < 0.0 && t > 0.0) t = 0.0;
          prev = t;
          const double r = e.type == stype::cone ? std::fabs(t * slope) : e.parm(7);
          at(m, l) = p + r * dir + t * a;
          t += dl;
        }
      }
      break;
    }
    case stype::parab: {
      Vec3 e1, e2;
      frame(e1, e2);
      double ta = dot(a, q - p) - 0.5 * L, tb = ta + L;
      if (srfint(e.parm(10)) == 2) {
        ta = std::min(e.parm(11), e.parm(12));
        tb = std::max(e.parm(11), e.parm(12));
      }
      for (hxint l = 0; l < m2; ++l) {
        const double t = ta + (tb - ta) * static_cast<double>(l) / static_cast<double>(m2 - 1);
        const double r = (e.parm(7) * t + e.parm(8)) * t + e.parm(9);
        for (hxint m = 0; m < m1; ++m) {
          const double th = 2.0 * std::numbers::pi * static_cast<double>(m) / static_cast<double>(m1 - 1);
          at(m, l) = p + t * a + r * (std::cos(th) * e1 + std::sin(th) * e2);
        }
      }
      break;
    }
    case stype::cyl2d: {
      Vec3 cx, cy, ax;
      cyl2dframe(e, cx, cy, ax);
      const auto c = curvepoints(e, m2);
      if (static_cast<hxint>(c.size()) < m2) return false;
      const double t0 = dot(ax, q - p) - 0.5 * L;
      for (hxint l = 0; l < m2; ++l)
        for (hxint m = 0; m < m1; ++m) {
          const auto [x, y] = c[static_cast<std::size_t>(l)];
          at(m, l) = p + x * cx + y * cy + (t0 + dl * static_cast<double>(m)) * ax;
        }
      break;
    }
    default:
      return false;
  }
  for (int k = 0; k < 3; ++k) glo[k] = bigreal, ghi[k] = -bigreal;
  for (hxint k = 0; k < np; ++k) {
    const Vec3 v = pts[static_cast<std::size_t>(k)];
    widen(glo, ghi, v);
    blksetreal(g.p, blockhead + 1 + k, v.x);
    blksetreal(g.p, blockhead + 1 + np + k, v.y);
    blksetreal(g.p, blockhead + 1 + 2 * np + k, v.z);
  }
  for (int k = 0; k < 3; ++k) {
    blksetreal(g.p, dispw::xmin + 2 * k, glo[k]);
    blksetreal(g.p, dispw::xmin + 1 + 2 * k, ghi[k]);
  }
  return true;
}

bool extent(double lo[3], double hi[3], int mode, const double axscale[3],
            const std::vector<char>* placed) {
  bool fit = surfshare(lo, hi, mode);
  if (emptybox(lo, hi)) return false;
  // A coordinate of no extent gets half the largest scaled extent each side.
  double s = 0.0;
  for (int a = 0; a < 3; ++a) s = std::max(s, axscale[a] * (hi[a] - lo[a]));
  if (s == 0.0) s = 2.0;
  s = std::max(s, 3.16e-18);
  for (int a = 0; a < 3; ++a)
    if (hi[a] - lo[a] == 0.0) {
      lo[a] -= 0.5 * s;
      hi[a] += 0.5 * s;
      fit = true;
    }
  const Vec3 q = {0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1]), 0.5 * (lo[2] + hi[2])};
  double L = std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                       (hi[2] - lo[2]) * (hi[2] - lo[2]));
  if (L == 0.0) L = 1.0;
  const double blo[3] = {lo[0], lo[1], lo[2]}, bhi[3] = {hi[0], hi[1], hi[2]};
  for (hxint n = 1; n <= nsurf; ++n) {
    const hxint state = srfentryword(n, srfword::display);
    if (srftype(n) < 1 || state == 0) continue;
    const bool todo = placed != nullptr ? (*placed)[static_cast<std::size_t>(n)] != 0 : state == 2;
    if (mode == 0 && !todo) continue;
    srfsetword(n, srfword::display, 1);
    double glo[3], ghi[3];
    if (!makegrid(n, q, L, blo, bhi, glo, ghi) || mode != 1) continue;
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], glo[a]), hi[a] = std::max(hi[a], ghi[a]);
  }
  if (mode == 1) surfextent(lo, hi);
  return fit;
}

}  // namespace

void surfextent(double lo[3], double hi[3]) {
  for (hxint n = 1; n <= nsurf; ++n) {
    if (srfentryword(n, srfword::display) != 1) continue;
    double a[3], b[3];
    if (!srfstoredbox(n, a, b)) continue;
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], a[k]);
      hi[k] = std::max(hi[k], b[k]);
    }
  }
}

bool surfextent(double lo[3], double hi[3], int mode, const double axscale[3]) {
  return extent(lo, hi, mode, axscale, nullptr);
}

void surfextentshown() {
  std::vector<char> placed(static_cast<std::size_t>(nsurf + 1), 0);
  bool any = false;
  for (hxint n = 1; n <= nsurf; ++n)
    if (srftype(n) >= 1 && srfentryword(n, srfword::display) == 2) {
      srfsetword(n, srfword::display, 1);
      placed[static_cast<std::size_t>(n)] = 1;
      any = true;
    }
  if (!any) return;
  // The grids of the surfaces just placed over the box of the shown
  // surfaces that keep one (of the unbounded ones when there is none); the
  // other grids stay as they are, so that a run of definitions costs one
  // grid each.
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  surfextent(lo, hi);
  const double unitscale[3] = {1.0, 1.0, 1.0};
  (void)extent(lo, hi, 0, unitscale, &placed);
}

}  // namespace hx
