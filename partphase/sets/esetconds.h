// Conditions on the members of an element set at the merge prompt, as
// nodal-condition records that the writers read: "cfxsd" makes the set's
// bricks a named flow subdomain (a record a brick naming its entry in the
// region-name table, whose count of bricks follows), "chz" gives the set's
// linear shells a cohesive-zone material on all their edges.
#pragma once

#include <initializer_list>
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

// True when element set `set` has no member of any of the kinds, after
// " warning - no " + what + " elements found in the set" (an empty what:
// " warning - no elements found in the set"): a misspelt name
// makes an empty set, which would otherwise change nothing without a word.
bool esetnonein(hxint set, std::initializer_list<hxint> kinds, std::string_view what);

}  // namespace hx
