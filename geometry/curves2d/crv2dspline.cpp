// The smooth 2D curve segments through typed points: see crv2dspline.h.
#include "geometry/curves2d/crv2dspline.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv2dfit.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/splines.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

struct Pt {
  double x = 0.0, z = 0.0;
};

// One end of the spline as typed: its code (0 free, 1 a direction given,
// 2 or 3 from the first or last point of another curve), the direction and
// the curve with its derivative magnitude.
struct Splineend {
  hxint code = 0;
  // Stays at splnotgiven unless code 1 reads a direction; the codes 2 and 3 leave it alone, as
  // splinepoints works their direction out from the other curve.
  Pt dir{splnotgiven, splnotgiven};
  hxint curve = 0;
  // Read for crv2dcsp2 alone; crv2dfws2 takes just the angle of a direction, so there it stays 0.
  double mag = 0.0;
};

// The prompts of one end. The two constants below also serve as identities: readend compares
// addresses to tell which end it reads.
struct Endprompts {
  std::string_view x, z, curve, mag;
};
constexpr Endprompts firstend{" x-component of first tangent:", " z-component of first tangent:",
                              " 2D curve number for first end point:",
                              " Derivative Magnitude At First Endpoint:"};
constexpr Endprompts lastend{" x-component of second tangent:", " z-component of second tangent:",
                             " 3D curve number for last end point:",
                             " Derivative Magnitude At Second Endpoint:"};

// The other curve of a continued end: not the current one, with two points.
bool othercurve(hxint n) {
  // The range test comes first so that a number outside 1 to ncrv2d goes on to crv2dexists, even
  // if it equals crv2dcur.
  if (n > 0 && n <= ncrv2d && n == crv2dcur) {
    inputerrtext(" error - cannot use present curve for tangent");
    return false;
  }
  return crv2dexists(n);
}

// Reads what the end's code asks for, which is nothing for code 0, and so must run before the
// points are read.
bool readend(const Endprompts& q, bool magnitude, Splineend& e) {
  hxint i = 0;
  if (e.code == 1) {
    // Pass firstend or lastend themselves: a copy of firstend would have another address and bring
    // up the prompts of the last end.
    if (!crv2dsplinetangent(&q == &firstend, e.dir.x, e.dir.z)) return false;
  } else if (e.code >= 2) {
    double r = 0.0;
    if (readreal(q.curve, r, i) != Status::ok) return false;
    if (!othercurve(i)) return false;
    e.curve = i;
    if (magnitude && readreal2(q.mag, e.mag, i) != Status::ok) return false;
  }
  return true;
}

// The points up to ";", each as "x z".
bool readpoints(std::vector<Pt>& pts) {
  // The word is peeked at first, so a number stays in the input for readreal2. A list with no
  // points also succeeds; splinepoints judges whether there are enough.
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(" x-coordinate of next point or ; :", w, kind) != Status::ok) return false;
    if (kind != 2) {
      if (readword(" ; :", w) != Status::ok) return false;
      if (wordis(w, ";")) return true;
      inputerrtext(" error - illegal termination of list");
      return false;
    }
    Pt p;
    hxint i = 0;
    if (readreal2(" x-coordinate of next point:", p.x, i) != Status::ok) return false;
    if (readreal2(" z-coordinate of next point:", p.z, i) != Status::ok) return false;
    pts.push_back(p);
  }
}

double dist(const Pt& a, const Pt& b) { return std::hypot(b.x - a.x, b.z - a.z); }

// The first point of curve c and the one after it (first) or its last point
// and the one before it.
void curveend(hxint c, bool first, Pt& p, Pt& q) {
  // Needs a curve of at least two points, which othercurve has checked when the number was typed.
  // With 5 points the last end takes j = 4 and k = 3.
  const Crv2dref r = crv2dref(c);
  const hxint j = first ? 0 : r.count - 1, k = first ? 1 : r.count - 2;
  p = {wareal(wa::c2ddef, r.pos + 2 * j), wareal(wa::c2ddef, r.pos + 2 * j + 1)};
  q = {wareal(wa::c2ddef, r.pos + 2 * k), wareal(wa::c2ddef, r.pos + 2 * k + 1)};
}

bool toofew() {
  inputerrtext(" error - spline requires at least 2 points");
  return false;
}

// The spline's points from the typed ones and its ends: repeats dropped (a
// step that is zero or does not change the running length), a closed
// spline ended by its first point, a continued end at the other curve's
// point with the direction it continues in (start: away from the curve;
// end: into it).
bool splinepoints(hxint sc, const Splineend& a, const Splineend& b, const std::vector<Pt>& typed,
                  std::vector<Pt>& pts, Pt& dir0, Pt& dir1) {
  pts.clear();
  double len = 0.0;
  for (const Pt& p : typed) {
    if (!pts.empty()) {
      const double d = dist(pts.back(), p);
      // The second test drops steps lost in rounding: after a length of 1e6, a step of 1e-11
      // leaves the sum unchanged. A dropped point is not stored, so the next one is measured from
      // the last point kept.
      if (d * d <= 0.0 || len + d == len) continue;
      len += d;
    }
    pts.push_back(p);
  }
  const bool fromcurve = sc >= 2, tocurve = b.code >= 2;
  // The point of a curve continued from counts as one, and a curve continued to supplies the
  // second. Option 20 with one typed point gives n = 2 and passes; option 02 with none gives n = 0
  // and fails, which keeps pts.back() below from meeting an empty list.
  const std::size_t n = pts.size() + (fromcurve ? 1 : 0);
  if (!(n > 1 || (n >= 1 && tocurve))) return toofew();
  if (sc < 0) {
    const double d = dist(pts.back(), pts.front());
    // Two typed points A and B become A, B, A; a list already typed back to its first point gets
    // no second copy.
    if (!(d * d <= 0.0 || len + d == len)) pts.push_back(pts.front()), len += d;
  } else if (fromcurve) {
    Pt p, q;
    curveend(a.curve, sc == 2, p, q);
    // Taken from the neighbour to the end point, so it points out of the other curve whether that
    // is its first or its last end.
    dir0 = {p.x - q.x, p.z - q.z};
    if (!pts.empty()) {
      const double d = dist(p, pts.front());
      // The curve's own point replaces a typed one that coincides with it, so the spline starts
      // exactly on the curve.
      if (d == 0.0 || len + d == len) pts.erase(pts.begin());
      else len += d;
    }
    pts.insert(pts.begin(), p);
  }
  if (tocurve) {
    Pt p, q;
    curveend(b.curve, b.code == 2, p, q);
    dir1 = {q.x - p.x, q.z - p.z};
    const double d = dist(pts.back(), p);
    // Unlike at the start, a coinciding typed point stays here and the curve's point is left out.
    if (len + d != len) pts.push_back(p), len += d;
  }
  // Two continued ends at one point leave nothing to span.
  if (pts.size() < 2) return toofew();
  return true;
}

}  // namespace

double crv2dsampletol() { return 1e-5 * geomset().getol; }

// Reads the two end codes as one word: "12" gives sc = 1 and ec = 2. A loop is sc = -1 with ec =
// 0, so later tests on the end code see a free end. After a failure sc and ec may already have
// been changed.
bool crv2dsplineoption(hxint maxcode, bool loop, hxint& sc, hxint& ec) {
  char w[8];
  if (readword(" end points derivative option:", w) != Status::ok) return false;
  if (loop && wordis(w, "loop")) {
    sc = -1, ec = 0;
    return true;
  }
  auto code = [&](char ch, hxint& c) {
    c = ch - '0';
    return ch >= '0' && c <= maxcode;
  };
  if (!code(w[0], sc) || !code(w[1], ec)) {
    inputerrtext(" error - illegal spline option");
    return false;
  }
  return true;
}

bool crv2dfitlimits(double& tol, hxint& inner, hxint& outer) {
  hxint i = 0;
  if (readreal2(" Convergence Criterion:", tol, i) != Status::ok) return false;
  if (tol <= 0.0) {
    inputerrtext(" error - convergence criteria must be positive");
    return false;
  }
  double r = 0.0;
  // The counts come from the integer that readreal returns beside the real value, and r itself is
  // not used.
  for (auto [prompt, v] : {std::pair{" Maximum Inner Iterations:", &inner},
                           std::pair{" Maximum Outer Iterations:", &outer}}) {
    if (readreal(prompt, r, *v) != Status::ok) return false;
    if (*v < 1) {
      inputerrtext(" error - number of iterations must be positive");
      return false;
    }
  }
  return true;
}

// x and z change only when both components were read. They are not made unit length: crv2dcsp2
// uses their size, crv2dfws2 only their angle.
bool crv2dsplinetangent(bool first, double& x, double& z) {
  const Endprompts& q = first ? firstend : lastend;
  double v[2];
  if (!readreal2vals({q.x, q.z}, v)) return false;
  x = v[0], z = v[1];
  return true;
}

// A factor above tol only gives a message; the caller still stores the curve.
void crv2dfitfactor(double f, double tol) {
  if (f > tol) putmsgtext(" 2D curve " + fmti(crv2dcur, 6) + " Wilson-Fowler factor " + fmtpe(f, 13, 6));
}

// Appends a sampled spline to the current curve. It needs at least two samples, since both end
// tangents are chords between neighbouring samples. Whether the curve is fresh is read before the
// connecting line or the segment is added.
void crv2dsmoothstore(hxint type, const std::vector<double>& data, const Crv2dsamples& s) {
  const hxint c = crv2dcur, m = s.size();
  const bool fresh = lddescword(c, lddesc::nseg) == 0;
  hxint from = 0;
  if (!fresh) {
    const double ex = ldextword(c, ldext::p1x), ez = ldextword(c, ldext::p1z);
    const double side = std::max(s.xmax - s.xmin, s.zmax - s.zmin);
    // The gap allowed scales with the samples' box: for one 2 by 1, up to 2e-7 in x and z counts
    // as touching. The first sample is then left out of the point list, which already ends there.
    if (std::max(std::fabs(s.x[0] - ex), std::fabs(s.z[0] - ez)) > 1e-7 * side)
      crv2daddline(ex, ez, s.x[0], s.z[0]);
    else
      from = 1;
  }
  for (hxint i = from; i < m; ++i) crv2dputpoint(s.x[i], s.z[i]);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  const hxint len = static_cast<hxint>(data.size());
  // The segment keeps the parameters of all m samples, even when the point list took only m - 1 of
  // them.
  const Crv2dnew g = crv2dnewseg(type, segheadwords + len, m);
  for (hxint k = 0; k < len; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, data[k]);
  for (hxint j = 0; j < m; ++j) wasetreal(wa::c2dptr, g.parm + 1 + j, s.par[j]);
  Ext2d e;
  e.add(s.xmin, s.zmin);
  e.add(s.xmax, s.zmax);
  crv2dmergeext(e);
  double ux = 0.0, uz = 0.0;
  if (fresh) {
    unit2d(s.x[0], s.z[0], s.x[1], s.z[1], ux, uz);
    setldextpair(c, ldext::t0x, ux, uz);
    setldextpair(c, ldext::p0x, s.x[0], s.z[0]);
  } else {
    crv2dfillstart();
  }
  unit2d(s.x[m - 2], s.z[m - 2], s.x[m - 1], s.z[m - 1], ux, uz);
  setldextpair(c, ldext::t1x, ux, uz);
  setldextpair(c, ldext::p1x, s.x[m - 1], s.z[m - 1]);
}

// All input is read and the spline is worked out before crv2dsmoothstore writes anything, so an
// input error leaves the current curve as it was.
void crv2dcsp2() {
  Splineend a, b;
  hxint sc = 0;
  if (!crv2dsplineoption(3, true, sc, b.code)) return;
  a.code = std::max<hxint>(sc, 0);
  if (sc >= 0 && (!readend(firstend, true, a) || !readend(lastend, true, b))) return;
  std::vector<Pt> typed, p;
  if (!readpoints(typed)) return;
  Pt dir0, dir1;
  if (!splinepoints(sc, a, b, typed, p, dir0, dir1)) return;
  const hxint n = static_cast<hxint>(p.size());
  // The working storage as the form keeps it: points (x, 0, z), parameters,
  // second derivatives.
  std::vector<double> w(static_cast<std::size_t>(7 * n), 0.0);
  // For n = 5 the points take words 0 to 14, t 15 to 19 and d2 20 to 34. The whole array is stored
  // in the segment, so a change of this layout changes the stored form.
  double* pts = w.data();
  double* t = pts + 3 * n;
  double* d2 = pts + 4 * n;
  for (hxint k = 0; k < n; ++k) pts[3 * k] = p[k].x, pts[3 * k + 2] = p[k].z;
  double total = 0.0;
  for (hxint k = 1; k < n; ++k) total += dist(p[k - 1], p[k]);
  double run = 0.0;
  // Parameters are chord length over total: (0,0), (3,4), (3,9) give 0, 0.5 and 1. The first is 0
  // from the fill, and the last is set to exactly 1 below rather than left to rounding.
  for (hxint k = 1; k < n - 1; ++k) run += dist(p[k - 1], p[k]), t[k] = run / total;
  t[n - 1] = 1.0;
  // The end derivatives with respect to t; a continued end's direction
  // takes the typed magnitude.
  double v0[3] = {splnotgiven, splnotgiven, splnotgiven}, v1[3] = {splnotgiven, splnotgiven, splnotgiven};
  auto derivative = [&](const Splineend& e, Pt dir, double* v) {
    if (e.code == 0) return;
    if (e.code == 1) dir = e.dir;
    else if (const double l = std::hypot(dir.x, dir.z); l > 0.0)
      dir = {dir.x / l * e.mag, dir.z / l * e.mag};
    // As t covers the whole length in one unit, a derivative by length is multiplied by total:
    // direction (1, 0) on a length of 10 gives (10, 0, 0). A free end keeps splnotgiven.
    v[0] = total * dir.x, v[1] = 0.0, v[2] = total * dir.z;
  };
  if (sc >= 0) {
    derivative(a, dir0, v0);
    derivative(b, dir1, v1);
  }
  std::vector<double> work(static_cast<std::size_t>(3 * n));
  // A closed spline: the responses to a unit slope at either end, to make
  // its slopes and second derivatives meet at the closure.
  std::vector<double> ra, rb;
  if (sc < 0) {
    ra.resize(static_cast<std::size_t>(n)), rb.resize(static_cast<std::size_t>(n));
    splend2nd(t, n, 1.0, 0.0, ra.data(), work.data());
    splend2nd(t, n, 0.0, 1.0, rb.data(), work.data());
  }
  splinexyz(t, pts, n, v0, v1, d2, work.data());
  if (sc < 0) {
    const double h1 = t[1] - t[0], he = t[n - 1] - t[n - 2];
    const double da = ra[n - 1] - ra[0], db = rb[n - 1] - rb[0];
    for (int c = 0; c < 3; ++c) {
      auto P = [&](hxint k) { return pts[3 * k + c]; };
      auto M = [&](hxint k) -> double& { return d2[3 * k + c]; };
      // Slopes of the spline at its two ends. The terms in M(0) and M(n - 1) are left out, which
      // holds where those second derivatives are zero, as at free ends.
      const double d0 = (P(1) - P(0)) / h1 - h1 * M(1) / 6.0;
      const double d1 = (P(n - 1) - P(n - 2)) / he + he * M(n - 2) / 6.0;
      double alpha = 0.0, beta = 0.0;
      // The corrected slopes d0 - alpha and d1 - beta must be equal, and alpha * da + beta * db
      // must be 0 to keep the end second derivatives equal. With d0 = 3, d1 = 1 and da = db = 6,
      // beta = -1 and alpha = 1, so both slopes become 2. Dividing by the larger of da and db
      // keeps the ratio at most 1 in size.
      if (std::fabs(db) > std::fabs(da)) {
        alpha = (d0 - d1) / (da / db + 1.0);
        beta = alpha - d0 + d1;
      } else {
        beta = (d1 - d0) / (db / da + 1.0);
        alpha = beta + d0 - d1;
      }
      for (hxint k = 0; k < n; ++k) M(k) -= alpha * ra[k] + beta * rb[k];
    }
  }
  Crv2dsamples s;
  crv2dcspsample(t, pts, d2, n, crv2dsampletol(), crv2dmode::plane, s);
  // Eleven leading words, then the 7n of w: 46 for n = 5. The end derivatives are stored with
  // respect to t, already multiplied by total, and an end that was not given stores splnotgiven
  // twice.
  std::vector<double> data = {static_cast<double>(sc),
                              static_cast<double>(a.curve),
                              a.mag,
                              v0[0] > 9.9e29 ? splnotgiven : v0[0],
                              v0[0] > 9.9e29 ? splnotgiven : v0[2],
                              static_cast<double>(b.code),
                              static_cast<double>(b.curve),
                              b.mag,
                              v1[0] > 9.9e29 ? splnotgiven : v1[0],
                              v1[0] > 9.9e29 ? splnotgiven : v1[2],
                              static_cast<double>(n)};
  data.insert(data.end(), w.begin(), w.end());
  crv2dsmoothstore(segtype::cspline, data, s);
}

void crv2dfws2() {
  Splineend a, b;
  hxint sc = 0;
  if (!crv2dsplineoption(3, true, sc, b.code)) return;
  a.code = std::max<hxint>(sc, 0);
  if (sc >= 0 && (!readend(firstend, false, a) || !readend(lastend, false, b))) return;
  double tol = 0.0;
  hxint inner = 0, outer = 0;
  if (!crv2dfitlimits(tol, inner, outer)) return;
  std::vector<Pt> typed, p;
  if (!readpoints(typed)) return;
  // splinepoints overwrites these only for the codes 2 and 3, so a typed direction passes through
  // and a free end is stored as splnotgiven.
  Pt dir0 = a.dir, dir1 = b.dir;
  if (!splinepoints(sc, a, b, typed, p, dir0, dir1)) return;
  const hxint n = static_cast<hxint>(p.size());
  // Points, tangent angles, chord angles, chord lengths, then the fit's
  // curvature jumps.
  std::vector<double> w(static_cast<std::size_t>(6 * n), 0.0);
  // For n = 4 the points take words 0 to 7, the tangent angles 8 to 11, the chord angles 12 to 15,
  // the chord lengths 16 to 19 and the jumps 20 to 23.
  double* pts = w.data();
  double* th = pts + 2 * n;
  for (hxint k = 0; k < n; ++k) pts[2 * k] = p[k].x, pts[2 * k + 1] = p[k].z;
  hxint fsc = 0, fec = 0;
  if (sc < 0) {
    fsc = 3;
  } else if (sc > 0) {
    // The typed codes 1, 2 and 3 all become 2 for the fit, because each has been turned into a
    // direction by now.
    fsc = 2;
    th[0] = std::atan2(dir0.z, dir0.x);
  }
  if (b.code > 0) {
    fec = 2;
    // The end angle goes in th[1], next to the start angle, and not in th[n - 1].
    th[1] = std::atan2(dir1.z, dir1.x);
  }
  const Crv2dfitstats f = crv2dfit(n, pts, fsc, fec, tol, th, pts + 3 * n, pts + 4 * n,
                                   pts + 5 * n, inner, outer);
  crv2dfitfactor(f.maxjump, tol);
  Crv2dsamples s;
  // Runs after the fit because it reads the angles and lengths that crv2dfit was handed in w.
  crv2dwfsample(pts, th, pts + 3 * n, pts + 4 * n, n, crv2dsampletol(), crv2dmode::plane, s);
  std::vector<double> data = {static_cast<double>(fsc),
                              static_cast<double>(a.curve),
                              dir0.x,
                              dir0.z,
                              static_cast<double>(fec),
                              static_cast<double>(b.curve),
                              dir1.x,
                              dir1.z,
                              tol,
                              static_cast<double>(f.inner),
                              static_cast<double>(f.adjusted),
                              static_cast<double>(n)};
  // Only the first 5n words are kept, so the curvature jumps are left out: n = 4 stores 12 + 20 =
  // 32 words.
  data.insert(data.end(), w.begin(), w.begin() + 5 * n);
  crv2dsmoothstore(segtype::wfspline, data, s);
}

}  // namespace hx
