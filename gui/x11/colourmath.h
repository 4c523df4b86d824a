// The arithmetic of the colour strategy, apart from the server: the choice
// of a visual by the strategy table over a list of visual descriptions,
// the levels of a colour cube, the ramps corrected by the gamma, the
// channel shifts of the direct classes, the nearest pixel of a colour, and
// the filling of a read-write colormap around the cells that other
// programs keep. The X layer (gui/x11/xcolour) feeds it what the server
// reports and stores what it answers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// X visual classes.
enum Vclass : int {
  vstaticgray = 0,
  vgrayscale = 1,
  vstaticcolor = 2,
  vpseudocolor = 3,
  vtruecolor = 4,
  vdirectcolor = 5
};
// "StaticGray" ... "DirectColor"; "" for other values.
std::string_view cclassname(int cls);
// The class of an exact class name; -1 for any other text.
int cclassof(std::string_view name);

// A visual as the server describes it.
struct Visdesc {
  int cls = 0;
  int depth = 0;
  unsigned long masks[3] = {0, 0, 0};  // red, green, blue
  int cmapsize = 0;
  int bitsrgb = 0;
  unsigned long id = 0;
};
inline bool rgbcapable(const Visdesc& v) { return v.masks[0] != 0 && v.masks[1] != 0 && v.masks[2] != 0; }
// A direct visual deeper than its colour masks: the rest of its bits are
// an alpha channel, which the program never sets, so that its windows would
// show through on a compositing server. The strategy passes such visuals
// over.
bool alphavisual(const Visdesc& v);

// The strategy table's walk: the index in visuals of the chosen visual, or
// -1 when no entry is accepted. requested is a class or -1 for none;
// defaultvis the index of the screen's default visual (-1 unknown).
int strategychoose(const std::vector<Visdesc>& visuals, int requested, int defaultvis);

// The cube levels for a number of usable cells (red, green, blue): the
// largest g with g^3 <= a for all three, red raised when (g + 1) g g < a,
// then green when red (g + 1) g < a.
void cubelevels(hxint a, int levels[3]);
// Level i of l levels on the 16-bit scale: trunc(65535 (i / (l - 1))^(1/gamma)).
unsigned short rampvalue(int i, int l, double gamma);
// The lowest set bit of a mask and 2 to the length of its run of set bits.
void maskshift(unsigned long mask, int& shift, int& levels);
// The settings' clamps: gamma 0.5 .. 10, reserve 0 .. 130.
double gammaclamp(double g);
hxint reserveclamp(hxint r);

// The strategy: what cnearest and the raster images need of it.
struct Colourctx {
  bool valid = false;
  int cls = 0;
  int depth = 0;
  int cmapsize = 0;
  int bitsrgb = 0;
  double gamma = 1.0;
  unsigned long masks[3] = {0, 0, 0};
  unsigned long imasks[3] = {0, 0, 0};
  int levels[3] = {0, 0, 0};
  int shifts[3] = {0, 0, 0};
  int ishifts[3] = {0, 0, 0};
  unsigned long mult[3] = {0, 0, 0};
  unsigned long imult[3] = {0, 0, 0};
  std::vector<unsigned long> pixtab;  // cube or grey levels, at most 256
};
// The pixel value of a colour (channels 0 .. 65535); 0xffffffff without a
// strategy or for another class.
unsigned long cnearest(const Colourctx& c, unsigned r, unsigned g, unsigned b);
// Levels, shifts and multipliers of a direct class from its masks.
void directsetup(Colourctx& c);

// A cell that another program keeps in the default colormap, with its
// colour there.
struct Keptcell {
  unsigned long pixel = 0;
  unsigned short r = 0, g = 0, b = 0;
};
// A cell to store in the new colormap.
struct Cellstore {
  unsigned long pixel = 0;
  unsigned short r = 0, g = 0, b = 0;
};
// The read-write fills of the PseudoColor cube and the GrayScale ramp:
// n the cells of the chosen visual, m = min(cells of the default visual,
// n), both at most 256; kept the cells the first colours were allocated
// in; defaults the colour of every cell below m in the default colormap.
// False when too few cells are left (a cube of fewer than 8 cells, fewer
// than 2 grey levels): no strategy.
bool pseudofill(Colourctx& c, int n, int m, const std::vector<Keptcell>& kept,
                const std::vector<Keptcell>& defaults, hxint reserve, std::vector<Cellstore>& out);
bool greyfill(Colourctx& c, int n, int m, const std::vector<Keptcell>& kept,
              const std::vector<Keptcell>& defaults, hxint reserve, std::vector<Cellstore>& out);
// The ramps of a DirectColor colormap of its own: cell 0 black, cell
// i x (multiplier) the level i of each channel.
void directramps(const Colourctx& c, std::vector<Cellstore>& out);

// The cube for writing pixels into image memory: levels, image multipliers
// and shifts, the combined table (spread over 32 bits) and the channel
// tables; the number of entries, 0 without a strategy.
hxint cubeinfo(const Colourctx& c, int levels[3], unsigned long imult[3], int ishift[3],
               std::vector<std::uint32_t>& combined, std::vector<std::uint32_t> tables[3]);
// An 8-bit value spread over four bytes, a 16-bit one over two.
std::uint32_t spread32(std::uint32_t v, int bits);

}  // namespace hx
