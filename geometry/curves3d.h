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

// The counts of the 3D curves.
struct Crv3dtab {
  hxint ncrv3d = 0;     // the highest curve number: records 1..ncrv3d in array 83
  hxint crvmaxpts = 0;  // the largest point count that any curve has reached
  hxint current = 0;    // the curve being defined (0: none)
};
namespace geometry {
inline Crv3dtab crv3dtab;  // the mutable instance: geometry/ only
}
inline const Crv3dtab& crv3dtab = geometry::crv3dtab;
// The highest curve number; the largest point count raised to n.
void setncrv3d(hxint n);
void raisecrvmaxpts(hxint n);
void setcrv3dcurrent(hxint n);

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
namespace geometry {
inline Splrec splrec;  // the mutable instance: geometry/ only
}
inline const Splrec& splrec = geometry::splrec;

// The circle through the points p1, p2, p3: its centre, the unit normal of
// its plane ((p2 - p1) x (p3 - p1) made unit) and its radius. Status 1
// (outputs untouched) when two points coincide or the three are collinear,
// relative to the lengths of two edges (|(p2 - p1) x (p3 - p1)| <= 1e-10
// |p2 - p1| |p3 - p1|).
[[nodiscard]] hxint arc3pt(Vec3 p1, Vec3 p2, Vec3 p3, Vec3& centre, Vec3& normal, double& radius);

// The per-run reset of the state of this file (registered at start-up by
// geometry/hooks).
void curves3dreset();

}  // namespace hx
