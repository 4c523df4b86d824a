// The surface labels of the shaded "view" pictures: see vwsrflabels.h.
#include "graphics/shaded/vwsrflabels.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "geometry/surfaces/surftable.h"
#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/shaded/vwlabelpass.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/labelmap.h"

namespace hx {

namespace {

// The visibility tests of a candidate point: a facet's centroid may lie
// up to 10 depth units behind the surface the buffer holds; a grid point
// within 20 of it on a drawn pixel.
bool facettest(const Vwraster& r, const Vwat& p) {
  const hxint d = vwtrunc(p.d);
  const hxint e = d + 10 > r.izlim ? -1 : d + 10;
  return std::fabs(p.d) <= r.zlim && p.stored <= e;
}
bool surfacetest(const Vwraster& r, const Vwat& p) {
  const hxint d = vwtrunc(p.d);
  return std::fabs(p.d) <= r.zlim && p.stored > 0 && d <= r.izlim && std::abs(p.stored - d) <= 20;
}

}  // namespace

std::string vwsdtext(hxint s) {
  std::string name = srfname(s).substr(0, 8);
  std::erase(name, ' ');
  return name.empty() ? numlabeltext(s) : name;
}

void vwsdlabels(const Vwitemctx& x) {
  if (x.r == nullptr || x.labels == nullptr) return;
  const Vwraster& r = *x.r;
  for (hxint s = 1; s <= nsurf; ++s) {
    if (!srflabelled(s)) continue;
    const Srfshape h = srfshape(s);
    if (!h.ok) continue;
    const std::string text = vwsdtext(s);
    const auto n = static_cast<hxint>(text.size());
    // True when the surface is done: labelled, or refused by the registry.
    auto place = [&](double u, double v, double z, bool facet) {
      const Vwat p = vwwindowpt(x, u, v, z);
      if (!p.inside || !(facet ? facettest(r, p) : surfacetest(r, p)) || !vwroom(x, u, v, n)) return false;
      if (vwregister(u, v, text, 1, picksurflabel)) vwtextin(x, text, 63, p.i, p.j);
      return true;
    };
    auto point = [&](hxint q) {
      const auto k = static_cast<std::size_t>(q - 1);
      return place(h.x[k], h.y[k], h.z[k], false);
    };
    if (srffaceted(h.type)) {
      for (hxint q = 1; q <= h.m; ++q) {
        hxint pts[4];
        int k = 0;
        srffacetpoints(h, q, pts, k);
        double u = 0.0, v = 0.0, z = 0.0;
        if (srfcentre(h, pts, k, u, v, z) && place(u, v, z, true)) break;
      }
    } else if (h.type == 27 || h.type == 28 || h.type == 62) {
      // The points in their order, whether or not a cell about them is on.
      for (hxint q = 1; q <= h.t; ++q)
        if (point(q)) break;
    } else {
      (void)middlesearch(h.m, h.n, [&](hxint i, hxint j) { return point(i + h.m * j + 1); });
    }
  }
  // The composites whose members are all shown, each in the first free
  // place of one sweep from cell (50, 50): down the rows a text height at
  // a time, then a character and two cells to the right.
  const hxint down = std::max<hxint>(x.ch, 1), across = vwtrunc(x.cw) + 2;
  auto freecell = [&](hxint n, hxint& col, hxint& row) {
    for (col = 50; col < labelmapcells; col += across)
      for (row = 50; row < labelmapcells; row += down)
        if (vwroomat(x, col, row, n)) return true;
    return false;
  };
  for (hxint s = 1; s <= nsurf; ++s) {
    if (srftype(s) != stype::composite || !membersshown(s)) continue;
    const std::string text = vwsdtext(s);
    hxint col = 0, row = 0;
    if (!freecell(static_cast<hxint>(text.size()), col, row)) continue;
    const double u = static_cast<double>(col) / 511.0, v = 1.0 - static_cast<double>(row) / 511.0;
    if (!vwregister(u, v, text, 1, picksurflabel)) continue;
    const Vwat p = vwwindowpt(x, u, v, 0.0);
    vwtextin(x, text, 63, p.i, p.j);
  }
}

void vwsdptlabels(const Vwitemctx& x) {
  if (x.r == nullptr || x.labels == nullptr) return;
  std::fill(x.labels, x.labels + labelmapwords, std::int64_t{0});
  // Type 15 is labelled as a masked patch: its grid points where a cell
  // about them is on.
  forsrfpoints(true, [&](const Srfshape& h, const std::string& head, hxint q, hxint a, hxint b) {
    if (!h.has(q)) return;
    const auto k = static_cast<std::size_t>(q - 1);
    const double u = h.x[k], v = h.y[k], z = h.z[k];
    const Vwat p = vwwindowpt(x, u, v, z);
    if (!p.inside || p.stored != p.depth) return;
    // The name up to its first blank, at most 8 characters; a text longer
    // than a line of 16 is left out rather than cut.
    const std::string name = head.substr(0, std::min<std::size_t>(head.size() - 1, 8)) + ".";
    const std::string second = std::to_string(a) + ".", third = std::to_string(b);
    const std::string whole = name + second + third;
    if (whole.size() > labeltextmax) return;
    const auto n = static_cast<hxint>(whole.size());
    if (!vwroom(x, u, v, n)) return;
    vwlineindex(*x.r, 63);
    vwcross(x, u, v, z, x.wch / 4.0);
    // A grid point's label registered a pixel to its left.
    const bool corner = srffaceted(h.type) || q > h.m * h.n;
    if (!vwregister(corner ? u : u - 1.0 / x.t.sx, v, whole, 1, picksurfptlabel)) return;
    const std::string gap1(name.size(), ' '), gap2(name.size() + second.size(), ' ');
    vwtextin(x, name, 63, p.i, p.j);
    vwtextin(x, gap1 + second, 21, p.i, p.j);
    vwtextin(x, gap2 + third, 64, p.i, p.j);
  });
}

}  // namespace hx
