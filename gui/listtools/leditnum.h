// The line-editing window's number entry: the automaton that lets a field
// hold only the beginning of a valid number (at most six significant
// mantissa digits, an exponent up to 37, 13 characters in all), and the
// conversion of a field's text.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

namespace numverdict {
inline constexpr hxint accepted = 0, refused = 1, complete = 2, bracket = 3;
}

class Numentry {
 public:
  static constexpr std::size_t capacity = 13;
  void reset() { *this = Numentry{}; }
  // A key offered: its verdict (a Return: complete when the field may end
  // here; "[" in an empty field: bracket).
  hxint offer(char key);
  // The last character taken back (refused in an empty field).
  hxint takeback();
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  hxint digits_ = 0, sig_ = 0, expdigits_ = 0;
  bool point_ = false, exp_ = false;
  char expfirst_ = 0;
};

// numentry(key, verdict, op): op 0 resets, -1 takes back the last
// character, 1 offers key; the verdicts of numverdict::.
void numentry(char key, hxint& verdict, hxint op);

// A field's text as a number: sign, digits with a point, an exponent; the
// mantissa to six significant digits; empty text 0.
double numtext2real(const char* text, hxint length);

// The per-run reset.
void leditnumreset();

}  // namespace hx
