// A planar Delaunay triangulation kept up to date while points are added
// one at a time (Bowyer-Watson): the triangles whose circumcircle holds the
// new point form the cavity, its boundary edges (edgetoggle) are joined to
// the point, the freed records are reused last freed first. dtinsert keeps
// the orientation of the start triangles and measures in the plane
// (surface construction); dtinsertsurf stores each triangle's points in
// ascending order and measures on the surface (trimeasure) for the
// trimmed-surface mesher. The caller owns every table and sizes it; nothing
// is written past a capacity.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

// A triangle: state > 0 active (its own number), 0 deleted or free (then
// p[0] the next free record, 0 ending the chain); its three points; the
// triangles sharing two points with it, in the order the links were made
// (0 for none).
struct Dtri {
  hxint state = 0;
  std::array<hxint, 3> p{};
  std::array<hxint, 3> nb{};
};
struct Dtmesh {
  std::vector<Dtri> tri;                     // triangle t at t - 1, capacity ntcap
  std::vector<std::array<double, 4>> box;    // search box xmin, xmax, ymin, ymax
  std::vector<double> xc, yc, rsq;           // circumcentre and squared radius
  std::vector<std::array<double, 3>> sides;  // 1-2, 2-3, 3-1
  std::vector<double> area, ratio;
  hxint nt = 0, ntcap = 0, freehead = 0;
  explicit Dtmesh(hxint cap);
};
// The scratch lists, each of capacity cap (the edge list 2 cap pairs).
struct Dtscratch {
  hxint cap = 0;
  std::vector<hxint> cavity, ring;
  std::vector<std::array<hxint, 2>> edges;
};

// Statuses of an insertion.
inline constexpr hxint dtdone = 0, dtcollinear = 1, dtfull = 2, dtfailed = 7;

// Inserts point p (x[p - 1], y[p - 1]); measures computed when measure.
// Status dtdone; dtcollinear (done, the last new triangle's points on one
// line); dtfull (the table is full: discard the triangulation); dtfailed
// (a scratch list is full, or no circumcircle holds the point).
[[nodiscard]] hxint dtinsert(bool measure, Dtmesh& m, const std::vector<double>& x, const std::vector<double>& y,
                             hxint p, Dtscratch& s);
// The same, measured on the surface points X, Y, Z by trimeasure.
[[nodiscard]] hxint dtinsertsurf(bool measure, Dtmesh& m, const std::vector<double>& x,
                                 const std::vector<double>& y, const std::vector<double>& X,
                                 const std::vector<double>& Y, const std::vector<double>& Z, hxint p,
                                 Dtscratch& s, hxint ncorner, hxint nb, const std::vector<hxint>& cls);

// Appends the directed edge (a, b) unless its reverse is listed, which is
// then cancelled (both words 0, kept in place).
void edgetoggle(std::vector<std::array<hxint, 2>>& pairs, hxint a, hxint b);

// The side lengths, area (Heron) and radius ratio (the circumradius over
// twice the inradius: 1 for an equilateral triangle) of triangle t from the
// surface points; all 0 for a triangle with a point numbered up to ncorner,
// or above nb with class -1 (cls[k - 1] the class of point k). A flat
// triangle has area 0 and ratio 3.16e18.
void trimeasure(const Dtri& t, const std::vector<double>& X, const std::vector<double>& Y,
                const std::vector<double>& Z, std::array<double, 3>& sides, double& area, double& ratio,
                hxint ncorner, hxint nb, const std::vector<hxint>& cls);
// The planar twin, without exclusions: area |cross product| / 2; a flat
// triangle's ratio is 1e30, finite, so that a refinement threshold taken
// from the largest ratio stays a number.
void trimeasure2d(const Dtri& t, const std::vector<double>& x, const std::vector<double>& y,
                  std::array<double, 3>& sides, double& area, double& ratio);

}  // namespace hx
