// Vector, line and angle kernels: see vecops.h.
#include "core/vecops.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/linsolve.h"
#include "core/vec3.h"

namespace hx {

namespace {

// Geometry kernels on plain coordinates: cross products, axis frames, moves and rotations, vertex
// angles, curve lengths, line and segment distances, circles and triangle points. Nothing is kept
// between calls; results come back as return values or through reference and array arguments. The
// functions with an hxint result give 0 for success and 1 for degenerate input such as parallel
// lines or corners in a line. Several short functions only forward to a fuller one, so a change in
// crossprod, perpaxes, safeatan2 or vtxangle reaches their callers too.
constexpr double halfpi = 1.570796326794897;
constexpr double sqrt3 = 1.7320508075688772;

// Distance from p to the segment from a along the unit u over length len.
double pointseg(Vec3 p, Vec3 a, Vec3 u, double len) {
  double t = dot(p - a, u);
  t = t < 0 ? 0 : (t > len ? len : t);
  return norm(p - (a + t * u));
}

}  // namespace

// The inputs are taken by value, so the outputs may be the same variables as the inputs.
void crossprod(double& cx, double& cy, double& cz, double ax, double ay, double az, double bx,
               double by, double bz) {
  cx = ay * bz - az * by;
  cy = az * bx - ax * bz;
  cz = ax * by - ay * bx;
}

void crossprod2(double& cx, double& cy, double& cz, double ax, double ay, double az, double bx,
                double by, double bz) {
  crossprod(cx, cy, cz, ax, ay, az, bx, by, bz);
}

void crossprod3(double& cx, double& cy, double& cz, double ax, double ay, double az, double bx,
                double by, double bz) {
  crossprod(cx, cy, cz, ax, ay, az, bx, by, bz);
}

// The product is finished in locals before c is written, so c may be the same array as a or b.
void crossvec(const double a[3], const double b[3], double c[3]) {
  double cx, cy, cz;
  crossprod(cx, cy, cz, a[0], a[1], a[2], b[0], b[1], b[2]);
  c[0] = cx;
  c[1] = cy;
  c[2] = cz;
}

// As crossvec, but scaled to unit length. Parallel or zero inputs give a zero vector, not a
// division by zero, so a caller that needs a direction must test for it.
void unitcross(const double a[3], const double b[3], double c[3]) {
  double cx, cy, cz;
  crossprod(cx, cy, cz, a[0], a[1], a[2], b[0], b[1], b[2]);
  const double s = cx * cx + cy * cy + cz * cz;
  if (s > 0) {
    const double r = std::sqrt(s);
    cx /= r;
    cy /= r;
    cz /= r;
  }
  c[0] = cx;
  c[1] = cy;
  c[2] = cz;
}

// Fills f with three unit vectors in a row, e1, e2 and then the direction itself, which form a
// right-handed set (e1 x e2 = d). The direction (0,0,2) gives the identity.
void dirframe(double dx, double dy, double dz, double f[9]) {
  const double s = dx * dx + dy * dy + dz * dz;
  if (s == 0) {
    // Entries 0, 4 and 8 are the diagonal, so a zero direction gives the coordinate axes.
    for (int i = 0; i < 9; ++i) f[i] = (i % 4 == 0) ? 1.0 : 0.0;
    return;
  }
  const double r = std::sqrt(s);
  const Vec3 d{dx / r, dy / r, dz / r};
  // The x axis is the helper unless d lies almost along it. There, what remains after removing the
  // part along d would be close to zero and the division by l would spoil e1; y is then far from
  // d.
  const Vec3 e = 1 - std::fabs(d.x) > 0.05 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  Vec3 e1 = e - dot(e, d) * d;
  const double l = norm(e1);
  e1 = Vec3{e1.x / l, e1.y / l, e1.z / l};
  const Vec3 e2 = cross(d, e1);
  const double w[9] = {e1.x, e1.y, e1.z, e2.x, e2.y, e2.z, d.x, d.y, d.z};
  for (int i = 0; i < 9; ++i) f[i] = w[i];
}

// Gives two vectors perpendicular to the direction and to each other. They are equally long but
// not scaled to unit length: the direction (1,1,1) gives a = (2/3,-1/3,-1/3), of length about
// 0.816. A zero direction gives a = (1,0,0) and b = 0.
void perpaxes(double dx, double dy, double dz, double& ax, double& ay, double& az, double& bx,
              double& by, double& bz) {
  const double adx = std::fabs(dx), ady = std::fabs(dy), adz = std::fabs(dz);
  Vec3 e{0, 0, 1};
  // The axis with the smallest component of the direction is the one farthest from it, so a cannot
  // shrink to nothing. Ties go to x first, then y.
  if (adx <= ady && adx <= adz)
    e = {1, 0, 0};
  else if (ady <= adz)
    e = {0, 1, 0};
  Vec3 u{dx, dy, dz};
  const double l = norm(u);
  if (l > 0) u = Vec3{dx / l, dy / l, dz / l};
  const Vec3 a = e - dot(e, u) * u;
  const Vec3 b = cross(u, a);
  ax = a.x, ay = a.y, az = a.z;
  bx = b.x, by = b.y, bz = b.z;
}

void perpaxes2pt(double x1, double y1, double z1, double x2, double y2, double z2, double& ax,
                 double& ay, double& az, double& bx, double& by, double& bz) {
  perpaxes(x2 - x1, y2 - y1, z2 - z1, ax, ay, az, bx, by, bz);
}

// Moves the point in place by dist along the direction, whose own length does not matter: from the
// origin along (3,4,0) with dist 10, f is 2 and the point becomes (6,8,0). A negative dist moves
// it backwards; a zero direction leaves it where it is.
void stepalong(double& x, double& y, double& z, double dx, double dy, double dz, double dist) {
  const double s = dx * dx + dy * dy + dz * dz;
  if (s > 0) {
    const double f = dist / std::sqrt(s);
    x += f * dx;
    y += f * dy;
    z += f * dz;
  }
}

// Turns the point in place about the axis through (x0,y0,z0), by angle in radians, right-handed
// about the direction. A quarter turn about z through the origin takes (1,0,0) to (0,1,0). A zero
// axis leaves the point unchanged.
void rotaxis(double x0, double y0, double z0, double dx, double dy, double dz, double angle,
             double& px, double& py, double& pz) {
  const double s2 = dx * dx + dy * dy + dz * dz;
  if (s2 <= 0) return;
  const double l = std::sqrt(s2);
  dx /= l, dy /= l, dz /= l;
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  // The offsets are saved first, since px, py and pz are overwritten one by one while the later
  // rows still need the old values.
  const double qx = px - x0, qy = py - y0, qz = pz - z0;
  // These are the rows of the rotation matrix for a unit axis. The diagonal terms use dy*dy +
  // dz*dz in place of 1 - dx*dx, which holds only because the axis was normalized above.
  const double m11 = dx * dx + (dy * dy + dz * dz) * c, m12 = dx * dy * t - dz * s,
               m13 = dx * dz * t + dy * s;
  const double m21 = dx * dy * t + dz * s, m22 = dy * dy + (dx * dx + dz * dz) * c,
               m23 = dy * dz * t - dx * s;
  const double m31 = dx * dz * t - dy * s, m32 = dy * dz * t + dx * s,
               m33 = dz * dz + (dx * dx + dy * dy) * c;
  px = m11 * qx + m12 * qy + m13 * qz + x0;
  py = m21 * qx + m22 * qy + m23 * qz + y0;
  pz = m31 * qx + m32 * qy + m33 * qz + z0;
}

// Gives 0 when both arguments are zero, and a quarter turn with the sign of y when x is negligible
// beside y.
double safeatan2(double y, double x) {
  if (x == 0 && y == 0) return 0;
  if (std::fabs(y) * 3.16e-18 >= std::fabs(x)) return y > 0 ? halfpi : -halfpi;
  return std::atan2(y, x);
}

double safeatan2b(double y, double x) { return safeatan2(y, x); }

// The angle at point 0 between the directions to points 1 and 2, in radians from 0 to pi. It is 0
// when either point coincides with point 0, which the result alone does not tell from two equal
// directions; vtxangledeg has a flag for that.
double vtxangle(double x1, double y1, double z1, double x0, double y0, double z0, double x2,
                double y2, double z2) {
  const Vec3 u{x1 - x0, y1 - y0, z1 - z0}, v{x2 - x0, y2 - y0, z2 - z0};
  const double uu = dot(u, u), vv = dot(v, v);
  if (!(uu > 0) || !(vv > 0)) return 0;
  double c = dot(u, v) / (std::sqrt(uu) * std::sqrt(vv));
  // Rounding can carry the cosine of nearly aligned directions just past 1 or -1, where acos gives
  // no number.
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return std::acos(c);
}

double vtxangleb(double x1, double y1, double z1, double x0, double y0, double z0, double x2,
                 double y2, double z2) {
  return vtxangle(x1, y1, z1, x0, y0, z0, x2, y2, z2);
}

void vtxangledeg(double x1, double y1, double z1, double x0, double y0, double z0, double x2,
                 double y2, double z2, double& angle, hxint& flag) {
  const Vec3 u{x1 - x0, y1 - y0, z1 - z0}, v{x2 - x0, y2 - y0, z2 - z0};
  const double uu = dot(u, u), vv = dot(v, v);
  if (!(uu > 0) || !(vv > 0)) {
    angle = 0;
    flag = 1;
    return;
  }
  flag = 0;
  const double c = dot(u, v) / (std::sqrt(uu) * std::sqrt(vv));
  // The ends are set directly, so a straight or folded corner gives exactly 180 or 0, and acos is
  // never called outside its range. The divisor below is pi/180.
  if (c <= -1)
    angle = 180;
  else if (c >= 1)
    angle = 0;
  else
    angle = std::acos(c) / 0.017453292519943295;
}

// A signed vertex angle in radians, positive when the turn from point 2 to point 1 is
// counterclockwise. With point 1 along x and point 2 along y the cross term is -1 and the result
// is -pi/2. Coinciding points give 0.
double vtxangle2d(double x1, double y1, double x0, double y0, double x2, double y2) {
  double ux = x1 - x0, uy = y1 - y0, vx = x2 - x0, vy = y2 - y0;
  const double lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
  if (!(lu > 0) || !(lv > 0)) return 0;
  ux /= lu, uy /= lu, vx /= lv, vy /= lv;
  double c = ux * vx + uy * vy;
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  const double a = std::acos(c);
  return uy * vx - ux * vy < 0 ? -a : a;
}

// The points lie as x,y pairs; fewer than two give length 0.
double polylen2(const double* pts, hxint n) {
  double len = 0;
  for (hxint i = 1; i < n; ++i) {
    const double dx = pts[2 * i] - pts[2 * i - 2], dy = pts[2 * i + 1] - pts[2 * i - 1];
    const double s = dx * dx + dy * dy;
    if (s > 0) len += std::sqrt(s);
  }
  return len;
}

double polylen2b(const double* pts, hxint n) { return polylen2(pts, n); }

double polylen3(const double* pts, hxint n) {
  double len = 0;
  for (hxint i = 1; i < n; ++i) {
    const double* p = pts + 3 * (i - 1);
    const double dx = p[3] - p[0], dy = p[4] - p[1], dz = p[5] - p[2];
    const double s = dx * dx + dy * dy + dz * dz;
    if (s > 0) len += std::sqrt(s);
  }
  return len;
}

// Fills t with each point's share of the length along the curve and returns the whole length.
// Points at x = 0, 1 and 4 give t = 0, 0.25, 1 and the result 4. With n below 1 t is not touched.
double arcparams(const double* pts, double* t, hxint n) {
  if (n < 1) return 0.0;
  // A difference within 2e-6 of the coordinates' size counts as none, so
  // that repeated points made by rounding give no length.
  auto diff = [](double a, double b) {
    const double d = a - b;
    // For the coordinates 1000 and 1000.003 the limit is about 0.004, so their difference counts
    // as zero. The limit grows with distance from the origin, not with the size of the curve.
    return std::fabs(d) <= 2e-6 * (std::fabs(a) + std::fabs(b)) ? 0.0 : d;
  };
  t[0] = 0;
  double sum = 0;
  for (hxint i = 1; i < n; ++i) {
    const double* p = pts + 3 * (i - 1);
    const double dx = diff(p[3], p[0]), dy = diff(p[4], p[1]), dz = diff(p[5], p[2]);
    sum += std::sqrt(dx * dx + dy * dy + dz * dz);
    t[i] = sum;
  }
  if (sum > 0) {
    for (hxint i = 1; i < n - 1; ++i) t[i] /= sum;
  } else {
    // With no length to divide by, the parameters are spaced evenly by index: five coinciding
    // points get 0, 0.25, 0.5, 0.75 and 1.
    for (hxint i = 1; i <= n - 2; ++i) t[i] = static_cast<double>(i) / static_cast<double>(n - 1);
  }
  // The last value is set rather than divided, so it is exactly 1 in both cases.
  t[n - 1] = 1;
  return sum;
}

// Adds up straight distances between grid points visited from (i1,j1,k1), step indices at a time.
// An index that does not change gets increment 0. From i = 1 to 10 with step 3, span is 9 and nseg
// 3, so the points are 1, 4, 7 and 10. A span or step below 1 gives length 0.
void idxlinelen(Realarr x, Realarr y, Realarr z, hxint idim, hxint jdim, hxint /*kdim*/, hxint i1,
                hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint step, double& len) {
  len = 0;
  const hxint span = (i2 - i1) + (j2 - j1) + (k2 - k1);
  if (span <= 0 || step < 1) return;
  auto inc = [step](hxint d) { return d > 0 ? step : d * step; };
  const hxint di = inc(i2 - i1), dj = inc(j2 - j1), dk = inc(k2 - k1);
  const hxint nseg = (span + step - 1) / step;
  auto word = [idim, jdim](hxint i, hxint j, hxint k) {
    // Indices count from 1 and i runs fastest: with idim 5, the point (2,3,1) is word 12.
    return i + idim * (j - 1) + idim * jdim * (k - 1);
  };
  hxint i = i1, j = j1, k = k1;
  for (hxint s = 0; s < nseg; ++s) {
    const hxint a = word(i, j, k);
    i += di, j += dj, k += dk;
    const hxint b = word(i, j, k);
    const double dx = x(b) - x(a), dy = y(b) - y(a), dz = z(b) - z(a);
    len += std::sqrt(dx * dx + dy * dy + dz * dz);
  }
}

// Finds the parameters of the points where two infinite lines come nearest, in multiples of the
// directions as given, not as lengths. A line from the origin along (2,0,0) and one from (4,3,1)
// along (0,1,0) give t1 = 2 and t2 = -3. When the matrix cannot be inverted, as for parallel
// lines, both are set to 100 and the result is 1.
hxint lineline(double x1, double y1, double z1, double dx1, double dy1, double dz1, double x2,
               double y2, double z2, double dx2, double dy2, double dz2, double& t1, double& t2) {
  const Vec3 d1{dx1, dy1, dz1}, d2{dx2, dy2, dz2};
  const Vec3 c = cross(d1, d2);
  // Rows d1, -d2 and d1 x d2, stored by columns.
  const double m[9] = {d1.x, -d2.x, c.x, d1.y, -d2.y, c.y, d1.z, -d2.z, c.z};
  double mi[9];
  if (inv3x3(m, mi) != 0) {
    t1 = 100;
    t2 = 100;
    return 1;
  }
  // t1 d1 - t2 d2 + t3 (d1 x d2) = p2 - p1: t is the transposed inverse times w.
  const double w[3] = {x2 - x1, y2 - y1, z2 - z1};
  t1 = mi[0] * w[0] + mi[1] * w[1] + mi[2] * w[2];
  t2 = mi[3] * w[0] + mi[4] * w[1] + mi[5] * w[2];
  return 0;
}

// The point halfway between two infinite lines where they come nearest, each line given by two
// points. On a result of 1 the output point is not written.
hxint linelinemid(double ax1, double ay1, double az1, double bx1, double by1, double bz1,
                  double ax2, double ay2, double az2, double bx2, double by2, double bz2,
                  double& mx, double& my, double& mz) {
  const Vec3 a1{ax1, ay1, az1}, a2{ax2, ay2, az2};
  Vec3 d1 = Vec3{bx1, by1, bz1} - a1, d2 = Vec3{bx2, by2, bz2} - a2;
  const double l1 = norm(d1), l2 = norm(d2);
  if (!(l1 > 0) || !(l2 > 0)) return 1;
  d1 = (1 / l1) * d1;
  d2 = (1 / l2) * d2;
  const double b = dot(d1, d2);
  const Vec3 w = a1 - a2;
  const double d = dot(d1, w), e = dot(d2, w);
  // This compares the numerator and denominator of s below, so it refuses lines whose nearest
  // point would lie a million length units or more from a1. It also catches parallel lines, where
  // the denominator is zero, before the division.
  if (std::fabs(d - b * e) * 1e-6 >= std::fabs(1 - b * b)) return 1;
  const double s = (b * e - d) / (1 - b * b);
  const Vec3 q1 = a1 + s * d1;
  const double t = dot(q1 - a2, d2);
  const Vec3 q2 = a2 + t * d2;
  mx = (q1.x + q2.x) / 2;
  my = (q1.y + q2.y) / 2;
  mz = (q1.z + q2.z) / 2;
  return 0;
}

double segdist(double ax1, double ay1, double az1, double bx1, double by1, double bz1, double ax2,
               double ay2, double az2, double bx2, double by2, double bz2) {
  const Vec3 a1{ax1, ay1, az1}, b1{bx1, by1, bz1}, a2{ax2, ay2, az2}, b2{bx2, by2, bz2};
  const double l1 = norm(b1 - a1), l2 = norm(b2 - a2);
  // Segments of no length are treated as points first, so that the unit directions below never
  // divide by zero.
  if (!(l1 > 0) && !(l2 > 0)) return norm(a1 - a2);
  if (!(l1 > 0)) return pointseg(a1, a2, (1 / l2) * (b2 - a2), l2);
  const Vec3 u1 = (1 / l1) * (b1 - a1);
  if (!(l2 > 0)) return pointseg(a2, a1, u1, l1);
  const Vec3 u2 = (1 / l2) * (b2 - a2);
  const double b = dot(u1, u2);
  const Vec3 w = a1 - a2;
  const double d = dot(u1, w), e = dot(u2, w);
  const double num = b * e - d;
  if (std::fabs(num) * 1e-6 >= std::fabs(1 - b * b)) {
    // Parallel: where segment 1 projected onto segment 2 overlaps it, the
    // distance is that of the lines; otherwise that of the nearest ends.
    const double ta = e, tb = dot(b1 - a2, u2);
    const double lo = ta < tb ? ta : tb, hi = ta < tb ? tb : ta;
    if (hi >= 0 && lo <= l2) return norm(w - e * u2);
    double m = norm(a1 - a2);
    for (double v : {norm(a1 - b2), norm(b1 - a2), norm(b1 - b2)}) m = v < m ? v : m;
    return m;
  }
  const double s = num / (1 - b * b);
  if (s < 0) return pointseg(a1, a2, u2, l2);
  if (s > l1) return pointseg(b1, a2, u2, l2);
  const Vec3 q1 = a1 + s * u1;
  const double t = dot(q1 - a2, u2);
  if (t < 0) return pointseg(a2, a1, u1, l1);
  if (t > l2) return pointseg(b2, a1, u1, l1);
  return norm(q1 - (a2 + t * u2));
}

// Tests a segment against a cylinder without ends: the offsets are projected onto the plane across
// the axis, where the cylinder is a circle about the origin. A segment wholly inside counts as a
// hit.
bool segincyl(double x0, double y0, double z0, double dx, double dy, double dz, double radius,
              double x1, double y1, double z1, double x2, double y2, double z2) {
  Vec3 e1{1, 0, 0}, e2{0, 1, 0};
  if (dx * dx + dy * dy > 0) {
    const double al = std::atan2(dy, dx), el = std::atan2(dz, std::sqrt(dx * dx + dy * dy));
    // Both vectors have unit length and are perpendicular to the axis, so projected distances are
    // true distances from it. An axis along z, or a zero one, keeps the x and y axes set above.
    e1 = {std::cos(al) * std::sin(el), std::sin(al) * std::sin(el), -std::cos(el)};
    e2 = {-std::sin(al), std::cos(al), 0};
  }
  const Vec3 p0{x0, y0, z0};
  const Vec3 r1 = Vec3{x1, y1, z1} - p0, r2 = Vec3{x2, y2, z2} - p0;
  const double q1x = dot(e1, r1), q1y = dot(e2, r1), q2x = dot(e1, r2), q2y = dot(e2, r2);
  const double ex = q1x - q2x, ey = q1y - q2y;
  const double k = ex * ex + ey * ey;
  const double l = 2 * (q2x * ex + q2y * ey);
  const double r2s = radius * radius;
  // The discriminant of k s^2 + l s + |q2|^2 - r^2 = 0, where s runs from 0 at point 2 to 1 at
  // point 1. Below zero, even the extended line misses the circle.
  const double m = 4 * k * (r2s - (q2x * q2x + q2y * q2y)) + l * l;
  if (m < 0) return false;
  const double sm = std::sqrt(m);
  // A segment along the axis projects to a single point and leaves no quadratic to solve, so one
  // end decides for the whole segment.
  if (std::fabs(2 * k) <= 1e-18 * std::fabs(l + sm) || std::fabs(2 * k) <= 1e-18 * std::fabs(l - sm))
    return r2s >= q1x * q1x + q1y * q1y;
  const double s1 = (-l - sm) / (2 * k), s2 = (sm - l) / (2 * k);
  // The line is inside the circle between s1 and s2, so the segment misses only when both lie on
  // the same side of the range 0 to 1. With radius 1 and projected ends (2,0) and (-2,0) they are
  // 0.25 and 0.75, a hit.
  if ((s1 < 0 && s2 < 0) || (s1 > 1 && s2 > 1)) return false;
  return true;
}

// The circle through three points. For (0,0), (2,0) and (0,2), det is 4, the centre (1,1) and the
// radius the root of 2. On a result of 1 nothing is written.
hxint circum2d(double& r, double& xc, double& yc, double x1, double y1, double x2, double y2,
               double x3, double y3) {
  const double f = (x3 - x1) * (y2 - y1), g = (y3 - y1) * (x2 - x1);
  // The two products are equal when the corners are in a line, so the difference is judged against
  // their own size, whatever the units. The same test is made at corner 2 below, and coinciding
  // points fail too.
  if (std::fabs(f - g) <= 1e-5 * (std::fabs(f) + std::fabs(g))) return 1;
  const double h = -(y2 - y1) * (x2 - x3), l = -(y3 - y2) * (x1 - x2);
  if (std::fabs(h - l) <= 1e-5 * (std::fabs(h) + std::fabs(l))) return 1;
  // The perpendicular bisectors of sides 1-2 and 2-3: (p - m) . side = 0.
  const double a1 = x2 - x1, b1 = y2 - y1, c1 = a1 * (x1 + x2) / 2 + b1 * (y1 + y2) / 2;
  const double a2 = x3 - x2, b2 = y3 - y2, c2 = a2 * (x2 + x3) / 2 + b2 * (y2 + y3) / 2;
  const double det = a1 * b2 - a2 * b1;
  if (det == 0) return 1;
  xc = (c1 * b2 - c2 * b1) / det;
  yc = (a1 * c2 - a2 * c1) / det;
  r = std::sqrt((x2 - xc) * (x2 - xc) + (y2 - yc) * (y2 - yc));
  return 0;
}

// Cuts two spheres with the plane through q and finds where the two circles cross. The normal must
// have unit length, since h1 and h2 serve as distances from the plane. Centres that project to the
// same point give 1 and no output.
hxint circlecross3d(double x1, double y1, double z1, double r1, double x2, double y2, double z2,
                    double r2, double qx, double qy, double qz, double nx, double ny, double nz,
                    double& ax, double& ay, double& az, double& bx, double& by, double& bz) {
  const Vec3 q{qx, qy, qz}, n{nx, ny, nz};
  const Vec3 c1{x1, y1, z1}, c2{x2, y2, z2};
  const double h1 = dot(c1 - q, n), h2 = dot(c2 - q, n);
  const Vec3 p1 = c1 - h1 * n, p2 = c2 - h2 * n;
  // The radius of each circle in the plane; a sphere that does not reach the
  // plane keeps its (non-positive) r^2 - h^2 in place of the radius.
  double g1 = r1 * r1 - h1 * h1, g2 = r2 * r2 - h2 * h2;
  g1 = g1 > 0 ? std::sqrt(g1) : g1;
  g2 = g2 > 0 ? std::sqrt(g2) : g2;
  const Vec3 dc = p2 - p1;
  const double dd = norm(dc);
  if (!(dd > 0)) return 1;
  // The distance from p1 along the line of centres to the chord through both crossings. Radii of 5
  // with centres 6 apart give a = 3 and a half chord of 4.
  const double a = (g1 * g1 - g2 * g2 + dd * dd) / (2 * dd);
  const double k2 = g1 * g1 - a * a;
  const Vec3 u = (1 / dd) * dc;
  const Vec3 m = p1 + a * u;
  // Both results start at the foot of the chord, so when k2 is not positive, as for touching
  // circles, the two points returned are the same.
  Vec3 pa = m, pb = m;
  if (k2 > 0) {
    const Vec3 w = cross(u, n);
    const double k = std::sqrt(k2);
    pa = m + k * w;
    pb = m - k * w;
  }
  ax = pa.x, ay = pa.y, az = pa.z;
  bx = pb.x, by = pb.y, bz = pb.z;
  return 0;
}

// The cross product of the two lines joining midpoints of opposite sides, which equals the signed
// area: positive for counterclockwise corners. The rectangle (0,0), (2,0), (2,3), (0,3) gives 2 *
// 3 = 6, and the reverse order -6.
double quadarea2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4) {
  const double xix = (x2 + x3 - x1 - x4) / 2, xiy = (y2 + y3 - y1 - y4) / 2;
  const double etx = (x3 + x4 - x1 - x2) / 2, ety = (y3 + y4 - y1 - y2) / 2;
  return xix * ety - etx * xiy;
}

// Finds the point with the smallest sum of distances to the three corners or, with mode 1, to the
// midpoints of the sides. On a result of 1 the output is not written.
hxint fermatpt(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
               double y3, double z3, hxint mode, double& fx, double& fy, double& fz) {
  Vec3 q1{x1, y1, z1}, q2{x2, y2, z2}, q3{x3, y3, z3};
  if (mode == 1) {
    const Vec3 m12 = 0.5 * (q1 + q2), m23 = 0.5 * (q2 + q3), m13 = 0.5 * (q1 + q3);
    q1 = m12, q2 = m23, q3 = m13;
  }
  const Vec3 u = q2 - q1, v = q3 - q1, w = q3 - q2;
  // Degenerate relative to the triangle's size: corners that coincide, or in
  // a line (the perpendicular part only rounding).
  const double uu = dot(u, u), vv = dot(v, v), ww = dot(w, w);
  const double big = std::max({uu, vv, ww});
  // The lengths are squared, so a side shorter than about 1e-5 of the longest counts as coinciding
  // corners.
  if (!(big > 0) || uu <= 1e-10 * big || vv <= 1e-10 * big || ww <= 1e-10 * big) return 1;
  const double s = norm(u);
  const Vec3 eh = (1 / s) * u;
  const double c = dot(v, eh);
  const Vec3 vp = v - c * eh;
  const double h = norm(vp);
  if (!(h * h > 1e-10 * vv)) return 1;
  // A corner of 120 degrees or more is the point itself: the two circles
  // would meet outside the triangle, by the order of the corners.
  const Vec3 q[3] = {q1, q2, q3};
  for (int k = 0; k < 3; ++k) {
    const Vec3 a = q[(k + 1) % 3] - q[k], b = q[(k + 2) % 3] - q[k];
    // The cosine of 120 degrees is -0.5, so the angle is tested without acos. Corners in a line
    // have already been refused above, so they never reach this test.
    if (dot(a, b) <= -0.5 * norm(a) * norm(b)) {
      fx = q[k].x, fy = q[k].y, fz = q[k].z;
      return 0;
    }
  }
  const Vec3 vh = (1 / h) * vp;
  // Circles through q1 on which the sides q1q2 and q1q3 are seen at 120 degrees.
  const double o1x = s / 2, o1y = -s / (2 * sqrt3), r1 = s / sqrt3;
  const double o2x = (c - h / sqrt3) / 2, o2y = (c / sqrt3 + h) / 2;
  const double r2 = std::sqrt(o2x * o2x + o2y * o2y);
  const double dx = o2x - o1x, dy = o2y - o1y;
  const double dd = std::sqrt(dx * dx + dy * dy);
  if (!(dd > 0)) return 1;
  const double a = (r1 * r1 - r2 * r2 + dd * dd) / (2 * dd);
  const double k2 = r1 * r1 - a * a;
  if (k2 <= 0) return 1;
  const double k = std::sqrt(k2);
  // The circles cross at q1 and at the wanted point, and these signs pick the latter. For s = 2, c
  // = 1 and h = sqrt3, an equilateral triangle, it comes to (1, 0.577), the centroid; the opposite
  // signs would give (0,0), q1 itself.
  const double px = o1x + (a / dd) * dx + (k / dd) * dy;
  const double py = o1y + (a / dd) * dy + (k / dd) * (-dx);
  const Vec3 f = q1 + px * eh + py * vh;
  fx = f.x, fy = f.y, fz = f.z;
  return 0;
}

}  // namespace hx
