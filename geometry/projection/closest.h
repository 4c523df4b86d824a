// The closest points of the tabulated surfaces: a point is put on the grid,
// facet, trimmed-patch or pole surface whose number it is given, through
// the surface's bucket grid (ringsearch.h): the nodes nearest the point
// seed a set of candidate cells or facets, each gets its exact closest point
// (quadclosest.h), a hit near an edge brings in the neighbours across it,
// the nearest point wins and the normals of candidates that tie within a
// relative 1e-4 are averaged.
//
// Every routine takes the point (in/out), the surface number, the normal
// (out) and the distance bound dmax: only points nearer than dmax count.
// Statuses: 1 nothing nearer than dmax (point and normal untouched); 0
// inside, or on an inner edge; -1 within 0.005 (in cell or facet
// parameter) of the surface's outer boundary; -2 on it.
//
// A surface whose nodes the search can never reach (every node on a
// collapsed side, a trimmed surface without triangles) answers 1 with one
// warning naming it; a block whose bucket grid holds no node at all is
// corrupt, and ends the run with the two lines of the low level error.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The cell and cell parameters of the last best hit of a grid search: s
// across the rows, t along the row, the cell's column and row from 0.
struct Lastcell {
  double s = 0.0, t = 0.0;
  hxint col = 0, row = 0;
};
namespace geometry {
inline Lastcell lastcell;  // the mutable instance: geometry/ only
}
inline const Lastcell& lastcell = geometry::lastcell;

// Grid surfaces (types 2, 7, 13, 16-18, 21, 22, 25, 26, 29, 70, 71).
[[nodiscard]] hxint surfclosest(Vec3& p, hxint n, Vec3& nrm, double dmax);
// Grids whose sides of the class cls (1 first row, 2 last row, 4 first
// column, 8 last column) collapse to poles: their cells are examined as
// triangles with the pole.
[[nodiscard]] hxint poleclosest(Vec3& p, hxint n, Vec3& nrm, double dmax, hxint cls);
// Facet surfaces (types 24, 61).
[[nodiscard]] hxint polyclosest(Vec3& p, hxint n, Vec3& nrm, double dmax);
// Trimmed patch surfaces (types 15, 27, 28, 62): the switched-on cells of the
// grid and the triangles that fill the cut cells; dmax becomes the distance
// of the answer. An answer on or near a trimming boundary (status -1 or -2)
// has the normal of the untrimmed grid at the point found.
[[nodiscard]] hxint maskclosest(Vec3& p, hxint n, Vec3& nrm, double& dmax);
// The grid part alone (every cell, switched on or not, when usemask is
// false); sets lastcell.
[[nodiscard]] hxint maskgridclosest(Vec3& p, hxint n, Vec3& nrm, double& dmax, bool usemask);

// A grid handed over directly (the point-list editor): the header words
// 1-14 of a grid block, the points, and the bucket grid's start table and
// entries (1-based). Tied normals are always added.
struct Gridhead {
  hxint ni = 0, nj = 0;
  double box[6] = {};  // xmin, xmax, ymin, ymax, zmin, zmax
  hxint nx = 1, ny = 1, nz = 1;
  double cell = 1.0, diag = 0.0;
};
[[nodiscard]] hxint blkclosest(const Gridhead& h, Realarr x, Realarr y, Realarr z,
                               const std::int64_t* start, const std::int64_t* entry, Vec3& p,
                               Vec3& nrm, double dmax);

// The surfaces that were reported as out of reach are forgotten (per-run
// reset).
void closestreset();

}  // namespace hx
