// STL files as facet surfaces (type 24): "sd" n "stl" (an ASCII file) and
// "bstl" (a binary file) make one surface, the command "stlsd" one surface
// per solid of an ASCII file from a first number on. The vertices are
// merged into nodes, each triangle becomes a facet, the transformation is
// applied, collapsed triangles are dropped and the facet record written.
//
// ASCII files are taken by line position: the solid line, then per facet
// the facet line (its first token "facet", or "endsolid" ending the
// solid), the loop line, three vertex lines (tokens 2-4 numbers), the two
// end lines. The first 80 characters of a line count in lower case.
// Binary files: an 80-byte header, the little-endian facet count F, then F
// records of 50 bytes (normal, three vertices of single precision, an
// attribute word); a file shorter than 84 + 50 F bytes is refused.
#pragma once

#include "core/types.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// "sd": variant 1 "stl", 2 "bstl". Status 0; 2 the input ended or no facet
// was left; -2 the file cannot be opened; 1 a file in error.
[[nodiscard]] hxint stlsurf(hxint variant, hxint& offset, Srfentry& e);
// The command "stlsd"; display the display value of the surfaces made;
// found 1 when a redefined surface is referenced by a recorded part command.
void stlsurfs(hxint display, hxint& found);

}  // namespace hx
