// The fragment network seen as a planar graph in the surface parameters
// (u, v): the ring neighbours of a node, segment normals, the side of a
// segment a direction leaves on, the parameter where a coordinate crosses a
// cell border, and point-to-segment distances in (u, v) and in space.
#pragma once

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The far node after p (mode 0) or before p (mode 1) in n's ring; p must
// be a far node of n's ring (else p, or the ring's first far node).
hxint nextconnected(const Qmnet& net, hxint p, hxint n, hxint mode);
// The unit normal in (u, v) of a-b, of b-d, or at the corner b of a-b-d
// (the directions turned a quarter turn clockwise), negated when neg.
void segnormal(const Qmnet& net, hxint a, hxint b, hxint d, bool neg, double& nu, double& nv);
// 1 when b - a points to the left of p->q (mode 1: also when b's connector
// to a is never walked), else 0.
hxint sidetest(const Qmnet& net, hxint a, hxint b, hxint mode, double pu, double pv, double qu, double qv);
// The parameter t >= 0 at which a coordinate running from a (t 0) to b
// (t 1) reaches c; 1e30 when it never does.
double gridcross(double a, double b, double c);
// The parameter t along p1-p2 where it meets the line through q1 and q2:
// false (t unchanged) when the two are parallel or degenerate.
[[nodiscard]] bool lineparam2d(double& t, double p1u, double p1v, double p2u, double p2v, double q1u, double q1v,
                               double q2u, double q2v);
double ptsegdist2(double pu, double pv, double au, double av, double bu, double bv);
double ptsegdist3(double px, double py, double pz, double ax, double ay, double az, double bx, double by, double bz);

}  // namespace hx
