// The cross sections for force output of the keyword deck: for each
// defined cross section, a node set of its nodes, a shell set of its
// elements and the *DATABASE_CROSS_SECTION_SET card that names them.
#pragma once

#include <functional>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

void xsectioncards();

// The cross sections the decks write, in ascending number: the first
// defined (both words of its table entry positive), then each defined one
// that a record of a section before it names above it. fn(section, its
// nodes as merged numbers in the order first met, each once, its element
// records' numbers in record order). The records naming a section beyond
// the last are warned of (ten, then their count); the number of sections
// visited.
using Xsectionfn = std::function<void(hxint, const std::vector<hxint>&, const std::vector<hxint>&)>;
hxint xsectionwalk(const Mergedmesh& mesh, const Xsectionfn& fn);

}  // namespace hx
