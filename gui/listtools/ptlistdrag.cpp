// The point list's focus drag: see ptlistdrag.h.
#include "gui/listtools/ptlistdrag.h"

#include <bit>

#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/regionrot.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/transforms.h"
#include "gui/widgets/wlist.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

void complain(std::string_view text) {
  textwinnl();
  textwinputv(text, 0, 1);
  textwinsetln("");
  xbell();
}

}  // namespace

// Status 1 has three causes: the tool is closed, op 10 gives no current point (an index below 1),
// or that point lacks a coordinate. In each case x, y and z stay as the caller had them.
hxint ptlistfocusget(double& x, double& y, double& z) {
  if (ptlistpanel() == 0) return 1;
  hxint c = 0, len = 0;
  if (!ptlistcell(c, nullptr, len, 10, 0) || c < 1) return 1;
  double p[3];
  if (!ptlistpoint(c, p)) return 1;
  x = p[0], y = p[1], z = p[2];
  return 0;
}

bool ptlistfocusset(double x, double y, double z) {
  const hxint slot = ptlistpanel();
  if (slot == 0 || winsel(-slot) == 0) return false;
  hxint c = 0, len = 0;
  if (!ptlistcell(c, nullptr, len, 10, 0)) return false;
  // These ops write to the store's current point and take the double as raw bits in the integer
  // argument, so bit_cast carries the value over exactly.
  for (const auto& [op, v] : {std::pair{-1, x}, {-2, y}, {-3, z}}) {
    hxint bits = std::bit_cast<hxint>(v);
    if (!ptlistcell(bits, nullptr, len, op, 0)) return false;
  }
  // The item is 0 until the window's widgets have been built, and then there is no list to scroll.
  const hxint cell = ptlistwinitem(ptlistitem::firstcell);
  if (cell != 0) {
    const auto supplier = [](hxint& value, char* buf, hxint& n, hxint op) { return ptlistcell(value, buf, n, op, n); };
    wlistshow(cell, supplier, c);
  }
  return true;
}

void ptlistdrag(hxint x, hxint y) {
  double f[3];
  if (ptlistfocusget(f[0], f[1], f[2]) != 0) {
    complain(" Error : Focus point not initialized");
    return;
  }
  if (constrainmode(1) == 8) {
    rotatemove(3, x, y, 9, f);
    // The rotation leaves its result in the shared mark: mode -1 reads it back, and the point
    // moves when the mode returned is 1.
    hxint mode = -1;
    double m[3];
    markpoint(mode, m[0], m[1], m[2]);
    if (mode == 1) (void)ptlistfocusset(m[0], m[1], m[2]);
    return;
  }
  if (winsel(9) == 0 || !xdisplayopen()) return;
  double u = 0, v = 0, d = 0, px = f[0], py = f[1], pz = f[2];
  hxint clipped = 0;
  // The projection serves to reject a clipped start point; u, v and d are not used afterwards.
  worldtoscreen(px, py, pz, 0, u, v, d, clipped);
  if (clipped != 0) {
    complain(" Internal error (ph2scr)");
    return;
  }
  // Each new place is the point's at once: the list, its marks and the
  // preview follow the pointer.
  double out[3] = {f[0], f[1], f[2]};
  // "Front View" slides the point over the raster of the phase's picture.
  const Depthraster raster = pickraster();
  (void)dragnode(f, false, out, [](const double p[3]) {
    // Storing the point selects the list's own window, so the step ends by selecting window 9
    // again for the drag. If the store refuses, the mark stays where it was.
    if (!ptlistfocusset(p[0], p[1], p[2])) return;
    hxint one = 1;
    double m[3] = {p[0], p[1], p[2]};
    markpoint(one, m[0], m[1], m[2]);
    (void)winsel(-9);
  }, &raster);
}

}  // namespace hx
