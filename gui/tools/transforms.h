// The three spaces of the picking code: model points, screen points
// (fractions 0 to 1 across and up the picture's drawing area, and a depth
// growing towards the viewer; farmark marks a point beyond the clipping
// plane or behind the eye) and the cells of a picture's depth raster. The
// projection, its exact inverse, the polar conversions, the "Constrain to"
// choice and the raster map that turns screen points into raster cells.
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"

namespace hx {

struct Viewpic;
struct Vwraster;

// A model point to the screen with the current view: (x, y, z) is
// cylindrical (r, theta in degrees, z) when convert is 1 and the part being
// built is cylindrical, and is then replaced by its global Cartesian form.
// The pan offsets are subtracted while the pan flag is 1. clipped is 1 when
// the depth is farmark, else 0.
void worldtoscreen(double& x, double& y, double& z, hxint convert, double& sx, double& sy, double& depth,
                   hxint& clipped);
// The inverse for a given depth: the Cartesian model point under screen
// point (sx, sy, depth). No cylindrical or local-system mapping.
void screentoworld(double sx, double sy, double depth, double& x, double& y, double& z);

// theta in degrees; cart2pol gives theta in (-180, 180], 0 for the origin.
void pol2cart(double r, double theta, double& x, double& y);
void cart2pol(double x, double y, double& r, double& theta);

// The "Constrain to" choice of the control panel when flag is 1, else 0:
// 0 "Screen Plane", 1 "X", 2 "Y", 3 "Z", 4 "XY", 5 "YZ", 6 "XZ", 7 "Front
// View", 8 "Rotate" (0 when none is chosen).
hxint constrainmode(hxint flag);

// The cross-hair of a pick in the current window, in its XOR colour: kind
// 0 the small cross at window pixel (x, y) (y upwards) with half sizes hw
// and hh, in the colour and mode the caller set; kinds 1 and -1 set the
// XOR colour of the kind against background 4 and would draw the
// full-window lines through the point cut by the picture's depth raster,
// which no picture keeps yet: they draw nothing (as on a picture whose
// depth scale is 0).
void pickcross(hxint x, hxint y, hxint hw, hxint hh, hxint kind);

// The map from screen points to the cells of the current picture's depth
// raster (W x H signed 16-bit values, row after row): column = a1 u + a2 v
// + c1 + c2, row = b1 u + b2 v + d1 + d2, counted from 0 after truncating
// 1 + that value and taking 1 away; a depth z is the raster value (z - z0)
// zscale, a value is the depth z0 + value zstep. The second mapping is for
// callers in pixels.
struct Rastermap {
  double a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0, c1 = 0.0, c2 = 0.0, d1 = 0.0, d2 = 0.0;
  double zstep = 0.0, z0 = 0.0;
  hxint w = 0, h = 0;
  bool valid = false;
  double zscale = 0.0;
  double p1 = 0.0, p2 = 0.0, q1 = 0.0, q2 = 0.0, e1 = 0.0, e2 = 0.0, f1 = 0.0, f2 = 0.0;
  double z0px = 0.0, zscalepx = 0.0;
  double largest = 32762.0;  // the picture's largest depth value
};
// A raster with its map; cells holds w h values, row after row. A shaded
// picture's raster runs its rows across the picture (a row of cells is
// one column of its pixels, w its pixel height): view names it, for its
// slicing plane, clip whether that plane cuts the picture.
struct Depthraster {
  Rastermap map;
  std::span<const std::int16_t> cells;
  bool merge = false;  // the merge phase's picture
  const Vwraster* view = nullptr;
  bool clip = false;
};

// The maximum depth value of a raster.
inline constexpr double rastermax = 32762.0;

// The map of a hidden-line raster of w x h cells (rows from the top of the
// picture down) with its depth origin and scale.
Rastermap hlrastermap(hxint w, hxint h, double z0, double zscale);
// The raster of a shaded "view" picture with its map from window fractions
// (u across, v up): the row from u, the cell within it from v, both by the
// picture's header; the depth limit as its largest value. It names vp.r:
// vp must outlive it.
Depthraster viewdepthraster(const Viewpic& vp);
// The current picture's raster, found for picking: the "display" or the
// "view" picture's with its map from window fractions (u across, v up) and
// its depth scale, while that picture is still the last of its phase and,
// in a picture phase, the current phase drew it (outside one, without the
// interface's loop, either phase's); not valid otherwise (a wire frame, a
// shaded picture written to the image file, or a picture drawn since).
Depthraster pickraster();

// The cell of screen point (u, v): false outside the raster.
bool rastercell(const Rastermap& m, double u, double v, hxint& column, hxint& row);
// The depth of the raster cell under screen point (u, v); the base depth
// outside the raster.
double rasterdepth(double u, double v, const Depthraster& r);

}  // namespace hx
