// The part-phase element selection ("elm"): the elements of the regions of
// the last "measure" whose value of the latest displayed measure kind lies
// in a range, walked and measured as the quality display does
// (partphase/pictures/qualwalk.h), or, when none does, the one whose value comes
// nearest; left as polygons in the selection store (graphics/display/qualstate.h):
// the faces of a picked solid, a picked face, the first segment of a picked
// line, 4-word entries for linear parts, 8 for quadratic ones, 12 for the
// 27-node form.
#pragma once

#include "core/types.h"
#include "partphase/pictures/qualdisp.h"

namespace hx {

// Pass 1 counts the entries of the three sections into count; pass 2 takes
// the incoming count as the room of each section (work array 86 long
// enough for it), writes the entries and answers the count written.
void elmpart(double min, double max, hxint pass, hxint count[3]);

// The selection over any walk of measured elements, in two passes as
// elmpart's: the measure kind type, the phase (the merge phase tests a
// value only while the maximum lies above its measure's bound, an invalid
// face it meets is not shown, and a segment a-b is written a, b, b, a), whether quadratic solids and faces
// are of the 27- and 9-node form, and the walk handing every element to its
// visitor (the same elements in the same order on both passes). An element
// picked in range empties the candidates of every section; the counting
// pass counts the entries the writing pass writes.
struct Elmrun {
  hxint type = 0;
  Qualphase phase = Qualphase::part;
  bool nine = false;
  Qualpasses walk;
};
void elmselect(const Elmrun& run, double min, double max, hxint pass, hxint count[3]);

}  // namespace hx
