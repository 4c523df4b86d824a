// Conditional input: "if" (condition), "elseif" (condition), "else" and
// "endif", carried out by the word readers whenever they meet them. A false
// branch is skipped line by line: every word of it drops the rest of its line.
#pragma once

#include <string>

#include "core/status.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint maxiflevels = 20;

struct Condstate {
  hxint ifdepth = 0;    // open "if" blocks
  hxint ifactive = -1;  // -1 commands are carried out, 0 a branch is skipped
  // Per level: -1 no branch taken yet, 0 the current branch runs, 1 a branch
  // was taken or the whole block lies in skipped text.
  hxint ifstate[maxiflevels] = {};
};
namespace input {
inline Condstate condstate;  // the mutable instance: input/ only
}
inline const Condstate& condstate = input::condstate;

// Handles the word just read by readword (wide: readword16, 16 characters).
// True when the word belongs to conditional input or lies in a skipped
// branch: the reader then drops the rest of the line and reads on. An error
// is reported here and sets status failed.
bool condinput(const char* word, bool wide, Status& status);

// Evaluates the condition between the first "(" and the last ")" of the
// current line (wide: the 16-character scanner and evaluator). On a failure
// status is failed and failure holds the message to print (empty when the
// evaluator has printed its own); the caller prints it and reports the input
// error. whilemsg selects the messages of "while".
bool linecondition(bool wide, bool whilemsg, Status& status, std::string& failure);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void condinputreset();

}  // namespace hx
