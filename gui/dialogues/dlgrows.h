// Where the fields of a dialogue lie on the rows of the Dialogue window:
// the one layout rule that the drawing, the entry editor and the pointer
// share. Positions count characters from the top left of the whole text,
// row after row (row r, column c is r x cols + c, both from 0).
#pragma once

#include <string>
#include <vector>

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

// What the layout puts on the rows, in order: an item's marker, a piece of
// a field's text (a row's part of it), the place where a field's value
// begins (its length is the field's).
namespace dpiece {
inline constexpr hxint marker = 1, text = 2, value = 3;
}
struct Dlgpiece {
  hxint pos = 0, field = 0, kind = 0;
  std::string text;
};
std::vector<Dlgpiece> dlgpieces(const Dialogue& g);
// What lies at layout position p: kind 0 nothing that takes a press, 1 a
// list item's text, 2 the prompt of an entry (the cursor after its value,
// ch its length + 1), 3 its value (ch the character pressed, from 1).
struct Dlgpress {
  hxint kind = 0, field = 0, group = 0, ch = 0;
};
Dlgpress dlgpressat(const Dialogue& g, hxint p);

// Chooses (mode 0 in a list of any number of choices, 1 in an exclusive
// one) or drops (2, 3) item field k of group e: the other items of an
// exclusive list hidden or shown again with the top row moved so that k
// keeps its place on the page, the item's suboption groups hidden on a
// drop and shown again on a choice (a nested item among them no longer
// chosen). False when a choice would have to bring in suboption groups
// that the dialogue does not hold yet.
[[nodiscard]] bool dlgoption(Dialogue& g, hxint k, hxint e, hxint mode);
// Where the names of item field k's suboption reference begin in the text
// (behind "@", its number and a blank); 0 when the item has none.
hxint dlgsubref(const Dialogue& g, hxint k);

}  // namespace hx
