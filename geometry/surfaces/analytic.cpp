// The constructors of the analytic and composite surfaces: see analytic.h.
//
// A picture record in array 46 at offset p: words p+1, p+2 the grid sizes
// m1, m2 (reals); p+3..p+8 the box (x min, x max, y min, y max, z min,
// z max; 0 while not computed); p+15..p+40 words of the type (the revolved
// 2D curve keeps its origin and its frame e1, e2, d there); from p+41 the
// m1 m2 x values, then the y values, then the z values, point (i, j) at
// i + m1 j. The sphere, the ellipsoid, the torus and the revolved 2D curve
// fill their grids; the others write only m1 and m2.
#include "geometry/surfaces/analytic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/crvquery.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/sdinput.h"
#include "geometry/surfaces/surfnames.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// Builds table entries for analytic and composite surfaces from prompted input. A constructor
// reads its values into the parameters of e, checks them, sets e.type and, when picflag is 1,
// appends a picture record and returns its position in offset. The type is set and the work arrays
// grow only once the input has been accepted, but on a failure e may already hold some of the new
// parameters. Constructors that take points by coordinate option need setpointreader to have been
// called first. Parameters are named P1, P2 and so on below, so P4 is e.p[3].
constexpr double pi = std::numbers::pi;
constexpr double tiny = smallreal;
constexpr hxint ok = 0, failed = 1, ended = 2, refused = 3, badcone = 4;

Pointreader pointreader = nullptr;

hxint fail(hxint status, std::string_view text) { return sdfail(status, text); }
bool real(std::string_view prompt, double& v) { return sdreal(prompt, v); }

// Parameters k, k+1, k+2 (from 1) from three prompts.
bool real3(Srfentry& e, hxint k, std::string_view a, std::string_view b, std::string_view c) {
  // The first prompt that fails ends the chain: later prompts are not asked, and values already
  // read stay in e.
  return real(a, e.p[k - 1]) && real(b, e.p[k]) && real(c, e.p[k + 1]);
}

bool point3(Vec3& v, std::string_view a, std::string_view b, std::string_view c) {
  return real(a, v.x) && real(b, v.y) && real(c, v.z);
}

// The axis vector into P4-P6, normalised; status ok, failed or ended.
hxint readaxis(Srfentry& e) {
  if (!real3(e, 4, " x-component of axis vector:", " y-component of axis vector:",
             " z-component of axis vector:"))
    return ended;
  return axisnorm(e);
}

hxint readlocal(Srfentry& e) { return srfreadlocal(e); }

// One coordinate transformation: its matrix by rows and its translation;
// false when the input ended.
bool readone(double m[9], double t[3]) {
  double normal = 0.0;
  return sdxform(m, t, normal);
}

// Keeps the text of the transformation just read in array 43 when it has at
// least 2 characters: word L+1 its length, words L+2.. the text packed 8 a
// word. Returns L (array 43's length before), or -1.
double keepxftext() {
  const hxint len = xftext.len;
  if (len < 2) return -1.0;
  const hxint l = walen(wa::expressions);
  // Rounds up to whole words: 8 characters take 1 word, 9 take 2.
  const hxint words = 1 + (len - 1) / 8;
  waensure(wa::expressions, l + 1 + words);
  wasetint(wa::expressions, l + 1, len);
  std::vector<hxint> packed(static_cast<std::size_t>(words));
  packtext(xftext.text, len, packed.data(), words);
  for (hxint w = 0; w < words; ++w) wasetint(wa::expressions, l + 2 + w, packed[w]);
  return static_cast<double>(l);
}

// The sizes of the picture grids, from the relative geometry tolerance. A
// picture grid is a grid of both its sizes: each is held to 1000, so that
// one surface's picture takes at most a few tens of megabytes.
constexpr hxint picsizemax = 1000;
hxint gridsize(hxint least, double c) { return std::min(sdcount(least, c), picsizemax); }

// Appends a picture record of m1 x m2 points to array 46 (all words 0 but
// the sizes) and returns its offset.
hxint picrecord(hxint m1, hxint m2) {
  // The old length is the offset, so the record's words start at p + 1. A 9 x 9 record takes 3 *
  // 81 + 40 = 283 words; picrecordlen works out the same length from the stored sizes, so the two
  // must agree.
  const hxint p = walen(wa::surfaces);
  waensure(wa::surfaces, p + 3 * m1 * m2 + 40);
  wasetreal(wa::surfaces, p + 1, static_cast<double>(m1));
  wasetreal(wa::surfaces, p + 2, static_cast<double>(m2));
  raisepicgrid(m1 * m2);
  return p;
}

// Whether the surfaces of a type keep a picture record (picrecord).
bool picrecordtype(hxint t) {
  // Must name each type whose constructor calls picrecord, because picrecordlen gives length 0 for
  // a type that is not listed.
  switch (t) {
    case stype::parab: case stype::rev2d: case stype::cyl2d: case stype::sphere:
    case stype::ellipsoid: case stype::plane: case stype::cylinder: case stype::cone:
    case stype::torus: case stype::iplane:
      return true;
    default:
      return false;
  }
}

// The filled grid of a picture record and its box.
void picfill(hxint p, const std::vector<double>& x, const std::vector<double>& y,
             const std::vector<double>& z) {
  // The vectors must hold exactly m1 * m2 points: n sets where the y and z blocks start, and other
  // readers of the record work that out from the stored sizes.
  const hxint n = static_cast<hxint>(x.size());
  for (hxint k = 0; k < n; ++k) {
    wasetreal(wa::surfaces, p + 41 + k, x[k]);
    wasetreal(wa::surfaces, p + 41 + n + k, y[k]);
    wasetreal(wa::surfaces, p + 41 + 2 * n + k, z[k]);
  }
  double b[6];
  // The box is stored as a minimum and maximum pair for each axis, hence the interleaved places in
  // b.
  ptsbox(x.data(), y.data(), z.data(), n, b[0], b[2], b[4], b[1], b[3], b[5]);
  for (hxint w = 0; w < 6; ++w) wasetreal(wa::surfaces, p + 3 + w, b[w]);
}

// The frame e1, e2, d of the axis P4-P6 (columns of dirframe).
void axisframe(const Srfentry& e, Vec3& e1, Vec3& e2, Vec3& d) {
  double f[9];
  dirframe(e.p[3], e.p[4], e.p[5], f);
  e1 = {f[0], f[1], f[2]};
  e2 = {f[3], f[4], f[5]};
  d = {f[6], f[7], f[8]};
}

// Angle k of m equal steps of a whole turn, the last exactly 0.
double turn(hxint k, hxint m) { return k == m - 1 ? 0.0 : static_cast<double>(k) * 2.0 * pi / static_cast<double>(m - 1); }

hxint curvecheck(double v, Crv2dref& ref) { return sdcurve2d(v, ref); }

// The column c (0, 1, 2) of a matrix by rows: the transformed axis c.
Vec3 column(const double m[9], int c) { return {m[c], m[3 + c], m[6 + c]}; }

void setvec(Srfentry& e, hxint k, Vec3 v) {
  e.p[k - 1] = v.x;
  e.p[k] = v.y;
  e.p[k + 1] = v.z;
}

// The transformed axis c of m into P4-P6 as the kernels take it, of unit
// length: a transformation that scales stretches its axes. Status as for
// axisnorm (a transformation that flattens the axis to nothing fails).
hxint xfaxis(Srfentry& e, const double m[9], int c) {
  setvec(e, 4, column(m, c));
  return axisnorm(e);
}
Vec3 getvec(const Srfentry& e, hxint k) { return {e.p[k - 1], e.p[k], e.p[k + 1]}; }

// A point by coordinate option; status ok, ended or refused.
hxint readpoint(Vec3& v) {
  if (pointreader == nullptr) return fail(refused, " error - points cannot be read here");
  std::string text;
  hxint st = 0;
  pointreader(v.x, v.y, v.z, text, st);
  // Status 3 of the reader stays a refusal; its other nonzero values count as ended input.
  return st == 0 ? ok : (st == 3 ? refused : ended);
}

}  // namespace

// Length in words of the picture record at pos, or 0 when the type keeps none or the words there
// cannot be a record that fits in the array.
hxint picrecordlen(hxint type, hxint pos) {
  if (!picrecordtype(type) || pos < 0 || pos + 2 > walen(wa::surfaces)) return 0;
  const hxint room = walen(wa::surfaces) - pos;
  const double m1 = wareal(wa::surfaces, pos + 1), m2 = wareal(wa::surfaces, pos + 2);
  // Tested in real arithmetic before the casts, so that sizes too large for an integer product, or
  // not numbers at all, give 0.
  if (!(m1 >= 1.0 && m2 >= 1.0 && 3.0 * m1 * m2 + 40.0 <= static_cast<double>(room))) return 0;
  return 3 * static_cast<hxint>(m1) * static_cast<hxint>(m2) + 40;
}

void setpointreader(Pointreader reader) { pointreader = reader; }

// Uses the same reader as readpoint, but hands its status on unchanged; without a reader it
// reports an error and returns 3.
hxint readcoordpt(Vec3& v) {
  if (pointreader == nullptr) {
    inputerrtext(" error - points cannot be read here");
    return 3;
  }
  std::string text;
  hxint st = 0;
  pointreader(v.x, v.y, v.z, text, st);
  return st;
}

// Reads the origin into P1-P3 and the axis into P4-P6, the latter scaled to unit length. Both
// parts are needed before an entry can be used, so the first status other than ok is passed back.
hxint srfreadlocal(Srfentry& e) {
  if (!real3(e, 1, " x-coordinate of local system:", " y-coordinate of local system:",
             " z-coordinate of local system:"))
    return ended;
  return readaxis(e);
}

void pointreadermissing(Hooknames& m) { hookneed(m, "pointreader", pointreader); }

// Scales P4-P6 to unit length: (0, 3, 4) becomes (0, 0.6, 0.8). The limit applies to the squared
// length, and the negated test also catches values that are not numbers. On failure the three
// parameters stay as they were.
hxint axisnorm(Srfentry& e) {
  const double l2 = e.p[3] * e.p[3] + e.p[4] * e.p[4] + e.p[5] * e.p[5];
  if (!(l2 > tiny)) return fail(failed, " error - zero length of axis in surface definition");
  const double l = std::sqrt(l2);
  for (int k = 3; k < 6; ++k) e.p[k] /= l;
  return ok;
}

// Coefficients of r = a2 t^2 + a1 t + a0 through three points, as a sum of Lagrange terms. The
// points (r, t) = (1, 0), (2, 1), (5, 2) give d = 2, 1, 2 and so a2 = 0.5 - 2 + 2.5 = 1, a1 = 0,
// a0 = 1. Returns 1, with the coefficients untouched, when the points allow no fit.
hxint parfit(double r1, double t1, double r2, double t2, double r3, double t3, double& a2,
             double& a1, double& a0) {
  const double d1 = (t3 - t1) * (t2 - t1);
  const double d2 = (t2 - t1) * (t3 - t2);
  const double d3 = (t3 - t2) * (t3 - t1);
  const double r[3] = {r1, r2, r3}, t[3] = {t1, t2, t3}, d[3] = {d1, d2, d3};
  // Each divisor is compared with the numerators it will divide, so that no quotient below can
  // overflow. Two equal t values make a divisor 0, which fails here for any r.
  for (int i = 0; i < 3; ++i) {
    const double tj = t[(i + 1) % 3], tk = t[(i + 2) % 3];
    const double di = std::fabs(d[i]);
    if (di <= tiny * std::fabs(r[i]) || di <= tiny * std::fabs(r[i] * tj * tk) ||
        di <= tiny * std::fabs(r[i] * (tj + tk)))
      return 1;
  }
  // d2 is built with the opposite sign to the Lagrange divisor of the second point, so that
  // point's terms change sign here and in the next two lines.
  a2 = r1 / d1 - r2 / d2 + r3 / d3;
  a1 = -(t2 + t3) * r1 / d1 + (t1 + t3) * r2 / d2 - (t1 + t2) * r3 / d3;
  a0 = (t3 * r1 / d1 + t1 * r3 / d3) * t2 - t1 * t3 * r2 / d2;
  return 0;
}

// The fitted coefficients go to P7-P9, which the projection reads, and the six values as entered
// to P13-P18. P10-P12 describe where the parabola meets the axis and stay 0 when it has no two
// distinct crossings.
hxint srfparab(hxint& offset, hxint picflag, Srfentry& e) {
  if (!real3(e, 1, " x-coordinate of local axis:", " y-coordinate of local axis:",
             " z-coordinate of local axis:"))
    return ended;
  if (const hxint st = readaxis(e); st != ok) return st;
  const std::string_view prompts[6] = {
      " first local r-coordinate on parabola:",  " first local t-coordinate on parabola:",
      " second local r-coordinate on parabola:", " second local t-coordinate on parabola:",
      " third local r-coordinate on parabola:",  " third local t-coordinate on parabola:"};
  double v[6];
  for (int k = 0; k < 6; ++k)
    if (!real(prompts[k], v[k])) return ended;
  for (int k = 0; k < 6; ++k) e.p[12 + k] = v[k];
  double a2 = 0.0, a1 = 0.0, a0 = 0.0;
  if (parfit(v[0], v[1], v[2], v[3], v[4], v[5], a2, a1, a0) != 0)
    return fail(failed, " error - parabola cannot be formed");
  e.type = stype::parab;
  e.p[6] = a2;
  e.p[7] = a1;
  e.p[8] = a0;
  const double disc = a1 * a1 - 4.0 * a2 * a0;
  e.p[9] = e.p[10] = e.p[11] = 0.0;
  if (disc > 0.0) {
    const double q1 = (-a1 - std::sqrt(disc)) / 2.0;
    const double q2 = (std::sqrt(disc) - a1) / 2.0;
    // Dividing by a very small a2 would overflow; in that case the undivided halves are stored and
    // P10 stays 0. With a2 = 1, a1 = -3, a0 = 2 the discriminant is 1, and P11 and P12 become 1
    // and 2.
    if (std::fabs(a2) > tiny * std::fabs(q1) && std::fabs(a2) > tiny * std::fabs(q2)) {
      e.p[10] = q1 / a2;
      e.p[11] = q2 / a2;
      bool inside = true;
      // The odd places of v are the t-coordinates. P10 becomes 2 only when all three lie from P11
      // up to P12.
      for (int k = 1; k < 6; k += 2)
        if (!(v[k] >= e.p[10] && v[k] <= e.p[11])) inside = false;
      e.p[9] = inside ? 2.0 : 0.0;
    } else {
      e.p[10] = q1;
      e.p[11] = q2;
    }
  }
  if (picflag == 1) {
    const hxint m = gridsize(11, 55.001);
    offset = picrecord(m, m);
  }
  return ok;
}

// The word cr prompts for an origin and an axis; the other words turn the curve about a coordinate
// axis through the origin. P7 takes the curve number and P8 the variant from 1 to 4. The curve
// must exist before anything is appended.
hxint srfrev2d(const char* word8, hxint& offset, hxint picflag, Srfentry& e) {
  if (wordis(word8, "cr")) {
    if (const hxint st = readlocal(e); st != ok) return st;
    e.p[7] = 1.0;
  } else {
    // e may hold other values on entry, so the origin and the axis are cleared before one
    // component is set.
    for (int k = 0; k < 6; ++k) e.p[k] = 0.0;
    const hxint v = wordis(word8, "crx") ? 2 : wordis(word8, "cry") ? 3 : 4;
    e.p[v + 1] = 1.0;  // P4 (crx), P5 (cry) or P6 (crz)
    e.p[7] = static_cast<double>(v);
  }
  if (!real(" 2D curve definition number:", e.p[6])) return ended;
  Crv2dref ref;
  if (const hxint st = curvecheck(e.p[6], ref); st != ok) return st;
  e.type = stype::rev2d;
  if (picflag != 1) return ok;
  const hxint m1 = gridsize(11, 223.01);
  // The record has one row for each curve point, so this size follows the curve and not the
  // tolerance.
  const hxint m2 = ref.count;
  offset = picrecord(m1, m2);
  Vec3 e1, e2, d;
  axisframe(e, e1, e2, d);
  const Vec3 o = e.origin();
  const std::size_t n = static_cast<std::size_t>(m1 * m2);
  std::vector<double> x(n), y(n), z(n);
  for (hxint i = 0; i < m2; ++i) {
    const double r = wareal(wa::c2ddef, ref.pos + 2 * i);
    const double t = wareal(wa::c2ddef, ref.pos + 2 * i + 1);
    for (hxint j = 0; j < m1; ++j) {
      // turn gives exactly 0 for the last column as for the first, so the surface closes without a
      // gap from rounding.
      const double th = turn(j, m1);
      const Vec3 q = o + t * d + (r * std::cos(th)) * e1 + (r * std::sin(th)) * e2;
      const std::size_t k = static_cast<std::size_t>(j + m1 * i);
      x[k] = q.x, y[k] = q.y, z[k] = q.z;
    }
  }
  picfill(offset, x, y, z);
  // Fills words offset + 15 to offset + 26 with the origin and the frame.
  const Vec3 words[4] = {o, e1, e2, d};
  for (int w = 0; w < 4; ++w) {
    wasetreal(wa::surfaces, offset + 15 + 3 * w, words[w].x);
    wasetreal(wa::surfaces, offset + 16 + 3 * w, words[w].y);
    wasetreal(wa::surfaces, offset + 17 + 3 * w, words[w].z);
  }
  return ok;
}

// P13 holds the curve number, P1-P3 the translation, P4-P12 the matrix by rows, and P14 the place
// of the kept transformation text or -1. keepxftext has to follow readone, because it saves the
// text of the transformation read last.
hxint srfcyl2d(hxint& offset, hxint picflag, Srfentry& e) {
  if (!real(" 2D curve definition number:", e.p[12])) return ended;
  Crv2dref ref;
  if (const hxint st = curvecheck(e.p[12], ref); st != ok) return st;
  double m[9], t[3];
  if (!readone(m, t)) return ended;
  for (int k = 0; k < 3; ++k) e.p[k] = t[k];
  for (int k = 0; k < 9; ++k) e.p[3 + k] = m[k];
  e.p[13] = keepxftext();
  e.type = stype::cyl2d;
  if (picflag == 1) offset = picrecord(gridsize(3, 9.01), ref.count);
  return ok;
}

hxint srfsphere(hxint& offset, hxint picflag, Srfentry& e) {
  if (!real3(e, 1, " x-coordinate of sphere center:", " y-coordinate of sphere center:",
             " z-coordinate of sphere center:"))
    return ended;
  if (!real(" radius of sphere:", e.p[3])) return ended;
  if (e.p[3] <= 0.0) return fail(failed, " error - radius must be positive");
  e.type = stype::sphere;
  if (picflag != 1) return ok;
  const hxint m = gridsize(11, 109.01);
  offset = picrecord(m, m);
  const Vec3 c = e.origin();
  const double r = e.p[3];
  const std::size_t n = static_cast<std::size_t>(m * m);
  std::vector<double> x(n), y(n), z(n);
  for (hxint j = 0; j < m; ++j) {
    const double lam = turn(j, m);
    for (hxint i = 0; i < m; ++i) {
      // Rows go from pole to pole and columns round the z axis: with m = 11 the steps are 18
      // degrees in latitude and 36 in longitude.
      const double phi = -pi / 2.0 + static_cast<double>(i) * pi / static_cast<double>(m - 1);
      const std::size_t k = static_cast<std::size_t>(i + m * j);
      x[k] = c.x + r * std::cos(phi) * std::cos(lam);
      y[k] = c.y + r * std::cos(phi) * std::sin(lam);
      z[k] = c.z + r * std::sin(phi);
    }
  }
  picfill(offset, x, y, z);
  return ok;
}

// P4-P6 is the axis of revolution, P7 the radius normal to it and P8 the radius along it. The grid
// is built in the axis frame, with i going round the axis and j from pole to pole, the other way
// round from srfsphere.
hxint srfellips(hxint& offset, hxint picflag, Srfentry& e) {
  if (!real3(e, 1, " x-coordinate of ellipse center:", " y-coordinate of ellipse center:",
             " z-coordinate of ellipse center:"))
    return ended;
  if (!real3(e, 4, " x-component along axis:", " y-component along axis:",
             " z-component along axis:"))
    return ended;
  if (const hxint st = axisnorm(e); st != ok) return st;
  if (!real(" radius normal to axis:", e.p[6])) return ended;
  if (e.p[6] <= 0.0) return fail(refused, " error - radius must be positive");
  if (!real(" radius along axis:", e.p[7])) return ended;
  if (e.p[7] <= 0.0) return fail(refused, " error - radius must be positive");
  e.type = stype::ellipsoid;
  if (picflag != 1) return ok;
  const hxint m = gridsize(11, 109.01);
  offset = picrecord(m, m);
  Vec3 e1, e2, d;
  axisframe(e, e1, e2, d);
  const Vec3 c = e.origin();
  const double a = e.p[6], b = e.p[7];
  const std::size_t n = static_cast<std::size_t>(m * m);
  std::vector<double> x(n), y(n), z(n);
  for (hxint j = 0; j < m; ++j) {
    const double phi =
        j == m - 1 ? pi / 2.0 : -pi / 2.0 + static_cast<double>(j) * pi / static_cast<double>(m - 1);
    for (hxint i = 0; i < m; ++i) {
      const double lam = turn(i, m);
      const Vec3 q = c + (a * std::cos(phi) * std::cos(lam)) * e1 +
                     (a * std::cos(phi) * std::sin(lam)) * e2 + (b * std::sin(phi)) * d;
      const std::size_t k = static_cast<std::size_t>(i + m * j);
      x[k] = q.x, y[k] = q.y, z[k] = q.z;
    }
  }
  picfill(offset, x, y, z);
  return ok;
}

// Variant 1 reads a point and a normal. The others move a coordinate plane by a transformation:
// its translation is the image of the origin and so a point of the plane. Variant 3 with no
// rotation and a translation of (5, 0, 0) gives the plane x = 5 with normal (1, 0, 0).
hxint srfplane(hxint& offset, hxint picflag, hxint variant, Srfentry& e) {
  if (variant == 1) {
    if (!real3(e, 1, " x-coordinate of point in plane:", " y-coordinate of point in plane:",
               " z-coordinate of point in plane:"))
      return ended;
    if (!real3(e, 4, " x-component of normal:", " y-component of normal:",
               " z-component of normal:"))
      return ended;
    if (const hxint st = axisnorm(e); st != ok) return st;
  } else {
    double m[9], t[3];
    if (!readone(m, t)) return ended;
    for (int k = 0; k < 3; ++k) e.p[k] = t[k];
    // The plane's normal is the transformed z (xy plane), x (yz) or y (xz) axis.
    if (const hxint st = xfaxis(e, m, variant == 2 ? 2 : variant == 3 ? 0 : 1); st != ok) return st;
    e.p[6] = keepxftext();
  }
  e.p[7] = static_cast<double>(variant);
  e.type = stype::plane;
  if (picflag == 1) offset = picrecord(9, 9);
  return ok;
}

// The order of the points sets the side of the normal and so the direction of the offset: (0,0,0),
// (2,0,0), (0,3,0) give the normal (0, 0, 1), and an offset of 2 puts P1-P3 at (0, 0, 2).
hxint srfplane3(const char* word8, hxint& offset, hxint picflag, Srfentry& e) {
  Vec3 pts[3];
  for (Vec3& q : pts)
    if (const hxint st = readpoint(q); st != ok) return st;
  double a = 0.0;
  const bool off = wordis(word8, "pl3o");
  if (off && !real(" offset in the normal direction:", a)) return ended;
  const Vec3 n = cross(pts[1] - pts[0], pts[2] - pts[0]);
  if (n.x == 0.0 && n.y == 0.0 && n.z == 0.0)
    return fail(failed, " error - three points are colinear");
  const Vec3 u = (1.0 / norm(n)) * n;
  setvec(e, 4, u);
  setvec(e, 1, pts[0] + a * u);
  e.p[6] = a;
  e.p[7] = off ? 6.0 : 5.0;
  // The points as entered, without the offset, go to P9-P17.
  for (int k = 0; k < 3; ++k) setvec(e, 9 + 3 * k, pts[k]);
  e.type = stype::plane;
  if (picflag == 1) offset = picrecord(9, 9);
  return ok;
}

// The plane passes through the first point, normal to the line to the second, which is kept in
// P9-P11. Two equal points leave no direction and fail in axisnorm.
hxint srfplane2(hxint& offset, hxint picflag, Srfentry& e) {
  Vec3 p1, p2;
  if (const hxint st = readpoint(p1); st != ok) return st;
  if (const hxint st = readpoint(p2); st != ok) return st;
  setvec(e, 1, p1);
  setvec(e, 9, p2);
  setvec(e, 4, p2 - p1);
  if (const hxint st = axisnorm(e); st != ok) return st;
  e.p[7] = 5.0;
  e.type = stype::plane;
  if (picflag == 1) offset = picrecord(9, 9);
  return ok;
}

hxint srfiplane(hxint& offset, hxint picflag, Srfentry& e) {
  // The constant coefficient fixes the plane in the coordinates that remain once the entry's
  // origin is taken off, as projentry does, so that origin has to be zero.
  e.p[0] = e.p[1] = e.p[2] = 0.0;
  const std::string_view prompts[4] = {" x-coefficient:", " y-coefficient:", " z-coefficient:",
                                       " constant coefficient:"};
  for (int k = 0; k < 4; ++k)
    if (!real(prompts[k], e.p[3 + k])) return ended;
  e.type = stype::iplane;
  if (picflag == 1) offset = picrecord(9, 9);
  return ok;
}

// Unusable list entries are reported and left out; only a list with no usable surface fails.
// Duplicates are dropped at their second appearance: the list 3, 5, 3, where 5 is a composite of 3
// and 7, becomes 3, 7.
hxint srfcomp(hxint display, Srfentry& e) {
  constexpr hxint maxlist = 10000;
  std::vector<hxint> given(maxlist);
  hxint count = 0;
  hxint st = 0;
  readsurflist("surface name/number", given.data(), maxlist, count, st);
  if (st != 0) return ended;
  std::vector<hxint> list;
  std::unordered_set<hxint> seen;
  auto add = [&](hxint s) {
    if (seen.insert(s).second) list.push_back(s);
  };
  for (hxint k = 0; k < count; ++k) {
    const hxint s = given[static_cast<std::size_t>(k)];
    // Both bounds are checked before srftype looks the number up in the table.
    if (s <= 0) {
      putmsgtext(" error - surface number must be positive");
    } else if (s > geometry::nsurf) {
      putmsgtext(" error - surface number too large");
    } else if (srftype(s) < 1) {
      putmsgtext(" warning - non-existent surface " + fmti(s, 6) + " referenced in SDS option");
    } else if (srftype(s) == stype::composite) {
      // Its members, so that a composite never has a composite member.
      const Srfentry c = srfentryof(s);
      for (hxint m = 1; m <= srfmembercount(c); ++m) {
        // A member may have been removed or redefined as a composite since its list was made, so
        // its type is checked again.
        const hxint t = srftype(srfmember(c, m));
        if (t >= 1 && t != stype::composite) add(srfmember(c, m));
      }
    } else {
      add(s);
    }
  }
  if (list.empty()) return fail(failed, " error - null composite surface");
  // The list goes to the end of the array, at words d + 1 to d + count. Its order may change
  // later, because the projection moves the nearest member to the front.
  const hxint d = walen(wa::compsurf);
  waensure(wa::compsurf, d + static_cast<hxint>(list.size()));
  for (std::size_t k = 0; k < list.size(); ++k)
    wasetint(wa::compsurf, d + 1 + static_cast<hxint>(k), list[k]);
  e.p[3] = static_cast<double>(d);
  e.p[4] = static_cast<double>(list.size());
  e.type = stype::composite;
  if (display != 0)
    for (const hxint s : list)
      if (srfentryword(s, srfword::display) == 0) srfsetword(s, srfword::display, display);
  return ok;
}

// The variants differ in where the axis comes from and in the order of the prompts, so radius is
// called before or after the geometry as the input expects. P7 ends up with the radius, P8 with
// the variant, P1-P6 with a point and the unit axis. A break with a status other than ok is caught
// after the switch.
hxint srfcyl(hxint& offset, hxint picflag, hxint variant, Srfentry& e) {
  auto radius = [&]() -> hxint {
    if (!real(" radius of cylinder:", e.p[6])) return ended;
    if (e.p[6] <= 0.0) return fail(refused, " error - radius must be positive");
    return ok;
  };
  // The circle through three points: its centre and the normal of its plane
  // (and its radius for cy3).
  auto circle = [&](bool takeradius) -> hxint {
    Vec3 q[3];
    for (Vec3& v : q)
      if (!point3(v, " x-coordinate:", " y-coordinate:", " z-coordinate:")) return ended;
    Arc3 arc;
    if (arc3pt(q, arc) != 0) return fail(failed, " error - points are co-linear");
    setvec(e, 1, arc.centre);
    setvec(e, 4, unit(cross(q[1] - q[0], q[2] - q[0])));
    if (takeradius) e.p[6] = norm(arc.axis1);
    return ok;
  };
  hxint st = ok;
  switch (variant) {
    case 1:
      if ((st = readlocal(e)) == ok) st = radius();
      break;
    case 2:
    case 3:
    case 4: {
      if ((st = radius()) != ok) break;
      double m[9], t[3];
      if (!readone(m, t)) return ended;
      setvec(e, 1, {t[0], t[1], t[2]});
      // Variants 2, 3 and 4 take the transformed x, y and z axis.
      if ((st = xfaxis(e, m, static_cast<int>(variant - 2))) != ok) break;
      e.p[8] = keepxftext();
      break;
    }
    case 5:
      st = circle(true);
      break;
    case 6: {
      if (!real3(e, 1, " first x-coordinate on axis:", " first y-coordinate on axis:",
                 " first z-coordinate on axis:"))
        return ended;
      Vec3 q;
      if (!point3(q, " second x-coordinate on axis:", " second y-coordinate on axis:",
                  " second z-coordinate on axis:"))
        return ended;
      // P1-P3 already hold the first point, so origin() is the start of the axis vector.
      setvec(e, 4, q - e.origin());
      if ((st = axisnorm(e)) == ok) st = radius();
      break;
    }
    default:
      if ((st = radius()) == ok) st = circle(false);
      break;
  }
  if (st != ok) return st;
  e.p[7] = static_cast<double>(variant);
  e.type = stype::cylinder;
  if (picflag == 1) offset = picrecord(gridsize(3, 9.01), gridsize(11, 109.01));
  return ok;
}

// Both forms end with the radius at the entered origin in P7, the angle between axis and side in
// radians in P8, and the apex in P1-P3. P11 tells the forms apart, which matters because P9 is the
// angle in degrees in the first and the second r-coordinate in the other.
hxint srfcone(const char* word8, hxint& offset, hxint picflag, Srfentry& e) {
  if (const hxint st = readlocal(e); st != ok) return st;
  const Vec3 origin = e.origin();
  if (wordis(word8, "cone")) {
    if (!real(" radius of cross section at origin:", e.p[6])) return ended;
    if (e.p[6] < 0.0) return fail(badcone, " error - radius of cone must be non-negative");
    double angle = 0.0;
    if (!real(" angle of cone at apex:", angle)) return ended;
    if (angle == 0.0) return fail(refused, " error - cone angle must be non-zero");
    if (std::fabs(angle) >= 90.0)
      return fail(refused, " error - cone angle must be less than 90 degrees");
    e.p[7] = angle * pi / 180.0;
    e.p[8] = angle;
    e.p[10] = 1.0;
  } else {
    double r1 = 0.0, t1 = 0.0;
    if (!real(" first r-coordinate on cone:", r1) || !real(" first t-coordinate on cone:", t1) ||
        !real(" second r-coordinate on cone:", e.p[8]) ||
        !real(" second t-coordinate on cone:", e.p[9]))
      return ended;
    const double dr = r1 - e.p[8], dt = t1 - e.p[9];
    // This test keeps the quotients below from dividing by zero, also when both points are equal.
    // The next one keeps the tangent away from 0, which the step back to the apex divides by.
    if (tiny * std::fabs(dr) >= std::fabs(dt))
      return fail(refused, " error - cone angle must be less than 90 degrees");
    if (std::fabs(dr) <= tiny * std::fabs(dt))
      return fail(refused, " error - cone angle must be non-zero");
    e.p[10] = 2.0;
    e.p[11] = r1;
    e.p[12] = t1;
    e.p[7] = std::atan(dr / dt);
    // Follows the side back to t = 0: the points (r, t) = (3, 2) and (5, 4) give 3 + (-2) * 2 / (4
    // - 2) = 1.
    e.p[6] = r1 + dr * t1 / (e.p[9] - t1);
  }
  setvec(e, 14, origin);
  // The apex replaces the entered origin, which is first saved in P14-P16. A radius of 1 at 45
  // degrees puts it 1 back along the axis; a negative angle puts it ahead.
  setvec(e, 1, origin - (e.p[6] / std::tan(e.p[7])) * getvec(e, 4));
  e.type = stype::cone;
  if (picflag == 1) offset = picrecord(gridsize(5, 55.01), gridsize(11, 109.01));
  return ok;
}

// P7 is the radius of the circle along which the tube's centre runs, P8 the height of that circle
// above the origin along the axis, and P9 the radius of the tube.
hxint srftorus(hxint& offset, hxint picflag, Srfentry& e) {
  if (const hxint st = readlocal(e); st != ok) return st;
  if (!real(" major radius:", e.p[6]) || !real(" distance along axis:", e.p[7]) ||
      !real(" minor radius:", e.p[8]))
    return ended;
  if (e.p[6] <= 0.0) return fail(refused, " error - major axis of torus must have positive length");
  if (e.p[8] <= 0.0) return fail(refused, " error - minor axis of torus must have positive length");
  e.type = stype::torus;
  if (picflag != 1) return ok;
  const hxint m = gridsize(11, 109.01);
  offset = picrecord(m, m);
  Vec3 e1, e2, d;
  axisframe(e, e1, e2, d);
  const Vec3 o = e.origin();
  const double rc = e.p[6], h0 = e.p[7], r = e.p[8];
  const std::size_t n = static_cast<std::size_t>(m * m);
  std::vector<double> x(n), y(n), z(n);
  for (hxint j = 0; j < m; ++j) {
    const double th = turn(j, m);
    for (hxint i = 0; i < m; ++i) {
      const double phi = turn(i, m);
      // The tube angle starts on the inner side: with radii 5 and 2, phi = 0 gives rho = 3 and phi
      // = pi gives 7.
      const double rho = rc - r * std::cos(phi);
      const Vec3 q = o + (rho * std::cos(th)) * e1 + (rho * std::sin(th)) * e2 +
                     (r * std::sin(phi) + h0) * d;
      const std::size_t k = static_cast<std::size_t>(i + m * j);
      x[k] = q.x, y[k] = q.y, z[k] = q.z;
    }
  }
  picfill(offset, x, y, z);
  return ok;
}

}  // namespace hx
