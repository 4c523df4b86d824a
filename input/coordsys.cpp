// Coordinate-system conversions: see coordsys.h.
#include "input/coordsys.h"

#include <algorithm>
#include <cmath>

#include "core/vecops.h"

namespace hx {

// Converts points in place between Cartesian, cylindrical and spherical form, one at a time, over
// arrays or along node lines. Small scalar helpers do the arithmetic, and the array and line
// routines load a point, pass it through them and store it back. The local system and the zero
// tolerance are shared state, so they must be set before the conversions that read them. Line
// conversions back to polar form also take reference angles, which settle the choice among
// equivalent angles.
Coordtol input::coordtol;

void setzerotol(double tol) { input::coordtol.zerotol = tol; }
void lcsysoff() { input::lcsys.flag = 0; }

namespace {

// Azimuth of (x, y) in degrees, shifted into (-90, 270].
double azimuth(double x, double y) {
  double a = safeatan2b(y, x) * cs_rad2deg;
  // An angle of -135 becomes 225 and -90 becomes 270, while -45 stays.
  if (a <= -90.0) a += 360.0;
  return a;
}

double nint(double v) { return std::round(v); }

// Element (1-based) of node m of a line.
hxint lineword(hxint idim, hxint jdim, hxint i0, hxint j0, hxint k0, hxint di, hxint dj,
               hxint dk, hxint m) {
  const hxint i = i0 + (m - 1) * di;
  const hxint j = j0 + (m - 1) * dj;
  const hxint k = k0 + (m - 1) * dk;
  // Indices count from 1 and i runs fastest: with idim 4 and jdim 3, node (2, 3, 2) is element 2 +
  // 8 + 12 = 22.
  return i + idim * (j - 1) + idim * jdim * (k - 1);
}

void cyltocart(double& x, double& y) {
  const double r = x;
  const double t = y * cs_deg2rad;
  x = r * std::cos(t);
  y = r * std::sin(t);
}

void sphtocart(double& x, double& y, double& z) {
  const double r = x;
  const double t = y * cs_deg2rad;
  const double p = z * cs_deg2rad;
  x = r * std::cos(p) * std::cos(t);
  y = r * std::cos(p) * std::sin(t);
  z = r * std::sin(p);
}

void carttocyl(double& x, double& y) {
  const double s = x * x + y * y;
  const double r = s > 0.0 ? std::sqrt(s) : 0.0;
  // The angle needs the original x, so the radius is stored only afterwards.
  y = azimuth(x, y);
  x = r;
}

void carttosph(double& x, double& y, double& z) {
  double r = std::sqrt(x * x + y * y + z * z);
  double p = 0.0;
  if (r > 0.0) {
    // Rounding can push z / r just past 1, where asin would give NaN; the clamp prevents that.
    p = std::asin(std::clamp(z / r, -1.0, 1.0)) * cs_rad2deg;
  } else {
    r = 0.0;
  }
  const double t = azimuth(x, y);
  x = r;
  y = t;
  z = p;
}

// Global point to cylindrical with its angle within 180 degrees of ref; a
// radius at or below the zero tolerance takes the angle onaxis.
void carttocylnear(double& x, double& y, double& z, double ref, double onaxis) {
  globaltolcs(x, y, z);
  double r = std::sqrt(x * x + y * y);
  double t;
  // With the default tolerance of 0 only a radius of exactly 0 counts as on the axis.
  if (r <= coordtol.zerotol) {
    r = 0.0;
    t = onaxis;
  } else {
    t = safeatan2b(y, x) * cs_rad2deg;
    // Whole turns are removed to come nearest to ref: t = -170 with ref = 185 rounds -355 / 360 to
    // -1 and gives 190.
    t = t - 360.0 * nint((t - ref) / 360.0);
  }
  x = r;
  y = t;
}

}  // namespace

// Applies f to point m (1-based) of the arrays.
template <class F>
void each3(Realout x, Realout y, Realout z, hxint n, F f) {
  for (hxint m = 1; m <= n; ++m) {
    double a = x(m), b = y(m), c = z(m);
    f(a, b, c);
    x.set(m, a);
    y.set(m, b);
    z.set(m, c);
  }
}

void tocyl(Realout x, Realout y, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    double a = x(m), b = y(m);
    carttocyl(a, b);
    x.set(m, a);
    y.set(m, b);
  }
}

void tocylloc(Realout x, Realout y, Realout z, hxint n) {
  each3(x, y, z, n, [](double& a, double& b, double& c) {
    globaltolcs(a, b, c);
    carttocyl(a, b);
  });
}

void tosph(Realout x, Realout y, Realout z, hxint n) { each3(x, y, z, n, carttosph); }

void pol2cartn(Realout x, Realout y, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    double a = x(m), b = y(m);
    cyltocart(a, b);
    x.set(m, a);
    y.set(m, b);
  }
}

void cyl2cartloc(Realout x, Realout y, Realout z, hxint n) {
  each3(x, y, z, n, [](double& a, double& b, double& c) {
    // The angle is measured in the local system, so the point must be Cartesian there before it is
    // rotated and shifted.
    cyltocart(a, b);
    lcstoglobal(a, b, c);
  });
}

void cyl2cartlocb(Realout x, Realout y, Realout z, hxint n) { cyl2cartloc(x, y, z, n); }

void sph2cart(Realout x, Realout y, Realout z, hxint n) { each3(x, y, z, n, sphtocart); }

void cyl2sph(Realout x, Realout y, Realout z, hxint n) {
  each3(x, y, z, n, [](double& a, double&, double& c) {
    double r = std::sqrt(a * a + c * c);
    double p = 0.0;
    if (r > 0.0) {
      // Turns the angle from the z axis into the elevation: c = r gives 90, c = 0 gives 0. Theta
      // is the same in both systems and stays as it is.
      p = 90.0 - std::acos(std::clamp(c / r, -1.0, 1.0)) * cs_rad2deg;
    } else {
      r = 0.0;
    }
    a = r;
    c = p;
  });
}

void sph2cyl(Realout x, Realout z, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    const double r = x(m);
    const double h = r * std::sin(z(m) * cs_deg2rad);
    const double s = r * r - h * h;
    // Near the poles rounding can make s slightly negative, hence the test before the root. For r
    // = 5 and h = 4 the result is 3.
    x.set(m, s > 0.0 ? std::sqrt(s) : 0.0);
    z.set(m, h);
  }
}

void pol2cartip(double& x, double& y) { cyltocart(x, y); }

void sph2cart1(double& x, double& y, double& z) { sphtocart(x, y, z); }

void lcstoglobal(double& x, double& y, double& z) {
  if (input::lcsys.flag != 1) return;
  const double* r = input::lcsys.r;
  const double px = x, py = y, pz = z;
  x = r[0] * px + r[1] * py + r[2] * pz + input::lcsys.o[0];
  y = r[3] * px + r[4] * py + r[5] * pz + input::lcsys.o[1];
  z = r[6] * px + r[7] * py + r[8] * pz + input::lcsys.o[2];
}

void globaltolcs(double& x, double& y, double& z) {
  if (input::lcsys.flag != 1) return;
  const double* r = input::lcsys.r;
  const double px = x - input::lcsys.o[0], py = y - input::lcsys.o[1], pz = z - input::lcsys.o[2];
  x = r[0] * px + r[3] * py + r[6] * pz;
  y = r[1] * px + r[4] * py + r[7] * pz;
  z = r[2] * px + r[5] * py + r[8] * pz;
}

void cyl2cartline(Realout x, Realout y, Realout z, Realout save, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    const hxint w = lineword(idim, jdim, i0, j0, k0, di, dj, dk, m);
    double a = x(w), b = y(w), c = z(w);
    // Saved before y is overwritten, one angle per node, which is the layout cart2cylline reads as
    // ref.
    save.set(m, b);
    cyltocart(a, b);
    lcstoglobal(a, b, c);
    x.set(w, a);
    y.set(w, b);
    z.set(w, c);
  }
}

void sph2cartline(Realout x, Realout y, Realout z, Realout save, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    const hxint w = lineword(idim, jdim, i0, j0, k0, di, dj, dk, m);
    double a = x(w), b = y(w), c = z(w);
    // Three values per node, at 3m - 2 to 3m, in the layout that cart2sphline reads as ref.
    save.set(3 * m - 2, a);
    save.set(3 * m - 1, b);
    save.set(3 * m, c);
    sphtocart(a, b, c);
    x.set(w, a);
    y.set(w, b);
    z.set(w, c);
  }
}

void cart2cylline(Realout x, Realout y, Realout z, Realarr ref, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    const hxint w = lineword(idim, jdim, i0, j0, k0, di, dj, dk, m);
    double a = x(w), b = y(w), c = z(w);
    carttocylnear(a, b, c, ref(m), ref(m));
    x.set(w, a);
    y.set(w, b);
    z.set(w, c);
  }
}

void cart2cylchain(Realout x, Realout y, Realout z, Realarr ref, hxint idim, hxint jdim,
                   hxint i0, hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n) {
  double prev = 0.0;
  for (hxint m = 1; m <= n; ++m) {
    const hxint w = lineword(idim, jdim, i0, j0, k0, di, dj, dk, m);
    // Only the two end nodes use their own reference. An inner node follows the angle just found
    // for its predecessor, so the angle runs on without jumps of a full turn, and a node on the
    // axis inherits it.
    const double r = (m == 1 || m == n) ? ref(m) : prev;
    double a = x(w), b = y(w), c = z(w);
    carttocylnear(a, b, c, r, r);
    x.set(w, a);
    y.set(w, b);
    z.set(w, c);
    prev = b;
  }
}

void cart2sphline(Realout x, Realout y, Realout z, Realarr ref, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    const hxint w = lineword(idim, jdim, i0, j0, k0, di, dj, dk, m);
    const double rref = ref(3 * m - 2), tref = ref(3 * m - 1), pref = ref(3 * m);
    double r = x(w), t = y(w), p = z(w);
    carttosph(r, t, p);
    // At the origin no angle is defined, so both come from the reference.
    if (r == 0.0) {
      t = tref;
      p = pref;
    } else {
      double s = 0.0;
      if (rref < 0.0) {
        s = 1.0;
        // A negative reference radius asks for a negative radius here too; s then adds the half
        // turn in p that keeps the point in place.
        r = -r;
      }
      // Theta is moved by half turns, not whole ones, to within 90 degrees of its reference; p has
      // to make up for an odd number of them.
      const double k = nint((t - tref) / 180.0);
      t = t - 180.0 * k;
      const double jj = -s - k;
      if (std::fmod(k, 2.0) == 0.0) {
        const double q = nint((p - pref + 180.0 * jj) / 360.0);
        p = p + 180.0 * (jj - 2.0 * q);
      } else {
        const double q = nint((-p - pref + 180.0 * jj) / 360.0);
        // An odd k mirrors p. With t = 170, p = 30 and references 0 and 150 (positive radius), k =
        // 1, jj = -1 and q = -1, giving t = -10 and p = 150, the same point.
        p = 180.0 * (jj - 2.0 * q) - p;
      }
    }
    x.set(w, r);
    y.set(w, t);
    z.set(w, p);
  }
}

void linefoot(double x1, double y1, double z1, double x2, double y2, double z2, double px,
              double py, double pz, double u[3], double v[3], double w[3], hxint& flag) {
  const double d[3] = {x2 - x1, y2 - y1, z2 - z1};
  const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  // Written as a negation so that a NaN length also ends here instead of being divided by.
  if (!(dd > 0.0)) {
    u[0] = d[0];
    u[1] = d[1];
    u[2] = d[2];
    flag = 1;
    return;
  }
  const double dl = std::sqrt(dd);
  for (int c = 0; c < 3; ++c) u[c] = d[c] / dl;
  const double q[3] = {px - x1, py - y1, pz - z1};
  // The projection is not limited to the segment, so the foot may lie beyond either end point.
  const double c = q[0] * u[0] + q[1] * u[1] + q[2] * u[2];
  const double e[3] = {q[0] - c * u[0], q[1] - c * u[1], q[2] - c * u[2]};
  const double ee = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
  if (ee > 0.0) {
    const double el = std::sqrt(ee);
    for (int k = 0; k < 3; ++k) v[k] = e[k] / el;
    // Already of unit length, because u and v are perpendicular unit vectors.
    w[0] = u[1] * v[2] - u[2] * v[1];
    w[1] = u[2] * v[0] - u[0] * v[2];
    w[2] = u[0] * v[1] - u[1] * v[0];
    flag = 0;
  } else {
    for (int k = 0; k < 3; ++k) v[k] = e[k];
    flag = 2;
  }
}

void coordsysreset() {
  input::coordtol = Coordtol{};
  input::lcsys = Lcsys{};
}

}  // namespace hx
