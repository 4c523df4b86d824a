// Fragment smoothing, relaxation and re-spacing: see fragsmooth.h.
#include "quadmesh/network/fragsmooth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "quadmesh/network/fragmeasure.h"
#include "quadmesh/network/gridtests.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

// Moves, drops and re-lays the points of net.fragbuf, whose flags run alongside in net.fragflag.
// Smoothing and relaxing find a new place in space, bring it onto the surface, recover its
// parameters and store it only when Chain finds the pieces to its neighbours clear; a refused move
// leaves the point where it was. The first and last points stay fixed. Relaxing keeps its own
// count while it drops points and writes it back before the re-spacing, which reads net.fragcount.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }
Vec3 pos(const Netpoint& p) { return {p.x, p.y, p.z}; }

// The direction from a toward b in the tangent plane of normal n, unit
// (left as it is when it vanishes).
Vec3 tangent(Vec3 a, Vec3 b, Vec3 n) {
  const Vec3 c = b - a;
  return unit(c - dot(c, n) * n);
}

Vec3 project(const Qmpsurf& s, Vec3 x, Vec3& normal) {
  Vec3 foot{};
  qmprojsrf(s, x, foot, normal);
  return foot;
}

Netpoint pointat(const Qmpsurf& s, Vec3 q) {
  Netpoint p{0.0, 0.0, q.x, q.y, q.z};
  qmsrfproj(s, p.u, p.v, q);
  return p;
}

// Refers to the net's own buffer and so sees each change at once, but n is a copy: after a drop it
// must be set again before the next fits call.
struct Chain {
  Qmnet& net;
  const Qmpsurf& s;
  std::vector<Netpoint>& P;
  hxint n;
  Vec3 at3(hxint k) const { return pos(P[at(k)]); }
  bool clear(const Netpoint& a, const Netpoint& b, hxint x1 = -1, hxint x2 = -1) const {
    return fragclear(net, s, x1, x2, a.u, a.v, b.u, b.v) == 0;
  }
  // The checks of a new place of point k toward its neighbours; the fixed
  // ends are not checked against.
  bool fits(hxint k, const Netpoint& q) const {
    // A fixed end sits on a network node, whose own segments would block a piece leading to it.
    // With n = 5, points 1 and 3 are tested toward 2 alone; with n = 3 the one inner point passes
    // untested.
    return (k == 1 || clear(q, P[at(k - 1)])) && (k == n - 2 || clear(q, P[at(k + 1)]));
  }
  Vec3 normal(hxint k) const { return qmnetproj(s, at3(k)); }
};

// Point i moved from its placed neighbour p toward the far placed point f;
// pp is the point outside p (-1 at the chain's end: then p's own tangent
// toward f continues the line).
void movefrom(Chain& c, hxint i, hxint p, hxint pp, hxint f, double L, double g, hxint span, double& m) {
  // The new place lies one step from p along the surface toward f, the step being the length left
  // over the segments left. Each refused try halves it; if all ten fail, the point stays and m is
  // not raised.
  const Netpoint old = c.P[at(i)];
  const Vec3 Pp = c.at3(p), Pi = pos(old), ch = c.at3(f) - Pp;
  Vec3 N = c.normal(p);
  const Vec3 d = tangent(Pp, c.at3(f), N);
  const double cl = norm(ch);
  // Above 0.9 the chord is within about 26 degrees of the normal at p and its tangent part is a
  // poor guide, so the line from pp through p is continued by one mean spacing instead.
  const bool steep = cl > 0.0 && std::fabs(dot(ch, N)) / cl > 0.9;
  double st = L / double(span);
  for (int tries = 0; tries < 10; ++tries, st *= 0.5) {
    Vec3 Q;
    if (steep) {
      const Vec3 b = pp >= 0 ? tangent(c.at3(pp), Pp, N) : d;
      Vec3 X = Pp + g * b;
      const double dx = norm(X - Pi);
      if (dx > 0.33 * g) X = Pi + (0.33 * g / dx) * (X - Pi);
      Q = project(c.s, X, N);
    } else {
      qmsrfplaneproj(Pp, N, d, st, c.s.id, Q);
      const double dq = norm(Q - Pi);
      if (dq > 0.33 * g) Q = project(c.s, Pi + (0.33 * g / dq) * (Q - Pi), N);
    }
    const Vec3 D = unit(Q - Pi);
    // A lies half a spacing beyond Q in the direction of the move; asking it to fit as well keeps
    // the point from being pushed close up to the network.
    const Vec3 A = project(c.s, Q + 0.5 * g * D, N);
    const Netpoint pa = pointat(c.s, A), pq = pointat(c.s, Q);
    if (c.fits(i, pa) && c.fits(i, pq)) {
      c.P[at(i)] = pq;
      m = std::max(m, norm(Q - Pi));
      return;
    }
    if (steep) return;
  }
}

// The single middle point i of an odd chain, between p and q.
void movemiddle(Chain& c, hxint i, hxint p, hxint q, double t, double& m) {
  const Vec3 Pp = c.at3(p), Pq = c.at3(q), Pi = c.at3(i);
  const Vec3 N1 = c.normal(p), N2 = c.normal(q);
  double st = 0.5 * norm(Pq - Pp);
  for (int tries = 0; tries < 10; ++tries, st *= 0.5) {
    const Vec3 d1 = tangent(Pp, Pq, N1), d2 = tangent(Pq, Pp, N2);
    Vec3 A, B, Q;
    qmsrfplaneproj(Pp, N1, d1, st, c.s.id, A);
    qmsrfplaneproj(Pq, N2, d2, st, c.s.id, B);
    const Vec3 T = unit(N1 + N2), W = unit(cross(d2, T));
    qmsrftwoplaneproj(0.5 * (A + B), W, d2, c.s.id, t, Q);
    // Q is overwritten on each round, so the shares compound: before projection the offset from Pi
    // falls to 1/2, then 1/8, then 1/64 of the first.
    for (double a = 1.0; a > 0.001; a *= 0.5) {
      if (a < 1.0) {
        Vec3 nn{};
        Q = project(c.s, (1.0 - a) * Pi + a * Q, nn);
      }
      const Netpoint pq = pointat(c.s, Q);
      if (c.fits(i, pq)) {
        c.P[at(i)] = pq;
        m = std::max(m, norm(Q - Pi));
        return;
      }
    }
  }
}

// An empty point is added at the back for the one erased, so both buffers keep their size;
// net.fragcount is left to the caller.
void dropat(Qmnet& net, hxint k, hxint& n) {
  net.fragbuf.erase(net.fragbuf.begin() + static_cast<std::ptrdiff_t>(k));
  net.fragflag.erase(net.fragflag.begin() + static_cast<std::ptrdiff_t>(k));
  net.fragbuf.emplace_back();
  net.fragflag.push_back(0);
  --n;
}

}  // namespace

void smoothfrag(Qmnet& net, const Qmpsurf& s) {
  const hxint n = net.fragcount;
  if (n < 3) return;
  Chain c{net, s, net.fragbuf, n};
  // The tolerance of the moves is a share of the region's width.
  const double tol = net.set.smoothtol * qmframewidth();
  // Starting above tol lets the first pass run; with a tolerance of 0 no pass runs at all.
  double m = 2.0 * tol;
  for (hxint pass = 0; pass < net.set.smoothmaxit && m > tol; ++pass) {
    double L = fraglen(c.P, n);
    const double g = L / double(n - 1), t = 0.005 * L;
    m = 0.0;
    double e = norm(c.at3(1) - c.at3(0)) + norm(c.at3(n - 2) - c.at3(n - 1));
    for (hxint i = 1; i < (n + 1) / 2; ++i) {
      const hxint j = n - 1 - i, p = i - 1, q = n - i;
      if (i == j) {
        movemiddle(c, i, p, q, t, m);
        break;
      }
      const double before = norm(c.at3(j) - c.at3(j - 1)) + norm(c.at3(i) - c.at3(i + 1));
      movefrom(c, i, p, p - 1, q, L, g, j - i + 2, m);
      movefrom(c, j, q, q + 1 <= n - 1 ? q + 1 : -1, p, L, g, j - i + 2, m);
      // L follows the length of the chain between the points still to place.
      L -= e;
      const double after = norm(c.at3(j) - c.at3(j - 1)) + norm(c.at3(i) - c.at3(i + 1));
      L = L - before + after;
      // These two segments are the outer ones of the shorter chain still to place, so the next
      // round takes them off L.
      e = after;
    }
  }
}

void relaxfrag(Qmnet& net, const Qmpsurf& s, hxint start, hxint end, hxint parity) {
  hxint n = net.fragcount;
  Chain c{net, s, net.fragbuf, n};
  const double tol = net.set.smoothtol * qmframewidth(), sp = net.set.fragspacing;
  double m = 2.0 * tol, mu = 0.0;
  hxint target = 0;
  const auto measure = [&] {
    const double len = fraglen(c.P, n);
    mu = len / double(n);
    target = static_cast<hxint>(len / sp + 0.5);
    if (target % 2 != parity) ++target;
  };
  for (hxint r = 0; n >= 3; ++r) {
    if (r >= net.set.smoothmaxit || m <= tol) break;
    if (r % 10 == 0) measure();
    m = 0.0;
    for (hxint sweep = 1; sweep <= 2; ++sweep) {
      // Sweep 1 starts with the odd points, sweep 2 with the even ones, so a point's neighbours
      // stand still while it moves. After a drop k stays, as the next point has slid into its
      // place.
      for (hxint k = sweep; k < n - 1;) {
        c.n = n;
        const Vec3 Pa = c.at3(k - 1), Pk = c.at3(k), Pb = c.at3(k + 1);
        const double h = 0.5 * (norm(Pk - Pa) + norm(Pb - Pk));
        const Vec3 T = unit(c.normal(k - 1) + c.normal(k + 1));
        const Vec3 d = tangent(Pa, Pb, T);
        Vec3 A, B, Q;
        qmsrfplaneproj(Pa, T, d, h, s.id, A);
        qmsrfplaneproj(Pb, T, -d, h, s.id, B);
        qmsrftwoplaneproj(0.5 * (A + B), unit(cross(d, T)), d, s.id, 0.005 * h, Q);
        bool dropped = false;
        for (double a = 1.0; a > 0.001; a *= 0.5) {
          Vec3 X = Q;
          if (a < 1.0) {
            Vec3 nn{};
            X = project(s, (1.0 - a) * Pk + a * Q, nn);
          }
          const Netpoint px = pointat(s, X);
          if (!c.fits(k, px)) continue;
          const double two = norm(X - Pa) + norm(X - Pb);
          // Dropping waits for the fourth round and needs the full move to fit and more points
          // than the target. With sp = 1 and mu = 0.6, two segments totalling 1.4 qualify, being
          // under 1.5 sp. At the fragment's ends the shortcut ignores the end node's own segments.
          if (a == 1.0 && target < n && r > 2 && (two <= 2.0 * mu || two <= 1.5 * sp) &&
              c.clear(c.P[at(k - 1)], c.P[at(k + 1)], k - 1 == 0 ? start : -1, k + 1 == n - 1 ? end : -1)) {
            dropat(net, k, n);
            measure();
            m = 2.0 * tol;
            dropped = true;
            break;
          }
          c.P[at(k)] = px;
          m = std::max(m, norm(X - Pk));
          break;
        }
        if (!dropped) k += 2;
      }
    }
  }
  net.fragcount = n;
  if (n % 2 != parity) {
    // With the flags cleared every point is kept as a support. The re-spacing takes its parity
    // from net.set.fragparity, not from the argument, so the two have to agree.
    std::fill(net.fragflag.begin(), net.fragflag.end(), 0);
    respacefrag(net, s, respacespace);
  }
}

void respacefrag(Qmnet& net, const Qmpsurf& s, hxint mode) {
  hxint n = net.fragcount;
  if (n < 2) return;
  std::vector<Netpoint>& P = net.fragbuf;
  std::vector<hxint>& F = net.fragflag;
  // The last point must survive as a support. The first is not reset here, so it has to come in
  // unflagged.
  F[at(n - 1)] = 0;
  // The flagged points between two kept ones go when the straight path
  // between those is clear; else kept ones are put back until it is.
  const double keep = net.uvstep;
  net.uvstep = 4.0;
  for (hxint k = 0; k < n - 1;) {
    hxint j = k + 1;
    while (j < n - 1 && F[at(j)] == 1) ++j;
    if (j == k + 1 || fragclear(net, s, -1, -1, P[at(k)].u, P[at(k)].v, P[at(j)].u, P[at(j)].v) == 0) {
      k = j;
    } else if (j == k + 2) {
      F[at(k + 1)] = 0, k = j;
    } else if (j == k + 3) {
      F[at(k + 1)] = 0, k = k + 1;
    } else {
      // The middle point is kept and the same k tried again with a nearer j. From k = 0 and j = 6,
      // point 3 comes back; if 0 to 3 is blocked too, point 1 does, and the scan goes on from
      // there.
      F[at((k + j) / 2)] = 0;
    }
  }
  net.uvstep = keep;
  std::vector<Netpoint> src;
  for (hxint k = 0; k < n; ++k)
    if (F[at(k)] == 0) src.push_back(P[at(k)]);
  n = static_cast<hxint>(src.size());

  const double sp = net.set.fragspacing;
  const auto count = [&](hxint k) {
    return std::max<hxint>(1, static_cast<hxint>(std::floor(norm(pos(src[at(k + 1)]) - pos(src[at(k)])) / sp + 0.5)));
  };
  hxint total = 1, longest = 0;
  double widest = -1.0;
  for (hxint k = 0; k + 1 < n; ++k) {
    const hxint ck = count(k);
    total += ck;
    const double w = norm(pos(src[at(k + 1)]) - pos(src[at(k)])) / double(ck);
    if (w > widest) widest = w, longest = k;
  }
  total = std::max(total, net.set.fragminseg + 2);
  const hxint extra = total % 2 != net.set.fragparity ? 1 : 0;
  const hxint out = total + extra;
  fraggrow(net, out);
  // Filled from the end; the first segment takes what the counts left, so
  // that the minimum segment count lands there.
  hxint dest = out - 1;
  for (hxint sidx = n - 1; sidx >= 1 && dest > 0; --sidx) {
    const Netpoint H = src[at(sidx)], A = src[at(sidx - 1)];
    P[at(dest)] = H;
    --dest;
    hxint ck = count(sidx - 1) + (extra == 1 && sidx - 1 == longest ? 1 : 0);
    // With two supports and out = 7, H goes to slot 6, dest is then 5, ck becomes 6 and slots 5 to
    // 1 are filled evenly.
    if (sidx == 1) ck = dest + 1;
    for (hxint q = 1; q < ck && dest > 0; ++q, --dest) {
      const double f = double(q) / double(ck);
      Netpoint& d = P[at(dest)];
      if (mode == respaceuv) {
        d.u = H.u - f * (H.u - A.u), d.v = H.v - f * (H.v - A.v);
        const Vec3 x = qmsrfproj2(s, d.u, d.v);
        d.x = x.x, d.y = x.y, d.z = x.z;
      } else {
        Vec3 nn{};
        d = pointat(s, project(s, pos(H) - f * (pos(H) - pos(A)), nn));
      }
    }
  }
  P[0] = src[0];
  std::fill(F.begin(), F.begin() + static_cast<std::ptrdiff_t>(out), 0);
  net.fragcount = out;
}

}  // namespace hx
