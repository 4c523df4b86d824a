// The menu area of the main window (the menu window of slot 2, below the
// command text area of slot 1 in the same X window): the phase's menus
// drawn as rows of labelled boxes, the hover highlight with the item's
// description as the title, and the events that the interface main loop
// routes here, answered by the action codes of menuact::. The ten named
// colours of the interface and the items that button 2 issues at once.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/menuwin.h"

namespace hx {

// The named colour table: entry k (1 to 10) is the colour index that the
// drawing passes to the window layer.
void guicolours();
hxint guicolour(hxint k);

// Opens the menu area of the main window (slot 2) at the given edges in
// the window's pixels as opened (y upwards): the font metrics, the top
// menu of the phase's menu data file laid out and drawn; the area's upper
// edge. bw is the interface's border width. Nothing without a window.
hxint menuwinopen(hxint left, hxint right, hxint lower, hxint bw);
bool menuwinisopen();
const Menuwin& menuwinstate();
// The upper edge of the menu area in pixels of the window now (0 when the
// area is not open): the command text area lies above it.
hxint menuareatop();
// Whether a pointer at window pixels (x, y upwards) lies in the menu area.
bool inmenuarea(hxint x, hxint y);

// One event of the menu window: code and data word as the X layer gives
// them, the pointer in window pixels (y upwards). The action code; label
// is the item concerned (the top item of a help request, the submenu item
// to run or to issue).
hxint dlgcontrol(hxint code, hxint data, hxint x, hxint y, std::string& label);
// The window's new size: the menus laid out again and drawn.
void menuresize();
// Drawing: the top menu (mark 1 marks the top item whose submenu was last
// open), the open submenu, the hover highlight of a level moved to an item
// (mode 0) or removed (mode -1).
void topmenudraw(int mark);
void submenudraw();
void menupagedraw(hxint level, const Menuhit& h, int mode, bool force);
void topmenuclear();
void submenuclear();

// A new phase: the top menu of its menu data file, no submenu, no
// highlight, help modes off; drawn again when the area is open.
void menuphase();

// Whether button 2 issues a submenu item at once: its header line in the
// dialogue data file text (records of 50 characters) ends in the word "0"
// (0), it ends otherwise (1), there is no header (-1). menudirect reads
// the item's dialogue data file of the phase (-1 when it cannot be read).
hxint menudirectof(std::string_view filetext, std::string_view name);
hxint menudirect(std::string_view name, hxint phase);

void menuareareset();

}  // namespace hx
