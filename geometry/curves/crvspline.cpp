// The spline segments of the 3D curve command: see crvspline.h.
#include "geometry/curves/crvspline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/textfmt.h"
#include "geometry/curves/crvkeys.h"
#include "geometry/curves/crvsample.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/splines.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// An end of a "csp3": its code, its tangent (given or taken from another
// curve), and the point that another curve gives it.
struct Splend {
  // -1 closed loop (first end only), 0 free, 1 typed tangent, 2 the start of another curve, 3 the
  // end of another curve.
  hxint code = 0;
  // Left at splnotgiven for a free end, which splinexyz takes as a natural end.
  double tan[3] = {splnotgiven, splnotgiven, splnotgiven};
  // The typed tangent for code 1; curve number, magnitude and 0 for codes 2 and 3. It is kept
  // apart from tan because tan is later scaled by the curve's length.
  double data[3] = {splnotgiven, splnotgiven, splnotgiven};  // as array 183 keeps it
  bool haspoint = false;
  Vec3 point;
};

// The checks of a curve that an end continues, or that "cpcd", "intcur" and
// the projections take; false (error flag 3) after the message.
bool othercurve(Crvcall& c, hxint n, hxint least) {
  const char* msg = nullptr;
  if (n < 1) msg = " error - curve definition number must be positive";
  else if (n > crv3dtab.crv3dcount) msg = " error - 3D curve number exceeds the number of defined 3D curves.";
  else if (n == crv3dtab.crv3dcur) msg = " error - present curve can not be interpolated";
  // The point count is asked for only after the number has passed the range checks. readend needs
  // two points to get a direction, so a curve of one point is refused there too.
  if (msg == nullptr && crv3dnpts(n) < least) {
    inputerrtext(" error - 3D curve number " + fmti(n, 8) + " is not defined");
    c.err = crverrrefused;
    return false;
  }
  if (msg == nullptr) return true;
  inputerrtext(msg);
  c.err = crverrrefused;
  return false;
}

// The operands of one end; false when the input ended or the curve was refused.
bool readend(Crvcall& c, Splend& e, bool first) {
  if (e.code == 1) {
    static const char* const p[2][3] = {
        {" x-component of first tangent:", " y-component of first tangent:",
         " z-component of first tangent:"},
        {" x-component of second tangent:", " y-component of second tangent:",
         " z-component of second tangent:"}};
    for (int k = 0; k < 3; ++k)
      if (!readrealval(p[first ? 0 : 1][k], e.tan[k])) return false;
    std::copy(e.tan, e.tan + 3, e.data);
    return true;
  }
  // A free end and a loop have no operands; the tangent stays not given.
  if (e.code != 2 && e.code != 3) return true;
  double r = 0.0, mag = 0.0;
  hxint n = 0;
  if (readreal(first ? " 3D curve number for first endpoint:" : " 3D curve number for last endpoint:",
               r, n) != Status::ok)
    return false;
  if (!readrealval(first ? " Derivative Magnitude At First Endpoint:"
                         : " Derivative Magnitude At Second Endpoint:",
                   mag))
    return false;
  // Checked after both operands are read, so a refused curve number has still consumed its
  // magnitude.
  if (!othercurve(c, n, 2)) return false;
  const hxint m = crv3dnpts(n);
  // The end of the other curve and the direction out of it (first end) or
  // into it (last end), scaled to the magnitude.
  const bool atend = e.code == 3;
  // q is the point where the curves join and q2 its neighbour on the other curve.
  const Vec3 q = crv3dpoint(n, atend ? m : 1), q2 = crv3dpoint(n, atend ? m - 1 : 2);
  // Both directions follow the new curve's travel. If the other curve ends with (0,0,0), (1,0,0)
  // and the new one starts there with magnitude 2, the tangent is (2,0,0).
  const Vec3 dir = first ? q - q2 : q2 - q;
  // Coinciding neighbours give a zero vector, which is kept as it is because it cannot be
  // normalised.
  const Vec3 t = norm2(dir) > 0.0 ? (mag / norm(dir)) * dir : dir;
  e.tan[0] = t.x, e.tan[1] = t.y, e.tan[2] = t.z;
  e.data[0] = static_cast<double>(n), e.data[1] = mag, e.data[2] = 0.0;
  e.haspoint = true;
  e.point = q;
  return true;
}

// A point taken into a chord-length list unless it adds no length.
void addpoint(std::vector<double>& pts, double& len, Vec3 p) {
  if (!pts.empty()) {
    const std::size_t l = pts.size() - 3;
    const double c = norm(p - Vec3{pts[l], pts[l + 1], pts[l + 2]});
    // A step lost in rounding, such as 1 added to 1e17, would give two points the same parameter
    // and a zero interval in the spline equations.
    if (c == 0.0 || len + c == len) return;
    len += c;
  }
  pts.insert(pts.end(), {p.x, p.y, p.z});
}

// The tangent of a closed end: direction d scaled to the length want, or d
// itself when it is too short to scale.
Vec3 closing(Vec3 d, double want) {
  if (!(norm2(d) > 3.16e-18 * want * want)) return d;
  return (want / norm(d)) * d;
}

void refusesize(const char* what, hxint most) {
  inputerrtext(std::string(" error - a spline curve takes at most ") + std::to_string(most) + " " + what);
}

}  // namespace

// Reads the end option, the operands of the ends and the points, then fits a cubic spline over
// chord-length parameters and joins its samples to the current curve. The definition is recorded
// before the closing point is added, and the tangents are scaled only once the total length is
// known.
void crvcsp3(Crvcall& c) {
  char w[8];
  if (readword(" end points derivative option:", w) != Status::ok) return;
  Splend e1, e2;
  const bool loop = wordis(w, "loop");
  if (loop) {
    e1.code = -1;
  } else {
    // The first two characters are the codes of the two ends: "13" means a typed tangent at the
    // first end and the end of another curve at the last.
    auto digit = [](char ch) { return ch >= '0' && ch <= '3' ? ch - '0' : -1; };
    e1.code = digit(w[0]);
    e2.code = digit(w[1]);
    if (e1.code < 0 || e2.code < 0) {
      inputerrtext(" error - illegal cubic spline option");
      return;
    }
  }
  if (!readend(c, e1, true) || !readend(c, e2, false)) return;
  // Replaced only after both ends were read, so a refused option or end leaves the data of the
  // previous spline in place.
  geometry::splinedata = Splinedata{1, crv3dtab.crvlastnum, 4, {}, {}, {}, {}};
  std::vector<double> pts;
  double len = 0.0;
  // Put in before the typed points, so a first typed point that repeats it is dropped.
  if (e1.haspoint) addpoint(pts, len, e1.point);
  std::vector<double> typed;
  for (;;) {
    Status st = Status::ok;
    const bool end = peekterm(" x-coordinate of next point or ; :", st);
    if (st != Status::ok) return;
    if (end) break;
    double v[3];
    if (!readrealvals({" x-coordinate of next point:", " y-coordinate of next point:",
                       " z-coordinate of next point:"},
                      v))
      return;
    // Keeps the points exactly as typed, including those that addpoint drops from pts.
    typed.insert(typed.end(), v, v + 3);
    addpoint(pts, len, {v[0], v[1], v[2]});
  }
  if (!readlistterm()) return;
  const auto have = static_cast<hxint>(pts.size() / 3);
  // One point is enough here when the last end brings its own, which is added further down.
  if (have < 2 && !(have >= 1 && e2.haspoint)) {
    inputerrtext(" error - cubic spline requires at least 2 points");
    return;
  }
  if (static_cast<hxint>(typed.size() / 3) > splinedatamax::cubicpoints ||
      have + 2 > splinedatamax::knots)
    return refusesize("points", std::min(splinedatamax::cubicpoints, splinedatamax::knots - 2));
  geometry::splinedata.knotpoints = typed;
  // The definition as typed, before the ends are added.
  std::vector<double> def = {static_cast<double>(e1.code), static_cast<double>(e2.code)};
  def.insert(def.end(), e1.data, e1.data + 3);
  def.insert(def.end(), e2.data, e2.data + 3);
  // This count includes the point taken from the first end's curve. With 4 points the definition
  // has 2 + 6 + 1 + 12 = 21 numbers.
  def.push_back(static_cast<double>(have));
  def.insert(def.end(), pts.begin(), pts.end());
  if (e2.haspoint) addpoint(pts, len, e2.point);
  // Closes the loop by repeating the first point; when the typed points already end there,
  // addpoint leaves it out.
  if (loop) addpoint(pts, len, {pts[0], pts[1], pts[2]});
  const auto n = static_cast<hxint>(pts.size() / 3);
  // Tested again because the last end's point may have been dropped: one typed point equal to it
  // leaves n at 1, and the total length would be zero.
  if (n < 2) {
    inputerrtext(" error - cubic spline requires at least 2 points");
    return;
  }
  auto P = [&](hxint i) {
    return Vec3{pts[static_cast<std::size_t>(3 * (i - 1))], pts[static_cast<std::size_t>(3 * (i - 1) + 1)],
                pts[static_cast<std::size_t>(3 * (i - 1) + 2)]};
  };
  if (loop && n >= 3) {
    const Vec3 d = P(2) - P(n - 1);
    const Vec3 a = closing(d, norm(P(2) - P(1))), b = closing(d, norm(P(n) - P(n - 1)));
    e1.tan[0] = a.x, e1.tan[1] = a.y, e1.tan[2] = a.z;
    e2.tan[0] = b.x, e2.tan[1] = b.y, e2.tan[2] = b.z;
  }
  // Parameters by chord length.
  std::vector<double> t(static_cast<std::size_t>(n));
  double total = 0.0;
  for (hxint i = 2; i <= n; ++i) {
    total += norm(P(i) - P(i - 1));
    t[static_cast<std::size_t>(i - 1)] = total;
  }
  // The total is above zero because addpoint lets no zero-length chord in. Chords of 1 and 3 give
  // the parameters 0, 0.25, 1.
  for (double& v : t) v /= total;
  t[0] = 0.0;
  // Set outright, so that rounding cannot move the end of the range away from 1.
  t[static_cast<std::size_t>(n - 1)] = 1.0;
  geometry::splinedata.knots = t;
  // Tangents are given per unit of length, but the spline runs over 0 to 1, so the chain rule
  // multiplies them by the total: a unit tangent on a length of 4 becomes 4. Ends without a
  // tangent are skipped, as scaling would spoil the splnotgiven mark.
  for (Splend* e : {&e1, &e2})
    if (e->code >= 1 && e->code <= 3)
      for (double& v : e->tan) v *= total;
  std::vector<double> d(static_cast<std::size_t>(3 * n)), u(static_cast<std::size_t>(3 * n));
  if (loop) {
    // A periodic spline: the natural spline of the points with the two end
    // slope responses added so that the first and second derivatives agree
    // at both ends.
    const double nat[3] = {splnotgiven, splnotgiven, splnotgiven};
    splinexyz(t.data(), pts.data(), n, nat, nat, d.data(), u.data());
    std::vector<double> r1(static_cast<std::size_t>(n)), r2(r1), w1(r1);
    // r1 and r2 are the second derivatives caused by a unit slope at one end and zero at the
    // other. They depend on the parameters alone, so one pair serves x, y and z.
    splend2nd(t.data(), n, 1.0, 0.0, r1.data(), w1.data());
    splend2nd(t.data(), n, 0.0, 1.0, r2.data(), w1.data());
    const double h1 = t[1] - t[0], hn = t[static_cast<std::size_t>(n - 1)] - t[static_cast<std::size_t>(n - 2)];
    for (int k = 0; k < 3; ++k) {
      auto D = [&](hxint i) { return d[static_cast<std::size_t>(3 * (i - 1) + k)]; };
      auto Pk = [&](hxint i) { return pts[static_cast<std::size_t>(3 * (i - 1) + k)]; };
      // The end slopes of the natural spline, from the cubic's chord slope and its second
      // derivatives at both ends of the interval.
      const double s0 = (Pk(2) - Pk(1)) / h1 - h1 * (2.0 * D(1) + D(2)) / 6.0;
      const double s1 = (Pk(n) - Pk(n - 1)) / hn + hn * (D(n - 1) + 2.0 * D(n)) / 6.0;
      // s0 + a = s1 + b and D(1) + a R1(1) + b R2(1) = D(n) + a R1(n) + b R2(n).
      const double a11 = 1.0, a12 = -1.0, b1 = s1 - s0;
      const double a21 = r1[0] - r1[static_cast<std::size_t>(n - 1)];
      const double a22 = r2[0] - r2[static_cast<std::size_t>(n - 1)], b2 = D(n) - D(1);
      const double det = a11 * a22 - a12 * a21;
      // With no unique solution this coordinate keeps its natural spline.
      if (det == 0.0) continue;
      const double a = (b1 * a22 - a12 * b2) / det, b = (a11 * b2 - a21 * b1) / det;
      // The spline is linear in its end slopes, so adding the responses to the second derivatives
      // still passes through the same points.
      for (hxint i = 1; i <= n; ++i)
        d[static_cast<std::size_t>(3 * (i - 1) + k)] +=
            a * r1[static_cast<std::size_t>(i - 1)] + b * r2[static_cast<std::size_t>(i - 1)];
    }
  } else {
    splinexyz(t.data(), pts.data(), n, e1.tan, e2.tan, d.data(), u.data());
  }
  std::vector<double> seg = crv3dsample(t.data(), pts.data(), d.data(), n, 1e-5 * geomset().getol, 0);
  // Stored only now, after the checks have passed; its result goes along with the segment to
  // crvcommonend.
  const hxint def183 = crv3dsplinedef(def);
  (void)crvcommonend(seg, c.rec, true, def183);
}

// Serves both keywords, which differ only in the weight list and its checks. The lists are read in
// the order knots, weights, control points, then measured against the size limits, recorded in
// splinedata, checked for a valid knot vector and sampled.
void crvbsp3(Crvcall& c) {
  const bool rational = wordis(c.word, "nrb3");
  std::vector<double> knots, weights, cps;
  auto readlist = [](const char* look, const char* prompt, std::vector<double>& v) {
    for (;;) {
      Status st = Status::ok;
      const bool end = peekterm(look, st);
      if (st != Status::ok) return false;
      if (end) break;
      double x = 0.0;
      if (!readrealval(prompt, x)) return false;
      v.push_back(x);
    }
    return readlistterm();
  };
  if (!readlist(" position of next knot point or ; :", " t-coordinate of next knot:", knots)) return;
  if (rational && !readlist(" value of next weight point or ; :", " value of next weight:", weights))
    return;
  if (!readptlist(cps)) return;
  const auto nk = static_cast<hxint>(knots.size());
  const auto ncp = static_cast<hxint>(cps.size() / 3);
  // The size limits come before splinedata is assigned, so an oversized curve leaves the previous
  // data as it was.
  if (nk > splinedatamax::knots) return refusesize("knots", splinedatamax::knots);
  if (ncp > splinedatamax::controlpoints) return refusesize("control points", splinedatamax::controlpoints);
  if (static_cast<hxint>(weights.size()) > splinedatamax::weights)
    return refusesize("weights", splinedatamax::weights);
  geometry::splinedata = Splinedata{rational ? 3 : 2, crv3dtab.crvlastnum, nk - ncp, knots, {}, cps, weights};
  // Order and degree follow from the counts: 10 knots and 6 control points give k = 4 and p = 3.
  const hxint k = nk - ncp, p = k - 1;
  auto T = [&](hxint i) { return knots[static_cast<std::size_t>(i - 1)]; };
  auto fail = [](const char* m) {
    inputerrtext(m);
    return;
  };
  // This check and the next must come first: with k at least 2 and one control point there are at
  // least 3 knots, so the T() indices below stay in range.
  if (p < 1) return fail(" error - the degree of the curve must be at least 1");
  if (ncp < 1) return fail(" error - a B-spline curve needs a control point");
  if (rational) {
    if (static_cast<hxint>(weights.size()) != ncp)
      return fail(" error - number of weights and control pts. do not match");
    for (const double v : weights)
      if (!(v > 0.0)) return fail(" error - the weights must be non-negative");
  }
  constexpr const char* left = " error - incorrect knot-multiplicty at left endpoint";
  constexpr const char* right = " error - incorrect knot-multiplicty at right endpoint";
  // Equal first two knots mark a clamped curve, which then needs k equal knots at both ends.
  // Otherwise the knots may be unclamped.
  if (T(1) == T(2)) {
    for (hxint i = 2; i <= k; ++i)
      if (T(i) != T(1)) return fail(left);
    for (hxint i = nk - k + 1; i <= nk; ++i)
      if (T(i) != T(nk)) return fail(right);
  }
  // One more equal knot than the order is refused at either end. With k = 4 and 10 knots, T(5)
  // must differ from T(1) and T(6) from T(10).
  if (T(1) == T(k + 1)) return fail(left);
  if (T(nk) == T(nk - k)) return fail(right);
  hxint run = 0;
  // Covers the knots from T(k) to T(nk - k + 1), the same range that bsplcurvesample samples.
  for (hxint i = k; i <= nk - k; ++i) {
    if (T(i) > T(i + 1)) return fail(" error - knot sequence is not monotone");
    run = T(i) == T(i + 1) ? run + 1 : 0;
    // run counts equal neighbouring pairs, so for p = 3 it takes five equal knots in this range to
    // be refused.
    if (run > p) return fail(" error - interior knot multiplicity too great");
  }
  // A leading 0 tells the sampler that the curve is polynomial. Typed weights cannot be mistaken
  // for it, since they were checked to be above 0.
  std::vector<double> w = rational ? weights : std::vector<double>{0.0};
  std::vector<double> knotpts;
  std::vector<double> seg = bsplcurvesample(knots.data(), nk, cps.data(), w.data(), ncp, knotpts,
                                            1e-5 * geomset().getol, 0);
  // Added last, because the points at the knots are known only after sampling.
  geometry::splinedata.knotpoints = knotpts;
  (void)crvcommonend(seg, c.rec, true);
}

// Samples the typed expressions and joins them as a segment. A negative status means that the
// input ended and returns without setting c.err; a parse error has already printed its message, so
// only the status is passed on.
void crv3dfunc(Crvcall& c) {
  std::vector<double> u, xyz;
  const hxint st = exprcurvecmd(u, xyz);
  if (st < 0) return;
  if (st != 0) {
    c.err = st;
    return;
  }
  (void)crvcommonend(xyz, c.rec, true);
}

// Clears the shared record that both crvcsp3 and crvbsp3 overwrite, so no earlier spline remains
// in it.
void crvsplinereset() { geometry::splinedata = Splinedata{}; }

}  // namespace hx
