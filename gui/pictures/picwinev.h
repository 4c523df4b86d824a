// The input of the two picture windows, the computational window (slot 8)
// and the physical window (slot 9): one dispatcher turns each event that
// the main loop hands on (pointer motion and crossing, F5, F6, the mouse
// buttons, a set-up request) and the control panel's current choices
// (gui/dialogues/menudata's panelopt) into one picking, selecting, moving or view
// action. Most actions show their result in the pick fields
// (gui/tools/picking). Leaving the computational window for another event's
// window draws its picture's hover highlight away.
//
// The Node pick (and F5 with "Node") picks the nearest node of the open
// part, "Move Pts." with "Region" drags mesh points to a "pb" or "mbi"
// command, the "Region" pick and F6 drag and extend index boxes in either
// window, F5 picks a mesh or index point; the Surface, Curve, Edge and BB
// picks select in a box dragged with button 1, F5 with "Poly Surface" picks a
// polygon-surface node and "Move Pts." drags it to a "PVPN" command,
// button 2 rotates, moves, zooms or frames the view, and the "Sets" pick
// and the key T in the physical window draw the set editor's lasso, in any
// phase, round the objects of the merged mesh's last picture; F5 and
// button 1 with "Z-Buffer" or "Projection" take a point from the depth
// raster or a surface, and button 3 over a shaded picture opens the
// lighting menu.
#pragma once

#include "core/types.h"

namespace hx {

// The event codes the dispatcher takes.
namespace pwcode {
inline constexpr hxint button1 = 1, button2 = 2, button3 = 4, shiftbutton2 = 21;
inline constexpr hxint crossing = 16, motionx = 32, motiony = 64;
inline constexpr hxint f5 = 2048, f6 = 4096;
inline constexpr hxint key = 8;  // a typed character in state: T starts the set editor's lasso
inline constexpr hxint setup = 0x200000;
}  // namespace pwcode

// The control panel's members read here (panelopt codes).
namespace pwopt {
// Edit.
inline constexpr hxint pick = 65, movepts = 39, displaylist = 53, labels = 28;
// Pick action.
inline constexpr hxint label = 66, surface = 68, curve = 70, edge = 72, bb = 100, region = 74, node = 76,
                       projection = 81, zbuffer = 82, sets = 84;
// Constrain to: 40 to 47 and 91.
inline constexpr hxint screenplane = 40, yz = 47, rotate = 91;
// Apply to.
inline constexpr hxint applyregion = 48, applynode = 49, polysurface = 50, pointlist = 51;
// Motion.
inline constexpr hxint mrotate = 11, mmove = 12, mzoom = 13, mframe = 14;
// The coordinate options "Global" and "Local" of the modes "Pick" and
// "Move Pts.".
inline constexpr hxint pglobal = 102, plocal = 103, mglobal = 104, mlocal = 105;
}  // namespace pwopt

// One event of window slot 8 or 9: code, state (1 press, 0 release; the
// window for a crossing), the pointer at screen pixel (x, y) with y upwards
// from the bottom of the screen. result is set 0 (no interface action
// builds a line here yet); text, 26 characters, is blanked and receives
// the text of a picked label.
void picwinevent(hxint code, hxint state, hxint x, hxint y, hxint& result, char* text, hxint slot);

// The slot of the last event handled (8 or 9; 0 at the start and after the
// pointer left the computational window).
hxint picwinlast();
// Forgets it (the computational window was closed).
void picwinlastclr();

// The per-run reset.
void picwinevreset();

}  // namespace hx
