// Number forms and text splitting: the classification of a text as a number
// form and the splitting of texts into items for the expression parsers and
// for data cards. No state.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Number classes of numclass.
inline constexpr hxint numnone = 1;       // no number
inline constexpr hxint numpoint = 2;      // real with a decimal point, no exponent
inline constexpr hxint numexp = 3;        // real with an "e" exponent
inline constexpr hxint numint = 4;        // integer (sign and digits)
inline constexpr hxint numpointwhole = 5; // as 2, with a whole value
inline constexpr hxint numexpwhole = 6;   // as 3, with a whole value
inline constexpr hxint numdexp = 7;       // real with a "d" exponent

// The number class of text[0..n), looked at up to its first blank.
hxint numclass(const char* text, hxint n);
inline hxint numclass(std::string_view s) {
  return numclass(s.data(), static_cast<hxint>(s.size()));
}

bool isdigitch(char c);
// True for the 13 expression delimiters: blank ; = + * - / , ( ) [ ] ^
bool exprdelim(char c);
// The first min(n, 24) characters of text from column start (1-based) into
// the 24-character field out, blank-filled.
void token24(const char* text, hxint start, hxint n, char* out);
// Characters before the first blank, or n when there is none.
hxint wordlen(const char* text, hxint n);

// Splits a linelen-column text into items: start columns (1-based) and lengths
// into start[] and len[] (room for linelen each), their number into count.
// Blanks separate items; each delimiter character is an item of its own
// ("**" one item of two); an exponent sign split off a number is joined back.
void exprsplit(const char* text, std::string_view delims, hxint* start, hxint* len, hxint& count);
// The same over columns 1..n-1 of a card of n columns (room for n items).
void cardsplit(const char* text, hxint n, std::string_view delims, hxint* start, hxint* len,
               hxint& count);
// Splits a data list: items separated by blanks and one ",", "/" an item of
// its own, ",," an empty item. Items go into 24-character fields items[0..),
// their lengths into len[]; at most m items.
void listsplit(const char* text, hxint n, hxint m, char (*items)[24], hxint* len, hxint& count);

}  // namespace hx
