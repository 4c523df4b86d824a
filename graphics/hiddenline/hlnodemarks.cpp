// The nodal condition marks of the "display" picture: see hlnodemarks.h.
#include "graphics/hiddenline/hlnodemarks.h"

#include <algorithm>
#include <cmath>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hlpointitems.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/numlabel.h"
#include "graphics/wireframe/pointitems.h"
#include "part/parttable.h"

namespace hx::hl {

// Marks nodal records in the hidden-line picture. Each drawing routine writes its heading, returns
// if there is no merged mesh, then walks its records through a callback that drops the nodes
// shownnode rejects and judges the others at their nodeat point. Print blocks and temperature
// profiles are marked node by node. The smoothing routine instead counts visible nodes through
// dspnodevis and joins two reference nodes once enough of them are seen.
void dspnodeprint(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker display nodal print blocks");
  if (x.c == nullptr) return;
  const double g = 0.005 * x.tokenscale;
  // The records are walked twice so that the pen is set once a pass and the crosses all come
  // before the first number.
  for (int pass = 1; pass <= 2; ++pass) {
    if (pass == 1) pencolor(itemcolor(3));
    else pencolor(1);
    fornodeprints([&](hxint n) {
      // The number written later is this result p, not the record's own node n.
      const hxint p = shownnode(x, n);
      if (p < 1) return;
      const Nodeat q = nodeat(x, n);
      if (!q.uncovered()) return;
      if (pass == 1) {
        drawseg(q.x - g, q.y, q.x + g, q.y);
        drawseg(q.x, q.y - g, q.x, q.y + g);
      } else if (x.grid != nullptr) {
        numlabel(p, q.x, q.y, q.z, x.grid->data(), f.w, f.h);
      }
    });
  }
}

void dsptempprof(const Itemctx& x, hxint selector) {
  const Itemframe f(x);
  f.heading("Hexmaker display temperature profile " + fmti(selector, 8));
  if (x.c == nullptr) return;
  // -1 equals neither pen used below, so the first mark sets its pen.
  hxint pen = -1;
  fornodeconds(*x.c, 48, [&](const hxint* r, hxint part) {
    if ((selector != 0 && r[1] != selector) || part == 0 || partint(part, Partint::display) != 1) return;
    const hxint n = r[Ncw::node];
    if (shownnode(x, n) < 1) return;
    const Nodeat q = nodeat(x, n);
    if (!q.inside) return;
    const bool seen = q.seen();
    // The pen changes only when it differs from the one set last.
    if (const hxint want = seen ? 2 : 6; want != pen) pencolor(pen = want);
    drawoctmark(q.x, q.y, (seen ? 1.5 : 0.5) * x.tokenscale);
  });
}

void dspnodevis(const Itemctx& x, hxint n, hxint& count) {
  if (shownnode(x, n) >= 1 && nodeat(x, n).seen()) ++count;
}

void dspalesmooth(const Itemctx& x, Hlsink& out) {
  const Itemframe f(x);
  f.heading("Hexmaker display ALE smoothing constraint");
  if (featview.alecount < 1 || x.c == nullptr) return;
  pencolor(itemcolor(3));
  hxint a0 = 0, b0 = 0, v = 0, pa = 0, pb = 0;
  auto line = [&] {
    if (shownnode(x, pa) < 1 || shownnode(x, pb) < 1) return;
    Hlend e1 = rasterend(x, nodeat(x, pa)), e2 = rasterend(x, nodeat(x, pb));
    double z1 = nodeat(x, pa).z, z2 = nodeat(x, pb).z;
    // R is the depth change per raster row between the two ends, counting at least one row. Depths
    // 1000 and 400 at rows 51 apart give 600 / 50 = 12 and a lift of 32; below 6 the lift stays at
    // 25.
    const double R = std::trunc(std::min(std::fabs(e1.d - e2.d) / std::max(1.0, std::fabs(e1.Y - e2.Y) - 1.0), 1e9));
    const hxint lift = R < 6.0 ? 25 : static_cast<hxint>(R) + 20;
    hlsegdash(*x.r, e1, z1, e2, z2, lift, out);
  };
  fornodeconds(*x.c, 45, [&](const hxint* r, hxint part) {
    if (part == 0 || partint(part, Partint::display) < 1) return;
    const hxint a = r[1], b = r[2];
    // a0, b0 and v outlive the callback: sharing either end with the last pair is enough to go on
    // counting into v, and pa and pb remain the ends of the line.
    if (a == a0 || a == b0 || b == a0 || b == b0) {
      // The record continues the pair tested last.
      if (v > 1) return;
    } else {
      a0 = a, b0 = b, v = 0, pa = a, pb = b;
      dspnodevis(x, pa, v);
      dspnodevis(x, pb, v);
      if (v > 1) {
        line();
        return;
      }
    }
    // The line is drawn when v first reaches 2. With pa visible and pb hidden v is 1, the first
    // visible record node draws the line, and later records of the pair return at v > 1.
    dspnodevis(x, r[Ncw::node], v);
    if (v >= 2) line();
  });
}

}  // namespace hx::hl
