// Where the region that a lattice's boundary bounds on its surface lies:
// whether the boundary winds round the centre, whether on a cylinder or a
// torus it winds round the surface instead (and bounds no region), whether
// on a cone it holds the apex or on a sphere reaches past the half that
// faces the centre (where no lattice can be laid), the span along a
// cylinder's axis that holds the region, and a map of the surface in which
// a lattice point is seen inside or outside the region, where a row stops.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "partphase/build/latgen.h"

namespace hx {

// On a plane, a sphere, an ellipsoid, a cylinder, a cone or a torus,
// whether the boundary winds round the centre and passes clear of it
// (reach, the boundary's farthest point from the centre, scales the
// clearance): from a centre outside the region (or in a boundary that
// encloses nothing) or on the boundary itself, the growth would run through
// every cell the boundary does not cut off, and on a closed surface round
// it again and again. On other surfaces the centre is taken as given.
bool centrewithin(const LatticeParams& p, double reach);

// On a cylinder, whether the boundary winds round the axis: such a curve
// parts the cylinder into two halves that run on without end, and the
// rows of a lattice inside either never meet it.
bool windsroundcylinder(const LatticeParams& p);

// Why the boundary bounds no region a lattice can cover, or nullptr: a
// boundary that winds round a cylinder or a torus (round its axis or round
// its tube), that meets or winds round the apex of a cone (the cone has no
// normal there, and the rows past it run onto the other nappe, which has
// no end), or that reaches past the half of a sphere or an ellipsoid that
// faces the centre (the lattice's lines meet the surface twice there, and
// its rows fold back or wrap round it); then a centre outside the region.
const char* latregionrefusal(const LatticeParams& p, double reach);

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

// A closed polyline of the plane (its last point repeating its first) with
// its segments sorted into strips across v, so that the turns it makes
// round a point are counted over the few segments of the point's strip.
struct Windpoly {
  std::vector<std::array<double, 2>> q;
  double ulo = 0.0, uhi = 0.0, vlo = 0.0, vhi = 0.0, strip = 0.0;
  std::vector<hxint> first, segs;  // strip k: segs[first[k] .. first[k + 1])
  void build();
  hxint turns(double u, double v) const;
};

// A map of the surface onto a plane in which the boundary's region is what
// the boundary's image winds round: on a sphere or an ellipsoid its normals
// seen from the normal opposite the centre's, on a cone its nappe seen down
// the axis from the apex, on a cylinder or a torus its angles round the
// axis (and round the tube) unrolled from the centre, the image repeating
// at every whole turn; on the surface of revolution of a 2D curve the angle
// round the axis and the arc along the profile, unrolled as a cylinder's,
// or about the profile's end on the axis (the one nearer the centre) as
// polar coordinates, the arc from it the radius. A row's node that lies outside the region, clear of
// the boundary, is beyond it whatever its crossings say (a row that runs
// past a cone's apex onto the other nappe, or round a closed surface,
// meets no crossing); near the boundary the crossings decide. Nothing is
// beyond on other surfaces, nor where the boundary bounds no region.
struct Latchart {
  enum class Map { none, normals, nappe, angles, profile };
  Map map = Map::none;
  bool bounded = false;
  Vec3 origin, axis, e1, e2, nc;      // nc: the centre's normal (sphere, ellipsoid)
  double ra = 0.0, rb = 0.0;          // ellipsoid: radii along and across the axis
  double rc = 0.0, h0 = 0.0, rt = 0.0;  // cylinder radius rc; torus rc, h0 and tube rt
  double side = 1.0;                  // cone: the centre's nappe
  double hc = 0.0, phic = 0.0;        // the centre's height, tube angle
  double pu = 0.0, pv = 0.0;          // the image's periods, 0 for none
  std::vector<double> prof, arc;      // profile: its (radius, axial) pairs, arc at each point
  double sc = 0.0, spole = -1.0;      // profile: the centre's arc, the pole's (-1: none)
  bool apex = false;                  // profile: the pole is a point of no normal
  hxint turnsu = 0, turnsv = 0;       // whole turns of the closed boundary
  bool unmapped = false, mapped = false;  // a boundary foot without an image, with one
  bool past = false;                  // a boundary foot past the half facing the centre
  Windpoly poly;                      // the boundary's image
  // The image of the boundary's feet, its chords sampled along them (an
  // arc of a chord's feet is no straight line of the map), and the disc
  // about the centre's image it keeps clear of (its radius squared); exact
  // when every sample has an image.
  Windpoly fine;
  double fineinner2 = 0.0;
  bool exact = false;
  // The cells of edge `cell` (a tenth over the margin) that the boundary's
  // segments pass through, each with the segment, sorted: by x, y, z from
  // `lo` (dims cells a side at most).
  std::vector<std::pair<std::uint64_t, std::uint32_t>> near;
  std::vector<Vec3> seg;  // the boundary's points
  Vec3 lo;
  double cell = 0.0;
  std::array<std::int64_t, 3> dims{};
  double margin = 0.0;
  double cu = 0.0, cv = 0.0, inner2 = 0.0;  // the centre's image, the clear disc's radius squared
  // The image of a point of the surface; false where it has none (whole:
  // the whole sphere or ellipsoid, not only the half facing the centre).
  bool image(const Vec3& x, double& u, double& v, bool whole = false) const;
  // The turns of the boundary's image round (u, v) on the copy of the
  // image that holds it; 0 outside every copy.
  hxint turnsat(double u, double v) const;
  bool beyond(const Vec3& q) const;
  // Whether q lies outside the region that the boundary's feet bound, to
  // the sampling of its chords, with no margin: the test of a node that
  // needs no crossing (a triangular lattice's, whose rows end at a node
  // beyond the boundary). False where the map is not exact.
  bool outside(const Vec3& q) const;
};
// With feet, the image of the chords' feet too (outside), which only the
// triangular lattice asks for.
Latchart latchart(const LatticeParams& p, bool feet = false);

}  // namespace hx
