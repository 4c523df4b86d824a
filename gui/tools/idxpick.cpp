// Index picking in the computational window: see idxpick.h.
#include "gui/tools/idxpick.h"

#include <cmath>

#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/projpart.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/compwin.h"
#include "gui/tools/compsel.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/picking.h"
#include "gui/tools/picknode.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"
#include "part/delflags.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The index point under screen pixel (x, y).
bool idxunder(hxint x, hxint y, hxint& i, hxint& j, hxint& k) {
  // The pixel becomes a line of sight through its points at depths 0 and 1, and the index point is
  // searched along that line.
  double u = 0.0, v = 0.0;
  if (!compfractions(x, y, u, v)) return false;
  double a[3], b[3];
  partprojinv(u, v, 0.0, a);
  partprojinv(u, v, 1.0, b);
  return idxraypick(a, b, i, j, k);
}

}  // namespace

// Undoes the computational view's projection: window fractions and a depth go back to view
// coordinates, then through the inverse of the view matrix.
void partprojinv(double x, double y, double depth, double p[3]) {
  const Compview& c = compview;
  const double a = x - 0.5, b = y - 0.5;
  const double h = (c.depthfactor != 0.0 ? depth / c.depthfactor : depth) + c.depthmin;
  double q[3];
  // At angles up to 0.001 the view counts as parallel, which also keeps the tangent below away
  // from 0. There a fraction only scales by the zoom: x = 0.75 at zoom 2 gives tx + 0.125.
  if (c.angle > 0.001) {
    const double f = 0.5 / std::tan(c.angle / 2.0), m = 0.51 + f;
    const double s = f * (c.zoom + h);
    q[0] = c.tx + (s != 0.0 ? a * m / s : 0.0);
    q[1] = c.ty + (s != 0.0 ? b * m / s : 0.0);
    q[2] = c.td + (c.zoom + h != 0.0 ? m * h / (c.zoom + h) : 0.0);
  } else {
    q[0] = c.tx + a / c.zoom;
    q[1] = c.ty + b / c.zoom;
    q[2] = c.td + h / c.zoom;
  }
  for (int i = 0; i < 3; ++i) {
    const double c0 = c.m[i], c1 = c.m[3 + i], c2 = c.m[6 + i];
    // Dividing by the squared column length inverts a matrix with perpendicular columns, even when
    // the axes are scaled differently. For column (0, 2, 0) and q[1] = 6 the result is 12 / 4 = 3.
    // An all-zero column yields 0.
    const double n2 = c0 * c0 + c1 * c1 + c2 * c2;
    p[i] = n2 > 0.0 ? (c0 * q[0] + c1 * q[1] + c2 * q[2]) / n2 : 0.0;
  }
}

bool idxraypick(const double a[3], const double b[3], hxint& i, hxint& j, hxint& k) {
  double l = 0.0;
  const Ray ray = raythrough(a, b, l);
  // The index points of existing nodes, at their indices: in a
  // hidden-line picture those that kept a visible piece of their lines,
  // else those on a mesh edge.
  Hlpieces pc;
  const bool hidden = redrawstate.compkind == 4;
  const bool stored = hidden && hlpiecesof(false, pc);
  auto place = [&](hxint ri, hxint rj, hxint rk, double p[3]) {
    hxint v = 0;
    if (!bfgetnode(ri, rj, rk, v)) return false;
    // The node's place counted from 0, i fastest: with n = (5, 4, 3), node (2, 3, 1) is 1 + 5 * 2
    // = 11. It is used only when the pieces were fetched; a hidden-line picture without them
    // accepts no node.
    const hxint at = (ri - 1) + pc.n[0] * ((rj - 1) + pc.n[1] * (rk - 1));
    if (hidden ? !stored || !hlnodeshown(pc, at) : !edgeatpoint(ri, rj, rk)) return false;
    p[0] = static_cast<double>(ri);
    p[1] = static_cast<double>(rj);
    p[2] = static_cast<double>(rk);
    return true;
  };
  auto keep = [](hxint, hxint, hxint, const double*, double) { return true; };
  return raynearestnode(ray, place, keep, i, j, k);
}

bool compfractions(hxint x, hxint y, double& u, double& v) {
  const hxint w = winsel(compwinslot);
  if (w == 0) return false;
  hxint px = x, py = y;
  winlocal(w, px, py);
  const Compgeom& g = compwingeom();
  const double cw = g.right - g.left, ch = g.top - g.bottom;
  if (!(cw > 0.0) || !(ch > 0.0)) return false;
  // The fractions are not clamped: a pixel outside the area gives a value below 0 or above 1. With
  // left = 10 and right = 210, px = 60 gives 0.25.
  u = (static_cast<double>(px) - g.left) / cw;
  v = (static_cast<double>(py) - g.bottom) / ch;
  return true;
}

// The slot decides which window shows the result; the pixel itself is read against compwinslot
// through idxunder.
bool pickcomppt(hxint x, hxint y, hxint slot) {
  showscales(slot);
  const hxint win = winsel(slot);
  if (win == 0 || !xdisplayopen()) return false;
  pickcursor(1);
  hxint i = 0, j = 0, k = 0;
  double cx = 0.0, cy = 0.0, cz = 0.0;
  const bool found = idxunder(x, y, i, j, k);
  if (!found) {
    putmsgtext(" Error : No initialized points");
    (void)pickcoordshow(cx, cy, cz, 0, 0);
  } else {
    // Both corners are the same point, so a click selects a box of one index point.
    selindexbox(i, j, k, i, j, k);
    indexpicked(i, j, k, slot, false);
  }
  // The slot is looked up again rather than reusing win, so that winset gets the window it holds
  // after the calls above.
  if (winsel(slot) != 0) winset(winsel(slot));
  pickcursor(0);
  return found;
}

void dragcompbox(hxint x, hxint y, hxint slot) {
  hxint ai = 0, aj = 0, ak = 0;
  // The press is handled as a plain pick first, and the drag starts only if that found a point and
  // there is an anchor to stretch from.
  if (!pickcomppt(x, y, slot) || !anchorfetch(ai, aj, ak)) return;
  const hxint win = winsel(slot);
  if (win == 0) return;
  pickcursor(1);
  hxint li = ai, lj = aj, lk = ak;
  (void)dragloop(leftbutton, [&](hxint px, hxint py) {
    hxint i = 0, j = 0, k = 0;
    // A miss or an unchanged point leaves the box as it is, so the scales are redrawn only when
    // the index point changes.
    if (!idxunder(px, py, i, j, k) || (i == li && j == lj && k == lk)) return;
    li = i;
    lj = j;
    lk = k;
    selindexbox(ai, aj, ak, i, j, k);
    showscales(slot);
  });
  if (winsel(slot) != 0) winset(winsel(slot));
  pickcursor(0);
}

void boxtocomppt(hxint x, hxint y, hxint slot) {
  hxint i = 0, j = 0, k = 0;
  const bool found = idxunder(x, y, i, j, k);
  // A miss is passed on in found instead of ending here, so boxfromanchor is called either way.
  boxfromanchor(found, i, j, k, slot);
}

}  // namespace hx
