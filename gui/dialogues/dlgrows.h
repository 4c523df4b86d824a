// Where the fields of a dialogue lie on the rows of the Dialogue window:
// the one layout rule that the drawing, the entry editor and the pointer
// share. Positions count characters from the top left of the whole text,
// row after row (row r, column c is r x cols + c, both from 0).
#pragma once

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"

namespace hx {

inline constexpr hxint dlgindentmax = 10;  // characters of indent a group takes at most

// Field n's place: where it starts (after its group's indent, before an
// item's marker), where its value starts and the position after its value,
// its group (0: the field is not shown), and whether d more characters of
// its value would make its group end on another row.
struct Dlgrowat {
  hxint start = 0, value = 0, after = 0, group = 0;
  bool moves = false;
};
Dlgrowat dlgrow(const Dialogue& g, hxint n, hxint d);
// The position after the last shown group: the rows the dialogue takes
// times cols.
hxint dlgrowsend(const Dialogue& g);

}  // namespace hx
