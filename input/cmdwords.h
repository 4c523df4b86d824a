// The words that every command loop judges alike: the part words, the end
// words and the report of a word no command knows; and the commands of every
// phase, which the loops of the part and merge phases offer a word their own
// commands did not take (the main driver's globalcmds, registered at
// start-up).
#pragma once

#include "core/status.h"
#include "core/textfmt.h"

namespace hx {

// True for the words that start a part at " control>".
bool ispartword(Wordview word);

// The end words ("end", "stop", "quit", ...) end the run at every command
// prompt: for one of them the word is marked as carried out and the run
// ends; any other word returns.
void endrunword(Wordview word);
// Reports a word that no command of the prompt's phase knows, as an input
// error.
void unknownword(Wordview word);

// Offers the word to the commands of every phase: ok when one took it (also
// when the command then failed with a message), notmine when none did (and
// when none are registered).
using Everyphase = Status (*)(Wordview word);
void seteveryphase(Everyphase commands);
Status everyphase(Wordview word);

}  // namespace hx
