// Level transformations and the transformation stack that places every copy
// of a part.
//
// A transformation record is 17 reals: the kind (0 identity, 1 affine,
// 2 cylindrical to Cartesian, 3 spherical to Cartesian, -1 invalid: a refused
// product), the 3x3 matrix by rows, the translation, four spare words.
//
// Levels are numbered lists of records kept in the work space: array
// wa::partdup22 holds all records one after another (record j at words
// 17(j-1)+1..17j), arrays wa::partdup23 and wa::partdup24 give the first
// record and the record count of each level 1..50. The stack holds one
// position per active level ("pslv") followed by the part's own positions
// (its global and local repeat lists and its coordinate system); two
// odometers step through all combinations, the last position fastest.
#pragma once

#include "core/nodescratch.h"
#include "core/realarr.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint xfrecwords = 17;
inline constexpr hxint xfstackroom = 20;
inline constexpr hxint xfmaxlevels = 50;  // level numbers 1..50, and "pslv"'s own limit

// Kinds of a transformation record (word 1).
inline constexpr double xfkind_invalid = -1.0;
inline constexpr double xfkind_identity = 0.0;
inline constexpr double xfkind_affine = 1.0;
inline constexpr double xfkind_cyl = 2.0;
inline constexpr double xfkind_sph = 3.0;

// Codes of the part's own positions.
inline constexpr hxint xfpos_grep = 1;
inline constexpr hxint xfpos_lrep = 2;
inline constexpr hxint xfpos_csys = 3;

struct Xfstack {
  hxint actcount = 0;    // active levels: positions 1..actcount
  hxint stackcount = 0;  // positions in use
  // Per position (index p-1): the selected record, its 1-based counter in the
  // position's list, the list's length, the level number or own-position
  // code, and the material and sliding-interface increments per step.
  double rec[xfstackroom][xfrecwords] = {};
  hxint counter[xfstackroom] = {};
  hxint limit[xfstackroom] = {};
  hxint code[xfstackroom] = {};
  hxint matinc[xfstackroom] = {};
  hxint siinc[xfstackroom] = {};
  double handed = 1.0;  // -1 when the stack's matrices reverse orientation
  hxint maxlevel = 0;   // largest level number defined with "lev" so far
};
namespace part {
inline Xfstack xfstack;  // the mutable instance: part/ only
}
inline const Xfstack& xfstack = part::xfstack;
// Makes the level records (work arrays partdup23 and partdup24) hold level
// n, the new levels empty.
void levroom(hxint n);
// The handedness sign of the stack (1.0 when a part starts; xfhanded sets it
// from the stack's matrices).
void sethanded(double handed);

// The global node transform applied to every node stored for the merge phase:
// new coordinate i = old coordinate globaxes[i] * globscale[i] + globoffset[i].
struct Nodexform {
  double globscale[3] = {1.0, 1.0, 1.0};
  double globoffset[3] = {0.0, 0.0, 0.0};
  hxint globaxes[3] = {1, 2, 3};
};
namespace part {
extern Nodexform nodexform;  // the mutable instance: part/ only
}
inline const Nodexform& nodexform = part::nodexform;
// The output placement of the control phase: the scale ("csca", "xsca" ...)
// and the offset ("xoff" ...) of coordinate c, the axes ("gexc").
void setglobscale(int c, double s);
void setgloboffset(int c, double v);
void setglobaxes(hxint i, hxint j, hxint k);

// One record applied to one point (kinds 1, 2, 3; any other kind leaves it).
void xfrecpoint(const double* rec, double& x, double& y, double& z);
// The output placement of the control phase applied to one point.
void xfglobplace(double& x, double& y, double& z);
// Its scale factors and offsets alone (no exchange of axes), as coordinates
// typed at the merge prompt take them.
void xfglobscaleoffset(double p[3]);
// True when the placement keeps every coordinate as it is: no record on the
// stack, the output placement the identity.
bool xfkeepsnodes();
// The placement of the n entries of a node page as the node scratch file
// writes it (registered there, core/nodescratch.h): the stack's records,
// the last one first, then the output placement; placeholders stay.
void xfpageplace(Nodeentry* entries, hxint n);

// Transforms points 1..n in place: every record from the last position down to
// the first, then the output placement (also with an empty stack).
void xfstackapply(Realout x, Realout y, Realout z, hxint n);
// Transforms n vectors in place by the matrices of the affine records.
void xfstackvec(Realout x, Realout y, Realout z, hxint n);
// Sets xfstack.handed from the determinants of the affine records.
void xfhanded();
// The sliding-interface number offset of the copy being built: each
// record's increment times the repeats before the current one.
hxint xfsioffset();
// The replication index of the copy being built at the part's own position
// of that code (xfpos_lrep, xfpos_grep): 0 for the first, and without one.
hxint xfrepindex(hxint poscode);
// Transforms one point by global (kind 1) or local (kind 2) transformation k.
void xfnumpoint(double& x, double& y, double& z, hxint kind, hxint k);

// Record operations on the records kept in work array `records`.
// Field `field` (1..17) of record r.
void xfrecset(hxint records, hxint field, hxint r, double value);
// Matrix k of array mats and translation k of array vecs into fields 2-13 of record r.
void xfrecload(hxint records, hxint mats, hxint vecs, hxint r, hxint k);
// Record r = record a applied first, then record b. Records of kind 2 and
// up cannot be combined: r becomes invalid and the error is reported.
void xfrecprod(hxint records, hxint a, hxint b, hxint r);

// The body of "lev" for level L (arrays 23 and 24 already hold L entries);
// M is the largest level number in use.
void levdef(hxint L, hxint M);
// "pslv": reads a level number and makes that level active; counts is array 24.
void levpush(hxint counts);
// "pplv": the last active level becomes inactive.
void levpop();
// Active levels "pslv" accepts: the stack keeps three positions for the
// part's own lists and coordinate system.
inline constexpr hxint xfmaxactive = xfstackroom - 3;

// The odometer over the active levels (records = array 22, starts = array 23).
void levinit(hxint records, hxint starts);
void levadvance(hxint records, hxint starts, hxint& status);
// The odometer over the part's own positions (arrays 31, 32, 33, 34).
void repinit(hxint gmat, hxint gvec, hxint lmat, hxint lvec);
void repadvance(hxint& status, hxint gmat, hxint gvec, hxint lmat, hxint lvec);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void xfstackreset();

}  // namespace hx
