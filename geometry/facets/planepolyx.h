// The crossing of a polyline with a plane that lies nearest a point of the
// plane, on the forward side given by a second point.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// pts holds n points, x, y, z interleaved, joined as an open polyline. Each
// segment whose ends lie on opposite sides of the plane through x0 with
// normal nrm, or has an end in it, gives a crossing, interpolated linearly;
// a segment lying in the plane gives none; a crossing within a billionth of
// the segment of one of its ends, or within the distance snap of it, is
// that end. Among the crossings X with (X - x0).(t - x0) > 0 the one
// nearest x0 (the first of equal ones) replaces t with status 0; with
// none, t is left as it is and status is 1.
void planepolyx(Vec3 x0, Vec3 nrm, Vec3& t, const double* pts, hxint n, hxint& status, double snap = 0.0);

// A polyline kept for many crossings: its points and, for each run of
// polychunk segments, a sphere holding them, so that a plane that passes
// beside the sphere skips the run. The crossing found is the one of the
// plain search. A grid of cells over the polyline's box marks the cells
// that a segment's box (widened by a rounding margin) touches, so that a
// point far from every segment is told so without a search.
inline constexpr hxint polychunk = 32;
struct Polyindex {
  std::vector<double> pts;  // x, y, z interleaved
  struct Chunk {
    Vec3 centre;
    double radius = 0.0;
  };
  std::vector<Chunk> chunks;
  Vec3 lo;                       // the grid's corner
  double cell = 0.0;             // the cells' edge; 0: no grid
  std::array<hxint, 3> dims{};   // cells along x, y, z
  std::vector<unsigned char> touched;  // by cell, x fastest
};
Polyindex polyindex(const double* pts, hxint n);
void planepolyx(Vec3 x0, Vec3 nrm, Vec3& t, const Polyindex& poly, hxint& status, double snap = 0.0);

// False when no point of the polyline lies within distance r of x, so that
// no crossing lies nearer x than r; true when one may (the cells of a wide
// ball are not looked at one by one).
bool polynear(const Polyindex& poly, Vec3 x, double r);

}  // namespace hx
