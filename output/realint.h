// The one rule by which the deck writers take an integer field from a real
// word: halves away from zero (trunc(v + 0.5) for v >= 0, symmetric below),
// and no integer at all for a NaN or a value past the range of an integer,
// which a writer counts as a bad value and writes as an unset field.
#pragma once

#include <optional>
#include <string_view>

#include "core/types.h"

namespace hx {

std::optional<hxint> realtoint(double v);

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
