// The actions of the Environment window's buttons: every button stands for
// an action of the same code as the item. Most actions end as command text
// appended to the built text, so that they pass through the command reader
// like typed lines; the rest change interface state (the picture mode word,
// the window flags of the picture commands, the status line). With them the
// picture keyword that most built command lines end with, the projection
// target and the automatic-redraw option.
#pragma once

#include <string>
#include <string_view>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// The picture keyword of a picture choice (7 "Wire", 8 "Hide", 9 "Fill")
// and the fast-graphics switch: "POOR ", "DISP ", "TVV ", fast "ZZZZ " for
// wire frames and "ZZZ " for the others. No choice gives "DISP ", the
// picture of the start-up mode word.
std::string picword(hxint picture, bool fast);
// cmdpicword appends the panel's keyword, cmdpicwordwin that of picture
// window's saved record (1-8); the flags as cmdappend's. False when the
// built text refused it.
bool cmdpicword(bool reset, bool endline, bool silent);
bool cmdpicwordwin(hxint window, bool reset, bool endline, bool silent);

// A picked label's text as it may enter command text: a number, a
// surface-patch pair "s.p", or a name of letters, digits, "-" and "_"
// (at most 16 characters). Any other text could change the command it is
// written into.
bool labelcmdok(std::string_view text);

// The label buttons' command words (code 29-38, 92-95, 98, 106), "" for
// other codes.
std::string_view labelword(hxint code);

// The two window flags of the picture commands (computational, physical).
void setviewwins(hxint comp, hxint phys);
// The integer given.
hxint intval(hxint n);
// The projection target: mode 1 stores number, patch and kind (1 surface,
// 3 surface edge, 4 curve, 13 block-boundary interface), 0 clears them, -1
// gives the stored ones back.
void projtarget(hxint& number, hxint& patch, hxint& kind, hxint mode);
// The status text that shows the projection target.
std::string projtargettext();
// The automatic-redraw option (1 on at the start, 0 off): autoredraw is
// true while on; autoredrawval gives it in v when v is -1, else stores v;
// autoredrawset stores 1 or 0.
bool autoredraw();
void autoredrawval(hxint& v);
void autoredrawset(bool flag);

// Carries out the action of panel item code (1-106; codes without an
// action do nothing).
void pickaction(hxint code);

// The tools that "Attach" (17) and "Project" (18) start, registered by the
// interface's start-up (they live above this folder), whose check names
// each one unset.
struct Paneltools {
  void (*attach)() = nullptr;
  void (*project)() = nullptr;
};
void setpaneltools(const Paneltools& t);
void paneltoolsmissing(Hooknames& missing);

// The per-run reset.
void panelactreset();

}  // namespace hx
