// Facet surfaces from named face sets of the mesh ("sd" "faceset", type
// 24): every face of the set becomes facets over the mesh's merged nodes,
// a four-node face one facet (turned so that a collapsed edge comes last),
// an eight-node face four quadrilaterals round a new centre node at 0.5 of
// its mid-side nodes' sum less 0.25 of its corners'. The nodes are those of
// the merged node table (work array 7: x, y, z, the merged number).
//
// The named sets belong to the merge phase's sets, which are not built:
// their faces are kept here (facesets), empty in a run and filled by the
// tests, kinds 1 and 2 of four nodes, 3 and 4 of eight, walked kind by kind
// in their order.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/types.h"
#include "geometry/surftable.h"

namespace hx {

struct Fsetface {
  hxint kind = 1;                // 1, 2: corners; 3, 4: corners then mid-side nodes
  std::array<hxint, 8> node{};  // mesh node numbers
};
namespace geometry {
inline std::map<std::string, std::vector<Fsetface>> facesets;  // the mutable instance: geometry/ only
}
void facesetsreset();

// "faceset": the set named at " name of the face set:". Status 0; 1 an
// empty set (" error - face set " name " is empty" and the input-error
// report); 2 the input ended.
[[nodiscard]] hxint fsetfacets(hxint& offset, Srfentry& e);

}  // namespace hx
