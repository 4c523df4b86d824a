// What the interpolation and relaxation register at start-up for the lower
// layers to call: the region services of the relaxation passes.
#pragma once

namespace hx {

void meshgenhooks();

}  // namespace hx
