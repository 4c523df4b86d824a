// The expression-valued face heat-transfer conditions of a part ("vfl",
// "vcv", "vrb" and their "i" forms: part list 47): each solid element face
// of a region within an index block gets one 4-node face record, "vfl" its
// flux expression at each corner, "vcv" and "vrb" their expressions at the
// face's centroid, turned by the command's "orpt" mode.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

// The records of the faces of the block box (full indices) of a part of
// node step 1; orient the block's element orientation code.
void exprfaceconds(const Nodegrid& g, const hxint box[6], hxint orient);

}  // namespace hx
