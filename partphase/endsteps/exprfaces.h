// The face conditions applied face by face within each index block: the
// expression-valued heat-transfer conditions ("vfl", "vcv", "vrb" and their
// "i" forms: part list 47), "vfl" its flux expression at each corner, "vcv"
// and "vrb" their expressions at the face's centroid, turned by the
// command's "orpt" mode; and the flow boundaries of "cfc" and "cfci" (part
// list 48). Each solid element face of a region within the block gets one
// 4-node face record.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The records of the faces of the block box (full indices) of a part of
// node step 1; orient the block's element orientation code.
void exprfaceconds(const Nodegrid& g, const hxint box[6], hxint orient);
// The flow boundary records (kind -24) of the block box, the corners in the
// order of face4words.
void flowfaceconds(const Nodegrid& g, const hxint box[6], hxint orient);
// The same on the solids' faces of the transition face file (n records)
// that each region takes (in its plane, overlapping it where it runs).
void trflowfaceconds(hxint n);

// The faces of shells the regions of these commands held, which take none
// of them, by command, counted over a part's index blocks; shellfaceswarn
// says them after the part's blocks and starts the count again.
struct Shellfaces {
  hxint vfl = 0, vcv = 0, vrb = 0, cfc = 0;
  hxint flowint = 0, cfxbc = 0;  // the flow regions of list 38 that name an interface
};
extern Shellfaces onshells;
void shellfaceswarn();
// Counts the faces of the regions of those commands in the block box of a
// block of shells (flat in a direction), which none of them takes.
void shellfacecount(const Nodegrid& g, const hxint box[6]);

}  // namespace hx
