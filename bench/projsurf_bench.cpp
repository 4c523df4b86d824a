// Projection of 10^6 points onto an analytic sphere and onto a composite of
// two planes, each surface defined in the surface table as "sd" leaves it;
// points per second. Also the bucket grid of 10^6 and 2 10^6 points, to
// show that its building is linear.
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/bingrid.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"

namespace {

using namespace hx;
using hxbench::seconds;

struct Points {
  std::vector<double> x, y, z;
};

// The seed is fixed, so each call replays the same sequence: a cloud of 2 10^6 points begins with
// the points of the 10^6 cloud. Each draw lies in [0, 1), which puts the coordinates in [-2, 2).
Points cloud(long n) {
  Points p;
  p.x.resize(n), p.y.resize(n), p.z.resize(n);
  unsigned long long s = 88172645463325252ull;
  auto next = [&] {
    s ^= s << 13, s ^= s >> 7, s ^= s << 17;
    return static_cast<double>(s % 1000003) / 1000003.0;
  };
  for (long k = 0; k < n; ++k) {
    p.x[k] = 4.0 * next() - 2.0;
    p.y[k] = 4.0 * next() - 2.0;
    p.z[k] = 4.0 * next() - 2.0;
  }
  return p;
}

// Projects every point onto surface n; the number projected.
long projectall(const Points& in, Points& out, hxint n) {
  // The surface's entry is fetched once, outside the loop, and serves every point.
  const Srfentry e = srfentryof(n);
  hxint nwarn = 100;  // silent
  long ok = 0;
  for (std::size_t k = 0; k < in.x.size(); ++k) {
    Vec3 p{in.x[k], in.y[k], in.z[k]}, nrm;
    // projentry moves p itself onto the surface, so p is stored afterwards as the result; a return
    // above 0 counts as not projected.
    if (projentry(p, nrm, e, projquiet, nwarn) <= 0) ++ok;
    out.x[k] = p.x, out.y[k] = p.y, out.z[k] = p.z;
  }
  return ok;
}

}  // namespace

int main() {
  constexpr long n = 1'000'000;
  if (!wainit(10'000'000)) return 1;
  srfgrow(4);
  srfsetword(1, srfword::type, stype::sphere);
  const double sph[srfparmwords] = {0.1, 0.2, 0.3, 1.5};
  // Centre (0.1, 0.2, 0.3) and radius 1.5, the same numbers the radius check below uses.
  srfsetparms(1, sph);
  srfsetplane(2, {0, 0, -1}, {0, 0, 1});
  srfsetplane(3, {0, 0, 1}, {0, 0.6, 0.8});
  waensure(wa::compsurf, 2);
  // The composite's list holds surface numbers, here the planes 2 and 3 defined just above.
  wasetint(wa::compsurf, 1, 2);
  wasetint(wa::compsurf, 2, 3);
  srfsetword(4, srfword::type, stype::composite);
  const double comp[srfparmwords] = {0, 0, 0, 0, 2};
  srfsetparms(4, comp);

  const Points in = cloud(n);
  // The copy gives out its size; projectall writes by index and never resizes.
  Points out = in;
  long ok = 0;
  // ok is assigned rather than added to, so it holds the count of one pass however often the body
  // is run.
  const double ts = seconds([&] { ok = projectall(in, out, 1); });
  double worst = 0.0;
  for (long k = 0; k < n; ++k) {
    const double r = std::hypot(out.x[k] - 0.1, out.y[k] - 0.2, out.z[k] - 0.3);
    worst = std::fmax(worst, std::fabs(r - 1.5) / 1.5);
  }
  std::printf("sphere:    %ld points in %.4f s, %.3g points/s (%ld projected, worst relative radius error %.2g)\n",
              n, ts, n / ts, ok, worst);
  hxbench::check(ok == n && worst < 1e-12, "sphere: %ld of %ld projected, radius error %g", ok, n, worst);
  const double tc = seconds([&] { ok = projectall(in, out, 4); });
  std::printf("composite: %ld points in %.4f s, %.3g points/s (%ld projected)\n", n, tc, n / tc, ok);
  // Every point on one of the two planes: z = -1, or 0.6 y + 0.8 z = 0.8.
  double off = 0.0;
  // The normal (0, 0.6, 0.8) has length 1, so both terms are true distances and the smaller is
  // that to the nearer plane.
  for (long k = 0; k < n; ++k)
    off = std::fmax(off, std::fmin(std::fabs(out.z[k] + 1.0), std::fabs(0.6 * out.y[k] + 0.8 * out.z[k] - 0.8)));
  hxbench::check(ok == n && off < 1e-12, "composite: %ld of %ld projected, %g off the planes", ok, n, off);

  for (const long m : {n, 2 * n}) {
    const Points p = cloud(m);
    Bingrid g;
    // The box runs from -2.002 to 2.002, a margin of 0.002 around the cloud on each side.
    g.xmin = g.ymin = g.zmin = -2.002;
    const double e = binsize(m, 4.004, 4.004, 4.004);
    g.scale = 1.0 / e;
    // Rounding down and adding one covers the remainder: with e = 0.04, 4.004 / e is 100.1 and
    // gives 101 cells a side.
    g.nx = g.ny = g.nz = static_cast<hxint>(4.004 / e) + 1;
    std::vector<hxint> entries(m), start(static_cast<std::size_t>(g.ncell() + 2));
    const double tb = seconds([&] { binpoints(p.x, p.y, p.z, g, m, entries, start); });
    std::printf("bucket grid of %ld points (%lld cells): %.4f s, %.3g points/s\n", m,
                static_cast<long long>(g.ncell()), tb, m / tb);
    // Each point in the grid once, in the cell that holds it.
    std::vector<char> seen(static_cast<std::size_t>(m) + 1, 0);
    // Positions in entries count from 1 and cell c owns start[c-1] up to but not including
    // start[c], so the last bound must be m + 1.
    long wrong = start[static_cast<std::size_t>(g.ncell())] == m + 1 ? 0 : 1;
    for (hxint c = 1; c <= g.ncell(); ++c)
      for (hxint e = start[static_cast<std::size_t>(c - 1)]; e < start[static_cast<std::size_t>(c)]; ++e) {
        const hxint q = entries[static_cast<std::size_t>(e - 1)];
        const auto k = static_cast<std::size_t>(q - 1);
        // The range of q is tested first because k is unsigned: q = 0 would wrap to a huge index
        // into seen.
        if (q < 1 || q > m || seen[k] != 0 || g.cellof({p.x[k], p.y[k], p.z[k]}) != c) ++wrong;
        else seen[k] = 1;
      }
    hxbench::check(wrong == 0, "bucket grid of %ld points: %ld entries out of place", m, wrong);
  }
  return hxbench::answerstatus();
}
