// The node pick of the merge phase on merged blocks of 50^3, 100^3 and
// 150^3 bricks on an X server (the display of DISPLAY, an Xvfb of the
// benchmark's own): picknode at 25 pointer places over the shown nodes of
// the wire-frame merge picture, against a plain loop that projects every
// shown node with projpoint and keeps the one nearest to the ray through
// the same places, in one run; both answers are compared node by node.
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/picknode.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winslots.h"
#include "main/hooks.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/xwinpixels.h"

namespace {

using namespace hx;

struct Sizefigures {
  int n = 0;
  hxint nodes = 0;
  double pick = 0.0, plain = 0.0;
};

Sizefigures runsize(int n) {
  Sizefigures f;
  f.n = n;
  hxtest::Meshfixture m;
  m.block(n, n, n, {0.0, 0.0, 0.0}, 1.0 / n, 1);
  hxtest::Meshfixture::load();
  const hxint rows = parmget(parm::nodesize);
  f.nodes = mesh.nnode;
  // The physical window made as the picture-window tests make it.
  if (hxtest::openphysical(100, 499, 200, 499) == 0) {
    std::fprintf(stderr, "no physical window\n");
    hxbench::check(false, "a physical window on the display of DISPLAY");
    return f;
  }
  postevent(ifcode::merge);
  guidrain();
  hxbench::check(guiphasecode() == 4 && winsel(9) != 0, "the merge phase's physical window is there");
  // The view: turned so that the nodes spread over the picture, the block's
  // diagonal about half the window; the picture's projections of the nodes.
  Viewstate& v = graphics::viewstate;
  v = Viewstate{};
  rotview(v.rot, 1, 23.0);
  rotview(v.rot, 2, 37.0);
  v.scale = 0.5 / std::sqrt(3.0);
  for (int d = 0; d < 3; ++d) {
    v.centre[d] = 0.5;
    v.scenemax[d] = 1.0;
  }
  viewrefresh(v);
  waensure(wa::work8, 3 * rows);
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
  {
    std::int64_t* w8 = wordptr(wabase(wa::work8));
    hxint count = 0;
    projscene(rows, Realout(w8 + rows), Realout(w8), Realout(w8 + 2 * rows), col(Nodecol::x), col(Nodecol::y),
              col(Nodecol::z), v.scenemin, v.scenemax, v.axscale, v.angle, nullptr, v.zoom, count, 0);
  }
  const std::int64_t* shown = wordptr(wabase(wa::bitarrays));
  hxint nshown = 0;
  for (hxint q = 1; q <= rows; ++q) nshown += bfget1(shown, q - 1) != 0 ? 1 : 0;
  hxbench::check(nshown > 0, "%lld shown nodes", static_cast<long long>(nshown));
  // 25 pointer places: the pixels of shown nodes spread over the rows.
  const Realarr wx(wordptr(wabase(wa::work8))), wy(wordptr(wabase(wa::work8)) + rows);
  std::vector<hxint> px, py;
  for (hxint s = 0, q = 1; s < 25 && q <= rows; ++s) {
    q = 1 + (s * 7919 * rows / 25 + s) % rows;
    while (q <= rows && bfget1(shown, q - 1) == 0) ++q;
    if (q > rows) break;
    hxint x = 0, y = 0;
    fractionpixel(wx(q), wy(q), x, y);
    hxtest::screenpixel(winsel(9), x, y);
    px.push_back(x);
    py.push_back(y);
  }
  std::vector<hxint> picked(px.size()), plain(px.size());
  f.pick = hxbench::seconds([&] {
    for (std::size_t c = 0; c < px.size(); ++c) {
      double d = 0.9;
      picked[c] = picknode(px[c], py[c], d);
    }
  });
  // The plain loop: every shown node projected, the nearest to the ray
  // (in a parallel view, the nearest on the screen) kept, the first met on
  // a tie.
  const Realarr cx = col(Nodecol::x), cy = col(Nodecol::y), cz = col(Nodecol::z);
  f.plain = hxbench::seconds([&] {
    for (std::size_t c = 0; c < px.size(); ++c) {
      double u = 0.0, w = 0.0;
      if (!pointerfractions(px[c], py[c], u, w)) continue;
      double best = 1e300;
      hxint row = 0;
      for (hxint q = 1; q <= rows; ++q) {
        if (bfget1(shown, q - 1) == 0) continue;
        double sx = 0.0, sy = 0.0, depth = 0.0;
        projpoint(sx, sy, depth, cx(q), cy(q), cz(q), v.angle, v.zoom);
        const double d2 = (sx - u) * (sx - u) + (sy - w) * (sy - w);
        if (d2 < best) {
          best = d2;
          row = q;
        }
      }
      plain[c] = row == 0 ? 0 : t[nodecolpos(rows, Nodecol::merged, row) - 1];
    }
  });
  hxint agree = 0;
  for (std::size_t c = 0; c < px.size(); ++c) {
    if (picked[c] == plain[c] && picked[c] != 0) ++agree;
    else hxbench::check(false, "place %zu: picknode %lld, plain loop %lld", c, static_cast<long long>(picked[c]),
                        static_cast<long long>(plain[c]));
  }
  std::printf("%3d^3 bricks: %9lld nodes (%lld shown), %zu picks agree %lld\n", n, static_cast<long long>(f.nodes),
              static_cast<long long>(nshown), px.size(), static_cast<long long>(agree));
  std::printf("   picknode   %8.4f s for %zu picks\n", f.pick, px.size());
  std::printf("   plain loop %8.4f s, ratio (picknode / plain) %.2f\n", f.plain, f.pick / f.plain);
  xcloseall();
  return f;
}

}  // namespace

int main() {
  hookinit();
  std::vector<Sizefigures> all;
  for (const int n : {50, 100, 150}) all.push_back(runsize(n));
  // Linear growth: the time per node of each size against the 50^3 block.
  for (const Sizefigures& f : all) {
    if (f.nodes == 0 || all[0].nodes == 0) continue;
    const double per = f.pick / static_cast<double>(f.nodes), per0 = all[0].pick / static_cast<double>(all[0].nodes);
    std::printf("%3d^3: picknode %.3g s per node, %.2f times the 50^3 block's\n", f.n, per, per / per0);
  }
  hxbench::check(all[1].plain > 0.0 && all[1].pick <= 2.0 * all[1].plain, "picknode on 100^3 within twice the plain loop");
  return hxbench::answerstatus();
}
