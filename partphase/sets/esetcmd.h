// "eset" at the merge prompt: a named element set of the merged mesh filled
// or edited by a set operator and a selection: lists of element numbers of
// one class ("ls", "lb", "qs", "qb", "lbm", "qbm", with an offset), another
// element set, the elements of a material, or the elements within a
// tolerance of a surface or a 3D curve (by a reference point, or by at
// least q of their nodes). Operators: "=" the set becomes the selection,
// "rpl" the listed class replaced, "U" added, "-" removed, "^" the set
// keeps what the selection holds.
//
// "smags": the small connected patches of linear shells and bricks added
// to an element set.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// Reads the command and changes the set; name8 gets the set's name (8
// characters, blanks when the command ended before it).
void esetcmd(char name8[8]);

// The patches of linear shells (numbered 1..S) and bricks (S+1..S+B) that
// nodes of three elements or more hold together: elements are the lists
// of their merged nodes. Each patch of at most m elements, in the order
// of its lowest element, its elements ascending.
std::vector<std::vector<hxint>> elempatches(const std::vector<std::vector<hxint>>& elems, hxint m);
// "smags" on the element set of that name: its members emptied, then the
// patches of at most m linear shells and bricks added.
void esetgroups(std::string_view name8, hxint m);

}  // namespace hx
