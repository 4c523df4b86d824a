// Bucket grids of the projection, first form: the table of bit-reversed
// bytes they read.
#pragma once

#include <array>
#include <cstdint>

namespace hx {

namespace bitrevdetail {
constexpr std::array<std::int64_t, 256> make() {
  std::array<std::int64_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    int r = 0;
    for (int b = 0; b < 8; ++b)
      if ((i >> b) & 1) r |= 1 << (7 - b);
    t[i] = static_cast<std::int64_t>(r) << 23;
  }
  return t;
}
}  // namespace bitrevdetail

// Entry i holds i with its eight bits reversed, shifted left by 23 bits (the
// position where the grids combine it), fixed when the program is built.
inline constexpr std::array<std::int64_t, 256> bitrevtab = bitrevdetail::make();

}  // namespace hx
