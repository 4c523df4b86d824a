// The merge picture of 10^6 bricks on an X server (the display of DISPLAY,
// an Xvfb of the benchmark's own): a block of 100 by 100 by 100 cells
// loaded and projected as the merge phase does, drawn by the "draw" picture
// into the physical window until XSync returns, against a plain Xlib loop
// sending the same segments (recorded from the picture, in pixels) with
// XDrawSegments in batches of 1000, in one run; and the picture's own work
// with the X calls made empty.
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/xsegments.h"
#include "graphics/devices/picout.h"
#include "graphics/wireframe/mrgdraw.h"
#include "gui/pictures/picwins.h"
#include "gui/x11/xdisplay.h"
#include "main/hooks.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

int main() {
  using namespace hx;
  hookinit();
  constexpr int n = 100;
  hxtest::Meshfixture m;
  m.block(n, n, n, {0.0, 0.0, 0.0}, 1.0 / n, 1);
  hxtest::Meshfixture::load();
  std::printf("merged mesh: %lld nodes, %lld bricks\n", static_cast<long long>(mesh.nnode),
              static_cast<long long>(mesh.nbrick8));
  if (!hxbench::openphysical()) return 1;
  Display* dpy = gui::xs.dpy;
  XSync(dpy, False);
  // The picture's end sends what the X layer still holds.
  const double th = hxbench::seconds([&] {
    drawmerge(1);
    xflush();
    XSync(dpy, False);
  });
  // The picture's own work, the X layer's calls made empty.
  {
    Xpicture none = guixpicture();
    none.polyline = [](const double*, const double*, hx::hxint) {};
    none.segments = [](const double*, hx::hxint) {};
    none.devsegments = [](const Devseg*, hx::hxint) {};
    setxpicture(none);
    const double tn = hxbench::seconds([&] { drawmerge(1); });
    setxpicture(guixpicture());
    std::printf("drawmerge without X      %8.4f s\n", tn);
  }
  // The same segments in pixels.
  std::vector<XSegment> segs = hxbench::recordpicture([&] { drawmerge(1); });
  const double tp = hxbench::plainsegments(segs);
  std::printf("merge picture of %d x %d x %d bricks: %zu segments\n", n, n, n, segs.size());
  std::printf("drawmerge to XSync       %8.4f s\n", th);
  std::printf("plain XDrawSegments loop %8.4f s\n", tp);
  std::printf("ratio (picture / plain) %.2f\n", th / tp);
  // The exterior: 6 n^2 faces of 4 sides each.
  hxbench::check(segs.size() >= static_cast<std::size_t>(24) * n * n, "the picture drew %zu segments", segs.size());
  xcloseall();
  return hxbench::answerstatus();
}
