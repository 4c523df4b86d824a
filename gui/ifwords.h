// The words typed at the start of a line in the command text window that
// the interface carries out itself instead of handing them to the command
// reader: "dial" (the dialogue of a command), "help" (the help of a
// command or category) and "sh" (a terminal window running a command).
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// What typedcheck did with a typed line: the rest handed to the reader and
// what the interface does itself.
struct Ifword {
  std::string rest;    // the text left for the reader
  int word = 0;        // 0 none, 1 "dial", 2 "help", 3 "sh"
  std::string name;    // the command or topic word, upper case (15 characters at most)
  std::string shell;   // the command of "sh" ("" for a plain terminal)
};

// The interface word of a typed line, as typedcheck reads it: "dial" and
// "help" by their first four characters in any case, "sh" followed by a
// blank or the end of the line.
Ifword ifwordof(std::string_view line);

// The help lookup of a word (upper case): the help keyword table first,
// then the records of 50 characters of the phase's menu file up to the one
// that begins with "PART": a record whose characters from column 3 on
// start with the word names the command up to its colon (within column
// 16) and after it its help topic. The topic; "" when none is found. A
// menu file that cannot be opened is reported and nothing is found. topic
// is set to 1 for a keyword of the table, 2 for a topic of the menu file.
std::string helplookup(std::string_view word, hxint* topic = nullptr);

// Runs after every typed line is complete, on the typed range of the
// command text window: carries out an interface word and leaves the rest
// of the line in the range.
void typedcheck();

}  // namespace hx
