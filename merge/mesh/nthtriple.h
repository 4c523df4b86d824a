// The coordinates of the n-th counted entry of three parallel coordinate
// lists: a merged node's coordinates found by its number.
#pragma once

#include <span>

#include "core/types.h"

namespace hx {

// Walks entries 1..count of x, y, z with a running count from 0 that
// advances at each entry whose limit exceeds it; the entry where the count
// reaches n gives triple. false (triple untouched) when the count never
// reaches n, or count exceeds the lists.
[[nodiscard]] bool nthtriple(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                             hxint count, std::span<const double> limits, hxint n, double triple[3]);

}  // namespace hx
