// The X display layer, first form: what the core services and the command
// reader use of it. No display is opened yet, so closing it and the cursors
// do nothing. The integer reader of its environment values is xenvint of
// core/ossvc.h.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// Opens the display. The display layer is not built yet: the standard error
// stream hears so (" Hexmaker : Error : The X interface is not built yet:
// use "-nogui"", with the display that would be opened), and the run ends
// with an error through endrun.
void xopendisplay();
// Closes the display connection, once; later calls return at once.
void xdisplayclose();

// The display and the font to use instead of HXDISPLAY and HXFONT.
void xsetdisplayname(const char* text, hxint len);
void xsetfontname(const char* text, hxint len);
// The stored display name, else the value of HXDISPLAY (may be empty).
std::string xdisplayname();
// The stored font name, else HXFONT, else "9x15bold".
std::string xfontname();

// The busy cursor in every open window, and back to the default one.
void xbusycursor();
void xnormcursor();

}  // namespace hx
