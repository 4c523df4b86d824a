// Same-part interface pairs, first form: interfaces whose two sides lie in
// the part being built are kept in step after the generation stages
// (bbpairsync), their images and offset faces saved between the passes.
// They are not built; while the "bb" command is not built either no part
// has such a pair, and a part with interface records is told once that
// they are not kept in step.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

// The enforcement after a stage: mode 0, 1 or 2, step the node step or 1.
void bbpairsync(const Nodegrid& g, hxint mode, hxint step);
// The faces of the interfaces with an offset, saved in work array 132.
void bboffsetfaces(const Nodegrid& g);
// Words the part's periodic interface regions need in work array 132.
hxint bbspace();

}  // namespace hx
