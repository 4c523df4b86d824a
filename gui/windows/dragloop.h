// A drag with a mouse button held: the events until that button is
// released, the pointer followed on the way (the text window's selection
// and thumb, the Dialogue window's selection and page).
#pragma once

#include <type_traits>

#include "core/types.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"

namespace hx {

// Events until the button that released(code) names is released: at(x, y)
// gets the pointer's place (screen pixels) on motion with no further event
// waiting and at the release; redraws are marked for later, anything else
// goes to unhandledev. False when the display closed during the drag. An
// at that takes a third argument is told whether this is the release.
template <class Released, class At>
bool dragloop(Released released, At at) {
  while (xdisplayopen()) {
    hxint d = 0, x = 0, y = 0;
    const hxint code = xnextevent(d, x, y);
    if (!xdisplayopen()) return false;
    const bool release = released(code) && d == 0;
    if (release || code == evcode::motionx || code == evcode::motiony) {
      if (release || xpeekevent() == 0) {
        if constexpr (std::is_invocable_v<At, hxint, hxint, bool>) at(x, y, release);
        else at(x, y);
      }
      if (release) return true;
    } else if (code == evcode::redraw) {
      winexposemark(d);
    } else {
      unhandledev(code, d, x, y);
    }
  }
  return false;
}

// The buttons of a button-1 drag: button 1 alone or with Control or Shift.
inline bool leftbutton(hxint code) {
  return code == evcode::left || code == evcode::ctrlleft || code == evcode::shiftleft;
}

// A press or release of any mouse button, with or without Control or Shift.
inline bool anybutton(hxint code) {
  return code == evcode::left || code == evcode::middle || code == evcode::right || (code >= 17 && code <= 22);
}

}  // namespace hx
