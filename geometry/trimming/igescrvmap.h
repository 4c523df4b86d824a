// Trimming curves given in a surface's parameters sampled into closed
// parameter-plane loops: the curve is split at the midpoints of its
// intervals until the image of every chord on the surface lies within a
// relative tolerance of the image of the curve, the joints of composite
// curves are kept sharp, points that add nothing are dropped, and the loop
// is closed. igescrvmap serves NURBS surfaces (its polygon in the surface's
// own parameters, crease knots reported); igescrvsrfmap the other IGES
// surfaces (a trimming boundary in the unit square with its surface points).
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// A surface point (unplaced) at (u, v).
using Uvpoint = std::function<Vec3(double u, double v)>;

// The placement of surface points: p = R p' + T, R by columns.
struct Uvplace {
  double R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double T[3] = {0, 0, 0};
};

// A trimming boundary: u, v in the parameter plane and the surface point
// x, y, z of each, the lists of one length; its sections (1-based starts,
// the last entry the point count).
struct Trimbnd {
  std::vector<double> u, v, x, y, z;
  std::vector<hxint> secs;
  hxint count() const { return static_cast<hxint>(u.size()); }
};

// The statuses of igescrvmap: a closed polygon; a curve point outside the
// domain by more than 2% of its diagonal; a closed polygon on a surface
// with crease knots; a curve that is not closed and whose ends do not cross.
inline constexpr hxint crvmapok = 0, crvmapoutside = 1, crvmapcrease = 2, crvmapopen = 3;

// The NURBS surface a parameter-space curve lies on: its point, orders,
// control point counts, knots (nu + ku u knots, then nv + kv v knots) and
// domain [umin, umax] x [vmin, vmax].
struct Uvnurbs {
  Uvpoint at;
  hxint ku = 0, kv = 0, nu = 0, nv = 0;
  std::vector<double> uknot, vknot;
  double umin = 0, umax = 1, vmin = 0, vmax = 1;
};

// Curve c of the curve table sampled on the surface: the polygon in u, v
// of out (x, y, z left empty) with its sections (1, each later member's
// start, the count); uvbox (umin, umax, vmin, vmax) and box (xmin .. zmax)
// extended. The outputs mean nothing for crvmapoutside.
[[nodiscard]] hxint igescrvmap(hxint c, const Uvplace& place, double reltol, const Uvnurbs& srf, Trimbnd& out,
                               double uvbox[4], double box[6]);

// The member breaks b(1..m+1) of curve c, at b[0..m]: 0, the partial sums
// of a composite's member weights over their total, 1; m = 1 (b = 0, 1) for
// any other curve or a composite of no length. Makes c current.
void crvbreaks(hxint c, std::vector<double>& b, hxint& m);

// The first step h of a composite member [a, e]: 1e-4 of its length,
// doubled while e - h equals e or while two of the points pt gives at a, a
// + h, a + 2h (or at e, e - h, e - 2h) coincide within 5e-6 relative,
// halved once when the member is too short for it. False when pt fails.
[[nodiscard]] bool memberstep(double a, double e, const std::function<bool(double, Vec3&)>& pt, double& h);

// Two neighbours' parameters within 1e-5 relative: the sample between them
// is not judged.
[[nodiscard]] bool closeparams(double a, double c);
// The deviation of a sample's point p from the middle of its neighbours'
// points a and c, each coordinate difference within 1e-9 of the larger
// magnitude counted as none.
double middev(const Vec3& p, const Vec3& a, const Vec3& c);

// The statuses of igescrvsrfmap: a loop; a sample outside the unit square
// by more than 0.02.
inline constexpr hxint crvsrfok = 0, crvsrfoutside = 1;

// The window [ua, ub] x [va, vb] a curve's points refer to; swap exchanges
// a point's two coordinates first (bit 0 of the caller's flag word).
struct Uvwindow {
  double ua = 0, ub = 1, va = 0, vb = 1;
  bool swap = false;
};

// Curve c on another IGES surface (at, its point over the unit square, the
// offset already applied): the trimming boundary in the unit square with
// its surface points placed, its sections; the boxes extended.
[[nodiscard]] hxint igescrvsrfmap(hxint c, const Uvplace& place, const Uvpoint& at, double reltol,
                                  const Uvwindow& win, Trimbnd& out, double uvbox[4], double box[6]);

}  // namespace hx
