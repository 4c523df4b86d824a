// A master side of a block-boundary interface from a grid of typed points
// ("mbb"): nr groups of nc points, each read as x, y and z, then one
// coordinate transformation applied to all of them; the points go into
// work array 46 from start (x, y, z blocks, then the point numbers) and the
// interface's records are filled as those of a registered master side.
#pragma once

#include "core/types.h"

namespace hx {

// Interface m, whose records exist, with 4 nr nc words of array 46 from
// word start + 1 reserved: 0 when the points and the transformation were
// read, 1 when the input ended or failed (the interface's records and
// array 46 then untouched).
hxint bbtyped(hxint m, hxint start, hxint nr, hxint nc);

}  // namespace hx
