// The geometry labels of the "display" pictures of both phases, written
// only where the visibility raster shows their point and the label grid has
// room, each registered for picking before it is drawn: the names of the
// displayed surfaces (once each, at a visible point near the middle; the
// composites listed at the side), the addresses of their points (corners,
// then boundary points, then inner points, in three colours), the edge numbers of
// the displayed surfaces ("name.edge" near each boundary edge's middle),
// the numbers of the 3D curves (near each curve's middle) and the labels of
// their points ("3.12", the end points first). The candidate orders, the
// surfaces' shapes and the curves' projections are the draw picture's
// (graphics/wireframe/geomlabels.h). The block-boundary numbers go at a
// visible grid point near the middle of each shown boundary.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/view/scenebox.h"

namespace hx::hl {

void dspsurfaces(const Itemctx& x);
void dspsurfpts(const Itemctx& x);
void dspsurfedges(const Itemctx& x);
void dspbblabels(const Itemctx& x);
// The part phase: each shown block boundary of the current part's
// block-boundary commands labelled with its number at a node of the
// command's region, the nearest to the region's middle that the picture
// allows, in the grid as dspbblabels left it; rastertest 2: only nodes not
// hidden in the raster.
void dsppartlabels(const Itemctx& x, const Partgrid& g, hxint rastertest);
void dspcurves(const Itemctx& x);
void dspcurvepts(const Itemctx& x);

}  // namespace hx::hl
