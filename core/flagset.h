// A set of the flags of an enumeration, a bit a flag, in as many 64-bit
// words as its largest flag needs: the capabilities of a code, the kinds of
// record its deck writes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace hx {

template <class Flag, int Words = 1>
class Flagset {
 public:
  constexpr Flagset() = default;
  constexpr Flagset(std::initializer_list<Flag> flags) {
    for (Flag f : flags) add(f);
  }
  constexpr bool has(Flag f) const { return (bits_[word(f)] & bit(f)) != 0; }
  constexpr bool any() const {
    for (const std::uint64_t w : bits_)
      if (w != 0) return true;
    return false;
  }
  constexpr void add(Flag f) { bits_[word(f)] |= bit(f); }
  // The flags of both.
  constexpr Flagset operator|(const Flagset& o) const {
    Flagset s = *this;
    for (int w = 0; w < Words; ++w) s.bits_[w] |= o.bits_[w];
    return s;
  }
  // The flags of this one that o has not.
  constexpr Flagset operator-(const Flagset& o) const {
    Flagset s = *this;
    for (int w = 0; w < Words; ++w) s.bits_[w] &= ~o.bits_[w];
    return s;
  }
  // Every flag below end.
  static constexpr Flagset below(Flag end) {
    Flagset s;
    for (int f = 0; f < static_cast<int>(end); ++f) s.add(static_cast<Flag>(f));
    return s;
  }

 private:
  static constexpr std::size_t word(Flag f) { return static_cast<std::size_t>(static_cast<int>(f) / 64); }
  static constexpr std::uint64_t bit(Flag f) { return std::uint64_t{1} << (static_cast<int>(f) % 64); }
  std::array<std::uint64_t, Words> bits_{};
};

}  // namespace hx
