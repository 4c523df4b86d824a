// The stored picture of a shaded "view" picture, shared by the merge and
// the part phase's drivers: the raster's place and mapping (the header),
// the raster itself, the 512 x 512 label occupancy grid and the reserved
// rectangles; and the steps both drivers take the same way: the set-up of
// the raster, the rectangles kept free for titles and legends, the titles,
// the showing of the finished raster in the window or in the "hximage.ps"
// raster image, and the end of the picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The fixed name of the raster image file, in the working directory.
inline constexpr const char* viewimagename = "hximage.ps";
// The depth of the reserved rectangles: no drawn depth (at most 32762)
// reaches it.
inline constexpr std::int16_t viewreserved = 32766;

struct Viewrect {
  hxint c0 = 0, c1 = -1, r0 = 0, r1 = -1;  // raster columns and rows (empty when c0 > c1)
  hxint gx0 = 0, gy0 = 0, gx1 = -1, gy1 = -1;  // cells of the label grid
};

struct Viewpic {
  // The header: the window's size (0 after a picture written to the image
  // file), the image's 32-bit words and bits per pixel, the mapping of
  // window units to raster columns and rows, the depth origin and scale,
  // the raster's width and height.
  hxint winw = 0, winh = 0, words = 0, bpp = 0;
  double colscale = 0.0, rowscale = 0.0, colorig = 0.0, roworig = 0.0;
  double zorig = 0.0, zscale = 1.0;
  hxint width = 0, height = 0;
  // +1 when column scale times row scale is positive (an image file), -1
  // for the window, whose rows run downwards.
  hxint orient = -1;
  std::uint32_t background = 0;  // the background word of the cleared raster
  Vwraster r;
  std::array<std::int64_t, 4096> labels{};  // 512 x 512 cells, its own object
  // User title, picture title, axes legend, axis triad; "on" those in force.
  Viewrect rects[4];
  bool rectson[4] = {false, false, false, false};
  double cw = 0.0, ch = 0.0;
  // The raster kept for picking: a finished picture of the window (not of
  // the image file), and whether the merge phase drew it.
  bool kept = false, merge = false;
};
namespace graphics {
inline Viewpic viewpic;  // the mutable instance: graphics/ only
}
inline const Viewpic& viewpic = graphics::viewpic;

// The raster of a new view picture for the current window or the image
// size: made, cleared to the background, the header written, the character
// size asked. False (silently) when no raster image can be made.
[[nodiscard]] bool viewstart(Viewpic& vp);
// The start both drivers share: viewport 1 selected (else the message and
// false), the pick labels started, the raster (viewstart; false silently
// without one), the lighting brought up to date for drawing.
[[nodiscard]] bool viewbegin(Viewpic& vp);
// The depth mapping over zmin..zmax (zmin at +3.16e18 when nothing was
// found) with the view's depth cut: header words 8 and 9, the depth limit,
// the depth buffer cleared; and the shared depth scale of the slicing
// plane's raster form.
void viewdepth(Viewpic& vp, double zmin, double zmax);
// Window point (x, y, d) to raster column, row and depth.
void viewmap(const Viewpic& vp, double x, double y, double d, double& col, double& row, double& z);
// The reserved rectangles: the titles (n the user title's length, w the
// picture title's) while titles are on, the axes legend while the axes are
// shown, the triad while it is; each cleared to the background at depth
// 32766.
void viewreserve(Viewpic& vp, bool titles, hxint n, hxint w, bool axes, bool triad);
// The label grid emptied and the reserved rectangles marked taken.
void viewlabelgrid(Viewpic& vp);
// The titles in pen 1: the user's (up to 80 characters) at (0.01, 1 - ch)
// and the picture's at (0.01, 1 - 2 ch).
void viewtitles(const Viewpic& vp, const std::string& user, const std::string& title);
// The finished raster into the window (packed to 24 bits and back where
// the window takes that), then the raster image file begun when image
// output is on.
void viewshow(Viewpic& vp);
// The end: the user's labels, the picture closed, the image file ended; the
// window's size in the header 0 after an image (else the raster kept for
// picking); for the merge phase's picture setting 47 back to 0.
void viewend(Viewpic& vp, bool merge);

// The rectangle fill of the view pictures: columns c0..c1 and rows r0..r1
// (clipped to the raster) to the background word's colour at depth z.
void vwrectclear(Vwraster& r, std::uint32_t background, std::int16_t z, hxint c0, hxint c1, hxint r0,
                 hxint r1);
// A polyline of n points (column, row, depth triples in raster units) in
// the line colour with the depth test, 5 depth units nearer, writing no
// depths; a segment wholly beyond a border (strictly) is passed over, and
// while the slicing plane is on one with both ends cut away, one with a
// single end cut drawn on the kept side.
void viewpolyline(Vwraster& r, const double* t, hxint n);
// When two cyclically adjacent vertex indices are equal, the four vertices
// (all four arrays) turned so that the equal pair comes third and fourth:
// 1 = 2 gives the order 3, 4, 1, 2; 2 = 3 gives 4, 1, 2, 3; 3 = 4 keeps it;
// 4 = 1 gives 2, 3, 4, 1 (tested in that order); -1 then, else 0.
hxint vwquadnorm(hxint idx[4], double row[4], double col[4], double z[4]);

void viewpicreset();

}  // namespace hx
