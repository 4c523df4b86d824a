// The point list saved as a 3D curve: the command text of the curve
// ("curd n", then " csp3 ff" spline pieces with their end derivatives,
// "lp3" or "twsurf a b", the point lines and ";;;"), written in portions
// of at most 30 point lines over the interface's idle turns, and the
// picture drawn again after it. While a save is under way it holds the
// built command text (cmdportionhold): no other command text comes in
// between.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The point lines of one portion.
inline constexpr hxint ptlistportion = 30;

// The lines of the save texts.
std::string ptlistpointline(const double xyz[3]);
std::string ptlistderivline(const double v[3], hxint end);  // end 1 left, 2 right

// A confirmed save to curve number curve (0: append to the current curve)
// with the two intersecting surfaces of mode 3: the save request of the
// dispatcher set. A negative curve or surface number, or a save still
// under way, rings the bell and asks nothing (false).
bool ptlistreqsave(hxint curve, hxint surf1, hxint surf2);
// The next portion of the save (run by the dispatcher through request bit
// 0x4 while the tool is open): a list that cannot be saved rings the bell
// and writes nothing.
void ptlistcmd();
// Whether a save is under way (its resume point, 0 when none).
hxint ptlistsaving();
// The tool closing: a save under way writes its remaining portions at once.
void ptlistsaveclose();
// The intersecting surfaces the tool shows (0 after a spline's piece).
void ptlistsurfaces(hxint& a, hxint& b);

// The per-run reset; ptlistsavecalls registers the point-list tool's calls
// with the dispatcher (its marks and its save).
void ptlistsavereset();
void ptlistsavecalls();

}  // namespace hx
