// The factor driver of the quad mesher: the fragment network laid over the
// region's surface from its curves (run again on the network it left when
// it asks to), its circuits meshed one by one by the template dispatcher
// and traced into polygons, the polygons merged across the factors and
// checked, the factor meshes joined into one, smoothed on the surface, and numbered
// with the outline's points first (nodes 1..n in the curve's order) and
// the points of every later curve tied to their nodes.
#pragma once

#include "core/types.h"
#include "quadmesh/factors/factjoin.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmregion.h"

namespace hx {

// The mesh of r's curves on its current surface into mesh. Status 0; 1
// with mesh empty when the network fails (a circuit with an odd number of
// nodes), when no factor can be meshed ("qmfactordrv: no usable factor"),
// when smoothing leaves a quad folded over ("qmfactordrv: quadrilateral %d
// is folded"), or when a curve's points are not nodes of the mesh. A factor with an odd
// number of nodes is left out after " Error - factor %d has an odd number
// of nodes.".
[[nodiscard]] hxint qmfactormesh(Qmregion& r, Qmnet& net, Qmmesh& mesh);

// The joined mesh numbered for the part builders: the nodes matched by the
// outline's points first in its order, then the others in the order the
// quads meet them (a node no quad names and no outline point matches is
// dropped); the points of each later curve given the node within the
// tolerance (1e-5 of the diagonal of the nodes' box, which holds the
// origin), the nearest when several are. False when an outline point or a
// later curve's point matches no node, or two outline points one node.
[[nodiscard]] bool qmnumbernodes(const Qmjoined& j, std::vector<Qmcurve>& curves, Qmmesh& mesh);

// The diagnostic note of the factor loop: an empty line, then "Invoke
// getnextfactor.". No stage prints it.
void qmgetnextnote();

}  // namespace hx
