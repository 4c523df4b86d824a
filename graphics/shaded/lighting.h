// The lighting of the shaded pictures: two coloured directional light
// sources, the specular colour, the specular, ambient and diffuse constants
// and the specular power with its cut-off; the display's colours (levels,
// channel weights, visual type, colour cube, channel and dither tables) in
// the screen and the two image modes; the per-channel terms of the current
// colour, the shading formula the fills light their corners with, and the
// pixel values of a colour or an identity. The table of picture parameters
// prints the lighting values and reads them back; the shaded pictures read
// all of it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

struct Vwraster;

// The visual types: no shading possible, direct colour, a colour cube with
// ordered dithering, the grey image (8-bit pixels), the colour image (one
// word a pixel: red, green, blue from the low byte up), a grey ramp.
namespace vwvisual {
inline constexpr hxint none = 0, direct = 1, cube = 2, greyimage = 3, colourimage = 4, greyramp = 5;
}

struct Lighting {
  double dir[2][3] = {{0.602, 0.758, 0.248}, {-0.4, -0.75, 0.54}};  // normalised at the reset
  double color[2][3] = {{0.8, 0.77, 0.77}, {0.75, 0.75, 0.8}};
  double specular[3] = {1.0, 1.0, 1.0};
  double specconst = 1.0;
  double ambient = 0.15;
  double diffuse = 1.5;
  hxint power = 8;
  double cutoff = 0.0;  // exp(-40.295959646294 / power)
  // The set-up: done at the first call for the screen; the image output
  // mode in force (0 the screen, 2 grey, 3 colour); the screen's colour
  // tables made ready for drawing.
  hxint setup = 0;
  hxint imagemode = 0;
  hxint tablesready = 0;
  // The display's colours: levels and weights of red, green and blue, the
  // visual type, the largest colour-cube index of each channel.
  hxint levels[3] = {0, 0, 0};
  hxint mult[3] = {0, 0, 0};
  hxint visual = vwvisual::none;
  hxint maxima[3] = {0, 0, 0};
  hxint greysw = 0;     // 1: colours shown by their luminance
  hxint lighton = 0;    // 2: the fills light and smooth-shade; 0 flat
  hxint rotating = 0;   // the source the pointer aims (1, 2), 0 none
  hxint twoside = 0;    // 1: a face seen from the back is lit as its front
  hxint gridlines = 1;  // the grid lines of the view pictures
  // The terms of the current colour per channel: ambient, light 1, light 2,
  // specular; the direction towards the viewer; the current colour in levels.
  double ambterm[3] = {0, 0, 0}, l1term[3] = {0, 0, 0}, l2term[3] = {0, 0, 0};
  double specterm[3] = {0, 0, 0};
  double eye[3] = {0, 0, 0};
  double scaled[3] = {0, 0, 0};
  // Set by the pictures for the fills' corner normals: the depth-to-pixel
  // factor and the sign of the row axis (+1 rows up, -1 rows down).
  double sizefactor = 0.0;
  double orient = 1.0;
  // The colour cube (red fastest), the channel tables (the grey ramp in the
  // first), the 3 x 3 dither matrices and, for the colour cube, the dither
  // tables: for each intensity step 0..9 (levels - 1), row and column
  // mod 3, the cube index of that channel.
  std::vector<std::uint64_t> cube;
  std::vector<std::uint64_t> chantab[3];
  hxint dithmat[3][9] = {{1, 3, 6, 4, 2, 9, 7, 8, 5}, {7, 8, 5, 1, 3, 6, 4, 2, 9}, {6, 1, 3, 9, 4, 2, 5, 7, 8}};
  std::vector<hxint> dithtab[3];
};
namespace graphics {
inline Lighting lighting;  // the mutable instance: graphics/ only
}
inline const Lighting& lighting = graphics::lighting;

// The display's colours as the X layer reports them: the number of
// colours, the levels, weights and bit shifts of red, green and blue, the
// colour cube and the channel tables.
struct Colorinfo {
  hxint ncolors = 0;
  hxint levels[3] = {0, 0, 0};
  hxint mult[3] = {0, 0, 0};
  hxint shift[3] = {0, 0, 0};
  std::vector<std::uint64_t> cube;
  std::vector<std::uint64_t> chantab[3];
};
// The X layer's report, registered at start-up; without it (no display) no
// colours: visual type 0, no shading.
using Colorinfohook = void (*)(Colorinfo& info);
void setcolorinfohook(Colorinfohook hook);

// Brings the set-up up to date: code 0 or above for the screen (the first
// call reads the display's colours, makes the dither tables and sets the
// viewer, colour and two-sided defaults; 1 before drawing a picture: the
// direct-colour tables replicated over the word of 8- and 16-bit images
// too), nothing while an image mode is in force; -1 back to the screen
// (its colours read again, the lighting switch kept); -2 the grey and -3
// the colour image mode (levels 256; the tables wait for the next
// drawing). The lighting constants are kept as the commands left them.
void lightmode(hxint code);

// Light k (1 or 2; any other number is ignored): its direction, normalised
// (a zero vector leaves it), or its colour. Each setter recomputes the
// terms of the current colour.
void lightdir(double x, double y, double z, hxint k);
void lightcolor(double r, double g, double b, hxint k);
void specularcolor(double r, double g, double b);
void specularconst(double v);
void ambientconst(double v);
void diffuseconst(double v);
void specularpower(hxint n);
// Two-sided lighting: bit 0 of flag.
void twosided(hxint flag);
// The grey-scale switch (0 or 1): the current colour shown by its
// luminance; the terms recomputed.
void setgreyscale(hxint on);
// The lighting switch (0 off, 2 on) and the source the pointer aims.
void setlighton(hxint on);
void setrotating(hxint k);
// The pictures' depth-to-pixel factor and row sign for the corner normals.
void setnormalframe(double sizefactor, double orient);
// The current colour (red, green, blue in 0..1) and its terms.
void surfcolor(double r, double g, double b);

// The lit levels of count unit normals n (three values each: x along the
// columns, y along the rows times the row sign, z along the depth) into lv
// (three each): ambient, the two sources' diffuse terms and their
// highlights above the cut-off; with two-sided lighting a normal facing
// away from the viewer is turned over first. Each channel is held to
// 0..levels - 1; for the colour cube the three are then multiplied by 9
// (intensity steps of the dither tables).
void lightlevels(const double* n, hxint count, double* lv);

// The pixel value of (red, green, blue) in 0..1 for r's format, after
// surfcolor, in r's colour-table form (one word per pixel position).
void pixelvalue(const Vwraster& r, double red, double green, double blue, std::uint32_t out[8]);
// pixelvalue of the colour of identity a (a < 0 stands for 8096633 - a).
void idcolor(const Vwraster& r, hxint a, std::uint32_t out[8]);
// The identity colour of a, red, green and blue in 0..1.
void idrgb(hxint a, double rgb[3]);

// The grid lines of the view pictures: true (all bits set) when they were
// on; v 0 or 1 sets them, other values only ask.
hxint viewgridflag(hxint v);

// x to the integer power n (n < 1: 1), by repeated squaring.
double ipow(double x, hxint n);

// The per-run reset: the start values, directions normalised (registered
// at start-up by graphics/hooks).
void lightingreset();

}  // namespace hx
