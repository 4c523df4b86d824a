// The side of the X benchmarks that is not the drawer under test: the
// display and the physical picture window opened as the program opens them,
// the segments a picture sends, recorded in pixels of the current window,
// and a plain Xlib loop sending them again in batches of 1000.
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/besttime.h"
#include "core/runmode.h"
#include "graphics/devices/picout.h"
#include "gui/hooks.h"
#include "gui/pictures/picwins.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xlib.h"
#include "main/guistart.h"

namespace hxbench {

// The display of DISPLAY, the program's picture windows on its window
// layout, and its picture services,
// window 1 (physical) current; false, said on stderr, when there is none.
inline bool openphysical() {
  hx::setguiflag(1);  // a run with a display
  hx::xopendisplay();
  if (!hx::xdisplayopen()) {
    std::fprintf(stderr, "no display\n");
    return false;
  }
  hx::guilayout();
  hx::guiwindows();
  hx::setxpicture(hx::guixpicture());
  if (hx::vpselect(1) == 0) {
    std::fprintf(stderr, "no physical window\n");
    return false;
  }
  return true;
}

inline std::vector<XSegment>* recording = nullptr;

inline void recordsegs(const double* x, const double* y, hx::hxint n) {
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

// Runs draw with the interface's picture services, its polylines recorded
// instead of sent, and puts the services back.
template <class F>
std::vector<XSegment> recordpicture(F&& draw) {
  std::vector<XSegment> segs;
  recording = &segs;
  hx::Xpicture rec = hx::guixpicture();
  rec.polyline = recordsegs;
  rec.segments = nullptr;  // every segment through polyline
  rec.devsegments = nullptr;
  hx::setxpicture(rec);
  draw();
  hx::setxpicture(hx::guixpicture());
  recording = nullptr;
  return segs;
}

// The best time of sending segs to the current window until XSync returns
// (Xlib takes them as writable).
inline double plainsegments(std::vector<XSegment>& segs) {
  Display* dpy = hx::gui::xs.dpy;
  const hx::Xwinrec* win = hx::xcur();
  return seconds([&] {
    for (std::size_t a = 0; a < segs.size(); a += 1000)
      XDrawSegments(dpy, win->win, win->gc, segs.data() + a,
                    static_cast<int>(std::min<std::size_t>(1000, segs.size() - a)));
    XSync(dpy, False);
  });
}

}  // namespace hxbench
