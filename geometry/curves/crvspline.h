// The spline segments of the 3D curve command: "csp3" (an interpolating
// cubic spline through typed points with free, given, continued or closed
// ends), "bsp3" (a B-spline curve from knots and control points) and "nrb3"
// (the same with weights). The input of the last spline segment stays in
// splinedata, which the expression language offers as built-in data arrays.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The last spline segment: type 1 cubic spline (order 4), 2 B-spline, 3 NURBS;
// 0 while none has been defined. The lists hold at most the room of the
// record (splinedatamax); a longer input keeps its first entries here.
struct Splinedata {
  hxint type = 0;
  hxint curve = 0;  // crvlastnum when the spline was entered
  hxint order = 0;
  std::vector<double> knots;          // "csp3": the parameters of its points
  std::vector<double> knotpoints;     // x, y, z of each point at a distinct knot
  std::vector<double> controlpoints;  // x, y, z of each control point
  std::vector<double> weights;
};
namespace geometry {
inline Splinedata splinedata;  // the mutable instance: geometry/ only
}
inline const Splinedata& splinedata = geometry::splinedata;

// The room of the record's lists.
namespace splinedatamax {
inline constexpr hxint knots = 996;
inline constexpr hxint cubicpoints = 999;
inline constexpr hxint controlpoints = 1000;
inline constexpr hxint weights = 1000;
}  // namespace splinedatamax

// The per-run reset of the state of this file (registered at start-up by
// geometry/hooks).
void crvsplinereset();

}  // namespace hx
