// The labelled condition faces of the "display" picture: see hlcondfaces.h.
#include "graphics/hiddenline/hlcondfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlpointitems.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/numlabel.h"
#include "graphics/wireframe/pointitems.h"
#include "core/textfmt.h"

namespace hx::hl {

namespace {

// The two passes over the records 1..count: the outlines (the beams' first
// edge only) in the marker colour, then the numbers in pen 1. solid(r):
// the record is a face of a solid (left out when turned away while
// backplane is 0); beam(r): a beam record; centre: the heat generation's
// test that the face's centre is not hidden.
template <class Solid, class Beam>
void numbered(const Itemctx& x, const Itemframe& f, hxint count, hxint backplane, Solid solid, Beam beam, bool centre,
              Hlsink& out) {
  if (x.c == nullptr) return;
  struct Face {
    Nodeat p[4];
    Hlend e[4];
    hxint lift = 0;
  };
  auto take = [&](hxint r, const std::int64_t* w, Face& fc) {
    for (int k = 0; k < 4; ++k) {
      if (w[1 + k] < 1 || shownnode(x, w[1 + k]) < 1) return false;
      fc.p[k] = nodeat(x, w[1 + k]);
      if (!(fc.p[k].z < depthset.cut)) return false;
      fc.e[k] = rasterend(x, fc.p[k]);
    }
    if (solid(r) && backplane == 0) {
      const double px[4] = {fc.p[0].x, fc.p[1].x, fc.p[2].x, fc.p[3].x};
      const double py[4] = {fc.p[0].y, fc.p[1].y, fc.p[2].y, fc.p[3].y};
      if (facesaway(px, py)) return false;
    }
    fc.lift = facelift(fc.e, 4);
    return true;
  };
  for (int pass = 1; pass <= 2; ++pass) {
    if (pass == 1) pencolor(itemcolor(3));
    else pencolor(1);
    fornumberedfaces(count, [&](hxint r, const std::int64_t* w) {
      Face fc;
      if (!take(r, w, fc)) return;
      if (pass == 1) {
        for (int k = 0; k < (beam(r) ? 1 : 4); ++k) {
          Hlend a = fc.e[k], b = fc.e[(k + 1) % 4];
          double za = fc.p[k].z, zb = fc.p[(k + 1) % 4].z;
          hlsegdash(*x.r, a, za, b, zb, fc.lift, out);
        }
        return;
      }
      double cx = 0.0, cy = 0.0, cz = 0.0, X = 0.0, Y = 0.0, Z = 0.0;
      for (int k = 0; k < 4; ++k) {
        cx += fc.p[k].x / 4.0, cy += fc.p[k].y / 4.0, cz += fc.p[k].z / 4.0;
        X += fc.e[k].X / 4.0, Y += fc.e[k].Y / 4.0, Z += fc.e[k].d / 4.0;
      }
      if (centre) {
        const hxint i = rastercell(X), j = rastercell(Y);
        if (i < 0 || i >= x.r->w || j < 0 || j >= x.r->h) return;
        // The difference as the raster's 16-bit depths make it.
        const auto diff = static_cast<std::int16_t>(x.r->at(x.r->cell(i, j)) - rastercell(std::clamp(Z, -4e4, 4e4)));
        if (diff > fc.lift) return;
      }
      if (x.grid != nullptr) numlabelc(w[0], cx, cy, cz, x.grid->data(), f.ch, f.w, f.h);
    });
  }
}

bool listed(hxint kind) { return std::find(drawset.kinds.begin(), drawset.kinds.end(), kind) != drawset.kinds.end(); }

}  // namespace

void dspheatgen(const Itemctx& x, hxint count, hxint number, hxint backplane, Hlsink& out) {
  const Itemframe f(x);
  f.heading("Hexmaker display volumetric heat generation" + (number >= 1 ? fmti(number, 8) : std::string()));
  if (count < 1) {
    itemwarning(" warning - no volumetric heat generation drawn");
    return;
  }
  numbered(x, f, count, backplane, [](hxint) { return true; }, [](hxint) { return false; }, true, out);
}

void dspprintblk(const Itemctx& x, hxint a2, hxint a3, hxint a4, hxint backplane, Hlsink& out) {
  const Itemframe f(x);
  const bool blocks = listed(19), moment = listed(67);
  f.heading(blocks && moment ? "Hexmaker draw element print blocks & moment deposition elements"
            : moment         ? "Hexmaker view momentum deposition elements"
                             : "Hexmaker display element print blocks");
  if (a4 < 1) {
    if (blocks || !moment) itemwarning(" warning - no element print blocks drawn");
    if (moment) itemwarning(" warning - no momentum deposition elements drawn");
    return;
  }
  const hxint shells = a4 - a3 + 1 - a2, beams = a4 - a3 + 1;
  numbered(
      x, f, a4, backplane, [&](hxint r) { return r < shells; }, [&](hxint r) { return r >= beams; }, false, out);
}

}  // namespace hx::hl
