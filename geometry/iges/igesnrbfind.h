// The NURBS surfaces by their number in the NURBS pointer table (array
// 107): the parameter record of the 128 that holds the surface (through an
// offset or trimmed surface), its identity, its transformation, whether it
// is trimmed, and the description the evaluators need.
#pragma once

#include "core/status.h"
#include "core/types.h"
#include "geometry/iges/nrbkern.h"

namespace hx {

// Makes entry n of the NURBS table current: its number, type, record and
// directory offset (igesdirstate.nrb*). False when there is no entry n.
bool igessetnrb(hxint n);

// The record b of the 128 of NURBS surface n and the directory offset d of
// the entity whose record it is; miss = 1 (after " Could not find object
// number ...") when no entity carries n, b then left as it was and d the
// offset where the scan stopped.
void igesnrbfind(hxint n, hxint& b, hxint& d, hxint& miss);

// Directory words 11, 17 and 18 of surface n and its level (word 12); all 0
// when there is no entry n. Leaves no surface current.
void igesnrbid(hxint n, hxint id[3], hxint& level);

// The transformation of surface n's record: t = (T1, T2, T3) and the 3x3
// part by columns, r[3 (j-1) + i-1] = Rij, or by rows when fix is not 0
// (the "igesfx" option). Failed (t 0, r the identity) when not found.
[[nodiscard]] Status igesnrbxf(hxint n, double t[3], double r[9], hxint fix);

// -1 when surface n is a trimmed surface (a 144, directly or behind an
// offset surface), its 144 entity in e144; else 0 and e144 0.
void igesnrbtrim(hxint n, hxint& flag, hxint& e144);

// The description of a NURBS surface as its evaluation block needs it.
struct Nrbdesc {
  Nrbsize s;
  hxint nk = 0, nwp = 0;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  hxint rec[4] = {};  // first and last paging record on unit 82, then 84
};
// Describes surface n (an index of the NURBS table) and makes it current;
// an offset surface (140) is described by its base and sets the offset
// state for the grid evaluation. Room for the basis scratch is kept behind
// the directory in array 64. Failed, d all zero, when n has no record or
// its sizes are not those of an evaluable surface.
[[nodiscard]] Status igesnrbget(hxint n, Nrbdesc& d);

// The offset state that igesnrbget sets for the grid evaluation: on while
// the surface described last is an offset surface, its own record, and
// whether its base surface's block is built (netstate 1) or not (-1).
struct Nrboffstate {
  hxint on = 0, netstate = -1, offpar = 0;
  Nrbdesc base;
};
namespace geometry {
inline Nrboffstate nrboffstate;  // the mutable instance: geometry/iges only
}
inline const Nrboffstate& nrboffstate = geometry::nrboffstate;

// The surface described last is not an offset surface (a grid of another
// surface is made).
void nrboffclear();

// The first word of the basis scratch behind the IGES directory (array 64).
hxint igesnrbscratch();

}  // namespace hx
