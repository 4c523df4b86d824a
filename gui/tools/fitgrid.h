// The point-set editor's sampled grids and the parameters of its points:
// the border of a fitted surface sampled at 200 parameters a side and the
// interior blended from it, or the whole surface sampled by the adaptive
// NURBS sampler; a point projected onto such a grid gets the parameters of
// the closest point of the grid's cells.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "gui/tools/fitsurf.h"

namespace hx {

// The four borders of a fitted surface sampled along u (bottom, top) and
// v (right, left), 3 values a sample, with the sample parameters; the last
// parameter of each side exactly 1.
struct Bndsamples {
  hxint nu = 0, nv = 0;
  std::vector<double> bottom, right, top, left, u, v;
};
inline constexpr hxint bndsamplecount = 200;
Bndsamples bndsample(const Fitsurf& f);

// A grid of nu x nv points, the first index fastest, with the parameters of
// its lines: block 1 (nv values) of the lines of the second index, block 2
// (nu values) of the first; the box of its points widened by 0.5 % of each
// extent, and its largest cell diagonal.
struct Fitgrid {
  hxint nu = 0, nv = 0;
  std::vector<double> block1, block2, x, y, z;
  double box[6] = {};
  double diag = 0.0;
  Vec3 at(hxint i, hxint j) const {
    const auto k = static_cast<std::size_t>((i - 1) + nu * (j - 1));
    return {x[k], y[k], z[k]};
  }
};
// The grid of the border samples: rows 1 and nv from the bottom and top,
// columns 1 and nu from the left and right (written last), the interior
// blended; block 1 holds the v parameters, block 2 the u parameters.
Fitgrid samplegrid(const Bndsamples& b);

// The closest point of a grid's cells to p: cell (i, j) (from 1, of the
// first and second index) and the fractions along the first and second
// index. found is false only for a grid without points; a grid of one row
// or column, or of cells that have no closest point, gives the nearest grid
// point instead (never a previous point's cell).
struct Gridhit {
  bool found = false;
  hxint i = 1, j = 1;
  double fi = 0.0, fj = 0.0;
};
Gridhit gridproj(const Fitgrid& g, Vec3 p);

// The parameters of the points (3 values each): mode 1 or 3 the first value
// from block 1 along the second index, mode 2 or 3 the second value from
// block 2 along the first index (a value not asked for is 0). On the grid
// of samplegrid the pair is (v, u).
std::vector<double> gridparams(const Fitgrid& g, const std::vector<double>& pts, hxint mode);

// The sampler's capacities: points (80000 at the start) and grid lines a
// direction (1000), doubled when the sampler asks for more, up to
// surfcapmax.
struct Sampcaps {
  hxint points = 0, lines = 0;
};
inline constexpr hxint surfcapmax = 4000000;
// The statuses of surfgrid.
inline constexpr hxint surfgriddone = 0, surfgridpoints = 1, surfgridlines = 2, surfgridbad = 3;
// The grid of the whole surface sampled to the relative tolerance tol
// (doubled while the sampler's own point limit for the surface's net stops
// the grid, at most 40 times): block 1 the u parameters (so that gridparams gives (u, v)), block 2 the
// v parameters. Status surfgridpoints or surfgridlines when a capacity
// would pass surfcapmax (out unchanged), surfgridbad for a record that is
// no surface.
[[nodiscard]] hxint surfgrid(const Fitsurf& f, double tol, Sampcaps& caps, Fitgrid& out);

}  // namespace hx
