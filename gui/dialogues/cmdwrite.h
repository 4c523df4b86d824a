// The pieces of a command text rebuilt from a recorded command: the keyword,
// words, integers and reals as the command reader takes them, the region as
// typed, an expression turned back from its postfix tokens into infix text,
// a stored text. Every piece but the keyword starts with one blank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// A command's region as the region store keeps it: form 0 none, 1 a box
// (the six indices in box), 2 an index progression (its three lists).
struct Cmdregion {
  hxint form = 0;
  hxint box[6] = {};
  std::vector<hxint> lists[3];
};

// The entries the expression stack holds while a postfix text is turned.
inline constexpr hxint cmdexprstack = 100;

// A new text: the first word, "i" behind it for a progression (form 2).
void cmdkey(std::string& t, std::string_view word, hxint form);
// A blank and the text (only the blank for an empty text).
void cmdword(std::string& t, std::string_view text);
// A blank and each integer as the 10-character field writes it (asterisks
// when it does not fit) without its blanks.
void cmdints(std::string& t, const std::int64_t* values, hxint n);
void cmdint(std::string& t, hxint v);
// A blank and each real as its 12-character field writes it without its
// blanks (zero is "0.0").
void cmdreals(std::string& t, const double* values, hxint n);
void cmdreal(std::string& t, double v);
// The box's six integers, or the three lists each followed by ";".
void cmdregion(std::string& t, const Cmdregion& r);
// A blank and the infix text of the n postfix tokens (codes and values of
// the expression store): an operation's result is put in parentheses where
// it is an operand of an operator. False, and nothing appended, for a token
// that has no text, an operation short of operands, a stack past
// cmdexprstack entries or tokens that leave more than one result.
[[nodiscard]] bool cmdexpr(std::string& t, const std::int64_t* codes, const double* values, hxint n);
// The same over the expression of n tokens stored at start in the
// expression store (work array 43): the codes from start + 1, the values
// after them; false also when they lie outside the store.
[[nodiscard]] bool cmdexprat(std::string& t, hxint n, hxint start);
// The stored text at start of the expression store with a blank before it;
// " ;" for a start below 0. False when the text lies outside the store.
[[nodiscard]] bool cmdtext(std::string& t, hxint start);

}  // namespace hx
