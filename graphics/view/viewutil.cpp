// View-space utilities: see viewutil.h.
#include "graphics/view/viewutil.h"

#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/viewstate.h"

namespace hx {

namespace {

// Moves points and planes between the view's coordinate systems, without allocating anything. The
// matrix and point functions work on their arguments alone, but picnormpts and viewlinfn also read
// the current view state and store their results in the shared grafpar, so the view must be set
// before they are called. picnormpts is picmappts followed by the size factor, which then stays
// valid for later picmappts calls with the same factors and view. viewlinfn turns the slicing
// plane held in grafpar into a linear function for the raster.
constexpr double unset = 3.16e18;

}  // namespace

void adjtransform(const double a[9], const double d[3], const double s[3], double o[3]) {
  const double* q = a;
  // The cofactor matrix is det(A) times the inverse transpose, so for a rotation it equals A, and
  // no determinant is divided out here. It is built before o is written, so o may share storage
  // with a, but not with s, which is read again for each component. The entries of d must be
  // nonzero.
  const double cf[3][3] = {
      {q[4] * q[8] - q[5] * q[7], q[2] * q[7] - q[1] * q[8], q[1] * q[5] - q[2] * q[4]},
      {q[5] * q[6] - q[3] * q[8], q[0] * q[8] - q[2] * q[6], q[2] * q[3] - q[0] * q[5]},
      {q[3] * q[7] - q[4] * q[6], q[1] * q[6] - q[0] * q[7], q[0] * q[4] - q[1] * q[3]}};
  for (int i = 0; i < 3; ++i)
    o[i] = (cf[i][0] * s[0] + cf[i][1] * s[1] + cf[i][2] * s[2]) / d[i];
}

void mat3mulat(const double a[9], const double b[9], double p[9]) {
  // P(i,j) = sum_k B(i,k) A(j,k).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      // Stepping by 3 k walks along a row, since storage is by columns; p[3], row 0 and column 1,
      // is b[0] a[1] + b[3] a[4] + b[6] a[7].
      for (int k = 0; k < 3; ++k) s += b[i + 3 * k] * a[j + 3 * k];
      p[i + 3 * j] = s;
    }
}

void mat3mul(const double a[9], const double b[9], double p[9]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += b[i + 3 * k] * a[k + 3 * j];
      p[i + 3 * j] = s;
    }
}

void picmappts(double* y, double* x, double* d, double x0, double y0, double d0, double fx, double fy, double fd,
               hxint n) {
  for (hxint i = 0; i < n; ++i) {
    const double dx = x[i] - x0, dy = y[i] - y0;
    double dd = d[i] - d0;
    // The depth becomes a plain 1 before fd is applied, while x and y are still mapped with their
    // huge offsets.
    if (std::fabs(dx) > unset || std::fabs(dy) > unset || std::fabs(dd) > unset) dd = 1.0;
    x[i] = dx * fx;
    y[i] = dy * fy;
    d[i] = dd * fd;
  }
}

void picnormpts(double* y, double* x, double* d, double x0, double y0, double d0, double fx,
                double fy, double fd, hxint n) {
  picmappts(y, x, d, x0, y0, d0, fx, fy, fd, n);
  const Viewstate& v = viewstate;
  double f = std::fabs(fx * v.zoom / fd);
  // Angles up to 0.001 count as a parallel view, which also keeps the tangent away from zero. At
  // 90 degrees the factor is 0.5 / tan(45) = 0.5.
  if (v.angle > 0.001) f *= 0.5 / std::tan(v.angle / 2.0);
  graphics::grafpar.rasterfactor = f;
}

void scalepts3(double* t, double x0, double y0, double z0, double sx, double sy, double sz,
               hxint n) {
  for (hxint i = 0; i < n; ++i) {
    t[3 * i] = (t[3 * i] - x0) * sx;
    t[3 * i + 1] = (t[3 * i + 1] - y0) * sy;
    t[3 * i + 2] = (t[3 * i + 2] - z0) * sz;
  }
}

void scalepts500(double* buf, double x0, double y0, double z0, double sx, double sy, double sz,
                 hxint n) {
  // The cap at 500 keeps x from running into the y block; further points are left unscaled.
  for (hxint i = 0; i < n && i < 500; ++i) {
    buf[i] = (buf[i] - x0) * sx;
    buf[500 + i] = (buf[500 + i] - y0) * sy;
    buf[1000 + i] = (buf[1000 + i] - z0) * sz;
  }
}

void unscalept3(double& x, double& y, double& z, double x0, double y0, double z0, double sx,
                double sy, double sz) {
  // Dividing before adding reverses scalepts3 exactly in order, so the factors must be nonzero.
  x = x / sx + x0;
  y = y / sy + y0;
  z = z / sz + z0;
}

double viewlinfn(hxint mode) {
  const Viewstate& v = viewstate;
  const double* p = grafpar.slice;
  const double a = p[0] / (v.axscale[0] * v.scale), b = p[1] / (v.axscale[1] * v.scale),
               c = p[2] / (v.axscale[2] * v.scale);
  double h[3];
  // The plane normal, freed of the axis and model scales, is turned into view axes; o below is the
  // plane's value at the view centre.
  for (int j = 0; j < 3; ++j) h[j] = v.rot[3 * j] * a + v.rot[3 * j + 1] * b + v.rot[3 * j + 2] * c;
  double o = p[0] * v.centre[0] + p[1] * v.centre[1] + p[2] * v.centre[2] + p[3];
  if (v.angle > 0.001) {
    const double f = 0.5 / std::tan(v.angle / 2.0);
    const double u = depthset.cut + f;
    // The depth coefficient needs the unscaled o, so it has to be computed before o itself is
    // rescaled.
    h[2] = (h[2] + o / u) * f;
    o = f * o / u;
  }
  h[0] /= v.zoom;
  h[1] /= v.zoom;
  // Window coordinates run from a corner with the view centre at (0.5, 0.5), hence half of both
  // slopes comes off the constant.
  const double r0 = o - 0.5 * (h[0] + h[1]);
  Grafpar& g = graphics::grafpar;
  if (mode == 1) {
    g.linfn[0] = h[1] / static_cast<double>(g.n1);
    g.linfn[1] = -h[0] / static_cast<double>(g.n2);
    g.linfn[2] = h[2] / g.zscale;
    g.linfn[3] = h[2] * g.zoffset - h[0] + r0;
  } else if (mode == 2) {
    double e[4] = {0.0, 0.0, 0.0, 0.0};
    rasterextent(e);
    g.linfn[0] = h[1] / e[1];
    g.linfn[1] = h[0] / e[0];
    // A raster depth q stands for w = q / zscale + zoffset, so h3 w splits into this slope and the
    // constant h3 zoffset added below.
    g.linfn[2] = h[2] / g.zscale;
    g.linfn[3] = h[2] * g.zoffset + h[1] * e[3] + h[0] * e[2] + r0;
  } else {
    return r0;
  }
  return r0;
}

}  // namespace hx
