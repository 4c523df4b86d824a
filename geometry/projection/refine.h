// The exact refinement of the projection: a point that the closest-point
// search has put on the facetted image of a parametric surface is moved
// onto the true surface by a damped Newton iteration in the surface's
// parameters, from the parameters of the cell it was found in. Members:
// the hermite patch surfaces, the spline and NURBS surfaces through points
// (their definition kept after their grid block), the IGES surfaces and
// the IGES NURBS surfaces (through the IGES evaluators); and the surface of
// a face of the current part's own mesh, searched quad by quad.
//
// Every member moves the point in place (in the frame of its evaluator),
// returns the unit normal and a status: 0, or 1 when the tangent system
// became singular with derivatives of equal length (point and normal then
// as they were). Parameters are in and out; tol bounds the parameter step
// at which the iteration stops, maxiter the iterations. A non-zero d puts
// the result on the surface moved by d along its normal.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// A hermite patch surface: nu u breakpoints, nv v breakpoints, then 48
// reals a patch (16 coefficients of x, of y, of z; coefficient a + 4b of
// s^a t^b, s and t the distances from the patch's first breakpoints), patch
// (i, j) at word 48 ((i - 1) + (j - 1)(nu - 1)) + 1. The data is read from
// array 46 from element `first` (nu, nv, the u values, the v values, the
// patches).
struct Hermdata {
  hxint first = 0;
};
// The point and the derivatives along the normalised parameters (u, v in
// [0, 1]) of the hermite surface (patchsrfat; zero when its data are not
// whole).
void hermpatcheval(const Hermdata& h, double u, double v, Vec3& s, Vec3& su, Vec3& sv);
// collmask: 1 the edge u = 0 collapses to a pole, 2 u = 1, 4 v = 0, 8 v = 1.
[[nodiscard]] hxint hermrefine(const Hermdata& h, double& u, double& v, Vec3& p, Vec3& n,
                               double tol, hxint maxiter, hxint collmask, double d);

// A NURBS surface: orders, control-point counts (i fastest), knots,
// weights, control points and the parameter box; evaluated with its first
// derivatives.
struct Nurbsdef {
  hxint ku = 0, kv = 0, cu = 0, cv = 0;
  bool rational = false;
  std::vector<double> uknot, vknot, weight, ctl;  // ctl: x, y, z triples
  double umin = 0, umax = 1, vmin = 0, vmax = 1;
  void eval(double u, double v, Vec3& s, Vec3& su, Vec3& sv) const;
};
// The definition block of a spline surface through points, after array-46
// position pos (orders, counts, the polynomial flag, 0, the normal offset,
// the knots, weights, control points and the four range words).
bool nurbsdefof(hxint pos, Nurbsdef& def, double& offset);
// The spline surfaces through points (types 29, 87-101).
[[nodiscard]] hxint splrefine(const Nurbsdef& def, double& u, double& v, Vec3& p, Vec3& n,
                              double tol, hxint maxiter, double d);

// The IGES NURBS surfaces (IGES NURBS table entry srf): in the surface's own
// IGES frame; and the other IGES surfaces (other-surface table entry srf)
// over [0, 1]^2. Without the entity's evaluator the point stays (status 1).
[[nodiscard]] hxint nurbsrefine(hxint srf, double& u, double& v, Vec3& p, Vec3& n, double tol,
                                hxint maxiter, double d);
[[nodiscard]] hxint igesrefine(hxint srf, double& u, double& v, Vec3& p, Vec3& n, double tol,
                               hxint maxiter, double d, hxint collmask);

// The face i1..i2, j1..j2, k1..k2 (one index constant) of the current
// part's mesh: the point moves to the nearest point of its quads (node step
// and cylindrical coordinates of the part), the normal towards increasing
// values of the constant index for a right-handed mesh; the settings of
// the best quad's first corner are written. Status 1 for a region that is
// no face, or an empty face (point and normal untouched).
[[nodiscard]] hxint partfaceproj(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2,
                                 Vec3& p, Vec3& n);

}  // namespace hx
