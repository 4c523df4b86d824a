// The slave sides of block-boundary interfaces: every side recorded after
// the first for an interface number ("bb" side 2, list 24; "trbb", list 26)
// is placed onto the master data that the part holding the master left,
// node by node through the inverse of the side's transformation, with
// integer refinement ratios allowed between the two sides.
#pragma once

#include "core/types.h"
#include "meshgen/attach/facecorners.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Places the "bb" slave sides and the "trbb" sides of the current part.
void bbslavemap(const Nodegrid& g);
void bbtransmap(const Nodegrid& g);
// Places the slave region box (full indices) of interface n through the
// side's translation t and matrix M (by rows), corner set set (0 the first,
// else the second), orientation code orient (0 automatic). Result 0 placed,
// 1 incompatible sides, 2 an empty master, 3 no master data yet.
hxint bbmapslave(hxint n, const hxint box[6], const Nodegrid& g, const double t[3],
                 const double M[9], hxint set, hxint orient);
// The orientation code that the placing of the slave face box (full
// indices) of interface n through t and M chooses by itself from the
// master's corner set set, and whether it is poor: its best match of the
// corners within 5 % of the second best, or the only one (the placing then
// warns that it may map the slave wrong). The master data must be stored.
hxint bbslaveorient(hxint n, const hxint box[6], const Nodegrid& g, const double t[3], const double M[9],
                    hxint set, bool& poor);
// Maps the common-frame point p to the slave frame into out: Minv (p - t)
// (p is overwritten with p - t); a cylinder part's result goes back to
// cylindrical coordinates, its angle continuous with the angle out[1] holds.
void bbtoslave(const double Minv[9], const double t[3], double p[3], double out[3]);

}  // namespace hx
