// The quadratic face transitions of the third group (3 by 3 trfg3a, 3 by
// 2 trfg3b, 2 by 3 trfg3c, 2 by 2 trfg3d) and of the fourth (3 by 3
// trfg4a, 3 by 2 trfg4b, 2 by 3 trfg4c, 2 by 2 trfg4d) over a whole face of
// n x n fine elements (27-node bricks, or 20-node ones with --20), bound
// to the part build's element layer, against a plain loop that
// writes the same node records, bricks and face records through the same
// writers with nothing computed, and the face walked cell by cell on sets
// the caller holds (as a region whose cells alternate between the groups
// is); and through the generator table as the face engine calls it, once
// over the whole face and a cell a call with the cells alternating the
// third and the fourth group of the generator's ratios, on the sets the
// engine holds over the cells (the bar: within 1.3 times the whole-face
// call). Each generator and size runs in a process of its own, so that its
// peak memory is its own; the bytes a fine point are the peak beyond the
// size before the point sets are made. Times are the best of three runs,
// each on fresh sets.
//
//   bench_trquad_bench [--20] [3a|3b|3c|3d|4a|4b|4c|4d ...] [n ...]
//       (n a multiple of 12; default all eight and 48 96 192)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "tests/support/trquadface.h"
#include "transition/facegen/trfg3.h"
#include "transition/facegen/trfg4abc.h"
#include "transition/facegen/trfg4d.h"
#include "transition/facegen/trfg4dtab.h"
#include "transition/faces/trfgtable.h"

namespace {

using hx::hxint;

struct Gen {
  const char* name;
  const hx::Trquadkind& kind;
  hx::Trstatus (*run)(hx::Trquadsets&, const hx::Trquadargs&, const hx::Trfgservices&, hx::Trquadcounts&);
};
const Gen gens[8] = {{"3a", hx::trfg3akind, hx::trfg3a}, {"3b", hx::trfg3bkind, hx::trfg3b},
                     {"3c", hx::trfg3ckind, hx::trfg3c}, {"3d", hx::trfg3dkind, hx::trfg3d},
                     {"4a", hx::trfg4akind, hx::trfg4a}, {"4b", hx::trfg4bkind, hx::trfg4b},
                     {"4c", hx::trfg4ckind, hx::trfg4c}, {"4d", hx::trfg4dkind, hx::trfg4d}};

using Figures = hxbench::Trgenfigures;
hxint elmode = 3;  // the element layer's mode: 3 27-node bricks, 1 20-node ones
hxint& lastnode = hxbench::trlastnode();

int child(int fd, const Gen& g, hxint n) {
  hx::runresetall();
  if (!hx::wainit(200000)) return 1;
  if (!hxbench::trscratchfiles()) return 1;
  Figures f;
  f.base = hxbench::peakkb();
  const hxint nf = 2 * n + 1, nc1 = 2 * n / g.kind.r1 + 1, nc2 = 2 * n / g.kind.r2 + 1;
  hxint counts[4] = {};
  std::vector<double> gx(8), gy(8), gz(8);
  std::vector<std::int64_t> gw(8);
  hx::Trcontext ctx{.grid = hx::Nodegrid{{gx.data(), gy.data(), gz.data()}, gw.data(), 2, 2, 2}, .counts = counts,
                    .svc = {}};
  ctx.svc.newnode = hxbench::trcountnode;
  hx::Trfg1args b;
  const hxint reg[6] = {1, 1, 1, nf, nf, 3};
  std::copy(reg, reg + 6, b.region);
  const hxint blk[6] = {1, 1, 1, nc1, nc2, 2};
  hx::Trfgservices svc;
  hx::trfgbind(ctx, blk, b, svc);
  hx::Trquadargs a;
  a.nf1 = a.nf2 = a.ri2 = a.rj2 = a.fi2 = a.fj2 = nf;
  a.nc1 = nc1;
  a.nc2 = nc2;
  for (int s = 0; s < 6; ++s)
    for (int w = 0; w < 6; ++w) a.sides[s][w] = s + 1;
  a.trnum = 1;
  a.elmode = elmode;
  // The best of three runs, each on fresh sets with nothing kept.
  hx::Trquadsets s;
  hx::Trquadcounts got;
  hxint first = 0;
  bool ok = true;
  f.gen = hxbench::bestprepared(
      [&] {
        hx::keyclear();
        s = hx::Trquadsets{};  // the last run's sets freed first
        s = hxtest::trquadface(g.kind, nc1, nc2, 1.0, lastnode);
        first = lastnode;
        got = {};
      },
      [&] { ok = ok && g.run(s, a, svc, got) == hx::Trstatus::done; });
  if (!ok) return 1;
  f.peak = hxbench::peakkb();
  f.points = nf * nf;
  f.nodes = lastnode - first;
  f.bricks = got.bricks;
  f.faces = got.faces;
  // The face walked cell by cell on sets the caller holds.
  hx::Trquadargs c = a;
  c.held = true;
  const hxint w1 = g.kind.r1 == 2 ? 8 : 6, w2 = g.kind.r2 == 2 ? 8 : 6;
  f.cells = hxbench::bestprepared(
      [&] {
        hx::keyclear();
        s = hx::Trquadsets{};
        s = hxtest::trquadface(g.kind, nc1, nc2, 1.0, lastnode);
      },
      [&] {
        for (hxint j = 1; j < nf; j += w2)
          for (hxint i = 1; i < nf; i += w1) {
            c.ri1 = i, c.ri2 = std::min(i + w1, nf), c.rj1 = j, c.rj2 = std::min(j + w2, nf);
            hx::Trquadcounts each;
            ok = ok && g.run(s, c, svc, each) == hx::Trstatus::done;
          }
      });
  if (!ok) return 1;
  // The face through the generator table, on the sets the engine holds
  // over a face's cells: one call over the whole face, then a call a cell,
  // the cells alternating the third and the fourth group of the ratios.
  hx::Trvariant v{};
  if (!hx::trvariantof(g.kind.r1, g.kind.r2, v)) return 1;
  const int group = static_cast<int>(g.kind.gen) < static_cast<int>(hx::Trgen::g4a) ? 3 : 4;
  ctx.nodestep = 2;
  ctx.elemmode = 3;
  hx::Trptset F, K;
  hx::Trfgcall call;
  call.ctx = &ctx;
  call.F = &F;
  call.K = &K;
  call.bounds[0] = call.bounds[2] = 1;
  call.bounds[1] = call.bounds[3] = nf;
  std::copy(call.bounds, call.bounds + 4, call.range);
  hxint* boxes[6] = {call.coarsebox, call.finebox, call.colbox[0], call.colbox[1], call.rowbox[0], call.rowbox[1]};
  for (int b = 0; b < 6; ++b) std::copy(a.sides[b], a.sides[b] + 6, boxes[b]);
  std::copy(blk, blk + 6, call.blockbox);
  std::copy(reg, reg + 6, call.region);
  call.trnum = a.trnum;
  auto tablefaces = [&] {
    hx::keyclear();
    s = hx::Trquadsets{};
    s = hxtest::trquadface(g.kind, nc1, nc2, 1.0, lastnode);
    hxtest::trquadptsets(s, F, K);
    s = hx::Trquadsets{};
  };
  f.tablewhole = hxbench::bestprepared(tablefaces, [&] {
    hx::Trfghold hold;
    std::copy(call.bounds, call.bounds + 4, call.window);
    call.hold = &hold;
    call.mixed = false;
    ok = ok && hx::trfgentry(v, group).run(call) == hx::Trstatus::done;
    hx::trfgkeep(call, hold);
  });
  f.tablecells = hxbench::bestprepared(tablefaces, [&] {
    // One hold for both quadratic groups, as the engine passes it.
    hx::Trfghold hold;
    call.hold = &hold;
    call.mixed = true;
    for (hxint j = 1, cj = 0; j < nf; j += w2, ++cj)
      for (hxint i = 1, ci = 0; i < nf; i += w1, ++ci) {
        call.window[0] = i, call.window[1] = std::min(i + w1, nf), call.window[2] = j;
        call.window[3] = std::min(j + w2, nf);
        const int turn = (ci + cj) % 2 == 0 ? group : 7 - group;
        ok = ok && hx::trfgentry(v, turn).run(call) == hx::Trstatus::done;
      }
    hx::trfgkeep(call, hold);
  });
  if (!ok) return 1;
  s = hx::Trquadsets{};
  hx::keyclear();
  // The floor: as many nodes, bricks and face records, made through the
  // same writers from a list made beforehand.
  struct Point {
    double x, y, z, f[3];
  };
  std::vector<Point> points(static_cast<std::size_t>(f.nodes));
  for (std::size_t k = 0; k < points.size(); ++k) points[k] = {double(k), 0, 0, {1.5, 1.5, 2}};
  std::vector<std::array<hxint, 29>> bricks(static_cast<std::size_t>(f.bricks));
  for (std::size_t k = 0; k < bricks.size(); ++k)
    for (int w = 0; w < 29; ++w) bricks[k][static_cast<std::size_t>(w)] = hxint(k) + w;
  std::vector<hx::Trface9> faces(static_cast<std::size_t>(f.faces));
  for (std::size_t k = 0; k < faces.size(); ++k)
    for (int w = 0; w < 9; ++w) faces[k].nodes[w] = hxint(k) + w;
  const hxint flags[6] = {1, 0, 0, 0, 0, 0};
  const hx::Trcelltab cell{};
  f.plain = hxbench::seconds([&] {
    for (Point& p : points) {
      hxint word = 0, made = 0;
      svc.newnode(word, made, p.x, p.y, p.z, p.f);
    }
    for (auto& r : bricks) svc.wrbrick20(r.data(), flags);
    for (const auto& r : faces) (void)hx::trwrface2(a.sides[1], r, 0, 6, cell, counts[1]);
  });
  return ::write(fd, &f, sizeof f) == static_cast<ssize_t>(sizeof f) ? 0 : 1;
}

}  // namespace

// The bricks of a template that write faces on a side.
long onside(const Gen& g, hx::Tr4side side) {
  long n = 0;
  for (const hx::Tr4brick& b : hx::tr4template(g.kind.gen))
    for (int f = 0; f < b.nfaces; ++f) n += b.faces[f] == side ? 1 : 0;
  return n;
}

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  std::vector<const Gen*> which;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--20") == 0) {
      elmode = 1;
      continue;
    }
    const Gen* named = nullptr;
    for (const Gen& g : gens)
      if (std::strcmp(argv[k], g.name) == 0) named = &g;
    if (named) {
      which.push_back(named);
      continue;
    }
    sizes.push_back((std::max(12L, std::atol(argv[k])) + 11) / 12 * 12);
  }
  if (sizes.empty()) sizes = {48, 96, 192};
  if (which.empty())
    for (const Gen& g : gens) which.push_back(&g);
  std::printf("%4s %6s %9s %8s %8s %9s %9s %7s %10s %12s %9s %7s %9s %9s %7s\n", "gen", "n", "points", "bricks", "faces",
              "trfg s", "plain s", "ratio", "us/point", "bytes/point", "cells s", "ratio", "table s", "alt s", "ratio");
  for (const Gen* g : which) {
    double last = 0;
    for (const hxint n : sizes) {
      Figures f;
      if (!hxbench::forked(f, [g, n](int fd) { return child(fd, *g, n); })) {
        hxbench::check(false, "the run of trfg%s at n = %lld failed", g->name, static_cast<long long>(n));
        continue;
      }
      // Cells along each direction: n / 3 fine elements a cell along a
      // direction of ratio 3, n / 4 along one of ratio 2.
      const long c1 = n / (g->kind.r1 == 2 ? 4 : 3), c2 = n / (g->kind.r2 == 2 ? 4 : 3);
      const long per = static_cast<long>(hx::tr4template(g->kind.gen).size());
      hxbench::check(f.bricks == per * c1 * c2, "trfg%s: %ld bricks for %ld cells", g->name, f.bricks, c1 * c2);
      // Fine and coarse faces, and the sides' faces of their rows of cells.
      const long sides = c2 * (onside(*g, hx::Tr4side::first1) + onside(*g, hx::Tr4side::last1)) +
                         c1 * (onside(*g, hx::Tr4side::first2) + onside(*g, hx::Tr4side::last2));
      hxbench::check(f.faces == n * n + (n / g->kind.r1) * (n / g->kind.r2) + sides, "trfg%s: %ld faces", g->name,
                     f.faces);
      const double us = 1e6 * f.gen / double(f.points);
      const double bytes = 1024.0 * double(f.peak - f.base) / double(f.points);
      std::printf("%4s %6lld %9ld %8ld %8ld %9.4f %9.4f %7.2f %10.3f %12.0f %9.4f %7.2f %9.4f %9.4f %7.2f\n", g->name,
                  static_cast<long long>(n), f.points, f.bricks, f.faces, f.gen, f.plain, f.gen / f.plain, us, bytes,
                  f.cells, f.cells / f.gen, f.tablewhole, f.tablecells, f.tablecells / f.tablewhole);
      hxbench::check(f.tablecells <= 1.3 * f.tablewhole,
                     "trfg%s at n = %lld: the face walked cell by cell through the table %.2f times one call", g->name,
                     static_cast<long long>(n), f.tablecells / f.tablewhole);
      if (last > 0) std::printf("%11s growth of the time a point against the last size: %.2f\n", "", us / last);
      last = us;
    }
  }
  return hxbench::answerstatus();
}
