// The volume definitions of "vd": regions of space (spheres, cylinders,
// volumes of revolution of a 2D curve, neighbourhoods of a surface, boxes,
// ellipsoids) that the material remap of the end-of-part steps and the box
// cards of the keyword deck read; and vdrevolve, the inside test of a volume
// of revolution.
//
// Volume n has its type code in word n of work array volint and 18 reals in
// words 18(n - 1) + 1 .. 18n of volreal; the count is Featcounts::vd
// (analysis/features/featdefs.h), which "vd" raises and which is never
// lowered. A negative code is the complement of the volume (the space
// outside it).
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The type codes of volint.
namespace vdkind {
inline constexpr hxint sphere = 1;     // "sp"
inline constexpr hxint cylinder = 2;   // "cy"
inline constexpr hxint revolved = 3;   // "cr"
inline constexpr hxint fincyl = 4;     // "cyf"
inline constexpr hxint surface = 5;    // "sd"
inline constexpr hxint box = 6;        // "box"
inline constexpr hxint adaptive = 7;   // a box with the option "adaptive"
inline constexpr hxint coarsen = 8;    // a box with the option "coarsen"
inline constexpr hxint normal = 9;     // "nsd": along the surface's normal
inline constexpr hxint ellipsoid = 10; // "el"
inline constexpr hxint sphbox = 11;    // "sphbox"
}  // namespace vdkind

// The words of a volume's 18 reals, by kind.
namespace vdw {
inline constexpr hxint words = 18;
inline constexpr hxint centre = 1;    // 1-3: the centre, a point of the axis, a box's minimum
inline constexpr hxint radius = 4;    // the sphere's radius
inline constexpr hxint axis = 4;      // 4-6: the unit axis of a cylinder or a revolution
inline constexpr hxint cylradius = 7; // the radius of a cylinder
inline constexpr hxint curve = 7;     // the 2D curve of a revolution, as typed
inline constexpr hxint zmin = 8, zmax = 9;  // the local z bounds of a finite cylinder
inline constexpr hxint surf = 4;      // the surface of a surface volume
inline constexpr hxint distance = 5;  // ... and the distance from it
inline constexpr hxint boxmax = 4;    // 4-6: a box's maximum
inline constexpr hxint material = 7;  // an adaptive box's material
inline constexpr hxint level = 8;     // ... and its level of refinement
inline constexpr hxint inside = 7;    // a coarsening box's flag, 0 outside or 1 inside
inline constexpr hxint motion = 7;    // 7-9: an SPH box's direction of motion
inline constexpr hxint motioncurve = 10, motiontype = 11;
inline constexpr hxint radii = 4;     // 4-6: the ellipsoid's three radii
inline constexpr hxint shift = 7;     // 7-9: the translation of its local system
inline constexpr hxint inverse = 10;  // 10-18: the inverse of its matrix, row by row
}  // namespace vdw

// "vd": defines volume n (1..Featcounts::vd, its room made) from the input
// that follows: the type word, then the kind's values. Each value is stored
// as it is read, so an error (the input-error report, the command ended)
// keeps the type code and the words read before it.
void vdcmd(hxint n);

// Whether the point (x, y, z) lies in the volume swept by the closed
// polygon of the m points of a 2D curve, (radial, axial) pairs in pts
// (element 2k - 1 the radial value of point k), about the unit axis a
// through the point q: 1 inside or on the swept surface, 0 outside. A curve
// of no points, or of points all equal, holds nothing; so does a point whose
// projection onto the swept surface fails.
[[nodiscard]] int vdrevolve(double x, double y, double z, const double q[3], const double a[3], Realarr pts,
                            hxint m);

}  // namespace hx
