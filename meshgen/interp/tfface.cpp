// Face interpolation: see tfface.h.
#include "meshgen/interp/tfface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

constexpr double degree = std::numbers::pi / 180.0;

void tocart(hxint kind, double& x, double& y, double& z) {
  if (kind == 2) {
    const double r = x, t = y * degree;
    x = r * std::cos(t);
    y = r * std::sin(t);
  } else if (kind == 3) {
    const double r = x, t = y * degree, p = z * degree;
    x = r * std::cos(p) * std::cos(t);
    y = r * std::cos(p) * std::sin(t);
    z = r * std::sin(p);
  }
}

// The length between two nodes of an edge: the root of the squared
// Cartesian components when positive, else that sum.
double seglength(const Nodegrid& g, hxint a, hxint b) {
  double d[3];
  cartpair(g, partcoordkind(), a, b, 3.16e-18, d);
  const double s = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  return s > 0.0 ? std::sqrt(s) : s;
}

// Spacing ratios or arc length, one value per edge: 0 nothing known, a
// positive ratio, -1 the arc length.
struct Edgevalues {
  double a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0;
};

// The spacing and distribution records that lie in the face's plane.
void fromrecords(const Tfface& f, Edgevalues& v) {
  const int F = f.flat, P = f.pdir(), Q = f.qdir();
  for (const Plist list : {Plist::spacing, Plist::dists}) {
    for ([[maybe_unused]] const Precitem item : precwalk(list)) {
      hxint r[6];
      pbregion(r);
      if (r[F] != f.rf || r[F + 3] != f.rf) continue;
      // A spacing by its kind; a distribution counts as a thickness.
      const hxint type = list == Plist::spacing ? pb(Spacingw::kind) : spacing::as;
      if (type == spacing::ratio) {
        const double ratio = pb(Spacingw::value);
        if (r[P] == f.rp1 && r[P + 3] == f.rp1) {
          if (r[Q] == f.rq1 && r[Q + 3] == f.rq2) v.b1 = ratio;
        } else if (r[P] == f.rp2 && r[P + 3] == f.rp2) {
          if (r[Q] == f.rq1 && r[Q + 3] == f.rq2) v.b2 = ratio;
        } else if (r[Q] == f.rq1 && r[Q + 3] == f.rq1) {
          if (r[P] == f.rp1 && r[P + 3] == f.rp2) v.a1 = ratio;
        } else if (r[Q] == f.rq2 && r[Q + 3] == f.rq2) {
          if (r[P] == f.rp1 && r[P + 3] == f.rp2) v.a2 = ratio;
        }
      } else if (type == spacing::as || type == spacing::das) {
        // A thickness or distribution on an edge switches its pair to the
        // arc length when it overlaps the inside of the edge's range.
        if (r[P] == r[P + 3] && f.rq1 < r[Q + 3] && r[Q] < f.rq2) {
          if (r[P] == f.rp1) v.b1 = -1.0;
          else if (r[P] == f.rp2) v.b2 = -1.0;
        }
        if (r[Q] == r[Q + 3] && f.rp1 < r[P + 3] && r[P] < f.rp2) {
          if (r[Q] == f.rq1) v.a1 = -1.0;
          else if (r[Q] == f.rq2) v.a2 = -1.0;
        }
      }
    }
  }
}

// Ratio parameters along one edge of n intervals from position lo to hi
// (positions of the edge's ends, step between nodes), forward or backward.
void ratioparams(Realout T, hxint lo, hxint step, hxint n, double ratio, bool forward) {
  const double g = forward ? ratio : 1.0 / ratio;
  const hxint start = forward ? lo : lo + n * step;
  const hxint dir = forward ? step : -step;
  T.set(start, 0.0);
  const double gn = std::pow(g, static_cast<double>(n));
  if (std::fabs(1.0 - g) < 1e-5) {
    double t = 0.0;
    for (hxint m = 1; m <= n; ++m) T.set(start + m * dir, t += 1.0 / static_cast<double>(n));
  } else if (std::isfinite(gn)) {
    double inc = (1.0 - g) / (1.0 - gn), t = 0.0;
    for (hxint m = 1; m <= n; ++m) {
      t += inc;
      T.set(start + m * dir, t);
      inc *= g;
    }
  } else {
    // g^n beyond the reals (g > 1): the same fractions (g^m - 1)/(g^n - 1)
    // written with w = 1/g as (w^(n-m) - w^n)/(1 - w^n), which stay finite.
    const double w = 1.0 / g, wn = std::pow(w, static_cast<double>(n));
    for (hxint m = 1; m <= n; ++m)
      T.set(start + m * dir, (std::pow(w, static_cast<double>(n - m)) - wn) / (1.0 - wn));
  }
  T.set(start + n * dir, 1.0);
}

void ratiopair(Realout T, hxint lo1, hxint lo2, hxint step, hxint n, double r1, double r2) {
  bool forward;
  if (r1 >= 1.0 && r2 >= 1.0) {
    forward = true;
  } else if (r1 <= 1.0 && r2 <= 1.0) {
    forward = false;
  } else {
    const double below = std::min(r1, r2), above = std::max(r1, r2);
    forward = 1.0 / below > above;
  }
  ratioparams(T, lo1, step, n, r1, forward);
  ratioparams(T, lo2, step, n, r2, forward);
}

// Arc-length parameters of the two edges of a pair: edge e runs from
// position lo[e] by step over n intervals.
void arcpair(const Nodegrid& g, Realout T, const hxint lo[2], hxint step, hxint n) {
  bool forward = false;
  for (int e = 0; e < 2; ++e) {
    const double a = seglength(g, lo[e], lo[e] + step);
    const double b = seglength(g, lo[e] + (n - 1) * step, lo[e] + n * step);
    if (a * a < b * b) forward = true;
  }
  for (int e = 0; e < 2; ++e) {
    const hxint start = forward ? lo[e] : lo[e] + n * step;
    const hxint dir = forward ? step : -step;
    T.set(start, 0.0);
    double t = 0.0;
    for (hxint m = 1; m <= n; ++m) {
      t += seglength(g, start + (m - 1) * dir, start + m * dir);
      T.set(start + m * dir, t);
    }
    const double total = t;
    for (hxint m = 1; m <= n; ++m) {
      const double v = total > 0.0 ? T(start + m * dir) / total : static_cast<double>(m) / static_cast<double>(n);
      T.set(start + m * dir, v);
    }
    T.set(start + n * dir, 1.0);
  }
}

// The position of reduced node (rf, rp, rq) in a reduced array.
hxint redpos(const Tfface& f, const hxint nr[3], hxint rf, hxint rp, hxint rq) {
  hxint r[3];
  r[f.flat] = rf;
  r[f.pdir()] = rp;
  r[f.qdir()] = rq;
  return r[0] + nr[0] * ((r[1] - 1) + nr[1] * (r[2] - 1));
}

}  // namespace

void cartpair(const Nodegrid& g, hxint kind, hxint a, hxint b, double tol, double d[3]) {
  double pa[3] = {g.get(0, a), g.get(1, a), g.get(2, a)};
  double pb[3] = {g.get(0, b), g.get(1, b), g.get(2, b)};
  tocart(kind, pa[0], pa[1], pa[2]);
  tocart(kind, pb[0], pb[1], pb[2]);
  for (int c = 0; c < 3; ++c) {
    const double e = pb[c] - pa[c];
    const double big = std::max(std::fabs(pa[c]), std::fabs(pb[c]));
    d[c] = std::fabs(e) <= 5e-7 * big || std::fabs(e) <= tol ? 0.0 : e;
  }
}

void tfedgeparm(const Nodegrid& g, const Tfface& f, Realout P, Realout Q, Realarr Rp, Realarr Rq,
                const hxint nr[3]) {
  const hxint s = f.s;
  Edgevalues v;
  fromrecords(f, v);
  // A held node next to a corner: that edge by arc length.
  auto held = [&](hxint p, hxint q) { return g.code(f.pos(g, p, q)) == -5; };
  if (held(f.p1 + s, f.q1)) v.a1 = -1.0;
  if (held(f.p1 + s, f.q2)) v.a2 = -1.0;
  if (held(f.p1, f.q1 + s)) v.b1 = -1.0;
  if (held(f.p2, f.q1 + s)) v.b2 = -1.0;
  // The stored ratios of a face one reduced interval across.
  auto stored = [](double r) { return r == 0.0 ? 1.0 : r; };
  if (f.rp2 == f.rp1 + 1) {
    if (v.a1 == 0.0) v.a1 = stored(Rp(redpos(f, nr, f.rf, f.rp1, f.rq1)));
    if (v.a2 == 0.0) v.a2 = stored(Rp(redpos(f, nr, f.rf, f.rp1, f.rq2)));
  }
  if (f.rq2 == f.rq1 + 1) {
    if (v.b1 == 0.0) v.b1 = stored(Rq(redpos(f, nr, f.rf, f.rp1, f.rq1)));
    if (v.b2 == 0.0) v.b2 = stored(Rq(redpos(f, nr, f.rf, f.rp2, f.rq1)));
  }
  // Positions along P step by the P stride of the grid, along Q by the Q one.
  const hxint pstep = f.pos(g, f.p1 + s, f.q1) - f.pos(g, f.p1, f.q1);
  const hxint qstep = f.pos(g, f.p1, f.q1 + s) - f.pos(g, f.p1, f.q1);
  const hxint np = (f.p2 - f.p1) / s, nq = (f.q2 - f.q1) / s;
  if (np >= 1) {
    const hxint lo[2] = {f.pos(g, f.p1, f.q1), f.pos(g, f.p1, f.q2)};
    if (v.a1 <= 0.0 || v.a2 <= 0.0) arcpair(g, P, lo, pstep, np);
    else ratiopair(P, lo[0], lo[1], pstep, np, v.a1, v.a2);
  }
  if (nq >= 1) {
    const hxint lo[2] = {f.pos(g, f.p1, f.q1), f.pos(g, f.p2, f.q1)};
    if (v.b1 <= 0.0 || v.b2 <= 0.0) arcpair(g, Q, lo, qstep, nq);
    else ratiopair(Q, lo[0], lo[1], qstep, nq, v.b1, v.b2);
  }
}

void tfinnerparm(const Nodegrid& g, const Tfface& f, Realout P, Realout Q) {
  const hxint s = f.s;
  const hxint c11 = f.pos(g, f.p1, f.q1);
  const hxint pa = P(c11) == 0.0 ? f.p1 : f.p2, pb = pa == f.p1 ? f.p2 : f.p1;
  const hxint qa = Q(c11) == 0.0 ? f.q1 : f.q2, qb = qa == f.q1 ? f.q2 : f.q1;
  for (hxint q = f.q1 + s; q <= f.q2 - s; q += s)
    for (hxint p = f.p1 + s; p <= f.p2 - s; p += s) {
      const double a = P(f.pos(g, p, qa)), b = P(f.pos(g, p, qb)) - a;
      const double c = Q(f.pos(g, pa, q)), d = Q(f.pos(g, pb, q)) - c;
      const double den = 1.0 - b * d;
      const hxint at = f.pos(g, p, q);
      // Edges whose parameters reach 0 or 1 inside can leave no crossing:
      // the node then takes its column's and row's parameters.
      if (den != 0.0 && std::isfinite((a + b * c) / den)) {
        P.set(at, (a + b * c) / den);
        Q.set(at, (c + d * a) / den);
      } else {
        P.set(at, a);
        Q.set(at, c);
      }
    }
}

void tfblend(const Nodegrid& g, const Tfface& f, Realarr P, Realarr Q) {
  const hxint s = f.s;
  const hxint c11 = f.pos(g, f.p1, f.q1);
  const hxint pa = P(c11) == 0.0 ? f.p1 : f.p2, pb = pa == f.p1 ? f.p2 : f.p1;
  const hxint qa = Q(c11) == 0.0 ? f.q1 : f.q2, qb = qa == f.q1 ? f.q2 : f.q1;
  const hxint sp = pb > pa ? s : -s, sq = qb > qa ? s : -s;
  // The point of an edge at parameter v: the first node from the start end
  // whose parameter reaches v, blended with the node before it. Each edge
  // keeps its nodes and parameters in order with the largest parameter up
  // to each node (a parameter that is no number counts as above every
  // value), so that the node is found by bisection; the node of the last
  // point is tried first.
  struct Edge {
    std::vector<hxint> at;
    std::vector<double> par, upto;
    std::size_t hint = 1;
  };
  auto edgeinit = [&](bool alongp, hxint fixed) {
    Edge e;
    const hxint from = alongp ? pa : qa, to = alongp ? pb : qb, step = alongp ? sp : sq;
    for (hxint x = from;; x += step) {
      const hxint a = alongp ? f.pos(g, x, fixed) : f.pos(g, fixed, x);
      e.at.push_back(a);
      e.par.push_back(alongp ? P(a) : Q(a));
      if (x == to) break;
    }
    e.upto.resize(e.par.size());
    double m = -std::numeric_limits<double>::infinity();
    for (std::size_t k = 1; k < e.par.size(); ++k) {
      m = std::isnan(e.par[k]) ? std::numeric_limits<double>::infinity() : std::max(m, e.par[k]);
      e.upto[k] = m;
    }
    return e;
  };
  auto edgepoint = [&](Edge& e, double v, double out[3]) {
    // The first k from 1 with upto(k) >= v, else the last node.
    const std::size_t last = e.par.size() - 1;
    auto first = [&](std::size_t k) { return (k == last || e.upto[k] >= v) && (k == 1 || !(e.upto[k - 1] >= v)); };
    std::size_t k = e.hint;
    if (std::isnan(v)) {
      k = 1;
    } else if (!first(k)) {
      if (k < last && first(k + 1)) {
        ++k;
      } else {
        std::size_t lo = 0, hi = last;  // upto(lo) < v (lo 0: none yet), upto(hi) >= v or hi last
        while (hi - lo > 1) {
          const std::size_t mid = (lo + hi) / 2;
          if (e.upto[mid] >= v) hi = mid;
          else lo = mid;
        }
        k = hi;
      }
    }
    e.hint = k;
    const double s1 = e.par[k], s2 = e.par[k - 1];
    const double w = s1 - s2 > s1 - v ? (s1 - v) / (s1 - s2) : 1.0;
    for (int c = 0; c < 3; ++c) out[c] = (1.0 - w) * g.get(c, e.at[k]) + w * g.get(c, e.at[k - 1]);
  };
  double k00[3], k10[3], k01[3], k11[3];
  for (int c = 0; c < 3; ++c) {
    k00[c] = g.get(c, f.pos(g, pa, qa));
    k10[c] = g.get(c, f.pos(g, pb, qa));
    k01[c] = g.get(c, f.pos(g, pa, qb));
    k11[c] = g.get(c, f.pos(g, pb, qb));
  }
  if ((pb - pa) / sp < 2 || (qb - qa) / sq < 2) return;
  Edge ebot = edgeinit(true, qa), etop = edgeinit(true, qb), eleft = edgeinit(false, pa),
       eright = edgeinit(false, pb);
  for (hxint q = qa + sq; q != qb; q += sq)
    for (hxint p = pa + sp; p != pb; p += sp) {
      const hxint at = f.pos(g, p, q);
      const double sg = P(at), ta = Q(at);
      double bot[3], top[3], left[3], right[3];
      edgepoint(ebot, sg, bot);
      edgepoint(etop, sg, top);
      edgepoint(eleft, ta, left);
      edgepoint(eright, ta, right);
      for (int c = 0; c < 3; ++c)
        g.set(c, at,
              (1.0 - sg) * left[c] + sg * right[c] +
                  (1.0 - ta) * (bot[c] - (1.0 - sg) * k00[c] - sg * k10[c]) +
                  ta * (top[c] - (1.0 - sg) * k01[c] - sg * k11[c]));
      g.setcode(at, -10);
    }
}

}  // namespace hx
