// The symbols of the "display" pictures' item drawers: an arrow and a
// zigzag link between two view-space points, drawn against the visibility
// raster so that their hidden pieces are left out; a curl symbol (an open
// octagon arc with a right-angle head, for a direction seen end-on) and a
// square marker in window units. Sizes are multiples of the size argument,
// usually the current symbol size.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// A view-space point: x, y centred on the picture (the window spans -0.5
// to 0.5), z the depth growing toward the viewer.
struct Vpoint {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The arrow with its tip at a and its shaft to b: head 0.005 size, barbs a
// quarter of the way down in depth; kz scales depth differences in its
// length; zmin, scale the picture's depth mapping.
void hlarrow(const Visraster& r, Vpoint a, Vpoint b, double zmin, double scale, double kz, double size, Hlsink& out);
// The zigzag link from a to b: a middle piece of 0.05 size (the whole
// distance when shorter) as a zigzag, the end pieces straight; sv scales
// window distances and the projected positions.
void hllinkglyph(const Visraster& r, Vpoint a, Vpoint b, double zmin, double scale, double sv, double size,
                 Hlsink& out);
// The curl symbol about window point (x, y): the arc, then the head at its
// first vertex (flag 1) or its last; a path stops at its first vertex
// outside the window.
void dspcurlmark(double x, double y, double size, hxint flag);
// The square marker of half side 0.01 size about window point (x, y),
// clipped to the window.
void drawsqmark(double x, double y, double size);

}  // namespace hx::hl
