// The events of the tool windows and the extra picture windows: see
// toolwinev.h.
#include "gui/tools/toolwinev.h"

#include "gui/pictures/picviews.h"
#include "gui/windows/winslots.h"

namespace hx {

namespace {

// All entries start empty, and an empty entry declines its events.
Tooltarget targets[tooltype::count];

constexpr hxint sliceslot = 20, firstdynamic = 21, lastdynamic = 32;

bool windowcode(hxint code) {
  return code == 3 || code == 7 || code == 9 || code == 0x80000 || code == 0x200000;
}

// The tool's handler when its window is w (0: any open window).
bool give(int tool, hxint w, hxint code, hxint value, hxint x, hxint y) {
  const Tooltarget& t = targets[tool];
  // Both functions are needed, since the window decides whether the handler may have the event.
  if (t.event == nullptr || t.window == nullptr) return false;
  const hxint tw = t.window();
  if (tw == 0 || (w != 0 && tw != w)) return false;
  t.event(code, value, x, y);
  return true;
}

}  // namespace

void settooltarget(int tool, const Tooltarget& t) {
  if (tool >= 0 && tool < tooltype::count) targets[tool] = t;
}

hxint toolwinevent(hxint a, hxint code, hxint value, hxint x, hxint y) {
  hxint slot = 0, w = 0;
  // Both branches end with a slot and its window: window codes search the slots for window a,
  // other codes look up the window of slot a.
  if (windowcode(code)) {
    w = a;
    // The test for w = 0 matters because an empty slot also reports 0 and would match.
    for (hxint s : {lineeditslot, curves2dslot})
      if (w != 0 && winsel(s) == w) slot = s;
    for (hxint s = sliceslot; s <= lastdynamic && w != 0 && slot == 0; ++s) {
      if (winsel(s) == w) {
        slot = s;
        break;
      }
    }
    // A window in none of these slots is left to the caller.
    if (slot == 0) return 0;
  } else {
    slot = a;
    // The range is checked before the slot is looked up; an empty or foreign slot gives w = 0.
    w = a >= 1 && a <= lastdynamic ? winsel(a) : 0;
  }
  if (slot == lineeditslot) return w != 0 && give(tooltype::lineedit, w, code, value, x, y) ? -1 : 0;
  if (slot == curves2dslot) return w != 0 && give(tooltype::curves2d, w, code, value, x, y) ? -1 : 0;
  if (slot == sliceslot) return w != 0 && give(tooltype::slice, w, code, value, x, y) ? -1 : 0;
  if (slot >= firstdynamic && slot <= lastdynamic) {
    if (w == 0) return 0;
    // The first tool that owns the window ends the search, so an event reaches one handler at
    // most.
    for (int t : {tooltype::points, tooltype::edges, tooltype::spotwelds, tooltype::setedit, tooltype::pointedit})
      if (give(t, w, code, value, x, y)) return -1;
    if (const hxint n = picwinof(w); n != 0 && clonewinevent(code, value, x, y, n) != 0) return -1;
    return give(tooltype::surfaces, w, code, value, x, y) ? -1 : 0;
  }
  // With w = 0 the window comparison is skipped, so the first open list tool takes the key; the
  // set and point editors are not asked.
  if (slot == 9 && (code == 0x800000 || code == 0x400000)) {
    for (int t : {tooltype::points, tooltype::edges, tooltype::spotwelds, tooltype::surfaces})
      if (give(t, 0, code, value, x, y)) return -1;
  }
  return 0;
}

void toolwinevreset() {
  // Until tools register again, no tool handler takes an event.
  for (Tooltarget& t : targets) t = Tooltarget{};
}

}  // namespace hx
