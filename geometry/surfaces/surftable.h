// The surface table: every defined surface under its number, in the layout
// that the projection, the pictures, the writers and the recorded part
// commands read.
//   array 13: the entry, 10 integer words a surface (surface n at words
//             10(n-1)+1 .. 10n, see srfword);
//   array 12: the parameter record, 20 reals a surface (P1..P20); their
//             meaning is the type's own, P1-P3 its origin;
//   array 46: the bulk data of all surfaces, appended one after another and
//             never moved or reclaimed (a redefinition appends anew);
//   array 78: the member lists of composite surfaces, one surface number a
//             word; a composite's P4 is the offset of its list, P5 the count;
//   array 163: the name tree of the named composite surfaces (surfnames.h).
// Surface numbers run from 1 to nsurf; any of them may stay undefined
// (type 0). Entries are never moved or renumbered.
#pragma once

#include "core/types.h"
#include "core/workspace.h"
#include "core/vec3.h"

namespace hx {

// The highest surface number that has room in arrays 12 and 13.
namespace geometry {
inline hxint nsurf = 0;  // the mutable instance: geometry/ only
}
inline const hxint& nsurf = geometry::nsurf;
void setnsurf(hxint n);

inline constexpr hxint srfentrywords = 10;  // words of a surface in array 13
inline constexpr hxint srfparmwords = 20;   // words of a surface in array 12

// Words of a surface's entry in array 13.
namespace srfword {
inline constexpr hxint type = 1;       // type code; 0 or less: not defined
inline constexpr hxint display = 2;    // 1 shown in pictures; 2 to be placed; 0 not shown
inline constexpr hxint offset = 3;     // data from array-46 word offset+1; -1 no data
inline constexpr hxint igesentry = 4;  // IGES surfaces: the entry of their IGES table
inline constexpr hxint igesdir = 5;    // IGES surfaces: directory word 12; -1 for others
inline constexpr hxint namestate = 6;  // 0 unnamed, 1 named, 2 named and in a named composite
inline constexpr hxint key1 = 7;       // name key: a user name packed in word 7 (word 8 0),
inline constexpr hxint key2 = 8;       // or an IGES entity's label and subscript
inline constexpr hxint offset2 = 9;    // second data offset (= word 3 but for hermite)
inline constexpr hxint igesbase = 10;  // IGES surfaces: the base entity's table number
}  // namespace srfword

// Type codes (entry word 1) of the surfaces that the analytic constructors
// and the projection name; the other codes are the constructors' own.
namespace stype {
inline constexpr hxint parab = 1;      // paraboloid of revolution ("pr")
inline constexpr hxint function = 2;   // functions of two parameters
inline constexpr hxint rev2d = 3;      // revolved 2D curve ("cr" ...)
inline constexpr hxint cyl2d = 4;      // 2D curve extruded ("cp")
inline constexpr hxint sphere = 5;     // "sp", "sphe"
inline constexpr hxint ellipsoid = 6;  // ellipsoid of revolution ("er")
inline constexpr hxint mesh = 7;       // table of points; faces of the part
inline constexpr hxint plane = 9;      // plane by point and unit normal
inline constexpr hxint composite = 10; // list of member surfaces ("sds")
inline constexpr hxint cylinder = 11;  // circular cylinder
inline constexpr hxint cone = 12;      // circular cone
inline constexpr hxint torus = 14;     // "ts", "toru"
inline constexpr hxint iplane = 19;    // plane by the coefficients of its equation ("iplan")
inline constexpr hxint igesplane = 20; // planar IGES surface (read as type 19)
inline constexpr hxint maxcode = 101;  // the highest type code of any surface
}  // namespace stype

// The surface entry that the projection takes: the type and P1..P20.
struct Srfentry {
  hxint type = 0;
  double p[srfparmwords] = {};
  // Parameter k, 1..20.
  double parm(hxint k) const { return p[k - 1]; }
  Vec3 origin() const { return {p[0], p[1], p[2]}; }
};

// An integer kept in a real parameter (surface, curve and list numbers,
// counts): its value rounded up from .5; 0 for a value that is no count.
inline hxint srfint(double v) {
  return v > -1e18 && v < 1e18 ? static_cast<hxint>(v + 0.5) : 0;
}

// The type code of surface n; 0 when n is not a surface number of the table.
hxint srftype(hxint n);
// Parameter k (1..20) of surface n (within the table).
double srfparm(hxint n, hxint k);
// Word w of surface n's entry (within the table).
hxint srfentryword(hxint n, hxint w);
void srfsetword(hxint n, hxint w, hxint v);
// Surface n (within the table) as the projection takes it.
Srfentry srfentryof(hxint n);
// Sets the 20 parameters of surface n (within the table).
void srfsetparms(hxint n, const double* p);
// The largest surface number: arrays 12 and 13 hold every number below the
// one named, so that a number typed by mistake (99999999: three billion
// words, moved again by every later growth of the work space) is refused
// before the tables grow.
inline constexpr hxint srfnumbermax = wakeyedmax(srfparmwords + srfentrywords);
// True when surface number n is within srfnumbermax; else the input error
// " error - surface definition number too large" and false.
bool srfnumberok(hxint n);
// Grows the table to n surfaces when it holds fewer (nsurf becomes n); the
// new entries are undefined.
void srfgrow(hxint n);
// Deletes surface n: its entry and parameters become 0 when 1 <= n <= nsurf;
// its data, its places in composite member lists and the name tree stay.
void surfclear(hxint n);
// Removes the last surface of the table: nsurf - 1, arrays 12 and 13 set
// back to the shorter table.
void srfdroplast();
// The bounding box of the n points of x, y and z; n <= 0 gives the empty
// box (minima 3.16e18, maxima -3.16e18).
void ptsbox(const double* x, const double* y, const double* z, hxint n, double& xmin,
            double& ymin, double& zmin, double& xmax, double& ymax, double& zmax);

// The stored box of surface n: true, with the box as least x, y, z and
// greatest x, y, z, for a defined surface (within the table) whose type keeps
// one (array-46 words offset+3 .. offset+8: x min, x max, y min, y max,
// z min, z max); false for the unbounded and composite types (1, 4, 9, 10,
// 11, 12, 19, 20), an undefined surface or one without data.
bool srfstoredbox(hxint n, double lo[3], double hi[3]);
// True for the types without a stored box.
bool srfunboxed(hxint type);
// True for the types whose stored box is the box of their picture's sample
// points (the sphere, the ellipsoid, the torus, the revolved 2D curve): the
// surface bulges past it between the samples, so it bounds the picture, not
// the surface.
bool srfboxsampled(hxint type);

// Member m (1..count) of the composite surface e: element P4 + m of array 78.
hxint srfmember(const Srfentry& e, hxint m);
// The member count of the composite surface e (P5).
inline hxint srfmembercount(const Srfentry& e) { return srfint(e.parm(5)); }

// Defines surface n (within the table) as the plane through point with the
// given normal, made of unit length; used for the temporary planes of the
// tape command and the tests.
void srfsetplane(hxint n, Vec3 point, Vec3 normal);
// The point (parameters 1-3) and the normal (4-6) of a plane surface.
Vec3 srfplanepoint(hxint n);
Vec3 srfplanenormal(hxint n);

// The generation of the table: a count raised by every change of an entry,
// its parameters or the table's size (and by srftouch, for a change of a
// surface's data block or of anything a search keeps of it), so that what
// the searches and refinements keep of a surface (its header, the index of
// its buckets, evaluation caches) is taken again after any change.
hxint srfgeneration();
void srftouch();

// The per-run reset of the state of this file (registered at start-up by
// geometry/hooks).
void surftablereset();

}  // namespace hx
