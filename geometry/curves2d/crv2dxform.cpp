// Moving a 2D curve in its plane: see crv2dxform.h.
#include "geometry/curves2d/crv2dxform.h"

#include <cmath>
#include <numbers>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "input/tokens.h"

namespace hx {

namespace {

// A form's placement: the translation and the matrix m11, m12, m21, m22.
struct Place2d {
  double tx, tz, m11, m12, m21, m22;
};

// Each point of curve n through point(x, z), each placement of its forms
// through place(p).
template <class Point, class Place>
void transform(hxint n, Point point, Place place) {
  const Crv2dref r = crv2dref(n);
  for (hxint j = 0; j < r.count; ++j) {
    const hxint w = r.pos + 2 * j;
    double x = wareal(wa::c2ddef, w), z = wareal(wa::c2ddef, w + 1);
    point(x, z);
    wasetreal(wa::c2ddef, w, x);
    wasetreal(wa::c2ddef, w + 1, z);
  }
  const hxint k = crv2dnseg(n);
  for (hxint i = 1; i <= k; ++i) {
    const hxint f = crv2dseg(n, i).defoff;
    if (f < 0 || f + 7 > walen(wa::seg2dalg)) continue;
    Place2d p{wareal(wa::seg2dalg, f + 2), wareal(wa::seg2dalg, f + 3), wareal(wa::seg2dalg, f + 4),
              wareal(wa::seg2dalg, f + 5), wareal(wa::seg2dalg, f + 6), wareal(wa::seg2dalg, f + 7)};
    place(p);
    const double v[] = {p.tx, p.tz, p.m11, p.m12, p.m21, p.m22};
    for (hxint w = 0; w < 6; ++w) wasetreal(wa::seg2dalg, f + 2 + w, v[w]);
  }
}

// The number of the curve to move, read and checked.
bool readcurve(const char* prompt, hxint& n) {
  double r = 0.0;
  if (readreal(prompt, r, n) != Status::ok) return false;
  return crv2dexists(n);
}

// "lsca", "lscr" and "lscz": the factor on x and z, on x, on z.
void scalecmd(bool inx, bool inz) {
  hxint n = 0;
  if (!readcurve(" 2D curve number to be scaled:", n)) return;
  double f = 0.0;
  if (!readreal2vals({" scale factor:"}, &f)) return;
  crv2dscale(n, inx ? f : 1.0, inz ? f : 1.0);
}

}  // namespace

void crv2dscale(hxint n, double sx, double sz) {
  transform(
      n,
      [&](double& x, double& z) {
        x *= sx;
        z *= sz;
      },
      [&](Place2d& p) {
        p.tx *= sx;
        p.m11 *= sx;
        p.m12 *= sx;
        p.tz *= sz;
        p.m21 *= sz;
        p.m22 *= sz;
      });
}

void crv2drotate(hxint n, double a) {
  a *= std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  auto turn = [&](double& x, double& z) {
    const double u = x;
    x = c * u - s * z;
    z = s * u + c * z;
  };
  transform(n, turn, [&](Place2d& p) {
    turn(p.tx, p.tz);
    turn(p.m11, p.m21);
    turn(p.m12, p.m22);
  });
}

void crv2dmove(hxint n, double dx, double dz) {
  transform(
      n,
      [&](double& x, double& z) {
        x += dx;
        z += dz;
      },
      [&](Place2d& p) {
        p.tx += dx;
        p.tz += dz;
      });
}

void crv2dlsca() { scalecmd(true, true); }
void crv2dlscr() { scalecmd(true, false); }
void crv2dlscz() { scalecmd(false, true); }

void crv2dlrot() {
  hxint n = 0;
  if (!readcurve(" 2D curve number:", n)) return;
  double a = 0.0;
  if (!readreal2vals({" angle of rotation:"}, &a)) return;
  crv2drotate(n, a);
}

void crv2dlt() {
  hxint n = 0;
  if (!readcurve(" 2D curve number to translate:", n)) return;
  double v[2];
  if (!readreal2vals({" x-component of translation:", " z-component of translation:"}, v)) return;
  crv2dmove(n, v[0], v[1]);
}

}  // namespace hx
