// Number fields of the foreign files' cards. A fixed-column field reads as
// a formatted read takes it: its blanks are ignored, a field of blanks is
// 0, an integer is a sign and digits (64 bits), a real a mantissa with or
// without a point and an exponent introduced by e, E, d or D or by its sign
// alone ("1.5-3"), read as written (no implied decimal point). A value of a
// free-format card is its token, an integer form or a real form.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Columns from..from + width - 1 (from 1) of a card, cut at its end.
inline std::string_view cardcols(std::string_view card, std::size_t from, std::size_t width) {
  if (from < 1 || from > card.size()) return {};
  return card.substr(from - 1, width);
}

// False when the field is no number of the kind (v then 0).
[[nodiscard]] bool cardint(std::string_view field, hxint& v);
[[nodiscard]] bool cardreal(std::string_view field, double& v);
// An integer field of a free-format card: the integer form, or a real form
// truncated when its magnitude is below 1.07e9.
[[nodiscard]] bool freeint(std::string_view token, hxint& v);

// True when the field holds nothing but blanks.
bool cardblank(std::string_view field);

}  // namespace hx
