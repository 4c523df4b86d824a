// The nodes of polygon surfaces (types 24 and 61: nodes and polygons of
// four corners) picked and moved in the physical window: the node nearest
// to the viewing ray remembered as surface.polygon.corner, dragged with
// "Move Pts." or sent to a picked point with "Attach", each move written
// as one "PVPN" command that names the node and the coordinates that
// change.
#pragma once

#include <string>

#include "core/types.h"
#include "gui/tools/picknode.h"

namespace hx {

// The remembered node: s >= 0 stores (s, p, c), s = -1 gives them back.
void vpnode(hxint& s, hxint& p, hxint& c);
// The coordinates of corner c of polygon p of polygon surface s; false
// when it has none.
bool vpnodexyz(hxint s, hxint p, hxint c, double xyz[3]);

// The node of the shown polygon surfaces nearest to the ray (the later of
// two equally near), visible in the raster: its number and surface (0 for
// none); best receives its squared distance.
hxint polysrfnear(const Ray& ray, double& best, hxint& surface);
// Polygon p and corner c of the first polygon of surface s that uses node
// n: false when none does.
bool polycorner(hxint s, hxint n, hxint& p, hxint& c);

// Picks the node nearest to the ray through screen pixel (x, y) (depth
// half-range d) and remembers it; status 0 when one was found in a
// polygon, with its cross, its label and its coordinates shown.
void pickpolysrf(hxint x, hxint y, hxint slot, double d, hxint& s, hxint& p, hxint& c, hxint& status);

// The drag form: "PVPN s.p.c", the letters of the changed coordinates and
// their new values in the scaled form 1.2345678E+00, blanks squeezed;
// empty when nothing changed. The attach form: the letters on (all three
// when none) and the chosen coordinates in the form 0.123457E+01.
std::string pvpnline(hxint s, hxint p, hxint c, const double old[3], const double moved[3]);
std::string pvpnattach(hxint s, hxint p, hxint c, const bool on[3], const double point[3]);
// The drag form written as a new command, the marked point the new place;
// false when nothing changed or the text had no room.
bool pvpncmd(const double old[3], const double moved[3], hxint s, hxint p, hxint c);

// A press of button 1 at screen pixel (x, y) with "Move Pts." applied to
// the polygon-surface node: the remembered node dragged (turned with
// "Rotate") and its "PVPN" command written.
void movevpnode(hxint x, hxint y, hxint slot);
// "Attach" with "Poly Surface": the remembered node sent to the picked
// point.
void attachvpnode();

// The per-run reset: no node remembered.
void polysrfreset();

}  // namespace hx
