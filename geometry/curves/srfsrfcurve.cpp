// The curve along which two surfaces meet: see srfsrfcurve.h.
#include "geometry/curves/srfsrfcurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vec3.h"
#include "geometry/projection/projisect.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

namespace {

// The sample states.
enum : char { fixed = 1, settled = 3, fresh = 4, refine = 5, kink = 6, marked = 7, tomark = 8 };

constexpr double g1 = 0.7745967, g2 = 0.2254033;  // the Gauss-Legendre positions of an interval

// Holds the two surfaces and the projection tolerance tau. The tolerance must be set before the
// first projection, and srfsrfcurve sets it twice: from the start points, then from the first
// samples.
struct Tracer {
  Srfentry a, b;
  double tau = 0.0;
  // The two-surface projection.
  Vec3 two(Vec3 p) const {
    hxint nwarn = 10000, bflag = 0;
    projsrf2(p, a, b, 20, tau, projquiet, nwarn, bflag);
    return p;
  }
  // The sectional projection: onto both surfaces within the plane through
  // the point normal to dir.
  Vec3 section(Vec3 p, Vec3 dir) const {
    // A zero direction defines no plane, so coincident samples fall back to the unconstrained
    // projection.
    if (norm2(dir) == 0.0) return two(p);
    Srfentry plane;
    plane.type = stype::plane;
    const Vec3 n = unit(dir);
    // The plane entry is a point followed by its unit normal. Holding the sample in this plane
    // keeps it from sliding along the curve towards its neighbours while it moves onto both
    // surfaces.
    const double w[6] = {p.x, p.y, p.z, n.x, n.y, n.z};
    for (int k = 0; k < 6; ++k) plane.p[k] = w[k];
    hxint nwarn = 10000;
    projmulti(p, a, b, plane, 20, tau, projquiet, nwarn);
    return p;
  }
};

// The scale of a set of points: max(0.025 d, 1e-4 m, 0.01 l) with d the
// diagonal of their box and m the least over the axes of the largest
// absolute coordinate.
struct Boxscale {
  // The box starts inverted so that the first point sets both corners. Until then diag gives 0,
  // but the axis maxima give the huge start values, so widen has to come first.
  Vec3 lo{3.16e18, 3.16e18, 3.16e18}, hi{-3.16e18, -3.16e18, -3.16e18};
  void widen(Vec3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  double diag() const { return lo.x > hi.x ? 0.0 : norm(hi - lo); }
  double axismax(int c) const {
    const double l = c == 0 ? lo.x : (c == 1 ? lo.y : lo.z), h = c == 0 ? hi.x : (c == 1 ? hi.y : hi.z);
    return std::max(std::fabs(l), std::fabs(h));
  }
  // For points lying in a coordinate plane this is 0, and the diagonal or the length then decides
  // the tolerance.
  double leastmax() const { return std::min({axismax(0), axismax(1), axismax(2)}); }
  double greatestmax() const { return std::max({axismax(0), axismax(1), axismax(2)}); }
};

// The closest points of the segments p0-p1 and q0-q1.
void segclosest(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1, Vec3& cp, Vec3& cq) {
  // Solves for s on the first segment as if both were endless lines, derives t from it, and where
  // t has to be clamped solves s again for that end. For (0,0)-(2,0) and (1,1)-(1,3), s is 0.5 and
  // t is -0.5, clamped to 0, so the points are (1,0) and (1,1). A segment of zero length is
  // treated as a point.
  const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const double a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
  double s = 0.0, t = 0.0;
  if (a <= 0.0 && e <= 0.0) {
    cp = p0, cq = q0;
    return;
  }
  if (a <= 0.0) {
    t = std::clamp(f / e, 0.0, 1.0);
  } else {
    const double c = dot(d1, r);
    if (e <= 0.0) {
      s = std::clamp(-c / a, 0.0, 1.0);
    } else {
      const double bb = dot(d1, d2), den = a * e - bb * bb;
      // Parallel segments have no single answer; s = 0 is taken and t follows from it.
      s = den != 0.0 ? std::clamp((bb * f - c * e) / den, 0.0, 1.0) : 0.0;
      t = (bb * s + f) / e;
      if (t < 0.0) t = 0.0, s = std::clamp(-c / a, 0.0, 1.0);
      else if (t > 1.0) t = 1.0, s = std::clamp((bb - c) / a, 0.0, 1.0);
    }
  }
  cp = p0 + s * d1;
  cq = q0 + t * d2;
}

// The part of v across n; n has to be of unit length.
Vec3 perp(Vec3 v, Vec3 n) { return v - dot(v, n) * n; }

// A zero vector yields 1, which the kink test below reads as a complete turn back.
double cosang(Vec3 u, Vec3 v) {
  const double l = norm(u) * norm(v);
  return l > 0.0 ? dot(u, v) / l : 1.0;
}

// Distance to the endless line through a and b, not to the segment; when a and b coincide it is
// the distance to that point.
double linedist(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  const double dd = norm2(d);
  return dd == 0.0 ? norm(p - a) : norm(cross(p - a, d)) / std::sqrt(dd);
}

}  // namespace

// Works on the samples sp and their states st, which stay parallel, and writes x, y, z and n only
// at the very end. A return before that leaves the caller's lists untouched.
void srfsrfcurve(hxint s1, hxint s2, double* x, double* y, double* z, hxint& n, hxint cap,
                 hxint& status) {
  if (n < 2) {
    status = srfcurvefewpoints;
    return;
  }
  if (srftype(s1) < 1 || srftype(s2) < 1) {
    status = srfcurvenosurface;
    return;
  }
  Tracer tr{srfentryof(s1), srfentryof(s2)};
  const double g = geomset().getol, acc = geomset().acclevel;
  // The start scale and the thinning of the start points.
  Boxscale start;
  double len = 0.0;
  for (hxint k = 0; k < n; ++k) {
    start.widen({x[k], y[k], z[k]});
    if (k > 0) len += norm(Vec3{x[k], y[k], z[k]} - Vec3{x[k - 1], y[k - 1], z[k - 1]});
  }
  // With a diagonal of 10, a least maximum of 0 and a length of 12, the scale is max(0.25, 0,
  // 0.12) = 0.25, times getol.
  tr.tau = std::max({0.025 * start.diag(), 1e-4 * start.leastmax(), 0.01 * len}) * g;
  std::vector<Vec3> thin{{x[0], y[0], z[0]}};
  for (hxint k = 1; k + 1 < n; ++k) {
    const Vec3 p{x[k], y[k], z[k]};
    // Measured from the last point kept, so a string of tiny steps cannot pass one by one. The
    // final start point is added without this test, which leaves at least two points and one
    // interval.
    if (norm2(p - thin.back()) > tr.tau * tr.tau) thin.push_back(p);
  }
  thin.push_back({x[n - 1], y[n - 1], z[n - 1]});
  // The start sampling: each interval filled at its Gauss positions.
  const std::size_t m = thin.size();
  // Thinned point k sits at index 4k with three samples after it: three points give nine samples,
  // with the fixed ones at 0, 4 and 8.
  std::vector<Vec3> sp(4 * (m - 1) + 1);
  std::vector<char> st(sp.size(), refine);
  sp[4 * (m - 1)] = tr.two(thin[m - 1]);
  st[4 * (m - 1)] = fixed;
  // Runs backwards because each interval needs its far end already projected. The middle comes
  // before the two outer samples, whose planes are taken from the projected middle.
  for (std::size_t k = m - 1; k-- > 0;) {
    const Vec3 p = tr.two(thin[k]), q = sp[4 * (k + 1)];
    sp[4 * k] = p;
    st[4 * k] = fixed;
    const Vec3 mm = tr.section(0.5 * (p + q), q - p);
    sp[4 * k + 2] = mm;
    sp[4 * k + 1] = tr.section(g1 * p + g2 * mm, mm - p);
    sp[4 * k + 3] = tr.section(g1 * q + g2 * mm, q - mm);
  }
  Boxscale all;
  for (const Vec3& p : sp) all.widen(p);
  tr.tau = std::max({0.025 * all.diag(), 1e-4 * all.leastmax(), 0.01 * len}) * g;
  double taup = 0.0;
  // The refinement passes.
  for (int pass = 1; pass <= 12; ++pass) {
    // Recomputed each pass since new samples widen the box. With a diagonal of 10, a greatest
    // coordinate of 20 and acc 1, it is max(0.002, 0.0004) = 0.002 and the fold limit is 0.02; a
    // larger acc tightens both.
    taup = std::max(2e-4 * all.diag(), 2e-5 * all.greatestmax()) / acc;
    const double foldlimit = 10.0 * taup;
    std::vector<Vec3> np;
    std::vector<char> ns;
    hxint becamerefine = 0;
    for (std::size_t i = 0; i < sp.size(); ++i) {
      np.push_back(sp[i]);
      ns.push_back(st[i]);
      // An interval is split when either end is still marked refine, so one unsettled sample
      // causes the intervals on both its sides to be sampled again.
      if (i + 1 >= sp.size() || (st[i] != refine && st[i + 1] != refine)) continue;
      // The lists hold at most cap samples: an interval that would not fit
      // is not refined.
      if (static_cast<hxint>(np.size() + (sp.size() - i - 1) + 3) > cap) continue;
      const Vec3 A = sp[i], B = sp[i + 1];
      const bool hasam = i > 0, hasbp = i + 2 < sp.size();
      const Vec3 Am = hasam ? sp[i - 1] : A, Bp = hasbp ? sp[i + 2] : B;
      // The value -0.9 stands for an ordinary passage: being under -0.7, it skips the crossing
      // prediction and leaves the kink test open.
      double c = -0.9;
      Vec3 u, w;
      if (hasam && hasbp && norm2(Am - A) > 0.0 && norm2(Bp - B) > 0.0) {
        u = unit(Am - A), w = unit(Bp - B);
        c = dot(u, w);
        // Both outer steps point away from the interval, so a straight curve gives c = -1. A value
        // above 0.984 means they are within about 10 degrees of each other, that is, the curve
        // doubles back. Early passes are too coarse to judge this, and outer steps within the fold
        // limit are tolerated.
        if (c > 0.984 && pass > 5 && (norm(A - Am) > foldlimit || norm(Bp - B) > foldlimit)) {
          status = srfcurveirregular;
          return;
        }
        const Vec3 v = unit(Bp - Am), t = unit(B - A);
        if (dot(v, t) < 0.9 || dot(u, t) <= 0.0 || dot(t, w) >= 0.0 || dot(cross(w, v), cross(u, v)) <= 0.0)
          c = -0.9;
      }
      Vec3 G = 0.5 * (A + B);
      bool predicted = false;
      if (c > -0.7) {
        const double r1 = norm(perp(A - B, w)), r2 = norm(perp(Am - A, w));
        const double q1 = norm(perp(B - A, u)), q2 = norm(perp(Bp - B, u));
        // The ratios tell how far each outer step must be extended to cross the other's direction,
        // and three times that is allowed. An outer step parallel to the other direction would
        // make the divisor vanish, so the prediction is then skipped.
        if (r2 > 1e-10 * r1 && q2 > 1e-10 * q1) {
          const double ka = 3.0 * r1 / r2, kb = 3.0 * q1 / q2;
          Vec3 ca, cb;
          segclosest(Am, A + ka * (A - Am), B + kb * (B - Bp), Bp, ca, cb);
          G = 0.5 * (ca + cb);
          predicted = true;
        }
      }
      // Bends the guess by the directions entering A and leaving B; on a straight run the two
      // terms cancel. With A = (0,0), B = (1,0), e1 = (0.8,0.6) and e2 = (0.8,-0.6), the middle
      // (0.5,0) moves to (0.5,0.3). The first and last intervals lack a neighbour and keep the
      // plain middle.
      if (!predicted && hasbp && norm2(A - Am) > 0.0 && norm2(Bp - B) > 0.0) {
        const double lam = 0.25 * norm(B - A);
        const Vec3 e1 = unit(A - Am), e2 = unit(Bp - B);
        const bool small = std::max({std::fabs(e1.x), std::fabs(e1.y), std::fabs(e1.z), std::fabs(e2.x),
                                     std::fabs(e2.y), std::fabs(e2.z)}) *
                               lam <
                           1000.0;
        if (small) G = 0.5 * (A + B) + lam * e1 - lam * e2;
      }
      const Vec3 Gp = tr.section(G, B - A);
      const Vec3 a1in = g1 * A + g2 * Gp, a3in = g1 * B + g2 * Gp;
      const Vec3 A1 = tr.section(a1in, Gp - A), A3 = tr.section(a3in, B - Gp);
      for (const Vec3& q : {A1, Gp, A3}) all.widen(q);
      char state = fresh;
      // An interval is settled when projection hardly moved its three samples and the middle lies
      // close to the chord. If A and B coincide there is no chord, and the first sample alone
      // decides.
      if (norm(A1 - a1in) <= taup &&
          (norm2(B - A) == 0.0 ||
           (linedist(Gp, A, B) <= taup && norm(Gp - G) <= taup && norm(A3 - a3in) <= taup)))
        state = settled;
      // At a straight sample the cosine is -1, so -0.87 allows a bend of about 30 degrees. From
      // the fourth pass on, a sharper bend is taken as a kink, and its samples are not refined
      // further on their own account.
      if (pass > 3 && c <= -0.7 && state != settled &&
          (cosang(A - A1, Gp - A1) > -0.87 || cosang(A1 - Gp, A3 - Gp) > -0.87 ||
           cosang(Gp - A3, B - A3) > -0.87))
        state = kink;
      for (const Vec3& q : {A1, Gp, A3}) {
        np.push_back(q);
        ns.push_back(state);
      }
    }
    // Zig-zags of four new steps.
    for (std::size_t i = 0; i + 4 < np.size(); i += 4) {
      bool fresh3 = true;
      for (std::size_t k = 1; k <= 3; ++k) fresh3 = fresh3 && (ns[i + k] == fresh || ns[i + k] == kink);
      if (!fresh3) continue;
      Vec3 d[4];
      // d holds the four step directions and cs[k] the turn at sample i + k + 1; a cosine under
      // -0.35 is a turn of more than about 110 degrees.
      for (int k = 0; k < 4; ++k) d[k] = unit(np[i + k + 1] - np[i + k]);
      double cs[3];
      for (int k = 0; k < 3; ++k) cs[k] = dot(d[k], d[k + 1]);
      int worst = static_cast<int>(std::min_element(cs, cs + 3) - cs);
      if (!(cs[worst] < -0.35)) continue;
      // Settled samples do not reach the result, so this takes the zig-zag's tip out. The
      // directions on both sides are replaced by the step that bypasses it, and the turns are
      // tested once more.
      ns[i + 1 + static_cast<std::size_t>(worst)] = settled;
      const Vec3 skip = unit(np[i + 2 + static_cast<std::size_t>(worst)] - np[i + static_cast<std::size_t>(worst)]);
      d[worst] = skip;
      d[worst + 1] = skip;
      cs[worst] = 1.0;
      if (worst > 0) cs[worst - 1] = dot(d[worst - 1], d[worst]);
      if (worst < 2) cs[worst + 1] = dot(d[worst + 1], d[worst + 2]);
      const int again = static_cast<int>(std::min_element(cs, cs + 3) - cs);
      if (cs[again] < -0.35) {
        ns[i + 1 + static_cast<std::size_t>(again)] = settled;
        const std::size_t pick = ns[i + 1] == settled ? i + 3 : i + 1;
        if (dot(np[pick] - np[i], np[i + 4] - np[pick]) < 0.0) ns[pick] = settled;
      }
    }
    // Refined samples become permanent and new ones become the next pass's work. Settled and kink
    // samples keep their state and only serve as neighbours.
    for (char& s : ns) {
      if (s == refine) s = fixed;
      else if (s == fresh) {
        s = refine;
        ++becamerefine;
      }
    }
    sp.swap(np);
    st.swap(ns);
    // Three new samples touch four intervals, each gaining three samples, hence 12 per triple: 6
    // new ones may add 24. Fewer than three give 0 and end the passes.
    const hxint r = 12 * (becamerefine / 3);
    if (r <= 0 || static_cast<hxint>(sp.size()) + r > cap) break;
  }
  // Marking around the kinks.
  bool anymarked = false;
  for (std::size_t i = 2; i + 2 < sp.size(); ++i)
    if (st[i] == fixed && (st[i - 1] == kink || st[i + 1] == kink)) {
      st[i] = marked;
      anymarked = true;
    }
  if (anymarked) {
    // Each sweep widens a marked run by one kept sample at both ends. The forward spread goes
    // through tomark so that it cannot run on down the list within one sweep.
    for (int sweep = 0; sweep < 2; ++sweep) {
      std::vector<std::size_t> kept;
      for (std::size_t i = 0; i < sp.size(); ++i)
        if (st[i] == fixed || st[i] == marked || st[i] == tomark) kept.push_back(i);
      for (std::size_t q = 0; q < kept.size(); ++q) {
        const std::size_t i = kept[q];
        if (st[i] == tomark) st[i] = marked;
        if (st[i] != fixed) continue;
        if (q > 0 && st[kept[q - 1]] == marked && q + 1 < kept.size()) st[i] = tomark;
        else if (q + 1 < kept.size() && st[kept[q + 1]] == marked && q > 0) st[i] = marked;
      }
      for (char& s : st)
        if (s == tomark) s = marked;
    }
    // Smoothing of each run of marked samples between two fixed ones.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < sp.size(); ++i)
      if (st[i] == fixed || st[i] == marked) kept.push_back(i);
    // The first and last samples are never marked, so each run has a fixed sample on both sides.
    for (std::size_t q = 1; q + 1 < kept.size();) {
      if (st[kept[q]] != marked) {
        ++q;
        continue;
      }
      std::size_t e = q;
      while (e + 1 < kept.size() && st[kept[e]] == marked) ++e;
      // kept[q .. e-1] are the run, kept[q-1] and kept[e] its fixed ends.
      Vec3 prev = sp[kept[q - 1]];
      // prev keeps the position from before the smoothing, so every sample is averaged from old
      // neighbours with weights 1, 2, 1.
      for (std::size_t r = q; r < e; ++r) {
        const Vec3 self = sp[kept[r]];
        sp[kept[r]] = tr.two(0.25 * (prev + 2.0 * self + sp[kept[r + 1]]));
        prev = self;
      }
      const std::size_t k = e - q;
      if (k >= 2) {
        // Each sweep pulls the samples halfway to their successors, which makes the run's last one
        // redundant; the fresh state below keeps it out of the result. A run of 4 gets 3 sweeps
        // and leaves 3 samples.
        for (std::size_t sw = 0; sw < std::min<std::size_t>(k - 1, 5); ++sw)
          for (std::size_t r = q; r + 1 < e; ++r) sp[kept[r]] = tr.two(0.5 * (sp[kept[r]] + sp[kept[r + 1]]));
        st[kept[e - 1]] = fresh;
      }
      q = e + 1;
    }
  }
  // The result: the fixed and marked samples, the points on the line of
  // their neighbours dropped.
  std::vector<Vec3> out;
  for (std::size_t i = 0; i < sp.size(); ++i)
    if (i == 0 || st[i] == fixed || st[i] == marked) out.push_back(sp[i]);
  // Each point is tested against the last point kept and its direct successor, and the two ends of
  // the curve are kept regardless.
  std::vector<Vec3> fin{out.front()};
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (!(linedist(out[i], fin.back(), out[i + 1]) < 0.1 * taup)) fin.push_back(out[i]);
  if (out.size() > 1) fin.push_back(out.back());
  const auto cnt = std::min<hxint>(static_cast<hxint>(fin.size()), cap);
  for (hxint k = 0; k < cnt; ++k) x[k] = fin[static_cast<std::size_t>(k)].x, y[k] = fin[static_cast<std::size_t>(k)].y,
                                  z[k] = fin[static_cast<std::size_t>(k)].z;
  n = cnt;
  status = srfcurvemade;
}

}  // namespace hx
