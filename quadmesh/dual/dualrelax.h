// The relaxation and rating of a candidate template: the node records of a
// factor's dual (qmdualnodes), one tangent-plane averaging step
// (qmtanavg), the rating by the worst corner deviation and edge ratio
// (qmdualquality) and the driver that seeds, relaxes and rates the cells
// and nodes (qmdualrelax).
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The corner angles of a polygon less an ideal angle (degrees): the mesh
// quality measures above this layer, registered at start-up.
using Cornerdevfn = void (*)(const double* x, const double* y, const double* z, const hxint* list, hxint n,
                             double ideal, double* values);
void setdualcornerdev(Cornerdevfn f);
void dualhooksmissing(Hooknames& missing);

// The node records of the cells reached from bnd, made afresh into nodes:
// node k of a cell is its corner between sides k and k+1; a record's mesh1
// is the node at its start point, mesh2 at its end; a node's ring lists its
// cells (a record where cells holds none) in turn, a boundary node from
// the record that starts there; boundary nodes sit at their point, fixed
// by bit 0 of its flag word. Flips parity and nodeparity, every node's
// visit bit then nodeparity's bit 0.
void qmdualnodes(std::vector<Qmfnode>& bnd, std::deque<Qmmeshnode>& nodes, hxint& parity, hxint& nodeparity);

// The coordinate axis along n's smallest component (x, then y, on ties):
// the first direction of a tangent frame about n.
Vec3 qmtanaxis(Vec3 n);
// p moved to the mean of pts in its tangent plane about the unit normal n.
void qmtanavg(Vec3& p, std::span<const Vec3> pts, Vec3 n);

// The worst corner deviation from 90 degrees (signed; a cell's corner
// turned against the cells' sense, a fold, deviates by more than 90) and
// the worst ratio of longest to shortest edge of the cells reached under
// parity; marks and parity as they came.
void qmdualquality(const Qmpsurf& s, std::vector<Qmfnode>& bnd, hxint parity, double& A, double& R);

// The cost of a worst deviation A and a worst ratio R: banded by |A| in
// quarter turns, the ratio plus 3 over the distance to the band's end.
double qmdualcost(double A, double R);
// No cost lies below this: the ratio is at least 1 and the deviation at
// least 0, so the first band gives at least 4 / 91 and the others more.
inline constexpr double qmdualcostfloor = 4.0 / 91.0;

// The cost of the template behind bnd after niter sweeps on s; the cells
// keep their new disk parameters, point and normal; parity flipped once.
double qmdualrelax(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& bnd, hxint& parity);

}  // namespace hx
