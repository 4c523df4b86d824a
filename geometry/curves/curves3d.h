// The 3D curve store: numbered polylines in space, built segment by segment
// by the curve command and read by everything that follows a curve (edge
// attachments, distributions, pictures, point queries, surface
// constructors).
//   array 83: 13 words a curve (curve n at words 13(n-1)+1 .. 13n), see crv3dword;
//   array 84: the points, x, y, z interleaved, a curve's points contiguous, always
//             global Cartesian coordinates;
//   array 85: ten words a segment (crvsegw), a curve's records contiguous in the
//             order the segments were added;
//   array 183: the definitions of the cubic-spline segments, appended.
// Arrays 84 and 85 only grow at their ends: a redefined or deleted curve
// leaves dead words behind. While segments are added, the current curve's
// points and records are the last data of both arrays; a segment added after
// another curve was appended behind them first moves the current curve to the
// ends.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "core/workspace.h"

namespace hx {

// The counts of the 3D curves.
struct Crv3dtab {
  hxint crv3dcount = 0;  // the highest curve number: records 1..crv3dcount in array 83
  hxint crv3dcur = 0;    // the curve being defined, which every segment joins (0: none)
  hxint crvmaxpts = 0;   // the largest point count that any curve has reached
  hxint crvlastnum = 0;  // the number last read by a number operand of the curve command
};
namespace geometry {
inline Crv3dtab crv3dtab;  // the mutable instance: geometry/ only
}
inline const Crv3dtab& crv3dtab = geometry::crv3dtab;
void setcrv3dcount(hxint n);
void setcrv3dcur(hxint n);
void setcrvlastnum(hxint n);
// The largest point count raised to n (the surface constructors size their
// lists from it too).
void raisecrvmaxpts(hxint n);

inline constexpr hxint crv3dwords = 13;   // words of a curve's record in array 83
inline constexpr hxint crvsegwords = 10;  // words of a segment in array 85

// Words of a curve's record.
namespace crv3dword {
inline constexpr hxint igesdir = 1;    // an IGES curve's directory word (a curve of one IGES segment), else 0
inline constexpr hxint igesseq = 2;    // IGES sequence number (first IGES segment), 0, or -1 (other kinds)
inline constexpr hxint npoints = 3;    // number of points; 0: the curve is not defined
inline constexpr hxint ptoffset = 4;   // point j at array-84 words offset + 3(j-1) + 1..3
inline constexpr hxint display = 5;    // 1: drawn in the pictures of curves
inline constexpr hxint nsegs = 6;      // number of segments
inline constexpr hxint segoffset = 7;  // segment k at array-85 words offset + 10(k-1) + 1..10
inline constexpr hxint box =
    8;  // 8-13 (reals): least x, greatest x, least y, greatest y, least z, greatest z
}  // namespace crv3dword

// Words of a segment record.
namespace crvsegw {
inline constexpr hxint first = 1;   // index within the curve of the segment's first point
inline constexpr hxint last = 2;    // ... and of its last point
inline constexpr hxint source = 3;  // crvsrc:: below
inline constexpr hxint number = 4;  // the surface (edges), crvlastnum (the command), the IGES sequence number
inline constexpr hxint edge = 5;    // the surface edge number, else 0
inline constexpr hxint spline = 6;  // 1 for a cubic spline segment, else 0
inline constexpr hxint splinedef = 7;  // the offset of its definition in array 183
}  // namespace crvsegw
namespace crvsrc {
inline constexpr hxint part = 0;     // made by a part-creation command
inline constexpr hxint surfedge = 1; // an edge of a surface
inline constexpr hxint command = 2;  // any other segment of the curve command
}  // namespace crvsrc

// The record data of a segment being added.
struct Crvseg {
  hxint source = crvsrc::command;
  hxint number = 0;
  hxint edge = 0;
  hxint splinedef = -1;  // the array-183 offset of a cubic spline's definition; -1 none
};

// An empty bounding box, least then greatest per axis (crv3dword::box order).
struct Crvbox {
  double v[6] = {3.16e18, -3.16e18, 3.16e18, -3.16e18, 3.16e18, -3.16e18};
  void widen(double x, double y, double z);
  void widen(const Crvbox& b);
  // The squared length of the diagonal (0 for an empty box).
  double diag2() const;
};
// The box of n points, x, y, z interleaved.
Crvbox ptsbox3(const double* pts, hxint n);

// True when c is a curve number of the store holding at least one point.
bool crv3ddefined(hxint c);
// The point count of curve c; 0 when c is no defined curve.
hxint crv3dnpts(hxint c);
// The points of curve c, x, y, z interleaved; empty when c is no curve
// number of the store or the curve has no points.
std::vector<double> crv3dpoints(hxint c);
// Point j (1..crv3dnpts(c)) of curve c.
Vec3 crv3dpoint(hxint c, hxint j);
// The stored bounding box of curve c.
Crvbox crv3dbox(hxint c);
// Word w of curve c's record; the descriptor words set by the commands.
hxint crv3dgetword(hxint c, hxint w);
void crv3dsetword(hxint c, hxint w, hxint v);
// Word w of segment k (1..segments) of curve c.
hxint crv3dsegword(hxint c, hxint k, hxint w);

// "curd", "igescd": slot n (n >= 1) made empty and current; the store grows
// to n slots when it has fewer. The old points stay as dead words. The
// commands hold n to crv3dnumbermax first (crv3dnumbertoolarge), so that a
// number typed by mistake asks for no gigabytes of slots.
void crv3ddefine(hxint n);
inline constexpr hxint crv3dnumbermax = wakeyedmax(crv3dwords);
inline constexpr std::string_view crv3dnumbertoolarge = " error - curve definition number too large";
// Deletes curve n (1..crv3dcount; nothing otherwise): its record becomes 0
// and it is no longer current.
void crv3ddelete(hxint n);
// Adds the np points pts (x, y, z interleaved) with the record data rec and
// the box of the points to curve c (the current curve, or a slot just made):
// an empty curve takes them in order; otherwise they are appended (in their
// own order when their last point is the farther from the curve's last
// point, else reversed) or put in front (likewise from the first point),
// whichever end is nearer; a tie appends. The box, the counts and crvmaxpts
// follow; the display marking of a segment typed at the terminal. np 0
// adds nothing.
void crv3daddseg(hxint c, std::span<const double> pts, const Crvseg& rec, const Crvbox& box);
// "rmseg": the segment added last to the current curve removed (its points
// from the front when it had been put there); the box stays.
void crv3drmseg();
// A curve made whole by a part-creation command: curve k (k >= 1) holds the
// points as one segment of source 0 and is drawn; false when k < 1 or there
// are no points.
bool crv3dcreate(hxint k, std::span<const Vec3> pts);
// Every curve removed ("purge").
void crv3dpurge();
// Appends a cubic spline's definition to array 183 and returns its offset.
hxint crv3dsplinedef(std::span<const double> words);

// The per-run reset of the state of this file (registered at start-up by
// geometry/hooks).
void curves3dreset();

}  // namespace hx
