// What the interface keeps of the menu descriptions: the help keyword
// table (names of up to 15 characters: the top-menu items of the phase's
// menu descriptions, empty until they are read) and the menu data file of
// the current phase ("menu.data1" to "menu.data4" in the data-file
// directory, switched by the phase change).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "gui/dialogues/menuload.h"

namespace hx {

inline constexpr std::size_t helpkeymax = 15;

// The help keyword table, in order.
const std::vector<std::string>& helpkeys();
void sethelpkeys(std::vector<std::string> keys);
// The data-file directory (ending in "/") and the current phase's menu
// file, and the two joined.
void setmenudata(std::string_view dir, std::string_view file);
std::string menudatapath();
// The phase's menu file alone, in the same directory.
void setmenufile(std::string_view file);
// The whole text of the phase's menu data file. A file that cannot be read
// is reported (" Hexmaker : Error : Permission denied for data files") and
// ends the run as an error: there is no menu without it.
std::string menufiletext();
// The availability marks of every menu file: helpdelimsread takes them
// from record 1 of "menu.data1" (the same report and end of the run when it
// cannot be read); menumarks gives the marks kept, the defaults before.
void helpdelimsread();
const Menumarks& menumarks();
// Another file of the data-file directory by its name.
std::string datafilepath(std::string_view file);
// The whole text of a file; false, and no text, when it cannot be read.
[[nodiscard]] bool datafileread(const std::string& path, std::string& text);

// The chosen members of the control panel's radio groups, kept until the
// control panel exists: Edit (65, 39, 53, 28), Pick action (66, 68, 70,
// 72, 100, 74, 76, 81, 82, 84), Constrain to (40-47, 91), Apply to
// (48-51), Picture (7-9), Motion (11-14), the Display List page's target
// (54-56, 58, 99), the window choice (4-6) and the
// fast-graphics switch (10, a group of its own), the x, y and z boxes of
// the picked point's coordinates (87, 88, 89, each a group of its own), and
// the coordinate options "Global" and "Local" of the modes "Pick" (102,
// 103) and "Move Pts." (104, 105).
// panelopt gives the chosen
// member of the group of code (0 when none is chosen or code is in no
// group); setpanelopt chooses code in its group (on) or, when code is the
// chosen one, chooses none (off).
hxint panelopt(hxint code);
void setpanelopt(hxint code, bool on);
// The targets of the control panel's window choice: "Comp" (4) comp 1 and
// phys 0, "Phys" (5) 0 and 1, "Both" (6) 1 and 1; false, both left as they
// are, when none is chosen.
bool panelwindows(hxint& comp, hxint& phys);

// The view code that most command lines of the interface carry: which
// pictures the commands after it draw into. A code 1 and a character for
// the computational picture ("1" comp > 0, "0" comp 0, a blank comp < 0:
// left) and one for the physical picture ("0", "1", a blank for phys > 1,
// and the digit "1" - phys for phys -1 to -8, picture window -phys); with
// both 0 the two characters follow the control panel's window choice
// ("Comp" 10, "Phys" 01, "Both" 11). While the computational picture has
// no window (compgrey) phys >= 0 gives one blank, a negative phys the code
// with "0" and the window's digit. cmdviewcode appends the code for the
// phase to the built command text (the flags as cmdappend's).
std::string viewtoken(hxint comp, hxint phys, bool compgrey);
bool cmdviewcode(hxint comp, hxint phys, bool reset, bool endline, bool silent);

// The coordinate field of the environment window: the last picked point
// and its kind (1: r, theta in degrees and z of the active local system;
// other kinds: Cartesian), and the point a pick keeps for the readers.
// Mode 0 clears the point and the field; 1 stores x, y, z and kind and
// shows them (three realfmt12 fields, one blank apart); 2 gives the stored
// kind, keeps the point as the previous one and gives it back; -1 first
// returns to the kept point when there is one, then gives the point back as
// stored (kind 1) or in global Cartesian coordinates (kind 0: a point of
// kind 1 turned into x, y, z and out of the local system). Other modes do
// nothing. False when no point is stored.
bool pickcoordshow(double& x, double& y, double& z, hxint mode, hxint kind);

// The per-run reset.
void menudatareset();

}  // namespace hx
