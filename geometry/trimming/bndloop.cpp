// Removals from the lists of a closed loop and its self-crossing cut: see
// bndloop.h.
#include "geometry/trimming/bndloop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/vecops.h"
#include "geometry/facets/polytri.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k - 1); }

// Points a .. b (1-based, a <= b) dropped from a list of n.
void dropruns(std::vector<double>& l, hxint n, hxint a, hxint b) {
  for (hxint k = b + 1; k <= n; ++k) l[at(a + k - b - 1)] = l[at(k)];
}

// The two clean-ups' settings.
struct Cleanset {
  double spikecos, degen;
  bool inner;  // walk only the points inside the sections, with vtxangleb
};
constexpr Cleanset crossset{0.9999, 1e-17, false}, unloopset{0.999995, 1e-9, true};

// A loop being cleaned: every removal keeps x, y, the count and the
// sections together.
struct Cleanloop {
  std::vector<double>& x;
  std::vector<double>& y;
  hxint& n;
  std::vector<hxint>& S;
  hxint& ns;
  const Cleanset& set;

  double X(hxint k) const { return x[at(k)]; }
  double Y(hxint k) const { return y[at(k)]; }
  void put(hxint k, double u, double v) { x[at(k)] = u, y[at(k)] = v; }
  void remove(hxint a) {
    if (set.inner) listdelb(x, n, a), listdelb(y, n, a);
    else listdel(x, n, a), listdel(y, n, a);
    bndsecdel(S, ns, a);
    --n;
  }
  void close() { put(n, X(1), Y(1)); }
  double dist(hxint a, hxint b) const { return std::hypot(X(a) - X(b), Y(a) - Y(b)); }
  // Point a within 1e-6 of the coordinates' size of point b.
  bool same(hxint a, hxint b) const {
    const double s = std::max({std::fabs(X(a)), std::fabs(Y(a)), std::fabs(X(b)), std::fabs(Y(b))});
    const double dx = X(a) - X(b), dy = Y(a) - Y(b);
    return dx * dx + dy * dy <= (1e-6 * s) * (1e-6 * s);
  }
  double angle(hxint a, hxint at0, hxint b) const {
    return set.inner ? vtxangleb(X(a), Y(a), 0.0, X(at0), Y(at0), 0.0, X(b), Y(b), 0.0)
                     : vtxangle(X(a), Y(a), 0.0, X(at0), Y(at0), 0.0, X(b), Y(b), 0.0);
  }
  bool corner(hxint a) const {
    for (hxint k = 1; k < ns; ++k)
      if (S[at(k)] == a) return true;
    return false;
  }
};

// The little loops at the corners, the box of the points looked at
// widened; the flag set at a cut.
void cornerloops(Cleanloop& L, double box[4], hxint& flag) {
  const hxint ns0 = L.ns;
  for (hxint k = 1; k <= ns0 - 1 && k + 1 <= L.ns; ++k) {
    const hxint kn = k + 1 == L.ns ? 1 : k + 1;
    const hxint e = L.S[at(k + 1)] - 1;
    const hxint m1 = std::min<hxint>((L.S[at(k + 1)] - L.S[at(k)]) / 2, 5);
    const hxint m2 = std::min<hxint>((L.S[at(kn + 1)] - L.S[at(kn)]) / 2, 5);
    if (e - m1 < 0) continue;
    bool cut = false;
    for (hxint i = std::max<hxint>(e - m1, 1); i <= e && i <= L.n - 1 && !cut; ++i) {
      box[0] = std::fmin(box[0], L.X(i)), box[1] = std::fmax(box[1], L.X(i));
      box[2] = std::fmin(box[2], L.Y(i)), box[3] = std::fmax(box[3], L.Y(i));
      for (hxint j = L.S[at(kn)]; j <= L.S[at(kn)] + m2 && j <= L.n - 1 && !cut; ++j) {
        if (std::abs(i - j) <= 1 || (i == L.n - 1 && j == 1)) continue;
        Segx r;
        seginter2d(L.X(i), L.Y(i), L.X(i + 1), L.Y(i + 1), L.X(j), L.Y(j), L.X(j + 1), L.Y(j + 1), r);
        if (r.status == 1 || r.status == 2) continue;
        // On a short loop the two windows overlap: a crossing whose loop
        // holds as many points as the rest is no little loop at the corner.
        const hxint little = k < kn ? j - i : L.n - 1 - i + j;
        if (little >= L.n - 1 - little) continue;
        double qx = r.xc, qy = r.yc;
        if (r.status == 3) qx = L.X(i), qy = L.Y(i);
        else if (r.status == 5) qx = L.X(i + 1), qy = L.Y(i + 1);
        else if (r.status == 7) qx = 0.5 * (L.X(i) + L.X(i + 1)), qy = 0.5 * (L.Y(i) + L.Y(i + 1));
        flag = 1;
        cut = true;
        if (k < kn) {
          for (hxint c = 0; c < j - i - 1 && L.n >= i + 2; ++c) L.remove(i + 2);
          L.put(i + 1, qx, qy);
        } else {
          // The corner of the last section and the first: the loop now
          // starts and ends at the crossing.
          while (L.n >= i + 2) L.remove(i + 2);
          L.put(i + 1, qx, qy);
          for (hxint c = 0; c < j - 1 && L.n > 1; ++c) L.remove(1);
          L.put(1, qx, qy);
        }
      }
    }
  }
}

// One sweep for a repeated point or a spike, the first one removed; false
// when the loop has none.
bool sweep(Cleanloop& L) {
  for (hxint i = 1; i <= L.n - 1; ++i) {
    const hxint prev = i == 1 ? L.n - 1 : i - 1, next = i + 1;
    if (L.same(prev, i)) {
      L.remove(i == 1 ? L.n - 1 : i);
      L.close();
      return true;
    }
    if (L.same(next, i)) {
      L.remove(next == L.n ? i : next);
      L.close();
      return true;
    }
    const double ax = L.X(prev) - L.X(i), ay = L.Y(prev) - L.Y(i), bx = L.X(next) - L.X(i), by = L.Y(next) - L.Y(i);
    const double la = std::hypot(ax, ay) * std::hypot(bx, by);
    if (la > 0.0 && (ax * bx + ay * by) / la > L.set.spikecos) {
      L.remove(i);
      if (L.n > 2) L.close();
      return true;
    }
  }
  return false;
}

// The foot of p on the segment a-b; false when the segment is degenerate
// against the factor.
bool foot(const Cleanloop& L, hxint p, hxint a, hxint b, double& fx, double& fy) {
  const double dx = L.X(b) - L.X(a), dy = L.Y(b) - L.Y(a);
  const double d2 = dx * dx + dy * dy, pd = (L.X(p) - L.X(a)) * dx + (L.Y(p) - L.Y(a)) * dy;
  if (d2 <= L.set.degen * std::fabs(pd)) return false;
  const double u = d2 > 0.0 ? std::clamp(pd / d2, 0.0, 1.0) : 0.0;
  fx = L.X(a) + u * dx, fy = L.Y(a) + u * dy;
  return true;
}

// The walk over the short segments of one range of points: 1 after a
// removal that restarts the sweep, 2 when the loop became too short, else
// 0. A section's end is re-read, so that a removal never lets its walk
// reach the next corner.
int walk(Cleanloop& L, hxint first, hxint last, double tol, bool tosection, hxint k) {
  for (hxint i = first; i <= last && i <= L.n - 1; ++i) {
    if (tosection && (k + 1 > L.ns || i > L.S[at(k + 1)] - 1)) break;
    const hxint prev = i == 1 ? L.n - 1 : i - 1;
    if (!(L.dist(i, prev) <= tol)) continue;
    const hxint prev2 = prev - 1 < 1 ? L.n - 1 : prev - 1, next = i + 1 >= L.n ? 1 : i + 1;
    const bool keep = L.set.inner && L.corner(prev);  // a corner is never moved or removed
    double ax = 0, ay = 0, bx = 0, by = 0;
    hxint gone = 0;
    if (!foot(L, prev2, i, next, ax, ay)) {
      gone = i;
    } else if (!foot(L, next, prev, prev2, bx, by)) {
      if (!keep) gone = prev;
    } else {
      const double da = std::hypot(ax - L.X(prev2), ay - L.Y(prev2)), db = std::hypot(bx - L.X(next), by - L.Y(next));
      if ((da <= tol || db <= tol) && !keep) {
        if (db <= da) L.put(prev, bx, by), gone = i;
        else L.put(i, ax, ay), gone = prev;
      }
    }
    if (gone > 0) {
      L.remove(gone);
      if (L.n <= 2) return 2;
      L.close();
      return 1;
    }
    // A nearly straight vertex beside the short segment.
    hxint drop = 0;
    if (!keep && L.angle(prev2, prev, i) > 3.1) drop = prev;
    else if (L.angle(prev, i, next) > 3.1) drop = i;
    if (drop > 0) {
      L.remove(drop);
      if (L.n < 3) return 2;
      L.close();
    }
  }
  return 0;
}

void bndclean(std::vector<double>& x, std::vector<double>& y, hxint& n, std::vector<hxint>& S, hxint& ns,
              hxint& flag, const Cleanset& set) {
  flag = 0;
  if (n < 2 || static_cast<hxint>(x.size()) < n || static_cast<hxint>(y.size()) < n) return;
  // Sections that do not fit the loop make it one section.
  bool fits = ns >= 2 && static_cast<hxint>(S.size()) >= ns && S[0] == 1 && S[at(ns)] == n;
  for (hxint k = 2; fits && k <= ns; ++k) fits = S[at(k)] > S[at(k - 1)];
  if (!fits) S = {1, n}, ns = 2;
  Cleanloop L{x, y, n, S, ns, set};
  L.close();
  double box[4] = {bigreal, -bigreal, bigreal, -bigreal};
  cornerloops(L, box, flag);
  const double diag = box[1] >= box[0] ? std::hypot(box[1] - box[0], box[3] - box[2]) : 0.0;
  const double tol = geomset().getol * 1e-5 * diag;
  for (;;) {
    while (L.n >= 3 && sweep(L)) {
      if (L.n <= 2) return;
    }
    if (L.n < 5) return;
    int w = 0;
    if (set.inner) {
      for (hxint k = 1; k <= L.ns - 1 && w == 0; ++k) w = walk(L, L.S[at(k)] + 1, L.S[at(k + 1)] - 1, tol, true, k);
    } else {
      w = walk(L, 1, L.n - 1, tol, false, 0);
    }
    if (w != 1) return;
  }
}

}  // namespace

void bndcross2d(std::vector<double>& x, std::vector<double>& y, hxint& n, std::vector<hxint>& S, hxint& ns,
                hxint& flag) {
  bndclean(x, y, n, S, ns, flag, crossset);
}

void bndunloop2d(std::vector<double>& x, std::vector<double>& y, hxint& n, std::vector<hxint>& S, hxint& ns,
                 hxint& flag) {
  bndclean(x, y, n, S, ns, flag, unloopset);
}

void listdel(std::vector<double>& list, hxint n, hxint i) {
  if (i < 1 || i >= n) return;
  for (hxint k = i; k < n; ++k) list[at(k)] = list[at(k + 1)];
}

void listdelb(std::vector<double>& list, hxint n, hxint i) { listdel(list, n, i); }

void bndsecdel(std::vector<hxint>& S, hxint& ns, hxint a) {
  if (ns < 1) return;
  for (hxint k = 2; k <= ns; ++k)
    if (S[at(k)] >= a) --S[at(k)];
  const hxint end = S[at(ns)];
  hxint kept = 1;
  for (hxint k = 2; k <= ns - 1; ++k)
    if (S[at(k)] > S[at(kept)]) S[at(++kept)] = S[at(k)];
  // The last section must keep two segments; S(1) itself is never replaced,
  // so a loop of a single short section still ends with its marker.
  if (ns >= 2) {
    if (end - S[at(kept)] >= 2 || kept == 1) S[at(++kept)] = end;
    else S[at(kept)] = end;
  }
  ns = kept;
}

void bndloopcut(std::vector<double>& x, std::vector<double>& y, std::vector<double>& w1, std::vector<double>& w2,
                std::vector<double>& w3, hxint& n) {
  std::vector<double>* lists[5] = {&x, &y, &w1, &w2, &w3};
  // Every cut shortens the loop, so the scans end.
  for (bool cut = true; cut && n >= 4;) {
    cut = false;
    for (hxint i = 1; i <= n - 1 && !cut; ++i)
      for (hxint j = i + 2; j <= n - 1 && !cut; ++j) {
        if (i == 1 && j == n - 1) continue;
        Segx r;
        seginter2d(x[at(i)], y[at(i)], x[at(i + 1)], y[at(i + 1)], x[at(j)], y[at(j)], x[at(j + 1)],
                   y[at(j + 1)], r);
        if (r.status == 1 || r.status == 2) continue;
        double qx = r.xc, qy = r.yc;
        if (r.status == 3) qx = x[at(i)], qy = y[at(i)];
        else if (r.status == 5) qx = x[at(i + 1)], qy = y[at(i + 1)];
        else if (r.status == 7) qx = 0.5 * (x[at(i)] + x[at(i + 1)]), qy = 0.5 * (y[at(i)] + y[at(i + 1)]);
        const hxint d = j - i - 1;
        if (d < n - d) {
          for (std::vector<double>* l : lists) dropruns(*l, n, i + 2, j);
          n -= j - i - 1;
          x[at(i + 1)] = qx, y[at(i + 1)] = qy;
        } else {
          const hxint m = j + 1 - (i - 1);
          for (std::vector<double>* l : lists)
            for (hxint k = 1; k <= m; ++k) (*l)[at(k)] = (*l)[at(k + i - 1)];
          n = m;
          x[at(1)] = qx, y[at(1)] = qy;
          x[at(n)] = qx, y[at(n)] = qy;
        }
        cut = true;
      }
  }
}

}  // namespace hx
