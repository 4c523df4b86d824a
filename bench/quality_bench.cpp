// The part-phase quality display and element selection on a block part of
// n x n x n cells with moved nodes: "mea 0 0 0 0 0 0 volume" (the display
// of its two passes, what the loop runs once the command is read) and
// "elm 0.9 1.1" (the selection's counting and filling passes), against a
// plain loop over the same node arrays computing the same 2 x 2 x 2 Gauss
// volumes, range, mean, standard deviation and 301-bin histogram in two
// passes, in the same run. Every index of the block is a partition, so that
// the part loop places every node.
//
//   bench_quality_bench [n ...]      (default 50 100 150)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/hxrun.h"
#include "bench/movedblock.h"
#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/qualstate.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"
#include "partphase/build/buildstate.h"
#include "partphase/loops/qualloop.h"
#include "partphase/pictures/elmselect.h"

namespace {

// The block and the commands of the display and the selection.
std::string commands(long n) { return hxbench::movedblock(n) + "mea 0 0 0 0 0 0 volume\nelm 0.9 1.1\n"; }

struct Plain {
  double min = 3.16e18, max = -3.16e18, mean = 0.0, sd = 0.0;
  std::vector<double> bins = std::vector<double>(301, 0.0);
  long inrange = 0;  // elements with a volume in [0.9, 1.1]
  long ties = 0;     // values within rounding of a bin boundary
};

// The 2 x 2 x 2 Gauss volume of the trilinear cell at first corner p.
inline double cellvolume(const std::int64_t* X, const std::int64_t* Y, const std::int64_t* Z,
                         long p, long ni, long nij) {
  const long c[8] = {p, p + 1, p + 1 + ni, p + ni, p + nij, p + 1 + nij, p + 1 + ni + nij,
                     p + ni + nij};
  static constexpr double s[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                     {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  constexpr double g = 0.577350269189626;
  double x[8], y[8], z[8];
  for (int a = 0; a < 8; ++a) {
    x[a] = std::bit_cast<double>(X[c[a]]);
    y[a] = std::bit_cast<double>(Y[c[a]]);
    z[a] = std::bit_cast<double>(Z[c[a]]);
  }
  double v = 0.0;
  for (int q = 0; q < 8; ++q) {
    const double xi = s[q][0] * g, eta = s[q][1] * g, zeta = s[q][2] * g;
    double J[9] = {};
    for (int a = 0; a < 8; ++a) {
      const double d0 = 0.125 * s[a][0] * (1 + eta * s[a][1]) * (1 + zeta * s[a][2]);
      const double d1 = 0.125 * s[a][1] * (1 + xi * s[a][0]) * (1 + zeta * s[a][2]);
      const double d2 = 0.125 * s[a][2] * (1 + xi * s[a][0]) * (1 + eta * s[a][1]);
      J[0] += x[a] * d0, J[1] += x[a] * d1, J[2] += x[a] * d2;
      J[3] += y[a] * d0, J[4] += y[a] * d1, J[5] += y[a] * d2;
      J[6] += z[a] * d0, J[7] += z[a] * d1, J[8] += z[a] * d2;
    }
    v += J[0] * (J[4] * J[8] - J[7] * J[5]) - J[1] * (J[3] * J[8] - J[6] * J[5]) +
         J[2] * (J[3] * J[7] - J[6] * J[4]);
  }
  return v;
}

// The plain loop over the node arrays: two passes.
Plain plainloop(long n) {
  const long ni = n + 1, nij = ni * ni;
  const std::int64_t* x = hx::wordptr(hx::wabase(hx::wa::xcoord));
  const std::int64_t* y = hx::wordptr(hx::wabase(hx::wa::ycoord));
  const std::int64_t* z = hx::wordptr(hx::wabase(hx::wa::zcoord));
  Plain r;
  double sum = 0.0;
  long count = 0;
  for (long k = 0; k < n; ++k)
    for (long j = 0; j < n; ++j)
      for (long i = 0; i < n; ++i) {
        const double v = cellvolume(x, y, z, i + ni * (j + ni * k), ni, nij);
        r.min = std::min(r.min, v);
        r.max = std::max(r.max, v);
        sum += v;
        ++count;
      }
  double m = r.min, M = r.max;
  if ((std::fabs(m) + std::fabs(M)) * 0.001 >= M - m) {
    m -= 0.1 * std::max({1.0, std::fabs(m), std::fabs(M)});
    M += 0.1 * std::max({1.0, std::fabs(m), std::fabs(M)});
  }
  const double lo = m - (M - m) * 0.025, R = (M + (M - m) * 0.025) - lo;
  r.mean = sum / double(count);
  double squares = 0.0;
  for (long k = 0; k < n; ++k)
    for (long j = 0; j < n; ++j)
      for (long i = 0; i < n; ++i) {
        const double v = cellvolume(x, y, z, i + ni * (j + ni * k), ni, nij);
        squares += (v - r.mean) * (v - r.mean);
        const double x = (v - lo) * 300.0 / R + 1.0;
        const double b = std::clamp(std::trunc(x), 1.0, 301.0);
        // A value on a boundary falls on either side by the last bit of its
        // sum (the unmoved cells of a range symmetric about 1 do).
        if (std::fabs(x - std::round(x)) < 1e-9 * x) ++r.ties;
        r.bins[static_cast<std::size_t>(b) - 1] += 1.0;
        if (v >= 0.9 && v <= 1.1) ++r.inrange;
      }
  r.sd = std::sqrt(squares / double(count));
  return r;
}

// The best of five runs of f in processor seconds of this thread.
template <class F>
double cpuseconds(F&& f) {
  return hxbench::threadseconds(5, f);
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

int bench(long n) {
  const hxbench::Rundir run("quality", commands(n));
  if (!run.ok()) return 2;
  hxbench::Quiet quiet;
  // The run reads the part, sets its nodes up and ends in the part phase
  // at the end of the file, its state kept: "mea" and "elm" ran once.
  try {
    hx::runstart();
    hx::controlphase(hx::runstate.cmdword);
  } catch (const hx::RunEnd&) {
  }
  hx::hxint count[3] = {};
  const double tmea = cpuseconds([] { (void)hx::loopshowmeasure(1, true); });
  const double telm = cpuseconds([&] {
    for (auto& c : count) c = 0;
    hx::elmpart(0.9, 1.1, 1, count);
    hx::waensure(hx::wa::specpoly, 4 * count[0] + 8 * count[1] + 12 * count[2]);
    hx::elmpart(0.9, 1.1, 2, count);
    hx::setelmcounts(count);
  });
  (void)hx::unitflush(hx::termout);
  quiet.end();
  Plain p;
  const double tplain = cpuseconds([&] { p = plainloop(n); });

  hxbench::check(hx::genstate.ni == n + 1, "part of %ld nodes a direction", n + 1);
  hxbench::check(near(hx::parmgetr(hx::parm::minmea), p.min), "minimum %.17g, plain %.17g",
                 hx::parmgetr(hx::parm::minmea), p.min);
  hxbench::check(near(hx::parmgetr(hx::parm::maxmea), p.max), "maximum");
  hxbench::check(near(hx::parmgetr(hx::parm::mean), p.mean), "mean");
  hxbench::check(near(hx::parmgetr(hx::parm::standev), p.sd), "standard deviation");
  double diff = 0.0;
  for (int b = 0; b < 301; ++b) diff += std::fabs(hx::qualhist.bins[0][b] - p.bins[std::size_t(b)]);
  hxbench::check(diff <= 2.0 * double(p.ties) + 2.0, "histogram differs by %g counts (%ld values on a boundary)",
                 diff, p.ties);
  hxbench::check(count[0] == 6 * p.inrange, "selected faces %lld, plain %ld", (long long)count[0],
                 6 * p.inrange);
  const double cells = double(n) * double(n) * double(n);
  std::printf("%4ld^3 cells  mea %8.3f s  elm %8.3f s  plain %8.3f s  mea/plain %5.2f  "
              "elm/plain %5.2f  (%.1f ns a cell a pass of mea)\n",
              n, tmea, telm, tplain, tmea / tplain, telm / tplain, 1e9 * tmea / (2.0 * cells));
  hx::unitcloseall();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  std::printf("Times are the best of five, processor seconds; each pass of a command walks every cell.\n");
  for (long n : sizes)
    if (bench(n) != 0) return 1;
  return hxbench::answerstatus();
}
