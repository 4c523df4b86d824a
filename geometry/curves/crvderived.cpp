// The segments computed from other geometry: "intcur" (a blend of two 3D
// curves), "projcur" and "pscur" (a 3D curve projected onto a surface,
// "pscur" relaxed on it), "twsurf" (the curve where two surfaces meet, from
// points near it) and "ld2d3d" (a 2D curve lifted into space).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "geometry/curves/crvkeys.h"
#include "geometry/curves/curves2d.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/curves/srfcurves.h"
#include "geometry/curves/srfsrfcurve.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Tells the error and, when err is not 0, sets the command's error flag; without it the flag is
// left alone. It returns nothing, so handlers can end with "return refuse(...)".
void refuse(Crvcall& c, std::string_view msg, hxint err = 0) {
  inputerrtext(msg);
  if (err != 0) c.err = err;
}

// The checks of a 3D curve that a segment is made from; false (error flag 3)
// after the message.
bool usable(Crvcall& c, hxint n, hxint least, const char* current) {
  // The comma makes each refusal yield false. The number is held within 1 .. crv3dcount before
  // crv3dnpts is asked about it.
  if (n < 1) return refuse(c, " error - curve definition number must be positive", crverrrefused), false;
  if (n > crv3dtab.crv3dcount)
    return refuse(c, " error - 3D curve number exceeds the number of defined 3D curves.", crverrrefused), false;
  // The current curve is the one the new segment will be joined to, so it cannot be its source as
  // well; the caller supplies the wording.
  if (n == crv3dtab.crv3dcur) return refuse(c, current, crverrrefused), false;
  if (crv3dnpts(n) < least)
    return refuse(c, " error - 3D curve number " + fmti(n, 8) + " is not defined", crverrrefused), false;
  return true;
}

// A surface by number or name, checked; false after the message or when the
// input ended.
bool readsrf(Crvcall& c, const char* prompt, hxint& s) {
  if (readsurface(prompt, s) != Status::ok) return false;
  if (s < 1) return refuse(c, " error - surface definition number must be positive"), false;
  if (s > nsurf) return refuse(c, " error - surface definition exceeds defined surface numbers"), false;
  return true;
}

// A polyline's points with their arc-length fractions; a polyline of no
// length has every fraction 1 (it counts as finished from the start).
struct Fracline {
  std::vector<Vec3> p;
  std::vector<double> u;
  // The points are turned round before the lengths are summed, so fraction 0 is the start in the
  // chosen direction. Points at 0, 1 and 4 on a line get the fractions 0, 0.25 and 1. At least one
  // point is needed, since at() takes the first and last; the check in crvintcur assures two.
  explicit Fracline(std::vector<double> xyz, bool reversed) {
    for (std::size_t k = 0; k + 2 < xyz.size(); k += 3) p.push_back({xyz[k], xyz[k + 1], xyz[k + 2]});
    if (reversed) std::reverse(p.begin(), p.end());
    double len = 0.0;
    u.push_back(0.0);
    for (std::size_t k = 1; k < p.size(); ++k) u.push_back(len += norm(p[k] - p[k - 1]));
    for (double& v : u) v = len > 0.0 ? v / len : 1.0;
  }
  // The point at fraction t, linear between the points.
  Vec3 at(double t) const {
    if (t <= u.front()) return p.front();
    // The first fraction above t ends the chord that holds t, and k is at least 1 because t is
    // past the first fraction. With fractions 0, 0.25 and 1, t = 0.5 gives k = 2 and w = 1/3.
    const auto it = std::upper_bound(u.begin(), u.end(), t);
    if (it == u.end()) return p.back();
    const std::size_t k = static_cast<std::size_t>(it - u.begin());
    const double w = u[k] > u[k - 1] ? (t - u[k - 1]) / (u[k] - u[k - 1]) : 1.0;
    return (1.0 - w) * p[k - 1] + w * p[k];
  }
};

}  // namespace

// Blends two curves point by point at equal arc-length fractions. Sampling at the fractions of
// both keeps the corners of each to within the merging distance, and a negative curve number runs
// that curve backwards.
void crvintcur(Crvcall& c) {
  hxint num[2];
  for (int k = 0; k < 2; ++k) {
    double r = 0.0;
    if (readreal(k == 0 ? " First 3D curve number:" : " Second 3D curve number:", r, num[k]) != Status::ok)
      return;
    if (!usable(c, std::abs(num[k]), 2, " error - present curve can not be interpolated")) return;
  }
  double s = 0.0;
  // The weight of the second curve: 0 gives the first curve, 1 the second. It is not limited, so
  // values outside that range extrapolate.
  if (!readrealval(" interpolating parameter:", s)) return;
  const Fracline A(crv3dpoints(std::abs(num[0])), num[0] < 0), B(crv3dpoints(std::abs(num[1])), num[1] < 0);
  // Every point parameter of either curve, two within 1e-5 counting as one.
  std::vector<double> par(A.u);
  par.insert(par.end(), B.u.begin(), B.u.end());
  std::sort(par.begin(), par.end());
  std::vector<double> merged;
  for (const double v : par)
    if (merged.empty() || v - merged.back() > 1e-5) merged.push_back(v);
  std::vector<double> pts;
  for (const double u : merged) {
    const Vec3 q = (1.0 - s) * A.at(u) + s * B.at(u);
    pts.insert(pts.end(), {q.x, q.y, q.z});
  }
  const std::size_t n = pts.size() / 3;
  if (n >= 3) {
    double len = 0.0;
    auto P = [&](std::size_t k) { return Vec3{pts[3 * k], pts[3 * k + 1], pts[3 * k + 2]}; };
    for (std::size_t k = 1; k < n; ++k) len += norm(P(k) - P(k - 1));
    // A last chord this short is removed by dropping the last point but one, so that the end point
    // itself stays.
    if (len > 0.0 && norm(P(n - 1) - P(n - 2)) <= 1e-5 * len)
      pts.erase(pts.end() - 6, pts.end() - 3);
  }
  (void)crvcommonend(pts, c.rec, true);
}

// Reads the operands, projects the points, relaxes them for "pscur" and hands them to
// crvcommonend. The transformation read there moves the result after the projection, so it can
// take the curve off the surface.
void crvprojcur(Crvcall& c) {
  const bool relax = wordis(c.word, "pscur");
  double r = 0.0;
  hxint n = 0, s = 0, sweeps = 0;
  if (readreal(" existing 3D curve number:", r, n) != Status::ok) return;
  if (!readsrf(c, " surface name/number:", s)) return;
  double reltol = 0.0;
  if (relax) {
    if (!readintval(" number of relaxations:", sweeps)) return;
    if (sweeps < 0) return refuse(c, " error - number of relaxations must be positive", crverrrefused);
    if (!readrealval(" relative tolerance:", reltol)) return;
    if (reltol < 0.0) return refuse(c, " error - minimum change cannot be negative", crverrrefused);
  }
  // The curve is checked after all operands have been read, so a bad curve number does not leave
  // them in the input to be taken as commands.
  if (!usable(c, n, 1, " error - present curve can not be projected")) return;
  const std::vector<double> in = crv3dpoints(n);
  // Room for the refinement of every chord, so that only a curve that keeps
  // refining runs out of it.
  const hxint cap = std::max<hxint>(10000, 64 * static_cast<hxint>(in.size() / 3));
  std::vector<double> out;
  // The tolerance follows the geometry setting getol. Each outcome but made ends the command with
  // the error flag set and no segment stored.
  switch (projcurvesrf(s, in, out, cap, 5e-5 * geomset().getol)) {
    case projcrv::made: break;
    case projcrv::noroom: return refuse(c, " error - cannot resolve projected curve", crverrrefused);
    case projcrv::failed: return refuse(c, " error - cannot project curve to surface", crverrrefused);
    case projcrv::nopoints: return refuse(c, " error - invalid curve project request", crverrrefused);
    default: return refuse(c, " error - surface does not exist", crverrrefused);
  }
  if (relax) srfrelaxcurve(sweeps, reltol, s, out);
  (void)crvcommonend(out, c.rec, true);
}

// The typed points are the starting guess for the curve where the surfaces meet, and srfsrfcurve
// replaces them in x, y, z by the points it finds.
void crvtwsurf(Crvcall& c) {
  hxint s1 = 0, s2 = 0;
  if (!readsrf(c, " first surface name/number:", s1)) return;
  if (!readsrf(c, " second surface name/number:", s2)) return;
  std::vector<double> pts;
  if (!readptlist(pts)) return;
  const auto n = static_cast<hxint>(pts.size() / 3);
  // The start sampling (4 (n - 1) + 1 samples) always fits.
  const hxint cap = std::max<hxint>(5000, 4 * n + 1);
  // All three arrays have the full capacity cap, as srfsrfcurve may return more points than it was
  // given: 10 points get room for 5000, 2000 points for 8001.
  std::vector<double> x(static_cast<std::size_t>(cap)), y(x), z(x);
  for (hxint k = 0; k < n; ++k) {
    x[static_cast<std::size_t>(k)] = pts[static_cast<std::size_t>(3 * k)];
    y[static_cast<std::size_t>(k)] = pts[static_cast<std::size_t>(3 * k + 1)];
    z[static_cast<std::size_t>(k)] = pts[static_cast<std::size_t>(3 * k + 2)];
  }
  // m goes in as the number of starting points and comes back as the number found.
  hxint m = n, st = 0;
  srfsrfcurve(s1, s2, x.data(), y.data(), z.data(), m, cap, st);
  if (st == srfcurvefewpoints) return refuse(c, " error - invalid curve project request", crverrrefused);
  if (st == srfcurvenosurface) return refuse(c, " error - surface does not exist", crverrrefused);
  // An irregular intersection is a warning, not a refusal: pts still holds the typed points, which
  // become the segment, and the error flag is not set.
  if (st == srfcurveirregular) {
    putmsgtext(" warning - irregular intersection of surfaces" + fmti(s1, 5) + " &" + fmti(s2, 5));
    putmsgtext(" warning - substituting initial points for curve" + fmti(crv3dtab.crv3dcur, 5));
  } else {
    pts.clear();
    for (hxint k = 0; k < m; ++k)
      pts.insert(pts.end(), {x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)],
                             z[static_cast<std::size_t>(k)]});
  }
  (void)crvcommonend(pts, c.rec, true);
}

// The two coordinates of the 2D curve fill two of the three space coordinates, and the third runs
// linearly with arc length from the first to the last value given. A negative curve number takes
// the points in reverse, so the first value then belongs to the curve's last point.
void crvld2d3d(Crvcall& c) {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" 2D curve number:", r, n) != Status::ok) return;
  const hxint m = std::abs(n);
  if (m < 1) return refuse(c, " error - 2D curve definition number must be positive");
  if (m > ncrv2d) return refuse(c, " error - 2D curve definition number must not exceed " + fmti(ncrv2d, 8));
  const Crv2dref ref = crv2dref(m);
  if (ref.count < 2) return refuse(c, " error - 3D curve number " + fmti(m, 8) + " is not defined");
  std::vector<double> xy(static_cast<std::size_t>(2 * ref.count));
  for (hxint q = 0; q < 2 * ref.count; ++q) xy[static_cast<std::size_t>(q)] = wareal(wa::c2ddef, ref.pos + q);
  if (n < 0)
    for (std::size_t a = 0, b = xy.size() - 2; a < b; a += 2, b -= 2) {
      std::swap(xy[a], xy[b]);
      std::swap(xy[a + 1], xy[b + 1]);
    }
  // f[k] is the arc length up to point k, summed after any reversal.
  std::vector<double> f(static_cast<std::size_t>(ref.count), 0.0);
  for (std::size_t k = 1; k < f.size(); ++k)
    f[k] = f[k - 1] + std::hypot(xy[2 * k] - xy[2 * k - 2], xy[2 * k + 1] - xy[2 * k - 1]);
  const double len = f.back();
  // Written as a negation so that a length that is not a number is refused too, before anything is
  // divided by it.
  if (!(len > 0.0)) return refuse(c, " error - can not interpolate 2D curve with zero arc length");
  char sys[8], co[8];
  if (readword(" coordinate system (rt,cy,sp):", sys) != Status::ok) return;
  if (!wordin(sys, {"rt", "cy", "sp"}))
    return refuse(c, " error - " + std::string(trimmed(sys, 8)) + " is an illegal coordinate system id");
  if (readword(" coordinate to be interpolated (x,y,z):", co) != Status::ok) return;
  if (!wordin(co, {"x", "y", "z"}))
    return refuse(c, " error - " + std::string(trimmed(co, 8)) + " is an illegal coordinate id");
  double a = 0.0, b = 0.0;
  if (!readrealval(" first coordinate value:", a) || !readrealval(" last coordinate value:", b)) return;
  std::vector<double> pts;
  for (std::size_t k = 0; k < f.size(); ++k) {
    // With chords of length 1 and 3 and values from 10 to 20, v is 10, 12.5 and 20 at the three
    // points.
    const double p = xy[2 * k], q = xy[2 * k + 1], v = a + (f[k] / len) * (b - a);
    // As it stands this is the "z" case; for "x" and "y" the value v takes the named place and p,
    // q fill the other two in order.
    double t[3] = {p, q, v};
    if (wordis(co, "x")) t[0] = v, t[1] = p, t[2] = q;
    else if (wordis(co, "y")) t[0] = p, t[1] = v, t[2] = q;
    // The conversion comes after v has been put in its place, so "x", "y" and "z" name the first,
    // second and third coordinate of the chosen system, and the interpolation is linear in that
    // system, not in space.
    if (wordis(sys, "cy")) pol2cartip(t[0], t[1]);
    else if (wordis(sys, "sp")) sph2cart1(t[0], t[1], t[2]);
    pts.insert(pts.end(), {t[0], t[1], t[2]});
  }
  (void)crvcommonend(pts, c.rec, true);
}

}  // namespace hx
