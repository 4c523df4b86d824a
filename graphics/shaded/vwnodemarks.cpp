// The node marker passes of the shaded "view" pictures: constraint rings
// and joint rings with their numbers.


#include "graphics/devices/picout.h"
#include "graphics/shaded/vwarrows.h"
#include "graphics/shaded/vwfreeface.h"
#include "graphics/shaded/vwmodellabels.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwnumlabels.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwshellnorm.h"
#include "graphics/shaded/vwsmallitems.h"
#include "graphics/shaded/vwsrflabels.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/nodecond.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace hx {

namespace {

// A node's point against the raster: its pixel (rows and columns rounded
// down), its depth truncated, and the stored depth there.
struct Vwnodeat {
  double i = 0.0, j = 0.0, d = 0.0;
  hxint row = 0, col = 0, depth = -1;
  bool inside = false;
  // Meaningful only while inside is true; otherwise it keeps its 0.
  hxint stored = 0;
};

bool vwnodeat(const Vwitemctx& x, hxint node, Vwnodeat& p) {
  hxint q = 0;
  if (x.pts == nullptr || !x.pts->at(node, p.i, p.j, p.d, q)) return false;
  const Vwraster& r = *x.r;
  // Rounding down before truncating keeps points just off the raster out: row -0.3 becomes -1 and
  // fails the inside test, where truncation alone would give 0.
  p.row = vwtrunc(std::floor(p.i));
  p.col = vwtrunc(std::floor(p.j));
  p.depth = vwtrunc(p.d);
  p.inside = p.row >= 0 && p.row < r.nrow && p.col >= 0 && p.col < r.ncol;
  if (p.inside) p.stored = r.depth[r.at(p.row, p.col)];
  return true;
}

}  // namespace

void vwdofmarks(const Vwitemctx& x, hxint dof) {
  if (dof < 1 || dof > 6 || x.r == nullptr || x.c == nullptr) return;
  Vwraster& r = *x.r;
  vwlineindex(r, penimg(itemcolor(3)));
  // One walk serves the whole loop and is handed on from node to node, in ascending order.
  Groupwalk g;
  for (hxint i = 1; i <= x.c->n; ++i) {
    if (!consqualifies(*x.c, g, i, dof)) continue;
    Vwnodeat p;
    if (!vwnodeat(x, i, p)) continue;
    // Only the node the scene shows there: its own depth, not one behind.
    const hxint depth = p.depth > r.izlim ? -1 : p.depth;
    // The match is exact: a node at depth 499 under a stored 500 gets no ring.
    if (p.inside && p.stored == depth) vwnodemark(r, p.row, p.col, x.tokenscale);
  }
}

void vwjoint(const Vwitemctx& x, hxint n) {
  Jointnodes jn;
  // jointnodes comes first, so that a bad number is reported even when there is no raster to draw
  // on.
  if (!jointnodes(n, jn) || x.r == nullptr || x.c == nullptr) return;
  Vwraster& r = *x.r;
  const Mrgctx& c = *x.c;
  vwlineindex(r, 49);
  Vwnodeat kept[17];
  // Indexed by place in the joint from 1, as jt is, so slot 0 stays unused and 17 slots hold the
  // 16 places.
  bool keep[17] = {};
  const hxint count = std::min<hxint>(jn.count, 16);
  for (hxint j = 1; j <= count; ++j) {
    const hxint m = jn.jt[static_cast<std::size_t>(j)];
    // Entry 0 of jt is not a node: when it is 10, each node must also pass groupactive.
    if (!c.has(m) || (jn.jt[0] == 10 && !groupactive(c, m))) continue;
    Vwnodeat p;
    if (!vwnodeat(x, m, p)) continue;
    // Replaces the pixel and depth set by vwnodeat: truncated rather than rounded down, and the
    // depth held to at least 0. The stored depth it read may belong to another pixel, so the
    // buffer is read again below.
    p.row = vwtrunc(p.i), p.col = vwtrunc(p.j), p.depth = std::max<hxint>(vwtrunc(p.d), 0);
    p.inside = p.row >= 0 && p.row < r.nrow && p.col >= 0 && p.col < r.ncol;
    // A greater stored depth is nearer the viewer and hides the node; an equal one lets it
    // through.
    if (!p.inside || r.depth[r.at(p.row, p.col)] > p.depth) continue;
    vwnodemark(r, p.row, p.col, x.tokenscale);
    kept[j] = p, keep[j] = true;
  }
  if (x.labels == nullptr) return;
  // Numbering waits until the rings are done, since it changes the line colour that the first loop
  // sets only once. Places are kept, not renumbered: if the second of three nodes is hidden, the
  // labels are 1 and 3.
  for (hxint j = 1; j <= count; ++j) {
    if (!keep[j]) continue;
    const Vwnodeat& p = kept[j];
    // Back to window units: the label cell, rows counted from the top.
    double u = p.j, v = p.i, z = p.d;
    unscalept3(u, v, z, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz);
    const std::string label = std::to_string(j);
    const auto len = static_cast<hxint>(label.size());
    // A point at u = 0.5, v = 0.75 falls in label cell (255, 127). On a clash the number is
    // dropped but its ring stays.
    if (labelclash(vwtrunc(u * 511.0), vwtrunc((1.0 - v) * 511.0), x.labels, x.cw, x.ch, len) != 0) continue;
    vwlineindex(r, 63);
    vwtext(r, static_cast<double>(p.row), static_cast<double>(p.col), label, x.t.rowstep());
  }
}

Vwitemctx vwitemframe(Viewpic& vp) {
  Vwitemctx x;
  // The context only borrows the raster and label map, so vp must outlive it.
  x.r = &vp.r, x.labels = vp.labels.data();
  x.t = Vwxform{vp.colorig, vp.roworig, vp.zorig, vp.colscale, vp.rowscale, vp.zscale};
  // Without a window size the character sizes stay 0 instead of dividing by zero. A window of 1024
  // by 768 gives cw = 4.5 and ch = 10 + 1 = 11.
  if (vp.width > 0 && vp.height > 0) {
    x.cw = 9.0 / static_cast<double>(vp.width) * 512.0;
    x.ch = static_cast<hxint>(16.0 / static_cast<double>(vp.height) * 512.0) + 1;
    x.wcw = 9.0 / static_cast<double>(vp.width), x.wch = 16.0 / static_cast<double>(vp.height);
  }
  x.tokenscale = drawset.tokenscale;
  return x;
}

bool vwitempass(const Vwitemctx& x, hxint kind, const std::int64_t* w, hxint n) {
  // The face passes get the first chance at an entry, so a kind they accept never reaches the
  // switch.
  if (vwfaceitempass(x, kind, w, n)) return true;
  // An entry without words passes 0, which vwdofmarks ignores as no direction.
  const hxint w1 = n >= 1 ? w[0] : 0;
  switch (kind) {
    case 1: vwdofmarks(x, w1); return true;
    case 12: vwjoint(x, w1); return true;
    case 39:
      // A missing face list draws nothing, yet the entry still counts as handled.
      if (x.faces != nullptr) vwnormals(x, *x.faces, drawset.coneangle);
      return true;
    case 23: vwnodelabels(x); return true;
    case 24: vwelemlabels(x, 3); return true;
    case 25: vwelemlabels(x, 2); return true;
    case 26: vwelemlabels(x, 1); return true;
    case 47: vwsdlabels(x); return true;
    case 48: vwsdptlabels(x); return true;
    case 49: vwsdedgelabels(x); return true;
    case 51: vwcurvelabels(x); return true;
    case 53: vwcrvptlabels(x); return true;
    case 57: vwpartlabels(x); return true;
    case 77: vwbblabels(x); return true;
    case 54: (void)vwbvarrows(x); return true;
    case 66:
    case 88: vwfreefaces(x); return true;
    default: return false;
  }
}

bool vwitembuilt(hxint kind) {
  // These cases have to mirror those of vwitempass, with the face kinds left to the default; a
  // kind added to one switch belongs in the other too.
  switch (kind) {
    case 1: case 12: case 23: case 24: case 25: case 26: case 39: case 54: case 66: case 88:
    case 47: case 48: case 49: case 51: case 53: case 57: case 77: return true;
    default: return vwfaceitembuilt(kind);
  }
}

}  // namespace hx
