// The template dispatcher of the quad mesher (qmdualdisp) on 10,000 seeded
// factors of 4 to 24 segments: regular polygons of 3 to 8 corners and
// circles (no corner), their sides cut into even segment counts, on a
// plane and on a cylinder of radius 4. Reports the time per factor by
// segment count and by corner count (the corners the dispatcher found
// after its reduction), the trials relaxed, the time per factor over n
// and per trial over its cells, and the peak heap of one call against the
// cells of its largest trial (counted by the replaced operator new). A
// trial costs its cells times its sweeps (at most 25), so the time per
// trial and cell stays bounded when nothing else grows. No peer: no other
// program meshes a factor by this catalogue.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "bench/besttime.h"
#include "bench/heapcount.h"
#include "quadmesh/dual/dualdisp.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmconvert.h"

namespace {

using namespace hx;

double cylz(double x) { return std::sqrt(16.0 - x * x); }

// A 20 x 20 grid of cells of 0.25 over [-2.5, 2.5]^2, flat or on the
// cylinder.
Qmpsurf surface(bool cylinder) {
  std::vector<double> x, y, z;
  for (int j = 0; j <= 20; ++j)
    for (int i = 0; i <= 20; ++i) {
      const double px = -2.5 + 0.25 * i, py = -2.5 + 0.25 * j;
      x.push_back(px), y.push_back(py), z.push_back(cylinder ? cylz(px) : 0.0);
    }
  Qmpsurflist l;
  if (!qmnetpsurf(l, 0, x.data(), y.data(), z.data(), 21, 21, 1, qmmergetol)) std::exit(1);
  Qmpsurf s = std::move(l.front());
  if (!psurfsetup(s)) std::exit(1);
  return s;
}

// n points round a regular polygon of k corners (k = 0: a circle) of
// radius r, each side cut into the segments its share of n gives.
std::vector<Vec3> outline(hxint n, hxint k, double r, double turn, bool cylinder) {
  std::vector<Vec3> p;
  const auto put = [&](double x, double y) { p.push_back({x, y, cylinder ? cylz(x) : 0.0}); };
  if (k == 0) {
    for (hxint i = 0; i < n; ++i) put(r * std::cos(turn + 6.283185307179586 * i / n), r * std::sin(turn + 6.283185307179586 * i / n));
    return p;
  }
  for (hxint c = 0; c < k; ++c) {
    const double a0 = turn + 6.283185307179586 * c / k, a1 = turn + 6.283185307179586 * (c + 1) / k;
    const hxint m = n / k + (c < n % k ? 1 : 0);
    for (hxint i = 0; i < m; ++i) {
      const double t = double(i) / double(m);
      put(r * ((1 - t) * std::cos(a0) + t * std::cos(a1)), r * ((1 - t) * std::sin(a0) + t * std::sin(a1)));
    }
  }
  return p;
}

}  // namespace

int main() {
  std::mt19937_64 rng(20261230);
  const Qmpsurf plane = surface(false), cyl = surface(true);
  struct Sum {
    double t = 0.0, trials = 0.0, cellsweeps = 0.0, mem = 0.0, cellmem = 0.0, worst = 0.0;
    long count = 0;
    void add(double time, const Dualfactor& d, double heap) {
      t += time, trials += double(d.trials), ++count;
      // The sweeps of the relaxation: at most 25.
      const double sweeps = std::min(25.0, 2.0 + 4.0 * std::floor(std::sqrt(double(d.largest))));
      cellsweeps += double(d.trials) * double(d.largest) * sweeps;
      const double cells = double(d.largest) * double(sizeof(Qmcell));
      mem += heap, cellmem += cells;
      if (cells > 0.0) worst = std::max(worst, heap / cells);
    }
  };
  std::map<hxint, Sum> byn, bycorners;
  long failed = 0;
  const std::vector<hxint> kinds = {0, 3, 4, 5, 6, 7, 8};
  for (int f = 0; f < 10000; ++f) {
    const hxint n = 4 + 2 * hxint(rng() % 11);
    hxint k = kinds[rng() % kinds.size()];
    if (k > n) k = 0;
    const bool cylinder = (f % 2) == 1;
    const std::vector<Vec3> pts = outline(n, k, 1.0 + 0.5 * double(rng() % 100) / 100.0, double(rng() % 628) / 100.0, cylinder);
    const std::vector<hxint> flags(pts.size(), 0);
    Dualfactor d;
    const std::size_t before = hxbench::heapheld.load();
    hxbench::heappeak = before;
    const double t = hxbench::once([&] {
      hxint parity = 0;
      d = qmdualdisp(f, pts, flags, cylinder ? cyl : plane, parity);
    });
    // The peak beyond what the call started with: the records and tables of
    // the factor, the kept trial and the one being rated.
    const double mem = double(hxbench::heappeak.load() - before);
    if (!d.ok) ++failed;
    byn[n].add(t, d, mem);
    bycorners[d.corners].add(t, d, mem);
  }
  std::printf("qmdualdisp: 10000 factors, %ld not meshed\n", failed);
  std::printf("%4s %7s %10s %12s %7s %10s %11s %10s %9s\n", "n", "factors", "us/factor", "us/factor/n", "trials",
              "ns/sweep", "peak KB", "cells KB", "peak/max");
  for (const auto& [n, s] : byn)
    std::printf("%4lld %7ld %10.1f %12.2f %7.2f %10.1f %11.1f %10.1f %9.1f\n", (long long)n, s.count,
                1e6 * s.t / s.count, 1e6 * s.t / s.count / n, s.trials / s.count, 1e9 * s.t / std::max(s.cellsweeps, 1.0),
                s.mem / s.count / 1024.0, s.cellmem / s.count / 1024.0, s.worst);
  std::printf("%8s %7s %10s %7s\n", "corners", "factors", "us/factor", "trials");
  for (const auto& [k, s] : bycorners)
    std::printf("%8lld %7ld %10.1f %7.2f\n", (long long)k, s.count, 1e6 * s.t / s.count, s.trials / s.count);
  std::printf("ns/sweep: per trial, cell and sweep of the largest trial; peak: the heap one call holds at most\n"
              "beyond its start, against the cells of its largest trial (%zu bytes a cell; peak/max the worst)\n",
              sizeof(Qmcell));
  return 0;
}
