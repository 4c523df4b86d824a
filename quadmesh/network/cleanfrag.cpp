// The clean-up of a traced fragment: see cleanfrag.h.
#include "quadmesh/network/cleanfrag.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/network/gridtests.h"
#include "quadmesh/network/netplane.h"
#include "quadmesh/network/nodescope.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }
Vec3 pos(const Netpoint& p) { return {p.x, p.y, p.z}; }

// The kink passes stop here even when moves have not settled.
constexpr int maxkinkpasses = 100;

// The surface point whose parameters are those of x's closest point.
Netpoint onsurface(const Qmpsurf& s, Vec3 x) {
  Netpoint p;
  qmsrfproj(s, p.u, p.v, x);
  const Vec3 q = qmsrfproj2(s, p.u, p.v);
  p.x = q.x, p.y = q.y, p.z = q.z;
  return p;
}

struct Cleaner {
  Qmnet& net;
  const Qmpsurf& s;
  bool clear(const Netpoint& a, const Netpoint& b) const {
    return fragclear(net, s, -1, -1, a.u, a.v, b.u, b.v) == 0;
  }
  // The same with no tolerance band.
  bool cleartight(const Netpoint& a, const Netpoint& b) const {
    const double keep = net.set.fragtol;
    net.set.fragtol = 0.0;
    const bool c = clear(a, b);
    net.set.fragtol = keep;
    return c;
  }
};

void erase(std::vector<Netpoint>& P, hxint& n, hxint from, hxint to) {
  if (to < from) return;
  std::copy(P.begin() + static_cast<std::ptrdiff_t>(to + 1), P.begin() + static_cast<std::ptrdiff_t>(n),
            P.begin() + static_cast<std::ptrdiff_t>(from));
  n -= to - from + 1;
}

void cutloops(const Qmpsurf& s, std::vector<Netpoint>& P, hxint& n) {
  for (hxint i = 0; i < n - 3; ++i) {
    for (hxint j = i + 2; j < n - 1;) {
      const Netpoint &a = P[at(i)], &b = P[at(i + 1)], &c = P[at(j)], &d = P[at(j + 1)];
      double t = -1.0, w = -1.0;
      if (lineparam2d(t, a.u, a.v, b.u, b.v, c.u, c.v, d.u, d.v) && t >= 0.0 && t <= 1.0 &&
          lineparam2d(w, c.u, c.v, d.u, d.v, a.u, a.v, b.u, b.v) && w >= 0.0 && w <= 1.0) {
        Netpoint x;
        x.u = a.u + t * (b.u - a.u), x.v = a.v + t * (b.v - a.v);
        const Vec3 q = qmsrfproj2(s, x.u, x.v);
        x.x = q.x, x.y = q.y, x.z = q.z;
        erase(P, n, i + 2, j);
        P[at(i + 1)] = x;
        // The segment after the crossing now follows at i + 2.
        j = i + 2;
        continue;
      }
      ++j;
    }
  }
}

void cuthairpins(Cleaner& c, std::vector<Netpoint>& P, hxint& n) {
  const double keep = c.net.set.fragtol, sp = c.net.set.fragspacing;
  c.net.set.fragtol = 0.0;
  for (hxint i = 2; i < n - 2;) {
    hxint a = i - 1, b = i, cc = i + 1;
    for (;;) {
      const Netpoint &A = P[at(a)], &B = P[at(b)], &C = P[at(cc)];
      if (std::fabs(uvangle(A.u, A.v, B.u, B.v, C.u, C.v)) >= 0.2 || !c.clear(A, C)) break;
      const double au = A.u - B.u, av = A.v - B.v, cu = C.u - B.u, cv = C.v - B.v;
      const double d1 = au * au + av * av, d2 = cu * cu + cv * cv, q = au * cu + av * cv;
      if (a < 3 || d2 <= d1) {
        if (cc >= n - 2 || d1 <= d2) break;
        const double fu = B.u + (q / d1) * au, fv = B.v + (q / d1) * av;
        if (std::hypot(fu - C.u, fv - C.v) >= sp) break;
        b = cc, ++cc;
      } else {
        const double fu = B.u + (q / d2) * cu, fv = B.v + (q / d2) * cv;
        if (std::hypot(fu - A.u, fv - A.v) >= sp) break;
        b = a, --a;
      }
    }
    if (a + 1 < b) {
      erase(P, n, a + 1, b - 1);
    } else if (b + 1 < cc) {
      erase(P, n, b + 1, cc - 1);
    }
    i = a + 2;
  }
  c.net.set.fragtol = keep;
}

}  // namespace

double minfragangle(const std::vector<Netpoint>& P, hxint n) {
  if (n < 3) return 3.141592654;
  double c = 0.0;
  for (hxint k = 1; k < n - 1; ++k) {
    const Vec3 a = unit(pos(P[at(k - 1)]) - pos(P[at(k)])), b = unit(pos(P[at(k + 1)]) - pos(P[at(k)]));
    c = std::max(c, dot(a, b));
  }
  return std::acos(std::clamp(c, -1.0, 1.0));
}

void cleanfrag(Qmnet& net, const Qmpsurf& s, std::vector<Netpoint>& P, hxint& n) {
  if (n <= 2) return;
  Cleaner c{net, s};
  cutloops(s, P, n);
  cuthairpins(c, P, n);
  if (n <= 2) return;

  // A dense copy, a few points per target spacing, with the place of
  // every chain point in it.
  const double sp = net.set.fragspacing;
  std::vector<Netpoint> D{P[0]};
  std::vector<hxint> idx{0};
  for (hxint k = 0; k + 1 < n; ++k) {
    const Vec3 a = pos(P[at(k)]), b = pos(P[at(k + 1)]);
    const hxint ck = std::max<hxint>(1, static_cast<hxint>(std::floor(4.0 * norm(b - a) / sp)));
    for (hxint q = 1; q < ck; ++q) D.push_back(onsurface(s, a + (double(q) / double(ck)) * (b - a)));
    D.push_back(P[at(k + 1)]);
    idx.push_back(static_cast<hxint>(D.size()) - 1);
  }
  const hxint N = static_cast<hxint>(D.size());

  // Kinks: a point where the chain turns back sharply goes to the middle
  // of its neighbours, when the network allows.
  for (int rep = 0; rep < maxkinkpasses; ++rep) {
    double moved = 0.0;
    for (hxint sweep = 0; sweep < 2; ++sweep) {
      hxint r = 1;
      for (hxint k = sweep; k < N - 2; k += 2) {
        // r: the first chain point not behind D[k].
        while (r < n - 1 && idx[at(r)] < k) ++r;
        const Vec3 e1 = pos(D[at(k + 1)]) - pos(D[at(k)]), e2 = pos(D[at(k + 2)]) - pos(D[at(k + 1)]);
        const double l1 = norm(e1), l2 = norm(e2);
        if (l1 == 0.0 || l2 == 0.0 || dot(e1, e2) / (l1 * l2) > -0.65) continue;
        const Netpoint cand = onsurface(s, 0.5 * (pos(D[at(k)]) + pos(D[at(k + 2)])));
        if (r <= n - 2 && idx[at(r)] == k) {
          bool ok = true;
          if (r == 1) {
            if (idx[1] != 1) ok = c.cleartight(cand, D[1]);
          } else {
            ok = c.clear(cand, D[at(idx[at(r - 1)])]);
          }
          if (ok) {
            if (r == n - 2) {
              if (idx[at(r)] != N - 2) ok = c.cleartight(cand, D[at(N - 2)]);
            } else {
              ok = c.clear(cand, D[at(idx[at(r + 1)])]);
            }
          }
          if (!ok) continue;
        }
        if (r < n - 1 && idx[at(r)] <= k) ++r;
        if ((k == 0 || c.clear(D[at(k)], cand)) && (k == N - 3 || c.clear(cand, D[at(k + 2)]))) {
          moved = std::max(moved, norm(pos(cand) - pos(D[at(k + 1)])));
          D[at(k + 1)] = cand;
        }
      }
    }
    if (moved <= 0.01 * sp) break;
  }

  // Even spacing along the dense chain.
  double len = 0.0;
  for (hxint m = 0; m + 1 < N; ++m) len += norm(pos(D[at(m + 1)]) - pos(D[at(m)]));
  const double h = len / double(n - 1);
  hxint slot = 1;
  double lambda = 0.0;
  for (hxint m = 0; m + 1 < N && slot <= n - 2 && h > 0.0; ++m) {
    const Vec3 a = pos(D[at(m)]), b = pos(D[at(m + 1)]);
    const double l = norm(b - a);
    const hxint count = static_cast<hxint>(std::floor((lambda + l) / h));
    hxint placed = 0;
    for (hxint q = 1; q <= count && slot <= n - 2 && l > 0.0; ++q, ++placed)
      P[at(slot++)] = onsurface(s, a + ((double(q) * h - lambda) / l) * (b - a));
    lambda += l - double(placed) * h;
  }
  // Rounding may leave the last slot short: it takes its dense point.
  for (; slot <= n - 2; ++slot) P[at(slot)] = D[at(idx[at(slot)])];

  // The evenly spaced chain stays only when every segment is clear; the
  // end segments are tested from the dense neighbours of the end nodes.
  bool ok = c.cleartight(D[1], P[1]) && c.cleartight(P[at(n - 2)], D[at(N - 2)]);
  for (hxint k = 1; ok && k + 1 < n - 1; ++k) ok = c.clear(P[at(k)], P[at(k + 1)]);
  if (!ok)
    for (hxint k = 1; k <= n - 2; ++k) P[at(k)] = D[at(idx[at(k)])];
}

}  // namespace hx
