// The real-to-integer rule of the deck writers: see realint.h.
#include "output/realint.h"

#include <cmath>
#include <string>

#include "input/message.h"

namespace hx {

namespace {

// Below 2^63 - 1024, the largest double under the top of the range: the
// cast stays defined.
constexpr double top = 9.2e18;

}  // namespace

std::optional<hxint> realtoint(double v) {
  if (!(std::fabs(v) < top)) return std::nullopt;
  return v >= 0.0 ? static_cast<hxint>(std::trunc(v + 0.5)) : -static_cast<hxint>(std::trunc(-v + 0.5));
}

std::optional<hxint> realtointmarc(double v) {
  if (!(std::fabs(v) < top)) return std::nullopt;
  return static_cast<hxint>(std::round(v));
}

void Badvalues::report(std::string_view what) const {
  if (count > 0)
    putmsgtext(" warning - " + std::to_string(count) + " bad values of the " + std::string(what) +
               " written as unset fields");
}

}  // namespace hx
