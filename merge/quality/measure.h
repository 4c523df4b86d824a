// "measure" at " merge>": the type of measure read and checked (the
// measures of cell volumes and segment lengths along the grid lines only
// for block-structured meshes), the element selection cleared, and the
// measure taken over the shown elements: its range, mean and standard
// deviation printed and left in the expression words "mean", "standev",
// "minmea" and "maxmea", its histogram left for the graph window; the
// nodal averages through merge/quality/nodalmeas.h, the block measures
// through merge/quality/blockmeas.h.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"
#include "partphase/pictures/qualdisp.h"

namespace hx {

// The number of the measure that the type word names (the whole
// 8-character word), 0 for none. There is no measure 17.
hxint measurecode(const char* word8);
// True for the measures that need a block-structured mesh (8 to 13).
inline bool measurestructured(hxint code) { return code >= 8 && code <= 13; }

// The measure of code (1 to 7, 14 to 22) over the 8-node bricks, 4-node
// shells, 20-node bricks and 8-node shells of the shown parts and
// materials; of code 8 to 13 over the blocks of a mesh of 8-node bricks.
Qualresult qualcmd(hxint code);

void measurecmd();

// The elements of the shown parts and materials whose value of the last
// measure taken lies between min and max, or, when none does, the one
// nearest to the range (for a nodal measure the faces at the nodes whose
// value lies in the range, elmnodal): pass 1 counts the highlight polygons
// of 4, 8 and 12 words into count, pass 2 takes count as the room of each
// (work array 86 sized for it), writes them and answers the counts
// written.
void elmcmd(double min, double max, hxint pass, hxint count[3]);
// "elm": the range read, the selection counted, array 86 sized exactly and
// filled, the counts left for the pictures; a warning when nothing is found.
void elmword();

}  // namespace hx
