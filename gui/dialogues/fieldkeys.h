// The checks of the keys typed into a dialogue entry: a plain number, or an
// item that begins with "[" (a bracketed expression over numbers,
// parameters and functions) or "%" (a parameter reference). Syntax only:
// nothing is looked up or evaluated here.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint numtextchars = 20;  // characters of the number text
inline constexpr hxint fnstackmax = 10;    // open functions an expression may hold

struct Numcheck {
  std::string text;   // the characters taken (an exponent letter as "e")
  hxint p = 1;        // the next position
  hxint mantissa = 0; // mantissa digits
  bool point = false, exponent = false;
  hxint epos = 0;     // position of the exponent letter
  hxint edigits = 0;  // exponent digits
  char efirst = 0;    // the first exponent digit
};
struct Fnname {
  std::string letters;  // at most five
  bool whole = false;   // the letters form a whole name
};
struct Fnopen {
  hxint code = 0;   // argument class: 1, 2, 3, 10 or 20
  hxint depth = 0;  // the depth its "(" opened
};
struct Exprcheck {
  bool atstart = false, afteropen = false, aftercomma = false;
  hxint afterop = 0;  // 1 after "*" or a "-" operator or leading minus; 2 after "+", "/", "^", "**"
  bool innum = false, inparam = false, inname = false, afterclose = false;
  hxint depth = 0;
  std::vector<Fnopen> fns;  // the open functions, the innermost last
  bool closed = false;      // the "]" was taken
  bool pctitem = false;     // the item began with "%"
  hxint fncode() const { return fns.empty() ? 0 : fns.back().code; }
  hxint fndepth() const { return fns.empty() ? 0 : fns.back().depth; }
};
// The checkers' states with what they share with the entry: its numeric
// mode (a plain number being typed) and whether it holds a single item.
struct Fieldcheck {
  Numcheck num;
  Exprcheck expr;
  Fnname fn;
  bool nummode = true;
  bool oneitem = false;
};

// True for the value codes of a number entry holding an expression or a
// parameter (one item, not a number list).
bool dlgoneitem(hxint valuecode);

// Number checker: mode 0 resets it; mode -1 recounts the text already put
// in num.text up to position status - 1 (status 1 for the empty number);
// mode 1 checks the key: status 0 taken, 1 refused, 2 complete (carriage
// return), 3 "[" or 4 "%" as the first character (not stored).
void numfieldkey(Fieldcheck& c, int key, hxint& status, int mode);

// Expression checker: mode 0 starts an item with the key, mode 1 goes on.
// With text the characters are checked in turn instead of the key, up to the
// first refused one, whose position (from 1) comes back in length. status:
// 0 taken, 1 refused, 2 the closing "]" taken, 3 the item finished in a
// one-item entry. A refused key changes no state.
void dlgfieldkey(Fieldcheck& c, int key, int mode, hxint& status, const std::string& text, hxint& length);

// Function names: mode 0 starts a name with the key, mode 1 adds it; key 8
// removes the last letter (status -1 when none), key 0 re-checks the
// letters. status 0 taken, 1 refused.
void fnnamekey(Fieldcheck& c, int key, int mode, hxint& status);
// The argument class of the name held; status 1 and class 0 when the
// letters are no whole name.
hxint fnargcode(const Fieldcheck& c, hxint& status);

}  // namespace hx
