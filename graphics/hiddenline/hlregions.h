// The regions of the open part that its block-boundary interfaces tie, in
// the part phase's "display" picture: a face region's cells filled into the
// visibility raster with their sides as lines and then drawn by ownership
// (only the outline with the block-boundary-interiors switch 1), a line
// region's segments drawn by depth with their ends marked into the raster,
// a node region's octagon where nothing is nearer (its cell then takes the
// node's depth); the draw passes in the pictures' line width. A region is classed by the extents of its index ranges,
// whichever order its corners come in; a cell or segment with a point
// behind the depth cut is left out.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/bbwire.h"

namespace hx::hl {

// The depth mapping Z = (depth - zoff) zscale of the picture.
struct Regionmap {
  double zoff = 0.0, zscale = 1.0;
};

void hlfillregion(Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z);
void hldrawregface(const Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z,
                   hxint interiors, Hlsink& out);
void hldrawregedge(Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z,
                   Hlsink& out);
void hldrawregnode(Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z,
                   double scale);
// Every region of the part's interfaces: the face regions filled; then each
// drawn by its dimension in pen colour 5.
void hlfillregions(Visraster& r, const Partgrid& g, const Regionmap& z);
void hldrawregions(Visraster& r, const Partgrid& g, const Regionmap& z, hxint interiors, double scale,
                   Hlsink& out);

}  // namespace hx::hl
