// Fixed-width text helpers: the integer and real edit fields of messages and
// decks (a value that does not fit fills its field with asterisks), blank-
// padded fields, blanks squeezed in place and the comparison of
// 8-character command words.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// v right-justified in w columns; w asterisks when it does not fit.
std::string fmti(hxint v, int w);
// v right-justified in at least w columns, widened to all its digits where
// it needs more: the integer fields of messages, which name the whole
// number (a deck's fixed field takes fmti).
std::string msgi(hxint v, int w);
// fmti with its leading blanks as zeros ("0007"), for counts and numbers in
// file names.
std::string fmtiz(hxint v, int w);

// A message longer than width characters cut after the last ", " that
// leaves a line within it, each line after the first begun with lead (" warning   "):
// the lines of a list that goes on past the terminal's line.
std::vector<std::string> cutlist(std::string text, std::size_t width, std::string_view lead);
// v with d decimals right-justified in w columns (fixed notation, the point always
// shown: 123 with d = 0 is "123."); asterisks when too wide.
std::string fmtf(double v, int w, int d);
// v in exponent form 0.ddddE+xx (d digits) right-justified in w columns; asterisks when too wide.
std::string fmte(double v, int w, int d);

// v in scaled exponent form d.dddE+xx (one digit before the point, d after)
// right-justified in w columns; a three-digit exponent drops its letter
// (d.ddd+xxx); letter 'D' gives the D form. Asterisks when too wide.
std::string fmtpe(double v, int w, int d, char letter = 'E');

// fmti and fmtpe written at out, exactly w characters (w at least 1),
// for a writer that builds its line in place; the end of what was written.
char* putiw(char* out, hxint v, int w);
char* putpe(char* out, double v, int w, int d, char letter = 'E');

// The general form Gw.d: a value that rounds to d significant digits within
// 0.1 and 10^d is written in fixed point in w - 4 columns with the decimals
// that leave d significant digits, followed by four blanks; zero with d - 1
// decimals and four blanks; any other value in the exponent form (0.ddd
// with fmte, or one digit before the point with fmtpe when scaled, the 1P
// scale factor).
std::string fmtg(double v, int w, int d, bool scaled = false);

// Copies text into a field of width characters, blank-padded and cut at width.
void putfield(char* field, std::size_t width, std::string_view text);
// The field's length without its trailing blanks.
std::size_t trimlen(const char* field, std::size_t width);
inline std::string_view trimmed(const char* field, std::size_t width) {
  return std::string_view(field, trimlen(field, width));
}
// A count of things in a message: "1 CQUAD9 entry", "12 CQUAD9 entries".
std::string counted(hxint n, std::string_view one, std::string_view many);
// The parts of a list in a message: "a", "a and b", "a, b and c".
std::string andlist(std::span<const std::string> parts);

// The name without blanks, each "_" as a blank; len the characters written.
// (The text of a card assembled with "_" for its blanks.)
void unscorename(const char* name, hxint n, char* out, hxint& len);
// The name without blanks, its other characters ("_" among them) as they
// are: a user's name as a deck writes it.
std::string blankless(std::string_view name);

// In place over the n characters of text: squeezeblanks drops the leading
// blanks and makes every run of blanks one blank, blanking what follows,
// and returns the new length (with one trailing blank when the text ended
// in blanks after a word); stripblanks moves the non-blank characters to
// the front in order and returns their count, the rest left as it was.
hxint squeezeblanks(char* text, hxint n);
hxint stripblanks(char* text, hxint n);

// An 8-character blank-padded command word in the caller's buffer, as the
// readers fill it (Wordspan) and the command loops judge it (Wordview): a
// buffer of any other size does not convert.
using Wordspan = std::span<char, 8>;
using Wordview = std::span<const char, 8>;

// True when the 8-character blank-padded word equals the keyword (padded to 8).
bool wordis(const char* word8, std::string_view keyword);
inline bool wordis(Wordview word, std::string_view keyword) { return wordis(word.data(), keyword); }
// True when the word equals one of the keywords.
bool wordin(const char* word8, std::initializer_list<std::string_view> keywords);
inline bool wordin(Wordview word, std::initializer_list<std::string_view> keywords) {
  return wordin(word.data(), keywords);
}

// A keyword and the code it stands for, in tables of command words.
template <class T = hxint>
struct Wordcode {
  std::string_view word;
  T code;
};
// The code of the first entry whose keyword the word equals; T{} (0) when none does.
template <class T, std::size_t N>
T wordcode(const char* word8, const Wordcode<T> (&table)[N]) {
  for (const Wordcode<T>& e : table)
    if (wordis(word8, e.word)) return e.code;
  return T{};
}
template <class T, std::size_t N>
T wordcode(Wordview word, const Wordcode<T> (&table)[N]) {
  return wordcode(word.data(), table);
}

}  // namespace hx
