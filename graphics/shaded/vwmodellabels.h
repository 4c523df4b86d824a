// The geometry labels of the shaded "view" pictures: the numbers of the
// block-boundary interfaces, the edges of the shown surfaces ("7.2",
// "wing.3"), the numbers of the shown 3D curves and of their points
// ("3.12", with a small cross) and the numbers of the shown parts, each at
// a visible place of its entity, from the middle outwards, where it does
// not overlap an earlier label. Every drawn label is registered for
// picking first; a label the registry refuses ends the entity's search.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"

namespace hx {

// Item "bb": at the first grid point from the middle outwards that lies
// at most 10 depth units behind the surface there; the label map as the
// earlier passes left it.
void vwbblabels(const Vwitemctx& x);
// Items "se", "sdedge": the label map cleared; each edge of a grid
// surface from its middle point (an edge of two points: the middle of
// the two) along the edge, each boundary polyline of a facet or masked
// patch surface from its middle point, within 250 depth units of the
// surface there.
void vwsdedgelabels(const Vwitemctx& x);
// Item "crv": the label map cleared; each curve at the middle of its two
// middle points (an even count), then from point p/2 + 1 outwards, where
// nothing lies more than 250 depth units nearer.
void vwcurvelabels(const Vwitemctx& x);
// Item "crvpt": the label map cleared; the curves' end points, then their
// inner points, with a cross, the curve number, "." and the point number
// in three colours.
void vwcrvptlabels(const Vwitemctx& x);
// Item "parts": the label map cleared; each shown part at its first node
// where the depth buffer holds the node's own depth and the label has room.
void vwpartlabels(const Vwitemctx& x);
// The same in the part phase over the model points of the parts built
// before (rows of them), each projected and mapped into the raster.
void vwpartlabelsp(const Vwitemctx& x, Realarr mx, Realarr my, Realarr mz, hxint rows);

}  // namespace hx
