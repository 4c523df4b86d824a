// The conditions a deck has no card for in any element order: the model's
// pressures, nodal loads, initial velocities, nodal temperatures, fixed
// freedoms, named sets and sliding interfaces of the kinds its code leaves
// out (Codedesc::leaves), named in one warning after the writer, as the
// elements a deck leaves out are, so that no deck loses a condition without
// a word.
#pragma once

#include <string>

#include "core/codetable.h"
#include "core/mergedmesh.h"

namespace hx {

// The conditions of the kinds in left that the model holds, by kind with
// their counts ("4 pressure faces and 1 nodal force"); "" for none.
std::string condsheld(const Mergedmesh& mesh, Condset left);

// After the writer of a deck: " warning - the DECK deck has no card for
// ...: left out", naming the conditions of the kinds its code leaves out
// (Codedesc::leaves) that the model holds; nothing when it holds none. A
// list longer than a line goes on in lines that continue the warning.
void condsleftwarn(const Mergedmesh& mesh, const Codedesc& desc);

}  // namespace hx
