// The node marker passes of the shaded "view" pictures: the nodes
// constrained in one direction and the nodes of one joint, ringed where
// the filled scene shows them, the joint's nodes numbered by their places
// in the joint.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwraster.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx {

// What a display-list item's pass draws with: the filled raster, the
// merged mesh and its nodes' points in raster units, the picture
// transform, the label map of the picture, the character size in label
// map cells and in window units (9 and 16 pixels over the window's width
// and height) and the token scale; the driver's list of element faces.
struct Vwitemctx {
  Vwraster* r = nullptr;
  const Mrgctx* c = nullptr;
  const Vwpoints* pts = nullptr;
  const Vwlists* faces = nullptr;  // the driver's element faces (vwfacelist)
  Vwxform t;
  std::int64_t* labels = nullptr;
  double cw = 0.0;
  hxint ch = 0;
  double wcw = 0.0, wch = 0.0;
  double tokenscale = 1.0;
};

// Direction dof (1 dx ... 6 rz): the constrained nodes (a node merged into
// an earlier one judged with its group's first node too) in the marker
// class's colour, ringed where the depth buffer holds the node's own
// depth. Another direction draws nothing.
void vwdofmarks(const Vwitemctx& x, hxint dof);
// Joint n (0 to 300): its nodes ringed in colour 49 where nothing nearer
// covers them, then numbered 1 to 16 by their places where the label map
// has room; a number outside 0..300 or an undefined joint only reports.
void vwjoint(const Vwitemctx& x, hxint n);

// The context of a picture's items: its raster, label map, transform and
// character sizes (from the picture's window size), the token scale in
// force; the merged mesh, its points and the face list left to the caller.
Vwitemctx vwitemframe(Viewpic& vp);

// The pass of display-list kind kind with its words, when the shaded
// pictures have one: true when it drew (or reported) the entry.
bool vwitempass(const Vwitemctx& x, hxint kind, const std::int64_t* w, hxint n);
// Whether a kind has a pass of its own.
bool vwitembuilt(hxint kind);

}  // namespace hx
