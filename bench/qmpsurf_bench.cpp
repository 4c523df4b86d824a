// The quad mesher's polygon-surface stage on grids of n x n unit cells:
// the domain smoothing (its sweeps against a plain loop doing the same star
// means and validity tests over the same star lists, n = 100 and 200); the
// cut, trimming and stitching of two such grids of unequal seam nodes along
// a loop across their seam (n = 100, 200, 400); and the bytes a node of the
// set-up surface takes. Each time is the best of three runs but the
// set-up's, which runs once.
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "quadmesh/cut/psurfcut.h"
#include "quadmesh/psurf/domsmooth.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmconvert.h"
#include "quadmesh/stitch/psurfstitch.h"

namespace {

using namespace hx;

Qmpsurf grid(hxint nx, hxint ny, double h, double x0) {
  std::vector<double> x, y, z;
  for (hxint j = 0; j <= ny; ++j)
    for (hxint i = 0; i <= nx; ++i) x.push_back(x0 + h * double(i)), y.push_back(h * double(j)), z.push_back(0.0);
  Qmpsurflist l;
  (void)qmnetpsurf(l, 1, x.data(), y.data(), z.data(), nx + 1, ny + 1, 1, qmmergetol);
  return std::move(l.front());
}

// The plain loop: the same sweeps, star means and validity tests.
hxint plainsweeps(Cornergraph& g, hxint first, hxint second) {
  const auto mean = [&](const hxint* s) {
    g.U[std::size_t(s[0])] = 0.25 * (g.U[std::size_t(s[1])] + g.U[std::size_t(s[2])] + g.U[std::size_t(s[3])] + g.U[std::size_t(s[4])]);
    g.V[std::size_t(s[0])] = 0.25 * (g.V[std::size_t(s[1])] + g.V[std::size_t(s[2])] + g.V[std::size_t(s[3])] + g.V[std::size_t(s[4])]);
  };
  hxint bad = 0;
  for (hxint w = 0; w < first; ++w)
    for (hxint c = 0; c < g.ncorner; ++c) mean(&g.star[std::size_t(5 * c)]);
  for (hxint w = 0; w < second; ++w) {
    for (hxint c = 0; c < g.ncorner; ++c) {
      const hxint* s = &g.star[std::size_t(5 * c)];
      double mu = 0, mv = 0, lx[4], ly[4];
      for (int q = 1; q <= 4; ++q) mu += g.U[std::size_t(s[q])], mv += g.V[std::size_t(s[q])];
      mu *= 0.25, mv *= 0.25;
      for (int q = 0; q < 4; ++q) lx[q] = g.U[std::size_t(s[q + 1])] - mu, ly[q] = g.V[std::size_t(s[q + 1])] - mv;
      for (int q = 0; q < 4; ++q) {
        const int r = (q + 1) % 4;
        const double d = lx[q] * lx[r] + ly[q] * ly[r];
        bad += lx[q] * lx[q] + ly[q] * ly[q] < 1e-8 || ly[q] * lx[r] > lx[q] * ly[r] ||
               (d < 0 && d * d > 0.96 * (lx[q] * lx[q] + ly[q] * ly[q]) * (lx[r] * lx[r] + ly[r] * ly[r]));
      }
    }
    for (hxint c = 0; c < g.ncorner; ++c) mean(&g.star[std::size_t(5 * c)]);
  }
  return bad;
}

std::size_t bytes(const Qmpsurf& s) {
  const auto b = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
  return sizeof s + b(s.u) + b(s.v) + b(s.x) + b(s.y) + b(s.z) + b(s.bndcode) + b(s.tri) + b(s.quad) + b(s.n2elist) +
         b(s.n2eoff) + b(s.uvbinoff) + b(s.uvbinlist) + b(s.xyzbinoff) + b(s.xyzbinlist);
}

}  // namespace

int main() {
  std::printf("domsmooth: its sweeps against a plain loop of the same star means and tests\n");
  std::printf("%8s %8s %8s %12s %12s %8s\n", "cells", "phase 1", "phase 2", "domsmooth s", "plain s", "ratio");
  for (const hxint n : {100, 200}) {
    Qmpsurf s = grid(n, n, 1.0, 0.0);
    s.u.assign(std::size_t(s.nnode), 0.0), s.v.assign(std::size_t(s.nnode), 0.0);
    hxbench::check(psurfbnddisk(s), "the boundary of %ld^2 cells on the circle", long(n));
    Cornergraph base;
    hxbench::check(cornergraph(s, base), "the corner graph of %ld^2 cells", long(n));
    hxint sweeps[2] = {0, 0};
    Cornergraph g;
    const double ts = hxbench::bestprepared([&] { g = base; }, [&] { (void)smoothdomain(s, g, 1e-6, sweeps); });
    hxint bad = 0;
    const double tp = hxbench::bestprepared([&] { g = base; }, [&] { bad += plainsweeps(g, sweeps[0], sweeps[1]); });
    // The count keeps the tests of the plain loop from being dropped; it
    // moves no star, so it finds the stars that domsmooth untangles.
    std::printf("%8ld %8ld %8ld %12.3f %12.3f %8.2f   (%ld tests found a tangle)\n", long(n) * n, long(sweeps[0]),
                long(sweeps[1]), ts, tp, ts / tp, long(bad));
  }
  std::printf("cut, trim and stitch of two n^2 grids (seams of n and n / 2 + 1 nodes) along a loop across the seam\n");
  std::printf("%8s %10s %10s %10s %12s %12s\n", "n", "cut s", "stitch s", "set-up s", "nodes", "bytes/node");
  double first = 0.0;
  for (const hxint n : {100, 200, 400}) {
    const double side = double(n);
    Qmpsurflist base;
    base.push_back(grid(n, n, 1.0, 0.0));
    base.push_back(grid(n / 2, n / 2, 2.0, side));
    for (Qmpsurf& s : base) psurfbins(s);
    // Half a cell off every grid line: a loop within cuttol of a node is
    // slid off it along the edges it crosses, and its area is not kept.
    const double x0 = 0.13 * side + 0.5, x1 = 1.87 * side + 0.5, y0 = 0.11 * side + 0.5, y1 = 0.89 * side + 0.5;
    const std::vector<Vec3> loop = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    std::vector<double> x, y, z;
    for (const Vec3& p : loop) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
    Qmpsurflist list;
    Qmpsurf r;
    double hedge = 0.0;
    bool ok = true;
    const double tc = hxbench::bestprepared([&] { list = base; },
                                            [&] { ok = ok && psurfcut(list, x.data(), y.data(), z.data(), 4, hedge); });
    Qmpsurflist cut = list;
    const double tt = hxbench::bestprepared([&] { list = cut; }, [&] { ok = ok && psurfstitch(list, 0.01 * hedge, r); });
    hxbench::check(ok, "the cut and stitch of %ld^2 cells", long(n));
    double area = 0.0;
    for (hxint e = 0; e < r.nelem(); ++e) {
      const auto c = r.corners(e);
      area += c.size() == 3 ? 0.5 * norm(cross(r.pos(c[1]) - r.pos(c[0]), r.pos(c[2]) - r.pos(c[0])))
                            : 0.5 * norm(cross(r.pos(c[2]) - r.pos(c[0]), r.pos(c[3]) - r.pos(c[1])));
    }
    const double want = (x1 - x0) * (y1 - y0);
    hxbench::check(std::fabs(area - want) < 1e-9 * want, "the stitched area %.12g, not %.12g", area, want);
    if (n == 100) first = tc + tt;
    // The set-up's domain smoothing grows as the nodes to the power 1.5 (its
    // sweeps grow with the square root of the corners): it runs once, and
    // not on the largest surface.
    if (n < 400) {
      Qmpsurf set = r;
      bool setok = false;
      const double tu = hxbench::once([&] { setok = psurfsetup(set); });
      hxbench::check(setok, "the set-up of the stitched %ld^2 cells", long(n));
      const double per = double(bytes(set)) / double(set.nnode);
      hxbench::check(per <= 200.0, "%.1f bytes a node of the set-up surface", per);
      std::printf("%8ld %10.3f %10.3f %10.3f %12ld %12.1f   (x %.2f of the 100 time)\n", long(n), tc, tt, tu,
                  long(set.nnode), per, (tc + tt) / first);
    } else {
      std::printf("%8ld %10.3f %10.3f %10s %12ld %12s   (x %.2f of the 100 time)\n", long(n), tc, tt, "-",
                  long(r.nnode), "-", (tc + tt) / first);
    }
  }
  return hxbench::wronganswers() == 0 ? 0 : 1;
}
