// The frame the quad mesher works in: a region far from the origin, or far
// from unit size, is meshed in coordinates taken from its own place and
// size, so that the mesher's tolerances (some of them lengths, some a
// fraction of the largest coordinate) mean for it what they mean for a
// region of unit size at the origin, and it meshes alike wherever it lies
// and whatever its size. The frame only moves and scales: along each axis
// on which the region lies farther out than 16 times its width it is moved
// by its centre (a subtraction that is exact there), and it is scaled by a
// power of two (exact) so that its width in its own axes lies within a
// factor of the square root of two of 1: a region meshes as its copy
// scaled by a power of two does, to the bit, and that width is the unit of
// the lengths of the mesher's own steps, so that a copy scaled by any
// factor meshes alike but for rounding and the smoothing's tolerance.
// A region in a plane x = c or y = c has its axes turned so that the plane
// is one of z = c: it meshes as the same region in such a plane does. A
// region in any other plane is turned into a plane z = c by a rotation
// whose x axis runs along the outline's first chord that is not short
// beside the outline: it meshes, to within rounding, as the same outline
// on a plane z = c whose first chord runs along x does, however the plane
// lies in space.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Qmframe {
  Vec3 origin{};
  double scale = 1.0;  // a power of two
  // The region's width in the frame (2^-1/2 .. 2^1/2, 1 for no region):
  // the unit of the mesher's own lengths, which thus scale with it.
  double width = 1.0;
  // 1: the region lies in a plane x = c, whose x the frame takes for its
  // z (its axes y, z, x); 2: in a plane y = c (its axes z, x, y); 0: the
  // axes as given; 3: in another plane, whose axes in space are e1, e2
  // and its normal e3 (a rotation, exact but for rounding). A turn of the
  // axes by 1 or 2 is exact.
  int turn = 0;
  Vec3 e1{1.0, 0.0, 0.0}, e2{0.0, 1.0, 0.0}, e3{0.0, 0.0, 1.0};
  Vec3 axes(Vec3 p) const {
    if (turn == 3) return {dot(e1, p), dot(e2, p), dot(e3, p)};
    return turn == 1 ? Vec3{p.y, p.z, p.x} : (turn == 2 ? Vec3{p.z, p.x, p.y} : p);
  }
  Vec3 unaxes(Vec3 p) const {
    if (turn == 3) return p.x * e1 + p.y * e2 + p.z * e3;
    return turn == 1 ? Vec3{p.z, p.x, p.y} : (turn == 2 ? Vec3{p.y, p.z, p.x} : p);
  }
  // Divided, not multiplied by the reciprocal, which a scale below 2^-1023
  // has none of.
  Vec3 local(Vec3 p) const {
    const Vec3 d = p - origin;
    return axes({d.x / scale, d.y / scale, d.z / scale});
  }
  Vec3 world(Vec3 p) const { return scale * unaxes(p) + origin; }
};

// The frame of the points pts (the region's curves, as given, the outline
// first); planenormal is the normal of the plane the region lies in, or
// zero on any other surface.
Qmframe qmframeof(const std::vector<Vec3>& pts, Vec3 planenormal = {});

// The current region's width in its frame (Qmframe::width).
double qmframewidth();

// The projection of the mesher's point p (in the current region's frame)
// onto program surface n: the foot in the same frame and the unit normal,
// as srfprojnorm gives them for the point in space.
void qmsrfprojnorm(Vec3 p, hxint n, Vec3& foot, Vec3& normal);

// srfplaneproj and srftwoplaneproj of the mesher's points and directions
// (in the current region's frame) on program surface n: the point found in
// the same frame. The constraints are laid in space, where the surface is.
void qmsrfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint n, Vec3& q);
void qmsrftwoplaneproj(Vec3 p, Vec3 a, Vec3 b, hxint n, double tol, Vec3& q);

}  // namespace hx
