// The cutting polyline of a region: the caller's closed outline laid onto
// the nearest polygon surfaces and refined until it follows them within
// its tolerance, cuttol (cutlineprep); then, unless every point is to be
// kept, thinned of points that add nothing (cutlinethin).
#pragma once

#include <cstddef>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// p replaced by its closest point on the nearest surface of the list (the
// earlier surface on equal distances); the winner's position in the list
// and its foot. False (p kept) for an empty list.
bool psurfnearest(const Qmpsurflist& list, Vec3& p, hxint& which, Qmfoot& foot);

// The n points x, y, z (closed) on the nearest surfaces, segments split at
// their projected midpoints until every midpoint lies within cuttol of its
// chord; cuttol = 1e-4 of the points' box diagonal, at least 1e-12 (1 + the
// diagonal). No segment shorter than cuttol is split; more than 64 n +
// 10000 points records its cause (qmfault) and fails.
[[nodiscard]] bool cutlineprep(const Qmpsurflist& list, const double* x, const double* y, const double* z, hxint n,
                               std::vector<Vec3>& line, double& cuttol);

// The closed polyline laid (points on the surfaces) with each segment split
// at its projected midpoint, depth first, until that midpoint lies within
// tol of its chord's line or the chord is no longer than tol; from (when
// given) the segment of laid each point of line starts on. False when the
// points would pass cap (line then incomplete).
[[nodiscard]] bool cutlinerefine(const Qmpsurflist& list, const std::vector<Vec3>& laid, double tol, std::size_t cap,
                                 std::vector<Vec3>& line, std::vector<hxint>* from);

// Unless keepall is 1: points on a straight run (cosine below -0.8) within
// cuttol of their neighbours' line dropped, then points within cuttol of
// the kept point before them (the first against the last).
void cutlinethin(std::vector<Vec3>& line, hxint keepall, double cuttol);

}  // namespace hx
