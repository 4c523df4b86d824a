// The output-format dispatcher: makes the node data of the merged mesh
// ready for every code and runs the writer of the chosen output code.
#pragma once

#include "core/outcode.h"
#include "core/types.h"

namespace hx {

// Counts kept for the writers, recomputed on every call.
struct Outcounts {
  hxint solidcount = 0;   // 8-node bricks written as solids
  hxint tshellcount = 0;  // 8-node bricks of a thick-shell material (outcodes::thickshells)
};
inline Outcounts outcounts;

// The most words a room estimate of a writer may reach: the largest work
// space the "len=" option can give.
inline constexpr hxint roomlimit = 25000000000;

// The next room estimate of a writer's retry loop: doubled (CFX-4) or the
// integer part of 1.1 times (FLUENT). False, with an error, when it would
// pass roomlimit: the loop stops there instead of growing without end.
[[nodiscard]] bool growroom(hxint& estimate, bool doubling);

// Runs the pre-passes and the writer of the code in parm::outcode for the n
// merged nodes held in work array 7 (five blocks of n words: x, y, z, the
// merged number and the constraint code of each node). The node codes are
// merged, marked and normalised for the writer; afterwards the merged
// numbers and codes are put back as they were, so that a later deck for
// another code starts from the same node data.
void outdispatch(hxint n);

// Lowest-digit marks of the node codes while the dispatcher runs.
inline constexpr hxint beammark = 2;
inline constexpr hxint shellmark = 4;
// The rotational digits 4 to 6 of a constraint code (octal 111000).
inline constexpr hxint rotfixed = 0111000;

// The pre-passes, on the blocks of work array 7.
void markbeamnodes(hxint n);
void markshellnodes(hxint n);
void countbricks(hxint n, Outcode code);

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void outdispatchreset();

}  // namespace hx
