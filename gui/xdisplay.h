// The X display layer, first form: what the core services and the command
// reader use of it. No display is opened yet, so closing it and the cursors
// do nothing; the integer reader of environment values is complete.
#pragma once

#include <optional>

#include "core/types.h"

namespace hx {

// Closes the display connection, once; later calls return at once.
void xdisplayclose();

// Reads a zero-terminated text as an integer: every character a decimal
// digit, or a minus sign met before any digit (each one flips the sign); an
// empty text is 0. No value when the text is absent or holds anything else.
std::optional<hxint> xenvint(const char* text);

// The busy cursor in every open window, and back to the default one.
void xbusycursor();
void xnormcursor();

}  // namespace hx
