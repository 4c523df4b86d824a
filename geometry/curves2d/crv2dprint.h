// Printing the points of a 2D curve, "ldprnt", and the radius scale factor of
// the polar tables, "ltbos"; neither needs a current curve.
#pragma once

namespace hx {

void crv2dldprnt();
void crv2dltbos();

}  // namespace hx
