// The picks by typed number: see pickbynum.h.
#include "gui/tools/pickbynum.h"

#include "core/textfmt.h"
#include "graphics/devices/winsvc.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/pictext.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/compsel.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/picking.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "part/partopts.h"

namespace hx {

namespace {

// The registry cuts a label at its first blank and refuses an empty one, so a number padded on the
// left would be lost if its blanks stayed.
std::string noblanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

// The pick cross of half-size hx by hy pixels at (x, y) and the label 2
// pixels right of and above it, in exclusive-or.
void markpoint(double x, double y, double hx, double hy, const std::string& label, hxint kind) {
  xormode(1);
  xlinewidth(1);
  xorcolor(4, 0);
  xlinestart();
  xlinepoint(x - hx, y);
  xlinepoint(x + hx, y);
  xlinedraw();
  xlinestart();
  xlinepoint(x, y - hy);
  xlinepoint(x, y + hy);
  xlinedraw();
  const Picarea& a = winareas.phys;
  // Turns picture units back into fractions of the drawing area, the form the registry keeps. With
  // an area from 100 to 500, x = 200 gives (202 - 100) / 400 = 0.255.
  const double fx = (x + 2.0 - a.left) / (a.right - a.left), fy = (y + 2.0 - a.bottom) / (a.top - a.bottom);
  // The text is drawn only once the registry has stored it, so a label refused as too many or too
  // far off never shows without being pickable.
  if (picklabeladd(fx, fy, label, 0, kind) == 0) drawtext(fx, fy, label, 0);
  xormode(0);
}

}  // namespace

void comppick(hxint i, hxint j, hxint k, hxint& status) {
  status = 1;
  const hxint w = winsel(compwinslot);
  if (w == 0 || !xdisplayopen()) return;
  const Compsel& c = compsel;
  // Indices count from 1, and all range tests come before the first redraw, so a refused point
  // leaves the window as it was.
  if (i < 1 || i > c.n[0] || j < 1 || j > c.n[1]) return;
  hxint mode = 0;
  panelmode(mode);
  const bool kin = k >= 1 && k <= c.n[2];
  if (mode == 3 && !kin) return;
  compwinredraw(1, 0);
  picredraw(w);
  compselline(0, i);
  compselline(1, j);
  // A k outside its direction leaves the third scale without a new selection, and the call can
  // still succeed.
  if (kin) compselline(2, k);
  compwinredraw(2, 0);
  picredraw(w);
  double x = 0.0, y = 0.0, z = 0.0;
  // No point list is open to take the point. A cylindrical part's node
  // shows its own r, theta, z.
  const hxint shown = nodecoords(i, j, k, ptkind::reduced, x, y, z) != 0 ? 1 : 0;
  (void)pickcoordshow(x, y, z, shown, partcoordkind() == 2 ? 1 : 0);
  status = 0;
}

std::string physpicklabel(hxint p, hxint q, hxint r) {
  // q is tested before r, in the same order as in physpick: (12, 0, 5) gives "12", (12, 7, -1)
  // "BB12.7", (3, 15, 0) "3,15" and (3, 4, 5) "3,4,5".
  if (q == 0) return noblanks(fmti(p, 6));
  if (r == -1) return noblanks("BB" + fmti(p, 6) + "." + fmti(q, 10));
  if (r == 0) return noblanks(fmti(p, 4) + "," + fmti(q, 6));
  return noblanks(fmti(p, 6) + "," + fmti(q, 6) + "," + fmti(r, 6));
}

void physpick(hxint p, hxint q, hxint r, hxint& status) {
  status = 1;
  const hxint phase = guiphasecode();
  const bool part = phase == 3 || phase == 5;
  double x = 0.0, y = 0.0, z = 0.0;
  hxint found = 0, kind = 9, coordkind = 0;
  if (q == 0) {
    if (phase != 4) return;
    found = nodecoords(p, 0, 0, ptkind::merged, x, y, z);
    kind = 6;
  } else if (r == -1) {
    found = nodecoords(p, q, 0, ptkind::interface, x, y, z);
  } else if (r == 0) {
    if (!part) return;
    found = nodecoords(p, q, 0, ptkind::partnode, x, y, z);
  } else {
    if (!part) return;
    found = nodecoords(p, q, r, ptkind::full, x, y, z);
    if (partcoordkind() == 2) coordkind = 1;  // the node's own r, theta, z
  }
  // Up to here the numbers have only been looked up; the remembered node and the current pick
  // change below, once the point is known to exist.
  if (found == 0) return;
  if (q == 0) (void)pickednode(p);
  unhilitelabel();
  (void)pickcoordshow(x, y, z, 1, coordkind);
  const hxint w = winsel(9);
  if (w != 0 && xdisplayopen()) {
    winset(w);
    double wx = 0.0, wy = 0.0, depth = 0.0;
    // The vertical fraction comes before the horizontal one in this call; both are doubles, so a
    // swap would compile and misplace the mark.
    projarrays(1, &wy, &wx, &depth, &x, &y, &z, viewstate.axscale, viewstate.zoom, viewstate.angle);
    // A point behind the eye or outside the window gets no cross, yet its coordinates are shown
    // and status still becomes 0.
    if (depth < farmark && wx >= 0.0 && wx <= 1.0 && wy >= 0.0 && wy <= 1.0) {
      const Picarea& a = winareas.phys;
      const Physgeom& g = physgeomnow();
      // rx and ry are picture units per window pixel, so the cross reaches five window pixels each
      // way.
      markpoint(a.left + wx * (a.right - a.left), a.bottom + wy * (a.top - a.bottom), 5.0 * g.rx, 5.0 * g.ry,
                physpicklabel(p, q, r), kind);
    }
  }
  unhilitelabel();
  status = 0;
}

}  // namespace hx
