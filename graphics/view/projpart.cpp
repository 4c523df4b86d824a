// The part-phase projections: see projpart.h.
#include "graphics/view/projpart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/view/partwalk.h"
#include "graphics/view/projscene.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/ticks.h"
#include "graphics/view/viewstate.h"
#include "input/coordsys.h"
#include "part/delflags.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Turns the nodes of a part grid, or the points of its index space, into window coordinates, where
// 0.5 is the middle, and in the spatial views also into depth. Rotation, axis factors, view scale
// and centre are folded into a matrix with offsets, which is then applied to the nodes found
// present. projpart and projplate also rebuild the axis geometry in the shared view state, mapped
// like the nodes. The index-space routines use compview instead; while its scale is still 0, every
// point falls on 0.5, so it has to be fitted or set first.
constexpr double deg = std::numbers::pi / 180.0;

// One-based, first index fastest: with n1 = 4 and n2 = 3, node (2, 3, 1) is at 2 + 4 * 2 = 10.
hxint position(const Partgrid& g, hxint i, hxint j, hxint k) {
  return i + g.n1 * ((j - 1) + g.n2 * (k - 1));
}

// The effective matrix and offsets of an orientation, scale factors, a view
// scale and a centre, as viewrefresh makes them.
void effective(const double rot[9], const double a[3], double s, const double c[3], double m[9],
               double& tx, double& ty, double& td) {
  // The axis factor goes with the column, so the model is stretched along its own axes before it
  // is turned.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) m[3 * j + i] = rot[3 * j + i] * a[i] * s;
  // The offsets are the image of the centre under the finished matrix; subtracting them moves the
  // centre to zero, and the 0.5 added later puts it mid-window.
  tx = m[0] * c[0] + m[1] * c[1] + m[2] * c[2];
  ty = m[3] * c[0] + m[4] * c[1] + m[5] * c[2];
  td = m[6] * c[0] + m[7] * c[1] + m[8] * c[2];
}

}  // namespace

// Hands over the scale and centre alone; the matrix and offsets follow at the next
// compviewrefresh, setcompview or spatial index projection.
void compviewfit() { idxviewscale(graphics::compview.scale, graphics::compview.centre); }
void compviewreset() { graphics::compview = Compview{}; }

void setcompview(const Compview& v) {
  Compview& c = graphics::compview;
  // The depth normalisation is the last projection's, not the view's.
  const double lo = c.depthmin, f = c.depthfactor;
  c = Compview(v);  // v may be c itself
  c.depthmin = lo;
  c.depthfactor = f;
  // Replaces whatever matrix and offsets v brought along, so a caller need not fill them.
  effective(c.rot, c.ascale, c.scale, c.centre, c.m, c.tx, c.ty, c.td);
}

void compviewrefresh() { setcompview(compview); }

void partnodexyz(const Partgrid& g, hxint fi, hxint fj, hxint fk, double& x, double& y, double& z) {
  const hxint q = position(g, fi, fj, fk);
  x = g.x(q);
  y = g.y(q);
  z = g.z(q);
  if (g.coordsys == 2) {
    // r and t are taken before x and y are overwritten; r = 2 at 90 degrees gives (0, 2). The
    // local system is applied afterwards, to Cartesian values.
    const double r = x, t = y * deg;
    x = r * std::cos(t);
    y = r * std::sin(t);
    lcstoglobal(x, y, z);
  } else if (g.coordsys == 3) {
    // The third coordinate is an elevation from the x-y plane: r = 2, theta = 0, phi = 90 gives
    // (0, 0, 2).
    const double r = x, t = y * deg, p = z * deg;
    x = r * std::cos(t) * std::cos(p);
    y = r * std::sin(t) * std::cos(p);
    z = r * std::sin(p);
  }
}

void projpart(const Partgrid& g, Realout wy, Realout wx, Realout depth, const double smin[3],
              const double smax[3], const double scale[3], double angle, double zoom, bool cells) {
  // Cleared over the whole grid because the walk below reaches present nodes only; the others must
  // not keep an earlier picture's values.
  const hxint total = g.n1 * g.n2 * g.n3;
  for (hxint q = 1; q <= total; ++q) {
    wx.set(q, 0.0);
    wy.set(q, 0.0);
    depth.set(q, 0.0);
  }
  Viewstate& v = graphics::viewstate;
  axisbox(v.axis, smin, smax, scale, zoom, v.scale);
  for (int k = 0; k < 3; ++k) v.axscale[k] = scale[k];
  // Has to follow the new axis factors and precede the first projpoint, or the points would be
  // projected with the former matrix.
  viewrefresh(v);
  const bool pan = v.panflag == 1;
  Axisgeom& a = v.axis;
  // Eight corners and 16 points a tick, from slot 1 on: 5 ticks make 88 points. Slot 0 holds the
  // tick exponent and must not be projected.
  const hxint np = 8 + 16 * a.total;
  for (hxint k = 1; k <= np; ++k) {
    double px = 0.0, py = 0.0, pd = 0.0;
    projpoint(px, py, pd, a.x[k], a.y[k], a.z[k], angle, zoom);
    a.x[k] = pan ? px - v.pan[0] : px;
    a.y[k] = pan ? py - v.pan[1] : py;
    a.z[k] = pd;
  }
  partnodes(3, 1, cells, [&](hxint i, hxint j, hxint k) {
    double x = 0.0, y = 0.0, z = 0.0, px = 0.0, py = 0.0, pd = 0.0;
    partnodexyz(g, i, j, k, x, y, z);
    projpoint(px, py, pd, x, y, z, angle, zoom);
    const hxint q = position(g, i, j, k);
    wx.set(q, pan ? px - v.pan[0] : px);
    wy.set(q, pan ? py - v.pan[1] : py);
    depth.set(q, pd);
  });
  // Works from the angle and the depth settings, not from the node depths just written, which stay
  // as projpoint gave them.
  depthnorm(angle);
}

void projplate(const Partgrid& g, Realout wy, Realout wx, const double smin[2],
               const double smax[2], const double scale[2], double zoom) {
  Viewstate& v = graphics::viewstate;
  Axisgeom& a = v.axis;
  const Axisticks t = tickvalues2(smin, smax);
  a.ticks = t;
  double ext = std::max(smax[0] - smin[0], smax[1] - smin[1]);
  // The margin is 0.4% of the longer side, at most 0.02: a side of 2 gives 0.008, a side of 10
  // gives 0.02 instead of 0.04.
  const double p = std::min(0.004 * ext, 0.02);
  double lo[2], hi[2];
  for (int k = 0; k < 2; ++k) {
    // An extent within a millionth of the coordinates' size counts as flat and gets no margin:
    // 1000 to 1000.001 is flat, since 0.002 exceeds 0.001. The >= also catches 0 to 0.
    const bool flat =
        (std::fabs(smin[k]) + std::fabs(smax[k])) * 1e-6 >= std::fabs(smax[k] - smin[k]);
    const double m = flat ? 0.0 : p / scale[k];
    lo[k] = smin[k] - m;
    hi[k] = smax[k] + m;
  }
  auto put = [&](int i, double x, double y) {
    a.x[i] = x;
    a.y[i] = y;
    a.z[i] = 0.0;
  };
  put(1, hi[0], lo[1]);
  put(2, hi[0], hi[1]);
  put(3, lo[0], hi[1]);
  put(4, lo[0], lo[1]);
  a.x[0] = t.exponent;
  const double s0 = v.scale;
  // Dividing by the factors that map multiplies by makes each mark reach 0.01 of the window to
  // either side at any zoom; none of the factors may be 0.
  const double hx_ = 0.01 / (scale[0] * zoom * s0), hy = 0.01 / (scale[1] * zoom * s0);
  const double u = std::pow(10.0, t.exponent);
  int at = 5;
  // Counts the ticks of both axes. A plate tick takes 4 points, not 16, so 3 and 2 ticks fill
  // slots 5 to 24 and leave at = 25.
  a.total = 0;
  for (hxint k = 0; k < t.count[0]; ++k, ++a.total) {
    const double x = static_cast<double>(t.ticks[0][k]) * u;
    put(at++, x, lo[1] - hy);
    put(at++, x, lo[1] + hy);
    put(at++, x, hi[1] + hy);
    put(at++, x, hi[1] - hy);
  }
  for (hxint k = 0; k < t.count[1]; ++k, ++a.total) {
    const double y = static_cast<double>(t.ticks[1][k]) * u;
    put(at++, lo[0] - hx_, y);
    put(at++, lo[0] + hx_, y);
    put(at++, hi[0] + hx_, y);
    put(at++, hi[0] - hx_, y);
  }
  // Set before map is first called, since map reads them from the view state. Zoom is left out
  // because it multiplies after the subtraction: scale 1, s0 0.1, centre 5 and zoom 2 take x = 6
  // to (0.6 - 0.5) * 2 + 0.5 = 0.7.
  v.tx = scale[0] * s0 * v.centre[0];
  v.ty = scale[1] * s0 * v.centre[1];
  auto map = [&](double x, double y, double& mx, double& my) {
    mx = (x * scale[0] * s0 - v.tx) * zoom + 0.5;
    my = (y * scale[1] * s0 - v.ty) * zoom + 0.5;
  };
  // map takes its inputs by value, so results may go back into the same slots.
  for (int k = 1; k < at; ++k) map(a.x[k], a.y[k], a.x[k], a.y[k]);
  partnodes(2, 1, false, [&](hxint i, hxint j, hxint) {
    const hxint q = i + g.n1 * (j - 1);
    double x = g.x(q), y = g.y(q);
    if (g.coordsys == 2) {
      const double r = x, th = y * deg;
      x = r * std::cos(th);
      y = r * std::sin(th);
    }
    double mx = 0.0, my = 0.0;
    map(x, y, mx, my);
    wx.set(q, mx);
    wy.set(q, my);
  });
}

void projpartfacesc(const Partgrid& g, const double rot[9], Realout wy, Realout wx, Realout depth,
                    const double scale[3], double zoom) {
  double m[9], tx = 0.0, ty = 0.0, td = 0.0;
  // Kept in locals, so the given orientation does not disturb the view state's own matrix.
  effective(rot, scale, viewstate.scale, viewstate.centre, m, tx, ty, td);
  presentfaces([&](int d, const hxint*, const hxint* lo, const hxint* hi) {
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    hxint x[3];
    // A patch is one layer thick along its normal d, so lo[d] fixes that index and only the other
    // two run. Nodes shared by patches are simply written again with equal values.
    x[d] = lo[d];
    for (x[a] = lo[a]; x[a] <= hi[a]; ++x[a])
      for (x[c] = lo[c]; x[c] <= hi[c]; ++x[c]) {
        double p[3];
        partnodexyz(g, x[0], x[1], x[2], p[0], p[1], p[2]);
        const hxint q = position(g, x[0], x[1], x[2]);
        wx.set(q, (m[0] * p[0] + m[1] * p[1] + m[2] * p[2] - tx) * zoom + 0.5);
        wy.set(q, (m[3] * p[0] + m[4] * p[1] + m[5] * p[2] - ty) * zoom + 0.5);
        depth.set(q, m[6] * p[0] + m[7] * p[1] + m[8] * p[2]);
      }
  });
}

void projidxnodes(hxint ni, hxint nj, hxint nk, const double rot[9], double* wy, double* wx,
                  double* depth, const double scale[3], double angle, double zoom) {
  Compview& c = graphics::compview;
  effective(rot, scale, c.scale, c.centre, c.m, c.tx, c.ty, c.td);
  const bool persp = angle > 0.001;
  // The eye distance for the angle: 0.3 gives about 3.31. Below the threshold the tangent would
  // approach 0, so the parallel form is used.
  const double f = persp ? 0.5 / std::tan(angle / 2.0) : 0.0;
  double lo = 3.16e18, hi = -3.16e18;
  hxint v = 0;
  // The depth range is known only after the last node; the positions are remembered so that the
  // second pass rescales just these and leaves absent points alone.
  std::vector<hxint> taken;
  for (hxint k = 1; k <= nk; ++k)
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) {
        if (!bfgetnode(i, j, k, v)) continue;
        const double p[3] = {static_cast<double>(i), static_cast<double>(j), static_cast<double>(k)};
        const double u = c.m[0] * p[0] + c.m[1] * p[1] + c.m[2] * p[2] - c.tx;
        const double w = c.m[3] * p[0] + c.m[4] * p[1] + c.m[5] * p[2] - c.ty;
        const double d = c.m[6] * p[0] + c.m[7] * p[1] + c.m[8] * p[2] - c.td;
        // Zero-based, unlike position, because the outputs here are plain arrays: point (1, 1, 1)
        // is element 0.
        const hxint q = (i - 1) + ni * ((j - 1) + nj * (k - 1));
        if (persp) {
          // The eye at 0.51 + F, not at the depth cut.
          const double kk = 1.0 / (0.51 + f - d);
          depth[q] = d * zoom * kk;
          // At d = 0.51, kk is 1 / f and the point lands where the parallel branch would put it;
          // nearer points spread away from 0.5.
          wx[q] = u * zoom * f * kk + 0.5;
          wy[q] = w * zoom * f * kk + 0.5;
        } else {
          depth[q] = d * zoom;
          wx[q] = u * zoom + 0.5;
          wy[q] = w * zoom + 0.5;
        }
        lo = std::min(lo, depth[q]);
        hi = std::max(hi, depth[q]);
        taken.push_back(q);
      }
  c.depthmin = lo;
  // Depths 2 to 6 give a factor of 0.25, so 3 becomes 0.25. When all depths coincide, the factor 1
  // avoids a division by zero and they become 0.
  c.depthfactor = std::fabs(hi - lo) > 3.16e-18 ? 1.0 / (hi - lo) : 1.0;
  for (const hxint q : taken) depth[q] = (depth[q] - lo) * c.depthfactor;
}

void projidxfaces(hxint ni, hxint nj, hxint nk, const double rot[9], double* wy, double* wx,
                  double* depth, const double scale[3], double zoom) {
  Compview& c = graphics::compview;
  effective(rot, scale, c.scale, c.centre, c.m, c.tx, c.ty, c.td);
  const hxint n[3] = {ni, nj, nk};
  hxint v = 0, r[3];
  auto corner = [&](hxint i, hxint j, hxint k) {
    const double p[3] = {static_cast<double>(i), static_cast<double>(j), static_cast<double>(k)};
    const hxint q = (i - 1) + ni * ((j - 1) + nj * (k - 1));
    wx[q] = (c.m[0] * p[0] + c.m[1] * p[1] + c.m[2] * p[2] - c.tx) * zoom + 0.5;
    wy[q] = (c.m[3] * p[0] + c.m[4] * p[1] + c.m[5] * p[2] - c.ty) * zoom + 0.5;
    depth[q] = c.m[6] * p[0] + c.m[7] * p[1] + c.m[8] * p[2];
  };
  for (int d = 0; d < 3; ++d) {
    const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;
    // Faces run over all n layers along their normal but only n - 1 cells across it: counts 4, 3,
    // 2 give 4 * 2 * 1 = 8 faces for d = 0.
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 0 : 1); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 0 : 1); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 0 : 1); ++r[0]) {
          if (!bfgetface(d + 1, r[0], r[1], r[2], v)) continue;
          // Steps round the face: (0,0), (1,0), (1,1), (0,1) in directions a and b.
          for (int e = 0; e < 4; ++e) {
            hxint x[3] = {r[0], r[1], r[2]};
            x[a] += (e == 1 || e == 2) ? 1 : 0;
            x[b] += e >= 2 ? 1 : 0;
            corner(x[0], x[1], x[2]);
          }
        }
  }
}

void projidx2d(hxint ni, double* wy, double* wx, const double scale[2], double zoom) {
  Compview& c = graphics::compview;
  // No rotation applies to a plate, so only these two offsets of compview change; its matrix and
  // td stay as they were.
  c.tx = c.centre[0] * scale[0] * c.scale;
  c.ty = c.centre[1] * scale[1] * c.scale;
  hxint v = 0;
  const hxint nj = idxtab.nred[1];
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      if (!bfgetnode(i, j, 1, v)) continue;
      const hxint q = (i - 1) + ni * (j - 1);
      wx[q] = (static_cast<double>(i) * scale[0] * c.scale - c.tx) * zoom + 0.5;
      wy[q] = (static_cast<double>(j) * scale[1] * c.scale - c.ty) * zoom + 0.5;
    }
}

}  // namespace hx
