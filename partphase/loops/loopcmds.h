// The commands that the block part loop carries out itself: "sd" (a surface
// defined inside the part), "reso" (the resolution of the visibility
// raster) and "titl"/"title" (the deck title). "dc" and "para" are the desk
// calculator and the parameter command of every loop.
#pragma once

#include "core/types.h"

namespace hx {

// "sd": a surface defined without leaving the part. True when the surface
// is one that the part's recorded commands refer to, so that the part
// depends on it. The plate loop names the surface by its number or by the
// name of a surface named already (" surface name/number:").
bool loopsd(bool plate = false);
// "reso", "resoluti": the resolution; values 2 to 10 give 10, 1 or less
// keeps the last one. visbits receives the words of the visibility maps.
void loopreso(hxint& visbits);
// "titl", "title": the rest of the line (80 characters, leading blanks
// skipped) becomes the deck title, and the picture title if it has none.
void looptitle();

}  // namespace hx
