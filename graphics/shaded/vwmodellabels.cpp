// The geometry labels of the shaded "view" pictures: see vwmodellabels.h.
#include "graphics/shaded/vwmodellabels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/hlsets.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/shaded/vwlabelpass.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/labelmap.h"
#include "part/parttable.h"

namespace hx {

namespace {

using Vwtest = std::function<bool(const Vwraster& r, const Vwat& p)>;

// The placement of one candidate (window u, v, z): inside the raster, its
// visibility, room in the label map, then registered and drawn in colour
// c. True when the entity is done: labelled, or refused by the registry.
bool tryplace(const Vwitemctx& x, double u, double v, double z, const std::string& text, const Vwtest& seen,
              hxint offset, hxint kind, hxint c) {
  const Vwat p = vwwindowpt(x, u, v, z);
  if (!p.inside || !seen(*x.r, p) || !vwroom(x, u, v, static_cast<hxint>(text.size()))) return false;
  if (vwregister(u, v, text, offset, kind)) vwtextin(x, text, c, p.i, p.j);
  return true;
}

// Within 250 depth units of the surface there, or not more than 250
// behind it.
bool near250(const Vwraster&, const Vwat& p) { return std::abs(p.stored - p.depth) <= 250; }
bool front250(const Vwraster&, const Vwat& p) { return p.stored <= p.depth + 250; }

void clearmap(const Vwitemctx& x) { std::fill(x.labels, x.labels + labelmapwords, std::int64_t{0}); }

bool usable(const Vwitemctx& x) { return x.r != nullptr && x.labels != nullptr; }

}  // namespace

void vwbblabels(const Vwitemctx& x) {
  if (!usable(x)) return;
  // Up to 10 depth units behind the surface there.
  const Vwtest behind10 = [](const Vwraster& r, const Vwat& p) {
    const hxint e = vwtrunc(p.d) + 10;
    return std::fabs(p.d) <= r.zlim && p.stored <= (e > r.izlim ? -1 : e);
  };
  forbbgrids([&](hxint b, const Srfscratch& sc, hxint m, hxint n) {
    const std::string text = numlabeltext(b);
    (void)middlesearch(m, n, [&](hxint i, hxint j) {
      const auto k = static_cast<std::size_t>(i + m * j);
      return tryplace(x, sc.wx[k], sc.wy[k], sc.depth[k], text, behind10, 1, pickbblabel, 63);
    });
  });
}

void vwsdedgelabels(const Vwitemctx& x) {
  if (!usable(x)) return;
  clearmap(x);
  for (hxint s = 1; s <= nsurf; ++s) {
    if (!srflabelled(s)) continue;
    const Srfshape h = srfshape(s);
    if (!h.ok) continue;
    const std::string head = srflabel(s) + ".";
    auto at = [&](hxint q, const std::string& text) {
      if (!h.has(q)) return false;
      const auto k = static_cast<std::size_t>(q - 1);
      return tryplace(x, h.x[k], h.y[k], h.z[k], text, near250, 0, picksurfedgelabel, 49);
    };
    if (srffaceted(h.type) || h.type == 27 || h.type == 28 || h.type == 62) {
      forsrfedgelists(h, [&](hxint edge, const std::vector<hxint>& pts) {
        const std::string text = labeltext(head + std::to_string(edge));
        const auto c = static_cast<hxint>(pts.size());
        for (hxint k = 0;; ++k) {
          const hxint e = (c - 1) / 2 + 1 + (k % 2 == 1 ? (k + 1) / 2 : -(k / 2));
          if (e < 1 || e > c || at(pts[static_cast<std::size_t>(e - 1)], text)) break;
        }
      });
      continue;
    }
    for (hxint edge = 1; edge <= 4; ++edge) {
      const std::string text = labeltext(head + std::to_string(edge));
      // Along i for edges 1 and 3, along j for 2 and 4.
      const hxint len = edge % 2 == 1 ? h.m : h.n, base = (len - 1) / 2;
      if (len == 2) {
        // No middle point: the middle of the two, its depth interpolated.
        const auto a = static_cast<std::size_t>(srfsidepoint(h, edge, 1) - 1);
        const auto b = static_cast<std::size_t>(srfsidepoint(h, edge, 2) - 1);
        (void)tryplace(x, 0.5 * (h.x[a] + h.x[b]), 0.5 * (h.y[a] + h.y[b]), 0.5 * (h.z[a] + h.z[b]), text, near250,
                       0, picksurfedgelabel, 49);
        continue;
      }
      for (hxint k = 0;; ++k) {
        const hxint e = base + (k % 2 == 1 ? (k + 1) / 2 : -(k / 2));
        if (e < 0 || e >= len || at(srfsidepoint(h, edge, e + 1), text) || base == 0) break;
      }
    }
  }
}

void vwcurvelabels(const Vwitemctx& x) {
  if (!usable(x)) return;
  clearmap(x);
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
    const std::vector<double> t = curvepoints(k);
    const auto p = static_cast<hxint>(t.size() / 3);
    if (p < 1) continue;
    const std::string text = numlabeltext(k);
    auto at = [&](hxint i) {
      const auto q = static_cast<std::size_t>(3 * (i - 1));
      return tryplace(x, t[q], t[q + 1], t[q + 2], text, front250, 0, pickcurvelabel, 49);
    };
    if (p % 2 == 0) {
      const auto a = static_cast<std::size_t>(3 * (p / 2 - 1)), b = a + 3;
      if (tryplace(x, 0.5 * (t[a] + t[b]), 0.5 * (t[a + 1] + t[b + 1]), 0.5 * (t[a + 2] + t[b + 2]), text, front250, 0,
                   pickcurvelabel, 49))
        continue;
    }
    const hxint q = p / 2 + 1;
    for (hxint s = 0;; ++s) {
      const hxint i = q + (s % 2 == 1 ? -(s + 1) / 2 : s / 2);
      if (i < 1 || i > p || at(i)) break;
    }
  }
}

void vwcrvptlabels(const Vwitemctx& x) {
  if (!usable(x)) return;
  clearmap(x);
  for (int sweep = 1; sweep <= 2; ++sweep)
    for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
      const std::vector<double> t = curvepoints(k);
      const auto p = static_cast<hxint>(t.size() / 3);
      for (hxint i = 1; i <= p; ++i) {
        if ((sweep == 1) != (i == 1 || i == p)) continue;
        const auto q = static_cast<std::size_t>(3 * (i - 1));
        const double u = t[q], v = t[q + 1], z = t[q + 2];
        const Vwat a = vwwindowpt(x, u, v, z);
        const std::string head = numlabeltext(k), tail = numlabeltext(i);
        const std::string whole = head + "." + tail;
        if (!a.inside || !front250(*x.r, a) || !vwroom(x, u, v, static_cast<hxint>(whole.size()))) continue;
        vwlineindex(*x.r, 63);
        vwcross(x, u, v, z, x.wch / 4.0);
        if (!vwregister(u - 1.0 / x.t.sy, v - 3.0 / x.t.sx, whole, 0, pickcurveptlabel)) continue;
        vwtextin(x, head, 21, a.i, a.j);
        vwtextin(x, std::string(head.size(), ' ') + ".", 63, a.i, a.j);
        vwtextin(x, std::string(head.size() + 1, ' ') + tail, 64, a.i, a.j);
      }
    }
}

namespace {

// Each shown part's number (1 to nparts) at its first node (of rows) that
// at(node, p) gives a point for, at(node, p) judging it visible, where the
// label has room.
template <class At>
void partnumbers(const Vwitemctx& x, hxint nparts, hxint rows, At&& at) {
  clearmap(x);
  for (hxint part = 1; part <= nparts; ++part) {
    if (partint(part, Partint::display) == 0) continue;
    const hxint first = std::max<hxint>(partint(part, Partint::firstnode), 1);
    const hxint last = std::min(partint(part, Partint::lastnode), rows);
    for (hxint g = first; g <= last; ++g) {
      Vwat p;
      if (!at(g, p) || !p.inside) continue;
      double u = p.j, v = p.i, z = p.d;
      unscalept3(u, v, z, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz);
      if (vwnumlabel(*x.r, part, v, u, z, x.labels, x.cw, x.ch, x.t, depthset.cut, pickpartlabel) == 0) break;
    }
  }
}

}  // namespace

void vwpartlabels(const Vwitemctx& x) {
  if (!usable(x) || x.c == nullptr || x.pts == nullptr) return;
  // A node where the depth buffer holds its own depth.
  partnumbers(x, x.c->nparts, x.c->n, [&](hxint g, Vwat& p) { return vwnodepoint(x, g, p) && p.stored == p.depth; });
}

void vwpartlabelsp(const Vwitemctx& x, Realarr mx, Realarr my, Realarr mz, hxint rows) {
  if (!usable(x)) return;
  const Viewstate& v = viewstate;
  // Every part but the last, the one being made; their outlines write no
  // depths, so a node counts where nothing nearer lies.
  partnumbers(x, hl::partsheld(parmget(parm::nparts) - 1), rows, [&](hxint g, Vwat& p) {
    double j = 0.0, i = 0.0, d = 0.0;
    projpoint(j, i, d, mx(g), my(g), mz(g), v.angle, v.zoom);
    const bool front = d < depthset.cut;
    picnormpts(&i, &j, &d, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz, 1);
    p = vwat(*x.r, i, j, d);
    return front && p.stored <= p.depth;
  });
}

}  // namespace hx
