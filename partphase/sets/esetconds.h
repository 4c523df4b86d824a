// Conditions on the members of an element set at the merge prompt, as
// nodal-condition records that the writers read: "cfxsd" makes the set's
// bricks a named flow subdomain (a record a brick naming its entry in the
// region-name table, whose count of bricks follows), "chz" gives the set's
// linear shells a cohesive-zone material on all their edges.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// "cfxsd" (mode 1) and "chz" (mode 2) on the element set of that name (an
// empty set made when missing): reads the rest of the command, the
// subdomain name or the material, before it looks at the mesh.
void subdomcmd(std::string_view name8, hxint mode);

// The element numbers of kind k of element set `set`, in the walk order of
// its tree (each entry before its lower, then its higher branch).
std::vector<hxint> esetkindmembers(hxint set, hxint k);

}  // namespace hx
