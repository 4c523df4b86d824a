// The wire-frame pictures and the computational window, first form: the
// "draw" pictures entity by entity are not built, so their drawers draw
// nothing and no surface has picture points yet; the label occupancy test
// (labelclash of graphics/labelmap.h) is built.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/annotate.h"
#include "graphics/grids.h"
#include "graphics/partwire.h"

namespace hx {

// A surface's picture points in model coordinates and the quadrilaterals
// (a triangle with its last corner repeated) that cover it: its grid cells,
// facets or masked cells and extra triangles.
struct Srfpic {
  std::vector<double> x, y, z;
  std::vector<std::array<hxint, 4>> quads;  // point positions from 0
};
// False while no picture points of surface n exist.
bool srfpicture(hxint n, Srfpic& pic);

// The "draw" pictures of the merge phase (flag 0: no back-facing faces) and
// of the part phase, and the computational window's follow-up drawing
// (code -2 after a physical picture, -3 after a computational one).
void drawmerge(hxint flag);
void drawpart();
void compwindow(hxint code);
// The drawers of the part picture: its mesh lines (node step 1 and 2), the
// faces of the face lists, the surfaces as outlines, polylines or grids,
// the 3D curves, the labelling pictures, the triad, the axes and the index
// numbers of the computational window, the selected entities.
void drawsrf();
void drawsrfpts();
void drawsrfedge();
void drawcrv3d();
void drawcrvpts();
void drawbb();

}  // namespace hx
