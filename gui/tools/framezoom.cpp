// The frame zoom of the picture windows: see framezoom.h.
#include "gui/tools/framezoom.h"

#include <algorithm>
#include <cmath>

#include "core/textfmt.h"
#include "graphics/devices/picwin.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/picviews.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/fastdraw.h"
#include "gui/windows/builttext.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// The frame area of a target in window units, its factors and its window.
struct Framearea {
  double ax0 = 0.0, ax1 = 0.0, ay0 = 0.0, ay1 = 0.0;
  double fx = 1.0, fy = 1.0;
  hxint win = 0;
  bool inside(const double p[2]) const { return p[0] >= ax0 && p[0] <= ax1 && p[1] >= ay0 && p[1] <= ay1; }
  // Screen pixel (x, y) as a frame point.
  void point(hxint x, hxint y, double p[2]) const {
    winlocal(win, x, y);
    p[0] = static_cast<double>(x) * fx;
    p[1] = static_cast<double>(y) * fy;
  }
};

bool framearea(hxint t, Framearea& a) {
  a.win = winsel(t == pictarget::phys ? -9 : -compwinslot);
  if (a.win == 0) return false;
  if (t == pictarget::phys && fastgraphics() != 0) {
    const Physgeom& g = physgeomnow();
    a.ax1 = g.w;
    a.ay1 = g.h;
    return true;
  }
  Fastarea f;
  if (!fastarea(t, f)) return false;
  a.ax0 = f.x0;
  a.ax1 = f.x0 + f.w;
  a.ay0 = f.y0;
  a.ay1 = f.y0 + f.h;
  a.fx = f.fx;
  a.fy = f.fy;
  return true;
}

// The rectangle from p0 to p1 in XOR: kind 1 draws it, -1 erases it.
void rectangle(const Framearea& a, const double p0[2], const double p1[2], hxint kind) {
  xormode(2);
  xorcolor(kind, 4);
  xlinestart();
  const double x0 = p0[0] / a.fx, y0 = p0[1] / a.fy, x1 = p1[0] / a.fx, y1 = p1[1] / a.fy;
  xlinepoint(x0, y0);
  xlinepoint(x1, y0);
  xlinepoint(x1, y1);
  xlinepoint(x0, y1);
  xlinepoint(x0, y0);
  xlinedraw();
  xormode(0);
}

// The rubber band from the press to the release: the line of the frame,
// empty when the press lay outside the area or the frame has no width or
// height.
std::string dragframe(hxint t, hxint x, hxint y, hxint code) {
  Framearea a;
  if (!framearea(t, a)) return {};
  xlinewidth(1);
  double p0[2], p1[2];
  a.point(x, y, p0);
  if (!a.inside(p0)) return {};
  p1[0] = p0[0];
  p1[1] = p0[1];
  pickcursor(-1);
  rectangle(a, p0, p1, 1);
  // The release is a last movement: a frame dragged faster than its
  // movements were served still ends where the button was let go.
  const bool open = dragloop([code](hxint c) { return c == code; }, [&](hxint px, hxint py) {
    double p[2];
    a.point(px, py, p);
    if (!a.inside(p)) {
      p[0] = p0[0];
      p[1] = p0[1];
    }
    if (p[0] == p1[0] && p[1] == p1[1]) return;
    rectangle(a, p0, p1, -1);
    p1[0] = p[0];
    p1[1] = p[1];
    rectangle(a, p0, p1, 1);
  });
  if (!open) return {};
  rectangle(a, p0, p1, -1);
  pickcursor(0);
  const Viewstate& v = viewstate;
  return frameline(p0, p1, a.ax0, a.ay0, a.ax1 - a.ax0, a.ay1 - a.ay0, t == pictarget::phys && v.panflag == 1,
                   v.pan[0], v.pan[1]);
}

// The line queued for the physical window: into the current picture
// window's child when it has one (its view saved from the live one, the
// reader sent there and back), else into the current one after an armed
// "Create by Frame" is completed.
void queuephys(const std::string& line) {
  const hxint w = curpicwin();
  hxint v = winchild(w);
  if (v != 0) {
    winviewsave(v, 1);
    if (!cmdappend(std::string{'\1', '0', static_cast<char>('1' + v)} + line, true, true, false)) return;
    (void)cmdviewcode(0, -v, false, false, true);
    (void)cmdpicwordwin(v, false, true, true);
    (void)cmdviewcode(0, -w, false, true, true);
    return;
  }
  winbyframe();
  v = winchild(w);
  if (!cmdappend(std::string{'\1', '0', '1'} + line, true, true, false)) return;
  cmdredraw(0, 1);
  if (v != 0) (void)cmdviewcode(0, -w, false, true, true);
}

}  // namespace

std::string framenum11(double v) { return fmtg(v, 11, 4); }

std::string frameline(const double p0[2], const double p1[2], double ax0, double ay0, double w, double h,
                      bool pan, double px, double py) {
  if (p1[0] == p0[0] || p1[1] == p0[1] || !(w > 0.0) || !(h > 0.0)) return {};
  const double z = w / std::max(std::abs(p1[0] - p0[0]), std::abs(p1[1] - p0[1]));
  const double cx = ((p0[0] + p1[0]) / 2.0 - ax0) / w, cy = ((p0[1] + p1[1]) / 2.0 - ay0) / h;
  if (!pan)
    return "r " + framenum11(0.5 - cx) + " u " + framenum11(0.5 - cy) + " zf " + framenum11(z) + " rx 0 ;";
  const double r = 0.5 - (0.5 - px + z * (px + cx - 0.5)), u = 0.5 - (0.5 - py + z * (py + cy - 0.5));
  return "zf " + framenum11(z) + " r " + framenum11(r) + " u " + framenum11(u) + " rx 0; ";
}

hxint winchild(hxint w) {
  if (w < 1 || w > picwinmax) return 0;
  for (hxint j = 1; j <= picwinmax; ++j)
    if (j != w && picwinrec(j).inuse && picwinrec(j).parent == w) return j;
  return 0;
}

void framezoom(hxint t, hxint x, hxint y, hxint code) {
  if (panelopt(4) == 6) {
    framezoomboth(t, x, y, code);
    return;
  }
  const std::string line = dragframe(t, x, y, code);
  if (line.empty()) return;
  if (t == pictarget::comp) {
    if (!cmdappend(std::string{'\1', '1', '0'} + line, true, true, false)) return;
    cmdredraw(1, 0);
  } else {
    queuephys(line);
  }
}

void framezoomboth(hxint t, hxint x, hxint y, hxint code) {
  const std::string line = dragframe(t, x, y, code);
  if (line.empty()) return;
  if (winsel(-9) == 0) return;
  queuephys(line);
  if (winsel(-compwinslot) == 0) return;
  // Replaces the physical window's line; what that did to the windows stays.
  if (!cmdappend(std::string{'\1', '1', '1'} + line, true, true, false)) return;
  cmdredraw(1, 1);
}

}  // namespace hx
