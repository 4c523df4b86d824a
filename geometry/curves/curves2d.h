// The 2D curve table: per curve number a description (array 130) and its
// extent, end tangents and end points (array 131); the points of every curve
// in array 10 and their segments as typed forms (arrays 11, 151, 152, 153).
// The writers here start a definition and append points and segments; the
// 2D curve commands (geometry/curves2d/) and every reader go through them.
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
// The current 2D curve, the last definition started (0: none).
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

// The entries of the polar table, as many as one list of radii holds.
inline constexpr hxint ldtabmax = 1441;

// The counters of the table beside ncrv2d (the highest number sized) and
// crv2dcur (the current curve, the one segment commands extend; 0: none).
struct Crv2dstate {
  hxint ldnpt = 0;   // points of the current curve, stored back into its lddesc word 2
  hxint ldfill = 0;  // array 10: the next point at elements ldfill and ldfill + 1
  hxint ldcap = 0;   // the room of array 10, raised in steps of ldgrowstep
  hxint ldreq = 1;   // its requested length (a copy of ldcap once raised)
  // The lengths of arrays 153, 151 and 11 before the last segment was
  // reserved: its record, form and parameters start one element after.
  hxint ldsegpos = 0, ldformpos = 0, ldparmpos = 0;
  hxint ldtabflag = 0;  // 1: the last command was a polar table ("ltbo" continues it)
  double ldtabscale = 0.0;  // the polar tables' radius scale factor ("ltbos"; 0 taken as 1 by "ltbc")
  // The polar table: entries 1 .. ldtabn of ldtab, the radius and the angle
  // (degrees) of each radius of the table commands; ldtabfill the value of
  // ldfill when the points of the last table segment began.
  hxint ldtabn = 0, ldtabfill = 0;
  // The polyline that the last table command made: its record offset in
  // array 153 and its curve (0: none); only it may be offset in place.
  hxint ldtabseg = 0, ldtabcurve = 0;
  std::array<std::array<double, 2>, ldtabmax> ldtab{};
  // Where entry j went in that polyline: the element of array 10 with its x
  // and its point number in the segment (0: not there, a point dropped or
  // the curve's own end).
  std::array<std::array<hxint, 2>, ldtabmax> ldtabmap{};
};
namespace geometry {
inline Crv2dstate crv2dstate;  // the mutable instance: geometry/ only
}
inline const Crv2dstate& crv2dstate = geometry::crv2dstate;
void setldtabflag(hxint v);
void setldtabscale(double v);
// Entry j (1 .. ldtabmax) of the polar table.
void setldtabentry(hxint j, double r, double a);
void setldtabn(hxint n);
void setldtabfill(hxint fill);
// The table's polyline: the segment just reserved on the current curve
// (ldsegpos), or none with seg 0.
void setldtabseg(hxint seg, hxint curve);
void setldtabmap(hxint j, hxint pos, hxint point);

// The words of a curve's description in array 130 (integers) and of its
// extent record in array 131 (reals).
namespace lddesc {
inline constexpr hxint words = 5;
inline constexpr hxint first = 1;     // element of array 10 with its first x; < 1: not defined
inline constexpr hxint npts = 2;      // points in the point list
inline constexpr hxint segstart = 4;  // length of array 152 when the definition started
inline constexpr hxint nseg = 5;      // segments
}  // namespace lddesc
namespace ldext {
inline constexpr hxint words = 12;
inline constexpr hxint xmin = 1, xmax = 2, zmin = 3, zmax = 4;
inline constexpr hxint t0x = 5, t0z = 6;  // unit tangent at the start ((0, 0): none)
inline constexpr hxint t1x = 7, t1z = 8;  // unit tangent at the end
inline constexpr hxint p0x = 9, p0z = 10;   // first point
inline constexpr hxint p1x = 11, p1z = 12;  // last point
}  // namespace ldext
hxint lddescword(hxint c, hxint w);
void setlddescword(hxint c, hxint w, hxint v);
double ldextword(hxint c, hxint w);
void setldextword(hxint c, hxint w, double v);
// Words w and w + 1 of the extent record: an (x, z) pair.
void setldextpair(hxint c, hxint w, double x, double z);
// The highest curve number a command may give: arrays 130 and 131 hold every
// entry up to it.
inline constexpr hxint ldnumbermax = wakeyedmax(ldext::words);

// The form of a segment in array 151 (reals): word 1 the type, 2-3 the
// translation and 4-7 the matrix m11, m12, m21, m22 of its placement (a
// point (u, v) of the type data lies at x = tx + m11 u + m12 v, z = tz +
// m21 u + m22 v), the type data from word 8.
namespace segtype {
inline constexpr hxint polyline = 1, ellarc = 2, tanline = 3, arcline = 4, arccentre = 6,
                       arcradius = 7, radial = 14, connector = 15;
}
inline constexpr hxint segheadwords = 12;

// A range of x and z, empty at first.
struct Ext2d {
  double xmin = bigreal, xmax = -bigreal, zmin = bigreal, zmax = -bigreal;
  void add(double x, double z);
};
// The unit vector from (x1, z1) to (x2, z2); (0, 0) when they coincide.
void unit2d(double x1, double z1, double x2, double z2, double& ux, double& uz);

// Array 10 keeps a headroom of ldheadroom words at the start of each
// definition and grows in steps of ldgrowstep.
inline constexpr hxint ldheadroom = 2500, ldgrowstep = 5000;
// The growth at the start of a definition.
void crv2dgrowpoints();
// Arrays 130 and 131 sized for the numbers up to n (1..ldnumbermax).
void crv2dsize(hxint n);
// Sized for m more numbers past ncrv2d, for a command that makes m curves
// at once; false, with the message and the input-error report, when they
// would pass ldnumbermax.
[[nodiscard]] bool crv2dsizemore(hxint m);
// Starts the definition of curve n (arrays sized for it) and makes it
// current, ncrv2d raised to n: empty point and segment lists, an empty
// extent; the tangent and end-point words keep their values until the
// first segment writes them.
void crv2dstart(hxint n);
// Appends a point to the current curve's point list (array 10 grown when
// full); the description's word 2 is written by the caller when its
// command completes.
void crv2dputpoint(double x, double z);

// A segment reserved for the current curve: form word k is element
// form + k of array 151 (words 1-12 cleared, the type and the identity
// placement written), parameter j element parm + j of array 11. Its record
// and list entry are written and the curve's segment count raised.
struct Crv2dnew {
  hxint form = 0;
  hxint parm = 0;
};
Crv2dnew crv2dnewseg(hxint type, hxint formlen, hxint nparm);
// A start tangent of the current curve still (0, 0) takes the direction
// from its first point to its second (when it has two).
void crv2dfillstart();
// Widens the current curve's extent words by e.
void crv2dmergeext(const Ext2d& e);
// A straight connecting segment (type 15) from (x1, z1) to (x2, z2) on the
// current curve, parameters 0 and 1: it merges only its end into the extent,
// writes no tangent or end point and adds no point.
void crv2daddline(double x1, double z1, double x2, double z2);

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

// The crossings of the last intersection of two 2D curves ("it2dc",
// "lpil"): count of them all, the first int2dmax kept in points, each x, z
// and the arc length to it along either curve as a fraction of its length.
inline constexpr hxint int2dmax = 1000;
struct Int2drec {
  hxint count = 0;
  std::vector<std::array<double, 4>> points;
};
namespace geometry {
inline Int2drec int2drec;  // the mutable instance: geometry/ only
}
inline const Int2drec& int2drec = geometry::int2drec;
void setint2drec(Int2drec r);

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
