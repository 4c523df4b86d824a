// A computed polyline appended to the current 2D curve as one segment (the
// offsets and the edge file curves): joined to the curve's end by a
// connecting line when the curve has segments, its points added to the
// point list, and the curve's extent, tangents and end points updated.
#pragma once

#include <vector>

#include "geometry/curves/curves2d.h"

namespace hx {

// xz holds the points as (x, z) pairs, ext their extent; nothing is added
// for an empty list.
void crv2dappendpoly(const std::vector<double>& xz, const Ext2d& ext);

// The points of 2D curve n as (x, z) pairs; empty when it has none.
std::vector<double> crv2dpoints(hxint n);

}  // namespace hx
