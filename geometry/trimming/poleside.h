// Trimming polygons of a NURBS surface that carry their model points: the
// runs along domain sides that the surface collapses to a pole replaced by
// a few points where the direction seen from the pole turns, and the even
// resampling of a polygon section by section, a new chunk where it turns.
#pragma once

#include "core/types.h"
#include "geometry/trimming/igescrvmap.h"

namespace hx {

// The pole sides of srf (its point and domain; side 1 v = vmin, 2 v = vmax,
// 3 u = umin, 4 u = umax) treated in turn on the polygon b: a run of points
// along a pole side replaced by the inner ones of seven samples between the
// points before and after it at which the direction from the pole has
// turned (cosine below 0.6). The section starts move with the tail.
void srfpoleside(const Uvnurbs& srf, double reltol, Trimbnd& b, const double uvbox[4], const double box[6]);

// The points evenresample gives all sections of b together, with pieces of
// about step and a new chunk where the polygon has turned by maxangle
// (radians).
[[nodiscard]] hxint evencount(const Trimbnd& b, double step, double maxangle);
// The points first..last (1-based) of b resampled so, appended to out (its
// five lists; the first point copied first).
void evenresample(const Trimbnd& b, hxint first, hxint last, double step, double maxangle, Trimbnd& out);

}  // namespace hx
