// The print-block, orientation and progression-transform commands of the
// part phase: "epb" (an element print block, list 29), "npb" (a nodal print
// block, list 28), "supblk" (a grid decomposition block, list 27), "or"
// (the r and s axes of the element orientation, list 21) and "tri", which
// transforms the nodes of a progression of the present part at once and
// records one node-position record (list 5).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcepb(Pcall& c);      // "epb"
void pcnpb(Pcall& c);      // "npb"
void pcsupblk(Pcall& c);   // "supblk"
void pcor(Pcall& c);       // "or": status 3 when the two axes are equal
void pctriprog(Pcall& c);  // "tri"

}  // namespace hx
