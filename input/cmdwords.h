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
// order, with what the loop does with it. A word that is not built yet
// says so and takes its operands, so that the run goes on with the next
// command; a picture word without a display takes its operands and changes
// nothing, so that a journal of an interactive run replays in batch.
enum class Cmdkind : std::uint8_t {
  run,       // carried out by the entry's handler
  loop,      // carried out by the loop's own code or a later interpreter
  picture,   // a picture word (not built yet)
  notbuilt,  // not built yet
};
using Cmdrun = void (*)(Wordview word);
// How a picture word that is not carried out takes its operands: a count
// of tokens (read as the command would, across lines), or one of these. A
// word not built yet takes the rest of its own line only.
namespace ops {
inline constexpr hxint line = -1;     // to the next ";" or the end of the line
inline constexpr hxint display = -2;  // as the journal counts a display command's operands
inline constexpr hxint semicolon = -3;  // to the next ";", across lines
}  // namespace ops
struct Cmdword {
  const char* word;
  Cmdkind kind = Cmdkind::notbuilt;
  hxint operands = ops::line;
  Cmdrun run = nullptr;
};
constexpr Cmdword cmdrun(const char* w, Cmdrun run) { return {w, Cmdkind::run, 0, run}; }
constexpr Cmdword cmdloop(const char* w) { return {w, Cmdkind::loop, 0, nullptr}; }
constexpr Cmdword cmdpicture(const char* w, hxint operands = ops::display) {
  return {w, Cmdkind::picture, operands, nullptr};
}
constexpr Cmdword cmdnotbuilt(const char* w) { return {w, Cmdkind::notbuilt, ops::line, nullptr}; }

// The entry of the word in the table, or nullptr.
const Cmdword* cmdfind(std::span<const Cmdword> table, Wordview word);
// Carries out the word's entry when its table has one that is not carried
// out by the loop: true when the word was taken. phase names the loop in
// the messages (" error - merge command fd is not built yet", " error -
// merge pictures are not built yet"); "" for the commands of every phase.
bool cmdtable(std::span<const Cmdword> table, Wordview word, std::string_view phase);
// The message of a word not built (" error - <what> <word> is not built
// yet"), then the rest of its line taken (to a ";"): never a line after it,
// so that no later command is taken for its operands.
void notbuiltword(std::string_view what, Wordview word);
// A picture word while no picture can be drawn: its operands taken, nothing
// changed; with pictures on, the message that the phase's pictures are not
// built.
void pictureword(std::string_view phase, Wordview word, hxint operands);
// Takes the operands of a word that is not carried out.
void skipoperands(Wordview word, hxint operands);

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

}  // namespace hx
