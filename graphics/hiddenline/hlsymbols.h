// The symbols of the "display" pictures' item drawers: an arrow and a
// zigzag link between two view-space points, drawn against the visibility
// raster so that their hidden pieces are left out; a curl symbol (an open
// octagon arc with a right-angle head, for a direction seen end-on), a
// square marker and the half-hexagon marker in window units; the arrow of
// the condition displays with its head spread by the value it shows.
// Sizes are multiples of the size argument, usually the token scale factor.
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
// The condition octagon about window point (x, y): vertices 0.006 and
// 0.002 size off the centre along and across each axis, clipped to the
// window; flag 1 adds the two diagonal strokes between the midpoints of its
// slanted sides (a face seen from its back).
void dspoctmark(double x, double y, double size, hxint flag);
// The condition octagon's vertices (closed: the first repeated) and the
// half-span of its diagonal strokes, in multiples of the size; the shaded
// pictures' octagon draws the same figure.
inline constexpr double octmarkpts[9][2] = {{0.002, 0.006},   {0.006, 0.002},   {0.006, -0.002},
                                            {0.002, -0.006},  {-0.002, -0.006}, {-0.006, -0.002},
                                            {-0.006, 0.002},  {-0.002, 0.006},  {0.002, 0.006}};
inline constexpr double octmarkcross = 0.004;
// The hexagon of radius 0.01 size about window point (x, y), pointed at
// top and bottom, not clipped. Its sides, counted from the top vertex
// toward the left: half -1 draws all six, 0 the first, third and fifth, 1
// the second, fourth and sixth, any other value none. Whole and broken
// hexagons nested at three sizes tell visible points from hidden ones.
void halfhexmark(double x, double y, double size, hxint half);
// The arrow with its head at view point a and its shaft to b, drawn
// against the raster (hidden pieces left out): head strokes 0.005 size
// long along the shaft on screen, spread across it by spread (the
// displayed value's share of the largest); the head strokes lie 1.25 of
// the shaft's rise toward the viewer in front of the head and 50 depth
// units nearer, so that the face the arrow stands on does not hide them.
// Depths are kept within 0..the raster's depth limit.
void hlarrow2(const Visraster& r, Vpoint a, Vpoint b, double zmin, double scale, double size, double spread,
              Hlsink& out);

}  // namespace hx::hl
