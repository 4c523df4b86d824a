// Polylines as the surface constructors refine them: densified in place by
// a step (polydense2 for 2D curves, polydensify for 3D curves), cut into
// equal pieces (polyrefine), walked together by relative arc length (the
// merged-stations walk), and their points at a parameter (polyatparam3).
// Points are Vec3 (a 2D curve's points with z = 0).
#pragma once

#include <utility>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

using Polyline = std::vector<Vec3>;

double polylen(const Polyline& p);

// Every segment of non-zero length gets min(k - 1, m) equally spaced extra
// points, k = int(length / h'), h' the smaller of h and the shortest
// segment of non-zero length other than the first and the last (k 1 when
// below 2); nothing changes below 3 points.
void polydense2(Polyline& p, double h, hxint m);
// The 3D form: only segments whose squared length exceeds max(1000 h,
// 3.16e-18) count and are split; h' the smaller of h and the shortest of
// them. The length scale h against squared lengths is as the ruled
// surfaces have always been built: which segments count depends on the
// model's units.
void polydensify(Polyline& p, double h, hxint m);
// Every segment cut into nint(length / h) equal pieces when that is above 1.
Polyline polyrefine(const Polyline& p, double h);

// The stations of the merged-stations walk of two polylines: their vertex
// sets merged by relative arc length, two vertices within 0.001 of each
// other making one station; the ahead polyline's point taken back along its
// last segment to the other's relative length.
std::vector<std::pair<Vec3, Vec3>> stationwalk(const Polyline& a, const Polyline& b);

// The tangent at vertex v (from 0): the chord from the nearest earlier
// vertex at least near away plus the chord to the nearest later vertex at
// least that far (either left out when there is none).
Vec3 vertextangent(const Polyline& p, std::size_t v, double near);

// Normalised arc-length parameters of a polyline: first 0, last exactly 1,
// uniform when its length is 0 (a coordinate difference within 2e-6 of the
// sum of the magnitudes counts as 0); answers the length.
double polyparam3(const Polyline& p, std::vector<double>& t);
// The point at parameter t of a polyline with parameters par.
Vec3 polyatparam3(const Polyline& p, const std::vector<double>& par, double t);

}  // namespace hx
