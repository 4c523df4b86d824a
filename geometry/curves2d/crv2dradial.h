// Radial lines, "lrl": one new two-point 2D curve per ray angle, a line of
// one length from one centre; the last one made is current.
#pragma once

namespace hx {

void crv2dlrl();

}  // namespace hx
