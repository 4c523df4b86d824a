// The element wire frames of the merge picture: see elemwire.h.
#include "graphics/wireframe/elemwire.h"

#include <algorithm>
#include <vector>

#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Shown: both flags exactly 1 (strict) or both not 0; a number outside its
// table is never shown.
bool shown(hxint mat, hxint part, bool strict) {
  const hxint a = matflag(mat), b = partflag(part);
  return strict ? a == 1 && b == 1 : a != 0 && b != 0;
}

void line(const Mrgctx& c, hxint a, hxint b) { drawseg(c.wx(a), c.wy(a), c.wx(b), c.wy(b)); }

// The corner order of a solid face: B C D A when A = B, C D A B when B = C.
void corners(const std::int64_t* r, hxint q[4]) {
  if (r[0] == r[1]) {
    q[0] = r[1], q[1] = r[2], q[2] = r[3], q[3] = r[0];
  } else if (r[1] == r[2]) {
    q[0] = r[2], q[1] = r[3], q[2] = r[0], q[3] = r[1];
  } else {
    q[0] = r[0], q[1] = r[1], q[2] = r[2], q[3] = r[3];
  }
}

// Faces towards the viewer turn one way round in the window.
bool facing(double x1, double y1, double x2, double y2, double x3, double y3) {
  return (y3 - y2) * (x1 - x2) < (y1 - y2) * (x3 - x2);
}

// A moved and projected node of the exploded display.
struct Xpt {
  double x = 0.0, y = 0.0, d = 0.0;
};
Xpt exploded(const Mrgctx& c, hxint node, hxint mat, hxint part, double f) {
  double o[3];
  explodeoffset(mat, part, o);
  Xpt p;
  const Viewstate& v = viewstate;
  projpoint(p.x, p.y, p.d, c.rowcoord(node, 0) + f * o[0], c.rowcoord(node, 1) + f * o[1],
            c.rowcoord(node, 2) + f * o[2], v.angle, v.zoom);
  return p;
}

void xline(const Xpt& a, const Xpt& b) { drawseg(a.x, a.y, b.x, b.y); }

// The solid faces' outlines of a picture, kept from picture to picture (a
// large mesh's are megabytes of fresh pages otherwise): chunk k of faces
// from .. to - 1 uses entries 4 from .. 4 to - 1 of rows and leads and 16
// from .. 16 to - 1 of xy, the clipped sides of the faces drawn (x1 y1 x2 y2
// in window units, in outline order); drawn[k] sides of it are drawn.
struct Outlines {
  std::vector<hxint> rows, leads, drawn;
  std::vector<double> xy;
  std::vector<Devseg> dev;  // the sides in the X window's pixels, 4 from .. 4 to - 1
};
Outlines outlinestore;

// The sides of the solid faces of records from to to - 1 that are drawn
// (shown, every corner in front of the cut and, unless backplane, facing the
// viewer), clipped into o; the count of sides kept is returned. A
// large mesh's nodes are far apart in the tables and each corner takes three
// look-ups one after the other (merged number, lead row, window position):
// they are made a stage at a time over all the chunk's corners, so that the
// reads of one stage go to memory together instead of one by one.
hxint outlines(const Mrgctx& c, const Polylists& p, hxint from, hxint to, hxint backplane, Outlines& o) {
  hxint* rows = o.rows.data() + 4 * from;
  hxint* leads = o.leads.data() + 4 * from;
  double* xy = o.xy.data() + 16 * from;
  hxint n = 0;  // corners kept
  for (hxint r = from; r < to; ++r) {
    const std::int64_t* w = p.rec6 + 6 * r;
    if (!shown(rec6mat(w[4]), rec6part(w[4]), true)) continue;
    corners(w, rows + n);
    n += 4;
  }
  for (hxint k = 0; k < n; ++k) leads[k] = c.merged(rows[k]);
  for (hxint k = 0; k < n; ++k) leads[k] = c.has(rows[k]) ? c.leadof(rows[k], leads[k]) : 0;
  hxint drawn = 0;
  for (hxint f = 0; f < n; f += 4) {
    Mrgctx::Wpoint pt[4];
    bool ok = true;
    for (hxint k = 0; k < 4 && ok; ++k) {
      pt[k] = c.has(rows[f + k]) ? c.rowpoint(leads[f + k]) : Mrgctx::Wpoint{};
      ok = pt[k].front;
    }
    if (!ok) continue;
    if (backplane == 0 && !facing(pt[0].x, pt[0].y, pt[1].x, pt[1].y, pt[2].x, pt[2].y)) continue;
    for (int a = 0; a < 4; ++a) {
      double e[4] = {pt[a].x, pt[a].y, pt[(a + 1) % 4].x, pt[(a + 1) % 4].y};
      if (!drawsegclip(e[0], e[1], e[2], e[3])) continue;
      for (double v : e) *xy++ = v;
      ++drawn;
    }
  }
  return drawn;
}

}  // namespace

void polyrows(const Mrgctx& c, const Polylists& p, std::vector<std::int64_t>& rows) {
  rows.assign(static_cast<std::size_t>(std::max<hxint>(c.n, 0)), -1);
  forpolynodes(p, [&](const std::int64_t* nodes, hxint count) {
    for (hxint k = 0; k < count; ++k) {
      const std::int64_t node = nodes[k];
      if (node < 1 || node > c.n || rows[static_cast<std::size_t>(node - 1)] >= 0) continue;
      const hxint lead = c.lead(node);
      rows[static_cast<std::size_t>(node - 1)] = lead >= 1 && lead <= c.nproj ? lead : 0;
    }
  });
}

Shownnodes polyshown(const Polylists& p, const Elemshow& e) {
  Shownnodes sn;
  const bool cls[6] = {e.l3, e.l2, e.l1, e.q3, e.q2, e.q1};
  std::copy(cls, cls + 6, sn.classes);
  sn.rec6 = p.rec6;
  sn.end3 = p.e1, sn.end2 = p.e2, sn.end1 = p.e3;
  sn.rec11 = p.rec11;
  sn.qend3 = p.f1, sn.qend2 = p.f2, sn.qend1 = p.f3;
  return sn;
}

void explodeoffset(hxint mat, hxint part, double o[3]) {
  o[0] = o[1] = o[2] = 0.0;
  if (mat >= 1 && matrealpos(mat, Matreal::explodez) <= walen(wa::matparams)) {
    o[0] += matreal(mat, Matreal::explodex);
    o[1] += matreal(mat, Matreal::explodey);
    o[2] += matreal(mat, Matreal::explodez);
  }
  if (part >= 1 && partrealpos(part, Partreal::explodez) <= walen(wa::parttab25)) {
    o[0] += partreal(part, Partreal::explodex);
    o[1] += partreal(part, Partreal::explodey);
    o[2] += partreal(part, Partreal::explodez);
  }
}

Polylists polylists() {
  Polylists p;
  const Drawset& d = drawset;
  p.e1 = d.e1;
  p.e2 = d.e2;
  p.e3 = std::min<hxint>(d.e3, walen(wa::extpoly) / 6);
  p.e2 = std::min(p.e2, p.e3);
  p.e1 = std::min(p.e1, p.e2);
  p.f3 = std::min<hxint>(d.f3, walen(wa::poly2ord) / 11);
  p.f2 = std::min(d.f2, p.f3);
  p.f1 = std::min(d.f1, p.f2);
  if (p.e3 > 0) p.rec6 = wordptr(wabase(wa::extpoly));
  if (p.f3 > 0) p.rec11 = wordptr(wabase(wa::poly2ord));
  const hxint* fl = redrawstate.facelists;
  const hxint need = 4 * fl[0] + 8 * fl[1] + 12 * fl[2];
  if (need > 0 && walen(wa::specpoly) >= need) {
    p.facelists = wordptr(wabase(wa::specpoly));
    p.c1 = fl[0];
    p.c2 = fl[1];
    p.c3 = fl[2];
  }
  return p;
}

Elemshow elemshow() {
  const hxint* k = drawset.classes;
  Elemshow s;
  s.l1 = k[0] != 0;
  s.l2 = k[1] != 0;
  s.l3 = k[2] != 0;
  s.q1 = k[3] != 0;
  s.q2 = k[4] != 0;
  s.q3 = k[5] != 0;
  return s;
}

void drwelems1(const Mrgctx& c, const Polylists& p, const Elemshow& s, hxint backplane) {
  const Picwidth width;
  if (s.l3 && p.rec6 != nullptr) {
    // The corners' look-ups wait on memory far more than they compute: the
    // faces are looked at and their sides clipped (and put in the X window's
    // pixels when they go there) in chunks on the work threads, and the sides
    // drawn here in record order, so the picture is the same for any count
    // of threads. Each chunk reaches the X layer as soon as it is taken, so
    // the server draws while the later ones are worked out.
    constexpr hxint chunk = 2048;
    const hxint nchunks = (p.e1 + chunk - 1) / chunk;
    Outlines& o = outlinestore;
    const auto faces = static_cast<std::size_t>(p.e1);
    const Devlines dev = devlines();
    if (o.rows.size() < 4 * faces) {
      o.rows.resize(4 * faces);
      o.leads.resize(4 * faces);
      o.xy.resize(16 * faces);
    }
    if (dev.ok && o.dev.size() < 4 * faces) o.dev.resize(4 * faces);
    o.drawn.assign(static_cast<std::size_t>(nchunks), 0);
    struct Noslot {};
    orderedchunks<Noslot>(
        nchunks, workthreads(),
        [&](hxint k, Noslot&) {
          const hxint from = k * chunk;
          const hxint drawn = outlines(c, p, from, std::min(p.e1, from + chunk), backplane, o);
          o.drawn[static_cast<std::size_t>(k)] = drawn;
          const auto at = static_cast<std::size_t>(from);
          if (dev.ok) dev.convert(o.xy.data() + 16 * at, drawn, o.dev.data() + 4 * at);
        },
        [&](hxint k, Noslot&) {
          const auto at = static_cast<std::size_t>(k * chunk);
          const hxint drawn = o.drawn[static_cast<std::size_t>(k)];
          if (dev.ok) drawdevsegs(o.dev.data() + 4 * at, drawn);
          else drawlines(o.xy.data() + 16 * at, drawn);
        });
  }
  if (s.l2 && p.rec6 != nullptr)
    for (hxint r = p.e1; r < p.e2; ++r) {
      const std::int64_t* w = p.rec6 + 6 * r;
      if (!shown(rec6mat(w[4]), rec6part(w[4]), true)) continue;
      if (w[0] <= 0 || w[1] <= 0 || !c.front(w[0]) || !c.front(w[1])) continue;
      line(c, w[0], w[1]);
      if (w[2] <= 0 || !c.front(w[2])) continue;
      line(c, w[1], w[2]);
      if (w[3] <= 0 || !c.front(w[3])) continue;
      line(c, w[2], w[3]);
      line(c, w[3], w[0]);
    }
  if (s.l1 && p.rec6 != nullptr && p.e2 < p.e3) {
    pencolor(5);
    for (hxint r = p.e2; r < p.e3; ++r) {
      const std::int64_t* w = p.rec6 + 6 * r;
      if (!shown(rec6mat(w[4]), rec6part(w[4]), true)) continue;
      if (w[0] > 0 && w[1] > 0 && c.front(w[0]) && c.front(w[1])) line(c, w[0], w[1]);
    }
  }
  if (p.c1 > 0 && p.facelists != nullptr) {
    pencolor(2);
    for (hxint q = 0; q < p.c1; ++q) {
      const std::int64_t* e = p.facelists + 4 * q;
      bool ok = true;
      for (int k = 0; k < 4; ++k) ok = ok && c.front(e[k]);
      if (ok)
        for (int k = 0; k < 4; ++k) line(c, e[k], e[(k + 1) % 4]);
    }
  }
}

void drwelems2(const Mrgctx& c, const Polylists& p, const Elemshow& s) {
  const Picwidth width;
  auto piece = [&](const std::int64_t* w, int a, int b, int d) {
    if (c.front(w[a]) && c.front(w[b]) && c.front(w[d])) {
      line(c, w[a], w[b]);
      line(c, w[b], w[d]);
    }
  };
  if (p.rec11 != nullptr)
    for (hxint r = 0; r < p.f2; ++r) {
      if ((r < p.f1 && !s.q3) || (r >= p.f1 && !s.q2)) continue;
      const std::int64_t* w = p.rec11 + 11 * r;
      if (!shown(rec11mat(w[9]), rec11part(w[9]), false)) continue;
      piece(w, 7, 0, 1);
      piece(w, 1, 2, 3);
      piece(w, 3, 4, 5);
      piece(w, 5, 6, 7);
    }
  if (s.q1) {
    pencolor(5);
    if (p.rec11 != nullptr)
      for (hxint r = p.f2; r < p.f3; ++r) {
        const std::int64_t* w = p.rec11 + 11 * r;
        if (shown(rec11mat(w[9]), rec11part(w[9]), false)) piece(w, 0, 1, 2);
      }
  }
  if (p.facelists == nullptr) return;
  const std::int64_t* s2 = p.facelists + 4 * p.c1;
  if (p.c2 > 0) {
    pencolor(2);
    for (hxint q = 0; q < p.c2; ++q) {
      const std::int64_t* e = s2 + 8 * q;
      bool ok = true;
      for (int k = 0; k < 8; ++k) ok = ok && c.front(e[k]);
      if (ok)
        for (int k = 0; k < 8; ++k) line(c, e[k], e[(k + 1) % 8]);
    }
  }
  if (p.c3 > 0) {
    pencolor(2);
    const std::int64_t* s3 = s2 + 8 * p.c2;
    for (hxint q = 0; q < p.c3; ++q) {
      const std::int64_t* e = s3 + 12 * q;
      bool ok = true;
      for (int k = 0; k < 9; ++k) ok = ok && c.front(e[k]);
      if (!ok) continue;
      for (int k = 0; k < 8; ++k) line(c, e[k], e[(k + 1) % 8]);
      for (int k = 1; k < 8; k += 2) line(c, e[8], e[k]);
    }
  }
}

void drwxplelems1(const Mrgctx& c, const Polylists& p, const Elemshow& s, hxint backplane, double f) {
  const Picwidth width;
  if (p.rec6 == nullptr) return;
  const double cut = depthset.cut;
  for (hxint r = 0; r < p.e3; ++r) {
    const bool face = r < p.e1, shell = !face && r < p.e2;
    if ((face && !s.l3) || (shell && !s.l2) || (!face && !shell && !s.l1)) continue;
    const std::int64_t* w = p.rec6 + 6 * r;
    const hxint mat = rec6mat(w[4]), part = rec6part(w[4]);
    if (!shown(mat, part, false)) continue;
    if (face) {
      hxint q[4];
      corners(w, q);
      Xpt x[4];
      bool ok = true;
      for (int k = 0; k < 4 && ok; ++k) {
        if (!c.has(q[k])) {
          ok = false;
          break;
        }
        x[k] = exploded(c, q[k], mat, part, f);
        ok = x[k].d < cut;
      }
      if (!ok) continue;
      if (backplane == 0 && !facing(x[0].x, x[0].y, x[1].x, x[1].y, x[2].x, x[2].y)) continue;
      for (int k = 0; k < 4; ++k) xline(x[k], x[(k + 1) % 4]);
      continue;
    }
    // Shells and beams: a depth equal to the cut still counts as in front.
    const int nodes = shell ? 4 : 2;
    Xpt x[4];
    int got = 0;
    for (int k = 0; k < nodes; ++k) {
      if (w[k] <= 0 || !c.has(w[k])) break;
      x[k] = exploded(c, w[k], mat, part, f);
      if (x[k].d > cut) break;
      got = k + 1;
    }
    for (int k = 1; k < got; ++k) xline(x[k - 1], x[k]);
    if (shell && got == 4) xline(x[3], x[0]);
  }
}

void drwxplelems2(const Mrgctx& c, const Polylists& p, const Elemshow& s, double f) {
  const Picwidth width;
  if (p.rec11 == nullptr) return;
  const double cut = depthset.cut;
  for (hxint r = 0; r < p.f3; ++r) {
    const bool beam = r >= p.f2;
    if ((r < p.f1 && !s.q3) || (r >= p.f1 && !beam && !s.q2) || (beam && !s.q1)) continue;
    const std::int64_t* w = p.rec11 + 11 * r;
    const hxint mat = rec11mat(w[9]), part = rec11part(w[9]);
    if (!shown(mat, part, false)) continue;
    const int nodes = beam ? 3 : 8;
    Xpt x[8];
    bool ok = true;
    for (int k = 0; k < nodes && ok; ++k) {
      ok = c.has(w[k]);
      if (ok) {
        x[k] = exploded(c, w[k], mat, part, f);
        ok = x[k].d < cut;
      }
    }
    if (!ok) continue;
    if (beam) {
      xline(x[0], x[1]);
      xline(x[1], x[2]);
    } else {
      for (int k = 0; k < 8; ++k) xline(x[k], x[(k + 1) % 8]);
    }
  }
}

}  // namespace hx
