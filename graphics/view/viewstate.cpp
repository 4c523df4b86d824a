// The view state and the projection of points: see viewstate.h.
#include "graphics/view/viewstate.h"

#include <algorithm>
#include <cmath>

#include "core/parchunks.h"

namespace hx {

namespace {

// A point relative to the view centre in window axes, before the zoom: u across, v up, w depth
// growing towards the viewer.
struct Viewspace {
  double u, v, w;
};

[[gnu::always_inline]] inline Viewspace toview(const Viewstate& s, double x, double y, double z) {
  const double* m = s.m;
  return {m[0] * x + m[1] * y + m[2] * z - s.tx, m[3] * x + m[4] * y + m[5] * z - s.ty,
          m[6] * x + m[7] * y + m[8] * z - s.td};
}

// The projection of one view-space point: parallel, or perspective with the
// eye at depth u0 (f the focal factor).
struct Lens {
  // When persp is false, f and u0 are zero and must not be used.
  bool persp;
  double f, u0, cut, zoom;
};
Lens lens(double angle, double zoom) {
  const double cut = depthset.cut;
  // The negated test sends a NaN angle to the parallel case too, and small angles never reach the
  // division by a vanishing tangent.
  if (!(angle > 0.001)) return {false, 0.0, 0.0, cut, zoom};
  const double f = 0.5 / std::tan(angle / 2.0);
  // With the eye at cut + f, a point at depth w = cut is shown at its parallel size, because f /
  // (u0 - w) is then 1; deeper points shrink. For the angle 0.3 and the cut 1.5, f is 3.31 and the
  // eye lies at 4.81.
  return {true, f, cut + f, cut, zoom};
}

[[gnu::always_inline]] inline void project(const Lens& l, const Viewspace& p, double& wx, double& wy, double& depth) {
  if (!l.persp) {
    wx = p.u * l.zoom + 0.5;
    wy = p.v * l.zoom + 0.5;
    // Only the parallel case applies the depth cut; the position is still computed for a point
    // marked far.
    depth = p.w >= l.cut ? farmark : p.w;
    return;
  }
  if (p.w < l.u0) {
    const double k = 1.0 / (l.u0 - p.w);
    // The depth w / (u0 - w) still grows with w, so the order of points is kept; it tends to -1
    // far away and rises without limit towards the eye.
    depth = p.w * k;
    wx = p.u * l.zoom * l.f * k + 0.5;
    wy = p.v * l.zoom * l.f * k + 0.5;
    return;
  }
  // At or behind the eye: the far mark, the position pushed far outside.
  depth = farmark;
  // Dividing by the squared distance sends points near the axis farthest out: (0.3, 0.4) gives
  // (12000, 16000). A point exactly on the axis has no direction and stays put.
  const double r2 = p.u * p.u + p.v * p.v;
  if (r2 > 0.0) {
    wx = p.u * farmark / r2;
    wy = p.v * farmark / r2;
  } else {
    wx = p.u;
    wy = p.v;
  }
}

void refreshwith(const double scale[3]) {
  // The caller's factors are stored in the shared state, so they stay in force for later projpoint
  // and pic2scr calls.
  Viewstate& v = graphics::viewstate;
  for (int k = 0; k < 3; ++k) v.axscale[k] = scale[k];
  viewrefresh(v);
}

}  // namespace

void setscenefit(hxint v) { graphics::viewstate.scenefit = v; }

void viewrefresh(Viewstate& v) {
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) v.m[3 * j + i] = v.rot[3 * j + i] * v.axscale[i] * v.scale;
  const double* c = v.centre;
  // The offsets are the image of the centre under the new m, so m must be complete first. With no
  // rotation, a scale of 0.1 and the centre at x = 5, tx is 0.5, and a point at x = 7 lands at 0.7
  // for zoom 1.
  v.tx = v.m[0] * c[0] + v.m[1] * c[1] + v.m[2] * c[2];
  v.ty = v.m[3] * c[0] + v.m[4] * c[1] + v.m[5] * c[2];
  v.td = v.m[6] * c[0] + v.m[7] * c[1] + v.m[8] * c[2];
}

void projpoint(double& wx, double& wy, double& depth, double x, double y, double z, double angle,
               double zoom) {
  // Neither refreshes the matrix nor subtracts the pan, so it matches the last refresh, not later
  // edits of the view.
  project(lens(angle, zoom), toview(graphics::viewstate, x, y, z), wx, wy, depth);
}

void projarrays(hxint n, Realout wy, Realout wx, Realout depth, Realarr x, Realarr y, Realarr z,
                const double scale[3], double zoom, double angle) {
  // The shared state is written here, before the spans start; the workers only read it.
  refreshwith(scale);
  const Viewstate& v = viewstate;
  const Lens l = lens(angle, zoom);
  const bool pan = v.panflag == 1;
  // Each point by itself (an output may be its own input): a large mesh's
  // nodes in spans on the work threads.
  constexpr hxint span = 32768;
  spanchunks(std::max<hxint>(n, 0), span, workthreads(), [&](hxint from, hxint to) {
    // The spans count from 0 but the arrays from 1, hence from + 1 up to and including to.
    for (hxint k = from + 1; k <= to; ++k) {
      // Results wait in locals until all three coordinates are read, which lets an output array be
      // one of the inputs.
      double px = 0.0, py = 0.0, pd = 0.0;
      project(l, toview(v, x(k), y(k), z(k)), px, py, pd);
      if (pan) {
        px -= v.pan[0];
        py -= v.pan[1];
      }
      wx.set(k, px);
      wy.set(k, py);
      depth.set(k, pd);
    }
  });
}

void projgrid(hxint ni, hxint nj, double* wy, double* wx, double* depth, const double* x,
              const double* y, const double* z, const double scale[3], double zoom, double angle) {
  projarrays(ni * nj, Realout(wy), Realout(wx), Realout(depth), Realarr(x), Realarr(y), Realarr(z),
             scale, zoom, angle);
}

void projtriples(hxint n, double* out, const double* in, const double scale[3], double zoom,
                 double angle) {
  refreshwith(scale);
  const Viewstate& v = viewstate;
  const Lens l = lens(angle, zoom);
  const bool pan = v.panflag == 1;
  for (hxint k = 0; k < n; ++k) {
    double* o = out + 3 * k;
    project(l, toview(v, in[3 * k], in[3 * k + 1], in[3 * k + 2]), o[0], o[1], o[2]);
    if (pan) {
      o[0] -= v.pan[0];
      o[1] -= v.pan[1];
    }
  }
}

void projsel(hxint n, double* wy, double* wx, double* depth, const double* x, const double* y,
             const double* z, const double scale[3], const hxint* sel, double zoom, hxint& count) {
  refreshwith(scale);
  const Viewstate& v = viewstate;
  count = 0;
  for (hxint k = 0; k < n; ++k) {
    // sel works as a running number: {1, 0, 2} takes the first and third points and gives a count
    // of 2.
    if (sel[k] <= count) continue;
    const Viewspace p = toview(v, x[k], y[k], z[k]);
    wx[count] = 0.5 - v.pan[0] + p.u * zoom;
    wy[count] = 0.5 - v.pan[1] + p.v * zoom;
    // Adding td back measures the depth from the model origin instead of the view centre.
    depth[count] = p.w + v.td;
    ++count;
  }
}

void projxyz(hxint n, double* wy, double* wx, double* depth, const double* x, const double* y,
             const double* z, const double scale[3], double zoom) {
  refreshwith(scale);
  const Viewstate& v = viewstate;
  for (hxint k = 0; k < n; ++k) {
    const Viewspace p = toview(v, x[k], y[k], z[k]);
    wx[k] = 0.5 - v.pan[0] + p.u * zoom;
    wy[k] = 0.5 - v.pan[1] + p.v * zoom;
    depth[k] = p.w + v.td;
  }
}

void pic2scr(double& wx, double& wy, double x, double y, double zoom) {
  const Viewstate& v = viewstate;
  wx = (x * v.axscale[0] * v.scale - v.tx) * zoom + 0.5;
  wy = (y * v.axscale[1] * v.scale - v.ty) * zoom + 0.5;
}

void perspective(double x, double y, double w, double& wx, double& wy, double& depth) {
  const Lens l = lens(graphics::viewstate.angle, 1.0);
  if (!l.persp) {
    wx = x + 0.5;
    wy = y + 0.5;
    depth = w;
    return;
  }
  const double m = std::fmax(std::fmax(x, y), w);
  // The margin, relative to the largest of x, y and w, keeps the divisor from being lost in
  // rounding when the point is almost at the eye.
  if (w < l.u0 - m * 1e-15) {
    const double k = 1.0 / (l.u0 - w);
    depth = w * k;
    wx = x * l.f * k + 0.5;
    wy = y * l.f * k + 0.5;
    return;
  }
  depth = 10.0 * w;
  wx = 10.0 * x + 0.5;
  wy = 10.0 * y + 0.5;
}

void unproject(double sx, double sy, double d, double& x, double& y, double& w) {
  const Lens l = lens(graphics::viewstate.angle, 1.0);
  if (!l.persp) {
    x = sx - 0.5;
    y = sy - 0.5;
    w = d;
    return;
  }
  // Perspective depths stay above -1, so at or below that there is no point to recover; the
  // position is taken on the plane w = 0.
  if (1.0 + d <= 3.16e-18) {
    x = (sx - 0.5) * l.u0 / l.f;
    y = (sy - 0.5) * l.u0 / l.f;
    w = 0.0;
    return;
  }
  // Inverts d = w / (u0 - w). With u0 = 4 and w = 2 the depth is 1, and 4 * 1 / 2 gives 2 again.
  w = l.u0 * d / (1.0 + d);
  x = (sx - 0.5) * l.u0 / (l.f * (1.0 + d));
  y = (sy - 0.5) * l.u0 / (l.f * (1.0 + d));
}

void rotview(double r[9], hxint axis, double degrees) {
  const double t = degrees * 0.0174532925;
  const double s = std::sin(t), c = std::cos(t);
  double o[9];
  // The columns are mixed in pairs, so the old values must outlive the first write. A turn of 90
  // degrees about axis 3 from the identity gives the first column (0, -1, 0) and the second (1, 0,
  // 0).
  for (int k = 0; k < 9; ++k) o[k] = r[k];
  const double* c1 = o;
  const double* c2 = o + 3;
  const double* c3 = o + 6;
  for (int i = 0; i < 3; ++i) {
    if (axis == 2) {
      r[i] = c * c1[i] + s * c3[i];
      r[6 + i] = c * c3[i] - s * c1[i];
    } else if (axis == 3) {
      r[i] = c * c1[i] - s * c2[i];
      r[3 + i] = s * c1[i] + c * c2[i];
    } else {
      r[3 + i] = c * c2[i] - s * c3[i];
      r[6 + i] = s * c2[i] + c * c3[i];
    }
  }
}

void setdepthcut(double cut, double sliceoff) {
  graphics::depthset.cut = cut;
  graphics::depthset.sliceoff = sliceoff;
}

void viewstatereset() {
  // The view scale returns to 0, so a refresh before the next fit makes the matrix zero and puts
  // every point at the picture centre.
  graphics::viewstate = Viewstate{};
  graphics::depthset = Depthset{};
}

}  // namespace hx
