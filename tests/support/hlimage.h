// The picture steps of a part's "display" picture run without a server:
// viewport 1 always there and a raster image of 1000 words at 8 bits a
// pixel, the engine's own hidden-line passes unless the caller sets others.
#pragma once

#include "core/types.h"
#include "partphase/pictures/partpic.h"

namespace hxtest {

inline hx::Hlpasses hlimagepasses() {
  hx::Hlpasses p;
  p.vpselect = [](hx::hxint) -> hx::hxint { return 1; };
  p.imgcreate = []() -> hx::hxint { return 1; };
  p.imgwords = []() -> hx::hxint { return 1000; };
  p.imgdepth = []() -> hx::hxint { return 8; };
  return p;
}

}  // namespace hxtest
