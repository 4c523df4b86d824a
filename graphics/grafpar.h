// The picture settings: what the pictures show and how, set by the picture
// commands of every phase ("caption", "grid", "triad", "rindex", "ibzone",
// "backplan", "slice", "autodraw", "gset") and read by the pictures at their
// next drawing; the slicing plane in the raster form of the shaded
// pictures; and the shaded raster's depth scale and size values. The run
// title and the caption text are the reader's (input/picstate.h), the depth cut and the slice
// offset the view's (graphics/viewstate.h).
#pragma once

#include "core/types.h"

namespace hx {

struct Grafpar {
  // The slicing plane Ax x + Ay y + Az z + A0 = 0, divided by |(Ax, Ay, Az)|
  // when that is positive; 1 while the slicing is on.
  double slice[4] = {0.0, 0.0, 0.0, 0.0};
  hxint sliceon = 0;
  hxint captionsw = -1;   // bit 0: the caption is drawn ("on" -1, "off" 0)
  hxint grid = 0;
  hxint triad = 1;
  hxint rindex = 1;       // reduced indices in the part pictures
  hxint ibzone = 1;       // the index-bar zone of the computational window
  double ibscale = 1.0;
  hxint backplane = 0;    // 0: back-facing faces removed ("backplan on"), 1: kept
  hxint autodraw = 1;
  hxint gsetsw = 0;       // the window of the 2D-curve graph: 1 when set
  double gsetc[2] = {0.0, 0.0};              // its centre (x, z)
  double gsetbox[4] = {0.0, 0.0, 0.0, 0.0};  // x low, x high, z low, z high
  // The slicing plane as a function of raster column, row and depth
  // (viewlinfn): g1, g2, g3, g0.
  double linfn[4] = {0.0, 0.0, 0.0, 0.0};
  // The shaded raster: a depth value K stands for view depth K / zscale +
  // zoffset; its two size values; the raster size factor of picnormpts.
  double zscale = 1.0, zoffset = 0.0;
  hxint n1 = 512, n2 = 512;
  double rasterfactor = 0.0;
};
namespace graphics {
inline Grafpar grafpar;  // the mutable instance: graphics/ only
}
inline const Grafpar& grafpar = graphics::grafpar;
inline void setgrafpar(const Grafpar& g) { graphics::grafpar = g; }
// The per-run reset (registered at start-up by graphics/hooks).
inline void grafparreset() { graphics::grafpar = Grafpar{}; }

}  // namespace hx
