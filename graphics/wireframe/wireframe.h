// The wire-frame pictures and the computational window: srfpicture gives no
// surface's picture points yet, so that the merge picture's fitting and the
// picture centre's depth, which ask for them, go without the surfaces; the
// part picture's set-up takes the depth range of its
// hidden-line picture (graphics/view/partdepth); the computational window's
// follow-up drawing is the highlight of the index selection
// (graphics/wireframe/hilite).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/wireframe/annotate.h"
#include "graphics/wireframe/grids.h"
#include "graphics/wireframe/mrgdraw.h"
#include "graphics/wireframe/partwire.h"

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

// The set-up of the part's hidden-line picture after its projection (its
// depth range, partdepthrange), and the computational window's
// follow-up drawing: regionhilite with the code three times (-2 after a
// physical picture, -3 after a computational one).
void drawpart();
void compwindow(hxint code);

}  // namespace hx
