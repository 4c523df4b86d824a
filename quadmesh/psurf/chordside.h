// The side search and splitting of the chord dual generator: once a walk
// has gathered the sides of the current face, one side is chosen and split
// by a new interior node, which joins the chord or circuit being laid and
// is its crossing with the chord of the side. Three choosers and three
// splitters: for the chords of gendual (findsie1, splitsie1), for the
// circuits of the levelling (nextsieiec, findsieiec) and for the replicated
// circuits along a guide polygon (findsie3, splitsie3); joinsie undoes a
// split by joining a side's two nodes directly.
#pragma once

#include "core/types.h"
#include "quadmesh/psurf/chordrec.h"

namespace hx {

// The side the chord from its current point toward bnm crosses (split at
// the crossing, midsplit 0) or, by distance, the side whose midpoint is
// nearest bnm (midsplit 1). 1 when there is none (sie -1).
[[nodiscard]] hxint findsie1(Dualgen& g);
// findsie1, then the chosen side split by a new node, which becomes cur.
// 1 on failure (no side: an ERROR line; a bad slot: that end unlinked).
[[nodiscard]] hxint splitsie1(Dualgen& g);

// The side of the circuit around class curclass: the first (past the new
// node's side) from outside the class into it, else the last. Returns 0.
hxint nextsieiec(Dualgen& g);
// The next node of a levelling circuit on side sie (chosen by nextsieiec
// from the circuit's second node on), splitratio of the way from the
// side's class node toward its outside node. 1 on a bad slot.
[[nodiscard]] hxint findsieiec(Dualgen& g);

// The side crossed by the guide polygon's current segment; 1 when none.
[[nodiscard]] hxint findsie3(Dualgen& g);
// The next node of a replicated circuit (the side from findsie3 unless
// midsplit). 1 on failure.
[[nodiscard]] hxint splitsie3(Dualgen& g);

// The two nodes of side sie linked to each other again. 1 on a bad slot.
[[nodiscard]] hxint joinsie(Dualgen& g);

}  // namespace hx
