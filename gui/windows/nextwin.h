// Windows made on request (tool windows, extra picture windows): the
// caller states what it wants of the next window, each setting on its own
// call after nwreset, then makes it in a window slot with nwcreate. A
// setting not given is left to the window manager or takes its default.
// The fixed windows are opened by winopen instead.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The value of a setting that was not given.
inline constexpr hxint nwunset = 2147483647;

struct Nextwin {
  hxint x = nwunset, y = nwunset;        // position (y upwards on the screen)
  hxint w = nwunset, h = nwunset;        // size
  hxint minw = nwunset, minh = nwunset;  // minimum size
  hxint maxw = nwunset, maxh = nwunset;  // maximum size
  hxint ax = nwunset, ay = nwunset;      // aspect
  std::string title;                     // at most 40 characters
  std::string icon;                      // at most 40 characters
  hxint backing = -1;                    // 0 none, 1 when mapped, 2 always; -1 not given
};

// The settings as they stand (they persist after nwcreate).
const Nextwin& nextwin();

void nwreset();
void nwsize(hxint w, hxint h);
void nwminsize(hxint w, hxint h);
void nwmaxsize(hxint w, hxint h);
void nwpos(hxint x, hxint y);
void nwaspect(hxint x, hxint y);
// The first min(n, 40) characters.
void nwtitle(const char* text, hxint n);
void nwiconname(const char* text, hxint n);
void nwbacking(hxint mode);
// Makes and shows the window in slot s (0 takes a dynamic slot and sets s
// to it): a size not given becomes 100 (and is stored so); without a
// position the window manager places it; the size limits and the aspect
// only when given; every input reported; the background in widget colour
// 1. Returns the window number: 0 when the X layer has no record free, or
// when no dynamic slot is free (the window is destroyed then and the bell
// rings).
hxint nwcreate(hxint& s);

}  // namespace hx
