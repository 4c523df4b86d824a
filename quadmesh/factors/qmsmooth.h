// The smoothing of the joined quad mesh on its surface: each free node with
// a sound ring of quads is moved in its tangent plane to the minimum of a
// triangle shape measure by conjugate gradients, a node with a folded quad
// towards a weighted mean of its ring, and every moved node is projected
// back onto the program surface; passes repeat until the largest move is
// within the tolerance or the pass limit is reached. A large mesh is
// settled between its passes by Newton's method (quadmesh/factors/qmsettle),
// so that the tolerance is met in a few dozen passes, not thousands.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/factors/factjoin.h"

namespace hx {

// The largest ring a node is moved with: a node with more quads about it
// stays where it is.
inline constexpr hxint qmringmax = 50;

// A mesh with at least this many free nodes to move is smoothed on the
// work threads, by classes of nodes that share no quad (on a surface whose
// projection keeps no state); a smaller one node by node in node order.
// The result does not depend on the count of threads.
inline constexpr hxint qmsmoothclasses = 8192;

// The free nodes of m smoothed: surface the program surface (below 1: the
// nodes are not projected and keep their normals), itmax passes at most,
// tol the move that ends them; projswitch 0 recomputes the normals (first
// for every node, then with each move), 1 keeps them.
void qmsmooth(hxint surface, Qmjoined& m, hxint itmax, double tol, hxint projswitch);

// The first quad of m folded over at a corner: one that turns against the
// sense of the mesh about the normals given at its nodes (the sense of the
// quads' summed area) by more than rounding, its sine below -1e-8; -1 when
// none does. A flat corner, as at a point of a straight outline, is no fold.
[[nodiscard]] hxint qmfoldedquad(const Qmjoined& m, const std::vector<Vec3>& normals);
// Every quad of m so folded, in order.
[[nodiscard]] std::vector<hxint> qmfoldedquads(const Qmjoined& m, const std::vector<Vec3>& normals);
// The mesh's sense about the normals given at its nodes: the sign (1 or
// -1) of the quads' summed area, by which a corner is told folded.
[[nodiscard]] double qmmeshsense(const Qmjoined& m, const std::vector<Vec3>& normals);

// Where a smoothing move to target lands: q its foot on program surface
// surface and normal the unit normal there (below 1, or where the
// projection gives no normal: q the target, normal as it was).
void qmsmoothland(hxint surface, Vec3 target, Vec3& q, Vec3& normal);

// The frame at X with unit normal n: t1 along the coordinate axis of the
// normal's smallest component less its normal part, t2 = n x t1; the
// ring's local coordinates in it.
void qmtangentframe(const std::vector<Vec3>& ring, Vec3 X, Vec3 n, Vec3& t1, Vec3& t2, std::vector<double>& u,
                    std::vector<double>& v);

// The shape measure of the ring's triangles about (a, b): half the sum of
// (v + w)^2 / B - 2 over the edges, v and w the squared lengths to the
// edge's ends and B the squared doubled area; mode 1 the value, 2 the
// gradient, 3 both. 0 (nothing written) when a triangle is degenerate.
[[nodiscard]] hxint qmshapeobj(int mode, const std::vector<double>& u, const std::vector<double>& v, double a,
                               double b, double& value, double& ga, double& gb);

// The shape measure's values at the four points (a, b) + s[k] (da, db) at
// once, the same operations in the same order as qmshapeobj's value alone;
// ok[k] false where a triangle is degenerate (f[k] then means nothing).
// The line search widens its bracket by them.
inline constexpr int qmlinelanes = 4;
void qmshapevalues(const std::vector<double>& u, const std::vector<double>& v, double a, double b, double da,
                   double db, const double* s, double* f, bool* ok);

// A step along (da, db) from (a, b) with the gradient g given there: the
// bracket widened, narrowed and refined by parabolas; the point and the
// gradient move to the best step found. 1 when that step meets the
// sufficient decrease and the curvature tests.
[[nodiscard]] hxint qmlinesearch(double& a, double& b, const std::vector<double>& u, const std::vector<double>& v,
                                 double da, double db, double& ga, double& gb);

// A starting point inside the ring's kernel: the ring's mean when no corner
// is reflex, else the mean of the ring points and edge-line crossings left
// of every edge. 0 when none is.
[[nodiscard]] hxint qmkernelpt(double& a, double& b, const std::vector<double>& u, const std::vector<double>& v);

}  // namespace hx
