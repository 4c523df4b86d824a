// The spot-weld node list's marks: see swmarks.h.
#include "gui/listtools/swmarks.h"

#include <vector>

#include "gui/listtools/swlist.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/nodemove.h"
#include "gui/tools/picknode.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/transforms.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// XOR erases only what is drawn again exactly, so the nodes and the current one are remembered as
// drawn; the list itself may have changed by then.
struct Drawn {
  std::vector<hxint> nodes;  // the nodes marked last, in row order
  hxint current = 0;         // the index among them of the current row's, 0 none
};
Drawn dr;

// The pixel is worked out anew at each drawing, so an erase meets the earlier mark only while the
// view and the node's coordinates are the same. Nodes without coordinates or clipped from the view
// get no mark.
void mark(hxint node, bool current) {
  double p[3];
  if (!nodexyz(node, p)) return;
  double u = 0, v = 0, d = 0;
  hxint clipped = 0;
  worldtoscreen(p[0], p[1], p[2], 0, u, v, d, clipped);
  if (clipped != 0) return;
  hxint x = 0, y = 0;
  fractionpixel(u, v, x, y);
  xfillpixels(x - 3, y - 3, x + 3, y + 3);
  // The outline runs 2 pixels outside the filled square; if the two overlapped, XOR would cancel
  // the shared pixels.
  if (current) xpixelline({{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}, {x - 5, y - 5}});
}

void drawall(const Drawn& d) {
  for (std::size_t i = 0; i < d.nodes.size(); ++i) mark(d.nodes[i], static_cast<hxint>(i) + 1 == d.current);
}

}  // namespace

void swlistmarks(hxint mode) {
  if (mode != 0 && mode != 1 && mode != -1) return;
  if (listtoolwin(listtool::spotwelds) == 0 || winsel(9) == 0) return;
  tooloverlay(1, listtool::spotwelds);
  xorcolor(1, 4);
  // The old marks are erased from dr before it is emptied; the other way round nothing would be
  // left to tell which to erase.
  if (mode != 0) drawall(dr);
  dr = Drawn{};
  if (mode != -1) {
    // The set rows in order, the current row's among them.
    hxint n = 0, len = 0, cur = 0;
    (void)swlistcell(n, nullptr, len, 13, 0);
    (void)swlistcell(cur, nullptr, len, 10, 0);
    for (hxint r = 1; r <= n; ++r) {
      hxint row = r, v = 0;
      // Unset rows have no node and are skipped, so a row's number and its index in nodes can
      // differ: with rows 5, unset, 9 and row 3 current, current becomes 2.
      if (!swlistcell(row, nullptr, v, -11, 0)) continue;
      dr.nodes.push_back(v);
      if (r == cur) dr.current = static_cast<hxint>(dr.nodes.size());
    }
    drawall(dr);
  }
  xflush();
  tooloverlay(0, listtool::spotwelds);
}

hxint swmarkcount() { return static_cast<hxint>(dr.nodes.size()); }

void swmarksreset() { dr = Drawn{}; }

}  // namespace hx
