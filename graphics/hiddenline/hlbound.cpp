// The flow-solver boundary faces of the display picture: see hlbound.h.
#include "graphics/hiddenline/hlbound.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/view/projscene.h"
#include "graphics/wireframe/facecond.h"
#include "part/parttable.h"

namespace hx {

hxint nodepart(hxint n) {
  for (hxint i = 1; i <= parmget(parm::nparts); ++i)
    if (partint(i, Partint::firstnode) <= n && n <= partint(i, Partint::lastnode)) return i;
  return 0;
}

hxint nodepartshown(hxint n) {
  const hxint i = nodepart(n);
  return i == 0 ? 0 : partint(i, Partint::display);
}

}  // namespace hx

namespace hx::hl {

namespace {

// How a member of the family differs.
struct Member {
  hxint code = 0;       // word 5 of its face records
  int keyword = 0;      // the record word (from 1) compared with the selector, 0 none
  hxint selector = 0;
  std::string heading;  // empty: none
  bool headfirst = false;  // written before the faces, else at the first face
  bool fulltest = true;    // each corner inside the raster and not hidden, else the cut and the box
  double lift = 0.0;       // added to the corners' depths
  bool clamp = false;      // the lifted depth at most depthtop
  std::string warning;     // the suffix of the degenerate warning; empty: none
};

// The corners of a face on the raster; false when the face is dropped.
bool corners(const Itemctx& x, const Member& m, const hxint* rec, Hlend e[4]) {
  const Visraster& r = *x.r;
  double lo[2] = {bigreal, bigreal}, hi[2] = {-bigreal, -bigreal};
  for (int k = 0; k < 4; ++k) {
    if (x.c == nullptr || !x.c->has(rec[k])) return false;
    const Nodeat a = nodeat(x, rec[k]);
    const double X = a.x * static_cast<double>(r.w), Y = (1.0 - a.y) * static_cast<double>(r.h);
    if (!(a.d < r.limit)) return false;
    if (m.fulltest) {
      const double i = std::trunc(X), j = std::trunc(Y);
      if (!(i >= 0.0 && i < static_cast<double>(r.w) && j >= 0.0 && j < static_cast<double>(r.h))) return false;
      if (static_cast<double>(r.at(r.cell(static_cast<hxint>(i), static_cast<hxint>(j)))) > std::trunc(a.d) + 1.0)
        return false;
    }
    lo[0] = std::min(lo[0], X), hi[0] = std::max(hi[0], X), lo[1] = std::min(lo[1], Y), hi[1] = std::max(hi[1], Y);
    double d = a.d + m.lift;
    if (m.clamp) d = std::min(d, static_cast<double>(depthtop));
    e[k] = Hlend{X, Y, d, a.x, a.y};
  }
  if (!m.fulltest && (lo[0] > static_cast<double>(r.w) || hi[0] < 0.0 || lo[1] > static_cast<double>(r.h) || hi[1] < 0.0))
    return false;
  return true;
}

void family(const Itemctx& x, const Member& m) {
  if (x.r == nullptr || x.c == nullptr || m.code == 0) return;
  Degencount degen;
  if (m.headfirst) itemheading(x, m.heading);
  pencolor(itemcolor(3));
  bool headed = m.headfirst;
  Drawsink out;
  forface4records([&](const hxint* rec) {
    if (rec[4] != m.code || (m.keyword > 0 && rec[m.keyword - 1] != m.selector)) return;
    // Counted before any visibility test: faces out of view count too.
    degen.face(*x.c, rec);
    if (!headed) {
      itemheading(x, m.heading);
      pencolor(itemcolor(3));
      headed = true;
    }
    Hlend e[4];
    if (!corners(x, m, rec, e)) return;
    hlseg(*x.r, e[0], e[2], out);
    hlseg(*x.r, e[1], e[3], out);
  });
  if (!m.warning.empty()) degen.warn(" degenerate shell elements in" + m.warning);
}

}  // namespace

namespace {

// The member of the family of a kind (55, 62, 91, 92, 93, 38) and its selector.
Member member(hxint kind, hxint selector) {
  Member m;
  m.selector = selector;
  switch (kind) {
    case 55: case 62: {
      const bool out = kind == 55;
      m.code = out ? -19 : -20;
      m.heading = out ? "Hexmaker display outlets" : "Hexmaker display inlets";
      m.headfirst = true;
      m.warning = out ? " outlets" : " inlets";
      break;
    }
    case 91:
      m.code = -34, m.keyword = 7;
      m.heading = "Hexmaker display Fluent Boundary Condition Zone number " + fmti(selector, 6);
      m.headfirst = true;
      m.lift = 75.0;
      m.warning = " Fluent Boundary Condition";
      break;
    case 92: {
      m.code = -36, m.keyword = 7;
      // The type's name is that of the first face of the region.
      std::string type;
      forface4records([&](const hxint* rec) {
        if (type.empty() && rec[4] == -36 && rec[6] == selector) type = starcdtype(rec[5]);
      });
      if (type.empty()) type = starcdtype(0);
      m.heading = "Hexmaker display STARCD Boundary Condition Region Id " + fmti(selector, 6) + ", " + type;
      m.lift = 400.0, m.clamp = true;
      m.warning = " STARCD Boundary Condition";
      break;
    }
    case 93: {
      m.code = -37, m.keyword = 6;
      std::string what;
      // A type outside the table: no heading and no warning, its faces marked.
      if (kivaboundary(selector, what, m.warning)) m.heading = "Hexmaker display Kiva boundary " + what;
      m.lift = 400.0, m.clamp = true;
      break;
    }
    case 38:
      m.code = -38, m.keyword = 6;
      m.heading = "Hexmaker display CFX Boundary Region";
      m.fulltest = false;
      m.lift = 400.0, m.clamp = true;
      m.warning = " CFX Boundary Region";
      break;
    default: break;
  }
  return m;
}

}  // namespace

std::string boundheading(hxint kind, hxint selector) { return member(kind, selector).heading; }
std::string boundwarning(hxint kind, hxint selector) { return member(kind, selector).warning; }

void dspinoutlets(const Itemctx& x, hxint selector) { family(x, member(selector == 1 ? 55 : 62, 0)); }
void dspfluentbc(const Itemctx& x, hxint zone) { family(x, member(91, zone)); }
void dspstarbc(const Itemctx& x, hxint region) { family(x, member(92, region)); }
void dspkivabc(const Itemctx& x, hxint type) { family(x, member(93, type)); }
void dspcfxbc(const Itemctx& x, hxint region) { family(x, member(38, region)); }

}  // namespace hx::hl
