// The small operations of the trimming-curve samplers on parameter-plane
// polygons: a point held to a domain, the fold code of four model points,
// the resampling of a polygon by sections, and the closing of an open
// polygon at the crossing of its ends.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// True when (u, v) lies farther than tol outside [umin, umax] x [vmin,
// vmax]; a point within tol outside is moved onto the domain's edge.
[[nodiscard]] bool uvclamp(double& u, double& v, double umin, double umax, double vmin, double vmax, double tol);

// 1 when p2 = p1, 2 when p3 = p2, 3 when p4 = p3 (tested in this order),
// 4 when the middle segment runs back against two outer segments that point
// the same way (a Z fold), else 0.
[[nodiscard]] hxint foldtest(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4);

// The polygon u, v (n points) resampled into ou, ov: segments no longer
// than 1e-6 of the ranges' sum dropped, segments longer than factor times
// the mean length cut into even pieces while the output stays below
// capacity. The section starts secs (1-based positions, ascending) are
// moved to the output positions, their count set in nsec.
void uvresample(double factor, const std::vector<double>& u, const std::vector<double>& v, hxint n,
                std::vector<double>& ou, std::vector<double>& ov, hxint& count, std::vector<hxint>& secs,
                hxint& nsec, hxint capacity);

// The first crossing of an early segment (among the first third) with a
// late one (among the last third, searched from the end) of the open
// polygon u, v of n points: found, the crossing written into the points at
// 1-based positions first and last (the polygon from first to last is then
// closed).
void loopclose2d(std::vector<double>& u, std::vector<double>& v, hxint n, hxint& first, hxint& last, bool& found);

}  // namespace hx
