// The edge geometry of quadratic parts ("geop", "geopi": part list 61): a
// record of kind 71 for every element edge along the command's direction in
// its region, "arc" marking a circular arc and "fsp" carrying the centre
// and radius of the sphere through the edge's three nodes and a neighbour
// of its mid-side node.
#pragma once

#include "core/types.h"

namespace hx {

// The sphere x^2 + y^2 + z^2 + D x + E y + F z + G = 0 through four points
// (p[m] the x, y, z of point m): false when the points fix no sphere (a
// pivot below 1e-12 of the largest entry, or a radius squared not above 0).
bool spherefit(const double p[4][3], double centre[3], double& radius);
// Nothing unless the node step is 2.
void geopconds();

}  // namespace hx
