// The quadratic 2 by 2 face transition over a whole face of n x n fine
// elements (27-node bricks), bound to the part build's element layer,
// against a plain loop that writes the same node records, bricks and face
// records through the same writers with nothing computed. Each size runs
// in a process of its own, so that its peak memory is its own; the bytes a
// fine point are the peak beyond the size before the point sets are made.
// Times are the best of three runs, each on fresh sets.
//
//   bench_trfg4d_bench [n ...]      (n a multiple of 4; default 48 96 192)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "core/keystore.h"
#include "core/runreset.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "transition/facegen/trfg4d.h"

namespace {

using hx::hxint;

struct Figures {
  double gen = 0, plain = 0;
  long base = 0, peak = 0;
  long points = 0, nodes = 0, bricks = 0, faces = 0;
};

hxint lastnode = 0;
hxint countnode(double, double, double, hxint) { return ++lastnode; }

// A flat face of constant k: fine (a, b) at ((a - 1) / 2, (b - 1) / 2, 1),
// coarse (c, d) at (c - 1, d - 1, 0), their index coordinates those of a
// part of node step 2.
void fill(hx::Trfg4dsets& s, hxint nf, hxint nc) {
  hx::trfg4dsize(s, nf, nf);
  hx::Trsource& F = s.of(1);
  hx::Trsource& K = s.of(2);
  for (hxint b = 1; b <= nf; ++b)
    for (hxint a = 1; a <= nf; ++a) {
      const std::size_t q = F.at(a, b);
      F.node[q] = ++lastnode;
      const double v[6] = {double(a - 1) / 2, double(b - 1) / 2, 1.0, double(a), double(b), 3.0};
      for (int k = 0; k < 6; ++k) F.val[k][q] = v[k];
    }
  for (hxint d = 1; d <= nc; ++d)
    for (hxint c = 1; c <= nc; ++c) {
      const std::size_t q = K.at(c, d);
      K.node[q] = ++lastnode;
      const double v[6] = {double(c - 1), double(d - 1), 0.0, double(2 * c - 1), double(2 * d - 1), 1.0};
      for (int k = 0; k < 6; ++k) K.val[k][q] = v[k];
    }
}

int child(int fd, hxint n) {
  hx::runresetall();
  if (!hx::wainit(200000)) return 1;
  hx::Fopen how{.status = hx::Fstatus::scratch, .form = hx::Fform::unformatted};
  how.access = hx::Faccess::direct;
  how.recl = 232;
  if (hx::unitopen(16, "", how) != 0) return 1;
  Figures f;
  f.base = hxbench::peakkb();
  const hxint nf = 2 * n + 1, nc = n + 1;
  hxint counts[4] = {};
  std::vector<double> gx(8), gy(8), gz(8);
  std::vector<std::int64_t> gw(8);
  hx::Trcontext ctx{.grid = hx::Nodegrid{{gx.data(), gy.data(), gz.data()}, gw.data(), 2, 2, 2}, .counts = counts,
                    .svc = {}};
  ctx.svc.newnode = countnode;
  hx::Trfg1args b;
  const hxint reg[6] = {1, 1, 1, nf, nf, 3};
  std::copy(reg, reg + 6, b.region);
  const hxint blk[6] = {1, 1, 1, nc, nc, 2};
  hx::Trfgservices svc;
  hx::trfgbind(ctx, blk, b, svc);
  hx::Trfg4dargs a;
  a.nf1 = a.nf2 = a.ri2 = a.rj2 = a.fi2 = a.fj2 = nf;
  a.nc1 = a.nc2 = nc;
  for (int s = 0; s < 6; ++s)
    for (int w = 0; w < 6; ++w) a.sides[s][w] = s + 1;
  a.trnum = 1;
  a.elmode = 3;
  // The best of three runs, each on fresh sets with nothing kept.
  hx::Trfg4dsets s;
  hx::Trfg4dcounts got;
  hxint first = 0;
  bool ok = true;
  f.gen = hxbench::bestprepared(
      [&] {
        hx::keyclear();
        s = hx::Trfg4dsets{};
        fill(s, nf, nc);
        first = lastnode;
        got = {};
      },
      [&] { ok = ok && hx::trfg4d(s, a, svc, got) == hx::Trstatus::done; });
  if (!ok) return 1;
  f.peak = hxbench::peakkb();
  f.points = nf * nf;
  f.nodes = lastnode - first;
  f.bricks = got.bricks;
  f.faces = got.faces;
  s = hx::Trfg4dsets{};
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

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  for (int k = 1; k < argc; ++k) sizes.push_back((std::max(4L, std::atol(argv[k])) + 3) / 4 * 4);
  if (sizes.empty()) sizes = {48, 96, 192};
  std::printf("%6s %9s %8s %8s %9s %9s %7s %10s %12s\n", "n", "points", "bricks", "faces", "trfg4d s", "plain s",
              "ratio", "us/point", "bytes/point");
  double last = 0;
  for (const hxint n : sizes) {
    Figures f;
    if (!hxbench::forked(f, [n](int fd) { return child(fd, n); })) {
      hxbench::check(false, "the run of n = %lld failed", static_cast<long long>(n));
      continue;
    }
    const long cells = (n / 4) * (n / 4);
    hxbench::check(f.bricks == 28 * cells, "%ld bricks for %ld cells", f.bricks, cells);
    // Fine and coarse faces, and on each of the four sides 6 faces a cell.
    hxbench::check(f.faces == n * n + (n / 2) * (n / 2) + 4 * 6 * (n / 4), "%ld faces", f.faces);
    const double per = 1e6 * f.gen / double(f.points);
    const double bytes = 1024.0 * double(f.peak - f.base) / double(f.points);
    std::printf("%6lld %9ld %8ld %8ld %9.4f %9.4f %7.2f %10.3f %12.0f\n", static_cast<long long>(n), f.points, f.bricks,
                f.faces, f.gen, f.plain, f.gen / f.plain, per, bytes);
    if (last > 0) std::printf("%6s growth of the time a point against the last size: %.2f\n", "", per / last);
    last = per;
  }
  return hxbench::answerstatus();
}
