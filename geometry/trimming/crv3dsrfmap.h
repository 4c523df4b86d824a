// Trimming loops from closed 3D curves on a surface: every curve point
// projected onto the surface (a start from the caller, then Newton steps),
// the parameter polyline made consistent across seams, closed, refined
// where its points lie far apart, freed of self-crossings and thinned where
// it is straight. crv3dsrfmap serves NURBS surfaces over their own
// parameter range, crv3digesmap the other IGES surfaces over the unit
// square.
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/trimming/igescrvmap.h"

namespace hx {

// A surface point and its first derivatives at (u, v).
using Uvderiv = std::function<void(double u, double v, Vec3& s, Vec3& su, Vec3& sv)>;
// The start of the projection of a model point: (u, v) of the nearest
// point of a sampled form of the surface.
using Uvstart = std::function<void(const Vec3& p, double& u, double& v)>;

// The caller's settings: mode 1 resolves seams (the outer loop), 0 not;
// the step length that ends the Newton iteration, the thinning factor,
// the most Newton steps a point.
struct Crv3dset {
  hxint mode = 1;
  double newtontol = 1e-6, thin = 5e-5;
  hxint maxsteps = 5;
};

// The statuses: a loop; the curve is not closed, or the loop has no
// extent (or, on the other surfaces, fewer than two points or no length).
inline constexpr hxint crv3dok = 0, crv3dopen = 3;

// The closed 3D curve pts (the surface's frame) as a loop of one section
// on a NURBS surface with the range r (umin, umax, vmin, vmax); uvbox and
// box extended by its points.
[[nodiscard]] hxint crv3dsrfmap(const std::vector<Vec3>& pts, const Uvstart& start, const Uvderiv& srf,
                                const double r[4], const Crv3dset& set, Trimbnd& out, double uvbox[4],
                                double box[6]);
// The same on another IGES surface over the unit square, the Newton steps
// scaled by su and sv; the curve's closedness is not asked.
[[nodiscard]] hxint crv3digesmap(const std::vector<Vec3>& pts, const Uvstart& start, const Uvderiv& srf,
                                 double su, double sv, const Crv3dset& set, Trimbnd& out, double uvbox[4],
                                 double box[6]);

}  // namespace hx
