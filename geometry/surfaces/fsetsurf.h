// Facet surfaces from named face sets of the mesh ("sd" "faceset", type
// 24): every face of the set becomes facets over the mesh's merged nodes,
// a four-node face one facet (turned so that a collapsed edge comes last),
// an eight-node face four quadrilaterals round a new centre node at 0.5 of
// its mid-side nodes' sum less 0.25 of its corners'. The nodes are those of
// the merged node table (work array 7: x, y, z, the merged number).
//
// The named face sets are the merge phase's (partphase/sets/namedsets): their
// faces come through the hook that it registers at start-up, which the
// pictures use as well.
#pragma once

#include <string_view>
#include <vector>

#include "core/hookcheck.h"

#include "core/types.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// The call up to the merge phase: the nodes of every member face of the
// face set of that name (none, and no set made, for a name no set has), kind by kind, and the
// number of each face's nodes (4; 8; 9 when a quadratic face has its
// centre node); whether a set has the name.
using Fsetnodeshook = bool (*)(std::string_view name8, std::vector<hxint>& nodes,
                               std::vector<hxint>& sizes);
void setfsetnodeshook(Fsetnodeshook hook);
void fsetnodeshookmissing(Hooknames& missing);
// The faces of a named face set through the hook (none without one);
// whether a set has the name.
bool fsetfaces(std::string_view name8, std::vector<hxint>& nodes, std::vector<hxint>& sizes);

// "faceset": the set named at " name of the face set:". Status 0; 1 an
// empty set (" error - face set " name " is empty" and the input-error
// report); 2 the input ended.
[[nodiscard]] hxint fsetfacets(hxint& offset, Srfentry& e);

}  // namespace hx
