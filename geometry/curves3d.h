// 3D curves, first form: the curve count, the largest point count, the
// reader of a curve's points from the store, and the record of the last
// spline curve defined, as the command language reads them. The curve
// command replaces the first form; the store's layout stays:
//   array 83: 13 words a curve (curve n at words 13(n-1)+1 .. 13n), see crv3dword;
//   array 84: the points, x, y, z interleaved, a curve's points contiguous;
//   array 85: ten words a segment.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The highest 3D curve number: the curves have records 1..ncrv3d in array 83.
inline hxint ncrv3d = 0;
// The largest point count that any 3D curve has reached.
inline hxint crvmaxpts = 0;

inline constexpr hxint crv3dwords = 13;   // words of a curve's record in array 83
inline constexpr hxint crvsegwords = 10;  // words of a segment in array 85

// Words of a curve's record.
namespace crv3dword {
inline constexpr hxint npoints = 3;    // number of points; 0: the curve is not defined
inline constexpr hxint ptoffset = 4;   // point j at array-84 words offset + 3(j-1) + 1..3
inline constexpr hxint display = 5;    // 1: drawn in the pictures of curves
inline constexpr hxint nsegs = 6;      // number of segments
inline constexpr hxint segoffset = 7;  // segment k at array-85 words offset + 10(k-1) + 1..10
inline constexpr hxint box =
    8;  // 8-13: least x, greatest x, least y, greatest y, least z, greatest z
}  // namespace crv3dword

// The points of curve c, x, y, z interleaved; empty when c is no curve
// number of the store or the curve has no points.
std::vector<double> crv3dpoints(hxint c);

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

// The circle through the points p1, p2, p3: its centre, the unit normal of
// its plane ((p2 - p1) x (p3 - p1) made unit) and its radius. Status 1
// (outputs untouched) when two points coincide or the three are collinear,
// relative to the lengths of two edges (|(p2 - p1) x (p3 - p1)| <= 1e-10
// |p2 - p1| |p3 - p1|).
[[nodiscard]] hxint arc3pt(Vec3 p1, Vec3 p2, Vec3 p3, Vec3& centre, Vec3& normal, double& radius);

}  // namespace hx
