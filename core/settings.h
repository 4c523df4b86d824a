// The settings table: 55 numbered 8-byte settings shared between subsystems.
// A slot holds an integer or a double; its users agree on which.
#pragma once

#include <bit>
#include <cstdint>

#include "core/types.h"

namespace hx {

struct Parmtab {
  std::int64_t slot[55] = {};
};
inline Parmtab parmtab;

// Slot k (1..55) as an integer or as a double.
inline hxint parmget(hxint k) { return parmtab.slot[k - 1]; }
inline double parmgetr(hxint k) { return std::bit_cast<double>(parmtab.slot[k - 1]); }
// Stores v's 8 bytes in slot k (parmsetr for the real slots).
inline void parmset(hxint k, hxint v) { parmtab.slot[k - 1] = v; }
inline void parmsetr(hxint k, double v) { parmtab.slot[k - 1] = std::bit_cast<std::int64_t>(v); }

}  // namespace hx
