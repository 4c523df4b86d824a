// The commands of every phase on facet surfaces (types 24 and 61): "wrvpsd"
// writes one as a ViewPoint node file and element file (vpwrite), which
// "vpsd" reads back; "pvpn" and "mvpn" set or move one node, named by a
// surface point identifier surface.polygon.corner (facetnodeset).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/facets/facetedges.h"

namespace hx {

// The nodes and facets of a facet surface's record; false when n is no
// facet surface with data.
bool facetread(hxint n, std::vector<Vec3>& nodes, std::vector<Facet4>& facets);

// "wrvpsd": " ViewPoint surface number:", " name of surface:", " new node
// file name:", " new element file name:"; node lines I8 and three 1PE13.5
// each after a blank, element lines the name in 8 columns and the node
// numbers I8 each (three for a triangle).
void vpwrite();

// The coordinate selection of "pvpn"/"mvpn": flags 0 for the coordinates
// selected; false after the reader's own message (the caller reports no
// more) or the end of the input (ended).
using Coordselect = bool (*)(hxint& xflag, hxint& yflag, hxint& zflag, bool& ended);
// "pvpn" (mode 0: set the coordinates) and "mvpn" (mode 1: add to them).
// The node is checked against the surface's node count; the surface's
// record is rebuilt around the moved node (box, buckets) and the
// closest-point cache cleared. Status 0 done (or the input ended), 1 a bad
// identifier, 2 no facet surface, 3 a bad polygon, 4 a bad corner or node,
// 5 a bad coordinate word; the messages are printed here.
hxint facetnodeset(hxint mode, Coordselect select);

}  // namespace hx
