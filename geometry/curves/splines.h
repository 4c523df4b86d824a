// Cubic spline kernels of the 3D curves: the interpolating cubic spline
// through 3-D points at given parameters (its second derivatives), the
// response of the spline system to its end slopes alone, its evaluation
// with a remembered interval, and the adaptive polyline that turns a curve
// into the point list the rest of the system works with. Plain numerics on
// the caller's arrays: nothing here prints or fails with a message.
//
// Knots t(1..n) strictly increasing, n >= 2; points and second derivatives
// three reals a point (x, y, z, x, y, z, ...). An end slope whose first
// component exceeds 9.9e29 is a natural end (zero second derivative).
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"

namespace hx {

// The value passed for an end slope that is not given.
inline constexpr double splnotgiven = 1.0e30;
inline bool splnatural(const double* slope) { return slope[0] > 9.9e29; }

// The second derivatives d (3n) of the spline through p at t with the start
// and end slopes s1 and sn (3 each); u is scratch of 3n reals.
void splinexyz(const double* t, const double* p, hxint n, const double* s1, const double* sn,
               double* d, double* u);
// The second derivatives d (n) of the system with every data value 0 and the
// scalar end slopes s1, sn (above 9.9e29: natural); u scratch of n reals.
void splend2nd(const double* t, hxint n, double s1, double sn, double* d, double* u);

// The interval (lo, hi) of the last evaluation, knot indices from 1; each
// user of the evaluation keeps its own.
struct Splinterval {
  hxint lo = 1, hi = 1;
};
// The point q of the spline at parameter x (below t(1) or from t(n) on the
// end cubics extrapolate); splintderiv also gives dP/dt.
void splintxyz(Splinterval& at, const double* t, const double* p, const double* d, hxint n,
               double x, double* q);
void splintderiv(Splinterval& at, const double* t, const double* p, const double* d, hxint n,
                 double x, double* q, double* dq);

// The adaptive polyline of a parametric curve, shared by the spline, the
// B-spline and the expression samplers: the initial parameters in order
// with states alternating fixed and refine, then passes that bisect the
// intervals next to refine samples and judge the new samples against their
// neighbours' chord, with the tolerance factor times the diagonal of the box
// of the samples before the pass (times 1 when it is 0), while the count
// after a pass plus twice the number inserted stays below 5000.
struct Adaptsample {
  // Evaluates the samples at the parameters (xyz out, three per sample);
  // sel marks the samples to evaluate (all on the first call).
  std::function<void(const std::vector<double>& par, const std::vector<char>& sel,
                     std::vector<double>& xyz)>
      eval;
  bool spandrop = true;      // drop a sample whose neighbours' parameters are within 1e-5
  bool componentcut = true;  // a deviation component within 1e-5 of the values compared is 0
};
// The kept samples: their parameters and points (x, y, z interleaved).
void adaptsample(const Adaptsample& a, std::vector<double> par, double factor,
                 std::vector<double>& outpar, std::vector<double>& outxyz);

// The initial parameters of the spline samplers: the knots t(1..n) and, in
// each interval, its three Gauss-Legendre positions, 4n - 3 in order.
std::vector<double> splineseeds(const double* t, hxint n);

// A sample's point (x, y, z) from cylindrical coordinates (radius, angle in
// degrees, z) in the active local system to global Cartesian ones.
void cylsampletoglobal(double* q);

// The spline's polyline with the tolerance factor (1e-5 for the edges, 1e-5
// times getol for the curve command): initial samples at the knots and
// three Gauss-Legendre positions in each interval. coordflag 2: the spline's
// points are cylindrical (radius, angle in degrees, z) in the active local
// system; the samples, their box and the deviations are then Cartesian.
// Returns the samples' points, x, y, z interleaved.
std::vector<double> crv3dsample(const double* t, const double* p, const double* d, hxint n,
                                double factor, hxint coordflag);

}  // namespace hx
