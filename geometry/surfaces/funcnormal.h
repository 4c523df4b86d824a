// The exact normal of a "function" surface: for a point in space, the unit
// normal and the two tangents (the derivatives by u and by v) of the
// surface of the three expressions at its point nearest the given one, the
// grid search's cell refined on the expressions (funcrefine). The point is
// not moved. The projection onto "function" surfaces uses the grid alone;
// nothing calls this yet.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "input/formula.h"

namespace hx {

// What the refinement reads of a "function" surface's record: the u values
// of its grid lines along the first direction, the v values along the
// second, the three compiled expressions and the placement (t1, t2, t3,
// a11 .. a33 by rows: x' = A x + t).
struct Funcsurf {
  std::vector<double> u, v;
  Exprcode fx[3];
  double xf[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
};
// The record of "function" surface n; false when n is no such surface or
// its record is short.
bool funcsurfof(hxint n, Funcsurf& f);

// The expressions' point at (u, v) placed by the surface's placement.
Vec3 frameapply(const Funcsurf& f, double u, double v);

// Refines (u, v) (in/out) towards the surface point nearest pt: Newton-like
// steps along the unit direction to pt, the derivatives by differences of
// 1e-10 of the parameter ranges (one-sided at the ends), the parameters
// held to their ranges; from the fifth pass converged when the point moved
// by at most tol (a squared length), given up after 60. Status 0 with pu,
// pv and the unit normal pu x pv; 1 (the outputs untouched) when it does
// not converge.
[[nodiscard]] hxint funcrefine(const Funcsurf& f, double& u, double& v, Vec3 pt, Vec3& pu, Vec3& pv,
                               Vec3& nrm, double tol);

// The exact tangents and normal of surface n at its point nearest pt.
// Status 0; the grid search's non-zero status (nrm its normal); 1 when n is
// no "function" surface or the refinement does not converge.
[[nodiscard]] hxint funcnormal(hxint n, Vec3 pt, Vec3& pu, Vec3& pv, Vec3& nrm);

}  // namespace hx
