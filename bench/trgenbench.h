// What the benchmarks of one face generator run in-process share: the
// figures a size's process sends back, the node numbers its element layer
// counts out, and the scratch files of a part build's nodes and bricks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bench/besttime.h"
#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "core/units.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trfg1.h"

namespace hxbench {

// The generator's time and the plain loop's, the peak memory before the
// sets are made and after, and what was made.
struct Trgenfigures {
  double gen = 0, plain = 0;
  double cells = 0;  // the face walked cell by cell, where a benchmark does
  // The face through the generator table as the face engine calls it: one
  // call over the whole face, and a call a cell (the cells alternating the
  // two groups of the face's ratios), where a benchmark does.
  double tablewhole = 0, tablecells = 0;
  long base = 0, peak = 0;
  long points = 0, nodes = 0, bricks = 0, faces = 0;
};

// The node numbers handed out, one after another.
inline hx::hxint& trlastnode() {
  static hx::hxint last = 0;
  return last;
}
inline hx::hxint trcountnode(double, double, double, hx::hxint) { return ++trlastnode(); }

// The scratch files of the nodes, the 8-node bricks' pages and the 20-node
// bricks, as a part build opens them: false when one cannot be opened.
inline bool trscratchfiles() {
  const hx::hxint units[3][2] = {{hx::nodeunit, 4104}, {9, hx::scrstate.br8.pagebytes()}, {16, 232}};
  for (const auto& u : units) {
    hx::Fopen how{.status = hx::Fstatus::scratch, .form = hx::Fform::unformatted};
    how.access = hx::Faccess::direct;
    how.recl = u[1];
    if (hx::unitopen(u[0], "", how) != 0) return false;
  }
  return true;
}

// The element layer a linear generator runs on in process: a part grid of
// 2 x 2 x 2 points, the counts of what it writes, its nodes numbered by
// trcountnode; the arguments of the whole face of nf x nf fine points over a
// block of nc x nc coarse ones, its region depth points deep, each side's
// box a first word of its own (faces are written on every side).
struct Trlinearrun {
  hx::hxint counts[4] = {};
  std::vector<double> gx = std::vector<double>(8), gy = std::vector<double>(8), gz = std::vector<double>(8);
  std::vector<std::int64_t> gw = std::vector<std::int64_t>(8);
  hx::Trcontext ctx;
  hx::Trfg1args a;
  hx::Trfgservices svc;
  Trlinearrun(hx::hxint nf, hx::hxint nc, hx::hxint depth)
      : ctx{.grid = hx::Nodegrid{{gx.data(), gy.data(), gz.data()}, gw.data(), 2, 2, 2}, .counts = counts, .svc = {}} {
    ctx.svc.newnode = trcountnode;
    const hx::hxint reg[6] = {1, 1, 1, nf, nf, depth};
    std::copy(reg, reg + 6, a.region);
    const hx::hxint blk[6] = {1, 1, 1, nc, nc, 2};
    hx::trfgbind(ctx, blk, a, svc);
    a.fi2 = a.fj2 = a.bounds[1] = a.bounds[3] = nf;
    a.bounds[0] = a.bounds[2] = 1;
    hx::hxint* boxes[6] = {a.finebox, a.coarsebox, a.colbox[0], a.colbox[1], a.rowbox[0], a.rowbox[1]};
    for (int s = 0; s < 6; ++s)
      for (int w = 0; w < 6; ++w) boxes[s][w] = s + 1;
    a.trnum = 1;
  }
  Trlinearrun(const Trlinearrun&) = delete;
  Trlinearrun& operator=(const Trlinearrun&) = delete;

  // The whole face built a cell a call on sets the caller holds: cells x
  // cells square windows of w fine steps a side, gen(s, args) each; false
  // when one is refused.
  template <class G>
  bool cellwalk(hx::Trfgsets& s, hx::hxint w, hx::hxint cells, G&& gen) {
    hx::Trfg1args c = a;
    c.held = true;
    bool ok = true;
    for (hx::hxint I = 1; I <= cells; ++I)
      for (hx::hxint J = 1; J <= cells; ++J) {
        c.fi1 = w * (J - 1) + 1, c.fi2 = w * J + 1, c.fj1 = w * (I - 1) + 1, c.fj2 = w * I + 1;
        ok = ok && gen(s, c) == hx::Trstatus::done;
      }
    return ok;
  }

  // The floor: as many nodes, bricks and face records as a generator made,
  // through the same writers from a list made beforehand: its seconds.
  double floor(long nodes, long bricks, long faces) {
    struct Point {
      double x, y, z, f[3];
    };
    std::vector<Point> points(static_cast<std::size_t>(nodes));
    for (std::size_t k = 0; k < points.size(); ++k) points[k] = {double(k), 0, 0, {1.5, 1.5, 2}};
    std::vector<std::array<hx::hxint, 8>> recs(static_cast<std::size_t>(std::max(bricks, 1L)));
    for (std::size_t k = 0; k < recs.size(); ++k)
      for (int w = 0; w < 8; ++w) recs[k][static_cast<std::size_t>(w)] = hx::hxint(k) + w;
    const hx::hxint flags[6] = {1, 0, 0, 0, 0, 0};
    const double centre[3] = {1, 1, 1}, frac[24] = {}, pts[4][3] = {};
    return seconds([&] {
      for (Point& p : points) {
        hx::hxint word = 0, made = 0;
        svc.newnode(word, made, p.x, p.y, p.z, p.f);
      }
      for (long k = 0; k < bricks; ++k) svc.wrbrick(recs[static_cast<std::size_t>(k)].data(), 1, centre, frac, centre, flags);
      // The records as handed over (no brick to order them by).
      for (long k = 0; k < faces; ++k) {
        const hx::hxint q[4] = {k, k + 1, k + 2, k + 3};
        (void)hx::trwrface(a.finebox, q, pts, 0, 6, counts[1]);
      }
    });
  }
};

}  // namespace hxbench
