// The loop of phases of a run: the control phase, in which parts are made
// one after another, and the merge phase, from which the output decks are
// written; the " control>" loop; the naming and opening of each deck.
#pragma once

#include "core/outcode.h"
#include "core/runmode.h"
#include "core/types.h"

namespace hx {

// Unit of the output deck while it is written.
inline constexpr hxint deckunit = 13;

// The phase loop; it never returns: the run ends through endrun.
[[noreturn]] void phaseloop();

// The " control>" loop; returns when "merge" is given, with "merge" in word;
// ends the run on the end words. A part word in word on entry starts that
// part at once.
void controlphase(char* word);

// Names and opens the deck of output code `code` on unit 13 and counts it
// (parm::outfiles and runmode.outcount); some codes open nothing here.
void opendeck(Outcode code);

// True for the words that start a part at " control>".
bool ispartword(const char* word);

// The end words ("end", "stop", "quit", ...) end the run at every command
// prompt: for one of them the word is marked as carried out and the run
// ends; any other word returns.
void endrunword(const char* word);
// Reports a word that no command of the prompt's phase knows, as an input
// error.
void unknownword(const char* word);

}  // namespace hx
