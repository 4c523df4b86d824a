// The spot-weld node-list tool's store and command text: the nodes of one
// spot weld at a time (one a row; a row may be unset), the current row,
// the nodes picked into it (a node listed twice refused), and the save of
// the weld as "spw W spwd P node n ... ;;"; an empty list removes the
// weld's nodes directly (no command word does it).
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint swlistweldmax = 1000000;  // the highest weld number taken

// The row provider of the tool's list: the operations of Introws over the
// node numbers.
bool swlistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen);
// Whether node is listed.
bool swlisthas(hxint node);
// A node at the current row (in insert mode after it, when it is set);
// with check, a node listed already rings the bell with the warning and
// is not added. False when it was not added.
bool spwlistadd(hxint node, bool check, bool insert = false);
// The list filled with weld w's nodes (their absolute numbers); p its
// definition number (1 when it has none). False, the list as it was, for
// w below 1 or above swlistweldmax.
bool swlistload(hxint w, hxint& p);
// The listed nodes in row order (the unset rows left out).
std::vector<hxint> swlistnodes();
// The save's text of weld w with definition p: "spw w spwd p node n ...
// ;;" (one line).
std::string swlisttext(hxint w, hxint p);
// The save of weld w with definition p as command text; a list of one
// unset row removes the weld's nodes instead (spwclear). w or p below 1,
// or w above swlistweldmax, ring the bell and write nothing (false).
bool swlistcmd(hxint w, hxint p);
// Weld w's nodes removed from the spot-weld arrays (w 1..spwcount()).
void spwclear(hxint w);

// The per-run reset.
void swlistreset();

}  // namespace hx
