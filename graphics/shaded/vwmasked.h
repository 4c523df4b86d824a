// The masked patch surfaces of the shaded "view" pictures (surface types
// 15, 27, 28, 62): a grid of which only the cells whose mask bit is set
// belong to the surface, and extra points joined into triangles where the
// surface's boundary cuts through cells. With lines: the cells and
// triangles filled and lit, the grid lines that border a cell that is on
// and the triangles' edges drawn; without lines, the same fills smoothly
// lit. The triangle fills of the passes belong here too.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwraster.h"
#include "graphics/shaded/vwsurf.h"
#include "graphics/wireframe/geomlabels.h"

namespace hx {

// A projected masked patch: npts points (rows, columns, depths), the m x n
// grid's point (i, k) (from 0, i fast) at k m + i, extra point e (from 1)
// at m n + e - 1; cell (i, k) (corners (i, k), (i + 1, k), (i + 1, k + 1),
// (i, k + 1)) on while bit k + i (n - 1) of the mask is set; ntri
// triangles of three extra-point numbers each.
struct Vwpatch {
  const double *row = nullptr, *col = nullptr, *z = nullptr;
  hxint npts = 0, m = 0, n = 0;
  const std::int64_t* mask = nullptr;
  const std::int64_t* tri = nullptr;
  hxint ntri = 0;
  // Whether cell (i, k) exists and is on.
  bool on(hxint i, hxint k) const;
  // The points of triangle e (from 0) from 0; false when it names an
  // extra point the patch lacks.
  bool triangle(hxint e, std::size_t p[3]) const;
};

// One projected triangle filled and lit like a quadrilateral whose last
// corner repeats its third (its plane giving the depths); vwtriclip keeps
// to the kept side of the slicing plane.
void vwtrifill(Vwraster& r, const double i[3], const double j[3], const double z[3]);
void vwtriclip(Vwraster& r, const double i[3], const double j[3], const double z[3]);

// The patch with lines, in the colour of id (and its surface colour
// table entry), lit two-sided: the cells that are on, the triangles; the
// odd inner grid lines next to a cell that is on in the identity's line
// colour, the triangles' edges and the other grid lines next to a cell
// that is on in colour 63.
void vwmaskedsurf(Vwraster& r, hxint id, const Vwsurfcolours& sc, const Vwpatch& p);
// The same cells and triangles smoothly lit without lines; a triangle's
// third corner counts twice against the slicing plane.
void vwmaskedfill(Vwraster& r, hxint id, const Vwsurfcolours& sc, const Vwpatch& p);

// A shown masked patch surface (display word 1, data present).
bool maskedsurface(hxint s);
// A masked patch's shape (its window points, mask and triangles) mapped
// into vp's raster: the points and the triangles' extra-point numbers it
// holds, and the patch over them.
struct Vwpatchpts {
  std::vector<double> i, j, z;
  std::vector<std::int64_t> tri;
  Vwpatch p;
};
void vwpatchmap(const Viewpic& vp, const Srfshape& h, Vwpatchpts& out);

}  // namespace hx
