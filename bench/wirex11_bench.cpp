// The wire frame of a block of 200 by 200 by 200 cells on an X server (the
// display of DISPLAY, an Xvfb of the benchmark's own): the part drawer over
// the projected nodes (in the work space, as the program keeps them) into
// the physical window until XSync returns, against
// a plain Xlib loop sending the same segments (recorded from the drawer, in
// pixels) with XDrawSegments in batches of 1000, in one run.
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/xsegments.h"
#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/wireframe/partwire.h"
#include "gui/pictures/picwins.h"
#include "gui/x11/xdisplay.h"
#include "main/hooks.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "partphase/commands/idxedit.h"
#include "tests/support/partfixture.h"

int main() {
  using namespace hx;
  hookinit();
  if (!wainit(60'000'000)) return 1;
  constexpr hxint n = 201;  // full indices a side
  hxtest::setpartlists({1, n}, {1, n}, {1, n});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
  bfbuild(0);
  regionedgemaps();
  if (!hxbench::openphysical()) return 1;
  // The coordinates in the work space, where the program keeps its nodes.
  const hxint total = n * n * n;
  waensure(wa::xcoord, total);
  waensure(wa::ycoord, total);
  waensure(wa::zcoord, total);
  const Realout px(wordptr(wabase(wa::xcoord))), py(wordptr(wabase(wa::ycoord))), pz(wordptr(wabase(wa::zcoord)));
  for (hxint k = 1; k <= n; ++k)
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= n; ++i) {
        const hxint q = i + n * ((j - 1) + n * (k - 1));
        px.set(q, 0.1 + 0.6 * static_cast<double>(i - 1) / (n - 1) + 0.2 * static_cast<double>(k - 1) / (n - 1));
        py.set(q, 0.1 + 0.6 * static_cast<double>(j - 1) / (n - 1) + 0.15 * static_cast<double>(k - 1) / (n - 1));
        pz.set(q, 0.3 + 0.4 * static_cast<double>(k - 1) / (n - 1));
      }
  Partwire p;
  p.wx = px;
  p.wy = py;
  p.depth = pz;
  p.n[0] = p.n[1] = p.n[2] = n;
  p.facemaps = regfacemaps();
  p.wf = bfmaptab.regface;
  p.edgemaps = regdrawnmaps();
  p.we = bfmaptab.regedge;
  p.nodemap = regnodemap();
  pencolor(itemcolor(1));
  Display* dpy = gui::xs.dpy;
  XSync(dpy, False);
  // The picture's end sends what the X layer still holds.
  const double th = hxbench::seconds([&] {
    drwpartmesh(p);
    xflush();
    XSync(dpy, False);
  });
  // The same segments in pixels.
  std::vector<XSegment> segs = hxbench::recordpicture([&] { drwpartmesh(p); });
  const double tp = hxbench::plainsegments(segs);
  std::printf("wire frame of %lld x %lld x %lld cells: %zu segments\n", static_cast<long long>(n - 1),
              static_cast<long long>(n - 1), static_cast<long long>(n - 1), segs.size());
  std::printf("drwpartmesh to XSync     %8.4f s\n", th);
  std::printf("plain XDrawSegments loop %8.4f s\n", tp);
  std::printf("ratio (drawer / plain) %.2f\n", th / tp);
  hxbench::check(segs.size() >= 960000, "the drawer drew %zu segments", segs.size());
  xcloseall();
  return hxbench::answerstatus();
}
