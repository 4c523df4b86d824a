// The n-th counted coordinate triple: see nthtriple.h.
#include "merge/mesh/nthtriple.h"

namespace hx {

// Finds an entry by its place among those the running count accepts, in one pass that stops at the
// match.
bool nthtriple(std::span<const double> x, std::span<const double> y, std::span<const double> z, hxint count,
               std::span<const double> limits, hxint n, double triple[3]) {
  if (count < 0 || n < 1) return false;
  const auto m = static_cast<std::size_t>(count);
  if (m > x.size() || m > y.size() || m > z.size() || m > limits.size()) return false;
  hxint c = 0;
  for (std::size_t e = 0; e < m; ++e) {
    // With limits 1, 1, 2 the second entry is skipped, as 1 does not exceed the count 1, so n = 2
    // gives the third.
    if (!(limits[e] > static_cast<double>(c))) continue;
    if (++c == n) {
      triple[0] = x[e];
      triple[1] = y[e];
      triple[2] = z[e];
      return true;
    }
  }
  return false;
}

}  // namespace hx
