// Block, cylinder, blude, plate and disk parts: from the part command to the
// mesh. The set-up reads the part's operands, sizes the work arrays of the
// part phase and runs the part's command loop; the build step applies the
// mesh scale factor, reserves the room of the end-of-part driver and runs it.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The current block-like part (shared with the part loops and the driver).
struct Blockpart {
  hxint parttype = 0;      // 1 block or cylinder, 2 blude
  hxint ni = 0, nj = 0, nk = 0;  // reduced sizes
  hxint ii = 0, jj = 0, kk = 0;  // full sizes I, J, K (K = 1 for plates)
  hxint nn = 0;            // I J K rounded up to even
  hxint nr = 0;            // ni nj nk
  hxint ll = 0;            // the longest line room
  hxint ff = 0;            // the largest index plane
  bool plate = false;
};
inline Blockpart blockpart;

// Reads the operands of "block"/"bloc", "cylinder"/"cyli" (type 1) and
// "blude" (type 2) and runs the part's command loop: st 0 after "endpart",
// -1 after an abort or a failed operand read.
void blockphase(hxint type, hxint& st);
// The same for "plate" and "disk" parts, whose loop builds the plate.
void platephase(hxint& st);
// The build step of block, cylinder and blude parts for one copy (0 the
// first); outl accumulates the outline words the build adds to array 102.
void endpartprep(hxint type, hxint copy, hxint& outl);
// The build step of plate and disk parts: they are built in their loop.
void platebuild(hxint copy, hxint& outl);
// The blude set-up for one copy: faceset the 8-character name of the part's
// face set, mode the integer " initial face id:"
// (1 to 6, else the part is dropped); the first copy takes the bases from
// the face set (fsetquads of partphase/build/bludepart, whose bludebuild
// extrudes each copy after endpartprep);
// st 0 when it succeeded.
void bludesetup(std::string_view faceset, hxint mode, hxint copy, hxint& st);
// The part-phase work arrays given back.
void blockend();
void plateend();

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void blockpartsreset();

}  // namespace hx
