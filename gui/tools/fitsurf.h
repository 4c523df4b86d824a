// The point-set editor's fitted surface: a non-rational tensor-product
// B-spline surface whose border is the four fitted boundary curves, put
// together by merging the knots of opposite curves, its interior control
// points first blended from the border (a Coons patch pulled towards the
// chords where the patch is narrow) and then fitted to the points.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// Knots in u (mu) and v (mv), degrees pu, pv, and the control net P(i, j)
// (i = 1..nu fastest, then j = 1..nv) as x, y, z; nu = mu - pu - 1.
struct Fitsurf {
  hxint mu = 0, mv = 0, pu = 3, pv = 3;
  std::vector<double> ku, kv, net;
  hxint nu() const { return mu - pu - 1; }
  hxint nv() const { return mv - pv - 1; }
  double* at(hxint i, hxint j) { return net.data() + 3 * ((j - 1) * nu() + (i - 1)); }
  const double* at(hxint i, hxint j) const { return net.data() + 3 * ((j - 1) * nu() + (i - 1)); }
};
// The words of the record: 4 + mu + mv + 3 nu nv.
hxint fitsurfsize(const Fitsurf& f);

// One fitted boundary curve: a clamped knot vector on [0, 1] and its
// control polygon (x, y, z a point). The four run round the patch as a
// loop: along v = 0, along u = 1, back along v = 1, back along u = 0.
struct Bndcurve {
  std::vector<double> knots, pts;
};
// The record's size bound from the curves' knot counts m and degree p.
hxint bndsize(const hxint m[4], hxint p);
// The surface of the four curves of degree p: curves 3 and 4 reversed, the
// knots of opposite curves merged (knots within 1e-7 are one) by knot
// insertion, the border set by bndnet, the interior 0.
Fitsurf bndmerge(const Bndcurve c[4], hxint p);
// The border of an nu x nv net from the bottom (nu points), right (nv),
// top (nu) and left (nv) point lists, the columns last (the corners are
// the right and left lists'); the interior cleared.
void bndnet(const double* bottom, const double* right, const double* top, const double* left, hxint nu, hxint nv,
            double* net);
// The interior of a net of 3-vectors blended from its border; the same on
// a grid held as three coordinate arrays (i fastest); fitblend on a record.
void netblend(double* net, hxint nu, hxint nv);
void gridblend(double* x, double* y, double* z, hxint nu, hxint nv);
void fitblend(Fitsurf& f);

}  // namespace hx
