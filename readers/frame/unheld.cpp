// The nodes passed over with their elements that nothing else holds: see
// unheld.h.
#include "readers/frame/unheld.h"

#include <algorithm>

namespace hx {

void Rdunheld::close() {
  std::sort(ids_.begin(), ids_.end());
  ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
  held_.assign(ids_.size(), 0);
}

void Rdunheld::hold(hxint id) {
  const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
  if (it != ids_.end() && *it == id) held_[static_cast<std::size_t>(it - ids_.begin())] = 1;
}

std::vector<hxint> Rdunheld::unheld() const {
  std::vector<hxint> out;
  for (std::size_t k = 0; k < ids_.size(); ++k)
    if (held_[k] == 0) out.push_back(ids_[k]);
  return out;
}

}  // namespace hx
