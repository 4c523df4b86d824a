// The measure and material-volume commands of the part phase: "mea" (and
// "measure") names a region, "meai" a progression, whose element quality is
// measured with a measure kind (list 14, emptied first; the kind goes back
// to the part loop, which runs the quality display or, for "commands", the
// check of recorded commands); "mtv" assigns a material by a volume
// definition and a mode to the elements of a region, with a list of
// material pairs to remap (list 23, the pairs in work array 97).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

// The measure kinds.
namespace measkind {
inline constexpr hxint volume = 1, avolume = 2, jacobian = 3, orthogon = 4, smallest = 5,
                       pointvol = 6, aspect = 7, dvi = 8, dvj = 9, dvk = 10, dli = 11, dlj = 12,
                       dlk = 13, warp = 14, stiffn = 16, commands = 17, subvol = 18;
}

void pcmeasure(Pcall& c);  // "mea", "measure" (form 0), "meai" (form 1); extra: the kind
void pcmtv(Pcall& c);      // "mtv"

}  // namespace hx
