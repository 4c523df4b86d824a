// The words that every command loop judges alike: the part words, the end
// words and the report of a word no command knows; and the commands of every
// phase, which the loops of the part and merge phases offer a word their own
// commands did not take (the main driver's globalcmds, registered at
// start-up).
#pragma once

#include "core/types.h"

namespace hx {

// True for the words that start a part at " control>".
bool ispartword(const char* word);

// The end words ("end", "stop", "quit", ...) end the run at every command
// prompt: for one of them the word is marked as carried out and the run
// ends; any other word returns.
void endrunword(const char* word);
// Reports a word that no command of the prompt's phase knows, as an input
// error.
void unknownword(const char* word);

// Offers the 8-character word to the commands of every phase; status 1 when
// one took it (also when the command then failed with a message), 0 when
// none did.
using Everyphase = void (*)(const char* word, hxint& status);
void seteveryphase(Everyphase commands);
void everyphase(const char* word, hxint& status);

}  // namespace hx
