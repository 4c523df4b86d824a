// The tick values of the coordinate axes: see ticks.h.
#include "graphics/view/ticks.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// The raw step g is a ninth of the mean extent for three axes and 1/4.5 of it for two; its power
// of ten serves all axes. With three axes of -50..50, g = 300/27 = 11.1, the exponent is 1 and the
// step 2, giving ticks -4, -2, 0, 2, 4.
Axisticks tickvalues(const double* lo, const double* hi, int axes, double divisor) {
  Axisticks t;
  double sum = 0.0;
  for (int a = 0; a < axes; ++a) sum += hi[a] - lo[a];
  const double g = sum / divisor;
  if (!(g > 0.0) || !std::isfinite(g)) return t;
  const double e = std::floor(std::log10(g));
  t.exponent = e;
  const double u = std::pow(10.0, e);
  const hxint m = static_cast<hxint>(g / u + 1.000001);
  for (int a = 0; a < axes; ++a) {
    // An axis much longer than the mean takes a tenth of its own extent as the least step, so its
    // ticks fit in ticksmax.
    const hxint n = std::max(m, static_cast<hxint>((hi[a] - lo[a]) * 0.1 / u + 1.000001));
    hxint k = n;
    if (n == 3 || n == 4) k = 5;
    else if (n >= 6 && n <= 9) k = 10;
    else if (n >= 11 && n <= 20) k = 20;
    else if (n >= 21) k = 30;
    const double dk = static_cast<double>(k);
    const double low = lo[a] / u, high = hi[a] / u;
    double v;
    if (lo[a] <= 0.0 && 0.0 <= hi[a]) {
      v = 0.0;
    } else {
      // Starts on a multiple of the step above the middle; the walk down then finds the lowest
      // tick.
      const double mid = 0.5 * (lo[a] + hi[a]);
      // int() of the quotient: towards zero.
      v = std::trunc(std::trunc(mid / u) / dk) * dk + dk;
    }
    if (v < low) continue;
    // The relative floor keeps the step above rounding; otherwise v - down could equal v and the
    // loop would not end.
    const double down = std::max(dk, std::fabs(low) * 1e-7);
    while (v - down > low) v -= down;
    const double up = std::max(dk, std::fabs(high) * 1e-7);
    while (v < high && t.count[a] < ticksmax) {
      t.ticks[a][t.count[a]++] = static_cast<hxint>(std::lround(v));
      v += up;
    }
  }
  return t;
}

}  // namespace

Axisticks tickvalues3(const double lo[3], const double hi[3]) { return tickvalues(lo, hi, 3, 27.0); }
Axisticks tickvalues2(const double lo[2], const double hi[2]) { return tickvalues(lo, hi, 2, 9.0); }

}  // namespace hx
