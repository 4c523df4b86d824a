// The curve between two 2D curves: "lint" appends to the current curve the
// polyline whose points blend the point of one curve with the point of the
// other at the same fraction of arc length.
#pragma once

#include "core/types.h"

namespace hx {

// The blend of curve ns (the second; reversed when rs is -1) and curve nf
// (the first; rf): one point (1 - t) P(ns) + t P(nf) for each distinct
// arc-length fraction at which either has a point (fractions within 1e-5
// giving one), appended to the current curve's point list (ldfill and ldnpt
// advance); m the number appended.
void crv2dinterp(hxint ns, hxint nf, double t, hxint& m, hxint rs, hxint rf);

void crv2dlint();

}  // namespace hx
