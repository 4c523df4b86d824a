// Run state of the main driver: what the start-up, the phase loop and the
// control phase keep for themselves (the mode of the run that every layer
// reads is core/runmode.h).
#pragma once

#include "core/runmode.h"
#include "core/types.h"
#include "core/units.h"

namespace hx {

struct Runstate {
  // Interface phase code: 2 control, 3 part, 4 merge (the menu chooser also
  // accepts 5 and 6); changed through the queued interface events.
  hxint guiphase = 0;
  // The phase whose loop reads the commands: 1 control, 2 part, 3 merge
  // (the help of a word is the entry of the word in that phase).
  hxint phase = 1;
  // Unit from which command lines are read when no "include" file is open:
  // the terminal, or the input file once it is open.
  hxint inunit = termin;
  // The word handed between the phase loops: the word that ended a phase
  // ("merge", or a part word from the merge phase), blank-filled.
  char cmdword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  // The base name of the next numbered output deck, blank-filled.
  char outname[linelen + 1];
  // Node numbering of the elements the end-of-part driver builds: 0 the
  // default, 1, 2 and 3 the numberings named by the pairs "st", "rt" and "rs".
  hxint flipopt = 0;
  // 0 standard mode, 1 interval mode for parts created after the command.
  Runstate() {
    for (char& c : outname) c = ' ';
  }
};
inline Runstate runstate;

}  // namespace hx
