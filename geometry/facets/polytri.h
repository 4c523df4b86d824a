// Polygons of 3-D points cut into triangles in their own plane: a frame is
// fitted to the polygon (or taken at one corner), the points are projected
// into it, tested for crossings and turned counter-clockwise, and cut
// corner by corner into n - 2 triangles. seginter2d, the crossing of two
// plane segments, serves the crossing test.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The crossing of segment 1 (P1 = (x1, y1) to P2) and segment 2 (P3 to P4):
// status 0 the carrier lines cross inside both (bounds included), 2 outside
// one of them (xc, yc, s, t set: P1 + s (P2 - P1), t on segment 2); for
// parallel or degenerate segments 1, or 3 (P1 on segment 2, s = 0), 5 (P2 on
// it, s = 1), 7 (both, s = 0.5) with t the parameter on segment 2 of that
// point; xc, yc are not written then, nor s and t for 1.
struct Segx {
  double xc = 0.0, yc = 0.0, s = 0.0, t = 0.0;
  hxint status = 1;
};
void seginter2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4, Segx& r);
// The same for callers that want only the parameters: s and t of the
// crossing, both 0 for status 1; the status.
[[nodiscard]] hxint segcross2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4, double& s, double& t);

// A plane frame: e1, e2 in the plane, n = e1 x e2 the unit normal.
struct Frame {
  Vec3 e1, e2, n;
};
// The polygon's frame from the unit normals at its corners 1..n-1; false
// when it is too distorted (no normal, or no in-plane axis).
[[nodiscard]] bool polyframe(const std::vector<Vec3>& p, Frame& f);
// The frame of corner r (0-based): false when an edge or the normal there
// has zero length.
[[nodiscard]] bool polyframe1(std::size_t r, const std::vector<Vec3>& p, Frame& f);

using Pt2 = std::array<double, 2>;
// The sum of the turning angles of the closed polygon; the points mirrored
// (v negated) when it is negative; bad true when the angles show a crossing
// or a degenerate polygon.
double polyturn(std::vector<Pt2>& q, bool& bad);
// True when two non-adjacent edges of the polygon (its first point repeated
// at the end) meet.
bool polysimple(const std::vector<Pt2>& closed);
// The triangles (0-based positions) of a counter-clockwise simple polygon;
// false when no convex corner is left to cut.
[[nodiscard]] bool polytri(const std::vector<Pt2>& q, std::vector<std::array<hxint, 3>>& tris);

// The whole sequence for a polygon of three and more points; with simple
// set the crossing test runs before each turning test (the surface
// constructors). The triangles as 0-based positions in the polygon.
enum class Polyfail { none, distorted, crossing, nocorner };
Polyfail polytriangulate(const std::vector<Vec3>& p, bool simple,
                         std::vector<std::array<hxint, 3>>& tris);

}  // namespace hx
