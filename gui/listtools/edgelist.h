// The edge-list tool's table and save: surface edges picked by their
// labels, listed once each with the next edge suggested after each pick,
// and saved as a 3D curve of " se " segments ("curd n", the segments four
// a line, a closing " lp3 " for a closed chain), in portions of 30 rows
// through the tools' save request.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint edgelistcap = 2500;     // rows
inline constexpr hxint edgeunset = 2147483647;  // an unset cell
inline constexpr hxint edgeportion = 30;       // rows a save writes a turn

// The row provider (cells 1..2N, two a row: surface, edge), the list
// widget's protocol: op 1 cell n as text (false when unset), 4 typed text
// (digits, or a surface name or numbers, the first taken; blank or no
// number refused), 5 unset, 6 set, 7 insert len cells before n, 8 delete
// len cells from n (one unset row left when none is), 9 CR := n, 10 n :=
// CR, 11 n := 1, 12 n := 2500, 13 n := N, -1 and -2 the surface and edge of
// row CR, -11 and -12 len := row n's surface or edge (false when unset).
bool edgelistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen);
// A row holds exactly this pair.
bool edgelistfind(hxint s, hxint q);
// The complete rows (surface, edge) in row order.
std::vector<std::pair<hxint, hxint>> edgelistrows();
// The pending edge: op 1 sets (s, q), 0 clears it, -1 reads it, -2 the
// state before the last change; valid tells whether it is set.
void edgepending(hxint op, bool& valid, hxint& s, hxint& q);
// Edge q of surface s picked (mode 1, a label) or accepted (mode 0,
// "Yes"): listed at the current row unless listed already, the suggestion
// run from it and made the pending edge. 1 without anything done while the
// tool's window is not open, else 0.
hxint edgelistadd(hxint s, hxint q, hxint mode);
// The listed edges marked again.
void edgelistmark();

// The save requested: curve number curve (0: append to the current curve),
// closed for a closed curve; a negative number or a save under way rings
// the bell (false).
bool edgelistreqsave(hxint curve, bool closed);
// The save's next portion (the dispatcher's save request).
void edgelistcmd();
hxint edgelistsaving();
// The segment label of a row: the surface's name when it has a safe one,
// else its number, then "." and the edge.
std::string edgelabel(hxint s, hxint q);

// The per-run reset; registers the tool's save with the dispatcher.
void edgelistreset();

}  // namespace hx
