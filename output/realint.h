// The one rule by which the deck writers take an integer field from a real
// word: halves away from zero (trunc(v + 0.5) for v >= 0, symmetric below),
// and no integer at all for a NaN or a value past the range of an integer,
// which a writer counts as a bad value and writes as an unset field. The
// MARC material blocks take the nearest integer instead (`realtointmarc`).
#pragma once

#include <optional>
#include <string_view>

#include "core/types.h"

namespace hx {

// v + 0.5 cut toward zero for v >= 0; -((-v) + 0.5 cut) below 0 (so -1.0
// gives -1 and -2.7 gives -3).
std::optional<hxint> realtoint(double v);
// The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3).
std::optional<hxint> realtointmarc(double v);

// The bad values of one writer: counted, told once at its end.
struct Badvalues {
  hxint count = 0;
  std::optional<hxint> take(double v) {
    const std::optional<hxint> k = realtoint(v);
    if (!k) ++count;
    return k;
  }
  // " warning - N bad values of the <what> written as unset fields", when any.
  void report(std::string_view what) const;
};

}  // namespace hx
