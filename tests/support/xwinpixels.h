// The tests' windows on the server: a fresh physical window, the pixels of
// a window, and the screen pixel of one of its pixels as the events give it.
#pragma once

#include <vector>

#include "core/runmode.h"
#include "core/types.h"
#include "gui/pictures/physwin.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xlib.h"

namespace hxtest {

// The display opened with the interface on, no window yet, the default
// layout, and the physical window made on the pixel frame x0..x1, y0..y1:
// its record number (0 when it could not be made).
inline hx::hxint openphysical(hx::hxint x0, hx::hxint x1, hx::hxint y0, hx::hxint y1) {
  hx::xopendisplay();
  hx::setguiflag(1);
  hx::winreset();
  hx::setwinlayoutnow(hx::Winlayout{});
  return hx::physwinsetup(x0, x1, y0, y1, 1);
}

// The pixels of window record n, row after row from the top.
inline std::vector<unsigned long> windowpixels(hx::hxint n) {
  const hx::Xwinrec* r = hx::xrecof(static_cast<int>(n));
  XSync(hx::gui::xs.dpy, False);
  XImage* img = XGetImage(hx::gui::xs.dpy, r->win, 0, 0, static_cast<unsigned>(r->w), static_cast<unsigned>(r->h),
                          AllPlanes, ZPixmap);
  std::vector<unsigned long> v;
  for (int y = 0; y < r->h; ++y)
    for (int x = 0; x < r->w; ++x) v.push_back(XGetPixel(img, x, y));
  XDestroyImage(img);
  return v;
}

// Window pixel (x, y) of window n (y upwards) as the screen pixel of an
// event (y upwards from the bottom of the screen).
inline void screenpixel(hx::hxint n, hx::hxint& x, hx::hxint& y) {
  const hx::hxint keep = hx::wincurrent();
  hx::winset(n);
  hx::hxint ox = 0, oy = 0;
  hx::winorigin(ox, oy);
  hx::winset(keep);
  x += ox;
  y += oy + 1;
}

}  // namespace hxtest
