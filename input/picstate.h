// The picture state that the command reader consults and the repeat word of
// the part commands, kept with the reader; the part and merge command loops
// and the pictures set it (setpicstate).
#pragma once

#include "core/runreset.h"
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
namespace input {
inline Picstate picstate;  // the mutable instance: input/ only
}
inline const Picstate& picstate = input::picstate;
inline void setpicstate(const Picstate& p) { input::picstate = p; }
inline const bool picstatereset = runreset([] { input::picstate = Picstate{}; });

}  // namespace hx
