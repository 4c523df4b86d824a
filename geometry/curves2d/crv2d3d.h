// "ld3d2d": 2D curves made from 3D curves by dropping one coordinate, one
// new curve of one polyline segment per 3D curve listed.
#pragma once

namespace hx {

void crv2dld3d2d();

}  // namespace hx
