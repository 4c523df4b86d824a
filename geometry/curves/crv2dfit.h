// The smooth plane curve of the 2D curve command: one cubic per chord,
// written in the frame of its chord (the offset normal to the chord as a
// cubic of the distance along it), the curves meeting at each point with
// one shared tangent angle, the angles relaxed until the curvature is
// continuous as well. Angles in radians.
#pragma once

#include "core/types.h"

namespace hx {

// The outcome of a fit.
struct Crv2dfitstats {
  hxint inner = 0;       // inner iterations made
  hxint adjusted = 0;    // points adjusted
  hxint unconverged = 0; // adjustments whose inner iteration missed the tolerance
  double maxjump = 0.0;  // the largest curvature jump at the end
};

// Fits the n points pts (x, y pairs) with the end codes (0 free, 1 a given
// slope dy/dx (any other positive code too), 2 a given angle, 3 closed: the
// start code only); theta (n) holds on entry the start value in theta[0]
// and the end value in theta[1], on return the tangent angles; phi and len
// (n - 1) the chord angles and lengths, jump (n) the curvature jumps at the
// interior points. At most outer adjustments of innerlimit Newton steps
// each, until every jump is at most tol. Consecutive points must differ.
Crv2dfitstats crv2dfit(hxint n, const double* pts, hxint startcode, hxint endcode, double tol,
                       double* theta, double* phi, double* len, double* jump, hxint innerlimit,
                       hxint outer);

// The point (x, y) at the global parameter s (clamped to [0, n - 1], and
// written back so) and the tangent (dx, dy) along the chord coordinate.
void crv2deval(double& s, double& x, double& y, double& dx, double& dy, hxint n, const double* pts,
               const double* theta, const double* phi, const double* len);

}  // namespace hx
