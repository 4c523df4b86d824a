// Run state of the main driver: start-up options, phase, and the control-phase
// settings that other subsystems read. Written only by main/.
#pragma once

#include "core/types.h"
#include "core/units.h"

namespace hx {

struct Runnames {
  // 1 input file ("i="), 2 output file ("o="), 3 journal ("s="), 4 unused,
  // 5 graphics mode (key "g"); each blank-filled.
  char name[5][linelen + 1];
  Runnames() {
    for (auto& n : name)
      for (char& c : n) c = ' ';
    put(2, "hexmkro");
    put(3, "hsave");
  }
  void put(int slot, const char* text) {
    char* n = name[slot - 1];
    for (int i = 0; i < linelen + 1; ++i) n[i] = ' ';
    for (int i = 0; i < linelen + 1 && text[i] != '\0'; ++i) n[i] = text[i];
  }
};
inline Runnames runnames;

// Interface flag: 1 unless "-nogui" was given.
inline hxint guiflag = 1;
// Interface phase code: 2 control, 3 part, 4 merge (the menu chooser also
// accepts 5 and 6); changed through the queued interface events.
inline hxint guiphase = 0;
// Unit from which command lines are read when no "include" file is open:
// the terminal, or the input file once it is open.
inline hxint inunit = termin;
// The word handed between the phase loops: the word that ended a phase
// ("merge", or a part word from the merge phase), blank-filled.
inline char cmdword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
// The word that ended a part's command loop when it is a part word or
// "merge": the control phase takes it as its next command. Blank when none.
inline char pendword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
// Element order (1 linear, 2 quadratic) and element kind (1, 2 particles,
// 3 triquadratic, 4 ...) of the parts made from now on: the commands of every
// phase set the pending pair, and each part start takes it over.
struct Elemorder {
  hxint order = 1;
  hxint kind = 1;
  hxint pendorder = 1;
  hxint pendkind = 1;
};
inline Elemorder elemorder;
// Output decks written in the run (mirrored in parm::outfiles) and the base name
// of the next numbered one.
inline hxint outcount = 0;
inline char outname[linelen + 1];
// Command phase: 1 control, 2 part, 3 merge, 100002 a part begun without the interface.
inline hxint cmdphase = 1;
// 0 outside a part, 5 while a block-type part is in its command loop, 12 while a blude is built.
inline hxint partphasecode = 0;

// Name of the current menu data file; blank and 0 until the interface sets it.
struct Menufile {
  char name[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  hxint len = 0;
};
inline Menufile menufile;

// The global node transform applied to every node stored for the merge phase:
// new coordinate i = old coordinate globaxes[i] * globscale[i] + globoffset[i].
struct Nodexform {
  double globscale[3] = {1.0, 1.0, 1.0};
  double globoffset[3] = {0.0, 0.0, 0.0};
  hxint globaxes[3] = {1, 2, 3};
};
inline Nodexform nodexform;

// Materials: default material of new parts, current material of the material
// commands, highest material for which work arrays 44 and 45 are sized.
inline hxint defmatno = 1;
inline hxint curmatno = 1;
inline hxint maxmatno = 1;

// Node numbering of the elements the end-of-part driver builds: 0 the
// default, 1, 2 and 3 the numberings named by the pairs "st", "rt" and "rs".
inline hxint flipopt = 0;

// 0 standard mode, 1 interval mode for parts created after the command.
inline hxint partmodeflag = 0;
// Coordinates whose magnitude does not exceed this are written as 0.
inline double zerotol = 0.0;

}  // namespace hx
