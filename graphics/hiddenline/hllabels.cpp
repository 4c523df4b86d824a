// The number labels of the merge phase's "display" picture: see hllabels.h.
#include "graphics/hiddenline/hllabels.h"

#include <algorithm>
#include <cmath>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/projscene.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/hexmark.h"
#include "graphics/wireframe/mrgitems.h"
#include "graphics/wireframe/numlabel.h"
#include "part/parttable.h"

namespace hx::hl {

namespace {

// The label of an element's number centred on (xc, yc).
void elemlabel(const Itemframe& f, double xc, double yc, hxint number) {
  const std::string t = numlabeltext(number);
  const double n = static_cast<double>(t.size());
  (void)f.place(xc - 0.5 * f.cw * n, yc - 0.5 * f.ch, t, pickelemlabel);
}

// A face of a first-order 3D or 2D record against the raster: its label
// point when it is the visible surface there.
bool faceseen(const Itemctx& x, const std::int64_t* w, double& xc, double& yc) {
  const Mrgctx& c = *x.c;
  const Visraster& r = *x.r;
  hxint m[4];
  for (int k = 0; k < 4; ++k) m[k] = c.merged(w[k]);
  // The distinct corners around the face.
  const hxint count = 4 - (m[1] == m[0]) - (m[2] == m[1]) - (m[3] == m[2]) - (m[3] == m[0]);
  if (count <= 2) return false;
  Nodeat a[4];
  hxint hits = 0;
  double X[4], Y[4], Z[4];
  xc = yc = 0.0;
  for (int k = 0; k < 4; ++k) {
    a[k] = nodeat(x, w[k]);
    if (!c.has(w[k]) || a[k].d > r.limit) return false;
    if (a[k].inside && static_cast<hxint>(std::trunc(a[k].d)) == a[k].value) ++hits;
    X[k] = a[k].x * static_cast<double>(r.w), Y[k] = (1.0 - a[k].y) * static_cast<double>(r.h), Z[k] = a[k].d;
    xc += 0.25 * a[k].x, yc += 0.25 * a[k].y;
  }
  if (hits < count - 1) return false;
  // The corners as facemidcell may rewrite them; the tolerance reads the
  // corners as given.
  const double X0[4] = {X[0], X[1], X[2], X[3]}, Y0[4] = {Y[0], Y[1], Y[2], Y[3]}, Z0[4] = {Z[0], Z[1], Z[2], Z[3]};
  hxint flag = count == 3 ? 1 : 0;
  const Midcell mc = facemidcell(flag, X, Y, Z, r.ilimit);
  double t = 0.0;
  auto extent = [](const double* v, const int* idx, int n) {
    double lo = v[idx[0]], hi = v[idx[0]];
    for (int q = 1; q < n; ++q) lo = std::min(lo, v[idx[q]]), hi = std::max(hi, v[idx[q]]);
    return hi - lo;
  };
  if (count == 3 || flag == -1) {
    // The first three distinct corners.
    int idx[3] = {0, 0, 0}, n = 0;
    for (int k = 0; k < 4 && n < 3; ++k)
      if (k == 0 || m[k] != m[idx[n - 1]]) idx[n++] = k;
    if (n < 3) return false;
    const double span = std::max(1.0, std::min(extent(X0, idx, 3), extent(Y0, idx, 3)));
    t = extent(Z0, idx, 3) / span;
  } else {
    const int idx[4] = {0, 1, 2, 3};
    const double span = std::max(1.0, std::min(extent(X0, idx, 4), extent(Y0, idx, 4)));
    t = std::max(std::fabs(Z0[1] - Z0[0] + Z0[2] - Z0[3]), std::fabs(Z0[2] + Z0[3] - Z0[0] - Z0[1])) / span;
  }
  const hxint tol = std::max<hxint>(static_cast<hxint>(std::trunc(std::min(t, 1.0e9))), 5);
  if (mc.col < 0 || mc.col >= r.w || mc.row < 0 || mc.row >= r.h) return false;
  return std::abs(r.at(r.cell(mc.col, mc.row)) - mc.depth) <= tol + 1;
}

}  // namespace

std::string elemlabelheading(hxint cls, bool second) {
  static const char* const dims[3] = {"3D", "2D", "1D"};
  if (cls < 1 || cls > 3) return {};
  return std::string(second ? "Hexmaker Display 2nd Order " : "Hexmaker Display ") + dims[cls - 1] + " elements";
}

namespace {

// Both orders: the frame, the class's switch, the heading, then the label
// of each shown record whose label point visible() finds.
template <class V>
void elemlabels(const Itemctx& x, hxint cls, bool second, V&& visible) {
  const Itemframe f(x);
  const Elemshow s = elemshow();
  if (x.c == nullptr || x.r == nullptr || !classshown(s, second, cls)) return;
  f.heading(elemlabelheading(cls, second));
  forclassrecs(polylists(), s, second, cls, [&](const std::int64_t* w) {
    double xc = 0.0, yc = 0.0;
    if (visible(w, xc, yc)) elemlabel(f, xc, yc, w[second ? 10 : 5]);
  });
}

}  // namespace

void dspelemlabels(const Itemctx& x, hxint cls) {
  elemlabels(x, cls, false, [&](const std::int64_t* w, double& xc, double& yc) {
    if (cls != 3) return faceseen(x, w, xc, yc);
    const Nodeat a = nodeat(x, w[0]), b = nodeat(x, w[1]);
    xc = 0.5 * (a.x + b.x), yc = 0.5 * (a.y + b.y);
    return a.uncovered() && b.uncovered();
  });
}

void dspelemlabels2(const Itemctx& x, hxint cls) {
  elemlabels(x, cls, true, [&](const std::int64_t* w, double& xc, double& yc) {
    if (cls == 3) {
      const Nodeat a = nodeat(x, w[1]);
      xc = a.x, yc = a.y;
      return a.seen();
    }
    hxint hits = 0;
    for (int k = 0; k < 8; ++k) {
      const Nodeat a = nodeat(x, w[k]);
      if (!a.inside) return false;
      hits += a.seen() ? 1 : 0;
      // The centre of the eight-node face.
      const double f8 = k % 2 == 1 ? 0.5 : -0.25;
      xc += f8 * a.x, yc += f8 * a.y;
    }
    return hits >= 6;
  });
}

void dspnodelabels(const Itemctx& x, const Item&) {
  const Itemframe f(x);
  if (x.c == nullptr || x.r == nullptr || x.grid == nullptr) return;
  f.heading(nodelabelheading);
  const Mrgctx& c = *x.c;
  const double s5 = 0.005 * x.tokenscale;
  fornodenums(c, [&](hxint g, Nodenum why) {
    const Nodeat a = nodeat(x, g);
    const hxint k = shownnode(x, g);
    if (k == 0 || !(nodenumface(why) ? a.seen() : a.uncovered())) return;
    if (why == Nodenum::masscross) {
      drawseg(a.x - s5, a.y, a.x + s5, a.y);
      drawseg(a.x, a.y - s5, a.x, a.y + s5);
    }
    numlabel(k, a.x, a.y, a.z, x.grid->data(), f.w, f.h);
  });
}

}  // namespace hx::hl

namespace hx {

std::string mergenodesheading(hxint p, hxint q) {
  return "Hexmaker display merged nodes parts " + fmti(p, 8) + " and " + fmti(q, 8);
}

void mergedpair(hxint& p, hxint& q) {
  if (p == 0) std::swap(p, q);
  else if (q >= 1 && q < p) std::swap(p, q);
}

void formergednodes(hxint& p, hxint& q, const Mrgctx& c, const std::function<void(hxint m, hxint node)>& f) {
  mergedpair(p, q);
  const hxint n = c.n, nparts = c.nparts;
  auto part = [&](hxint i, Partint w) { return i >= 1 && i <= nparts ? partint(i, w) : 0; };
  // The nodes scanned and the owners' range.
  hxint from = 1, to = n, own0 = 1, own1 = n;
  if (p != 0 && q == 0) from = part(p, Partint::firstnode), to = part(p, Partint::lastnode), own1 = to;
  else if (p != 0) {
    from = part(q, Partint::firstnode), to = part(q, Partint::lastnode);
    own0 = part(p, Partint::firstnode), own1 = part(p, Partint::lastnode);
  }
  from = std::max<hxint>(from, 1), to = std::min(to, n);
  auto scan = [&](hxint a, hxint b, hxint lo, hxint hi) {
    if (a > b) return;
    // The merged numbers opened before the first scanned node.
    hxint opened = 0;
    for (hxint j = 1; j < a; ++j)
      if (c.merged(j) > opened) ++opened;
    for (hxint node = a; node <= b; ++node) {
      const hxint m = c.merged(node);
      if (m > opened) {
        ++opened;
        continue;
      }
      // Merged into node m: its owner is the first row of that number.
      const hxint owner = c.rowof(m);
      if (m >= 1 && owner >= lo && owner <= hi) f(m, node);
    }
  };
  scan(from, to, own0, own1);
  // One part: the nodes of later parts merged into one of its nodes.
  if (p != 0 && q == 0) scan(part(p, Partint::lastnode) + 1, n, part(p, Partint::firstnode), own1);
}

void drwmergenodes(hxint& p, hxint& q, const Mrgctx& c, hxint mode, const hl::Itemctx* x, double scale) {
  const bool display = mode == 2 && x != nullptr && x->r != nullptr;
  auto mark = [&](hxint m, hxint) {
    const Mrgctx::Wpoint w = c.rowpoint(c.rowof(m));
    if (display) {
      const hl::Nodeat a = hl::pointat(*x, w.x, w.y, 0.0);
      if (a.inside) drawoctmark(w.x, w.y, scale);
    } else {
      drawhexmark(w.x, w.y, scale);
    }
  };
  mergedpair(p, q);
  if (display) hl::itemheading(*x, mergenodesheading(p, q));
  pencolor(itemcolor(3));
  formergednodes(p, q, c, mark);
}

}  // namespace hx
