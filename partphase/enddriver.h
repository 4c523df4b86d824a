// Part build driver, first form: the end-of-part driver of block, cylinder
// and blude parts and the room estimates the part set-up asks of it. The
// driver is not built yet: it reports that the part gets no mesh.
#pragma once

#include "core/types.h"

namespace hx {

// Structured blocks counted over all parts for the block-structured output
// codes (the driver splits each part into them).
namespace partphase {
inline hxint blockcount = 0;  // the mutable instance: partphase/ only
}
inline const hxint& blockcount = partphase::blockcount;

// Applies the recorded commands and stores the part's nodes and elements;
// copy 0 is the part's first copy; outl is raised by the outline words added
// to work array 102.
void enddriver(hxint type, hxint ni, hxint nj, hxint nk, hxint copy, hxint nfaces, hxint& outl);
// Words needed by the part's periodic block-boundary interface regions.
hxint bbspace();
// Words that the recorded commands need in work array 25.
hxint epwordcount();
// Block-boundary master/slave face matching (output code 40).
void bbmatch();

}  // namespace hx
