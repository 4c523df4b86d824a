// The 2 by 2 face transition of the first group (trfg1d) over a whole face
// of n x n fine elements, bound to the part build's element layer, against
// a plain loop that writes as many nodes, bricks and face records through
// the same writers from a list made beforehand; then the same face built
// as two windows of half the face each, and a unit (2 by 2 coarse
// elements) a call on sets held over the calls, as the face engine walks a
// chessboard's tiles, each against the one whole call. Each
// size runs in a process of its own, so that its peak memory is its own;
// the bytes a fine point are the peak beyond the size with the point sets
// (the caller's arrays) and the writers' buffers made. Times are the best of three runs, each on
// fresh sets.
//
//   bench_trfg1d_bench [n ...]      (n a multiple of 4; default 96 192 384)
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "bench/trfloor.h"
#include "bench/trgenbench.h"
#include "core/keystore.h"
#include "core/runreset.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "transition/facegen/trfg1cd.h"

namespace {

using hx::hxint;

struct Figures {
  double whole = 0, halves = 0, cells = 0, plain = 0;
  long base = 0, peak = 0;
  long points = 0, nodes = 0, bricks = 0, faces = 0;
};

hxint& lastnode = hxbench::trlastnode();

// A flat face of constant k: fine (a, b) at ((a - 1) / 2, (b - 1) / 2, 1),
// coarse (c, d) at (c - 1, d - 1, 0), index coordinates of node step 2.
void fill(hx::Trfgsets& s, hxint nf, hxint nc) {
  s.F.resize(nf, nf);
  s.K.resize(nc, nc);
  s.A.resize(3 * (nc - 1) / 2, nf);
  s.B.resize(nc, 3 * (nc - 1) / 2);
  auto put = [](hx::Trptset& p, hxint a, hxint b, const std::array<double, 6>& v) {
    const std::size_t q = p.at(a, b);
    p.node[q] = ++lastnode;
    for (int k = 0; k < 6; ++k) p.val[k][q] = v[static_cast<std::size_t>(k)];
  };
  for (hxint b = 1; b <= nf; ++b)
    for (hxint a = 1; a <= nf; ++a) put(s.F, a, b, {double(a), double(b), 3.0, double(a - 1) / 2, double(b - 1) / 2, 1.0});
  for (hxint d = 1; d <= nc; ++d)
    for (hxint c = 1; c <= nc; ++c) put(s.K, c, d, {double(2 * c - 1), double(2 * d - 1), 1.0, double(c - 1), double(d - 1), 0.0});
}

int child(int fd, hxint n) {
  hx::runresetall();
  if (!hx::wainit(200000)) return 1;
  hx::Fopen how{.status = hx::Fstatus::scratch, .access = hx::Faccess::direct, .form = hx::Fform::unformatted,
                .recl = hx::scrstate.br8.pagebytes()};
  if (hx::unitopen(9, "", how) != 0) return 1;  // the 8-node brick file
  Figures f;
  const hxint nf = n + 1, nc = n / 2 + 1;
  hxbench::Trlinearrun run(nf, nc, 3);
  hx::Trfg1args& a = run.a;
  hx::Trfgservices& svc = run.svc;
  const hxint* counts = run.counts;
  hx::Trfgsets s;
  hxint first = 0, before[3] = {};
  bool ok = true;
  auto fresh = [&] {
    hx::keyclear();
    s = hx::Trfgsets{};
    fill(s, nf, nc);
    first = lastnode;
    std::copy(counts, counts + 3, before);
  };
  // The writers' buffers made by a small face under another transition,
  // then the sets: what stays is what a size adds.
  {
    hx::Trfgsets w;
    fill(w, 5, 3);
    hx::Trfg1args small = a;
    small.fi2 = small.fj2 = small.bounds[1] = small.bounds[3] = 5;
    small.trnum = 2;
    if (hx::trfg1d(w, small, svc) != hx::Trstatus::done) return 1;
  }
  fresh();
  f.base = hxbench::peakkb();
  f.whole = hxbench::bestprepared(fresh, [&] { ok = ok && hx::trfg1d(s, a, svc) == hx::Trstatus::done; });
  if (!ok) return 1;
  f.peak = hxbench::peakkb();
  f.points = nf * nf;
  f.nodes = lastnode - first;
  f.bricks = counts[0] - before[0];
  f.faces = counts[1] - before[1];
  // Two windows, each half the face along direction 2, sharing the kept
  // nodes of the transition.
  f.halves = hxbench::bestprepared(fresh, [&] {
    hx::Trfg1args h = a;
    h.fj2 = nf / 2 + 1;
    ok = ok && hx::trfg1d(s, h, svc) == hx::Trstatus::done;
    h.fj1 = h.fj2;
    h.fj2 = nf;
    ok = ok && hx::trfg1d(s, h, svc) == hx::Trstatus::done;
  });
  if (!ok || lastnode - first != f.nodes || counts[0] - before[0] != f.bricks) return 1;
  // A unit a call: the sets taken once before the units and kept once
  // after them.
  f.cells = hxbench::bestprepared(fresh, [&] {
    hx::trfg1take(s, a.trnum);
    ok = run.cellwalk(s, 4, n / 4, [&](hx::Trfgsets& t, const hx::Trfg1args& c) { return hx::trfg1d(t, c, svc); }) && ok;
    hx::trfg1keep(s, a.trnum);
  });
  if (!ok || lastnode - first != f.nodes || counts[0] - before[0] != f.bricks) return 1;
  s = hx::Trfgsets{};
  hx::keyclear();
  // The floor: as many nodes, bricks and face records through the same
  // writers from a list made beforehand.
  f.plain = run.floor(f.nodes, f.bricks, f.faces);
  return ::write(fd, &f, sizeof f) == static_cast<ssize_t>(sizeof f) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<long> sizes = hxbench::trsizes(argc, argv, {96, 192, 384});
  if (sizes.empty()) return 1;
  std::printf("%6s %9s %8s %8s %9s %9s %7s %9s %7s %9s %7s %10s %12s\n", "n", "points", "bricks", "faces",
              "trfg1d s", "plain s", "ratio", "halves s", "ratio", "cells s", "ratio", "us/point", "bytes/point");
  double last = 0;
  for (const long n : sizes) {
    Figures f;
    if (!hxbench::forked(f, [n](int fd) { return child(fd, n); })) {
      hxbench::check(false, "the run of n = %lld failed", static_cast<long long>(n));
      continue;
    }
    const long units = (n / 4) * (n / 4);
    hxbench::check(f.bricks == 28 * units, "%ld bricks for %ld units", f.bricks, units);
    // Fine and coarse faces, and on each of the four sides 6 faces a unit.
    hxbench::check(f.faces == n * n + (n / 2) * (n / 2) + 4 * 6 * (n / 4), "%ld faces", f.faces);
    const double per = 1e6 * f.whole / double(f.points);
    const double bytes = 1024.0 * double(f.peak - f.base) / double(f.points);
    std::printf("%6lld %9ld %8ld %8ld %9.4f %9.4f %7.2f %9.4f %7.2f %9.4f %7.2f %10.3f %12.0f\n",
                static_cast<long long>(n), f.points, f.bricks, f.faces, f.whole, f.plain, f.whole / f.plain, f.halves,
                f.halves / f.whole, f.cells, f.cells / f.whole, per, bytes);
    hxbench::check(f.whole <= 2 * f.plain, "n = %lld: %.2f times the plain loop", static_cast<long long>(n),
                   f.whole / f.plain);
    hxbench::check(f.halves <= 1.3 * f.whole, "n = %lld: two windows %.2f times one", static_cast<long long>(n),
                   f.halves / f.whole);
    hxbench::check(f.cells <= 1.3 * f.whole, "n = %lld: a unit a call %.2f times one call", static_cast<long long>(n),
                   f.cells / f.whole);
    hxbench::check(bytes <= 300, "n = %lld: %.0f bytes a fine point", static_cast<long long>(n), bytes);
    if (last > 0) std::printf("%6s growth of the time a point against the last size: %.2f\n", "", per / last);
    last = per;
  }
  return hxbench::answerstatus();
}
