// The length scale and the edge-ratio arrays of a part: see partscale.h.
#include "partphase/build/partscale.h"

#include <cmath>

#include "input/coordsys.h"
#include "part/partidx.h"
#include "partphase/build/buildstate.h"
#include "part/delflags.h"
#include "part/precstore.h"

namespace hx {

namespace {

// An entry of the reduced index list can be negative; its magnitude is the full index, so -7 gives
// 7. A 0 entry comes back as 0, which scale takes as no index and skips.
hxint full(int d, hxint r) {
  const hxint v = idxtab.red[d][r - 1];
  return v < 0 ? -v : v;
}

// The Cartesian position of node (i, j, k).
void cartesian(const Nodegrid& g, hxint i, hxint j, hxint k, double p[3]) {
  const hxint at = g.at(i, j, k);
  for (int d = 0; d < 3; ++d) p[d] = g.get(d, at);
  // Each view starts at one entry of p, so the conversion is made in place. Without it the squared
  // differences in scale would add angles to lengths.
  if (genstate.coordkind == 2) cyl2cartloc(Realout(&p[0]), Realout(&p[1]), Realout(&p[2]), 1);
}

// The scale over the edges of dirs directions: 3 for a part, 2 for a plate
// or disk (its one layer k = 1, its third coordinate 0).
double scale(const Nodegrid& g, int dirs) {
  // S gathers n ln(c / n) and W gathers n over the edges. An edge of length 6 with 3 elements and
  // one of length 8 with 1 give (3 ln 2 + ln 8) / 4, so the result is 2 to the power 1.5, about
  // 2.83.
  double S = 0.0;
  hxint W = 0;
  const bool plate = dirs == 2;
  const hxint nr[3] = {idxtab.nred[0], idxtab.nred[1], plate ? 1 : idxtab.nred[2]};
  // A plate has the single index 1 in its third direction, given here without reading the reduced
  // list of k.
  auto fullof = [plate](int d, hxint r) { return plate && d == 2 ? hxint{1} : full(d, r); };
  // Direction d of the edges; the two other directions in the order of the
  // walk: i edges over (j, k), j edges over (i, k), k edges over (i, j).
  for (int d = 0; d < dirs; ++d) {
    const int o1 = d == 0 ? 1 : 0;
    const int o2 = d == 2 ? 1 : 2;
    for (hxint a = 1; a <= nr[o1]; ++a)
      for (hxint b = 1; b <= nr[o2]; ++b)
        for (hxint p = 1; p < nr[d]; ++p) {
          const hxint f1 = fullof(d, p), f2 = fullof(d, p + 1), e1 = fullof(o1, a), e2 = fullof(o2, b);
          if (f1 == 0 || f2 == 0 || e1 == 0 || e2 == 0) continue;
          hxint red[3];
          red[d] = p;
          red[o1] = a;
          red[o2] = b;
          hxint count = 0;
          // The edge is asked for by its direction, counted from 1, and the reduced indices of its
          // low end; one that is not present adds nothing to the mean.
          if (!bfgetedge(d + 1, red[0], red[1], red[2], count)) continue;
          hxint lo[3], hi[3];
          lo[d] = f1;
          hi[d] = f2;
          lo[o1] = hi[o1] = e1;
          lo[o2] = hi[o2] = e2;
          double pa[3], pb[3];
          cartesian(g, lo[0], lo[1], lo[2], pa);
          cartesian(g, hi[0], hi[1], hi[2], pb);
          double s = 0.0;
          for (int c = 0; c < 3; ++c) s += (pb[c] - pa[c]) * (pb[c] - pa[c]);
          const double c = s > 0.0 ? std::sqrt(s) : 0.0;
          const hxint n = f2 - f1;
          // An edge collapsed to a point has no logarithm, and n divides, so both must be above 0.
          if (c > 0.0 && n > 0) {
            S += static_cast<double>(n) * std::log(c / static_cast<double>(n));
            W += n;
          }
        }
  }
  return W == 0 ? 1e-4 : std::exp(S / static_cast<double>(W));
}

}  // namespace

double partscale(const Nodegrid& g) { return scale(g, 3); }

double partscale2d(const Nodegrid& g) { return scale(g, 2); }

void edgeratios(Realout ai, Realout aj, Realout ak, hxint nri, hxint nrj, hxint nrk) {
  const hxint n = nri * nrj * nrk;
  for (hxint w = 1; w <= n; ++w) {
    ai.set(w, 0.0);
    aj.set(w, 0.0);
    ak.set(w, 0.0);
  }
  // Positions count from 1 with a fastest: for nri 4 and nrj 3, point (2, 3, 2) is 2 + 4 (2 + 3) =
  // 22.
  auto at = [&](hxint a, hxint b, hxint c) { return a + nri * ((b - 1) + nrj * (c - 1)); };
  auto valid = [&](hxint a, hxint b, hxint c) {
    return a >= 1 && b >= 1 && c >= 1 && a <= nri && b <= nrj && c <= nrk;
  };
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::spacing)) {
    if (pb(Spacingw::kind) != spacing::ratio) continue;
    const hxint i1 = pb(Regionw::i1), j1 = pb(Regionw::j1), k1 = pb(Regionw::k1),
                i2 = pb(Regionw::i2), j2 = pb(Regionw::j2), k2 = pb(Regionw::k2);
    const double v = pb(Spacingw::value);
    if (i1 < i2) {
      // A ratio belongs to the interval that starts at a point, so the high end gets none: a
      // record from 2 to 5 fills 2, 3 and 4. Points outside the arrays are passed over one by one,
      // the rest of the record still counts.
      for (hxint a = i1; a <= i2 - 1; ++a)
        if (valid(a, j1, k1)) ai.set(at(a, j1, k1), v);
    } else if (j1 < j2) {
      for (hxint b = j1; b <= j2 - 1; ++b)
        if (valid(i1, b, k1)) aj.set(at(i1, b, k1), v);
    } else {
      // A record that runs in neither i nor j ends here; with k1 equal to k2 the loop is empty and
      // nothing is set.
      for (hxint c = k1; c <= k2 - 1; ++c)
        if (valid(i1, j1, c)) ak.set(at(i1, j1, c), v);
    }
  }
}

void edgeratios2d(Realout ai, Realout aj, hxint nri, hxint nrj) {
  for (hxint w = 1; w <= nri * nrj; ++w) {
    ai.set(w, 0.0);
    aj.set(w, 0.0);
  }
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::spacing)) {
    if (pb(Spacingw::kind) != spacing::ratio) continue;
    const hxint i1 = pb(Regionw::i1), j1 = pb(Regionw::j1), i2 = pb(Regionw::i2), j2 = pb(Regionw::j2);
    const double v = pb(Spacingw::value);
    if (i1 < i2) {
      for (hxint a = i1; a <= i2 - 1; ++a)
        if (a >= 1 && a <= nri && j1 >= 1 && j1 <= nrj) ai.set(a + nri * (j1 - 1), v);
    } else {
      for (hxint b = j1; b <= j2 - 1; ++b)
        if (i1 >= 1 && i1 <= nri && b >= 1 && b <= nrj) aj.set(i1 + nri * (b - 1), v);
    }
  }
}

}  // namespace hx
