// The trimmed-surface triangle mesher: a trimmed NURBS surface covered with
// triangles measured on the surface. A Delaunay triangulation is built by
// point insertion in the index plane of the surface's sample grid (the
// parameter plane stretched so that each sample interval is one unit):
// four box corners and two start triangles, the loop points, one seed
// point inside the domain; then refinement until the triangles meet the
// area, side and aspect limits, recovery of the loop segments the
// triangulation lacks, relaxation of the free points on the surface, and
// removal of what lies outside the domain or in its holes.
//
// All storage is the caller's, sized by the capacities: when one is too
// small the run stops with a status and the capacities it needs written
// back; the caller enlarges the arrays and calls again from scratch
// (trimmeshrun does). The random offsets come from the program's generator
// seeded with 35277 at each call, so the same input gives the same mesh.
#pragma once

#include <vector>

#include "core/types.h"
#include "geometry/facets/delaunay.h"
#include "geometry/projection/refine.h"

namespace hx {

struct Trimmeshin {
  // The limits: the largest area, the longest side, the largest radius
  // ratio, the area below which a triangle is not split for its sides or
  // shape, and the relative distance from the loops within which no point
  // is added.
  double amax = 0.0, smax = 0.0, rmax = 0.0, amin = 0.0, reldist = 0.0;
  // The sample values in each direction (ascending) and the grid node values
  // with one ghost layer, (nu + 2) x (nv + 2) each (loopcellmark).
  std::vector<double> U, V, gu, gv;
  // The trimming loops in the parameter plane: the points (the last of each
  // loop repeating its first), the loop starts (np + 1 entries from 1; loop 1
  // the outer one, the others holes) and the marker positions (ends of
  // boundary pieces; each loop's run closes with its closing position).
  // After a complete run the starts and the markers are positions in the
  // flat boundary list.
  std::vector<double> bu, bv;
  std::vector<hxint> lstart, marks;
  // The surface, evaluated in its own frame at (u su + ou, v sv + ov)
  // clamped to its range.
  const Nurbsdef* surf = nullptr;
  double umin = 0.0, umax = 1.0, vmin = 0.0, vmax = 1.0;
  double su = 1.0, sv = 1.0, ou = 0.0, ov = 0.0;
  // The surface of the table that the relaxation projects onto (in the same
  // frame), the relaxation sweeps and step.
  hxint srf = 0;
  hxint nrelax = 0;
  double relstep = 0.0;
};

// The capacities: points, triangles, words of the work list, words of the
// insertion kernel's scratch (split 1:1:4 into its three lists).
struct Trimmeshcaps {
  hxint ncap = 0, ntcap = 0, wcap = 0, scap = 0;
};

struct Trimmeshout {
  // Points 1..n: surface coordinates and index-plane coordinates.
  std::vector<double> X, Y, Z, x, y;
  hxint n = 0;
  // The triangles; after a complete run records 1..nt hold the final
  // triangles' points.
  Dtmesh mesh{0};
  // The work list; after a complete run it begins with the flat boundary
  // list (each loop's points in order and its first again).
  std::vector<hxint> work;
  // Sized for the capacities (what a call may use).
  void size(const Trimmeshcaps& c);
};

// Statuses of trimsurfmesh.
inline constexpr hxint trimmeshdone = 0;
inline constexpr hxint trimmeshwork = 1;      // the work list is too small
inline constexpr hxint trimmeshtris = 2;      // the triangle table is full
inline constexpr hxint trimmeshpoints = 3;    // the point table is full
inline constexpr hxint trimmeshshort = 5;     // a loop segment too short to split, a degenerate hole, loops that cannot be read
inline constexpr hxint trimmeshgrid = 6;      // no sample values in a direction
inline constexpr hxint trimmeshscratch = 7;   // the scratch is too small, or a kernel list overflowed

// One run over arrays sized for caps; on a capacity status caps holds the
// sizes to call again with (see the statuses), on success wcap the words of
// the work list in use. After a status other than trimmeshdone the outputs
// are undefined.
[[nodiscard]] hxint trimsurfmesh(Trimmeshin& in, Trimmeshcaps& caps, Trimmeshout& out);

// Runs trimsurfmesh, sizing the arrays anew and calling again after each
// capacity status, at most tries calls; the last status.
[[nodiscard]] hxint trimmeshrun(Trimmeshin& in, Trimmeshcaps& caps, Trimmeshout& out, int tries);

// The boundary-distance test of the refinement: whether parameter point
// (u, v) lies at least reldist times each loop segment's length from that
// segment (reldist2 its square).
[[nodiscard]] bool bndclear(const Trimmeshin& in, double u, double v, double reldist2);

}  // namespace hx
