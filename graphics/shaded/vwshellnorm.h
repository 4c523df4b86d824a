// The shell normal marks of the shaded "view" picture (display-list item
// "n"): for every visible shell face an octagon where its normal points
// nearly straight toward or away from the viewer (within the display
// list's cone angle), else a short arrow along the normal on the viewer's
// side of the face; and the driver's list of element faces the item
// passes read.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/wireframe/elemwire.h"

namespace hx {

// The driver's list of element faces (vwfacelist): the first-order
// polygon records (four nodes, the packed material and part, the element)
// of the solid faces, then the shells, then the beams, with their running
// counts, and the special polygons.
Vwlists vwfacelist(const Polylists& p);

// The cosine of the cone within which a normal counts as head-on: cos a
// for an angle a (radians) above 0, else 10 (no octagon ever).
double vwconecos(double angle);

// The marks of the shell records of f in colour 49: a shell of a shown
// material and part with at least 3 distinct corners, every corner in the
// raster, in front of the depth limit and not under the depth buffer by
// more than 1, marked at its label point (vwquadpoint): an octagon of
// style 0 (normal away from the viewer) or 1 (toward it) while the normal's
// depth component passes the cone, else an arrow 0.02 token scales long,
// its head showing the normal's direction.
void vwnormals(const Vwitemctx& x, const Vwlists& f, double coneangle);

}  // namespace hx
