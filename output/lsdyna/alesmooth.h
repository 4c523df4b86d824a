// The ALE smoothing constraints of the keyword deck ("*ALE_SMOOTHING").
#pragma once

namespace hx {

void kwalesmooth();

}  // namespace hx
