// The set operation commands of the part phase: "nset", "fset" and "eset"
// (and their progression forms "nseti", "fseti", "eseti") put the nodes,
// faces or elements of a region of the part into a named set, or take them
// out of it, by an operator; the set is found by name (made empty when it
// is new) and the record (lists 36, 43, 44) is applied when the part is
// built. A region keeps its indices in the order typed.
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcsetop(Pcall& c);   // "nset", "nseti"
void pcfsetop(Pcall& c);  // "fset", "fseti"
void pcesetop(Pcall& c);  // "eset", "eseti"

}  // namespace hx
