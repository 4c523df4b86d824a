// The messages of one kind given many times: see warnlimit.h.
#include "input/warnlimit.h"

#include <algorithm>

namespace hx {

bool Warnlimit::take() {
  countmsg(kind_);
  count_ = satadd(count_, 1);
  return count_ <= printed;
}

void Warnlimit::warn(std::string_view line) {
  if (take()) say(line);
}

void Warnlimit::countmore(hxint n) {
  countmsg(kind_, n);
  count_ = satadd(count_, std::max<hxint>(n, 0));
}

void Warnlimit::close(std::string_view text) const {
  if (over()) say(std::string(text) + notprinted());
}

std::string Warnlimit::notprinted() const { return hx::notprinted(count_, printed); }

std::string notprinted(hxint count, hxint shown) {
  return count > shown ? ", " + std::to_string(count - shown) + " not printed" : std::string();
}

}  // namespace hx
