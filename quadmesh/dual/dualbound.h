// The preparation of a factor's boundary for the templates: the midpoint of
// a segment on the surface (qmsegmid), the frames at the boundary points
// (qmbndframes), the corner analysis (qmcorners), the grouping of corners
// by turn (qmanglegroups) and the reduction to at most six corners in whole
// groups (qmcornerreduce).
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The analysis record of boundary point i+1, the junction of records i
// and i+1.
struct Dualpt {
  hxint index = 0;
  hxint partner = -1;  // the partner proposed for record i
  double turn[3] = {0.0, 0.0, 0.0};  // degrees, against binorm, normal, tangent
  Vec3 spt{}, binorm{}, normal{}, tangent{};
};

// The corners of one analysis: exactly k entries, in the order of the
// entries 1, 2, ..., n-1, 0; the weakest (smallest turn) and its turn
// (-1 and 180 without corners).
struct Dualcorners {
  std::vector<hxint> corner;
  std::vector<double> turn;
  hxint weakest = -1;
  double weakturn = 180.0;
  hxint count() const { return static_cast<hxint>(corner.size()); }
};

// Groups of the sorted order (positions of the values by ascending value):
// chains whose neighbours differ by at most the tolerance.
struct Dualgroups {
  std::vector<hxint> size, start, order;
  hxint count() const { return static_cast<hxint>(size.size()); }
};

// The midpoint of a and b on s (snap distance of the settings) and its disk
// parameters.
void qmsegmid(const Qmpsurf& s, double& u, double& v, Vec3& p, Vec3 a, Vec3 b);

// Entries 0..n-1 of pts from the start points of the records bnd.
void qmbndframes(const Qmpsurf& s, std::span<const Qmfnode> bnd, std::vector<Dualpt>& pts);

// The turns of every entry and the corners at or above critang (degrees);
// each entry's proposed partner is set to -1 (the dispatcher's partner
// pass replaces every proposal).
Dualcorners qmcorners(std::vector<Dualpt>& pts, double critang);

// The groups of values under tol; no values give no group.
Dualgroups qmanglegroups(std::span<const double> values, double tol);

// Drops the corners of the lowest whole groups until at most six remain
// (the rest in their order) and returns the groups of what remains.
Dualgroups qmcornerreduce(Dualcorners& c, double tol);

}  // namespace hx
