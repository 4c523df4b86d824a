// Where the region that a lattice's boundary bounds on its surface lies:
// whether the boundary winds round the centre, whether on a cylinder it
// winds round the axis instead (and bounds no region), and the span along a
// cylinder's axis that holds the region, where a lattice row stops.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "partphase/build/latgen.h"

namespace hx {

// On a plane, a sphere or a cylinder, whether the boundary winds round the
// centre and passes clear of it (reach, the boundary's farthest point from
// the centre, scales the clearance): from a centre outside the region (or
// in a boundary that encloses nothing) or on the boundary itself, the
// growth would run through every cell the boundary does not cut off, and on
// a sphere or a cylinder round it again and again. On other surfaces the
// centre is taken as given.
bool centrewithin(const LatticeParams& p, double reach);

// On a cylinder, whether the boundary winds round the axis: such a curve
// parts the cylinder into two halves that run on without end, and the
// rows of a lattice inside either never meet it.
bool windsroundcylinder(const LatticeParams& p);

// The span along a cylinder's axis of the boundary's feet. A region of the
// cylinder lies within the span of its boundary (the axial coordinate has
// no extreme inside it), so that a lattice point beyond it lies outside
// whatever its crossings say; on other surfaces nothing is beyond.
struct Latspan {
  bool bounded = false;
  Vec3 origin, axis;
  double lo = 0.0, hi = 0.0;
  bool beyond(const Vec3& q) const;
};
Latspan latspan(const LatticeParams& p);

}  // namespace hx
