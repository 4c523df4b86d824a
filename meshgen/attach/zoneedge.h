// Zoning an edge along a curve: one straight line of part nodes (one index
// running) moved onto a curve's polyline. The two end nodes are projected
// onto it, the stretch between them and the way to walk it chosen, and
// zonearc places the line's nodes on the stretch by the line's node
// distribution; the caller writes the positions into the part. Also the arc
// length between two positions on a polyline and the edge drag that carries
// an end node's move into the cross edges starting at it.
#pragma once

#include "core/types.h"
#include "meshgen/attach/zonearc.h"
#include "meshgen/interp/nodegrid.h"
#include "part/precwords.h"

namespace hx {

// Node words of the attachment and distribution passes.
namespace nodeword {
inline constexpr hxint blockdef = -4;     // placed by the block defaults or the block pass
inline constexpr hxint frozen = -5;       // fixed: "curf" edges; never moved
inline constexpr hxint endmark = -6;      // an end node of an edge zoned along a curve
inline constexpr hxint curvenode = -7;    // an inner node placed along a curve
inline constexpr hxint distnode = -8;     // an inner node of a line distributed on surfaces
inline constexpr hxint srfnode = -11;     // moved onto surfaces by an edge or corner placement
inline constexpr hxint sfproj = -13;      // moved by the projection of attached regions
inline constexpr hxint relaxproj = -14;   // moved by the projection inside a relaxation pass
inline constexpr hxint othersteps = -100; // this and below: other steps' nodes, never moved
inline constexpr hxint curvebound = -333; // placed by the current curve attachment call
}  // namespace nodeword

// The names in messages of the attachment kinds of the curve records
// (attkind::, part/precwords.h).
const char* attkindname(hxint kind);

// A line of the part from node a to node b (full indices), with its ends
// fixed or projected.
struct Zoneline {
  hxint a[3] = {}, b[3] = {};
  bool fixfirst = false, fixlast = false;
};

// Zones the line on the polyline pts (npts points, x, y, z; two points are
// replaced while zoning and restored). xs, ys, zs receive the line's n
// positions; direction is 0 when they run from a to b and -1 when from b to
// a; t (the distribution of the corner nodes) is reversed in place in the
// second case. False for a line of one node (nothing placed). The end nodes
// are moved in the part and their moves dragged into the cross edges.
[[nodiscard]] bool zoneedge(const Nodegrid& g, double* pts, hxint npts, const Zoneline& line,
                            double* xs, double* ys, double* zs, double* t, hxint kind,
                            const Zonespec& spec, hxint& direction);

// The plane form for plate and disk parts (x, y over i, j; pts in pairs);
// an end node moved noticeably clears the mid-side marks around it.
[[nodiscard]] bool zoneedge2d(const Nodegrid& g, double* pts, hxint npts, const Zoneline& line,
                              double* xs, double* ys, double* t, hxint kind, const Zonespec& spec,
                              hxint& direction);

// Arc length on a polyline from position (sa, pa) (segment sa from point sa
// to sa + 1, fraction pa) to (sb, pb): way 1 forward, otherwise backward
// through point 1 to point npts (sb > sa).
double polyarclen(const double* pts, hxint npts, hxint sa, double pa, hxint sb, double pb,
                  hxint way);
double polyarclen2d(const double* pts, hxint npts, hxint sa, double pa, hxint sb, double pb,
                    hxint way);

// Carries the move d of node (i, j, k), on a line whose running index has
// flag 1 in f, into the reduced cross edges that start at it and whose
// nodes were placed along a curve. scratch holds the longest index line.
void edgedrag(const Nodegrid& g, hxint i, hxint j, hxint k, const hxint f[3], const double d[3],
              double* scratch);

}  // namespace hx
