// A command text read against its description: which list items it
// chooses and which value each entry prompt takes, found by a walk over the
// description that backs out of an item whose suboptions do not fit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "gui/dialogues/dlgparse.h"

namespace hx {

// Token kinds: an option word, a number, a number list, a string.
enum class Dtok : char { option = 'o', number = 'n', list = 'l', string = 's' };

struct Dtoken {
  bool ok = false;       // false at the end of the text or for a token of the wrong form
  std::string text;      // the token as stored
  std::size_t next = 0;  // the position after it (0-based)
};
// The token of the kind at position pos of text, blanks and newlines before
// it skipped.
Dtoken dlgtoken(Dtok kind, std::string_view text, std::size_t pos);

// The option words of name read against those of the text from pos:
// nomatch when one differs or the text ends first, empty for an empty name,
// else the position after the last word matched.
struct Dnamematch {
  enum Kind { nomatch, empty, matched } kind = nomatch;
  std::size_t next = 0;
};
Dnamematch dlgmatchname(std::string_view name, std::string_view text, std::size_t pos);

// Match statuses besides the parser's own.
namespace dmatch {
inline constexpr hxint noword = 101;  // the text has no first word
inline constexpr hxint nofit = 102;   // the text does not fit the description
}  // namespace dmatch

// The deepest nesting of suboptions a match follows, and the most nodes on
// its path: a text needing more does not fit.
inline constexpr std::size_t dlgmatchdepth = 2000;
inline constexpr std::size_t dlgmatchpath = 30000;

struct Dmatched {
  hxint status = dmatch::noword;
  Ddesc desc;  // with the chosen items (states 3 and 4) and the prompts' values
};
// Reads the command text against the description of its first word in the
// lines of a description section.
Dmatched dlgmatch(const std::vector<std::string>& lines, std::string_view text);

}  // namespace hx
