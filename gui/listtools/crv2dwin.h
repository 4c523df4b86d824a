// The "2D Curves" window of window slot 11: the pictures of the graph
// commands (2D curves, load curves, distribution functions, the quality
// histogram) in picture viewport 4. It opens when a graph selects viewport
// 4 while slot 11 is empty, and an expose draws the last graph again at the
// window's size now, over the same picture range.
#pragma once

#include "core/types.h"

namespace hx {

// The window's record: its configured size W x H, the scales from the
// actual size (picture units per pixel) and the derived lengths.
struct Crv2dwin {
  double W = 0.0, H = 0.0, sx = 1.0, sy = 1.0, lwx = 0.0, lwy = 0.0, cw = 0.0, ch = 0.0;
  hxint width = 0, height = 0, ox = 0, oy = 0;
};
const Crv2dwin& crv2dwinnow();

// Stores the configured rectangle (x1 .. x2, y1 .. y2, y upwards), opens
// the window in slot 11 with create 1, then takes the window's size and
// defines viewport 4 on it.
void crv2dwinopen(hxint x1, hxint x2, hxint y1, hxint y2, hxint create);
// The window's events: an expose takes the window's size again and draws
// the last graph; every other event is ignored.
void crv2dwinredraw(hxint code);

// The last graph drawn again (the graph commands register it at start-up).
using Crv2dgraph = void (*)();
void setcrv2dgraph(Crv2dgraph f);
// The one registered (null when none is).
Crv2dgraph crv2dgraph();

// The per-run reset, which registers the window with the tool windows'
// dispatcher and the picture windows' opener of slot 11.
void crv2dwinreset();

}  // namespace hx
