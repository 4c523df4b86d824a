// The save-surfaces list's marks: see srfmarks.h.
#include "gui/listtools/srfmarks.h"

#include <algorithm>
#include <vector>

#include "gui/listtools/srflist.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/fastdraw.h"
#include "gui/tools/hilite.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

// Marks the listed surfaces on the picture in XOR drawing, where drawing the same mark again
// removes it. The last marks drawn are remembered, so srflistshow can undo exactly those before it
// draws the list as it stands, while srflistdraw draws from the list and leaves that memory alone.
struct Drawn {
  std::vector<hxint> surfaces;  // highlighted last, each once
  hxint current = 0;            // outlined last, 0 none
};
Drawn dr;

void drawmarks(const Drawn& d, bool highlights, bool outline) {
  if (highlights)
    for (const hxint s : d.surfaces) hilitesurf(s);
  if (!outline || d.current == 0) return;
  Fastarea a;
  if (!fastarea(pictarget::phys, a)) return;
  areaclip(a);
  fastsurfoutline(a, d.current);
}

// The list as it stands: its surfaces in row order, each once, and the
// current row's.
Drawn listed() {
  // A number kept twice would be drawn twice and cancel itself.
  Drawn d;
  for (const hxint s : srflistsurfaces())
    if (std::find(d.surfaces.begin(), d.surfaces.end(), s) == d.surfaces.end()) d.surfaces.push_back(s);
  hxint cur = 0, len = 0, v = 0;
  (void)srflistcell(cur, nullptr, len, 10, 0);
  if (srflistcell(cur, nullptr, v, -11, 0)) d.current = v;
  return d;
}

}  // namespace

void srflistshow(hxint mode) {
  if (mode != 0 && mode != 1 && mode != -1) return;
  if (listtoolwin(listtool::surfaces) == 0 || winsel(9) == 0) return;
  tooloverlay(1, listtool::surfaces);
  xorcolor(1, 4);
  // With 3 and 5 marked and 8 just added, 3 and 5 are drawn again to vanish, then 3, 5 and 8 are
  // drawn. Mode 0 skips the undoing, which fits only a picture that no longer holds the old marks.
  if (mode != 0) drawmarks(dr, true, true);
  dr = mode != -1 ? listed() : Drawn{};
  if (mode != -1) drawmarks(dr, true, true);
  xflush();
  tooloverlay(0, listtool::surfaces);
}

void srflistdraw(hxint mode) {
  if (mode == 1 || mode == 2) drawmarks(listed(), mode == 1, mode == 2);
}

hxint srfmarkcount() { return static_cast<hxint>(dr.surfaces.size()); }
hxint srfmarkcurrent() { return dr.current; }

void srfmarksreset() { dr = Drawn{}; }

}  // namespace hx
