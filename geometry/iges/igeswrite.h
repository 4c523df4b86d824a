// The IGES geometry writer ("wiges"): Hermite patch surfaces as parametric
// spline surfaces (114) and surfaces of revolution of a 2D cubic spline as
// a transformation (124), the placed generatrix (112), the axis (110) and
// the surface of revolution (120), in a file of 80-column lines: start,
// global, directory, parameter and terminate sections. The start, terminate
// and directory writers serve the other IGES writers too.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr hxint igesoutunit = 55;      // the IGES file written
inline constexpr hxint igesscratchunit = 86;  // the P lines while the D lines are written

// The lines of the sections as text, each 80 columns (the lines of several
// ended by a newline each): the start line, columns 1-72 the run title; the
// three global lines of a file made by product (its product identification)
// named shortname; the terminate line with the line counts of the four
// sections. The writers below put them on a unit.
std::string igesstartline();
std::string igesgloballines(std::string_view product, std::string_view shortname);
std::string igestermline(hxint ns, hxint ng, hxint nd, hxint np);

// The start line: columns 1-72 the run title.
void igeswstart(hxint unit);
// The three global lines; shortname the last (up to) 8 characters of the
// file name, blank-filled to 8.
void igeswglobal(hxint unit, std::string_view shortname);
// The terminate line with the line counts of the four sections.
void igeswterm(hxint unit, hxint ns, hxint ng, hxint nd, hxint np);

// One directory entry (two lines), the fields as they stand in the file.
struct Igeswdirent {
  hxint type = 0, pptr = 0, structure = 0, linefont = 1, level = 0, view = 0, xform = 0;
  hxint labeldisp = 0, status = 0, seq = 0, lineweight = 0, colour = 0, plines = 0, form = 0;
  std::string label = "        ";  // 8 characters
  hxint subscript = 0;
};
void igeswdir(hxint unit, const Igeswdirent& e);
// The same two lines added to out, each ended by a newline.
void igesdirlines(std::string& out, const Igeswdirent& e);

// What wigescmd returns.
namespace wigesst {
inline constexpr hxint written = 0, blankname = 1, closeigs = 2, closetmp = 3, openigs = 4,
                       opentmp = 5;
}

// Writes name + ".igs" from the surfaces of list (count numbers; other types
// than Hermite and revolved 2D curve passed over), through a scratch file
// on tmpunit. The file appears under its name only when it is complete.
[[nodiscard]] hxint wigescmd(hxint igsunit, hxint tmpunit, std::string_view name, const hxint* list,
                             hxint count);

}  // namespace hx
