// The part table and the part-type dispatcher: every part command of the
// control phase creates its part here and runs the part's whole command loop,
// then builds the part once for every copy its level transformations and
// repeats ask for. The part's records in the part table (part/parttable.h)
// are opened and closed here.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Per-part state reset by the dispatcher at every part command. The part's
// material and coordinate kind are the part options' (repopts.partmat and
// repopts.csys, input/partopts.h).
struct Partstate {
  hxint orient = 1;     // the part's orientation sign
  hxint sioffset = 0;   // sliding-interface number offset of the copy being built
  hxint copycount = 0;  // copies built so far
  char bludeface[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};  // blude face-set name
  double bludeid = 0.0;  // "initial face id"
  hxint bludemode = 0;   // its integer value
  char meshtype[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};  // "readmesh" file type
  char vpname1[linelen + 1] = {};  // the two ViewPoint file names
  char vpname2[linelen + 1] = {};
};
inline Partstate partstate;

// Creates the part named by the 8-character part word as part number
// parm::nparts; lowers parm::nparts again when the part is dropped.
void partdispatch(Wordview word);

// The block records of the block-structured output codes: one part-table
// record per structured block of the part n.
void partblocks(hxint n);

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void partdispatchreset();

}  // namespace hx
