// The depth-tested marks of the shaded pictures' display-list items, in
// the line colour: the arrow with a two-winged head (two forms, by the
// depth of the wings) and the octagon of a direction seen nearly head-on.
// Points are in view coordinates, mapped here through the perspective and
// the picture transform.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// A point in view coordinates in the order the passes hand points over:
// vertical, horizontal, then the depth (growing toward the viewer).
struct Vwvpoint {
  double v = 0.0, u = 0.0, d = 0.0;
};

// The raster row, column and depth of a view point: the perspective, then
// the picture transform.
void vwviewmap(const Vwxform& t, const Vwvpoint& p, double& row, double& col, double& depth);

// The arrow with its head at p and its far end at q: nothing when p = q;
// wings 0.005 size back along the shaft from the head and as far to either
// side (across the screen; a shaft along the depth takes them vertical),
// at q's depth; the shaft and both wings to p with the depth test, depths
// held to 0..the depth limit, no culling and no slicing plane.
void vwarrow(Vwraster& r, const Vwxform& t, const Vwvpoint& p, const Vwvpoint& q, double size);
// The same arrow from tail q to head p with its wings at the head's depth
// plus a quarter of the shaft's depth difference.
void vwmark2(Vwraster& r, const Vwxform& t, const Vwvpoint& p, const Vwvpoint& q, double size);
// The octagon of radius 0.006 size round view point c with two strokes
// inside: style 0 the diagonal cross (a direction away from the viewer),
// 1 a small upright cross (toward the viewer); every stroke at the depth
// limit less 2, in front of the scene, and left out when an end lies
// outside -0.5..0.5 in view coordinates.
void vwoctmark(Vwraster& r, const Vwxform& t, const Vwvpoint& c, hxint style, double size);

}  // namespace hx
