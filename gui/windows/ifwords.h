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
// blank or the end of the line. With inxform (a coordinate transformation
// is being read), "help" before one of its words, alone or before the ";"
// that ends it names the topic of gct, whose entry gives the words, and
// leaves the ";" to the reader.
Ifword ifwordof(std::string_view line, bool inxform = false);

// The help lookup of a word (upper case): the help keyword table first,
// then the records of 50 characters of the phase's menu file up to the one
// that begins with "PART": a record whose characters from column 3 on
// start with the word names the command up to its colon (within column
// 16) and after it its help topic. The topic; "" when none is found. A
// menu file that cannot be opened is reported and nothing is found. topic
// is set to 1 for a keyword of the table, 2 for a topic of the menu file.
std::string helplookup(std::string_view word, hxint* topic = nullptr);
// The same search in the menu file at path alone: the topic, "" when none
// is found; opened false (and nothing found) when the file cannot be read.
std::string helpindex(const std::string& path, std::string_view word, bool& opened);
// A word's record of the help index of the menu file at path: its topic
// and the phases of the topic's entry (after a blank, the digits 1 control,
// 2 part, 3 merge: one entry of several phases is the same in each), or
// empty. exact: the word itself, else the first word it begins, as
// helpindex finds it.
struct Helpentry {
  std::string topic;
  std::string phases;
};
Helpentry helpentryof(const std::string& path, std::string_view word, bool exact, bool& opened);

// What a button-2 click on a transcript line of the part phase does.
struct Histclick {
  int action = 0;    // 0 nothing, 1 the recorded command opened in the Dialogue window,
                     // 2 text typed into the command text window, 3 the line marked
                     // as a region or progression in the computational window
  hxint number = 0;  // the recorded command's number (1 and 2)
  std::string text;  // the text typed (2)
};
// The action of a click on the character col (from 0) of a line: a line
// of fewer than 7 characters does nothing; a history line beginning with
// "active" (or "deactivated " of 12 characters or more) followed by a
// command number and a blank opens that command for a click after the
// word and types "decmd " (or "actcmd ") with the number and a blank for
// a click on the word; a line beginning with "r" or "p" is a region or a
// progression.
Histclick histclickof(std::string_view line, hxint col);
// A button-2 click on the transcript at ring position p (the part phase).
void histtoggle(hxint p);

// Starts a command's item as "dial" and the menus do: a tool item runs,
// else the Dialogue window opens on its description ("* COMMAND NAME NOT
// FOUND - CHECK SPELLING" when there is none).
void dialstart(std::string_view name);
// Shows the help of a command or menu item in the Help window as "help"
// does ("* COMMAND/CATEGORY NOT FOUND" when there is none).
void helpask(std::string_view name);

// Runs after every typed line is complete, on the typed range of the
// command text window: carries out an interface word and leaves the rest
// of the line in the range.
void typedcheck();

}  // namespace hx
