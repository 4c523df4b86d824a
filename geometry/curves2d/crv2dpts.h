// The point lists of the 2D curves: "lp" (and "lp2") reads x, z pairs,
// "lq" all x-coordinates, then all z-coordinates; either appends them to the
// current curve as one polyline, joined to its end by a connecting line
// when they do not start there.
#pragma once

namespace hx {

void crv2dlp();
void crv2dlq();

}  // namespace hx
