// Merging coincident points: every point of a set (the repeated vertices
// of the facets of an STL, ViewPoint or WaveFront file) gets a number, the
// points closer than a tolerance relative to the set's size sharing one;
// and the distance of every point to its nearest neighbour.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// newnum[j] (from 1) the merged number of point j (from 0): numbers in order
// of first appearance, point 0 number 1; a point takes the number of the
// group whose representative (its first point) is nearest within tol times
// the diagonal of the set's box (its extents enlarged by 1.002), the first
// to appear among equally near ones; a point with a coordinate of
// magnitude 3.16e18 or more takes a number of its own. Linear in the
// number of points: only the cells near a point are searched.
// Answers the count of numbers.
hxint binsetup(const std::vector<double>& x, const std::vector<double>& y,
               const std::vector<double>& z, std::vector<hxint>& newnum, double tol);

// dist[j] the squared distance from point j to its nearest other point,
// found in a bucket grid of fewer cells than points by a block of cells
// grown ring by ring until it holds another point, then widened once to
// the distance found. A set of one point has no neighbour: 3.16e18.
std::vector<double> nearestdist(const std::vector<double>& x, const std::vector<double>& y,
                                const std::vector<double>& z);

}  // namespace hx
