// Constrained placement of points on a surface: see placeline.h.
#include "geometry/projection/placeline.h"

#include <cmath>

#include "core/realarr.h"
#include "geometry/projection/projisect.h"
#include "geometry/projection/projsurf.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partopts.h"
#include "part/xfstack.h"

namespace hx {

namespace {

// Finds points on surfaces under a second condition by handing surface entries to the projection
// routines. projsurfstart meets a line with one surface by tangent-plane steps, and pairof runs it
// twice to measure between two surfaces, converting from part coordinates before and back after.
// projsurftol and trisrfapex state their conditions as extra surfaces, two planes or two cones,
// and let projmulti find the common point. Surface numbers are checked against 1 to nsurf before
// an entry is fetched.
constexpr double degree = M_PI / 180.0;

Srfentry planeentry(Vec3 p, Vec3 n) {
  Srfentry e;
  e.type = stype::plane;
  e.p[0] = p.x, e.p[1] = p.y, e.p[2] = p.z;
  e.p[3] = n.x, e.p[4] = n.y, e.p[5] = n.z;
  return e;
}

// The cone of half-angle 60 degrees with apex a about the unit axis x.
Srfentry coneentry(Vec3 a, Vec3 x) {
  Srfentry e;
  e.type = stype::cone;
  e.p[0] = a.x, e.p[1] = a.y, e.p[2] = a.z;
  e.p[3] = x.x, e.p[4] = x.y, e.p[5] = x.z;
  // The half-angle is kept twice, in radians here and in degrees in the next element, and so is
  // the apex, at p[0] and p[13]; change both copies together.
  e.p[7] = 60.0 * degree;
  e.p[8] = 60.0;
  e.p[10] = 1.0;
  e.p[13] = a.x, e.p[14] = a.y, e.p[15] = a.z;
  return e;
}

// The two crossings of the line through abc with surfaces s1 and s2; abc in
// the part's frame (its coordinate system and transformations), or with
// partframe false a point of the model as it stands.
double pairof(Vec3 abc, Vec3 d, hxint s1, hxint s2, double size, Pairpoints& out, hxint& status,
              bool partframe = true) {
  const bool cyl = partframe && partcoordkind() == 2;
  Vec3 x0 = abc;
  if (cyl) {
    x0 = {abc.x * std::cos(abc.y * degree), abc.x * std::sin(abc.y * degree), abc.z};
    lcstoglobal(x0.x, x0.y, x0.z);
  }
  const double tol = size * 1e-5;
  Vec3 q[2] = {x0, x0};
  const hxint s[2] = {s1, s2};
  for (int k = 0; k < 2; ++k) {
    // A crossing without a valid surface stays at x0, so two missing surfaces give distance 0. A
    // failed crossing still enters the distance with its last iterate, and status keeps only the
    // second result.
    q[k] = x0;
    status = s[k] >= 1 && s[k] <= nsurf ? projsurfstart(x0, d, q[k], srfentryof(s[k]), tol) : 1;
  }
  double x[2] = {q[0].x, q[1].x}, y[2] = {q[0].y, q[1].y}, z[2] = {q[0].z, q[1].z};
  if (cyl)
    for (int k = 0; k < 2; ++k) {
      const double ref[1] = {abc.y};
      cart2cylline(x + k, y + k, z + k, ref, 1, 1, 1, 1, 1, 1, 0, 0, 1);
    }
  if (partframe) xfstackapply(x, y, z, 2);
  out.first = {x[0], y[0], z[0]};
  out.second = {x[1], y[1], z[1]};
  return norm(out.second - out.first);
}

}  // namespace

hxint projsurfstart(Vec3 x0, Vec3 d, Vec3& x, const Srfentry& e, double tol) {
  Vec3 q = x0;
  x = q;
  double prev = bigreal;
  hxint stall = 0;
  double gap = bigreal;
  for (int pass = 1; pass <= 25; ++pass) {
    Vec3 f = q, n;
    hxint nwarn = 100;
    if (projentry(f, n, e, projquiet, nwarn) == 1) return 1;
    const double num = dot(n, f - x0), den = dot(n, d);
    // The test also catches den = 0, even with num = 0, before the division below.
    if (std::abs(num) * 3.16e-18 >= std::abs(den)) return 1;
    q = x0 + (num / den) * d;
    x = q;
    const double g2 = norm2(q - f);
    stall = g2 < prev ? 0 : stall + 1;
    prev = g2;
    gap = std::sqrt(g2);
    if (stall >= 3 || gap <= tol) break;
  }
  if (gap > tol) return 1;
  // For a d of unit length this gives q back, apart from rounding. Any other length fails the
  // test: with length 2 and t = 3, q lies 6 from x0 but foot 24.
  const Vec3 foot = x0 + dot(q - x0, d) * d;
  return norm(q - foot) <= tol ? 0 : 1;
}

double projsrfpair(Vec3 abc, Vec3 d, hxint n, double size, Pairpoints& out) {
  hxint status = 0;
  if (n < 1 || n > nsurf) return pairof(abc, d, 0, 0, size, out, status);
  return pairof(abc, d, srfint(srfparm(n, 6)), srfint(srfparm(n, 7)), size, out, status);
}

double projsrfpairat(Vec3 x, Vec3 d, hxint n, double size, Pairpoints& out) {
  hxint status = 0;
  const bool pair = n >= 1 && n <= nsurf;
  return pairof(x, d, pair ? srfint(srfparm(n, 6)) : 0, pair ? srfint(srfparm(n, 7)) : 0, size, out, status,
                false);
}

double projsrfpairn(Vec3 abc, Vec3 d, hxint s1, hxint s2, double size, Pairpoints& out, hxint& status) {
  return pairof(abc, d, s1, s2, size, out, status);
}

hxint projsurftol(Vec3& x, Vec3 d, hxint s, Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2, hxint niter, double tol) {
  if (s < 1 || s > nsurf || srftype(s) <= 0) return 2;
  // The size reference: the diagonal of the nodes' box of a tabulated
  // surface, 1 for a surface without one.
  double size = 0.0, lo[3], hi[3];
  if (srfstoredbox(s, lo, hi)) size = norm(Vec3{hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
  if (!(size > 0.0)) size = 1.0;
  if (tol > 0.0) size = tol;
  const hxint quiet = msgstate.msgquiet;
  setmsgquiet(1);
  const Srfentry e1 = srfentryof(s), e2 = planeentry(p1, n1), e3 = planeentry(p2, n2);
  hxint nwarn = 0;
  Vec3 f = x, nrm;
  (void)projentry(f, nrm, e1, Projnode{}, nwarn);
  const double gap = norm(f - x);
  if (gap > 0.0) x = x + gap * d;
  projmulti(x, e1, e2, e3, niter, size, Projnode{}, nwarn);
  f = x;
  // projmulti may stop with a gap left, so a last projection moves x to its foot on the surface;
  // if that fails, x keeps the driver's point.
  if (projentry(f, nrm, e1, Projnode{}, nwarn) != 1) x = f;
  setmsgquiet(quiet);
  return 0;
}

Vec3 trisrfapex(Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2, hxint s) {
  const Vec3 a = p2 - p1, b = p1 - p2;
  Vec3 e2 = a - dot(a, n1) * n1;
  const double c = norm(e2);
  e2 = unit(e2);
  const Vec3 e1 = unit(b - dot(b, n2) * n2);
  const Vec3 k = cross(n1, e2);
  const double lk = norm(k);
  // The start for the driver: p1 = (0,0,0), p2 = (2,0,0) and n1 = (0,0,1) give c = 2 and the start
  // (1,2,0). On the plane z = 0 the cones meet at (1,1.732,0), where both base angles are 60
  // degrees.
  Vec3 x = 0.5 * (p1 + p2);
  if (lk > 0.0) x = x + (c / lk) * k;
  if (s < 1 || s > nsurf) return x;
  hxint nwarn = 100;
  projmulti(x, srfentryof(s), coneentry(p1, e2), coneentry(p2, e1), 15, 5e-4, Projnode{}, nwarn);
  return x;
}

}  // namespace hx
