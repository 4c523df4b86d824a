// The queries the factor stages ask of the current polygon surface at their
// nodes: the sweep that places a factor's mesh nodes at the mean of their
// cells' centres on the surface with its normal (qmnodeproj), the surface
// normal at a point (qmnetproj), and a bisection in the disk between two
// parameter points (qmuvratio).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// Every mesh node reached from the factor nodes' mesh nodes (mesh2)
// through neighbours, its parity bit equal to parity: a free node goes to
// the mean of its cells' centres on the surface (the program surface s
// stands for, or s itself), a held node (a mask bit set) stays, a fixed one
// keeps its place; each projected one takes the unit normal there. Flips
// parity.
void qmnodeproj(const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity);

// The unit normal of s at p: the program surface's when s stands for one
// and gives one there, turned to agree with s's own, else s's own; the
// sense the boundary tests of the cut turn about.
Vec3 qmnetproj(const Qmpsurf& s, Vec3 p);

// The point on the disk segment (ua, va)-(ub, vb) whose surface distances
// to its ends stand as f to 1 - f, by sixteen halvings.
void qmuvratio(const Qmpsurf& s, double ua, double va, double ub, double vb, double f, double& u, double& v);

}  // namespace hx
