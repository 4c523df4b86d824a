// The natural cubic spline of the 3D curves (chord-length knots, the second
// derivatives of all three coordinates, the evaluation with a remembered
// interval) through n points, fitted once and evaluated at m parameters,
// against GSL's natural cubic spline (one gsl_spline a coordinate on the same
// knots, each with its accelerator), in the same run. The parameters run once
// along the curve in order; then a tenth of them in a shuffled order, where
// every evaluation bisects. n = 10^6 and m = 10^7 by default, or n and m from
// the command line. GSL is used by this benchmark only.
#include <gsl/gsl_errno.h>
#include <gsl/gsl_spline.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "geometry/curves/splines.h"

namespace {

using hx::hxint;

// A helix whose steps vary along it, and the chord lengths as its knots.
struct Curve {
  std::vector<double> t, p, xyz[3];
  explicit Curve(hxint n) : t(static_cast<std::size_t>(n)), p(static_cast<std::size_t>(3 * n)) {
    double s = 0.0;
    for (hxint i = 0; i < n; ++i) {
      s += 1e-4 * (1.0 + 0.5 * std::sin(0.001 * static_cast<double>(i)));
      const auto q = static_cast<std::size_t>(3 * i);
      p[q] = 2.0 * std::cos(s);
      p[q + 1] = 2.0 * std::sin(s);
      p[q + 2] = 0.3 * s;
    }
    t[0] = 0.0;
    for (std::size_t i = 1; i < t.size(); ++i) {
      const double dx = p[3 * i] - p[3 * i - 3], dy = p[3 * i + 1] - p[3 * i - 2], dz = p[3 * i + 2] - p[3 * i - 1];
      t[i] = t[i - 1] + std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    for (int c = 0; c < 3; ++c) {
      xyz[c].resize(t.size());
      for (std::size_t i = 0; i < t.size(); ++i) xyz[c][i] = p[3 * i + static_cast<std::size_t>(c)];
    }
  }
};

struct Ours {
  std::vector<double> d, u;
  void fit(const Curve& c) {
    const auto n = static_cast<hxint>(c.t.size());
    d.resize(c.p.size());
    u.resize(c.p.size());
    const double natural[3] = {hx::splnotgiven, hx::splnotgiven, hx::splnotgiven};
    hx::splinexyz(c.t.data(), c.p.data(), n, natural, natural, d.data(), u.data());
  }
  void eval(const Curve& c, const std::vector<double>& at, std::vector<double>& out) const {
    hx::Splinterval iv;
    const auto n = static_cast<hxint>(c.t.size());
    for (std::size_t k = 0; k < at.size(); ++k) hx::splintxyz(iv, c.t.data(), c.p.data(), d.data(), n, at[k], &out[3 * k]);
  }
};

struct Gsl {
  gsl_spline* s[3] = {nullptr, nullptr, nullptr};
  gsl_interp_accel* a[3] = {nullptr, nullptr, nullptr};
  explicit Gsl(std::size_t n) {
    for (int c = 0; c < 3; ++c) {
      s[c] = gsl_spline_alloc(gsl_interp_cspline, n);
      a[c] = gsl_interp_accel_alloc();
    }
  }
  ~Gsl() {
    for (int c = 0; c < 3; ++c) {
      gsl_spline_free(s[c]);
      gsl_interp_accel_free(a[c]);
    }
  }
  Gsl(const Gsl&) = delete;
  Gsl& operator=(const Gsl&) = delete;
  void fit(const Curve& c) {
    for (int k = 0; k < 3; ++k) gsl_spline_init(s[k], c.t.data(), c.xyz[k].data(), c.t.size());
  }
  void eval(const std::vector<double>& at, std::vector<double>& out) const {
    for (int c = 0; c < 3; ++c) gsl_interp_accel_reset(a[c]);
    for (std::size_t k = 0; k < at.size(); ++k)
      for (int c = 0; c < 3; ++c) out[3 * k + static_cast<std::size_t>(c)] = gsl_spline_eval(s[c], at[k], a[c]);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const hxint n = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
  const hxint m = argc > 2 ? std::atoll(argv[2]) : 10'000'000;
  gsl_set_error_handler_off();
  Curve c(n);
  // In order along the curve (ends included), then the same shuffled.
  std::vector<double> ordered(static_cast<std::size_t>(m));
  const double T = c.t.back();
  for (hxint k = 0; k < m; ++k) ordered[static_cast<std::size_t>(k)] = T * static_cast<double>(k) / static_cast<double>(m - 1);
  std::vector<double> shuffled = ordered;
  std::uint64_t r = 88172645463325252ull;
  for (std::size_t k = shuffled.size(); k > 1; --k) {
    r ^= r << 13, r ^= r >> 7, r ^= r << 17;
    std::swap(shuffled[k - 1], shuffled[r % k]);
  }
  shuffled.resize(shuffled.size() / 10);
  Ours ours;
  Gsl gsl(c.t.size());
  const double fo = hxbench::seconds([&] { ours.fit(c); });
  const double fg = hxbench::seconds([&] { gsl.fit(c); });
  // The curve's size: the diagonal of its points' box.
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (std::size_t i = 0; i < c.t.size(); ++i)
    for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], c.xyz[d][i]), hi[d] = std::max(hi[d], c.xyz[d][i]);
  const double size = std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                                (hi[2] - lo[2]) * (hi[2] - lo[2]));
  std::printf("natural cubic spline through %lld points, %lld evaluations of x, y, z\n", static_cast<long long>(n),
              static_cast<long long>(m));
  std::printf("%-10s %12s %12s %10s %12s\n", "", "ours s", "GSL s", "speed", "max diff");
  std::printf("%-10s %12.4f %12.4f %9.2fx %12s\n", "fit", fo, fg, fg / fo, "");
  for (const auto* set : {&ordered, &shuffled}) {
    std::vector<double> a(3 * set->size()), b(a.size());
    const double eo = hxbench::seconds([&] { ours.eval(c, *set, a); });
    const double eg = hxbench::seconds([&] { gsl.eval(*set, b); });
    double diff = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) diff = std::max(diff, std::abs(a[k] - b[k]));
    hxbench::check(diff <= 1e-12 * size, "the two splines differ by %g (size %g)", diff, size);
    std::printf("%-10s %12.4f %12.4f %9.2fx %12.3g\n", set == &ordered ? "in order" : "shuffled", eo, eg, eg / eo,
                diff);
  }
  return hxbench::answerstatus();
}
