// The factor driver of the quad mesher: the fragment network laid over the
// region's surface from its curves (run again on the network it left when
// it asks to), its circuits meshed one by one by the template dispatcher
// and traced into polygons, the polygons merged across the factors and
// checked, the factor meshes joined into one, smoothed on the surface, and numbered
// with the outline's points first (nodes 1..n in the curve's order) and
// the points of every later curve tied to their nodes.
#pragma once

#include <deque>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/factors/factjoin.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmregion.h"

namespace hx {

// The mesh of r's curves on its current surface into mesh. Status
// qmfilled; with mesh empty qmoddboundary when the network has a circuit
// with an odd number of nodes, and qmgaveup, the cause printed, when the
// network fails otherwise, when no factor can be meshed ("qmfactordrv: no
// usable factor"), when a circuit goes along a network edge on both of its
// sides, once the polygons check and before any smoothing ("qmfactordrv:
// factor %d goes along both sides of a network edge: ...": it bounds no
// disk, and every template folds widely there), when smoothing leaves a quad folded over and no factor
// that holds one has a sound template of its own (qmrefold)
// ("qmfactordrv: quadrilateral %d is folded", else "... has a corner of 180
// degrees", else "... stands across the surface", else "qmfactordrv:
// quadrilaterals %d and %d fold over at their common side"), when the factors' polygons
// do not trace or check and no other trial of a factor that holds a fault
// mends them (tried before any smoothing, each trial only checked), or
// when a curve's points are not nodes of the
// mesh. A factor with an odd number of nodes is left out after " Error -
// factor %d has an odd number of nodes.".
[[nodiscard]] hxint qmfactormesh(Qmregion& r, Qmnet& net, Qmmesh& mesh);

// The joined mesh numbered for the part builders: the nodes matched by the
// outline's points first in its order, then the others in the order the
// quads meet them (a node no quad names and no outline point matches is
// dropped); the points of each later curve given the node within the
// tolerance (1e-5 of the diagonal of the nodes' box, which holds the
// origin), the nearest when several are, in the mesh's hole lists. False
// when an outline point or a later curve's point matches no node, or two
// outline points one node.
[[nodiscard]] bool qmnumbernodes(const Qmjoined& j, const std::vector<Qmcurve>& curves, Qmmesh& mesh);

// The quads about a held node x of the region's border whose corner there
// turns past 180 degrees laid round it again where they fold at it (the
// last resort of the fold repair): the free nodes along their sides from x
// at even turns of the corner, those across each quad from x midway
// between, each at its own distance from x in x's tangent plane, put back
// onto the surface. start and inc are j's quads about each node
// (qmnodequads), normals its nodes' normals and sense the mesh's sense
// about them (qmmeshsense). False where it moves nothing: x no such
// corner, its quads turning on round it, a node along a side from x held,
// or a node of its quads off the surface (its tangent plane is none of
// theirs).
bool openfan(const Qmpsurf& s, Qmjoined& j, const std::vector<hxint>& start, const std::vector<hxint>& inc,
             const std::vector<Vec3>& normals, double sense, hxint x);

// What a factor is built from: its points, their flag words and the
// network edges that end at them (edges[i] the one from point i - 1, as
// the dispatcher takes them).
struct Qmfactorinput {
  std::vector<Vec3> pts;
  std::vector<hxint> flags;
  std::vector<Qmnetedge*> edges;
};

// Factor fm (number index) built by the dispatcher's trial only (-1 its
// cheapest), its nodes placed on s, every boundary node given the
// surface's normal there: the node sweep does not reach them all, and
// smoothing moves no node without a normal. false when nothing is built,
// the records then released.
[[nodiscard]] bool qmbuildfactor(Qmfactormesh& fm, hxint index, const Qmfactorinput& in, const Qmpsurf& s,
                                 hxint only);

// Factor fm's mesh alone, its boundary fixed, smoothed as the whole mesh is
// (scale the length scale of the tolerance) and the moves kept in its
// nodes: the quads left folded.
hxint qmsmoothalone(Qmfactormesh& fm, const Qmpsurf& s, double scale);

// Factor k of factors, built from in, whose quads stayed folded in the
// whole mesh: smoothed alone and, while folds remain, built again by the
// dispatcher's other trials from the cheapest, each smoothed alone; the
// first sound one kept, else the one with the fewest folded quads (built
// again and smoothed as it was). true when the factor's mesh is sound.
// With budget, each smoothing's most node visits (its passes times its
// quads) are taken from it, and a smoothing it does not hold is not done:
// false at once, no further trial, or the best built again unsmoothed.
[[nodiscard]] bool qmrefold(std::deque<Qmfactormesh>& factors, hxint k, const Qmfactorinput& in, const Qmpsurf& s,
                            double scale, double* budget = nullptr);

// The diagnostic note of the factor loop: an empty line, then "Invoke
// getnextfactor.". No stage prints it.
void qmgetnextnote();

}  // namespace hx
