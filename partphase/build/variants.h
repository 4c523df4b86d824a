// Part variants, first form: the lattice builder the part set-up
// calls. None is built yet: each reports it, and the part gets no
// items from it.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The lattice: its counts (nodes, lines, cells, cell words); nothing more is
// built while it has no nodes.
void latsize(hxint& nodes, hxint& lines, hxint& cells1, hxint& cells2);

}  // namespace hx
