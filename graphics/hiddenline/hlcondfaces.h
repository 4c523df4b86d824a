// The labelled condition faces of the merge phase's "display" picture: the
// faces of the volumetric heat generation, of the element print blocks and
// of the momentum deposition elements outlined against the visibility
// raster (hidden pieces dashed) and numbered at their centres; solid faces
// turned away are left out while back faces are removed. The face records
// are the draw picture's (graphics/wireframe/pointitems.h).
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"

namespace hx::hl {

// count: the records to draw; number: the heading's number (below 1: none);
// backplane: the hidden-line mode word (0: faces turned away removed).
void dspheatgen(const Itemctx& x, hxint count, hxint number, hxint backplane, Hlsink& out);
// a2 shell records, a3 beam records at the end of a4 records (the records
// before the shells are faces of solids).
void dspprintblk(const Itemctx& x, hxint a2, hxint a3, hxint a4, hxint backplane, Hlsink& out);

}  // namespace hx::hl
