// The regions of the part's interfaces in the part's "display": see hlregions.h.
#include "graphics/hiddenline/hlregions.h"

#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hlface.h"
#include "graphics/view/scenebox.h"

namespace hx::hl {

namespace {

// A region's points on the raster.
Pts cellpts(const Visraster& r, const Regionmap& z, const Regionpt* q, int n) {
  Pts c;
  for (int k = 0; k < n; ++k) {
    c.set(r, z.zoff, z.zscale, k, q[k].x, q[k].y, q[k].z);
    c.id[k] = k;
  }
  return c;
}

// Each region of the part's interfaces with its transformation.
template <class F>
void eachregion(F&& f) {
  forbbregions([&](const hxint* reg, const double* t, const double* m) {
    f(reg, bbxformof(t, m));
  });
}

}  // namespace

void hlfillregion(Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z) {
  forregioncells(g, f, reg, [&](const Regionpt q[4], const bool*) {
    for (int c = 0; c < 4; ++c)
      if (!q[c].front) return;
    fillface(r, cellpts(r, z, q, 4), true);
  });
}

void hldrawregface(const Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z,
                   hxint interiors, Hlsink& out) {
  forregioncells(g, f, reg, [&](const Regionpt q[4], const bool border[4]) {
    for (int c = 0; c < 4; ++c)
      if (!q[c].front) return;
    const Pts c4 = cellpts(r, z, q, 4);
    for (int c = 0; c < 4; ++c) {
      if (interiors == 1 && !border[c]) continue;
      Hlend a = c4.end(c), b = c4.end((c + 1) % 4);
      hlsegline(r, a, b, out);
    }
  });
}

void hldrawregedge(Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z,
                   Hlsink& out) {
  forregionsegs(g, f, reg, [&](const Regionpt& a, const Regionpt& b) {
    if (!a.front || !b.front) return;
    const Regionpt q[2] = {a, b};
    const Pts c = cellpts(r, z, q, 2);
    if (outside(r, c, 2)) return;
    // Both ends marked into the raster, so that the line's own cells hold it.
    Hlend e1 = c.end(0), e2 = c.end(1);
    hlsegmark(r, e1, e2, out);
  });
}

void hldrawregnode(Visraster& r, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Regionmap& z,
                   double scale) {
  Regionpt q;
  if (!regionnode(g, f, reg, q) || !q.front) return;
  const Pts c = cellpts(r, z, &q, 1);
  if (!(std::trunc(c.Z[0]) < static_cast<double>(r.ilimit))) return;
  const hxint i = rastercell(c.X[0]), j = rastercell(c.Y[0]);
  if (i < 0 || i >= r.w || j < 0 || j >= r.h) return;
  // Nothing nearer than the node at its cell.
  if (static_cast<double>(r.at(r.cell(i, j))) > std::trunc(c.Z[0]) + 1.0) return;
  // The cell takes the node's depth (never lowered), so that a second
  // marker at the same place is still drawn and what lies behind is not.
  rastercellmax(r, c.X[0], c.Y[0], c.Z[0]);
  drawoctmark(q.x, q.y, scale);
}

void hlfillregions(Visraster& r, const Partgrid& g, const Regionmap& z) {
  eachregion([&](const hxint* reg, const Bbxform& f) {
    if (bbregiondim(reg) == 2) hlfillregion(r, g, f, reg, z);
  });
}

void hldrawregions(Visraster& r, const Partgrid& g, const Regionmap& z, hxint interiors, double scale,
                   Hlsink& out) {
  const Width width(redrawwidth(picout.linethick));
  eachregion([&](const hxint* reg, const Bbxform& f) {
    pencolor(5);
    switch (bbregiondim(reg)) {
      case 0: hldrawregnode(r, g, f, reg, z, scale); break;
      case 1: hldrawregedge(r, g, f, reg, z, out); break;
      case 2: hldrawregface(r, g, f, reg, z, interiors, out); break;
      default: break;  // a volume is not drawn
    }
  });
}

}  // namespace hx::hl
