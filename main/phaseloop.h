// The loop of phases of a run: the control phase, in which parts are made
// one after another, and the merge phase, from which the output decks are
// written; the " control>" loop; the naming and opening of each deck.
#pragma once

#include "core/outcode.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "core/units.h"

namespace hx {

// The phase loop; it never returns: the run ends through endrun.
[[noreturn]] void phaseloop();

// The " control>" loop; returns when "merge" is given, with "merge" in word;
// ends the run on the end words. A part word in word on entry starts that
// part at once.
void controlphase(Wordspan word);

// Names and opens the deck of output code `code` on unit 13 and counts it
// (parm::outfiles and runmode.outcount); some codes open nothing here.
void opendeck(Outcode code);

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void phaseloopreset();

}  // namespace hx
