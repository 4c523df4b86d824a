// The merge picture of 10^6 bricks on an X server (the display of DISPLAY,
// an Xvfb of the benchmark's own): a block of 100 by 100 by 100 cells
// loaded and projected as the merge phase does, drawn by the "draw" picture
// into the physical window until XSync returns, against a plain Xlib loop
// sending the same segments (recorded from the picture, in pixels) with
// XDrawSegments in batches of 1000, in one run; and the picture's own work
// with the X calls made empty.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "graphics/mrgdraw.h"
#include "graphics/picout.h"
#include "gui/picwins.h"
#include "gui/xdisplay.h"
#include "main/hooks.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "gui/xlib.h"

namespace {

std::vector<XSegment>* recording = nullptr;

void record(const double* x, const double* y, hx::hxint n) {
  const hx::Xwinrec* r = hx::xcur();
  for (hx::hxint k = 0; k + 1 < n; ++k) {
    XSegment s;
    s.x1 = static_cast<short>(static_cast<int>(x[k]));
    s.y1 = static_cast<short>(r->h - 1 - static_cast<int>(y[k]));
    s.x2 = static_cast<short>(static_cast<int>(x[k + 1]));
    s.y2 = static_cast<short>(r->h - 1 - static_cast<int>(y[k + 1]));
    recording->push_back(s);
  }
}

hx::Xpicture guipicture() {
  using namespace hx;
  Xpicture x;
  x.displayopen = picdisplayopen;
  x.penindex = picpen;
  x.linewidth = piclinewidth;
  x.clearwin = picclear;
  x.polyfill = picpolyfill;
  x.polyline = picpolyline;
  x.picwinready = picwinready;
  x.winflush = picflush;
  x.getlinewidth = picgetlinewidth;
  return x;
}

}  // namespace

int main() {
  using namespace hx;
  hookinit();
  constexpr int n = 100;
  hxtest::Meshfixture m;
  m.block(n, n, n, {0.0, 0.0, 0.0}, 1.0 / n, 1);
  hxtest::Meshfixture::load();
  std::printf("merged mesh: %lld nodes, %lld bricks\n", static_cast<long long>(mesh.nnode),
              static_cast<long long>(mesh.nbrick8));
  xopendisplay();
  if (!xdisplayopen()) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  guiwindows();
  setxpicture(guipicture());
  if (vpselect(1) == 0) {
    std::fprintf(stderr, "no physical window\n");
    return 1;
  }
  Display* dpy = gui::xs.dpy;
  const Xwinrec* win = xcur();
  XSync(dpy, False);
  // The picture's end sends what the X layer still holds.
  const double th = hxbench::seconds([&] {
    drawmerge(1);
    xflush();
    XSync(dpy, False);
  });
  // The picture's own work, the X layer's calls made empty.
  {
    Xpicture none = guipicture();
    none.polyline = [](const double*, const double*, hx::hxint) {};
    setxpicture(none);
    const double tn = hxbench::seconds([&] { drawmerge(1); });
    setxpicture(guipicture());
    std::printf("drawmerge without X      %8.4f s\n", tn);
  }
  // The same segments in pixels.
  std::vector<XSegment> segs;
  recording = &segs;
  Xpicture rec = guipicture();
  rec.polyline = record;
  setxpicture(rec);
  drawmerge(1);
  setxpicture(guipicture());
  const double tp = hxbench::seconds([&] {
    for (std::size_t a = 0; a < segs.size(); a += 1000)
      XDrawSegments(dpy, win->win, win->gc, segs.data() + a, static_cast<int>(std::min<std::size_t>(1000, segs.size() - a)));
    XSync(dpy, False);
  });
  std::printf("merge picture of %d x %d x %d bricks: %zu segments\n", n, n, n, segs.size());
  std::printf("drawmerge to XSync       %8.4f s\n", th);
  std::printf("plain XDrawSegments loop %8.4f s\n", tp);
  std::printf("ratio (picture / plain) %.2f\n", th / tp);
  // The exterior: 6 n^2 faces of 4 sides each.
  hxbench::check(segs.size() >= static_cast<std::size_t>(24) * n * n, "the picture drew %zu segments", segs.size());
  xcloseall();
  return hxbench::answerstatus();
}
