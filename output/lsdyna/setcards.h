// Set cards of the keyword deck and their identifiers: the writers that
// every card writer uses for node, element, part and segment sets, the
// writers of the user's named node, face and element sets, and the three
// identifier spaces of the sets (node sets, segment sets, element sets),
// each an offset of the "offset" command plus a counter that steps over the
// numbers that numerically named sets use as their names.
#pragma once

#include <cstdint>
#include <string_view>
#include <span>
#include <vector>

#include "core/types.h"

namespace hx {

// A list set written piecewise: id > 0 begins a set (keyword, title when
// setno names a titled set, identifier card), 0 adds members, < 0 adds
// members and finishes the set. kind: "NODE", "SHELL", "SOLID", "BEAM",
// "TSHELL", "PART" or "NODEID" (a node set of identifiers already made).
// Members are written eight to a card, as their deck identifiers (the
// values themselves for "PART" and "NODEID").
void setlistcard(hxint setno, hxint id, std::string_view kind, const hxint* members, hxint n);

// A segment set, one card a call: id > 0 the keyword (titled for a titled
// face set setno) and the identifier card with the four attributes, id = 0
// one segment of the four nodes with the attributes, id < 0 nothing.
void segsetcard(hxint setno, hxint id, const hxint nodes[4], const double attrs[4]);
// The same with zero attributes and no title.
void segsetzero(hxint id, const hxint nodes[4]);
// A column set ("NODE", "PART", "SHELL") with four values a member.
void setcolumncard(hxint id, std::string_view kind, const hxint* members, const double* values,
                   hxint n);

// The numbers that numerically named sets use as their names, ascending and
// each once: all node sets, all face sets, and the element sets (k 0 all,
// 1, 2 or 5 those holding members of that element kind; other k none).
std::vector<hxint> nsetnumnames();
std::vector<hxint> fsetnumnames();
std::vector<hxint> esetnumnames(hxint k);

// The identifier of a set card. ordinal: the named set's table number less
// one (0 for a generated set). k of esetid: 1 shells, 2 solids, 5 beams, 6
// thick shells; any other k gives 0.
hxint nsetid(hxint ordinal, const std::vector<hxint>& names);
hxint fsetid(hxint ordinal, const std::vector<hxint>& names);
hxint esetid(hxint ordinal, const std::vector<hxint>& names, hxint k);

// The writers of the named sets. merged: the merged number of each node
// index (node i at i - 1, the view's mergeds); ids: the identifier of each
// written node set, by ordinal.
void nodesetcards(hxint& written, std::span<const hxint> merged, std::vector<hxint>& ids);
void facesetcards(hxint& written, std::span<const hxint> merged);
// The identifier of the *SET_SEGMENT card that facesetcards wrote for face
// set setno in this deck; 0 for a set it did not write.
hxint fsetwrittenid(hxint setno);
// k 1 shells, 5 beams.
void elemsetcards(hxint& written, hxint k);
// k 2 solids, -2 thick shells; tshellmarks: bit k (from 0) set for the
// k+1-th 8-node brick written as a thick shell.
void solidsetcards(hxint& written, const std::vector<std::int64_t>& tshellmarks, hxint k);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void setcardsreset();

}  // namespace hx
