// The untangling of corner stars: see untangle.h.
#include "quadmesh/psurf/untangle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "quadmesh/psurf/cgline.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

// Gathers a connected group of tangled corner stars and moves their centres together to lower a
// spring energy. A star is five slot numbers into the graph's U and V, the centre first, and a
// test on its legs' lengths and angles decides whether it is tangled. The search copies stars into
// work arrays kept between calls, then the minimiser moves the centres in the graph through a
// patch object. The arrays are shared, so one untangling must end before the next begins.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The work arrays of all untanglings until the settings' reset: untcap
// stars (5 slots) and the search's vectors.
struct Untwork {
  std::vector<hxint> stars;
  Cgwork cg;
};
Untwork& work() {
  static Untwork w;
  return w;
}

void ensurework() {
  Untwork& w = work();
  // The capacity doubles as the sign that the arrays are allocated, so setting it to 50 or more
  // elsewhere would skip the sizing.
  if (qmset.untcap >= 50) return;
  quadmesh::qmsettings.untcap = 100;
  const std::size_t n = at(5 * qmset.untcap + 5);
  w.stars.assign(n, 0);
  w.cg.base.assign(n, 0.0);
  w.cg.grad.assign(n, 0.0);
  w.cg.dir.assign(n, 0.0);
}

// The n stars' centres as the patch the minimisation moves: each centre's
// spring energy to the first three of its four legs.
struct Starpatch {
  const std::vector<hxint>& stars;
  hxint n;
  Cornergraph& g;
  hxint size() const { return n; }
  const hxint* star(hxint i) const { return &stars[at(5 * i)]; }
  void get(std::vector<double>& x) const {
    for (hxint i = 0; i < n; ++i) x[at(2 * i)] = g.U[at(star(i)[0])], x[at(2 * i + 1)] = g.V[at(star(i)[0])];
  }
  void set(const std::vector<double>& x, const std::vector<double>& d, double t) {
    for (hxint i = 0; i < n; ++i) {
      const hxint c = star(i)[0];
      // Each trial starts from the stored x, not from the present centre, so successive trial
      // steps do not add up.
      g.U[at(c)] = x[at(2 * i)] + t * d[at(2 * i)];
      g.V[at(c)] = x[at(2 * i + 1)] + t * d[at(2 * i + 1)];
    }
  }
  double energy() const {
    double e = 0.0;
    for (hxint i = 0; i < n; ++i) {
      const hxint* s = star(i);
      const double u0 = g.U[at(s[0])], v0 = g.V[at(s[0])];
      for (int j = 1; j <= 3; ++j) {
        const double du = g.U[at(s[j])] - u0, dv = g.V[at(s[j])] - v0;
        e += du * du + dv * dv;
      }
    }
    return e;
  }
  void gradient(std::vector<double>& gr) const {
    for (hxint i = 0; i < n; ++i) {
      const hxint* s = star(i);
      const double u0 = g.U[at(s[0])], v0 = g.V[at(s[0])];
      double gu = 0.0, gv = 0.0;
      for (int j = 1; j <= 3; ++j) gu += 2.0 * (u0 - g.U[at(s[j])]), gv += 2.0 * (v0 - g.V[at(s[j])]);
      gr[at(2 * i)] = gu, gr[at(2 * i + 1)] = gv;
    }
  }
};

}  // namespace

bool legsinvalid(const double* du, const double* dv) {
  double ex[4], ey[4];
  for (int k = 0; k < 4; ++k) {
    ex[k] = du[k], ey[k] = dv[k];
    const double l2 = ex[k] * ex[k] + ey[k] * ey[k];
    if (l2 <= 1e-10) return true;
    const double l = std::sqrt(l2);
    ex[k] /= l, ey[k] /= l;
  }
  double a[4];
  for (int k = 0; k < 4; ++k) {
    const int r = (k + 1) % 4;
    a[k] = std::acos(std::clamp(ex[k] * ex[r] + ey[k] * ey[r], -1.0, 1.0));
    if (ex[k] * ey[r] - ey[k] * ex[r] < 0.0) a[k] = qmtwopi - a[k];
    if (a[k] > 3.0) return true;
  }
  for (int k = 0; k < 4; ++k) {
    // Angles 0.8, 0.9, 1.7 and 2.88 pass the test above but give d = 1.7 - 0.8 - 0.9 = 0, so the
    // star counts as tangled; four right angles give -1.57 each time and pass.
    double d = a[(k + 2) % 4] - a[k] - a[(k + 1) % 4];
    if (d > 3.141592654)
      d -= qmtwopi;
    else if (d < -3.141592654)
      d += qmtwopi;
    if (std::fabs(d) < 0.01) return true;
  }
  return false;
}

bool starinvalid(const hxint* star, const Cornergraph& g) {
  const double u0 = g.U[at(star[0])], v0 = g.V[at(star[0])];
  double du[4], dv[4];
  for (int k = 0; k < 4; ++k) du[k] = g.U[at(star[k + 1])] - u0, dv[k] = g.V[at(star[k + 1])] - v0;
  return legsinvalid(du, dv);
}

void untangle(const hxint* star, std::vector<char>& marks, char parity, Cornergraph& g) {
  ensurework();
  Untwork& w = work();
  const hxint cap = qmset.untcap;
  std::copy(star, star + 5, w.stars.begin());
  marks[at(star[0] - 2 * g.nbnd)] = static_cast<char>(1 - parity);
  hxint n = 1;
  bool full = false;
  // n grows as stars are appended, so this loop also works through the newcomers and spreads the
  // group outward.
  for (hxint i = 0; i < n && !full; ++i)
    for (int j = 1; j <= 4 && !full; ++j) {
      const hxint slot = w.stars[at(5 * i + j)];
      // Slots below 2 nbnd have no star or mark to look up; they serve only as fixed ends of legs.
      if (slot < 2 * g.nbnd) continue;
      const hxint c = slot - 2 * g.nbnd;
      if (marks[at(c)] != parity) continue;
      const hxint* s = &g.star[at(5 * c)];
      if (!starinvalid(s, g)) continue;
      // A star that finds no room stays unmarked, so a later call with the same parity can still
      // take it.
      if (n == cap) {
        full = true;
        break;
      }
      std::copy(s, s + 5, w.stars.begin() + static_cast<std::ptrdiff_t>(5 * n));
      marks[at(c)] = static_cast<char>(1 - parity);
      ++n;
    }
  Starpatch patch{w.stars, n, g};
  cgminimise(patch, w.cg, Cgflat::accept);
}

}  // namespace hx
