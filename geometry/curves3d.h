// 3D curves, first form: the curve count and the record of the last spline
// curve defined, as the command language reads them.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

inline hxint ncrv3d = 0;

// The last spline curve: type 1 cubic spline (order 4), 2 B-spline, 3 NURBS;
// 0 while none has been defined.
struct Splrec {
  hxint type = 0;
  hxint curve = 0;
  hxint order = 0;
  std::vector<double> knots;
  std::vector<double> knotpoints;     // x, y, z of each point at a distinct knot
  std::vector<double> controlpoints;  // x, y, z of each control point
  std::vector<double> weights;
};
inline Splrec splrec;

}  // namespace hx
