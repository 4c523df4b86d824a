// The element phase of a part build: the walk over the index blocks (list 2)
// that settles each block's per-region settings, numbers its nodes and makes
// its elements (bricks, shells of flat blocks, or point elements), and the
// steps that apply recorded conditions to a block while it is made.
#pragma once

#include "core/types.h"
#include "part/notbuilt.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The block loop of the element phase; wirewords grows by the words of the
// wire-frame chains the blocks add.
void indexblockloop(const Nodegrid& g, hxint& wirewords);


}  // namespace hx
