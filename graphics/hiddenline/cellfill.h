// The grid fill kernel: a block of up to 10 x 10 quadrilateral cells (part
// faces cut into cells, surface grids, the faces of second-order elements)
// written into the visibility raster before the lines are drawn. Each cell
// is a bilinear patch of its corner depths; a raster cell takes the depth
// where it is nearer than the stored one, with a clear line bit. Edges on
// the block's outline leave the cells they pass through to the lines;
// edges shared by two cells of the block leave no gap.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// One cell of a block: its corners (raster column, row, depth) in the
// cell's corner order, the flags of its edges (edge k from corner k to
// k + 1; 1 an edge of the block's outline, anything else an inner edge),
// and its least and greatest corner row. cellfill leaves the corners and
// flags normalised as quadnormalise orders them.
struct Gridcell {
  Quad q;
  hxint ef[4] = {1, 1, 1, 1};
  double cymin = 0.0, cymax = 0.0;
};
inline constexpr hxint cellblockmax = 10;
inline constexpr hxint edgeoutline = 1;

// The least and greatest corner rows of a cell, as callers prepare them.
void cellrows(Gridcell& c);
// Fills the block of ni x nj cells (each 1..cellblockmax; cell (i, j) at
// (j - 1) ni + i - 1 of cells); a block of other sizes fills nothing.
void cellfill(Visraster& r, Gridcell* cells, hxint ni, hxint nj);

}  // namespace hx::hl
