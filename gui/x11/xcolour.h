// Colours, visuals and colormaps of the X layer: the palette of 71 named X
// colours, made into pixel values once per run (in RGB mode by the
// strategy of gui/x11/colourmath over the server's visuals, with a colormap of
// its own when needed; without it by plain allocation in the default
// colormap), and the two numberings the program draws with: colour numbers
// 1 to 20 (the interface and the widgets) and pen colours 1 to 14 (the
// pictures).
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "gui/x11/colourmath.h"

namespace hx {

// The name of palette index i (0 .. 70).
const char* xcolourname(int i);
// Palette index of colour number n (1 .. 20), of pen colour n (1 .. 14);
// -1 outside.
int xcolourpalette(hxint n);
int xpenpalette(hxint n);

// The current record's foreground: colour number n, pen colour n, the
// exclusive-or of two colour numbers. Out of range: the internal error
// line, nothing changed.
void xcolour(hxint n);
void xpencolour(hxint n);
void xxorcolours(hxint a, hxint b);

// Settings of the strategy.
void cgamma(double g);
void creserve(hxint r);
void crequestclass(hxint cls);
// The strategy of the run (invalid without one).
const Colourctx& colourctx();
hxint xcolorinfo(int levels[3], unsigned long imult[3], int ishift[3], std::vector<std::uint32_t>& combined,
                std::vector<std::uint32_t> tables[3]);

// The per-run reset (registered at start-up by gui/hooks).
void xcolourreset();

}  // namespace hx
