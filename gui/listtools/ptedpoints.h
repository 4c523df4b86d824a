// The point-set editor's points in the physical window: numbered 1..n for
// the committed points of the point set, then n + j for pending point j
// (the points the picture window adds); their XOR markers by their
// membership of the edited object, the undo's working copy and exchange,
// the lasso that selects them, the current point (the focus point) picked
// along the viewing ray and dragged, and the pending points committed.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "gui/tools/picknode.h"

namespace hx {

// The count of all points, and point n's place; false outside 1..total.
hxint ptedtotal();
bool ptedxyz(hxint n, Vec3& p);
// Whether point n is in map (ptedmap:: numbers: 0 the surface, 1 the
// working copy, 1 + b boundary b); the map of object k (0 surface, 1 to 4
// a boundary).
bool ptedin(hxint n, hxint map);
hxint ptedobjmap(hxint k);
// Point n moved (false outside 1..total).
bool ptedmovexyz(hxint n, Vec3 p);

// Mode 0 plain, 1 XOR draw, -1 XOR erase the points first..last (first
// below 1 from 1, last below 1 to the end) of the panel's object; 2 to 6
// and -2 to -6 the same for the surface and boundaries 1 to 4. Nothing
// while the editor or the physical window is closed.
void ptedraw(hxint mode, hxint first, hxint last);
// The pixel of model point p in the physical window (y upwards), as the
// view places it; false beyond the clipping plane.
bool ptedpixel(Vec3 p, hxint& px, hxint& py);
// Marker kind k (7 member, 1 other, 6 current; negative erases) of the
// pixel of model point p in XOR (the caller sets the XOR mode).
void ptedmarker(Vec3 p, hxint kind);
// Whether point n is shown for object k (a boundary shows only surface
// members; with the filter only the object's members), and its kind.
bool ptedshown(hxint n, hxint k, bool filter, hxint& kind);

// The pending points moved into the point set (the undo record cleared:
// its point numbers would name other points).
void ptedcommit();
// A point the picture window adds for object k (0 surface, 1 to 4 a
// boundary), drawn, the addition recorded for undo; a full pending store
// is committed first.
void ptedaddpoint(double x, double y, double z, hxint k);
// The edited object's membership made the working copy, the undo record
// cleared; exchanged with it again (the changed points redrawn).
void ptedworkcopy();
void ptedswapsel();
// The points outside the surface hidden (flag -1) or shown (0) when the
// surface is edited.
void ptedfilterdraw(hxint flag);

// The current point: n = -1 reads it, n >= 0 sets it and returns the one
// before; -1 while the editor is closed. ptedselect moves the current
// marker; ptedmark draws (n > 0) or takes away (n < 0) a point's marker.
hxint ptedcurrent(hxint n);
void ptedselect(hxint n);
void ptedmark(hxint n);
// The candidate point nearest to the ray: its number (the later of equal
// ones), d2 and p set; 0 when none is at or within d2.
hxint ptednearest(const Ray& r, double& d2, Vec3& p);
// Screen pixel (x, y) picks the nearest point and makes it current; its
// number (0 none).
hxint ptedpick(hxint x, hxint y);
// The current point dragged from screen pixel (x, y) under the "Constrain
// to" choice; the move recorded for undo.
void ptedmovept(hxint x, hxint y);

// The lasso from screen pixel (x, y) in a selection mode: the outline
// followed to the closing press, the points inside it added, removed or
// toggled.
void ptedlasso(hxint x, hxint y);

// The per-run reset: no current point; the undo's operations registered.
void ptedpointsreset();

}  // namespace hx
