// The straight 2D curve segment by angle and length, "lvc": from the
// current curve's last point, one point added.
#pragma once

namespace hx {

void crv2dlvc();

}  // namespace hx
