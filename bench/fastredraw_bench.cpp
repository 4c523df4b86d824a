// The fast sketch of a view drag on merged blocks of 50^3, 100^3 and 150^3
// bricks on an X server (the display of DISPLAY, an Xvfb of the
// benchmark's own): one fastredraw frame of the merge phase's physical
// window against a plain loop that projects the same outline chains with
// projpoint and draws their segments with one X call, in one run.
// The tests' run of a command file comes first: Xlib defines None.
#include "tests/support/meshfixture.h"
#include "tests/support/xwinpixels.h"

#include <X11/Xlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/physwin.h"
#include "gui/tools/fastdraw.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xlib.h"
#include "main/hooks.h"

namespace {

using namespace hx;

struct Sizefigures {
  int n = 0;
  hxint segments = 0;
  double sketch = 0.0, plain = 0.0;
};

Sizefigures runsize(int n) {
  Sizefigures f;
  f.n = n;
  hxtest::Meshfixture m;
  m.block(n, n, n, {0.0, 0.0, 0.0}, 1.0 / n, 1);
  hxtest::Meshfixture::load();
  const hxint rows = parmget(parm::nodesize);
  // The part's outline chains as its build leaves them for a block: the
  // twelve edges of the box through their nodes (one part: its length,
  // the chains a count and the nodes each, a zero count, then a zero
  // length).
  {
    auto id = [n](int i, int j, int k) { return static_cast<std::int64_t>(1 + i + (n + 1) * (j + (n + 1) * k)); };
    std::vector<std::int64_t> w;
    for (int a = 0; a <= n; a += n)
      for (int b = 0; b <= n; b += n)
        for (int d = 0; d < 3; ++d) {
          w.push_back(n + 1);
          for (int t = 0; t <= n; ++t) w.push_back(d == 0 ? id(t, a, b) : d == 1 ? id(a, t, b) : id(a, b, t));
        }
    w.push_back(0);
    waensure(wa::wirecoord, static_cast<hxint>(w.size()) + 2);
    wasetint(wa::wirecoord, 1, static_cast<hxint>(w.size()));
    for (std::size_t k = 0; k < w.size(); ++k) wasetint(wa::wirecoord, static_cast<hxint>(k) + 2, w[k]);
    wasetint(wa::wirecoord, static_cast<hxint>(w.size()) + 2, 0);
  }
  hxbench::check(rows > 0, "the merged block (%lld nodes)", static_cast<long long>(rows));
  if (hxtest::openphysical(100, 899, 100, 699) == 0) {
    hxbench::check(false, "a physical window on the display of DISPLAY");
    return f;
  }
  postevent(ifcode::merge);
  guidrain();
  hxbench::check(guiphasecode() == 4 && winsel(9) != 0, "the merge phase's physical window is there");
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
  setpanelopt(picchoice::wire, true);  // the wire-frame picture's area
  Fastarea a;
  hxbench::check(fastarea(pictarget::phys, a), "the sketch's drawing area");
  (void)winsel(-9);
  // Both sides wait for the server to have drawn their frame.
  f.sketch = hxbench::seconds([&] {
    fastredraw(pictarget::phys, a);
    XSync(gui::xs.dpy, False);
  });
  {
    // The sketch drew the outline: pixels of more than one value.
    const std::vector<unsigned long> px = hxtest::windowpixels(winsel(9));
    hxint other = 0;
    for (const unsigned long p : px) other += p != px.front() ? 1 : 0;
    hxbench::check(other > 100, "the sketch drew the block's outline (%lld pixels)", static_cast<long long>(other));
  }
  // The plain loop: the same chains' nodes projected, each segment whose
  // ends are in front of the eye drawn, all in one X call.
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
  const Realarr x = col(Nodecol::x), y = col(Nodecol::y), z = col(Nodecol::z);
  std::vector<XSegment> segs;
  const hxint win = winsel(9);
  f.plain = hxbench::seconds([&] {
    segs.clear();
    XClearWindow(gui::xs.dpy, xrecof(static_cast<int>(win))->win);
    foroutlines(wordptr(wabase(wa::wirecoord)), [&](const std::int64_t* nodes, hxint len) {
      double ax = 0.0, ay = 0.0, ad = 0.0;
      for (hxint k = 0; k < len; ++k) {
        double bx = 0.0, by = 0.0, bd = 0.0;
        const hxint q = nodes[k];
        if (q < 1 || q > rows) continue;
        projpoint(bx, by, bd, x(q), y(q), z(q), v.angle, v.zoom);
        if (k > 0)
          segs.push_back({static_cast<short>(a.x0 + ax * a.w), static_cast<short>(a.y0 + (1.0 - ay) * a.h),
                          static_cast<short>(a.x0 + bx * a.w), static_cast<short>(a.y0 + (1.0 - by) * a.h)});
        ax = bx, ay = by, ad = bd;
      }
      (void)ad;
    });
    XDrawSegments(gui::xs.dpy, xrecof(static_cast<int>(win))->win, DefaultGC(gui::xs.dpy, DefaultScreen(gui::xs.dpy)), segs.data(),
                  static_cast<int>(segs.size()));
    XSync(gui::xs.dpy, False);
  });
  f.segments = static_cast<hxint>(segs.size());
  std::printf("%3d^3 bricks: %lld nodes, %lld outline segments\n", n, static_cast<long long>(rows),
              static_cast<long long>(f.segments));
  std::printf("   fastredraw %8.5f s\n   plain loop %8.5f s, ratio (sketch / plain) %.2f\n", f.sketch, f.plain,
              f.plain > 0.0 ? f.sketch / f.plain : 0.0);
  xcloseall();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  hookinit();
  std::vector<Sizefigures> all;
  for (const int n : hxbench::blocksizes(argc, argv, {50, 100, 150})) all.push_back(runsize(n));
  for (const Sizefigures& f : all)
    if (f.n == 100) hxbench::check(f.plain > 0.0 && f.sketch <= 2.0 * f.plain, "fastredraw of 100^3 within twice the plain loop");
  return hxbench::answerstatus();
}
