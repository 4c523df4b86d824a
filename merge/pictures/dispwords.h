// The display settings of the merge phase: the picture words ("draw",
// "poor", "disp", "display", "view", "tvv"), the plot switch ("plot",
// "noplot"), the exploded display ("exp", "sclexp", "expoff", "iniexp",
// "pexp", "mexp"), the interiors ("sdint", "bbint"), the hidden-line raster
// ("reso"), the picture frame, the element classes ("etd") and "set" with
// its colour, lighting, display-mode and line options. A word changes its
// setting and asks for a redraw (never draws itself); only the picture
// words draw, and only where pictures are drawn: under "-nogui" or with
// pictures off their state changes still hold.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

struct Mrgdisp {
  char dispmode[8] = {'d', 'i', 's', 'p', ' ', ' ', ' ', ' '};  // the word an automatic redraw runs
  hxint pickind = 0;    // the picture last asked for: 1 "poor", 4 "disp", 5 "draw", 6 "view"
  hxint drawnkind = 0;  // the picture last drawn: 1, 4 or 5, 0 none
  hxint rastres = 512;  // cells per side of the hidden-line raster
  hxint rastcells = 512 * 512;
  hxint rastcap = 77829;  // words reserved for the raster
  hxint colorserial = 0;  // the last colour stamp handed to a part or material
  hxint imagesize = 0;    // the off-screen image's width and height ("preso"); 0 none asked
  bool explinit = false;  // the explode factor was set by a first entry of the run
};
namespace merge {
inline Mrgdisp mrgdisp;  // the mutable instance: merge/ only
}
inline const Mrgdisp& mrgdisp = merge::mrgdisp;

// The display-setting words above; the frame words are taken through the
// frame option of the pictures.
void dispword(Wordview word);

// True while no picture is drawn: pictures off, or no display to draw on.
bool mrgpicturesoff();

// The entry of the phase: the explode factor is 1 from the first entry of
// the run; restart also sets it again (the restart after "alltets").
void dispentry(bool restart);

// The raster words of "reso" for r*r cells (r already at least 10); the
// rounding rules of "preso" and "spow" are those of graphics/display/setoption.
hxint rasterwords(hxint cells);

// The per-run reset of the state of this file (registered at start-up by
// merge/hooks).
void dispwordsreset();

}  // namespace hx
