// Surface transformations ("trsd"): a defined surface moved by a rigid
// coordinate transformation, keeping its number and type. The analytic
// parameters are moved in place (a point and a direction, an axes record, a
// plane's coefficients), picture grids mapped, and the data blocks of the
// tabulated surfaces rebuilt for the moved points (geometry/surfaces/rebuild.h), the
// old block released. A composite is moved by moving its members. The
// references to the surface are refreshed afterwards.
//
// R is 3 x 3 by rows and x' = R x + T. The statuses: 0 moved, 2 its rule
// changed nothing (a direction mapped to zero; a data block that could not
// be rebuilt, after " error - surface ... not moved: its data block cannot
// be rebuilt"), 1 a type that cannot be transformed (after " error -
// unknown surface type " and the input-error report).
#pragma once

#include "core/types.h"

namespace hx {

// What "trsd" leaves for the caller after surface n: inuse set to 1 when a
// recorded reference to it was refreshed; refresh true when the surfaces'
// picture extents and the view want refreshing (display 2).
struct Trsdresult {
  bool refresh = false;
};
// After the surface number: the transformation read (" coordinate
// transformation or ; :"), then the surface or composite n moved. display
// is the display state the moved surfaces take (2 while pictures are up at
// the terminal, else 0).
Trsdresult trsdcmd(hxint n, hxint& inuse, hxint display);
// One surface, and a composite's members.
[[nodiscard]] hxint trsdsurf(hxint n, hxint& inuse, const double r[9], const double t[3],
                             hxint display, bool& refresh);
[[nodiscard]] hxint trsdcomp(hxint n, hxint& inuse, const double r[9], const double t[3],
                             hxint display, bool& refresh);

// A point P1-P3 and a unit direction P4-P6 of surface n moved; false (and
// nothing changed) when R maps the direction to zero.
bool trptdir(hxint n, const double r[9], const double t[3]);
// The axes record at block words w .. w + 11 of the block after pos: the
// origin moved, the three axes turned (not renormalised).
void trframe(hxint pos, hxint w, const double r[9], const double t[3]);
// The plane a x + b y + c z = d (P4-P7) of surface n moved; status 2 for a
// zero normal.
[[nodiscard]] hxint trplane(hxint n, const double r[9], const double t[3]);
// Every point of the picture grid record after pos moved, and its box
// taken again (3.16e18 and -3.16e18 on every axis for a grid of no point).
void trdispgrid(hxint pos, const double r[9], const double t[3]);

}  // namespace hx
