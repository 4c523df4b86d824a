// The picture settings of every phase: the run title and the caption
// ("titl", "title", "caption"), the grid, the triad, the reduced indices and
// the index-bar zone, back-plane removal, the clipping distances, the
// slicing plane, whether pictures are drawn ("nopl", "noplot", "plot"),
// automatic redraw, the EPS options of the picture files ("epsf") and the
// window of the 2D-curve graph ("gset").
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable pictable();

}  // namespace hx
