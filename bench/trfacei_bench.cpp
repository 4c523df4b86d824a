// The face transitions of a face of constant i, j and k through the one
// case engine (trfacei's, trfacej's and trfacek's frame and cases), over a
// face of n x n fine elements whose master is the finer side: the
// 3 by 3 transition of the first group ("sw", 8-node bricks) and the
// quadratic 2 by 2 one (no option, 20-node bricks), each bound to the part
// build's element layer, against a plain loop that writes the same node
// records, bricks and face records through the same writers from a list
// made beforehand. Each size runs in a process of its own, so that its
// peak memory is its own; the bytes a fine point are the peak beyond the
// part's arrays. Times are the best of three runs, each on a fresh part;
// the faces of constant j and k are also timed against the face of
// constant i of the same size.
//
//   bench_trfacei_bench [n ...]      (n a multiple of 12; default 48 96 192)
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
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
#include "transition/cells/trcells.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trwrface2.h"
#include "transition/faces/trfacecase.h"
#include "transition/faces/trfacei.h"
#include "transition/faces/trfacej.h"
#include "transition/faces/trfacek.h"

namespace {

using hx::hxint;

using Figures = hxbench::Trgenfigures;
hxint& lastnode = hxbench::trlastnode();

// The face orientations: frame and cases.
struct Orient {
  const char* name;
  hx::Trframe frame;
  std::span<const hx::Trcase> (*cases)();
};
const Orient orients[3] = {{"i", hx::trfaceiframe, hx::trfaceicases},
                           {"j", hx::trfacejframe, hx::trfacejcases},
                           {"k", hx::trfacekframe, hx::trfacekcases}};

// The part: n[0] x n[1] x n[2] nodes at x = i - 1, y = j - 1, z = k - 1,
// node words of nodes not numbered yet.
struct Part {
  hxint n[3];
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Part(const hxint dims[3]) : n{dims[0], dims[1], dims[2]} { reset(); }
  void reset() {
    x.clear(), y.clear(), z.clear(), w.clear();
    for (hxint k = 1; k <= n[2]; ++k)
      for (hxint j = 1; j <= n[1]; ++j)
        for (hxint i = 1; i <= n[0]; ++i) {
          x.push_back(double(i - 1));
          y.push_back(double(j - 1));
          z.push_back(double(k - 1));
          w.push_back(-static_cast<std::int64_t>(w.size() + 1));
        }
  }
  hx::Nodegrid grid() { return hx::Nodegrid{{x.data(), y.data(), z.data()}, w.data(), n[0], n[1], n[2]}; }
};

// The record of the low face of constant c of the whole block against a
// master of n + 1 x n + 1 nodes finer by r both ways.
hx::Trstate record(const hx::Trframe& f, const hxint box[6], hxint n, hxint r) {
  hx::Trstate st;
  for (int w = 0; w < 6; ++w) st.trreg[w] = box[w];
  st.trreg[f.c + 3] = st.trreg[f.c];
  st.mratio[f.d1] = st.mratio[f.d2] = r;
  st.mastn1 = st.mastn2 = n + 1;
  st.constdir = f.c;
  st.faceidx = 1;
  st.iface = 1;
  hx::trboxtable(box, st.boxes);
  return st;
}

// One size of one generator on one face orientation: quadratic false the 3
// by 3 one, true the 2 by 2.
int child(int fd, hxint n, bool quadratic, const Orient& o) {
  hx::runresetall();
  if (!hx::wainit(200000)) return 1;
  if (!hxbench::trscratchfiles()) return 1;
  const hxint ns = quadratic ? 2 : 1, r = quadratic ? 2 : 3;
  const hxint m = ns * (n / r) + 1;
  hxint dims[3] = {m, m, m};
  dims[o.frame.c] = 2 * ns + 1;
  Part part(dims);
  Figures f;
  f.base = hxbench::peakkb();
  hxint counts[4] = {};
  hx::Trcontext ctx{.grid = part.grid(), .counts = counts, .svc = {}};
  ctx.nodestep = ns;
  ctx.svc.newnode = hxbench::trcountnode;
  const hxint box[6] = {1, 1, 1, dims[0], dims[1], dims[2]};
  const hx::Trstate st = record(o.frame, box, quadratic ? 2 * (m - 1) : n, r);
  const hx::Trcase& k = o.cases()[quadratic ? 7 : 1];
  hxint first = 0, bricks0 = 0, faces0 = 0;
  bool ok = true;
  f.gen = hxbench::bestprepared(
      [&] {
        hx::keyclear();
        part.reset();
        first = lastnode;
        bricks0 = quadratic ? hx::mesh.nbrick20 : hx::mesh.nbrick8;
        faces0 = counts[1];
      },
      [&] {
        hxint flags[6] = {};
        ok = ok && hx::trfacecase(ctx, st, o.frame, k, quadratic ? 0 : 1, box, flags);
      });
  if (!ok) return 1;
  f.peak = hxbench::peakkb();
  const hxint nf = quadratic ? 2 * (m - 1) + 1 : n + 1;
  f.points = nf * nf;
  f.nodes = lastnode - first;
  f.bricks = (quadratic ? hx::mesh.nbrick20 : hx::mesh.nbrick8) - bricks0;
  f.faces = counts[1] - faces0;
  hx::keyclear();
  // The floor: as many nodes, bricks and face records, made through the
  // same writers from a list made beforehand.
  hx::Trfg1args b;
  std::copy(box, box + 6, b.region);
  hx::Trfgservices svc;
  hx::trfgbind(ctx, st.boxes[7], b, svc);
  struct Point {
    double x, y, z, f[3];
  };
  std::vector<Point> points(static_cast<std::size_t>(f.nodes));
  for (std::size_t q = 0; q < points.size(); ++q) points[q] = {double(q), 0, 0, {1.5, 1.5, 1.5}};
  std::vector<std::array<hxint, 29>> list(static_cast<std::size_t>(f.bricks));
  for (std::size_t q = 0; q < list.size(); ++q)
    for (int w = 0; w < 29; ++w) list[q][static_cast<std::size_t>(w)] = hxint(q) + w + 1;
  const hxint flags[6] = {1, 0, 0, 0, 0, 0};
  const double centre[3] = {1.5, 1.5, 1.5}, frac[24] = {}, centroid[3] = {};
  const double p4[4][3] = {};
  hx::Trface9 f9;
  for (int w = 0; w < 9; ++w) f9.nodes[w] = w + 1;
  const hx::Trcelltab cell{};
  f.plain = hxbench::seconds([&] {
    for (Point& p : points) {
      hxint word = 0, made = 0;
      svc.newnode(word, made, p.x, p.y, p.z, p.f);
    }
    for (auto& rec : list) {
      if (quadratic) svc.wrbrick20(rec.data(), flags);
      else svc.wrbrick(rec.data(), 1, centre, frac, centroid, flags);
    }
    for (long q = 0; q < f.faces; ++q) {
      if (quadratic) (void)hx::trwrface2(st.boxes[0], f9, 0, 1, cell, counts[1]);
      else svc.wrface(st.boxes[0], f9.nodes, p4, 1);
    }
  });
  return ::write(fd, &f, sizeof f) == static_cast<ssize_t>(sizeof f) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  for (int k = 1; k < argc; ++k) sizes.push_back((std::max(12L, std::atol(argv[k])) + 11) / 12 * 12);
  if (sizes.empty()) sizes = {48, 96, 192};
  std::printf("%-7s %4s %6s %9s %8s %8s %9s %9s %7s %7s %10s %12s\n", "kind", "face", "n", "points", "bricks", "faces",
              "engine s", "plain s", "ratio", "to i", "us/point", "bytes/point");
  for (const bool quadratic : {false, true}) {
    // The engine's time on the face of constant i of each size.
    std::vector<double> itime(sizes.size(), 0.0);
    for (const Orient& o : orients) {
      double last = 0;
      for (std::size_t z = 0; z < sizes.size(); ++z) {
        const hxint n = sizes[z];
        Figures f;
        if (!hxbench::forked(f, [n, quadratic, &o](int fd) { return child(fd, n, quadratic, o); })) {
          hxbench::check(false, "the run of n = %lld on a face of constant %s failed", static_cast<long long>(n),
                         o.name);
          continue;
        }
        // 13 bricks a coarse cell of the 3 by 3, 28 a cell of 2 x 2 coarse
        // elements of the 2 by 2.
        const long cells = quadratic ? (n / 4) * (n / 4) : (n / 3) * (n / 3);
        hxbench::check(f.bricks == (quadratic ? 28 : 13) * cells, "%ld bricks for %ld cells", f.bricks, cells);
        const double per = 1e6 * f.gen / double(f.points);
        const double bytes = 1024.0 * double(f.peak - f.base) / double(f.points);
        if (o.frame.c == 0) itime[z] = f.gen;
        const double toi = itime[z] > 0 ? f.gen / itime[z] : 0;
        std::printf("%-7s %4s %6lld %9ld %8ld %8ld %9.4f %9.4f %7.2f %7.2f %10.3f %12.0f\n",
                    quadratic ? "trfg4d" : "trfg1a", o.name, static_cast<long long>(n), f.points, f.bricks, f.faces,
                    f.gen, f.plain, f.gen / f.plain, toi, per, bytes);
        if (last > 0)
          std::printf("%-7s %4s %6s growth of the time a point against the last size: %.2f\n", "", "", "", per / last);
        last = per;
      }
    }
  }
  return hxbench::answerstatus();
}
