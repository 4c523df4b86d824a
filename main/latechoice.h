// A code chosen after the parts whose build it shapes: what the build of a
// part makes only while the code is chosen (the blocks of the structured
// grids, the 27-node elements, topology patches and beam line numbers of
// the triquadratic codes, the quadratic elements of a code that makes the
// parts quadratic) is not there when it was chosen later, and no file of
// the mesh can be written of what is.
#pragma once

#include "core/codetable.h"
#include "core/mergedmesh.h"

namespace hx {

// Before the writer: true when the code was chosen after parts whose build
// it shapes and the mesh holds what they made without it; said, the cause
// first ("error - cosim was given after the parts: ..."), and the deck
// marked failed, so that no file of them is begun or counted.
[[nodiscard]] bool chosenlate(const Mergedmesh& mesh, const Codedesc& desc);

}  // namespace hx
