// The aquad part's mesh: the region of a surface bounded by the user's
// curves, filled with quadrilaterals by the quad mesher and written as the
// part's nodes (in the mesher's node order) and 4-node shells (in its
// quadrilateral order).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// A boundary curve of the region: its points and its curve type.
struct Aquadcurve {
  std::vector<Vec3> pts;
  hxint type = 0;
};

// A region filled by the quad mesher: its nodes (the outline's points
// first, in their order) and quadrilaterals of node numbers from 1.
struct Qmfilled {
  std::vector<Vec3> nodes;
  std::vector<std::array<hxint, 4>> quads;
};

// What became of a region handed to the quad mesher: filled; not cut from
// its surface; or not filled, the status of qmfactordrv (qmoddboundary,
// qmgaveup). The mesher says why on its own lines.
enum class Qmfillstatus { filled, uncut, oddboundary, unfilled };

// The region of surface `surface` (its polygon surfaces psurfs) bounded by
// curves, the first the outline, filled by the quad mesher; with collapse
// the short edges merged by the "arquah" and "esquah" limits. The mesher's
// curves, output, lists and network are released whatever the outcome;
// nothing is said here.
Qmfillstatus qmfillregion(hxint surface, const std::vector<Aquadcurve>& curves, Qmpsurflist psurfs, bool collapse,
                          Qmfilled& out);

// Whether the outline (as srftopolys turned it) runs counterclockwise
// about the surface's normal at the foot of point, over the plane there: a
// point outside the outline turns it the other way, and the region asked
// for is then the surface about the outline.
bool aquadcounterclockwise(hxint surface, Vec3 point, const std::vector<Vec3>& outline);

// The cells along the outline of the finer net an aquad region is filled
// over where the usual one (a cell of the outline's mean segment) fails.
inline constexpr hxint aquadfinecells = 16;

// Meshes the region of surface `surface` (its polygon surfaces psurfs, as
// srftopolys made them) bounded by curves, the first the outline, with
// shells of material mat: the nodes and shells of the current part, false
// (nothing written) when the mesher cannot fill it: after the mesher's own
// lines " error - boundary parity" when no mesh of quadrilaterals has the
// region's boundary, else one error line saying which stage gave it up, or,
// when the orientation point lay outside the outline (outside), that.
// finer, where given, lays the region's surface again on a finer net (the
// polygon surfaces in its argument, false when it has none finer): a region
// the mesher cannot fill over psurfs is filled over those quietly, as a
// few cells across a small outline may leave too little room for the
// network, and said so; refused after both, with the cause of the first.
bool aquadgen(hxint surface, const std::vector<Aquadcurve>& curves, hxint mat, Qmpsurflist psurfs,
              bool outside = false, const std::function<bool(Qmpsurflist&)>& finer = {});

}  // namespace hx
