// The face transitions of a face of constant k: its frame (i as the
// generators' direction 1, j as direction 2) and its eight cases, the
// part's side (a face coarsened to the master's nodes) or the master's
// (a face refined onto them) finer by 3 or 2 along each of i and j. They
// are the cases of a face of constant j read in this frame: the same
// order, ratios, cells and offsets.
#pragma once

#include <span>

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/faces/trfacecase.h"

namespace hx {

// The cases of a face of constant k, in the order they are tried.
std::span<const Trcase> trfacekcases();
// The frame of a face of constant k.
inline constexpr Trframe trfacekframe{2, 0, 1};

// The face transition of the driver's current record, a face of constant
// k, on the block box with the record's pattern options: true, with the
// face's flag set to 1, when it was made; false when it was refused, the
// part left as it was.
bool trfacek(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

}  // namespace hx
