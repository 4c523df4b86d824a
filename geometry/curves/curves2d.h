// 2D curves, first form: the curve count and the result of the last 2D
// curve intersection, as the command language reads them, and the entry
// through which the command loops offer a word to the 2D-curve commands.
// The commands are not built yet, so no word is taken.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/workspace.h"

namespace hx {

namespace geometry {
inline hxint ncrv2d = 0;  // the mutable instance: geometry/ only
}
inline const hxint& ncrv2d = geometry::ncrv2d;
// The last 2D curve defined (0: none).
namespace geometry {
inline hxint crv2dcur = 0;  // the mutable instance: geometry/ only
}
inline const hxint& crv2dcur = geometry::crv2dcur;

// The nodal distribution functions: the highest function number given to
// "ndd" so far. Function f has 5 words in array 54 (word 1 the kind, 2 for
// a function given by points; word 2 the offset of its points in array 55;
// word 3 their number) and its points as (x, y) pairs in array 55.
namespace geometry {
inline hxint ndfcount = 0;  // the mutable instance: geometry/ only
}
inline const hxint& ndfcount = geometry::ndfcount;
// A function number given: the highest so far.
inline void raisendfcount(hxint n) {
  if (n > geometry::ndfcount) geometry::ndfcount = n;
}
inline constexpr hxint ndfwords = 5;
// The highest function number "ndd" takes: array 54 holds every function
// up to the highest number given, so a number typed by mistake must not
// size it.
inline constexpr hxint ndfnumbermax = wakeyedmax(ndfwords);

// The tabulated points of 2D curve c: array 130 holds 5 words a curve (word
// 1 the position in array 10 of the x of its first point, word 2 the number
// of points); point i (from 0) is the pair at array-10 words pos + 2i and
// pos + 2i + 1. count is 0 when c is no curve number.
struct Crv2dref {
  hxint pos = 0;
  hxint count = 0;
};
Crv2dref crv2dref(hxint c);

// The segments of 2D curve c: array-130 word 4 is the offset of its list in
// array 152 (elements off + 1 .. off + count, each the offset of a segment
// entry in array 153), word 5 the count. A segment entry is elements e + 1
// .. e + 3 of array 153: the offset of its points' segment parameters in
// array 11 (S(j) = element o + j), its number of tabulated points, and the
// offset of its definition record in array 151 (word w is element d + w:
// word 1 the kind 1..18, 2-3 the origin, 4-7 the matrix m11, m12, m21, m22
// of the segment's frame, then the kind's shape). Consecutive segments share
// their end point.
struct Crv2dseg {
  hxint paramoff = 0;
  hxint npts = 0;
  hxint defoff = 0;
};
hxint crv2dnseg(hxint c);
// Segment k (1..crv2dnseg) of curve c; all zero when there is none.
Crv2dseg crv2dseg(hxint c, hxint k);

// Per intersection: x, y and two further values set by the intersection
// command.
struct Int2drec {
  std::vector<std::array<double, 4>> points;
};
namespace geometry {
inline Int2drec int2drec;  // the mutable instance: geometry/ only
}
inline const Int2drec& int2drec = geometry::int2drec;

// The tolerance of the 2D curve intersections ("mazt"), its square and a
// copy.
struct Crv2dtol {
  double t = 0.001, t2 = 1.0e-6, copy = 0.001;
};
namespace geometry {
inline Crv2dtol crv2dtol;  // the mutable instance: geometry/ only
}
inline const Crv2dtol& crv2dtol = geometry::crv2dtol;
void setcrv2dtol(double t);

// The command word from which the 2D-curve commands and the material
// commands read the current word.
namespace geometry {
inline char matcmdword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};  // the mutable instance: geometry/ only
}
inline const char (&matcmdword)[8] = geometry::matcmdword;
void setmatcmdword(const char* word8);

// found 1 when the word in matcmdword is a 2D-curve command and was carried
// out, 0 otherwise.
void crv2dcmd(hxint& found);

// Deletes 2D curve n (1 .. ncrv2d; nothing otherwise): words 1 and 2 of its
// entry become 0 and it is no longer the last curve defined.
void crv2ddelete(hxint n);

// The edge file of the 2D curves ("edgefile"), read on its unit; empty: none.
inline constexpr hxint edgeunit = 33;
namespace geometry {
inline std::string edgefilename;  // the mutable instance: geometry/ only
}
inline const std::string& edgefilename = geometry::edgefilename;
void setedgefilename(const std::string& name);

// The per-run reset of the state of this file (registered at start-up by
// geometry/hooks).
void curves2dreset();

}  // namespace hx
