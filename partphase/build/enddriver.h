// The end-of-part driver of block, cylinder and blude parts: run once for
// every copy of a part that the level transformations ask for, it generates
// the part's node arrays from the recorded commands (the generation stages,
// part/genstages), then for block and cylinder parts numbers the nodes and
// makes the elements of every index block, attaches the face conditions and
// runs the finishing steps. What it makes leaves through the node page, the
// scratch-record files, the mesh counters and the part table.
#pragma once

#include "core/types.h"

namespace hx {

// Structured blocks counted over all parts for the block-structured output
// codes (the driver splits each part into them).
namespace partphase {
inline hxint blockcount = 0;  // the mutable instance: partphase/ only
}
inline const hxint& blockcount = partphase::blockcount;

// kind 1 a block or cylinder part, 2 a blude part; ni, nj, nk its full
// sizes; copy 0 for the first build; regenerate non-zero asks for the full
// generation; wirewords grows by the words of the wire-frame chains;
// facesetbits the bits of work array 198 that the build clears; writepart 1
// writes the part data file that "savepart" named (partloop) after the first
// copy.
void partbuild(hxint kind, hxint ni, hxint nj, hxint nk, hxint copy, hxint regenerate,
               hxint& wirewords, hxint facesetbits, hxint writepart);

// The preview build of the part loop: the node positions of the whole part
// from its recorded commands, by the same generation stages as the build;
// no elements are made and nothing is stored for the merge phase. With
// holdexprs the expression assignments are left out (the build before a
// partition insertion, which records the new nodes without them).
void partpreview(hxint ni, hxint nj, hxint nk, bool holdexprs = false);

// The per-run reset of the state of this file (registered at start-up by
// partphase/hooks).
void enddriverreset();

}  // namespace hx
