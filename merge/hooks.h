// What the merge phase and its definitions register at start-up for the
// lower layers to call: the volumes of the mesh-quality measures, and the
// built-in words of the load curves and the mass properties.
#pragma once

namespace hx {

void mergehooks();

}  // namespace hx
