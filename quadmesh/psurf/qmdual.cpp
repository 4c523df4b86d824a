// The records of a factor's dual: see qmdual.h.
#include "quadmesh/psurf/qmdual.h"

namespace hx {

bool Qmmeshnode::held() const {
  for (hxint j = 0; j < valence; ++j) {
    const std::size_t w = static_cast<std::size_t>(j / 32);
    if (w < mask.size() && ((mask[w] >> (31 - j % 32)) & 1u) != 0) return true;
  }
  return false;
}

}  // namespace hx
