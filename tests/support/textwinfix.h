// A command text window without a display for the interface's tests: the
// interface on, slot 1 holding a window number, a text area of the given
// rows whose first row holds the given number of characters (character
// cells 10 x 15), the queue, the X event queue, the ring, the loop, the
// built text and the selections fresh; all of it reset again afterwards.
#pragma once

#include "core/runmode.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xselect.h"
#include "input/message.h"

namespace hxtest {

inline constexpr hx::hxint textwinnum = 1;  // the window number slot 1 holds

struct Textwinfix {
  hx::hxint keep = hx::runmode.guiflag;
  explicit Textwinfix(hx::hxint rows = 5, hx::hxint chars = 20) {
    hx::setguiflag(1);
    clear();
    hx::hxint one = 1;
    hx::winslotset(one, textwinnum);
    hx::Textgeom g;
    g.charw = 10;
    g.lineh = 15;
    g.rows = rows;
    g.width = (chars + 3) * g.charw;  // a first row holds chars characters
    g.height = rows * g.lineh;
    g.top = g.height - 1;
    hx::textwinsetgeom(g);
  }
  ~Textwinfix() {
    clear();
    hx::setguiflag(keep);
  }
  static void clear() {
    hx::eventreset();
    hx::messagereset();
    hx::textwinreset();
    hx::winreset();
    hx::guiloopreset();
    hx::builttextreset();
    hx::xselectreset();
    hx::xeventsreset();
  }
};

}  // namespace hxtest
