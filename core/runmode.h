// The mode of the run: the interface flag and the names given on the command
// line, the phase the command loops are in, and the count of the output
// decks. Set by the start-up, the phase loops and "mof" through the setters
// below; read by every layer.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The names of the key=value options, blank-filled: slot 1 the input file
// ("i="), 2 the output file ("o="), 3 the journal ("s="), 4 unused, 5 the
// graphics mode (key "g").
struct Runnames {
  char name[5][linelen + 1];
  Runnames() {
    for (auto& n : name)
      for (char& c : n) c = ' ';
    put(2, "hexmkro");
    put(3, "hsave");
  }
  void put(int slot, std::string_view text) {
    char* n = name[slot - 1];
    for (hxint i = 0; i < linelen + 1; ++i) n[i] = ' ';
    for (std::size_t i = 0; i < text.size() && i < linelen + 1 && text[i] != '\0'; ++i) n[i] = text[i];
  }
};

struct Runmode {
  hxint guiflag = 1;  // 1 unless "-nogui" was given
  Runnames names;
  // Command phase: 1 control, 2 part, 3 merge, 100002 a part begun without
  // the interface.
  hxint cmdphase = 1;
  // 0 outside a part, 5 while a block-type part is in its command loop, 12
  // while a blude is built, -1 in the merge phase.
  hxint partphasecode = 0;
  hxint outcount = 0;  // output decks written since the last name (the suffix count), mirrored in parm::outfiles
  // Output files of the run that reached their names (a deck, each file a
  // writer makes beside it or in its place): "mof" sets outcount back, never
  // this. A file not complete when the run ends never reaches its name.
  hxint written = 0;
};

namespace core {
extern Runmode runmode;  // the mutable instance: core/ only
}
inline const Runmode& runmode = core::runmode;

void setguiflag(hxint flag);
// Slot 1..5 of the run names, as Runnames::put puts it.
void setrunname(int slot, std::string_view text);
void setcmdphase(hxint phase);
void setpartphasecode(hxint code);
// "mof": a new output name; the next deck takes it whole again.
void setoutname(std::string_view name);
// k more output decks for the numbered names of the next ones (k may be
// negative for a deck dropped), mirrored in parm::outfiles; and the deck
// count set outright.
void countdecks(hxint k);
void setoutcount(hxint n);
// One more output file reached its name (the unit pool's close of a file
// opened as counted, or a file that a library wrote renamed into place).
void countwritten();

// True when the graphics value (key "g") is "nogui".
bool gnogui();
// True when the run draws pictures: not "-nogui" or "g=nogui" (settings
// parm::noplot 0), or a picture word asked for them since. The arrays that
// only pictures read are not laid out otherwise.
bool picturesdrawn();

// The per-run reset of the state of this file (registered at start-up by
// core/hooks).
void runmodereset();

}  // namespace hx
