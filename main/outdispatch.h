// The output-format dispatcher: makes the node data of the merged mesh
// ready for every code and runs the writer of the chosen output code, as
// the code table attaches it.
#pragma once

#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/types.h"

namespace hx {

// Counts kept for the writers, recomputed on every call.
struct Outcounts {
  hxint solidcount = 0;   // 8-node bricks written as solids
  hxint tshellcount = 0;  // 8-node bricks of a thick-shell material (Cap::thickshells)
};
inline Outcounts outcounts;

// Runs the pre-passes and the writer of the code in parm::outcode over the
// merged mesh, writing to deck. The node codes are merged, marked and
// normalised for the writer in codes of the dispatcher's own, which the
// writer's view carries: the merged mesh itself is not changed, so that a
// later deck for another code starts from the same node data. A code
// without a writer (none: every deck code has one) is an internal error,
// its deck marked as failed.
// The materials that the ANSYS deck adds for itself (analysis/materials
// ansysaddmats) are dropped after its writer.
void outdispatch(const Mergedmesh& mesh, Deck& deck);

// The view of the merged mesh for the deck of code: the ANSYS deck's spring
// and point-mass materials are added first, since the adds may move the
// work space (a view made before them would be stale) and the view's
// material count holds them.
const Mergedmesh& outview(Outcode code);

// Lowest-digit marks of the node codes while the dispatcher runs.
inline constexpr hxint beammark = 2;
inline constexpr hxint shellmark = 4;
// The rotational digits 4 to 6 of a constraint code (octal 111000).
inline constexpr hxint rotfixed = 0111000;

// The pre-passes, on the codes by merged number (codes[m - 1]).
void markbeamnodes(const Mergedmesh& mesh, std::vector<hxint>& codes);
void markshellnodes(const Mergedmesh& mesh, std::vector<hxint>& codes);
void countbricks(const Mergedmesh& mesh, std::vector<hxint>& codes, Outcode code);

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void outdispatchreset();

}  // namespace hx
