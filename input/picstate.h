// Part-phase command loops, first form: the picture state that the command
// reader consults and the repeat word of the part commands. Written by the
// part and merge command loops.
#pragma once

#include "core/types.h"

namespace hx {

struct Picstate {
  // Kind of the part picture last drawn: 10 "zzzz", 8 "zzz", 6 "tvv", 4 "disp",
  // another non-zero code a wire-frame "draw", 0 when lastpicword decides.
  hxint pictkind = 0;
  char lastpicword[8] = {'d', 'i', 's', 'p', ' ', ' ', ' ', ' '};
  // Set when the part picture must be drawn again; cleared once it is drawn.
  hxint redrawflags[2] = {0, 0};
  // Greater than 0 once a picture command has been carried out.
  hxint mergepickind = 0;
  // "+" or "+o" while a part command is being repeated, blank otherwise.
  char repeatword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
};
inline Picstate picstate;

}  // namespace hx
