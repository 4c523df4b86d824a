// "wrsd": defined surfaces written to a node file and a polygon file, the
// layout that "readmesh" "viewpoint" reads back as a shell part.
#pragma once

#include "core/types.h"

namespace hx {

// The command: the two file names, the surface list, then both passes.
void srfwrite();

// What srfwrite1 found of a surface.
inline constexpr hxint srfwritten = 0;     // written (type 60: nothing to write)
inline constexpr hxint srfnone = 1;        // no such surface
inline constexpr hxint srfnodata = 2;      // no data that can be written
inline constexpr hxint srfundrawn = 3;     // an infinite surface not drawn yet

// Surface n on the unit's file: pass 0 its points to the node file, pass 1
// its polygons to the polygon file, their node numbers after offset, which
// grows by the points the surface has. Nothing is written and offset stays
// on a status other than srfwritten.
[[nodiscard]] hxint srfwrite1(hxint unit, hxint n, hxint pass, hxint& offset);

}  // namespace hx
