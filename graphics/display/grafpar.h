// The picture settings: what the pictures show and how, set by the picture
// commands of every phase ("caption", "grid", "triad", "rindex", "ibzone",
// "backplan", "slice", "autodraw", "gset") and read by the pictures at their
// next drawing; the slicing plane in the raster form of the shaded
// pictures; and the shaded raster's depth scale and size values. The run
// title and the caption text are the reader's (input/picstate.h), the depth cut and the slice
// offset the view's (graphics/view/viewstate.h).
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
// The settings that the picture commands change, one at a time.
inline void setcaptionsw(hxint on) { graphics::grafpar.captionsw = on; }
inline void setgridsw(hxint on) { graphics::grafpar.grid = on; }
inline void settriadsw(hxint on) { graphics::grafpar.triad = on; }
inline void setrindexsw(hxint on) { graphics::grafpar.rindex = on; }
inline void setibzone(hxint on) { graphics::grafpar.ibzone = on; }
inline void setibscale(double f) { graphics::grafpar.ibscale = f; }
inline void setbackplane(hxint keep) { graphics::grafpar.backplane = keep; }
inline void setsliceon(hxint on) { graphics::grafpar.sliceon = on; }
// The slicing plane (its coefficients as given) and the slicing on.
inline void setsliceplane(const double (&p)[4]) {
  for (int k = 0; k < 4; ++k) graphics::grafpar.slice[k] = p[k];
  graphics::grafpar.sliceon = 1;
}
inline void setautodraw(hxint on) { graphics::grafpar.autodraw = on; }
// The window of the 2D-curve graph: centre (x, z) and size; a size of 0 or
// less sets it off.
inline void setgraphwindow(double x, double z, double size) {
  Grafpar& g = graphics::grafpar;
  const double h = size / 2.0;
  g.gsetc[0] = x;
  g.gsetc[1] = z;
  g.gsetsw = h <= 0.0 ? 0 : 1;
  g.gsetbox[0] = x - h;
  g.gsetbox[1] = x + h;
  g.gsetbox[2] = z - h;
  g.gsetbox[3] = z + h;
}
// The per-run reset (registered at start-up by graphics/hooks).
inline void grafparreset() { graphics::grafpar = Grafpar{}; }

}  // namespace hx
