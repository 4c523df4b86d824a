// The events of the tool windows and the extra picture windows, which live
// in the dynamic slots 21 to 32: each event goes to the tool whose window
// holds the slot (the point-list, edge-list and spot-weld list tools, the
// set editor and the point-set editor, in that order), then to the picture
// window whose view holds the window, then to the surface-list tool; the
// Up and Down keys in the physical window go to the first list tool that
// is open. A tool takes events once it has registered its handler.
#pragma once

#include "core/types.h"

namespace hx {

namespace tooltype {
inline constexpr int points = 0, edges = 1, spotwelds = 2, setedit = 3, pointedit = 4, surfaces = 5, slice = 6,
                     lineedit = 7, curves2d = 8, count = 9;
}

// A tool's event handler and the window number of its open window (0 while
// it is closed).
struct Tooltarget {
  void (*event)(hxint code, hxint value, hxint x, hxint y) = nullptr;
  hxint (*window)() = nullptr;
};
void settooltarget(int tool, const Tooltarget& t);

// Routes an event to the window of a dynamic slot, of the line-editing and
// 2D-curve windows' slots 10 and 11 or of the slicing tool's slot 20, or an Up or Down key of the physical window to the list tools: -1 when it was taken, 0 when not.
// For the codes that name a window (3 moved, 7 selection text, 9 selection
// lost, 0x80000 closed, 0x200000 redraw) a is the window number, else a
// slot number.
hxint toolwinevent(hxint a, hxint code, hxint value, hxint x, hxint y);

// The per-run reset (registered at start-up by gui/hooks).
void toolwinevreset();

}  // namespace hx
