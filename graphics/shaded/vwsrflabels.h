// The surface labels of the shaded "view" pictures: one label per shown
// surface (its name or number) at a visible point of it where the label
// has room, the composites' in free places near the top left; and the
// addresses of the shown surfaces' points ("7.1.3": surface, then the grid
// indices, or the facet or triangle and its corner) with a small cross, in
// three colours. Every drawn label is registered for picking first.
#pragma once

#include <string>

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"

namespace hx {

// Item "sd": the label map as the earlier passes left it. A facet surface
// at the centroid of its first facet that is visible and free; a masked
// patch at its first such point, grid points before extra points; any
// other surface at its grid point nearest the middle.
void vwsdlabels(const Vwitemctx& x);
// Item "sdpt": the label map cleared, then the grid corners and the
// masked patches' triangle corners, the other boundary points, then the
// inner points and facet corners, each where the depth buffer holds its
// own depth.
void vwsdptlabels(const Vwitemctx& x);

// The text of surface s in the "sd" labels: the first 8 characters of its
// name without blanks, else its number.
std::string vwsdtext(hxint s);

}  // namespace hx
