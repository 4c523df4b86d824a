// Expression curves and B-spline curves turned into polylines: "3dfunc"
// reads a range of u and three expressions x(u), y(u), z(u); the B-spline
// and NURBS curves of "bsp3" and "nrb3" are evaluated at their knots; both
// are refined by the adaptive polyline of the spline kernels.
#pragma once

#include <vector>

#include "core/types.h"
#include "input/formula.h"

namespace hx {

// A curve of three compiled expressions in u over [umin, umax].
struct Exprcurve {
  Exprcode x, y, z;
  double umin = 0.0, umax = 0.0;
};

// Reads " minimum u:", " maximum u:" and the three expressions; status 0 with
// the samples (u, then x, y, z interleaved per sample) and their count; 1
// after a parse error (reported, nothing computed); -1 when the input ended.
[[nodiscard]] hxint exprcurvecmd(std::vector<double>& u, std::vector<double>& xyz);
// The adaptive samples of an expression curve with the tolerance factor:
// nine initial samples, no parameter-span drop, no component cut.
void exprcurvesample(const Exprcurve& e, double factor, std::vector<double>& u,
                     std::vector<double>& xyz);

// The adaptive polyline of the B-spline (weights w, first 0 for a polynomial
// curve) on knots t(1..m) with n control points, initial samples at t(k) ..
// t(n + 1) (the mean of the last two added before the last when their count
// is even); knotpts receives the curve's points at those knots. coordflag 2:
// the control points are cylindrical in the active local system. Returns the
// polyline, x, y, z interleaved.
std::vector<double> bsplcurvesample(const double* t, hxint m, const double* p, const double* w,
                                    hxint n, std::vector<double>& knotpts, double factor,
                                    hxint coordflag);

}  // namespace hx
