// The untangling of the quads that the smoothing leaves folded over: the
// free nodes about them moved one at a time, sweep by sweep, to where the
// smallest corner of the quads they touch is largest, over a patch that
// widens while folds remain; the patch then smoothed again for shape.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/factors/factjoin.h"

namespace hx {

// The place in the tangent plane (coordinates from the node) where the
// least of the affine corner areas c[i] + gu[i] u + gv[i] v is largest,
// within the square |u|, |v| <= r: the centre of the region where that
// least is within rounding of its best. False, (u, v) = (0, 0), when the
// best is no better than best0, the least at the node itself.
bool qmmaxmincorner(const std::vector<double>& c, const std::vector<double>& gu, const std::vector<double>& gv,
                    double r, double best0, double& u, double& v);

// The folded quads of m (about normals, as qmfoldedquads tells them)
// untangled where the mesh allows: the free nodes within a few quads of
// them moved by qmmaxmincorner in their tangent plane (about the normal
// given at each, turned to the mesh's sense), the patch widened up to 8
// rings of quads while folds remain, the moved nodes projected back onto
// the program surface (below 1: not projected); then the patch's nodes
// smoothed by qmsmooth (4 passes a ring of the patch's width, at most
// itmax; tol) with the rest held, and all
// again while that leaves fewer folds, three rounds at most. Once no fold
// is left, the patch's slivers are lifted: the free nodes of its quads
// whose worst corner shape, 2 (a x b) / (|a|^2 + |b|^2) for its sides a
// and b, is below a hundredth moved to raise it, no corner made worse than
// it was. A mesh that does not come out with fewer folded
// quads is left as it was given. Returns the folded quads left.
hxint qmuntangle(hxint surface, Qmjoined& m, const std::vector<Vec3>& normals, hxint itmax, double tol);

// The slivers about the nodes patch of the sound mesh m lifted, as
// qmuntangle lifts those of a patch it has mended: the free nodes of every
// quad there whose worst corner shape is below a hundredth moved to raise
// the worst shape of the corners they move (about normals), projected onto
// the program surface (below 1: none); a quad whose corners are all at a
// hundredth or above keeps its nodes.
void qmliftslivers(hxint surface, Qmjoined& m, const std::vector<Vec3>& normals, const std::vector<hxint>& patch);

// The free nodes of m among nodes, and no other, moved as qmliftslivers
// moves a sliver's: each, sweep by sweep, to raise the worst shape of the
// corners it moves, never lowering it.
void qmliftnodes(hxint surface, Qmjoined& m, const std::vector<Vec3>& normals, const std::vector<hxint>& nodes);

}  // namespace hx
