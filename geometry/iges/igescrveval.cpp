// IGES curve evaluation: see igescrveval.h.
#include "geometry/iges/igescrveval.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/endrun.h"
#include "geometry/curves/bspline.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesparrec.h"
#include "geometry/iges/nrbkern.h"

namespace hx {

namespace {

// Computes points and derivatives of IGES curves from their parameter records. A curve number is
// first made current, which stores the record's offset, type and directory position in the shared
// igesdirstate; a number of 0 or less keeps the curve already there. evalcur then checks the
// record, passes it to the evaluator of its type and applies the record's matrix. The evaluators
// take t from 0 to 1 over the whole curve and give derivatives with respect to that t. The other
// public functions read ranges, points and directory words through the same current curve.
Igesdirstate& st() { return geometry::igesdirstate; }
double R(hxint off, hxint k) { return igesparreal(off, k); }
hxint I(hxint off, hxint k) { return igesparint(off, k); }

constexpr char overwritten[] = "IGES curve (overwritten data?)";

// A record at offset off lies in the store's words in use and holds P[k]
// (its words are P[-1] .. P[len - 2]).
bool recok(hxint off) {
  // The offset is tested before the length word is read through it, and the length must then keep
  // the record's end inside the words in use.
  if (off < 0 || off + 2 > igesdirstate.parwords) return false;
  const hxint len = igesparint(off, igespw::length);
  return len >= 2 && off + 1 + len <= igesdirstate.parwords + 1;
}
// Relies on the length word, so the record must have passed recok first. A length of 20 allows
// words up to P[18].
bool holds(hxint off, hxint k) { return k <= I(off, igespw::length) - 2; }

// The runs of igesrecrun; grown to the longest run seen, never shrunk.
std::vector<double> runbuf;

// A point with its derivative in the curve's definition space.
struct Pd {
  double p[3] = {0, 0, 0};
  double d[3] = {0, 0, 0};
};

// The two failures are treated differently: badtype produces the message about the record, nopoint
// just a failed status.
enum class Ev : unsigned char { ok, badtype, nopoint };

void arc(hxint off, double t, Pd& r) {
  // The angle runs from the start by t times the sweep, so the sweep appears as a factor in the
  // derivative. With start 0, sweep pi and radius 2, t = 0.5 gives the point 2 above the centre
  // and the derivative (-2 pi, 0).
  const double da = R(off, 22), rad = R(off, 23), a = R(off, 21) + t * da;
  const double c = std::cos(a), s = std::sin(a);
  r.p[0] = R(off, 15) + rad * c, r.p[1] = R(off, 16) + rad * s, r.p[2] = R(off, 14);
  r.d[0] = -rad * s * da, r.d[1] = rad * c * da, r.d[2] = 0.0;
}

void line(hxint off, double t, Pd& r) {
  for (int c = 0; c < 3; ++c) {
    const double a = R(off, 14 + c), b = R(off, 17 + c);
    r.p[c] = a + t * (b - a);
    r.d[c] = b - a;
  }
}

Ev copious(hxint off, double t, Pd& r) {
  const hxint n = I(off, 15);
  if (n < 1 || !holds(off, 15 + 3 * n)) return Ev::badtype;
  const auto pt = [&](hxint i, int c) { return R(off, 13 + 3 * i + c); };  // p(i), i from 1
  // The number of segments, each taking an equal share of t whatever its length.
  const double f1 = static_cast<double>(n - 1);
  // Segment j (from 0) runs from p(j + 1) to p(j + 2); its derivative in t.
  const auto seg = [&](hxint j, int c) { return (pt(j + 2, c) - pt(j + 1, c)) * f1; };
  // A single point has no segment to take a derivative from.
  if (n == 1) {
    for (int c = 0; c < 3; ++c) r.p[c] = pt(1, c), r.d[c] = 0.0;
    return Ev::ok;
  }
  // The ends return the stored points exactly, and a t outside 0 to 1 is held to them, with the
  // derivative of the end segment.
  if (t <= 0.0 || t >= 1.0) {
    const hxint i = t <= 0.0 ? 1 : n, j = t <= 0.0 ? 0 : n - 2;
    for (int c = 0; c < 3; ++c) r.p[c] = pt(i, c), r.d[c] = seg(j, c);
    return Ev::ok;
  }
  const double u = t * f1;
  // With 5 points, t = 0.6 gives u = 2.4, so i = 2 and the point is 0.6 of p(3) plus 0.4 of p(4).
  // The minimum keeps i on the last segment should u round up to n - 1.
  const hxint i = std::min<hxint>(static_cast<hxint>(std::floor(u)), n - 2);
  const double f = u - static_cast<double>(i);
  for (int c = 0; c < 3; ++c) r.p[c] = (1.0 - f) * pt(i + 1, c) + f * pt(i + 2, c);
  // Near an interior point the two segments' derivatives blend linearly,
  // so that the tangent does not jump there.
  const double nearest = std::round(u), dist = std::fabs(u - nearest);
  const hxint k = static_cast<hxint>(nearest);
  if (dist < 0.001 && k >= 1 && k <= n - 2) {
    // The segment that holds u has weight 0.5 at the point itself and reaches 1 at a distance of
    // 0.001, where the plain derivative takes over without a step.
    const hxint own = u >= nearest ? k : k - 1, other = u >= nearest ? k - 1 : k;
    for (int c = 0; c < 3; ++c) r.d[c] = (0.5 + 500.0 * dist) * seg(own, c) + (0.5 - 500.0 * dist) * seg(other, c);
  } else {
    for (int c = 0; c < 3; ++c) r.d[c] = seg(i, c);
  }
  return Ev::ok;
}

Ev spline(hxint off, double t, Pd& r) {
  const hxint n = I(off, 14);
  // n segments need n + 1 break points and n + 1 blocks of 12 coefficients, the last block serving
  // the end of the curve.
  if (n < 1 || !holds(off, 28 + 13 * n)) return Ev::badtype;
  // A reversed spline runs 1 - t: its derivative changes sign with it.
  const bool reversed = I(off, 15) == 1;
  if (reversed) t = 1.0 - t;
  // This pointer leads into the shared buffer and holds until the next igesrecrun call.
  const double* tb = igesrecrun(off, 16, n + 1);
  const double h = tb[n] - tb[0];
  // At t = 1 the extra block after the last segment is used with w = 0, so the end point is its
  // stored constant term. A reversed spline gets there from t = 0.
  hxint i = n + 1;
  double w = 0.0;
  if (t != 1.0) {
    i = knotspan(tb, 1, n + 1, tb[0] + t * h);
    w = tb[0] + t * h - tb[i - 1];
  }
  // Spans count from 1: with n = 3, span 2 has its coefficients from word 32 on, four per
  // coordinate from the constant term up.
  const hxint b = 17 + n + 12 * (i - 1);
  for (int c = 0; c < 3; ++c) {
    const double A = R(off, b + 4 * c), B = R(off, b + 4 * c + 1), C = R(off, b + 4 * c + 2),
                 D = R(off, b + 4 * c + 3);
    r.p[c] = ((D * w + C) * w + B) * w + A;
    // The factor h converts the derivative from the break point scale to t.
    r.d[c] = (B + 2.0 * C * w + 3.0 * D * w * w) * h * (reversed ? -1.0 : 1.0);
  }
  return Ev::ok;
}

void conic(hxint off, double t, Pd& r) {
  const hxint kind = I(off, 14);
  const double ds = R(off, 28), s = R(off, 27) + t * ds, sign = R(off, 29);
  const double A = R(off, 16), C = R(off, 18), D = R(off, 19), E = R(off, 20), F = R(off, 21);
  // The parabolas and hyperbolas run their parameter backwards when the
  // sign word is negative.
  const double q = sign < 0.0 ? -s : s, rate = sign < 0.0 ? -ds : ds;
  double x = 0, y = 0, dx = 0, dy = 0;
  switch (kind) {
    case 3:
      // Solves A x x + D x + E y + F = 0 for y, with x as the parameter; the next case does the
      // same for x with C and E.
      x = q, y = -(A * q * q + D * q + F) / E;
      dx = rate, dy = -(D + 2.0 * A * q) * rate / E;
      break;
    case -3:
      y = q, x = -(C * q * q + E * q + F) / D;
      dy = rate, dx = -(E + 2.0 * C * q) * rate / D;
      break;
    case 1: {
      // Word 29 is the factor of the cosine in this kind and not a direction sign, which is why s
      // is used here rather than q.
      const double a = R(off, 29), b = R(off, 30);
      x = a * std::cos(s) - D, y = b * std::sin(s) - E;
      dx = -a * std::sin(s) * ds, dy = b * std::cos(s) * ds;
      break;
    }
    case 2: {
      const double c = std::cos(q), tq = std::tan(q);
      x = R(off, 30) / c - D, y = R(off, 31) * tq - E;
      dx = R(off, 30) * tq / c * rate, dy = R(off, 31) / (c * c) * rate;
      break;
    }
    case -2: {
      // The same as kind 2 with the roles of x and y exchanged.
      const double c = std::cos(q), tq = std::tan(q);
      x = R(off, 30) * tq - D, y = R(off, 31) / c - E;
      dx = R(off, 30) / (c * c) * rate, dy = R(off, 31) * tq / c * rate;
      break;
    }
    default:
      break;
  }
  const double phi = R(off, 17);
  if (phi != 0.0) {
    const double c = std::cos(phi), sn = std::sin(phi);
    // The new x is held back until y has been computed, because y needs the unrotated x. The
    // derivative turns by the same angle.
    const double x2 = x * c - y * sn, dx2 = dx * c - dy * sn;
    y = x * sn + y * c, dy = dx * sn + dy * c;
    x = x2, dx = dx2;
  }
  r.p[0] = x, r.p[1] = y, r.p[2] = R(off, 22);
  r.d[0] = dx, r.d[1] = dy, r.d[2] = 0.0;
}

Ev nurbs(hxint off, double t, bool der, Pd& r) {
  const hxint m = I(off, 14), k = I(off, 15);
  // The order is limited by the size of the basis arrays below, and the span needs at least k
  // control points.
  if (k < 1 || k > nrbmaxorder || m < k || !holds(off, 19 + 5 * m + k)) return Ev::badtype;
  const bool poly = I(off, 16) != 0;
  // The record holds m + k knots, m weights, m points and the two range words in that order. With
  // m = 4 and k = 4 they begin at words 18, 26, 30 and 42.
  const hxint w0 = 18 + m + k, p0 = w0 + m, v0 = p0 + 3 * m;
  const double V0 = R(off, v0), V1 = R(off, v0 + 1);
  double u = V0 + t * (V1 - V0);
  // The range may run downwards after a reversal, hence the minimum and maximum. With a derivative
  // wanted u is left as computed, so a t outside 0 to 1 goes past the range.
  if (!der) u = std::clamp(u, std::min(V0, V1), std::max(V0, V1));
  const double* tk = igesrecrun(off, 18, m + k);
  // One span rule for the point and the derivative: spans of non-zero
  // length over existing control points, the last at and past the end.
  const hxint i = nrbspan(tk, k, m, u, -1);
  std::array<double, nrbmaxorder + 1> b{}, b1{};
  bspbasis(b.data(), tk, u, i, k, m + k);
  // A polynomial curve takes its weights as 1, and the stored weight words are not read.
  const auto wt = [&](hxint j) { return poly ? 1.0 : R(off, w0 + j - 1); };
  const auto cp = [&](hxint j, int c) { return R(off, p0 + 3 * (j - 1) + c); };
  double S[3] = {0, 0, 0}, W = 0.0;
  for (hxint c = 1; c <= k; ++c) {
    // Span i depends on control points i - k + 1 to i: for i = 5 and k = 4 these are 2 to 5.
    const hxint j = i - k + c;
    const double f = b[static_cast<std::size_t>(c - 1)] * wt(j);
    for (int q = 0; q < 3; ++q) S[q] += f * cp(j, q);
    W += f;
  }
  // A zero weight sum leaves the point undivided instead of dividing by zero.
  for (int q = 0; q < 3; ++q) r.p[q] = poly || W == 0.0 ? S[q] : S[q] / W;
  for (double& d : r.d) d = 0.0;
  if (!der || k == 1) return Ev::ok;
  // The derivative is a curve of order k - 1 whose control points are scaled differences of
  // neighbours. Weighted points and weights are differenced separately here and combined by the
  // quotient rule below.
  bspbasis(b1.data(), tk, u, i, k - 1, m + k);
  double dS[3] = {0, 0, 0}, dW = 0.0;
  for (hxint c = 1; c <= k - 1; ++c) {
    const hxint j = i - k + 1 + c;
    const double span = tk[j + k - 2] - tk[j - 1];  // T(j + k - 1) - T(j)
    // Repeated knots give a span of no length; its term is dropped, which avoids a division by
    // zero.
    if (span == 0.0) continue;
    const double f = b1[static_cast<std::size_t>(c - 1)] * static_cast<double>(k - 1) / span;
    for (int q = 0; q < 3; ++q) dS[q] += f * (wt(j) * cp(j, q) - wt(j - 1) * cp(j - 1, q));
    dW += f * (wt(j) - wt(j - 1));
  }
  // r.p already holds the divided point that the quotient rule needs. The range length converts to
  // t and is negative for a reversed range, which turns the derivative round.
  for (int q = 0; q < 3; ++q)
    r.d[q] = (poly || W == 0.0 ? dS[q] : (dS[q] - r.p[q] * dW) / W) * (V1 - V0);
  return Ev::ok;
}

// A curve of a type other than a composite, in its definition space.
Ev simple(hxint off, hxint type, double t, bool der, Pd& r) {
  switch (type) {
    case 100: arc(off, t, r); return Ev::ok;
    case 104: conic(off, t, r); return Ev::ok;
    case 106: return copious(off, t, r);
    case 110: line(off, t, r); return Ev::ok;
    case 112: return spline(off, t, r);
    case 126: return nurbs(off, t, der, r);
    // A composite ends up here too, so a composite can't be evaluated as a member of another.
    default: return Ev::badtype;
  }
}

void mapped(hxint off, Pd& r) {
  std::array<double, 12> m;
  igesrecxf(off, m);
  igesxfpt(m, r.p[0], r.p[1], r.p[2]);
  igesxfdir(m, r.d[0], r.d[1], r.d[2]);
}

Ev composite(hxint off, double t, bool der, Pd& r) {
  // The lengths begin at word 16 + 2 * (n / 2), after the member numbers from word 15: at 18 for
  // three members, at 20 for four.
  const hxint n = I(off, 14), len0 = 16 + 2 * (n / 2);
  if (n < 0 || !holds(off, len0 + n - 1) || !holds(off, 14 + n)) return Ev::badtype;
  double sum = 0.0;
  hxint lastpos = 0;
  for (hxint j = 1; j <= n; ++j) {
    const double l = R(off, len0 + j - 1);
    // Members without a positive length take no part of t. The last one with a length is
    // remembered for the end of the curve.
    if (l > 0.0) sum += l, lastpos = j;
  }
  // A composite none of whose members has a length has no point.
  if (lastpos == 0) return Ev::nopoint;
  // The defaults are the end of the last member with a length, used when rounding or a t above 1
  // leaves a beyond the last length.
  double a = t * sum, s = 1.0;
  hxint chosen = lastpos;
  for (hxint j = 1; j <= n; ++j) {
    const double l = R(off, len0 + j - 1);
    if (l <= 0.0) continue;
    // With lengths 2, 3 and 5, t = 0.4 gives a = 4; less 2 that leaves 2, so member 2 is taken at
    // s = 2/3. A joint belongs to the earlier member.
    if (a <= l) {
      chosen = j, s = a / l;
      break;
    }
    a -= l;
  }
  const Igesdirstate& state = igesdirstate;
  // The reversal list in the state carries no curve number, so it must have been made by
  // igescompchain for this same composite.
  const bool back = state.chainvalid == 1 && chosen <= igeschainbits &&
                    state.chainrev.test(static_cast<std::size_t>(chosen - 1));
  if (back) s = 1.0 - s;
  const hxint e = I(off, 14 + chosen), moff = igesrecof(e);
  if (moff < 0) return Ev::badtype;
  const hxint mtype = igesdirget(e, igesdw::type);
  // The type word in the record must agree with the directory, or the words are not the member's
  // data.
  if (I(moff, igespw::type) != mtype || simple(moff, mtype, s, der, r) != Ev::ok) return Ev::badtype;
  // The member's own matrix comes first; evalcur applies the composite's matrix afterwards.
  mapped(moff, r);
  // The member covers its share of t, so its derivative grows by the inverse of that share: 10 / 3
  // for the length 3 in a sum of 10. A reversed member also changes sign.
  const double scale = sum / R(off, len0 + chosen - 1) * (back ? -1.0 : 1.0);
  for (double& d : r.d) d *= scale;
  return Ev::ok;
}

// The current curve at t, transformed by its own matrix.
Ev evalcur(double t, bool der, Pd& r) {
  const Igesdirstate& s = igesdirstate;
  const hxint off = s.crvpos, type = s.crvtype;
  // The type is compared again at each evaluation, which catches a record whose words have been
  // replaced since the curve was made current.
  if (!recok(off) || I(off, igespw::type) != type) return Ev::badtype;
  const Ev ev = type == 102 ? composite(off, t, der, r) : simple(off, type, t, der, r);
  if (ev != Ev::ok) return ev;
  mapped(off, r);
  return Ev::ok;
}

// Makes entity e current; false when it has no record.
bool makecurrent(hxint e) {
  Igesdirstate& s = st();
  const hxint off = igesrecof(e);
  if (off < 0) {
    // An offset of -1 makes recok fail in later calls, so the previous curve can't be evaluated by
    // mistake.
    s.crvtype = 0, s.crvpos = -1, s.crvdir = 0;
    return false;
  }
  // The offset of the entity's first directory word; callers get the entity back as dir / words +
  // 1.
  s.crvdir = igesdw::words * (e - 1);
  s.crvtype = igesdirget(e, igesdw::type);
  s.crvpos = off;
  return true;
}

Ev evaluate(hxint n, double t, bool der, Pd& r) {
  hxint type = 0, dir = 0;
  (void)igescurvcur(n, type, dir);
  const Ev ev = evalcur(t, der, r);
  st().crvnum = n;
  // A failed evaluator may have filled part of the result, so callers get zeros instead.
  if (ev != Ev::ok) r = Pd{};
  return ev;
}

}  // namespace

bool igescrvrecpt(hxint paroff, hxint type, double t, std::span<double, 3> p) {
  Pd r;
  // The matrix is not applied, and the current curve stays as it was. On failure p is left
  // untouched.
  if (!recok(paroff) || simple(paroff, type, t, false, r) != Ev::ok) return false;
  for (int c = 0; c < 3; ++c) p[static_cast<std::size_t>(c)] = r.p[c];
  return true;
}

hxint igescurvcur(hxint n, hxint& type, hxint& dir) {
  Igesdirstate& s = st();
  // A number of 0 or less returns the curve made current before.
  if (n > 0) {
    s.crvnum = n;
    (void)makecurrent(igesentry(igescurve, n).dirptr);
  }
  type = s.crvtype;
  dir = s.crvdir;
  return s.crvpos;
}

hxint igescurvent(hxint e) {
  if (!makecurrent(e)) return 0;
  const hxint number = I(igesdirstate.crvpos, igespw::kindnum);
  st().crvnum = number;
  return number;
}

void igescurvdir(hxint n, hxint& dir, hxint& dir2) {
  hxint type = 0;
  (void)igescurvcur(n, type, dir);
  dir2 = dir;
}

void igescurvsel(hxint n, hxint& type, hxint& level) {
  hxint dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  Igesdirstate& s = st();
  const hxint e = dir / igesdw::words + 1;
  // Without a record dir is 0, which would decode as entity 1, so the record is tested before the
  // directory is read.
  level = recok(off) && e <= igesdircount() ? igesdirget(e, igesdw::level) : 0;
  s.crvmembers = 0;
  if (type == 102 && recok(off)) {
    const hxint members = I(off, 14);
    s.crvmembers = members;
    // The same length position as in composite, but as an offset into the whole store rather than
    // within the record.
    s.crvlenpos = off + 16 + 2 * (members / 2);
  }
}

void igesentword(hxint n, hxint& flag) {
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  const hxint e = dir / igesdw::words + 1;
  flag = recok(off) && e <= igesdircount() ? igesdirget(e, igesdw::referenced) : 0;
}

Status igescurveval(hxint n, double t, double& x, double& y, double& z) {
  Pd r;
  const Ev ev = evaluate(n, t, false, r);
  x = r.p[0], y = r.p[1], z = r.p[2];
  // A bad record ends in endrun here, while igescurvder reports it and returns a failed status.
  if (ev == Ev::badtype) {
    igesnotfound(n, overwritten);
    endrun(2);
  }
  return ev == Ev::ok ? Status::ok : Status::failed;
}

Status igescurvder(hxint n, double t, double& x, double& y, double& z, double& dx, double& dy, double& dz) {
  Pd r;
  const Ev ev = evaluate(n, t, true, r);
  x = r.p[0], y = r.p[1], z = r.p[2];
  dx = r.d[0], dy = r.d[1], dz = r.d[2];
  if (ev == Ev::badtype) igesnotfound(n, overwritten);
  return ev == Ev::ok ? Status::ok : Status::failed;
}

void igescurvrange(hxint n, std::vector<double>& knots, hxint& count, double& start, double& end) {
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  knots.clear();
  count = 0;
  // The range for the types without knots, and for a record that fails the checks.
  start = 0.0, end = 1.0;
  if (!recok(off)) return;
  if (type == 106) {
    igescurvuni(n, knots, count);
    return;
  }
  if (type != 126) return;
  const hxint m = I(off, 14), k = I(off, 15);
  if (k < 1 || m < k || !holds(off, 19 + 5 * m + k)) return;
  const hxint v0 = 18 + 5 * m + k;
  start = R(off, v0), end = R(off, v0 + 1);
  // Collects the distinct knots in rising order up to the first one that reaches the end of the
  // range. Knots 0 0 0 0 1 2 2 2 2 with end 2 give 0, 1, 2; the closing knot is added after the
  // loop.
  knots.push_back(R(off, 18));
  hxint j = 2;
  for (; j <= m + k && end > R(off, 17 + j); ++j)
    if (R(off, 17 + j) > knots.back()) knots.push_back(R(off, 17 + j));
  if (j <= m + k) knots.push_back(R(off, 17 + j));
  count = static_cast<hxint>(knots.size());
}

void igescurvends(hxint n, std::span<double, 2> range) {
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  // On failure and for other types the caller's range stays as it was.
  if (!recok(off) || I(off, igespw::type) != type) return;
  switch (type) {
    case 100:
      range[0] = R(off, 21), range[1] = R(off, 21) + R(off, 22);
      break;
    case 102: {
      const hxint m = I(off, 14), len0 = 16 + 2 * (m / 2);
      if (m < 0 || !holds(off, len0 + m - 1)) return;
      double sum = 0.0;
      for (hxint j = 0; j < m; ++j) sum += R(off, len0 + j);
      range[0] = 0.0, range[1] = sum;
      break;
    }
    case 104:
      range[0] = R(off, 27), range[1] = R(off, 27) + R(off, 28);
      break;
    case 106:
    case 110:
      range[0] = 0.0, range[1] = 1.0;
      break;
    case 112: {
      const hxint m = I(off, 14);
      if (m < 1 || !holds(off, 16 + m)) return;
      range[0] = R(off, 16), range[1] = R(off, 16 + m);
      break;
    }
    case 126: {
      const hxint m = I(off, 14), k = I(off, 15);
      if (!holds(off, 19 + 5 * m + k) || m < 0 || k < 0) return;
      range[0] = R(off, 18 + 5 * m + k), range[1] = R(off, 19 + 5 * m + k);
      break;
    }
    default:
      break;
  }
}

void igescurvpts(hxint n, std::vector<double>& points, hxint& count) {
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  points.clear();
  count = 0;
  if (type != 106 || !recok(off)) return;
  const hxint m = I(off, 15);
  if (m < 1 || !holds(off, 15 + 3 * m)) return;
  count = m;
  // Stored by coordinate, with the x values first, then y, then z: with 3 points, y of the second
  // is element 4.
  points.resize(static_cast<std::size_t>(3 * m));
  for (hxint i = 0; i < m; ++i)
    for (hxint c = 0; c < 3; ++c) points[static_cast<std::size_t>(c * m + i)] = R(off, 16 + 3 * i + c);
}

void igescurvuni(hxint n, std::vector<double>& params, hxint& count) {
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  params.clear();
  count = 0;
  if (type != 106 || !recok(off)) return;
  const hxint m = I(off, 15);
  if (m < 1 || !holds(off, 15 + 3 * m)) return;
  count = m;
  // Equal steps that match the parameters of the points in copious: five points give 0, 0.25, 0.5,
  // 0.75 and 1.
  params.resize(static_cast<std::size_t>(m));
  for (hxint i = 0; i < m; ++i)
    params[static_cast<std::size_t>(i)] = m == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(m - 1);
  if (m > 1) params.back() = 1.0;
}

void igespointxyz(hxint n, double& x, double& y, double& z) {
  Igesdirstate& s = st();
  // This lookup has its own number and offset in the state, so the current curve is not disturbed
  // and repeated calls for one number skip the search.
  if (n != s.crv2num) {
    s.crv2num = n;
    s.crv2pos = igesrecof(igesentry(igescurve, n).dirptr);
  }
  x = y = z = 0.0;
  if (!recok(s.crv2pos) || !holds(s.crv2pos, 16)) return;
  x = R(s.crv2pos, 14), y = R(s.crv2pos, 15), z = R(s.crv2pos, 16);
  std::array<double, 12> m;
  igesrecxf(s.crv2pos, m);
  igesxfpt(m, x, y, z);
}

// Just the number is invalidated; the offset and type stay, so a call with n = 0 still returns the
// same record.
void igescurvinv() { st().crvnum = -1; }

void igesxfpt(std::span<const double, 12> m, double& x, double& y, double& z) {
  // The inputs are copied because the results overwrite them. The matrix is three rows of four
  // with the shift in the fourth place.
  const double a = x, b = y, c = z;
  x = m[0] * a + m[1] * b + m[2] * c + m[3];
  y = m[4] * a + m[5] * b + m[6] * c + m[7];
  z = m[8] * a + m[9] * b + m[10] * c + m[11];
}

void igesxfdir(std::span<const double, 12> m, double& dx, double& dy, double& dz) {
  // Directions and derivatives leave out the shift, which would otherwise be added to a difference
  // of points.
  const double a = dx, b = dy, c = dz;
  dx = m[0] * a + m[1] * b + m[2] * c;
  dy = m[4] * a + m[5] * b + m[6] * c;
  dz = m[8] * a + m[9] * b + m[10] * c;
}

const double* igesrecrun(hxint paroff, hxint k, hxint count) {
  // The next call overwrites the values and may move the buffer, so a caller needing two runs at
  // once must copy the first. Element 0 of the result is word k.
  if (static_cast<hxint>(runbuf.size()) < count) runbuf.resize(static_cast<std::size_t>(count));
  for (hxint j = 0; j < count; ++j) runbuf[static_cast<std::size_t>(j)] = R(paroff, k + j);
  return runbuf.data();
}

void igesrecxf(hxint paroff, std::span<double, 12> m) {
  for (hxint w = 0; w < 12; ++w) m[static_cast<std::size_t>(w)] = R(paroff, igespw::matrix + w);
}

}  // namespace hx
