// Compiled formulas evaluated at 10^7 points: a node condition in x, y and
// z through expreval and a load curve in u through exprevalx, each compiled
// once from command text as a command would.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "input/cmdline.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "tests/input/exprtest.h"

namespace {

using hxbench::seconds;

// Puts text in place as the current command line first, since exprparse is handed no text of its
// own and takes the formula from there. The names come packed in fields of eight characters,
// blank-padded, so three names make a string of 24. On an error the message is printed and c must
// not be evaluated.
bool compile(const char* text, const char* names, hx::hxint nnames, hx::Exprcode& c) {
  hxtest::setline(text);
  hx::hxint err = 0, lasttok = 0;
  hx::exprparse(names, nnames, c.ops, c.consts, c.nops, err, lasttok);
  if (err != 0) std::printf("compilation of \"%s\" failed: %lld\n", text, static_cast<long long>(err));
  return err == 0;
}

}  // namespace

int main() {
  constexpr long n = 10'000'000;
  const char* node = "sqrt(x*x + y*y) * cos(z) + 0.5 * (x - 1) ** 2 - max(x, y, z) / 3";
  const char* curve = "1000 * (1 - exp(-u / 0.002)) * sin(u * 3600) + u ** 3";
  hx::Exprcode nc, cc;
  if (!compile(node, "x       y       z       ", 3, nc) || !compile(curve, "u       ", 1, cc)) return 1;

  std::vector<double> x(n), y(n), z(n);
  // The periods 1009, 997 and 991 are different primes, so no triple (x, y, z) comes twice within
  // the 10^7 points. At k = 1009 x is back at -10 while y stands at -5 + 10 * 12 / 997, about
  // -4.88.
  for (long k = 0; k < n; ++k) {
    x[k] = -10.0 + 20.0 * static_cast<double>(k % 1009) / 1009.0;
    y[k] = -5.0 + 10.0 * static_cast<double>(k % 997) / 997.0;
    z[k] = 360.0 * static_cast<double>(k % 991) / 991.0;
  }
  double sum = 0.0;
  const double tn = seconds([&] {
    // Cleared inside the timed body, so that the checksum covers one pass however often the body
    // is run.
    sum = 0.0;
    for (long k = 0; k < n; ++k) {
      double r = 0.0;
      hx::expreval(r, x[k], y[k], z[k], 0, 0, 0, 0, 0, 0, nc.ops, nc.consts, nc.nops);
      sum += r;
    }
  });
  std::printf("expreval   %2lld codes: %ld points in %.3f s: %.3g points per second (checksum %.6g)\n",
              static_cast<long long>(nc.nops), n, tn, static_cast<double>(n) / tn, sum);
  const double tc = seconds([&] {
    sum = 0.0;
    for (long k = 0; k < n; ++k) {
      double r = 0.0;
      hx::hxint err = 0;
      // u runs from 0 to just under 1. The error is not looked at here; the untimed pass below
      // checks it at its sample points.
      hx::exprevalx(static_cast<double>(k) * 1e-7, cc.ops, cc.consts, cc.nops, r, err);
      sum += r;
    }
  });
  std::printf("exprevalx  %2lld codes: %ld points in %.3f s: %.3g points per second (checksum %.6g)\n",
              static_cast<long long>(cc.nops), n, tc, static_cast<double>(n) / tc, sum);
  // The answers at every 1000th point against the same formulas in C++
  // (the trigonometric functions of the language take degrees).
  const double deg = std::acos(-1.0) / 180.0;
  double worst = 0.0;
  for (long k = 0; k < n; k += 1000) {
    double r = 0.0;
    hx::expreval(r, x[k], y[k], z[k], 0, 0, 0, 0, 0, 0, nc.ops, nc.consts, nc.nops);
    // At k = 0 the point is (-10, -5, 0): sqrt(125) * 1 + 0.5 * 121 - 0 / 3, about 71.68.
    const double want = std::sqrt(x[k] * x[k] + y[k] * y[k]) * std::cos(z[k] * deg) +
                        0.5 * (x[k] - 1) * (x[k] - 1) - std::max({x[k], y[k], z[k]}) / 3;
    // Relative where the wanted value exceeds 1 in size and absolute below that, so values near a
    // zero crossing do not inflate the difference.
    worst = std::max(worst, std::fabs(r - want) / std::max(1.0, std::fabs(want)));
    const double u = static_cast<double>(k) * 1e-7;
    hx::hxint err = 0;
    hx::exprevalx(u, cc.ops, cc.consts, cc.nops, r, err);
    const double wantc = 1000 * (1 - std::exp(-u / 0.002)) * std::sin(u * 3600 * deg) + u * u * u;
    hxbench::check(err == 0, "exprevalx at u = %g: error %lld", u, static_cast<long long>(err));
    worst = std::max(worst, std::fabs(r - wantc) / std::max(1.0, std::fabs(wantc)));
  }
  hxbench::check(worst < 1e-9, "the formulas differ from their C++ values by %g", worst);
  return hxbench::answerstatus();
}
