// The materials of a writer's elements by slot: see matslots.h.
#include "output/matslots.h"

namespace hx {

hxint Matslots::add(hxint m) {
  if (lastslot_ != 0 && m == last_) return lastslot_;
  const auto [at, fresh] = slots_.try_emplace(m, size() + 1);
  if (fresh) mats_.push_back(m);
  last_ = m;
  lastslot_ = at->second;
  return lastslot_;
}

hxint Matslots::find(hxint m) const {
  if (lastslot_ != 0 && m == last_) return lastslot_;
  const auto at = slots_.find(m);
  return at == slots_.end() ? 0 : at->second;
}

}  // namespace hx
