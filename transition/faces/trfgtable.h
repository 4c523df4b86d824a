// The face transition generators by their variant (the ratios of the two
// face directions) and their group (the pattern, and linear or quadratic
// elements): one table, one entry a generator, each a name and a run
// through one call record. Every entry has its run (the table does not
// compile otherwise); the face engine takes the generators through the
// table, or through another one a test hands it.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfgwindow.h"
#include "transition/facegen/trquadcore.h"
#include "transition/layers/trlayers.h"

namespace hx {

// The ratios of generator direction 1 by direction 2: a 3 by 3, b 3 by 2,
// c 2 by 3, d 2 by 2.
enum class Trvariant : int { a, b, c, d };
// The ratio of variant v along generator direction dir (1 or 2).
hxint trvarratio(Trvariant v, int dir);
// The variant of the ratios r1 by r2; false when they are no 2 or 3.
bool trvariantof(hxint r1, hxint r2, Trvariant& v);

// The sets of one linear generator that the face engine holds over a face
// it builds cell by cell: taken from the keyed store before the
// generator's first cell and kept there after its last (trfgkeep), so that
// each cell costs its own cell's work. F and K stay the call's, lent to the
// sets for each cell. A quadratic face holds the sets of both its groups
// in one hold: each group's own taken before its first cell; the faces and
// the mid-edge points under the fine face, which the two share, taken and
// copied from the call's F and K before the face's first cell, handed to
// the group whose cell runs and copied back to F and K after the last.
struct Trfghold {
  Trfgsets s;
  void (*keep)(const Trfgsets& s, hxint trnum) = nullptr;  // set once the sets are taken
  bool ran = false;  // whether a cell was built on them
  Trquadsets quad[2];                  // the third group's, the fourth's
  const Trquadkind* quadkind[2] = {};  // set once a group's sets are taken
  int quadshared = -1;                 // the group (0, 1) whose sets hold the shared ones
};

// What every generator is called with: the fine and the coarse face in the
// generator's frame (direction 1 varying fastest, index coordinates full
// part indices), the window that this call builds, the whole face and the
// block's range on it (fine indices), the zone's boxes on the transition
// face file, the orientation, and the element layer's setting. The sets
// are the caller's: a generator leaves in them the node numbers it made,
// with their creation flags.
struct Trfgcall {
  const Trcontext* ctx = nullptr;
  Trptset* F = nullptr;
  Trptset* K = nullptr;
  hxint window[4] = {};  // first and last fine index along direction 1, then 2
  // The strip cell the window lies in, likewise, before the block's range
  // clipped it (all 0: the window): the sides where the cells of the other
  // group meet it, and whose points both groups share by index position.
  hxint cell[4] = {};
  hxint bounds[4] = {};  // the whole face, likewise
  hxint range[4] = {};   // the block's range on the face, likewise
  // The zone's faces: the coarse and the fine face's box (first word 0:
  // none), the first and last column (direction 1) and row (direction 2).
  hxint coarsebox[6] = {}, finebox[6] = {};
  hxint colbox[2][6] = {}, rowbox[2][6] = {};
  hxint blockbox[6] = {};  // the block, reduced indices, for the element layer
  // The orientation code 1-6: the element lattice against direction 1,
  // direction 2 and the sense from the coarse to the fine face.
  hxint code = 1;
  hxint trnum = 0;      // the transition (interface) number
  double t = 0.5;       // the transition interpolation parameter
  hxint region[6] = {};     // the element layer next to the face, full indices
  hxint codetable[27] = {};  // its constraint codes by position class
  // The held sets of the generator's group (of both groups on a quadratic
  // face); none: each call takes and keeps the transition's sets itself.
  Trfghold* hold = nullptr;
  // Whether the face's cells are of both groups of its node step (the
  // quadratic ones then meet by index position where their cells do).
  bool mixed = false;
};

using Trfgrun = Trstatus (*)(Trfgcall& call);

struct Trfgentry {
  const char* name;  // "trfg1a" ... "trfg4d"
  Trfgrun run;
};

// The sets held in h, with the call's F and K, kept for the call's
// transition: nothing for a hold on which no cell was built.
void trfgkeep(Trfgcall& c, Trfghold& h);

// The generator of variant v and group g (1-4).
const Trfgentry& trfgentry(Trvariant v, int group);
// A table of generators in that form: the face engine takes the program's
// (trfgentry) unless it is handed another.
using Trfglookup = const Trfgentry& (*)(Trvariant v, int group);

}  // namespace hx
