// The number labels of the merge phase's "display" picture: element numbers
// where the element's face (or line) is the visible surface at its label
// point, node numbers where the node is the nearest thing, and the markers
// of the nodes where parts were merged (octagons here, hexagons in the
// "draw" picture).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx::hl {

// The element numbers of one class (1 3D, 2 2D, 3 1D) of the first-order
// and of the second-order element list.
void dspelemlabels(const Itemctx& x, hxint cls);
void dspelemlabels2(const Itemctx& x, hxint cls);
// The headings of those pictures.
std::string elemlabelheading(hxint cls, bool second);

// The numbers of the visible nodes of the shown elements, the special
// polygons, the point masses and the SPH and discrete-element nodes.
void dspnodelabels(const Itemctx& x, const Item& it);
inline constexpr std::string_view nodelabelheading = "Hexmaker display of node numbers";

}  // namespace hx::hl

namespace hx {

// The nodes where parts were merged: of part p with part q (both given),
// of part p with any other (q 0) or of the whole mesh (p 0). The pair is
// put in order first (p the smaller given, in place). Display mode (2): an
// octagon at each merged node inside the raster of x, the heading when its
// title switch is on; draw mode (0): hexagons. scale: the token scale.
void drwmergenodes(hxint& p, hxint& q, const Mrgctx& c, hxint mode, const hl::Itemctx* x, double scale);
std::string mergenodesheading(hxint p, hxint q);
// The pair put in order in place: p 0 takes q's value (q then 0); 0 < q <
// p exchanges them.
void mergedpair(hxint& p, hxint& q);
// The walk of drwmergenodes: the pair put in order in place, then f(m,
// node) for each scanned node merged into an earlier node that lies in the
// owners' range, m its merged number.
void formergednodes(hxint& p, hxint& q, const Mrgctx& c, const std::function<void(hxint m, hxint node)>& f);

}  // namespace hx
