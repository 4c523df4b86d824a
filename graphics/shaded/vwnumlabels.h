// The number labels of the shaded "view" picture of the merge phase: the
// merged numbers of the visible nodes of the shown elements, special
// polygons, point masses and particles, and the element numbers at the
// visible faces of solids and shells and at the visible beams. Labels that
// would overlap earlier ones are dropped; each drawn label is registered
// for picking first.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"

namespace hx {

// The node labels (display-list item "nodes"): a node of a first- or
// second-order solid face or shell where the depth buffer holds its own
// depth, any other node (beams, special polygons, point masses, particles)
// where nothing nearer covers it; the point masses of the second table
// crossed as well. The records, switches and shown tests are the
// node-number pictures' walk (fornodenums).
void vwnodelabels(const Vwitemctx& x);

// The element labels of one mode: 1 the solids' faces (item "3d"), 2 the
// shells ("2d"), 3 the beams ("1d"), each of the driver's face list
// (vwfacelist) while its class is switched on; the label map is cleared
// first, so they avoid only each other.
void vwelemlabels(const Vwitemctx& x, hxint mode);

// The depth tolerance of a projected quadrilateral (rows, columns, depths
// of its corners in order): per diagonal the depth change per pixel along
// it (its whole change when it spans at most one pixel), the larger plus
// 1; with the second diagonal that short, the largest of the first's, 5
// and the second's change, plus 1.
hxint vwfacetol(const double rows[4], const double cols[4], const double depths[4]);

}  // namespace hx
