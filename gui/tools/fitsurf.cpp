// The point-set editor's fitted surface from its boundary: see fitsurf.h.
#include "gui/tools/fitsurf.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/curves/bspline.h"

namespace hx {

namespace {

// Builds a surface record from four boundary curves and fills the inside of a net or grid from its
// border. bndmerge turns opposite curves the same way, gives them common knots through merge, and
// has bndnet lay their control points along the border of the net. The interior stays zero until
// fitblend runs. One blend template does the filling for netblend, gridblend and fitblend, reading
// the border and writing interior points alone.
struct Work {
  // t holds r knots and p holds n control points of three values; knot insertion has to keep all
  // four in step.
  std::vector<double> t, p;
  hxint r = 0, n = 0;
};

// The point array is cut or zero-filled to the count that the knots imply, so later code can rely
// on 3n values.
Work curve(const Bndcurve& c, hxint p, bool reverse) {
  Work w;
  w.t = c.knots, w.p = c.pts;
  w.r = static_cast<hxint>(w.t.size());
  w.n = w.r - p - 1;
  w.p.resize(static_cast<std::size_t>(3 * std::max<hxint>(w.n, 0)));
  if (reverse) {
    std::reverse(w.t.begin(), w.t.end());
    // Reversal maps k to 1 - k and thus relies on knots over 0 .. 1: 0 0 0.3 1 1 becomes 0 0 0.7 1
    // 1, still ascending.
    for (double& k : w.t) k = 1.0 - k;
    for (hxint a = 0, b = w.n - 1; a < b; ++a, --b)
      for (int c3 = 0; c3 < 3; ++c3) std::swap(w.p[static_cast<std::size_t>(3 * a + c3)], w.p[static_cast<std::size_t>(3 * b + c3)]);
  }
  return w;
}

// The merge offers interior knots only, which the insertion never refuses.
void insert(Work& w, double u) { static_cast<void>(bsplknotins(w.t, w.r, w.p, 3, w.n, u)); }

// Every interior knot of either curve put into both; knots within 1e-7
// are one. The walks run over the knots as they were before the merge.
void merge(Work& a, Work& b, hxint p) {
  const std::vector<double> ta = a.t, tb = b.t;
  // The index of the first end knot, so the interior ones are p + 1 .. ea - 1. For p = 3 and 9
  // knots ea is 5 and the one interior knot is at 4.
  const auto ea = static_cast<std::size_t>(static_cast<hxint>(ta.size()) - p - 1);
  const auto eb = static_cast<std::size_t>(static_cast<hxint>(tb.size()) - p - 1);
  std::size_t ia = static_cast<std::size_t>(p + 1), ib = ia;
  // A walk that has reached its end knot stays there while the other curve's remaining interior
  // knots are inserted. With interiors 0.25 0.5 and 0.5, the second curve gains 0.25 and then 0.5
  // pairs up; a knot held twice by one curve ends up twice in both.
  while (ia <= ea && ib <= eb && !(ia == ea && ib == eb)) {
    const double x = ta[ia], y = tb[ib];
    if (std::fabs(x - y) <= 1e-7) {
      if (ia == ea || ib == eb) break;
      ++ia, ++ib;
    } else if (x > y) {
      insert(a, y);
      ++ib;
    } else {
      insert(b, x);
      ++ia;
    }
  }
}

double dist(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The blend over a net reached through P(i, j, c), 1-based.
template <class Net>
void blend(Net P, hxint nu, hxint nv) {
  // A net with fewer than 3 points in a direction has no interior to fill.
  if (nu < 3 || nv < 3) return;
  auto pt = [&](hxint i, hxint j, double* v) {
    for (int c = 0; c < 3; ++c) v[c] = P(i, j, c);
  };
  // Weights by index, not by knot: for nu = 5 they run 1, 0.75, 0.5, 0.25, 0. Slot 0 stays unused
  // to match the indices from 1.
  std::vector<double> su(static_cast<std::size_t>(nu + 1)), sv(static_cast<std::size_t>(nv + 1));
  for (hxint i = 1; i <= nu; ++i) su[static_cast<std::size_t>(i)] = static_cast<double>(nu - i) / static_cast<double>(nu - 1);
  for (hxint j = 1; j <= nv; ++j) sv[static_cast<std::size_t>(j)] = static_cast<double>(nv - j) / static_cast<double>(nv - 1);
  double c11[3], cn1[3], c1n[3], cnn[3];
  pt(1, 1, c11), pt(nu, 1, cn1), pt(1, nv, c1n), pt(nu, nv, cnn);
  // The chords of the bottom, top, left and right borders, in that order.
  const double g = dist(cn1, c11), A = dist(cnn, c1n), B = dist(c1n, c11), D = dist(cnn, cn1);
  for (hxint j = 2; j < nv; ++j)
    for (hxint i = 2; i < nu; ++i) {
      const double u = su[static_cast<std::size_t>(i)], v = sv[static_cast<std::size_t>(j)];
      double pb[3], pt2[3], pl[3], pr[3];
      pt(i, 1, pb), pt(i, nv, pt2), pt(1, j, pl), pt(nu, j, pr);
      // The width of the patch at this point, from bottom to top and from left to right.
      const double I = dist(pt2, pb), S = dist(pr, pl);
      double L[3], R[3], Bt[3], Tp[3], out[3];
      for (int c = 0; c < 3; ++c) {
        L[c] = pl[c], R[c] = pr[c], Bt[c] = pb[c], Tp[c] = pt2[c];
        // Where the patch is narrower than a border's chord, the border is
        // pulled towards the chord (a zero chord never divides).
        if (B > I) L[c] = (I / B) * pl[c] + (1 - I / B) * (v * c11[c] + (1 - v) * c1n[c]);
        // With D = 4 and I = 1 a quarter of the border point is kept and three quarters come from
        // the chord.
        if (D > I) R[c] = (I / D) * pr[c] + (1 - I / D) * (v * cn1[c] + (1 - v) * cnn[c]);
        if (g > S) Bt[c] = (S / g) * pb[c] + (1 - S / g) * (u * c11[c] + (1 - u) * cn1[c]);
        if (A > S) Tp[c] = (S / A) * pt2[c] + (1 - S / A) * (u * c1n[c] + (1 - u) * cnn[c]);
        // The Coons patch: the two blends of opposite borders each contain the bilinear surface of
        // the corners, so it is taken away once.
        out[c] = u * L[c] + (1 - u) * R[c] + v * Bt[c] + (1 - v) * Tp[c] -
                 (v * u * c11[c] + v * (1 - u) * cn1[c] + (1 - v) * u * c1n[c] + (1 - v) * (1 - u) * cnn[c]);
      }
      for (int c = 0; c < 3; ++c) P(i, j, c) = out[c];
    }
}

}  // namespace

hxint fitsurfsize(const Fitsurf& f) { return 4 + f.mu + f.mv + 3 * f.nu() * f.nv(); }

// Room for the case that opposite curves share no interior knot; shared ones make the record
// smaller. For p = 3, curves of 9 and 10 knots have 1 and 2 interior knots, so a = 8 + 3 = 11.
hxint bndsize(const hxint m[4], hxint p) {
  const hxint a = m[0] + m[2] - 2 * p - 2, c = m[1] + m[3] - 2 * p - 2;
  return a + c + 3 * (a - p - 1) * (c - p - 1) + 4;
}

// The curves come as bottom, right, top, left. The last two are reversed so that opposite curves
// run the same way, without which neither their knots nor their points would correspond.
Fitsurf bndmerge(const Bndcurve c[4], hxint p) {
  Work w[4] = {curve(c[0], p, false), curve(c[1], p, false), curve(c[2], p, true), curve(c[3], p, true)};
  merge(w[0], w[2], p);
  merge(w[1], w[3], p);
  Fitsurf f;
  f.mu = w[0].r, f.mv = w[1].r, f.pu = f.pv = p;
  // Knots matched within the tolerance may differ slightly between opposite curves; the bottom and
  // right curves' values are the ones kept.
  f.ku = w[0].t, f.kv = w[1].t;
  f.net.assign(static_cast<std::size_t>(3 * std::max<hxint>(f.nu(), 0) * std::max<hxint>(f.nv(), 0)), 0.0);
  // Opposite curves have the same counts after the merge.
  if (f.nu() >= 1 && f.nv() >= 1 && w[2].n == f.nu() && w[3].n == f.nv())
    bndnet(w[0].p.data(), w[1].p.data(), w[2].p.data(), w[3].p.data(), f.nu(), f.nv(), f.net.data());
  return f;
}

// Left and right are written last, so the corners come from them where the curves do not quite
// meet. net must have room for 3 nu nv values.
void bndnet(const double* bottom, const double* right, const double* top, const double* left, hxint nu, hxint nv,
            double* net) {
  std::fill(net, net + 3 * nu * nv, 0.0);
  auto P = [&](hxint i, hxint j) { return net + 3 * ((j - 1) * nu + (i - 1)); };
  for (hxint i = 1; i <= nu; ++i)
    for (int c = 0; c < 3; ++c) P(i, 1)[c] = bottom[3 * (i - 1) + c], P(i, nv)[c] = top[3 * (i - 1) + c];
  for (hxint j = 1; j <= nv; ++j)
    for (int c = 0; c < 3; ++c) P(nu, j)[c] = right[3 * (j - 1) + c], P(1, j)[c] = left[3 * (j - 1) + c];
}

void netblend(double* net, hxint nu, hxint nv) {
  blend([&](hxint i, hxint j, int c) -> double& { return net[3 * ((j - 1) * nu + (i - 1)) + c]; }, nu, nv);
}

// The same blend as netblend for coordinates kept in three separate arrays; the accessor returns a
// reference, so the results go straight into them.
void gridblend(double* x, double* y, double* z, hxint nu, hxint nv) {
  double* xyz[3] = {x, y, z};
  blend([&](hxint i, hxint j, int c) -> double& { return xyz[c][(j - 1) * nu + (i - 1)]; }, nu, nv);
}

void fitblend(Fitsurf& f) { netblend(f.net.data(), f.nu(), f.nv()); }

}  // namespace hx
