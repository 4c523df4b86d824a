// The face and slice passes of the view pictures: see vwfaces.h.
#include "graphics/shaded/vwfaces.h"

#include <algorithm>
#include <cmath>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/viewutil.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/view/projscene.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "part/parttable.h"

namespace hx {

namespace {

constexpr hxint outlinecolour = 15, specialcolour = 23;

bool palette(Vwraster& r, hxint c, std::uint32_t t[8]) { return vwindexcolour(r, c, t); }

hxint stampof(hxint p, hxint m, bool part) {
  if (part) return p >= 1 && p <= parmget(parm::nparts) ? partint(p, Partint::colour) : 0;
  return m >= 1 && matintpos(m, Matint::colour) <= walen(wa::matheader) ? matint(m, Matint::colour) : 0;
}

void fillcolour(Vwraster& r, double red, double green, double blue) {
  surfcolor(red, green, blue);
  pixelvalue(r, red, green, blue, r.fillpix);
}

// A polygon of up to four corners in raster units.
struct Quad {
  double i[4], j[4], z[4];
  hxint q[4];  // point indices (node numbers for the exploded passes)
};

bool outside(const Vwraster& r, const Quad& f) { return vwculled(r, f.i, f.j, 4); }

// At least two of the four corners turn toward the viewer (the tolerance
// -0.001 of the terms' size; a corner of zero terms does not count).
bool facing(const Quad& f, hxint orient) {
  hxint n = 0;
  for (int c = 0; c < 4; ++c) {
    const int p = (c + 3) % 4, x = (c + 1) % 4;
    const double t1 = (f.i[p] - f.i[c]) * (f.j[x] - f.j[c]), t2 = (f.i[x] - f.i[c]) * (f.j[p] - f.j[c]);
    const double tol = -0.001 * (std::fabs(t1) + std::fabs(t2));
    const double d = orient >= 1 ? t1 - t2 : t2 - t1;
    if (d > tol && (t1 != 0.0 || t2 != 0.0)) ++n;
  }
  return n >= 2;
}

// The slicing plane's class of n points: 0 none removed, 1 some, 2 all.
int sliceclass(const Vwraster& r, const double* i, const double* j, const double* z, int n) {
  const int removed = vwslicecut(r, i, j, z, n);
  return removed == 0 ? 0 : removed == n ? 2 : 1;
}

void stroke(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2, bool cut) {
  const Vwedge e = vwedgesetup(i1, j1, i2, j2);
  if (cut) vwlinecut(r, i1, j1, z1, i2, j2, z2, e.kind, e.p, e.c, e.q);
  else vwline(r, i1, j1, z1, i2, j2, z2, e.kind, e.p, e.c, e.q);
}

// How a face is filled: flat by the quadrilateral fill, the same with its
// four sides stroked from the fill's edge results, or lit smooth at its
// corners without lines.
enum class Fill { flat, outlined, smooth };

// Fills f (its corners reordered by the fill) as asked.
void fillface(Vwraster& r, Quad& f, hxint mode, int cls, Fill how) {
  const double jmin = std::min({f.j[0], f.j[1], f.j[2], f.j[3]}), jmax = std::max({f.j[0], f.j[1], f.j[2], f.j[3]});
  Vwquadedges e;
  const bool outline = how == Fill::outlined;
  if (how == Fill::smooth) {
    // Without grid lines the faces are lit smooth at their corners.
    if (cls == 1) rasterpolycut(r, f.i, f.j, f.z, jmin, jmax);
    else rasterpoly(r, f.i, f.j, f.z, jmin, jmax);
    return;
  }
  if (cls == 1) vwquadfillcut(r, f.i, f.j, f.z, jmin, jmax, mode, e);
  else vwquadfill(r, f.i, f.j, f.z, jmin, jmax, mode, e);
  if (!outline) return;
  for (int s = 0; s < 4; ++s) {
    const int t = (s + 1) % 4;
    if (cls == 1)
      vwlinecut(r, f.i[s], f.j[s], f.z[s], f.i[t], f.j[t], f.z[t], e.kind[s], e.slope[s], e.intercept[s],
                e.invslope[s]);
    else
      vwline(r, f.i[s], f.j[s], f.z[s], f.i[t], f.j[t], f.z[t], e.kind[s], e.slope[s], e.intercept[s],
             e.invslope[s]);
  }
}

void facesandbeams(Vwraster& r, const Vwplacer& pl, const Vwlists& l, const Vwswitches& s, bool outline) {
  if (l.extpoly == nullptr) return;
  palette(r, outlinecolour, r.linepix);
  Vwslicefollow follow;
  if (pl.x != nullptr) follow.start(s.slicing);
  // The colour of the item before, kept while part and material stay (the
  // record's word holds more than the two).
  hxint lastpart = -1, lastmat = -1;
  bool lastshown = false;
  for (hxint k = 1; k <= l.nface && k <= l.ntotal; ++k) {
    if (k == l.nbrick + 1) twosided(-1), lastpart = lastmat = -1;
    const bool brick = k <= l.nbrick;
    if (brick ? !s.d3 : !s.d2) continue;
    const std::int64_t* rec = l.extpoly + 6 * (k - 1);
    const hxint part = rec6part(rec[4]), mat = rec6mat(rec[4]);
    if (part != lastpart || mat != lastmat) {
      lastpart = part, lastmat = mat;
      lastshown = vwitemcolour(r, part, mat);
    }
    if (!lastshown) continue;
    Quad f;
    if (!pl.place(rec, 4, part, mat, f.i, f.j, f.z, f.q) || outside(r, f)) continue;
    if (brick && s.backplane == 0 && !facing(f, s.orient)) continue;
    const hxint mode = f.q[2] == f.q[3] ? -1 : 0;
    if (pl.x != nullptr) follow.item(r, *pl.x, part, mat);
    const int cls = s.slicing ? sliceclass(r, f.i, f.j, f.z, 4) : 0;
    if (cls == 2) continue;
    fillface(r, f, mode, cls, outline ? Fill::outlined : Fill::smooth);
  }
  twosided(0);
  palette(r, outlinecolour, r.linepix);
  if (s.d1)
    for (hxint k = l.nface + 1; k <= l.ntotal; ++k) {
      const std::int64_t* rec = l.extpoly + 6 * (k - 1);
      const hxint part = rec6part(rec[4]), mat = rec6mat(rec[4]);
      if (partflag(part) == 0 || matflag(mat) == 0) continue;
      Quad f;
      if (!pl.place(rec, 2, part, mat, f.i, f.j, f.z, f.q)) continue;
      if (pl.x != nullptr) follow.item(r, *pl.x, part, mat);
      const int cls = s.slicing ? sliceclass(r, f.i, f.j, f.z, 2) : 0;
      if (cls == 2) continue;
      stroke(r, f.i[0], f.j[0], f.z[0], f.i[1], f.j[1], f.z[1], cls == 1);
    }
  follow.end(r);
}

// One wide segment of a special line: itself and one pixel to each side,
// every end 10 nearer the viewer.
void wideline(Vwraster& r, const Quad& f, int a, int b) {
  const double di = f.i[b] - f.i[a], dj = f.j[b] - f.j[a];
  const double n = di * di + dj * dj;
  const double s = n > 0.0 ? 1.0 / std::sqrt(n) : 0.0;
  const double ui = dj * s, uj = -di * s;
  for (const double m : {0.0, 1.0, -1.0})
    stroke(r, f.i[a] + m * ui, f.j[a] + m * uj, f.z[a] + 10.0, f.i[b] + m * ui, f.j[b] + m * uj, f.z[b] + 10.0,
           false);
}

// The special polygons as the rule asks (see vwspecials in vwfaces.h).
void specials(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s, Vwspecial rule) {
  if (l.specpoly == nullptr || l.cnt4 + l.cnt8 + l.cnt9 <= 0) return;
  const bool smooth = rule == Vwspecial::smooth4 || rule == Vwspecial::smooth8;
  if (lighting.visual == vwvisual::none) (void)palette(r, specialcolour, r.fillpix);
  else fillcolour(r, 1.0, 0.0, 0.0);
  if (rule == Vwspecial::grid) palette(r, specialcolour, r.linepix);
  else if (rule == Vwspecial::part) std::copy(r.fillpix, r.fillpix + 8, r.linepix);
  // The smooth passes share the list: the first-order one its 4-node
  // items, the second-order one the others.
  const hxint groups = l.cnt4 + 2 * l.cnt8 + 3 * l.cnt9;
  hxint g = rule == Vwspecial::smooth8 ? l.cnt4 + 1 : 1;
  const hxint last = rule == Vwspecial::smooth4 ? l.cnt4 : groups;
  const bool slicing = s.slicing && rule != Vwspecial::part;
  while (g <= last) {
    const int n = g <= l.cnt4 ? 4 : g <= l.cnt4 + 2 * l.cnt8 ? 8 : 9;
    const std::int64_t* e = l.specpoly + 4 * (g - 1);
    g += n == 4 ? 1 : n == 8 ? 2 : 3;
    double i[9], j[9], z[9];
    hxint q[9];
    bool in = true;
    for (int k = 0; k < n && in; ++k) {
      in = p.at(e[k], i[k], j[k], z[k], q[k]);
      // The lined passes draw an item only when all of it lies strictly
      // inside the raster; the smooth ones cull each quadrilateral.
      if (!smooth)
        in = in && i[k] > 0.0 && i[k] < static_cast<double>(r.nrow) && j[k] > 0.0 &&
             j[k] < static_cast<double>(r.ncol);
    }
    if (!in) continue;
    auto corner = [&](Quad& f, int slot, int k) {
      f.i[slot] = i[k], f.j[slot] = j[k], f.z[slot] = z[k], f.q[slot] = q[k];
    };
    const bool line = rule == Vwspecial::grid   ? (n == 4 && e[0] == e[3] && e[1] == e[2]) || (n > 4 && e[0] == e[4])
                      : rule == Vwspecial::part ? (n == 4 && e[2] == e[0]) || (n > 4 && e[4] == e[0])
                                                : false;
    if (line) {
      Quad f;
      for (int k = 0; k < 3; ++k) corner(f, k, k);
      wideline(r, f, 0, 1);
      if (n > 4) wideline(r, f, 1, 2);
      continue;
    }
    int cls = 0;
    if (slicing) {
      cls = sliceclass(r, i, j, z, n);
      if (cls == 2) continue;
    }
    auto fill = [&](const int (&c)[4]) {
      Quad f;
      for (int k = 0; k < 4; ++k) corner(f, k, c[k]);
      if (smooth) {
        if (outside(r, f)) return;
        const int cut = slicing ? sliceclass(r, f.i, f.j, f.z, 4) : 0;
        if (cut != 2) fillface(r, f, 0, cut, Fill::smooth);
        return;
      }
      const hxint mode = vwquadnorm(f.q, f.i, f.j, f.z);
      fillface(r, f, mode, cls, Fill::flat);
    };
    if (n == 4) {
      fill({0, 1, 2, 3});
      continue;
    }
    if (n == 8) {
      // The centre from the mid-side and the corner nodes; no point of its own.
      i[8] = 0.5 * (i[1] + i[3] + i[5] + i[7]) - 0.25 * (i[0] + i[2] + i[4] + i[6]);
      j[8] = 0.5 * (j[1] + j[3] + j[5] + j[7]) - 0.25 * (j[0] + j[2] + j[4] + j[6]);
      z[8] = 0.5 * (z[1] + z[3] + z[5] + z[7]) - 0.25 * (z[0] + z[2] + z[4] + z[6]);
      q[8] = 0;
    }
    fill({0, 1, 8, 7});
    fill({1, 2, 3, 8});
    fill({8, 3, 4, 5});
    fill({7, 8, 5, 6});
  }
}

// The slice records: each record's first part, then its second (they
// share the diagonal from word 1 to word 4, never outlined); a part
// outside the raster is passed over, a part facing away ends the record.
// point(v, part, material, i, j, z) places vertex v; the outline is lifted
// by lift + slope times the steepest side's depth slope.
template <class F>
void slicerecords(Vwraster& r, hxint outline, const std::int64_t* recs, hxint n, const Vwswitches& s, double lift,
                  double slope, F&& point) {
  palette(r, outlinecolour, r.linepix);
  if (!s.d3 || recs == nullptr) return;
  for (hxint k = 0; k < n; ++k) {
    const std::int64_t* w = recs + 10 * k;
    const hxint mat = w[6], part = w[8];
    if (!vwitemcolour(r, part, mat)) continue;
    struct Piece {
      std::int64_t v[4];
      bool side34, side41;
    };
    Piece pieces[2];
    int count = 0;
    if (w[3] > 0) pieces[count++] = {{w[0], w[1], w[2], w[3]}, true, w[4] == 0};
    // A triangle: its closing side drawn while no second part shares it.
    else pieces[count++] = {{w[0], w[1], w[2], w[2]}, true, w[4] == 0};
    if (w[4] >= 1) {
      if (w[5] > 0) pieces[count++] = {{w[3], w[4], w[5], w[0]}, true, false};
      else pieces[count++] = {{w[3], w[4], w[0], w[0]}, false, false};
    }
    for (int c = 0; c < count; ++c) {
      const Piece& pc = pieces[c];
      Quad f;
      bool placed = true;
      for (int m = 0; m < 4 && placed; ++m) placed = point(pc.v[m], part, mat, f.i[m], f.j[m], f.z[m]);
      if (!placed || outside(r, f)) continue;
      if (s.backplane == 0 && !facing(f, s.orient)) break;
      const double jmin = std::min({f.j[0], f.j[1], f.j[2], f.j[3]}), jmax = std::max({f.j[0], f.j[1], f.j[2], f.j[3]});
      rasterpoly(r, f.i, f.j, f.z, jmin, jmax);
      if (outline != 0) continue;
      double steep = 0.0;
      for (int e = 0; e < 4; ++e) {
        const int t = (e + 1) % 4;
        const double m = std::max(std::fabs(f.i[t] - f.i[e]), std::fabs(f.j[t] - f.j[e]));
        const double dz = std::fabs(f.z[t] - f.z[e]);
        steep = std::max(steep, m > 1.0 ? dz / m : dz);
      }
      for (double& d : f.z) d += lift + slope * steep;
      const bool drawn[4] = {true, true, pc.side34, pc.side41};
      for (int e = 0; e < 4; ++e)
        if (drawn[e]) {
          const int t = (e + 1) % 4;
          stroke(r, f.i[e], f.j[e], f.z[e], f.i[t], f.j[t], f.z[t], false);
        }
    }
  }
}

}  // namespace

bool Vwpoints::at(const std::int64_t* n, int k, double* i, double* j, double* d, hxint* q) const {
  for (int m = 0; m < k; ++m) {
    if (map != nullptr && (n[m] < 1 || n[m] > nmap)) return false;
    q[m] = map != nullptr ? map[n[m] - 1] : n[m];
    if (q[m] < 1 || q[m] > npts) return false;
    i[m] = wy(q[m]), j[m] = wx(q[m]), d[m] = wd(q[m]);
  }
  picmappts(i, j, d, colorig, roworig, zorig, colscale, rowscale, zscale, k);
  return true;
}

bool Vwpoints::at(std::int64_t n, double& i, double& j, double& d, hxint& q) const {
  return at(&n, 1, &i, &j, &d, &q);
}

void Vwplacer::point(double mx, double my, double mz, hxint part, hxint mat, double& i, double& j, double& z) const {
  double o[3] = {0.0, 0.0, 0.0};
  explodeoffset(mat, part, o);
  double wx = 0.0, wy = 0.0, wd = 0.0;
  x->project(mx + x->factor * o[0], my + x->factor * o[1], mz + x->factor * o[2], wx, wy, wd);
  j = (wx - x->colorig) * x->colscale;
  i = (wy - x->roworig) * x->rowscale;
  z = (wd - x->zorig) * x->zscale;
}

bool Vwplacer::place(const std::int64_t* rec, int n, hxint part, hxint mat, double* i, double* j, double* z,
                     hxint* q) const {
  if (p != nullptr) return p->at(rec, n, i, j, z, q);
  for (int k = 0; k < n; ++k) {
    const std::int64_t node = rec[k];
    if (node < 1 || node > x->n) return false;
    point(x->x(node), x->y(node), x->z(node), part, mat, i[k], j[k], z[k]);
    q[k] = node;
  }
  return true;
}

void Vwslicefollow::start(bool slicing) {
  on = slicing;
  if (on) d0 = grafpar.slice[3];
}

void Vwslicefollow::item(Vwraster& r, const Vwexplode& x, hxint part, hxint mat) {
  if (!on) return;
  double o[3] = {0.0, 0.0, 0.0};
  explodeoffset(mat, part, o);
  const double e[3] = {x.factor * o[0], x.factor * o[1], x.factor * o[2]};
  if (e[0] == last[0] && e[1] == last[1] && e[2] == last[2]) return;
  const double* s = grafpar.slice;
  graphics::grafpar.slice[3] = d0 - (s[0] * e[0] + s[1] * e[1] + s[2] * e[2]);
  (void)viewlinfn(2);
  for (int k = 0; k < 4; ++k) r.plane[k] = grafpar.linfn[k];
  std::copy(e, e + 3, last);
}

void Vwslicefollow::end(Vwraster& r) {
  if (!on) return;
  graphics::grafpar.slice[3] = d0;
  (void)viewlinfn(2);
  for (int k = 0; k < 4; ++k) r.plane[k] = grafpar.linfn[k];
}

void vwpartquad(Vwraster& r, double i[4], double j[4], double z[4], hxint how) {
  Quad f;
  for (int k = 0; k < 4; ++k) f.i[k] = i[k], f.j[k] = j[k], f.z[k] = z[k], f.q[k] = k;
  if (outside(r, f)) return;
  fillface(r, f, 0, 0, how == 1 ? Fill::outlined : how == 2 ? Fill::flat : Fill::smooth);
}

bool vwitemcolour(Vwraster& r, hxint p, hxint m) {
  if (partflag(p) == 0 || matflag(m) == 0) return false;
  const hxint ps = stampof(p, m, true), ms = stampof(p, m, false);
  if (ps > ms) {
    fillcolour(r, partreal(p, Partreal::red), partreal(p, static_cast<Partreal>(static_cast<hxint>(Partreal::red) + 1)),
               partreal(p, static_cast<Partreal>(static_cast<hxint>(Partreal::red) + 2)));
    return true;
  }
  if (ms > ps) {
    const std::vector<double>& c = drawset.matcolours;
    const auto at = static_cast<std::size_t>(3 * (m - 1));
    if (at + 2 < c.size() && c[at] >= 0.0) fillcolour(r, c[at], c[at + 1], c[at + 2]);
    else fillcolour(r, 1.0, 1.0, 1.0);
    return true;
  }
  (void)vwitemid(r, p + m * parmget(parm::nparts));
  return true;
}

hxint vwitemid(Vwraster& r, hxint a) {
  if (lighting.visual != vwvisual::none) {
    idcolor(r, a, r.fillpix);
    return 0;
  }
  // Without shading the display's colour table, passing over the colours
  // whose pixel is the background's (all 63 such: the last one tried).
  const hxint first = vwidindex(a);
  hxint c = first;
  for (int tries = 0; tries < 63; ++tries, c = c % 63 + 1)
    if (palette(r, -c, r.fillpix)) return c;
  (void)palette(r, -first, r.fillpix);
  return first;
}

namespace {

// The plain passes: the faces, then the special polygons of the rule
// (none: special false), then the beams.
void plainpass(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s, bool outline, bool special,
               Vwspecial rule) {
  Vwplacer pl;
  pl.p = &p;
  Vwlists faces = l;
  faces.ntotal = std::min(l.ntotal, l.nface);
  facesandbeams(r, pl, faces, s, outline);
  if (special) specials(r, p, l, s, rule);
  Vwlists beams = l;
  beams.nbrick = beams.nface = l.nface;
  Vwswitches bs = s;
  bs.d2 = bs.d3 = false;
  facesandbeams(r, pl, beams, bs, outline);
}

}  // namespace

void vwfacegrid(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s, hxint special) {
  if (s.slicing) {
    (void)viewlinfn(2);
    for (int k = 0; k < 4; ++k) r.plane[k] = grafpar.linfn[k];
  }
  plainpass(r, p, l, s, true, special == 0, Vwspecial::grid);
}

void vwfacegridx(Vwraster& r, const Vwexplode& x, const Vwlists& l, const Vwswitches& s) {
  Vwplacer pl;
  pl.x = &x;
  facesandbeams(r, pl, l, s, true);
}

void vwelemfaces(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s) {
  // The plane stands in r in raster units as the driver put it there.
  plainpass(r, p, l, s, false, true, Vwspecial::smooth4);
}

void vwelemfacesx(Vwraster& r, const Vwexplode& x, const Vwlists& l, const Vwswitches& s) {
  Vwplacer pl;
  pl.x = &x;
  facesandbeams(r, pl, l, s, false);
}

void vwspecials(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s, Vwspecial rule) {
  specials(r, p, l, s, rule);
}

void vwslices(Vwraster& r, hxint outline, const double* row, const double* col, const double* z, hxint npts,
              const std::int64_t* slicepoly, hxint n, const Vwswitches& s) {
  slicerecords(r, outline, slicepoly, n, s, 35.0, 2.0, [&](std::int64_t v, hxint, hxint, double& i, double& j,
                                                             double& d) {
    if (v < 1 || v > npts) return false;
    i = row[v - 1], j = col[v - 1], d = z[v - 1];
    return true;
  });
}

void vwslicesx(Vwraster& r, hxint outline, const Vwexplode& x, const std::int64_t* slicepoly, hxint n,
               const Vwswitches& s) {
  const Vwplacer pl{nullptr, &x};
  slicerecords(r, outline, slicepoly, n, s, 25.0, 1.5, [&](std::int64_t v, hxint part, hxint mat, double& i,
                                                             double& j, double& d) {
    Quad f;
    const std::int64_t node[1] = {v};
    if (!pl.place(node, 1, part, mat, f.i, f.j, f.z, f.q)) return false;
    i = f.i[0], j = f.j[0], d = f.z[0];
    return true;
  });
}

}  // namespace hx
