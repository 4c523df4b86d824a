// Index text and point coordinates for the picking code: a short text typed
// into a field or read from a picked label as up to three numbers (the
// first may be a surface name), and the coordinates of a point given by
// such numbers and its kind.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Reads text as up to three unsigned numbers separated by "." into a, b, c
// (0 for fields not given) and returns the count of fields (1 to 3), or 0
// when the text is not valid (a character other than a digit or ".", a
// fourth field, an empty field, or a field of more than 18 digits). An
// empty text gives 0, 0, 0 and 1. A text that begins with a name (a
// letter, "-" or "_" before the first other character) sets isname to 1:
// a is the first named surface whose stored name begins with the typed
// one (at most 8 characters), or 0 when none does; the numbers after a "."
// go into b and c and the name counts as the first field. A name alone
// that a surface matches gives 1 and leaves b and c; a name alone that no
// surface matches is not valid.
hxint parseidxtext(std::string_view text, hxint& a, hxint& b, hxint& c, hxint& isname);

// The digits of field f as a number into v (at most 18 of them, more
// would overflow it); false, v unchanged, for an empty field or one that
// holds another character.
bool digitfield(std::string_view f, hxint& v);

// The first named surface whose stored name begins with name (at most 8
// characters); 0 for none or for an empty name.
hxint surfacenamed(std::string_view name);

// The kinds of point of nodecoords.
namespace ptkind {
inline constexpr hxint reduced = 1;    // a, b, c: reduced indices of a node of the open part
inline constexpr hxint full = 2;       // a, b, c: full indices of a node of the open part
inline constexpr hxint merged = 3;     // a: a node of the merged mesh
inline constexpr hxint partnode = 4;   // a: a part, b: one of its nodes
inline constexpr hxint curve = 5;      // a: a 3D curve, b: its point (0 the last)
inline constexpr hxint surface = 6;    // a: a surface, b, c: a point of its mesh
inline constexpr hxint none = 7;       // no point
inline constexpr hxint interface = 8;  // a: a block-boundary interface, b: a node of its points
}  // namespace ptkind

// -1 when the point exists (x, y, z set), else 0. A node by full indices
// exists only while a block-type part is open, within its full index space
// and not deleted. A node of a part is one of its outline chains' nodes,
// the part shown. A mesh point of a surface: corner c (1 to 4, 0 the
// fourth) of facet b (0 the last) of a faceted surface, else grid point
// (b, c), 0 the last row or column. A point of an interface: the row of
// its point list whose node number is b.
hxint nodecoords(hxint a, hxint b, hxint c, hxint kind, double& x, double& y, double& z);

}  // namespace hx
