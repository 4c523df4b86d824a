// The words that every command loop judges alike: the part words, the end
// words and the report of a word no command knows; and the commands of every
// phase, which the loops of the part and merge phases offer a word their own
// commands did not take (the main driver's globalcmds, registered at
// start-up).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/hookcheck.h"
#include "core/status.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// True for the words that start a part at " control>".
bool ispartword(Wordview word);

// The end words ("end", "stop", "quit", ...) end the run at every command
// prompt: for one of them the word is marked as carried out and the run
// ends; any other word returns.
bool isendword(Wordview word);
void endrunword(Wordview word);
// Reports a word that no command of the prompt's phase knows, as an input
// error.
void unknownword(Wordview word);

// The keyword table of a command loop: every word its Parts give, in their
// order, with what the loop does with it.
enum class Cmdkind : std::uint8_t {
  run,   // carried out by the entry's handler
  loop,  // carried out by the loop's own code or a later interpreter
};
using Cmdrun = void (*)(Wordview word);
struct Cmdword {
  const char* word;
  Cmdkind kind = Cmdkind::loop;
  Cmdrun run = nullptr;
};
constexpr Cmdword cmdrun(const char* w, Cmdrun run) { return {w, Cmdkind::run, run}; }
constexpr Cmdword cmdloop(const char* w) { return {w, Cmdkind::loop, nullptr}; }

// The entry of the word in the table, or nullptr.
const Cmdword* cmdfind(std::span<const Cmdword> table, Wordview word);
// Carries out the word's entry when its table has one that is not carried
// out by the loop: true when the word was taken.
bool cmdtable(std::span<const Cmdword> table, Wordview word);

// The answer of the commands of every phase: whether one took the word, and
// whether the picture may have changed; and whether a surface that existing
// definitions refer to was defined or changed (the surface commands pass it
// on from the surface definitions).
enum class Handled : hxint {
  no = 0,      // no command of every phase knows the word
  taken = 1,   // taken (also when the command then failed with a message)
  redraw = 2,  // taken, and the picture may have changed
};
struct Everyanswer {
  Handled handled = Handled::no;
  hxint referenced = 0;
  bool taken() const { return handled != Handled::no; }
};

// Offers the word to the commands of every phase (no when none are
// registered).
using Everyphase = Everyanswer (*)(Wordview word);
void seteveryphase(Everyphase commands);
void everyphasemissing(Hooknames& missing);
Everyanswer everyphase(Wordview word);

// "help" and "?" name a command's entry in the reference at every prompt
// of a command loop, the loops that read their own words among them (the
// lattice's, the beam part's), and run nothing: for either word the
// commands of every phase name the entry of the word after it, and the
// result is true.
bool helpasked(Wordview word);

}  // namespace hx
