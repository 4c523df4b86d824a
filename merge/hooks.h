// What the merge phase registers at start-up for the lower layers to call:
// the volumes of the mesh-quality measures, the built-in word of the mass
// properties and the per-run resets of its state.
#pragma once

namespace hx {

void mergehooks();

}  // namespace hx
