// The n-gon walks of the chord dual generator: once around the face of the
// chords laid so far that the current chord or circuit is in, keeping the
// face on the same hand (a walk that reaches an interior node through slot
// k leaves it through slot k - 1, slot 0 followed by slot 3), recording
// every chord segment passed as a side. Boundary edges are counted in the
// walk's positions but never recorded: no chord crosses the boundary.
//
// Each returns 0, or 1 when a link has no matching slot in its neighbour
// (the records disagree; the walk stops there and the caller ends its
// chord or circuit). A face of more sides or positions than the dual has
// records cannot be walked: the run ends with "ERROR (getngb): Exceeded
// static limits; nsie = n" (getngi1, getngi3 alike).
#pragma once

#include "core/types.h"
#include "quadmesh/psurf/chordrec.h"

namespace hx {

// The side recorders: from the factor node at curb into its interior node;
// interior to interior; interior to the factor node reached; the direct
// chord from the factor node at curb to its partner.
[[nodiscard]] hxint addsiebi(Dualgen& g);
[[nodiscard]] hxint addsieii(Dualgen& g);
[[nodiscard]] hxint addsieib(Dualgen& g);
[[nodiscard]] hxint addsiebb(Dualgen& g);

// The face at the chord's start bn: either its partner bnm lies on it (the
// pair linked directly, chorddone set) or its sides are recorded.
[[nodiscard]] hxint getngb(Dualgen& g);
// The face beyond the side just split, entered through cur toward nextn:
// either bnm is reached (the chord ended there) or its sides are recorded.
[[nodiscard]] hxint getngi1(Dualgen& g);
// The same step of a circuit, which closes at circfirst (circdone set).
[[nodiscard]] hxint getngi3(Dualgen& g);

// The step past the side sie just split: from cur into the face beyond
// it toward the side's from node, the face saved and walked afresh
// (getngi3 for a circuit, else getngi1).
[[nodiscard]] hxint walkpastsplit(Dualgen& g, bool circuit);

// Returns 0 (the generator's step that does nothing).
hxint dualnoop();

}  // namespace hx
