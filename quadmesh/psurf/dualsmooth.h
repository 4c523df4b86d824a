// The dual smoothing of the chord dual generator: the interior nodes of a
// dual moved in the disk to the mean of their four neighbours (Laplace
// passes in place, boundary nodes fixed but counted), and before each pass
// every node checked: where its neighbours do not form a proper counter-
// clockwise quadrilateral around their centroid, the connected group of
// bad nodes with one ring of neighbours (the patch) is relaxed by conjugate
// gradients on the sum of squared distances to neighbours. Its limits are
// the mesher's settings (group B of Qmsettings); the pass limit is fixed.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/cgline.h"
#include "quadmesh/psurf/chordrec.h"

namespace hx {

// The most passes of any smoothing.
inline constexpr hxint dualpasslimit = 100;

// The patch work arrays, kept from one repair to the next until the reset.
struct Dualpatchwork {
  hxint cap = 0;  // 0: nothing held
  std::vector<Qmcell*> list;
  Cgwork cg;
};
namespace quadmesh {
inline Dualpatchwork dualpatch;  // the mutable instance: quadmesh/psurf/dualsmooth only
}
inline const Dualpatchwork& dualpatch = quadmesh::dualpatch;

// Smooths the interior nodes reached from the factor nodes (mode 1), or
// only the marked nodes and the rings of their depth around them (mode 2),
// for passes passes (more after late repairs, never past dualpasslimit),
// stopping early once every move is below tolerance. capacity sizes the
// node list (it grows past it). The visit and pass bits end equal to
// parity, which is not changed; marks and depths are cleared.
void smoothdual(hxint mode, hxint passes, std::vector<Qmfnode>& bnodes, hxint capacity, hxint nbnodes,
                const hxint& parity, double tolerance);
// The patch around node (parity: the smoothing's starting parity) relaxed.
void repairpatch(hxint mode, Qmcell* node, hxint parity);
// 1 when the node's neighbours are too near it or turn badly around it.
[[nodiscard]] hxint dualnodebad(const Qmcell* node);
// The patch energy: each patch node's squared distances to its four
// neighbours.
double patchenergy(const std::vector<Qmcell*>& patch, hxint count);
// The patch's gradient, two entries a node (its own four terms only).
void patchgrad(const std::vector<Qmcell*>& patch, hxint count, std::vector<double>& grad);
// The patch work arrays released and the capacity 0 (the settings are the
// mesher's, which its per-run reset restores).
void dualsmoothreset();

}  // namespace hx
