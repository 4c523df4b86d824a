// Constants, settings and the initial work arrays of the start-up.
#pragma once

#include "core/types.h"

namespace hx {

// Shared constants, set once at start-up.
struct Shconst {
  double pi = 0.0;
  double pi2 = 0.0;      // the same, for the second user
  double degrad = 0.0;   // pi/180
  double degrad2 = 0.0;  // the same, for the second user
  double third = 0.0;
  double sixth = 0.0;
  double twentyseventh = 0.0;
  double fourpithirds = 0.0;
  double twopithirds = 0.0;
  // 128 ln 2: the largest exponent the cubic-root kernels hand to exp.
  double expmax = 0.0;
  // The extent box of an empty scene: minimum corner, then maximum corner.
  double emptybox[6] = {};
};
inline Shconst shconst;

// The visibility raster of the hidden-line and shaded pictures.
inline constexpr hxint rasterwidth = 512;
inline constexpr hxint rasterheight = 512;
inline constexpr hxint rastercells = rasterwidth * rasterheight;

// Constants, settings and initial work arrays, in the fixed order that
// decides where each array lies in the work space.
void initconst();

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void initconstreset();

}  // namespace hx
