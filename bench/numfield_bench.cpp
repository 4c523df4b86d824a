// Deck number fields against std::to_chars: 10^7 reals through the 10-, 16-
// and 20-column fields and through the shortest std::to_chars of the same
// values into a buffer, in one run.
//
// The values look like node coordinates of a mesh: most of them between
// -1000 and 1000 with about seven significant digits, some near zero and a
// few large or tiny ones that take the exponent forms.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/numfield.h"

namespace {

std::uint64_t state = 0x9E3779B97F4A7C15ull;
std::uint64_t next() {  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

using hxbench::seconds;

}  // namespace

int main() {
  constexpr std::size_t n = 10'000'000;
  std::vector<double> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double u = uniform();
    double x;
    if (u < 0.80)
      x = std::round((uniform() * 2000.0 - 1000.0) * 1e4) / 1e4;  // coordinates, 4 decimals
    else if (u < 0.95)
      x = uniform() * 2.0 - 1.0;  // full-precision values near zero
    else
      x = std::pow(10.0, uniform() * 24.0 - 12.0) * (uniform() < 0.5 ? -1 : 1);
    v[i] = x;
  }
  std::vector<char> out(n * 24, ' ');  // touched before any timing
  unsigned long long check = 0;
  auto sum = [&](std::size_t width) {
    for (std::size_t i = 0; i < n * width; i += 997) check += static_cast<unsigned char>(out[i]);
  };

  const double tc = seconds([&] {
    char* p = out.data();
    for (std::size_t i = 0; i < n; ++i) p = std::to_chars(p, p + 24, v[i]).ptr;
  });
  for (std::size_t i = 0; i < n * 20; i += 997) check += static_cast<unsigned char>(out[i]);

  struct Field {
    const char* name;
    void (*fn)(char*, double);
    std::size_t width;
    double rel, abs;  // the error a field of the width may have
  } fields[] = {{"realfmt10", hx::realfmt10, 10, 1e-3, 1e-7}, {"realfmt16", hx::realfmt16, 16, 1e-6, 1e-12},
                {"realfmt20", hx::realfmt20, 20, 1e-12, 1e-16}};
  std::printf("%zu values; std::to_chars (shortest): %.3f s, %.1f ns/value\n", n, tc,
              tc / n * 1e9);
  bool ok = true;
  for (const Field& f : fields) {
    const double t = seconds([&] {
      char* p = out.data();
      for (std::size_t i = 0; i < n; ++i, p += f.width) f.fn(p, v[i]);
    });
    sum(f.width);
    // Every 997th field read back: within what the width holds of the value.
    double worst = 0.0;
    for (std::size_t i = 0; i < n; i += 997) {
      char text[32] = {};
      std::memcpy(text, out.data() + i * f.width, f.width);
      const double back = std::strtod(text, nullptr);
      worst = std::max(worst, std::fabs(back - v[i]) / std::max(f.rel * std::fabs(v[i]), f.abs));
    }
    hxbench::check(worst <= 1.0, "%s: a field reads back %g times further from its value than it may", f.name,
                   worst);
    const double ratio = tc / t;
    std::printf("%-10s %.3f s, %.1f ns/value, speed %.2f x that of std::to_chars%s\n", f.name, t,
                t / n * 1e9, ratio, ratio >= 0.5 ? "" : "  (below one half)");
    ok = ok && ratio >= 0.5;
  }
  std::printf("(checksum %llu)\n", check);
  return ok ? hxbench::answerstatus() : 1;
}
