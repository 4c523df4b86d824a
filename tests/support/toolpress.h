// A press and release on the middle of a tool window's item, as the main
// loop hands them over (the press to the window's event handler, the
// release queued behind it, both at their place on the screen, y upwards
// from the bottom row 1), and the lines of the command text the tools
// built.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/types.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"

namespace hxtest {

inline void toolpress(hx::hxint item, void (*origin)(hx::hxint&, hx::hxint&),
                      void (*event)(hx::hxint, hx::hxint, hx::hxint, hx::hxint)) {
  hx::hxint x = 0, y = 0, w = 0, h = 0;
  hx::wgetxy(item, x, y);
  hx::wgetsize(item, w, h);
  hx::hxint ox = 0, oy = 0;
  origin(ox, oy);
  // A check box reports no width: its box's few pixels.
  const hx::hxint px = x + std::max<hx::hxint>(w / 2, 6), py = y + h / 2;
  hx::xqueueevent(hx::evcode::left, 0, px + ox, py + oy + 1);
  event(hx::evcode::left, 1, px + ox, py + oy + 1);
}

// The built command text's lines.
inline std::vector<std::string> builtlines() {
  std::vector<std::string> out(1);
  for (char c : hx::builttextnow()) {
    if (c == '\n') out.emplace_back();
    else if (c != '\0') out.back() += c;
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

}  // namespace hxtest
