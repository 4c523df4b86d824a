// The save-surfaces list tool's store and command text: surfaces picked,
// or every shown surface on request, listed once each (a composite by its
// members), and saved as one new composite surface: "sd N sds s ... ;;".
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

// The row provider of the tool's list: the operations of Introws over the
// surface numbers, and the staging of a pick's surfaces: op 20 stages
// surface n at position len (a listed one is not staged: len and the
// staged count := len - 1), op 21 the count of staged surfaces inserted
// := len.
bool srflistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen);
// Surface s listed at the current row (after it when it is set) unless it
// is listed already: its row, 0 when it was added now.
hxint srflistinsert(hxint s);
// Surface s listed, or each member of a composite s, each when defined
// (a positive type, shown, with data).
void srflistaddsurf(hxint s);
// Mode 1 the selected surfaces (a composite by its members), 2 every
// shown surface that is not a composite, in increasing number.
void srflistfromsel(hxint mode);
// The listed surfaces in row order (the unset rows left out).
std::vector<hxint> srflistsurfaces();
// The save's text: "sd n sds s ... ;;" (one line).
std::string srflisttext(hxint n);
// The save as surface n as command text. Refused with the bell (false,
// nothing written): n below 1, n among the listed surfaces (a composite
// would hold itself), or no surface listed.
bool srflistcmd(hxint n);

// The per-run reset.
void srflistreset();

}  // namespace hx
