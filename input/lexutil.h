// Lexical utilities and number conversion shared by the readers and parsers.
//
// Two families convert number texts. textnum/textreal/textreal2 convert a
// 24-character token correctly rounded (the operand readers use them);
// tokennum converts with the program's own digit-by-digit parsers
// (parsereal, parsereal2, parsereal3, parseint), whose last bits can differ;
// the expression scanners and several parsers rely on those.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr char tabchar = 9;

// Copies n characters turning A-Z into a-z (src may be dst).
void lowercopy(const char* src, char* dst, hxint n);
void lowerchar(const char& src, char& dst);
// Every tab among the n characters becomes a blank.
void tabtoblank(char* text, hxint n);
// Blanks columns from..to (1-based, inclusive) of a linelen-column line;
// columns outside 1..linelen are passed over.
void blankcols(char* line256, hxint from, hxint to);
// True for the letters that begin an exponent: e, E, d, D.
inline bool isexpletter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
// Copies a 24-character field without its leading blanks, blank-filled.
void leftjust24(char* dst, const char* src);

// The tokens of a card: runs of characters other than blanks and the
// delimiters, each delimiter other than a blank a token of its own; a "$"
// followed by a blank (or ending the card) ends it, and a card that begins
// with "c " or "$ " has none. At most max tokens (start from 0 and
// length), the count returned.
struct Linetoken {
  hxint start, len;
};
hxint linetokens(std::string_view card, std::string_view delims, Linetoken* out, hxint max);

// Integer value of a 24-character number token; status 0, or 1 when it is
// no number or its magnitude reaches 1.07e9. A real form is truncated.
void textnum(const char* text24, hxint& value, hxint& status);
// Real value of a 24-character number token (correctly rounded); status 0 or 1.
void textreal(const char* text24, double& value, hxint& status);
// Twin of textreal that reads every real form as a "d" field.
void textreal2(const char* text24, double& value, hxint& status);

// Digit-by-digit parsers over n characters of a classified number text.
void parsereal(const char* text, hxint n, double& x);
void parsereal2(const char* text, hxint n, double& x);
void parsereal3(const char* text, hxint n, double& x);
// Every digit counts; false (v unchanged past the digits that fit) when the
// value does not fit in 64 bits.
[[nodiscard]] bool parseint(const char* text, hxint n, hxint& v);

// Value of a number token of n characters: kind 1 a real, 2 an integer
// (ivalue; rvalue holds the same value), 3 a real by the alternative parsers,
// any other kind its natural type (class 4: ivalue and rvalue; else rvalue,
// ivalue 0). status 0, or 1 when it is no number (or, for kind 2, a value
// beyond 64 bits).
void tokennum(const char* text, hxint n, hxint kind, double& rvalue, hxint& ivalue,
              hxint& status);

// Correctly rounded conversions of a whole token (any length, no blanks):
// the integer of an integer form, or of a real form truncated toward zero,
// when it fits in 64 bits; the real of any number form.
[[nodiscard]] bool numtoint(std::string_view tok, hxint& value);
[[nodiscard]] bool numtoreal(std::string_view tok, double& value);
// The integer of a real as the operand readers give it: the value nudged by
// one rounding unit and truncated toward zero, saturated at the 64-bit limits.
// fits is false when the value lies beyond them (or is not a number).
hxint realtoint(double x, bool& fits);

}  // namespace hx
