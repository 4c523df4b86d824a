// The description of one command read from a dialogue data file: its grammar
// as a tree of entity nodes, list items and entry prompts, with the entity
// references resolved by further readings of the file's description section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// Kinds of description node.
namespace dkind {
inline constexpr hxint unresolved = -1;  // not defined yet, or a recursion point
inline constexpr hxint comment = 0;      // "#" without a prompt: a title shown as text
inline constexpr hxint number = 1;       // "#"
inline constexpr hxint numlist = 2;      // "##"
inline constexpr hxint string = 3;       // "#%"
inline constexpr hxint literal = 4;      // "!"
inline constexpr hxint exclnone = 5;     // "$$": at most one item
inline constexpr hxint exclone = 6;      // "$": exactly one item
inline constexpr hxint nonexclnone = 7;  // "%": any number of items
inline constexpr hxint nonexclone = 8;   // "%%": at least one item
}  // namespace dkind

// Records are referred to by handles counted from 1 in their own list; 0 is none.
struct Dnode {
  std::string name;
  hxint level = 1;   // 1 for the header's entities, one more per suboption level
  hxint kind = dkind::unresolved;
  bool hastitle = false;
  std::string title;  // of a literal: its text
  hxint next = 0;     // the next node of the same sequence
  hxint first = 0;    // the first prompt (kinds 1-3) or item (kinds 5-8)
  bool chained = false;  // a further entry of the previous node's definition
};
struct Ditem {
  hxint state = 0;  // 0 not chosen; 1, 2 chosen earlier in a match; 3, 4 at the current position
  std::string name;
  std::string text;
  hxint next = 0;
  hxint subopt = 0;  // the first node of the item's suboption sequence
};
struct Dprompt {
  std::string text;
  bool hasvalue = false;
  std::string value;  // the value found in a command text
  hxint next = 0;
};

// Parse statuses: 0 complete, -1 no header line, 1-8 syntax errors (detail:
// the line), 9 an unresolved entity (detail: its name), 10 a description
// beyond the records a dialogue can hold (detail: the line).
namespace dparse {
inline constexpr hxint complete = 0;
inline constexpr hxint notfound = -1;
inline constexpr hxint notitleend = 1;
inline constexpr hxint nopromptend = 2;
inline constexpr hxint noitems = 3;
inline constexpr hxint noitem = 4;
inline constexpr hxint noitemend = 5;
inline constexpr hxint noliteralend = 6;
inline constexpr hxint badsubopt = 7;
inline constexpr hxint emptysubopt = 8;
inline constexpr hxint unresolved = 9;
inline constexpr hxint toolarge = 10;
}  // namespace dparse

struct Ddesc {
  std::string cmd;  // the command name, upper-cased
  std::vector<Dnode> nodes;
  std::vector<Ditem> items;
  std::vector<Dprompt> prompts;
  hxint top = 0;  // the first node of the header's sequence
  hxint status = dparse::notfound;
  hxint line = 0;    // the line of a syntax error
  std::string name;  // the unresolved entity's name; the command's when not found
  std::vector<hxint> pending;  // the references still waiting when the parse ended, in queue order
  Dnode& node(hxint h) { return nodes[static_cast<std::size_t>(h - 1)]; }
  const Dnode& node(hxint h) const { return nodes[static_cast<std::size_t>(h - 1)]; }
  Ditem& item(hxint h) { return items[static_cast<std::size_t>(h - 1)]; }
  const Ditem& item(hxint h) const { return items[static_cast<std::size_t>(h - 1)]; }
  Dprompt& prompt(hxint h) { return prompts[static_cast<std::size_t>(h - 1)]; }
  const Dprompt& prompt(hxint h) const { return prompts[static_cast<std::size_t>(h - 1)]; }
  // The record words in use (nodes 6, items 5, prompts 3 words each).
  hxint recwords() const;
  // A copy of the prompt chain from p, without values: its first prompt
  // (0 for none), or -1 when it would pass dlgrecwords.
  hxint copyprompts(hxint p);
};

// The most record words a description holds (nodes 6, items 5, prompts 3
// words each): a larger one, such as references copied over and over, is
// refused with status 10.
inline constexpr hxint dlgrecwords = 300000;

// The description section of a dialogue data file's text: its lines before
// the first blank one, each cut to width characters, with carriage returns
// among the first 50 read as blanks. Both readers of the files read it.
std::vector<std::string> dlgsection(std::string_view filetext, std::size_t width);

// The text with the letters a to z upper-cased (command names).
std::string dlgupper(std::string_view s);

// Reads the description of command cmd (upper-cased first) from the lines of
// a description section (records of 52 characters). A switch ("~") reads
// as the exclusive list "$" without an output code; with one, the entities
// of its alternative for that code take its place.
Ddesc dlgparse(const std::vector<std::string>& lines, std::string_view cmd, hxint outcode = 0);

// The report of a failed parse: for 1-8 "Error while parsing file (line n)"
// and the error's text; the texts of -1 and 9 with the name.
std::vector<std::string> dlgparsereport(const Ddesc& d);

}  // namespace hx
