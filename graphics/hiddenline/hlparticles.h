// The SPH particles and discrete elements of the merge phase's "display"
// picture: their three-dimensional crosses drawn against the visibility
// raster in the draw pass, each visible centre then written into the
// raster; and their element numbers (the running count of the records of
// their type) at the nodes that are not hidden. The record walk is the
// draw picture's (graphics/wireframe/pointitems.h).
#pragma once

#include <string>

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/zrange.h"

namespace hx::hl {

// r: the picture's raster, the one x reads, written here.
void dspparticles(Visraster& r, const Itemctx& x, Hlsink& out);
// What the particles add to the picture's depth range.
void zrparticles(const Itemctx& x, Zrange& r);
// which: "sph" or "dem" (blank-padded).
void dspsphdem(const Itemctx& x, const std::string& which);

}  // namespace hx::hl
