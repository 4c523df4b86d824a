// The command loops of the part phase: the loop of block, cylinder and
// blude parts (blockloop) and the loop of plate and disk parts
// (plateloop). blockloop reads a word at the part prompt, handles the "+"
// repeats and dispatches the word along one ordered chain (part/partchain):
// the part commands with their parsers, the commands the loop carries out,
// the picture words, the repeat options, the leaving and end words, then
// the 2D-curve interpreter and the commands of every phase.
#pragma once

#include "core/types.h"

namespace hx {

struct Partflags {
  hxint unifrelax = 0;   // uniform relaxation was asked for
  hxint holecount = 0;   // hole commands of the part
  hxint sfbflow = 0;     // an "sfb" of the part gave a flow direction
  hxint endcounters[4] = {};
};
namespace partphase {
inline Partflags partflags;  // the mutable instance: partphase/ only
}
inline const Partflags& partflags = partphase::partflags;
// The flags of a new part.
void clearpartflags();
void clearendcounters();

// The word that ended a part's command loop when it is a part word or
// "merge": the control phase takes it as its next command. Blank when none.
namespace partphase {
extern char pendword[8];  // the mutable instance: partphase/ only
}
inline const char (&pendword)[8] = partphase::pendword;
void clearpendword();

inline constexpr hxint maxhlindex = 300;  // reduced indices a direction

// The state the part loop keeps for its part.
struct Partloop {
  // 1 when recorded commands may have changed the part since its node
  // arrays were last set up; the end-of-part driver regenerates then.
  hxint partchanged = 1;
  hxint partpicstate = 1;  // 1 regions changed since the last picture, 10 after an insertion
  hxint redrawmode = 0;    // the kind of redraw asked of the picture words
  hxint measurekind = 0;   // a measure kind whose display waits for the graph window; 0 none
  hxint partbbflag = 0;    // 1 after the first side of a "bb"
  hxint partexprflag = 0;  // 1 after a coordinate expression command
  hxint saverequest = 0;   // 1 after "savepart": the part data file is written
  char partfile[257] = {};  // the name "savepart" gave the part data file
  hxint firstbuild = 0;    // builds since the loop was entered
  hxint platepics = 0;     // plate pictures since the plate loop was entered (1 on a re-entry)
  hxint plate = 0;         // 1 in the loop of a plate or disk part
  char prevword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  hxint visbits = 0;       // words of the three visibility bit maps
  // The working region of the expression commands ("dom"): reduced i, j, k
  // minima and maxima; all 0 for the whole part.
  hxint domain[6] = {};
  // The highlighted index lines ("strghl"): per direction, a flag per
  // reduced index (a highlighted plane, index r at r - 1) and per reduced
  // interval (r to r + 1 at r - 1).
  char hlindex[3][maxhlindex] = {};
  char hlinterval[3][maxhlindex] = {};
};
namespace partphase {
inline Partloop partloop;  // the mutable instance: partphase/ only
}
inline const Partloop& partloop = partphase::partloop;
// The loop state of a part just started.
void partloopreset();

// The loop of block, cylinder and blude parts: kind 2 a blude part (the
// prompt), code 0 for the first call of a part, 1 to 6 after the index
// space changed in i, j, k. Returns 0 when the part was ended (a leaving
// word, left in pendword when it starts a part or the merge phase), -1
// after "abort", 1 to 6 when the index space changed.
hxint blockloop(hxint kind, hxint code);
// The loop of plate and disk parts (prompts " block>" and " cylinder>"),
// code as for blockloop (1, 2, 4, 5 after the index space changed in i or j):
// its own chain of part commands, the words that move nodes or set element
// attributes in a block part warned of and their operands skipped, the
// picture words taken without drawing, the leaving words (not the part words
// of cylinders, blude parts, plates and disks) and the end words. Returns as
// blockloop does; a plate is never built.
hxint plateloop(hxint code);

// The per-run reset of the state of this file (registered at start-up by
// partphase/hooks).
void partloopsreset();

}  // namespace hx
