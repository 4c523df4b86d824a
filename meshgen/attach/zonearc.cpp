// Node placement along a polyline: see zonearc.h.
#include "meshgen/attach/zonearc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/textfmt.h"
#include "core/vecops.h"
#include "core/wordops.h"
#include "geometry/curves/polyproj.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"
#include "meshgen/interp/distkernels.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Spreads the nodes of one edge over a stretch of a polyline so that their spacing follows given
// fractions or end thicknesses. Both entry points wrap the caller's arrays in an Edge and run
// place, which pins the ends, sets the corner nodes by arc length, corrects them by chord length
// and finally fills in the mid-side nodes. The fraction array t is working storage as well as
// input: in the thickness modes it is refitted to the current length. The node step comes from
// idxtab and must be the one n was counted with.
constexpr double tiny = 3.16e-18;

// The edge's nodes and the polyline, 2 or 3 coordinates a point.
template <int dim>
struct Edge {
  // Node k sits at c[d][k - 1]; the third pointer is null in the plane form, whose loops stop at
  // dim.
  double* c[3];  // node lists by coordinate
  const double* pts;
  hxint npts;

  const double* pt(hxint k) const { return pts + dim * (k - 1); }
  double dist(hxint a, hxint b) const {  // nodes a and b (from 1)
    double s = 0.0;
    for (int d = 0; d < dim; ++d) s += (c[d][b - 1] - c[d][a - 1]) * (c[d][b - 1] - c[d][a - 1]);
    return std::sqrt(s);
  }
  double ptdist(hxint a, hxint b) const {  // polyline points a and b
    double s = 0.0;
    for (int d = 0; d < dim; ++d) s += (pt(b)[d] - pt(a)[d]) * (pt(b)[d] - pt(a)[d]);
    return std::sqrt(s);
  }
  // The node's coordinates are replaced in place; the segment, fraction and distance found are
  // dropped.
  void project(hxint k) const {  // node k onto the polyline
    hxint seg = 0;
    double frac = 0.0, moved = 0.0;
    if constexpr (dim == 3) {
      projpolyline(c[0][k - 1], c[1][k - 1], c[2][k - 1], pts, npts, seg, frac, moved);
    } else {
      projpolyline2d(c[0][k - 1], c[1][k - 1], pts, npts, seg, frac, moved);
    }
  }
};

void uniform(double* t, hxint m, hxint& fallback) {
  (void)ratiodist(t, 1, m, 1.0);
  // Nothing in the later passes clears this, so one failed fit also turns off the end corrections
  // of the chord passes that follow.
  fallback = 1;
}

// The thickness distributions over F intervals of a length len (modes 1
// and 2; mode 0 keeps t).
void thickness(double* t, hxint F, double len, const Zonespec& z, hxint& fallback) {
  const hxint m = F + 1;
  if (z.mode == 1) {
    double r = 0.0;
    // An end element as long as the whole length leaves nothing for the others.
    if (len <= std::fabs(z.t1)) return uniform(t, m, fallback);
    if (!fitratio(std::fabs(z.t1), len, F, r) || !(r > 0.0)) return uniform(t, m, fallback);
    // The fit is made for a first interval of |t1|; the reciprocal ratio puts that interval last.
    // Intervals 1, 2, 4 (ratio 2) become 4, 2, 1 (ratio 0.5).
    if (z.t1 < 0.0) r = 1.0 / r;
    if (ratiodist(t, 1, m, r) == -1) revparam(t, m);
  } else if (z.mode == 2) {
    double r1 = 0.0, r2 = 0.0;
    if (len <= z.t1 + z.t2) return uniform(t, m, fallback);
    if (!fitratios(z.t1, z.t2, len, F, r1, r2)) return uniform(t, m, fallback);
    if (dratiodist(t, m, r1, r2) != 0) return uniform(t, m, fallback);
  }
}

template <int dim>
void place(const Edge<dim>& e, hxint n, hxint s0, hxint s1, double* t, hxint w,
           const Zonespec& z, hxint& fallback) {
  const hxint npts = e.npts;
  const hxint s = idxtab.nodestep;
  // F counts the intervals between corner nodes: n = 9 with step 2 gives F = 4 and corners 1, 3,
  // 5, 7, 9.
  const hxint F = (n - 1) / s;
  // Brings an index back into 1..npts: with 10 points, 0 becomes 10 and 11 becomes 1.
  auto wrap = [&](hxint i) { return ((i - 1) % npts + npts) % npts + 1; };
  // 1. The ends.
  for (int d = 0; d < dim; ++d) {
    e.c[d][0] = e.pt(s0)[d];
    e.c[d][n - 1] = e.pt(s1)[d];
  }
  fallback = 0;
  // The points of the stretch in walk order.
  std::vector<hxint> walk{s0};
  // Going up does not wrap, so s0 must not lie above s1 then. Going down from 3 to 8 with 10
  // points visits 3, 2, 1, 10, 9, 8. The size test ends the walk after npts + 1 points at the
  // latest.
  for (hxint k = s0; k != s1 && static_cast<hxint>(walk.size()) <= npts;) {
    k = w > 0 ? k + 1 : (k == 1 ? npts : k - 1);
    walk.push_back(k);
  }
  const hxint M = static_cast<hxint>(walk.size()) - 1;  // segments of the stretch
  // 2. Arc length and the sharpest vertex; a vertex counts only when each
  // coordinate differs from its neighbours' at that spacing.
  double L = 0.0;
  for (hxint j = 0; j < M; ++j) L += e.ptdist(walk[j], walk[j + 1]);
  // Starts above the 2.36 limit used below, so a stretch where no vertex counts is taken as not
  // bent.
  double thmin = 4.0;
  auto vertex = [&](hxint a, hxint k, hxint b) {
    for (int d = 0; d < dim; ++d)
      if (e.pt(k)[d] == e.pt(a)[d] || e.pt(k)[d] == e.pt(b)[d]) return;
    const double* p = e.pt(a);
    const double* q = e.pt(k);
    const double* r = e.pt(b);
    const double th = dim == 3 ? vtxangle(p[0], p[1], p[2], q[0], q[1], q[2], r[0], r[1], r[2])
                               : vtxangle(p[0], p[1], 0.0, q[0], q[1], 0.0, r[0], r[1], 0.0);
    thmin = std::min(thmin, th);
  };
  if (w > 0) {
    for (hxint k = s0 + 1; k < s1; ++k)
      for (hxint d = 1; d <= 4; ++d)
        if (k - d >= s0 && k + d <= s1) vertex(k - d, k, k + d);
  } else {
    for (hxint j = 0; j < M; ++j) {
      const hxint k = walk[j];
      // Neighbours wrap round the polyline here. The count test keeps the two apart for wider
      // spacings: with 6 points, k - 3 and k + 3 would be the same point.
      for (hxint d = 1; d <= 4; ++d)
        if (d == 1 || npts > 2 * d) vertex(wrap(k - d), k, wrap(k + d));
    }
  }
  // 3. Thickness distributions on the arc length.
  if (L > 0.0) thickness(t, F, L, z, fallback);
  // 4. The inner corner nodes by arc length, each then put on the polyline.
  {
    hxint j = 0;
    double len = M > 0 ? e.ptdist(walk[0], walk[1]) : 0.0;
    // A is the arc length at the end of segment j. Neither goes back, so t must not decrease.
    double A = len;
    for (hxint c = 1; c < F; ++c) {
      const hxint k = 1 + c * s;
      if (!(L > 0.0) || M == 0) {
        for (int d = 0; d < dim; ++d) e.c[d][k - 1] = e.pt(s0)[d];
        continue;
      }
      const double lambda = t[c] * L;
      // Stopping at the last segment keeps a rounded-up lambda from running past the stretch.
      while (A < lambda && j < M - 1) {
        ++j;
        len = e.ptdist(walk[j], walk[j + 1]);
        A += len;
      }
      // The distance into segment j. For segments 2 and 3 and t = 0.6, lambda is 3, A is 5 and len
      // is 3, so rest is 1 and f is 1/3.
      const double rest = len - (A - lambda);
      // A segment of no length gives 0 instead of a division by zero.
      const double f = len <= std::fabs(rest) * tiny ? 0.0 : rest / len;
      for (int d = 0; d < dim; ++d)
        e.c[d][k - 1] = e.pt(walk[j])[d] + f * (e.pt(walk[j + 1])[d] - e.pt(walk[j])[d]);
      e.project(k);
    }
  }
  // 5. A sharply bent stretch keeps the arc-length placement.
  if (thmin < 2.36) {
    putmsgtext(" warning - curve " + fmti(z.curve, 6) + " has excessive curvature");
    putmsgtext(" warning   nodal distribution made by arc length instead of chord length");
  } else if (F >= 2) {
    // 6. Chord-length equalisation.
    const double level = geomset().acclevel;
    // A higher level means more passes and a tighter tolerance: level 1 gives 10 passes and 1e-4,
    // level 2 gives 20 and 5e-5. There are at least 4 passes.
    const hxint product = static_cast<hxint>(10.0 * level);
    const hxint limit = product >= 5 ? product : 4;
    const double tol = 1e-4 / level;
    std::vector<double> work(static_cast<std::size_t>(6 * F));
    double* ch = work.data();  // chords c_0 .. c_{F-1}
    double* rho = ch + F;
    double* res = rho + F;
    double* hh = res + F;
    double* yy = hh + F;
    double* xx = yy + F;
    auto corner = [&](hxint c) { return 1 + c * s; };  // node of corner c (from 0)
    for (hxint pass = 1; pass <= limit; ++pass) {
      double lc = 0.0;
      for (hxint k = 0; k < F; ++k) lc += ch[k] = e.dist(corner(k), corner(k + 1));
      // The thickness modes are refitted to the sum of the chords, which changes as the nodes
      // move.
      thickness(t, F, lc, z, fallback);
      for (hxint k = 0; k + 1 < F; ++k) {
        const double here = t[k + 1] - t[k], next = t[k + 2] - t[k + 1];
        rho[k] = here > 1e-5 * next ? next / here : 1.0;
        // The residual is zero when two neighbouring chords have the wanted ratio. Chords 1 and 3
        // with equal fractions give rho 1 and residual -2; for F = 2 the solution is a move of 1,
        // making both chords 2.
        res[k] = rho[k] * ch[k] - ch[k + 1];
      }
      // rho_k x_{k-1} - (1 + rho_k) x_k + x_{k+1} = e_k, x_{-1} = x_{F-1} = 0.
      const hxint q = F - 1;
      for (hxint k = 0; k < q; ++k) {
        // Forward elimination without row exchange. While no rho is negative, the pivots stay at
        // or below -1, so the divisions hold.
        hh[k] = k == 0 ? -1.0 - rho[0] : -1.0 - rho[k] - rho[k] / hh[k - 1];
        yy[k] = (res[k] - (k == 0 ? 0.0 : rho[k] * yy[k - 1])) / hh[k];
      }
      for (hxint k = q - 1; k >= 0; --k) xx[k] = yy[k] - (k + 1 < q ? xx[k + 1] : 0.0) / hh[k];
      // The prescribed end thickness overrides the solved move: with t1 = 2 and a first chord of
      // 1.5, the first inner corner moves 0.5 forward. After a fallback the thicknesses no longer
      // apply.
      if (fallback == 0) {
        if (z.mode == 1 && z.t1 > 0.0) xx[0] = z.t1 - ch[0];
        if (z.mode == 1 && z.t1 < 0.0) xx[q - 1] = z.t1 + ch[F - 1];
        if (z.mode == 2) {
          xx[0] = z.t1 - ch[0];
          xx[q - 1] = ch[F - 1] - z.t2;
        }
      }
      // Each inner corner moves along the mean of its two unit chords, the
      // one behind it taken from the previous node's place before its move.
      double worst = 0.0;
      double prev[3] = {};
      for (int d = 0; d < dim; ++d) prev[d] = e.c[d][0];
      for (hxint k = 0; k < q; ++k) {
        const hxint node = corner(k + 1), after = corner(k + 2);
        double u1[3] = {}, u2[3] = {}, l1 = 0.0, l2 = 0.0;
        for (int d = 0; d < dim; ++d) {
          u1[d] = e.c[d][node - 1] - prev[d];
          u2[d] = e.c[d][after - 1] - e.c[d][node - 1];
          l1 += u1[d] * u1[d];
          l2 += u2[d] * u2[d];
        }
        l1 = std::sqrt(l1);
        l2 = std::sqrt(l2);
        double dir[3] = {}, ld = 0.0;
        for (int d = 0; d < dim; ++d) {
          dir[d] = (l1 > 0.0 ? u1[d] / l1 : 0.0) + (l2 > 0.0 ? u2[d] / l2 : 0.0);
          ld += dir[d] * dir[d];
        }
        ld = std::sqrt(ld);
        for (int d = 0; d < dim; ++d) prev[d] = e.c[d][node - 1];
        // Two opposite unit chords cancel and leave no direction; the node then stays where it is.
        if (ld > 0.0)
          for (int d = 0; d < dim; ++d) e.c[d][node - 1] += xx[k] * dir[d] / ld;
        if (l1 > 0.0) worst = std::max(worst, std::fabs(xx[k]) / l1);
        if (l2 > 0.0) worst = std::max(worst, std::fabs(xx[k]) / l2);
      }
      // Projection waits until the whole row has moved, since the moves were solved together from
      // the unprojected chords.
      for (hxint k = 0; k < q; ++k) e.project(corner(k + 1));
      if (!(worst > tol)) break;
    }
  }
  // 7. The mid-side nodes.
  if (s != 2) return;
  for (hxint k = 2; k < n; k += 2) {
    double mid[3] = {};
    for (int d = 0; d < dim; ++d) {
      mid[d] = 0.5 * (e.c[d][k - 2] + e.c[d][k]);
      e.c[d][k - 1] = mid[d];
    }
    e.project(k);
    if constexpr (dim == 2) continue;
    // The projected node should stand square to the middle of the chord. Its offset is turned
    // perpendicular, shortened by f and projected again; f grows from 0.1 to 1 over ten rounds, so
    // the first corrections start close to the chord.
    double f = 0.1;
    for (int it = 0; it < 49; ++it) {
      double ch[3] = {}, o[3] = {}, lch = 0.0, lo = 0.0;
      for (int d = 0; d < dim; ++d) {
        ch[d] = e.c[d][k] - e.c[d][k - 2];
        o[d] = e.c[d][k - 1] - mid[d];
        lch += ch[d] * ch[d];
        lo += o[d] * o[d];
      }
      lch = std::sqrt(lch);
      lo = std::sqrt(lo);
      // No offset means the node already lies at the chord's middle, and there is nothing to turn.
      if (!(lch > 0.0) || !(lo > 0.0)) break;
      double dot = 0.0;
      for (int d = 0; d < dim; ++d) dot += ch[d] / lch * o[d] / lo;
      if (!(std::fabs(dot) > 2e-4)) break;
      double perp[3] = {}, lp = 0.0;
      for (int d = 0; d < dim; ++d) {
        // Takes the part along the chord out of the unit offset, leaving the perpendicular part.
        perp[d] = o[d] / lo - dot * ch[d] / lch;
        lp += perp[d] * perp[d];
      }
      lp = std::sqrt(lp);
      if (!(lp > 0.0)) break;
      for (int d = 0; d < dim; ++d) e.c[d][k - 1] = mid[d] + perp[d] / lp * lo * f;
      e.project(k);
      f = std::min(1.0, f + 0.1);
    }
  }
}

}  // namespace

void zonearc(double* xs, double* ys, double* zs, hxint n, const double* pts, hxint s0, hxint s1,
             hxint npts, double* t, hxint w, const Zonespec& spec, hxint& fallback) {
  // Set before the early return so that the caller can read it in that case too.
  fallback = 0;
  if (n < 1 || npts < 1) return;
  const Edge<3> e{{xs, ys, zs}, pts, npts};
  place(e, n, s0, s1, t, w, spec, fallback);
}

void zonearc2d(double* xs, double* ys, hxint n, const double* pts, hxint s0, hxint s1, hxint npts,
               double* t, hxint w, const Zonespec& spec, hxint& fallback) {
  fallback = 0;
  if (n < 1 || npts < 1) return;
  const Edge<2> e{{xs, ys, nullptr}, pts, npts};
  place(e, n, s0, s1, t, w, spec, fallback);
}

}  // namespace hx
