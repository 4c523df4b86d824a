// The tokens of the free-format IGES sections: a line split into
// delimiters, values and Hollerith strings, a cursor that walks them across
// line ends, and the readers of a run of integers, reals or one string from
// that stream, with the reader's checks and messages.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint igeslinemax = 257;   // a global line with the text carried into it
inline constexpr hxint igesstrmax = 1000;   // the longest Hollerith string
inline constexpr hxint igeslineend = 10;    // the line source's status at the end of the file

enum class Igestokkind : unsigned char { delim, value, string };
// A token: its first column (1-based; a string's first character, after
// the H) and its length (a string's declared character count).
struct Igestoken {
  Igestokkind kind = Igestokkind::value;
  hxint col = 0;
  hxint len = 0;
};

// The token stream of one section.
struct Igeslex {
  // The next line (its 80 columns, carriage returns blanked): 0, or
  // igeslineend at the end of the file or on a read error.
  std::function<hxint(std::string& line)> nextline;
  std::string line;   // the current line (column k at k - 1)
  char pdelim = ',', rdelim = ';';
  char letter = 'p';  // the section letter continuation lines must carry
  hxint limit = 64;   // 72 in the global section, 64 in the parameter section
  bool global = false;
  std::vector<Igestoken> toks;
  std::size_t cursor = 0;  // the next token
  hxint joined = 0;        // characters carried in front of the current line
  hxint carrycount = 0;    // the character count of a global string being carried
  hxint errcol = 1;        // the column of the token being read (1 after a line is read)
  // The lines the file can still give (from its size): a count read from
  // the file sizes no more than they can hold.
  hxint linesleft = INT64_MAX;
};

// Splits columns first..limit of a line. A Hollerith count above 1000
// fails at once (" error - IGES file with Hollerith too long"); a string
// that runs past the line ends it (the rest lies on the next lines).
[[nodiscard]] Status igestokens(std::string_view line, hxint first, hxint limit, char pdelim, char rdelim,
                                std::vector<Igestoken>& toks);
// Puts the cursor on a token, reading lines as needed: 0; 4 a line of
// another section; 5 the carried text too long for the line; 6 a Hollerith
// count too long; or the line source's status.
hxint igesnexttok(Igeslex& lex);

inline constexpr hxint igesint = 1, igesreal = 2, igesdouble = 3;
// Reads count values of a kind into dest (integers as such, reals by their
// bits): value, delimiter, value ... An omitted value gives 0 unless
// keep, which leaves the word as the caller set it. count becomes the
// values not read; recended is set when the record delimiter came first.
// A failure has its message and sets the tables' readfail.
[[nodiscard]] Status igesvalues(Igeslex& lex, bool& recended, bool keep, std::span<std::int64_t> dest,
                                hxint& count, hxint kind);
// One string parameter of the parameter section (empty when omitted);
// igesgstring the global-section form, whose string is wholly on the line.
[[nodiscard]] Status igesstring(Igeslex& lex, std::string& out, bool& recended);
[[nodiscard]] Status igesgstring(Igeslex& lex, std::string& out, bool& recended);
void igessetdelims(Igeslex& lex, char pdelim, char rdelim);

// A reader message: " " and its text, then the input-error report with the
// caret under column col of the IGES line in the command-line buffer.
void igeserr(std::string_view text, hxint col);

}  // namespace hx
