// A recording canvas for the drawer tests: the picture primitives go to a
// fake X layer whose viewport 1 is the unit square, so that every segment
// arrives in window units with the pen it was drawn in, and every text with
// its position and anchor; on request segments in the fake X window's own
// pixels too.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/runmode.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/psfile.h"
#include "graphics/devices/winsvc.h"

namespace hxtest {

struct Drawnseg {
  double x1, y1, x2, y2;
  hx::hxint pen;
  hx::hxint width = 1;  // the X layer's line width it was drawn in
};
struct Drawntext {
  double x, y;
  std::string text;
  hx::hxint anchor;
  hx::hxint pen;
};

struct Canvas {
  std::vector<Drawnseg> segs;
  std::vector<Drawntext> texts;
  std::vector<hx::Devseg> devsegs;  // after device()
  hx::hxint pen = 0;
  hx::hxint width = 1;
  std::vector<std::string> picks;  // texts registered for picking
  hx::hxint pickroom = 1 << 30;    // labels the registry still takes

  static Canvas*& current() {
    static Canvas* c = nullptr;
    return c;
  }
  static hx::Devframe& frame() {
    static hx::Devframe f;
    return f;
  }
  hx::Xpicture xp;  // the fake X layer's calls
  // batched: segments drawn together arrive through the X layer's call for
  // many segments, each recorded as polyline records it.
  explicit Canvas(bool batched = false) {
    current() = this;
    hx::graphics::picout = hx::Picout{};
    hx::graphics::vptab = hx::Vptab{};
    hx::core::runmode.names.put(5, "");
    hx::Xpicture& x = xp;
    x.displayopen = [] { return true; };
    x.polyline = [](const double* px, const double* py, hx::hxint n) {
      for (hx::hxint k = 0; k + 1 < n; ++k)
        current()->segs.push_back({px[k], py[k], px[k + 1], py[k + 1], current()->pen, current()->width});
    };
    if (batched)
      x.segments = [](const double* xy, hx::hxint n) {
        for (hx::hxint k = 0; k < n; ++k, xy += 4)
          current()->segs.push_back({xy[0], xy[1], xy[2], xy[3], current()->pen, current()->width});
      };
    x.penindex = [](hx::hxint n) { current()->pen = n; };
    x.picwinready = [](hx::hxint) -> hx::hxint { return 1; };
    x.linewidth = [](hx::hxint w) { current()->width = w; };
    x.getlinewidth = [] { return current()->width; };
    hx::setxpicture(x);
    hx::setdrawtexthook([](double tx, double ty, std::string_view t, hx::hxint a) {
      current()->texts.push_back({tx, ty, std::string(t), a, current()->pen});
    });
    hx::setcharsizehook([](double& cw, double& ch) {
      cw = 0.01;
      ch = 0.02;
    });
    hx::Winservices w;
    w.picklabeladd = [](double, double, std::string_view t, hx::hxint, hx::hxint) -> hx::hxint {
      if (current()->pickroom <= 0) return 1;
      --current()->pickroom;
      current()->picks.emplace_back(t);
      return 0;
    };
    hx::setwinservices(w);
    hx::vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
    hx::vpdefine(0.0, 1.0, 0.0, 1.0, 2, 8);
  }
  // Segments that go to the X layer in its own pixels arrive in devsegs,
  // the window's device frame f.
  void device(const hx::Devframe& f) {
    frame() = f;
    xp.devframe = [](hx::Devframe& g) {
      g = frame();
      return true;
    };
    xp.devsegments = [](const hx::Devseg* d, hx::hxint n) {
      current()->devsegs.insert(current()->devsegs.end(), d, d + n);
    };
    hx::setxpicture(xp);
  }
  ~Canvas() {
    hx::setxpicture(hx::Xpicture{});
    hx::setwinservices(hx::Winservices{});
    hx::setcharsizehook(nullptr);
    current() = nullptr;
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The texts drawn, in order.
  std::vector<std::string> textlist() const {
    std::vector<std::string> t;
    for (const Drawntext& x : texts) t.push_back(x.text);
    return t;
  }
  // Segments drawn between the two points, either way round.
  int count(double ax, double ay, double bx, double by, double tol = 1e-9) const {
    int n = 0;
    for (const Drawnseg& s : segs) {
      const bool fwd = std::fabs(s.x1 - ax) < tol && std::fabs(s.y1 - ay) < tol &&
                       std::fabs(s.x2 - bx) < tol && std::fabs(s.y2 - by) < tol;
      const bool back = std::fabs(s.x1 - bx) < tol && std::fabs(s.y1 - by) < tol &&
                        std::fabs(s.x2 - ax) < tol && std::fabs(s.y2 - ay) < tol;
      if (fwd || back) ++n;
    }
    return n;
  }
};

}  // namespace hxtest
