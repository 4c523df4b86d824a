// The joins that keep a quadrilateral lattice's boundary faces sound,
// decided by the shells each face makes: a crossing joined to its node's
// other crossing, to the interior node its line leaves, or to a point of the
// boundary, where the face between them would make a shell below the
// lattice's bound or reach over the region's outside.
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "partphase/build/latgen.h"

namespace hx {

// The grid of a quadrilateral lattice's growth as the joins read it: the
// node of a cell (-1 where there is none), the centre's cell, which stays
// interior, and whether the cells hold diagonals.
struct Latgrid {
  std::function<hxint(hxint, hxint)> node;
  hxint centrerow = 0, centrecol = 0;
  bool diagonals = false;
};

// Before the edges are made: each boundary face of a cell (the cell's
// interior corners and the two crossings of its lines, closed by the chord
// between them; a cell with diagonals two triangles) is made as its shells,
// a face of five corners cut as latfiveear cuts it first. Where a shell
// falls below bound (a corner's sine), or a point of the boundary
// (boundary, closed) lies inside the face with a piece of the region's
// outside that no sliver is, the joins of its crossings are tried: a
// boundary node's two crossings made one point (either, or a point of the
// boundary beside them), the interior node that a crossing's line leaves
// moved onto the crossing (a node whose row and column each leave on one
// side only, so that it keeps an edge along each), or a crossing moved onto
// the point of the boundary that its face covers. The join whose changed
// faces' worst shell is best is taken where it is better than before (one
// that removes a covered point only where every shell it changes holds the
// bound), and the faces beside it are looked at again.
// What the joins did: whether they changed the lattice, and the worst shell
// of the boundary faces they could tell after them (1 with none), which
// the lattice's own boundary faces, made of its edges, should not fall
// below.
struct Latmended {
  bool changed = false;
  double worst = 1.0;
};
Latmended latmend(Lattice& lat, const Latgrid& grid, const std::vector<Vec3>& boundary, double edge, double bound);

}  // namespace hx
