// The 3 by 3 (or, with -d, the 2 by 2) face transition of the second group
// over a whole face of n x n fine elements, bound to the part build's
// element layer, against a plain loop that writes the same node records,
// bricks and face records through the same writers with nothing computed;
// and the same face built one cell (a coarse element, or 2 by 2 of them) a
// call on sets held over the calls, as the face engine walks a
// chessboard's tiles. Each size runs in a process of its own, so that its
// peak memory is its own; the bytes a fine point are the peak beyond the
// size before the point sets are made. Times are the best of three runs,
// each on fresh sets.
//
//   bench_trfg2_bench [-d] [n ...]   (n a multiple of 3, with -d of 4;
//                                    default 96 192 384)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "bench/trgenbench.h"
#include "core/keystore.h"
#include "core/runreset.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "transition/facegen/trfg2.h"

namespace {

using hx::hxint;

struct Figures {
  double gen = 0, plain = 0, cells = 0;
  long base = 0, peak = 0;
  long points = 0, nodes = 0, bricks = 0, faces = 0;
};

hxint& lastnode = hxbench::trlastnode();

// The kind benchmarked: its fine steps a coarse element and a cell, its
// bricks a cell.
struct Kind {
  hx::Trfg2kind k;
  hxint step, cell, bricks;
  hx::Trstatus run(hx::Trfgsets& s, const hx::Trfg1args& a, const hx::Trfgservices& svc) const {
    return k == hx::Trfg2kind::d ? hx::trfg2d(s, a, svc) : hx::trfg2a(s, a, svc);
  }
};
Kind kind{hx::Trfg2kind::a, 3, 3, 13};

// A flat face of constant k: fine (a, b) at (a - 1, b - 1, 1), coarse (c,
// d) at (r (c - 1), r (d - 1), 0) for r fine steps a coarse element, with
// their index coordinates.
void fill(hx::Trfgsets& s, hxint nf, hxint nc) {
  s.F.resize(nf, nf);
  s.K.resize(nc, nc);
  for (hxint b = 1; b <= nf; ++b)
    for (hxint a = 1; a <= nf; ++a) {
      const std::size_t q = s.F.at(a, b);
      s.F.node[q] = ++lastnode;
      const double v[6] = {double(a), double(b), 2.0, double(a - 1), double(b - 1), 1.0};
      for (int k = 0; k < 6; ++k) s.F.val[k][q] = v[k];
    }
  for (hxint d = 1; d <= nc; ++d)
    for (hxint c = 1; c <= nc; ++c) {
      const std::size_t q = s.K.at(c, d);
      s.K.node[q] = ++lastnode;
      const double r = double(kind.step);
      const double v[6] = {r * double(c - 1) + 1, r * double(d - 1) + 1, 1.0, r * double(c - 1), r * double(d - 1), 0.0};
      for (int k = 0; k < 6; ++k) s.K.val[k][q] = v[k];
    }
  hx::trfg2size(s, kind.k);
}

int child(int fd, hxint n) {
  hx::runresetall();
  if (!hx::wainit(200000)) return 1;
  const hx::Fopen how{.status = hx::Fstatus::scratch, .access = hx::Faccess::direct,
                      .form = hx::Fform::unformatted, .recl = hx::scrstate.br8.pagebytes()};
  if (hx::unitopen(9, "", how) != 0) return 1;
  Figures f;
  f.base = hxbench::peakkb();
  const hxint nf = n + 1, nc = n / kind.step + 1, cells = n / kind.cell;
  hxbench::Trlinearrun run(nf, nc, 2);
  hx::Trfg1args& a = run.a;
  const hx::Trfgservices& svc = run.svc;
  const hxint* counts = run.counts;
  hx::Trfgsets s;
  hxint first = 0, faces0 = 0;
  bool ok = true;
  f.gen = hxbench::bestprepared(
      [&] {
        hx::keyclear();
        s = hx::Trfgsets{};
        fill(s, nf, nc);
        first = lastnode;
        faces0 = counts[1];
      },
      [&] { ok = ok && kind.run(s, a, svc) == hx::Trstatus::done; });
  if (!ok) return 1;
  f.peak = hxbench::peakkb();
  f.points = nf * nf;
  f.nodes = lastnode - first;
  f.bricks = kind.bricks * cells * cells;
  f.faces = counts[1] - faces0;
  // The same face a cell a call on sets held over the calls: taken once
  // before the cells and kept once after them.
  f.cells = hxbench::bestprepared(
      [&] {
        hx::keyclear();
        s = hx::Trfgsets{};
        fill(s, nf, nc);
        first = lastnode;
      },
      [&] {
        hx::trfg2take(s, a.trnum);
        ok = run.cellwalk(s, kind.cell, cells,
                          [&](hx::Trfgsets& t, const hx::Trfg1args& c) { return kind.run(t, c, svc); }) &&
             ok;
        hx::trfg2keep(s, a.trnum);
      });
  if (!ok || lastnode - first != f.nodes) return 1;
  s = hx::Trfgsets{};
  hx::keyclear();
  // The floor: as many nodes, bricks and face records, made through the
  // same writers from a list made beforehand.
  f.plain = run.floor(f.nodes, f.bricks, f.faces);
  return ::write(fd, &f, sizeof f) == static_cast<ssize_t>(sizeof f) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  int from = 1;
  if (argc > 1 && std::string(argv[1]) == "-d") kind = {hx::Trfg2kind::d, 2, 4, 28}, from = 2;
  const long w = kind.cell;
  for (int k = from; k < argc; ++k) sizes.push_back((std::max(w, std::atol(argv[k])) + w - 1) / w * w);
  if (sizes.empty()) sizes = {96, 192, 384};
  std::printf("%6s %9s %8s %8s %9s %9s %7s %10s %12s %9s\n", "n", "points", "bricks", "faces",
              kind.k == hx::Trfg2kind::d ? "trfg2d s" : "trfg2a s", "plain s", "ratio", "us/point", "bytes/point",
              "cells s");
  double last = 0;
  for (const hxint n : sizes) {
    Figures f;
    if (!hxbench::forked(f, [n](int fd) { return child(fd, n); })) {
      hxbench::check(false, "the run of n = %lld failed", static_cast<long long>(n));
      continue;
    }
    // Fine and coarse faces, and on each of the four sides 4 (3 by 3) or 6
    // (2 by 2) faces a cell; the nodes those of A and B.
    const long m = n / kind.step, c = n / w, side = w == 3 ? 4 : 6;
    hxbench::check(f.faces == n * n + m * m + 4 * side * c, "%ld faces", f.faces);
    const long a = (n + 1) * (w - 1) * c, b = (w - 1) * c * (m + 1);
    hxbench::check(f.nodes == a + b, "%ld nodes", f.nodes);
    const double per = 1e6 * f.gen / double(f.points);
    const double bytes = 1024.0 * double(f.peak - f.base) / double(f.points);
    std::printf("%6lld %9ld %8ld %8ld %9.4f %9.4f %7.2f %10.3f %12.0f %9.4f\n", static_cast<long long>(n), f.points,
                f.bricks, f.faces, f.gen, f.plain, f.gen / f.plain, per, bytes, f.cells);
    hxbench::check(f.cells <= 1.3 * f.gen, "n = %lld: a cell a call %.2f times one call", static_cast<long long>(n),
                   f.cells / f.gen);
    if (last > 0) std::printf("%6s growth of the time a point against the last size: %.2f\n", "", per / last);
    last = per;
  }
  return hxbench::answerstatus();
}
