// The line list of the part windows' hidden-line mode: the visible pieces
// of every line, found against the visibility raster and kept in window
// coordinates, so that the window is redrawn from the list without a new
// visibility test. A pass that finds the list full stops; its caller grows
// the list and runs the pass again from its start.
#pragma once

#include <vector>

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// Entries of five doubles (x1, y1, x2, y2, drawing class), entries
// 1..count in use; at most capacity - 1 entries are ever stored (an entry
// is appended only while count + 1 < capacity). full is set when an append
// found no room.
struct Linelist {
  std::vector<double> e;
  hxint count = 0, capacity = 0;
  hxint full = 0;
  // Room for cap entries; the stored entries are kept.
  void reserve(hxint cap);
  const double* entry(hxint k) const { return e.data() + 5 * (k - 1); }
  double* data() { return e.data(); }
};

// Drawing classes of the part-window passes.
inline constexpr hxint hlclassline = 1, hlclassstub = 2;
// The most entries a list grows to (40 bytes each).
inline constexpr hxint linelistmax = hxint{1} << 23;
inline constexpr const char* linelisttoolarge = " warning - hidden-line list too large - picture incomplete";

// A viewport's mapping of picture coordinates to window coordinates.
struct Vpmap {
  double sx = 1.0, sy = 1.0, ox = 0.0, oy = 0.0;
};
// The current viewport's.
Vpmap currentvpmap();

// Appends the visible pieces of the segment e1-e2 (raster position X, Y,
// raster depth d, picture coordinates x, y; the ends may be exchanged in
// the caller's storage) of class cls, mapped by vp. Visible: the line bit
// set and the segment not behind the stored depth; hidden stretches between
// visible ones are bridged. Returns the full flag: 1 when a piece found no
// room (the rest of the segment is not examined), else 0.
hxint hlseglist(const Visraster& r, Hlend& e1, Hlend& e2, Linelist& list, hxint cls, const Vpmap& vp);

// The capacity after a full pass: max(trunc(6.25 old), old + 1024); false
// (the list unchanged) when that passes linelistmax.
[[nodiscard]] bool linelistgrow(Linelist& list);

// Runs pass() until it completes without filling the list, growing the
// list between runs; false when the list could grow no more (the last run
// incomplete; the caller reports linelisttoolarge).
template <class Pass>
[[nodiscard]] bool hlrunpass(Linelist& list, Pass pass) {
  for (;;) {
    list.full = 0;
    pass();
    if (list.full == 0) return true;
    if (!linelistgrow(list)) return false;
  }
}

}  // namespace hx::hl
