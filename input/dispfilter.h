// The journal filter of display commands: removes from a line typed at the
// terminal the display commands that an interpreter marked as executed (by
// turning the word into upper case, uptoken), with their operands, so that
// the journal holds only the commands that repeat the run.
#pragma once

#include "core/types.h"

namespace hx {

struct Dispfilter {
  // 0 looking for a command word; n > 0 operands still to remove; -1 remove
  // up to the next ";"; -4 label sub-words; -5 condition sub-words.
  hxint pending = 0;
  hxint semicount = 0;   // ";" still to pass before a -1 removal ends
  char listword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};  // word of a three-list removal
};
namespace input {
inline Dispfilter dispfilter;  // the mutable instance: input/ only
}
inline const Dispfilter& dispfilter = input::dispfilter;

// Removes the marked display commands from columns from..last of text (linelen
// columns), squeezes the rest (runs of blanks become one blank) and shortens
// last to its end; empty is 1 when nothing but blanks is left.
void dispwordcode(char* text, hxint& from, hxint& last, hxint& empty);
// The operands of a display command word (8 characters, any case): their
// number, -1 for operands up to the next ";", -4 and -5 the label and
// condition sub-words (also up to ";"), dispnone for a word of no display
// command.
inline constexpr hxint dispnone = -99;
hxint dispoperands(const char* word8);
// Blanks every ";" from column first on, skipping blanks, up to the first
// other character (not beyond last).
void dropsemis(char* text, hxint first, hxint last);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void dispfilterreset();

}  // namespace hx
