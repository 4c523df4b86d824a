// The smoothing passes over a factor's mesh nodes that no stage calls (the
// factor driver places each node once, by qmnodeproj): qmnodesmooth, each
// free node relocated from its neighbours (qmnodereloc) sweep after sweep,
// and qmtemplsmooth, each placed by the position template of its valence
// (qmtempl3 to qmtempl6, a generic rule above six); and qmnormproj, a point
// moved along a direction onto the surface, which the cell pass shares.
//
// A node's ring: for its k-th cell, with e its corner there (3 when not
// among corners 0 to 2), entry 2k is corner e + 1 (the edge neighbour
// after it) and entry 2k + 1 corner e + 2 (the opposite one), mod 4.
// The node list of a pass grows as the flood needs; the caller's capacity
// and the arguments no pass reads are left out.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// p moved along the unit direction n onto s (the program surface it stands
// for, or s itself), at most maxiter steps, ending once a step is not above
// tol or three steps have not shrunk; then onto s's closest point, and the
// program surface's foot. The last step's length.
double qmnormproj(const Qmpsurf& s, hxint maxiter, Vec3& p, Vec3 n, double tol);

// The new place of mesh node m from its cells' corners: valence 3 by the
// inverse-distance mean of its edge neighbours, tried at 1, 1/2, 1/4 and
// 1/8 of the way until its cells' angles at the neighbours lie within 45
// to 135 degrees; other valences by the least-squares fit of its cells in
// their tangent plane. False (the node stays) when that plane has no
// frame.
bool qmnodereloc(const Qmpsurf& s, double eps, const Qmmeshnode& m, Vec3& out);

// The position templates over a node's ring: s, t its coordinates in the
// node's tangent plane, r its positions; lambda the shift of the edge
// neighbours towards their farther diagonal node.
Vec3 qmtempl3(double lambda, std::span<const double> s, std::span<const double> t, std::span<const Vec3> r);
Vec3 qmtempl4(double lambda, std::span<const double> s, std::span<const double> t, std::span<const Vec3> r);
Vec3 qmtempl5(std::span<const double> s, std::span<const double> t, std::span<const Vec3> r);
Vec3 qmtempl6(std::span<const double> s, std::span<const double> t, std::span<const Vec3> r);
// Any other valence: 6 / (5 n) on each edge neighbour, -1 / (5 n) on each
// diagonal node.
Vec3 qmtemplmany(std::span<const Vec3> r);
// The ring of m (2 entries a cell).
std::vector<Qmmeshnode*> qmring(const Qmmeshnode& m);

// The passes: the mesh nodes of the factor nodes' first links, their
// parity bit equal to parity, and all reached from them through
// neighbours; the free ones (not fixed, no mask bit set; qmtemplsmooth
// leaves the first ones where they are) moved, projected and given the
// surface normal, niter sweeps (qmnodesmooth: rounded up to even) or until
// the largest squared move of a sweep is below tol squared. qmnodesmooth
// then gives the moved nodes their disk parameters; qmtemplsmooth projects
// omega of the way from the old place to the template's when s stands for
// a program surface. Each flips parity.
void qmnodesmooth(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, hxint& parity);
void qmtemplsmooth(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, double lambda,
                   double omega, hxint& parity);

}  // namespace hx
