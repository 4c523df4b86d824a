// Node placement along a polyline: the nodes of one edge of a part placed
// on a stretch of a polyline by a node distribution, first by arc length,
// then (unless the stretch is sharply bent) moved until the chords between
// neighbouring nodes follow the distribution, and for quadratic parts the
// mid-side nodes placed last. zonearc2d is the same in the plane, for the
// edges of plate and disk parts.
#pragma once

#include "core/types.h"

namespace hx {

// The distribution: 0 the fractions t are given; 1 one element thickness T1
// (positive the first element, negative minus the last one's); 2 the first
// and last thicknesses T1 and T2 (t is then made here).
struct Zonespec {
  hxint mode = 0;
  double t1 = 0.0, t2 = 0.0;
  hxint curve = 0;  // the curve number for the messages
};

// The n node positions of the edge (node step of the build; corner nodes 1,
// 1 + s, ..., n) into xs, ys, zs,
// along the polyline pts of npts points from point s0 to point s1 in
// direction w (+1 towards higher indices; -1 towards lower ones, passing
// from point 1 to point npts). t holds the (n - 1)/s + 1 fractions of the
// corner nodes. fallback becomes 1 when the thicknesses cannot be honoured
// and the uniform distribution was used instead.
void zonearc(double* xs, double* ys, double* zs, hxint n, const double* pts, hxint s0, hxint s1,
             hxint npts, double* t, hxint w, const Zonespec& spec, hxint& fallback);
// The plane form: pts holds (x, y) pairs.
void zonearc2d(double* xs, double* ys, hxint n, const double* pts, hxint s0, hxint s1, hxint npts,
               double* t, hxint w, const Zonespec& spec, hxint& fallback);

}  // namespace hx
