// The menus' side of the interface's phase: the phase's menu data file,
// menu description table and stow file, and the title of the main window,
// which shows the phase's name, the banner or the description of the menu
// item under the pointer.
#pragma once

#include <string_view>

#include "core/types.h"
#include "gui/dialogues/menudesc.h"

namespace hx {

// What a phase code takes: "menu.data1" and digit 1 in the control phase
// (2), "menu.data2" and 2 in the part phases (3, 5), "menu.data3" and 3 in
// the merge phase (4), "menu.data4" and 3 in the triangle part phase (6);
// the title the phase gives the main window. Null names for any other code.
struct Phasefiles {
  const char* menufile = nullptr;
  hxint descdigit = 0;
  const char* title = nullptr;
};
Phasefiles phasefiles(hxint code);

// The menu description table of the digit's file "menudesc.N" of the
// data-file directory, kept until the next load, and its top-menu labels
// as the help keyword table (sethelpkeys); false, and both empty, when the
// file cannot be read.
bool menudescload(hxint digit);
const Menudesc& menudescs();

// The main window's title: titleset shows the text without its bars on the
// window current for drawing; settitle chooses by the kept title state
// what to show (the code 0 the banner; 1 and 2 leave a title set).
void titleset(std::string_view text);
void settitle(std::string_view text);

// The interface's start: the marks of the menu files, the control phase's
// descriptions and stow file, and the banner as the first title.
void phaseguistart();
// A phase begins: the Dialogue and Help windows closed (the History
// window too in the control and merge phases, the slicing-plane tool in
// the control and part phases), its menu data file,
// descriptions and stow file, its name as the main window's title and its
// top menu in the menu area. Nothing for an unknown code.
void phasegui(hxint code);
void phaseguireset();
// The slicing-plane tool's close, which a change to the control or a part
// phase runs while the tool's slot 20 holds a window; registered by that
// tool at start-up (none: nothing is closed).
void setphaseslice(void (*close)());

}  // namespace hx
