// Moving the F5 node by dragging: see nodemove.h.
#include "gui/tools/nodemove.h"

#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/grafpar.h"
#include "gui/pictures/picmode.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/picking.h"
#include "gui/tools/regionrot.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/transforms.h"
#include "gui/windows/builttext.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"
#include "merge/mesh/nthtriple.h"

namespace hx {

std::string pnline(hxint n, double x, double y, double z) {
  // I10 and three 1PE16.8 fields; the squeezed line keeps no columns, so a
  // number too wide for its field is written whole, never as asterisks.
  std::string t = "pn" + (n > -1000000000 && n < 10000000000 ? fmti(n, 10) : " " + std::to_string(n));
  for (const double c : {x, y, z}) t += " " + fmtpe(c, 16, 8);
  const hxint len = squeezeblanks(t.data(), static_cast<hxint>(t.size()));
  t.resize(static_cast<std::size_t>(len));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t + " ";
}

bool nodexyz(hxint n, double xyz[3]) {
  const hxint rows = parmget(parm::nodesize);
  if (n < 1 || rows < 1 || walen(wa::work7) < nodecols * rows) return false;
  // The table's words as the lists the walk reads.
  std::vector<double> c[4];
  for (auto& v : c) v.resize(static_cast<std::size_t>(rows));
  for (hxint g = 1; g <= rows; ++g) {
    const auto e = static_cast<std::size_t>(g - 1);
    for (int a = 0; a < 3; ++a) c[a][e] = wareal(wa::work7, nodecolpos(rows, coordcol(a), g));
    c[3][e] = static_cast<double>(waint(wa::work7, nodecolpos(rows, Nodecol::merged, g)));
  }
  return nthtriple(c[0], c[1], c[2], rows, c[3], n, xyz);
}

bool pnwrite(hxint n, const double p[3]) {
  if (!cmdappend(pnline(n, p[0], p[1], p[2]), true, true, false)) return false;
  hxint mode = 1;
  double m[3] = {p[0], p[1], p[2]};
  markpoint(mode, m[0], m[1], m[2]);
  if (grafpar.autodraw != 0) cmdredraw(0, 1);
  return true;
}

void movenode(hxint x, hxint y, hxint slot) {
  if (fastgraphics() != 0) return;
  const hxint win = winsel(slot);
  if (win == 0 || !xdisplayopen()) return;
  winset(win);
  if (constrainmode(1) == 8) {
    rotatemove(1, x, y, slot, nullptr);
    return;
  }
  const Pickcursorguard cursor(slot, 1);
  const hxint n = pickednode(-1);
  if (n <= 0) {
    putmsgtext(" Error : Use F5 to select a node to move");
    xbell();
    return;
  }
  double p[3];
  if (!nodexyz(n, p)) {
    putmsgtext(" Internal Error : Selected node unavailable");
    xbell();
    return;
  }
  // "Front View" slides the node over the raster of the phase's picture.
  const Depthraster raster = pickraster();
  double out[3];
  if (dragnode(p, false, out, nullptr, &raster)) (void)pnwrite(n, out);
}

}  // namespace hx
