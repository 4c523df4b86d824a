// The nodal constraint commands of the part phase: "b" (global directions)
// and "lb" (a local coordinate system) with their progression forms "bi"
// and "lbi" (list 3, or list 53 with a set identifier), and "sfb" and
// "sfbi", which constrain the nodes of a face in the face's own directions
// and may give a flow direction (list 40).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcbconst(Pcall& c);  // "b", "bi", "lb", "lbi"
void pcsfb(Pcall& c);     // "sfb", "sfbi"

// The constraint options up to ";" ("dx" ... "rz" with a 0 or 1 flag each,
// "sid" with a set identifier), shared with the merge phase's nodal
// constraints: flags (dx, dy, dz, rx, ry, rz) start at 3 (not given) and
// the set identifier at 0. status 0 at ";", 1 after an abort or an illegal
// flag, 2 after an illegal option (each with its message and the
// input-error report); the flags read before stay in the caller's words.
void readbcflags(hxint flags[6], hxint& setid, hxint& status);

}  // namespace hx
