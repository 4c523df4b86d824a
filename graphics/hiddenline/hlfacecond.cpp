// The face conditions of the merge phase's "display" picture: see
// hlfacecond.h.
#include "graphics/hiddenline/hlfacecond.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hlbound.h"
#include "graphics/hiddenline/hlsymbols.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/facecond.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/hexmark.h"
#include "graphics/wireframe/nodecond.h"
#include "graphics/wireframe/pointitems.h"
#include "part/parttable.h"

namespace hx::hl {

namespace {

double real(hxint w) { return std::bit_cast<double>(w); }

void markerpen() { pencolor(itemcolor(3)); }

void heading(const Itemctx& x, std::string_view t) { Itemframe(x).heading(t); }

// The picture scale: view depths times it match window x and y.
double kz() { return viewstate.zoom; }

// The four corners of a face record (its stored node numbers).
struct Corners {
  Nodeat p[4];
  bool known = true;  // every corner is a node of the mesh
};
Corners corners(const Itemctx& x, const hxint* nodes) {
  Corners q;
  for (int k = 0; k < 4; ++k) {
    q.p[k] = nodeat(x, nodes[k]);
    q.known = q.known && x.c->has(nodes[k]);
  }
  return q;
}

// The depth tests of a corner: near (within 2 of the raster), not under
// (the raster at most 1 above it), the nearest thing at its cell.
// A slide segment's corners only need to lie within 25 of the raster.
enum class Cornertest { near, notunder, seen, slide };
bool visible(const Itemctx& x, const Nodeat& p, Cornertest t) {
  if (t == Cornertest::seen) return p.seen();
  if (!p.inside || !(p.d < x.r->limit)) return false;
  const auto d = static_cast<hxint>(std::trunc(p.d));
  if (t == Cornertest::slide) return std::abs(p.value - d) <= 25;
  return t == Cornertest::near ? std::abs(p.value - d) <= 2 : p.value <= d + 1;
}
bool allvisible(const Itemctx& x, const Corners& q, Cornertest t) {
  if (!q.known) return false;
  for (const Nodeat& p : q.p)
    if (!visible(x, p, t)) return false;
  return true;
}

// A face whose merged corners repeat a side is centred as a triangle.
bool collapsed(const Mrgctx& c, const hxint* nodes) {
  hxint m[4];
  for (int k = 0; k < 4; ++k) m[k] = c.merged(nodes[k]);
  return m[0] == m[1] || m[0] == m[3] || m[1] == m[2] || m[2] == m[3];
}

// The face's middle cell, its window point and its view-space point.
struct Centre {
  Midcell m;
  double wx = 0.0, wy = 0.0;
  Vpoint v;
};
Centre centreof(const Itemctx& x, const Corners& q, bool triangle) {
  const Visraster& r = *x.r;
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h);
  double X[4], Y[4], Z[4];
  for (int k = 0; k < 4; ++k) X[k] = q.p[k].x * W, Y[k] = (1.0 - q.p[k].y) * H, Z[k] = q.p[k].d;
  hxint flag = triangle ? 1 : 0;
  Centre c;
  c.m = facemidcell(flag, X, Y, Z, r.ilimit);
  c.wx = c.m.colr / W, c.wy = 1.0 - c.m.rowr / H;
  unproject(c.wx, c.wy, c.m.depthr / x.zscale + x.zoff, c.v.x, c.v.y, c.v.z);
  return c;
}
// The view-space point of a node's window point and depth.
Vpoint viewof(const Nodeat& p) {
  Vpoint v;
  unproject(p.x, p.y, p.z, v.x, v.y, v.z);
  return v;
}
// The unit normal of the four corners in view space, depths times the
// picture scale.
void normalof(const Corners& q, double n[3]) {
  double X[4], Y[4], Z[4];
  for (int k = 0; k < 4; ++k) {
    const Vpoint v = viewof(q.p[k]);
    X[k] = v.x, Y[k] = v.y, Z[k] = v.z * kz();
  }
  quadnormal(X, Y, Z, n[0], n[1], n[2]);
}

// The symbol of a face of value F at its centre: seen nearly head-on an
// octagon of size |F| (its strokes when F and the facing disagree), else an
// arrow 0.02 |F| long along n on the viewer's side, its head at its first
// point.
void facesymbol(const Itemctx& x, const Centre& c, const double n[3], double F, Hlsink& out) {
  const double c0 = x.conecos(), f = std::fabs(F);
  if (n[2] > c0) {
    dspoctmark(c.wx, c.wy, f, F < 0.0 ? 1 : 0);
    return;
  }
  if (n[2] < -c0) {
    dspoctmark(c.wx, c.wy, f, F >= 0.0 ? 1 : 0);
    return;
  }
  const double a = 0.02 * f;
  const Vpoint o{a * n[0], a * n[1], a * n[2] / kz()};
  if (F * n[2] > 0.0) hlarrow(*x.r, {c.v.x + o.x, c.v.y + o.y, c.v.z + o.z}, c.v, x.zoff, x.zscale, kz(), x.tokenscale, out);
  else hlarrow(*x.r, c.v, {c.v.x - o.x, c.v.y - o.y, c.v.z - o.z}, x.zoff, x.zscale, kz(), x.tokenscale, out);
}

// The value of a flux face: word 7, or the mean of words 7 to 10 of a face
// given by four nodal values.
double fluxof(const hxint* r) {
  if (r[4] != -23) return real(r[6]);
  return 0.25 * (real(r[6]) + real(r[7]) + real(r[8]) + real(r[9]));
}

}  // namespace

void dspfacesyms(const Itemctx& x, hxint kind, Hlsink& out) {
  if (kind != 4 && kind != 8 && kind != 9 && kind != 10 && kind != 11 && kind != 63) return;
  const Facecondrow& row = *facecondrow(kind);
  const Mrgctx& c = *x.c;
  heading(x, std::string("Hexmaker display ") + row.subject);
  markerpen();
  const bool flux = kind == 10;
  double big = 0.0;
  if (flux)
    forface4records([&](const hxint* r) {
      if (r[4] == -3 || r[4] == -23) big = std::max(big, std::fabs(fluxof(r)));
    });
  Degencount dc;
  forface4records([&](const hxint* r) {
    if (r[4] != row.record && !(flux && r[4] == -23)) return;
    dc.face(c, r);
    const Corners q = corners(x, r);
    if (!allvisible(x, q, Cornertest::near)) return;
    // Flux faces sized by their share of the largest (none when all are 0).
    const double F = !flux ? x.tokenscale : big > 0.0 ? fluxof(r) * x.tokenscale / big : 0.0;
    const Centre ct = centreof(x, q, collapsed(c, r));
    double n[3];
    normalof(q, n);
    facesymbol(x, ct, n, F, out);
  });
  dc.warn(row.warning);
}

void dspfailplane(const Itemctx& x, hxint plane, Hlsink& out) {
  const Facecondrow& row = *facecondrow(21);
  const Mrgctx& c = *x.c;
  // The least failure stress of this plane, each picture.
  const double m = failminstress(plane);
  heading(x, row.subject + fmti(plane, 8) + ", min. stress " + fmtpe(m, 12, 4));
  markerpen();
  const Visraster& r = *x.r;
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h), s = x.tokenscale;
  Degencount dc;
  forface4records([&](const hxint* rec) {
    if (rec[4] != -15 || rec[5] != plane) return;
    dc.face(c, rec);
    const Corners q = corners(x, rec);
    if (!allvisible(x, q, Cornertest::notunder)) return;
    const double t = real(rec[6]);
    const double v = t != 0.0 ? s * ((m + t) * 0.5 / t - 0.5) + 0.5 : 0.5 * s + 0.5;
    for (const auto& [a, b] : {std::pair{0, 2}, std::pair{1, 3}}) {
      const Nodeat &A = q.p[a], &B = q.p[b];
      auto at = [&](double w, const Nodeat& p1, const Nodeat& p2) {
        Hlend e;
        e.x = w * p1.x + (1.0 - w) * p2.x, e.y = w * p1.y + (1.0 - w) * p2.y;
        e.X = e.x * W, e.Y = (1.0 - e.y) * H;
        e.d = w * p1.d + (1.0 - w) * p2.d;
        return e;
      };
      Hlend P = at(v, A, B), Q = at(v, B, A);
      // Lift the cross over the face by its slope across the cells.
      const double e = std::max(std::fabs(P.X - Q.X), std::fabs(P.Y - Q.Y)), g = std::fabs(P.d - Q.d);
      if (1e8 * e > g) P.d += g / e, Q.d += g / e;
      P.d = std::min(P.d + 2.0, r.limit), Q.d = std::min(Q.d + 2.0, r.limit);
      hlseg(r, P, Q, out);
    }
  });
  dc.warn(row.warning);
}

void dspfacemarks(const Itemctx& x, hxint kind) {
  if (kind != 22 && kind != 46) return;
  const Facecondrow& row = *facecondrow(kind);
  std::string t = std::string("Hexmaker display ") + row.subject;
  if (kind == 46) t.resize(40, ' ');
  heading(x, t);
  markerpen();
  Degencount dc;
  forface4records([&](const hxint* r) {
    if (r[4] != row.record) return;
    dc.face(*x.c, r);
    const Corners q = corners(x, r);
    if (!allvisible(x, q, Cornertest::notunder)) return;
    double mx = 0.0, my = 0.0;
    for (const Nodeat& p : q.p) mx += 0.25 * p.x, my += 0.25 * p.y;
    drawoctmark(mx, my, x.tokenscale);
  });
  dc.warn(row.warning);
}

void dspenclnums(const Itemctx& x) {
  // The frame clears the label grid; the numbers stay in pen 1.
  const Itemframe f(x);
  f.heading("Hexmaker display radiation enclosure surface numbers");
  pencolor(1);
  Degencount dc;
  hxint number = 0;
  forface4records([&](const hxint* r) {
    if (r[4] != -6) return;
    ++number;
    dc.face(*x.c, r);
    const Corners q = corners(x, r);
    if (!allvisible(x, q, Cornertest::seen) || x.grid == nullptr) return;
    double mx = 0.0, my = 0.0;
    for (const Nodeat& p : q.p) mx += 0.25 * p.x, my += 0.25 * p.y;
    const hxint n = intwidth(number);
    const double x0 = mx - 0.5 * f.cw * static_cast<double>(n), y0 = my - 0.5 * f.ch;
    if (labelfree(gridcell(x0), gridcell(1.0 - y0), x.grid->data(), f.w, f.h, n) == 0)
      picdrawtext(x0, y0, std::to_string(number), 0);
  });
  dc.warn(" degenerate shell elements in radiation enclosure surface no.");
}

void dsppressure(const Itemctx& x, hxint kind, hxint n, Hlsink& out) {
  if (kind != 5 && kind != 76) return;
  const Facecondrow& row = *facecondrow(kind);
  const Mrgctx& c = *x.c;
  const bool bulk = kind == 76;
  if (!bulk && n < 0) itemwarning(" warning - pressure load surface " + fmti(n, 8) + " does not exist");
  auto taken = [&](const hxint* r) {
    if (r[4] != row.record || r[5] != n) return false;
    for (int k = 0; k < 4; ++k)
      if (!c.has(r[k]) || !activenode(r[k])) return false;
    return true;
  };
  auto value = [&](const hxint* r) { return real(r[bulk ? 7 : 6]); };
  double lo = 3.16e18, hi = -3.16e18;
  hxint found = 0;
  forface4records([&](const hxint* r) {
    if (!taken(r)) return;
    lo = std::min(lo, value(r)), hi = std::max(hi, value(r));
    ++found;
  });
  const std::string what = bulk ? " warning - bulk fluid " : " warning - pressure load ";
  if (found == 0) {
    itemwarning(bulk ? what + fmti(n, 8) + " not found" : what + "curve " + fmti(n, 8) + " not used");
    return;
  }
  double M = std::max(std::fabs(lo), std::fabs(hi));
  if (M <= 3.16e-18) {
    itemwarning((bulk ? what : what + "surface ") + fmti(n, 8) + " amplitude zero");
    M = 1.0;
  }
  heading(x, std::string(bulk ? "Hexmaker display bulk fluid " : "Hexmaker display pressure ") + fmti(n, 8) + " at " +
                 fmtpe(M, 10, 3));
  markerpen();
  const Visraster& r = *x.r;
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h), s = x.tokenscale;
  Degencount dc;
  forface4records([&](const hxint* rec) {
    if (!taken(rec)) return;
    dc.face(c, rec);
    // A bulk-fluid face turns the other way.
    hxint nodes[4] = {rec[0], rec[1], rec[2], rec[3]};
    if (bulk) std::swap(nodes[1], nodes[3]);
    const double F = value(rec) / M;
    const Corners q = corners(x, nodes);
    for (const Nodeat& p : q.p)
      if (!(p.d < r.limit)) return;
    const Centre ct = centreof(x, q, collapsed(c, nodes));
    if (ct.m.col < 0 || ct.m.col >= r.w || ct.m.row < 0 || ct.m.row >= r.h) return;
    // The depth tolerance grows with the face's slope across its cells.
    double X[4], Y[4], lo4 = q.p[0].d, hi4 = q.p[0].d;
    for (int k = 0; k < 4; ++k) {
      X[k] = q.p[k].x * W, Y[k] = (1.0 - q.p[k].y) * H;
      lo4 = std::min(lo4, q.p[k].d), hi4 = std::max(hi4, q.p[k].d);
    }
    auto len = [&](int a, int b) { return std::hypot(X[a] - X[b], Y[a] - Y[b]); };
    auto slopetol = [](double R, double e) { return std::trunc(e > 3.1 ? R / (e - 2.1) + 5.0 : 2.0 * R + 5.0); };
    const double R = hi4 - lo4;
    double tol = 25.0;
    if (R != 0.0) tol = std::max(25.0, slopetol(R, std::max(0.0, std::min(len(0, 2), len(1, 3)))));
    for (int k = 0; k < 4; ++k)
      tol = std::max(tol, slopetol(std::fabs(q.p[(k + 1) % 4].d - q.p[k].d), len(k, (k + 1) % 4)));
    const hxint u = r.at(r.cell(ct.m.col, ct.m.row));
    if (std::fabs(ct.m.depthr - static_cast<double>(u)) > tol) return;
    Vpoint C;
    unproject(ct.wx, ct.wy, (static_cast<double>(u) + 1.0) / x.zscale + x.zoff, C.x, C.y, C.z);
    double nv[3];
    normalof(q, nv);
    const double nz = nv[2];
    nv[2] /= kz();
    const double a = (nz > 0.0 ? 0.02 : -0.02) * std::fabs(F) * s;
    const Vpoint T{C.x + a * nv[0], C.y + a * nv[1], C.z + a * nv[2]};
    // A positive load points against the normal; the shaft on the side the
    // normal's depth shows.
    if ((nz > 0.0 && F > 0.0) || (nz <= 0.0 && F <= 0.0)) hlarrow2(r, C, T, x.zoff, x.zscale, s, std::fabs(F), out);
    else hlarrow2(r, T, C, x.zoff, x.zscale, s, std::fabs(F), out);
  });
  dc.warn(row.warning);
}

void dspshellnormals(const Itemctx& x, const Polylists& p, Hlsink& out) {
  const Mrgctx& c = *x.c;
  heading(x, "Hexmaker display shell normals");
  markerpen();
  const Visraster& r = *x.r;
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h), s = x.tokenscale;
  // A corner near the surface: in front of the cut, in the raster, within
  // 25 of the raster's depth.
  auto near = [&](const Nodeat& q) { return q.d < r.limit && q.inside && std::abs(q.value - q.code) <= 25; };
  if (p.rec6 != nullptr)
    for (hxint k = std::max<hxint>(p.e1, 0); k < p.e2; ++k) {
      const std::int64_t* e = p.rec6 + 6 * k;
      const hxint packed = e[4];
      if (!matshown(packed & ((hxint{1} << 28) - 1)) || !partshown((packed >> 28) & ((hxint{1} << 28) - 1))) continue;
      const Corners q = corners(x, e);
      if (!q.known) continue;
      if (!std::all_of(q.p, q.p + 4, near)) continue;
      const Centre ct = centreof(x, q, collapsed(c, e));
      double n[3];
      normalof(q, n);
      facesymbol(x, ct, n, s, out);
    }
  if (p.rec11 != nullptr)
    for (hxint k = std::max<hxint>(p.f1, 0); k < p.f2; ++k) {
      const std::int64_t* e = p.rec11 + 11 * k;
      const hxint packed = e[9];
      if (!matshown(packed & 4095) || !partshown((packed >> 12) & 4095)) continue;
      Nodeat q[8];
      bool cut = false;
      for (int j = 0; j < 8 && !cut; ++j) {
        q[j] = nodeat(x, e[j]);
        cut = !c.has(e[j]) || !(q[j].d < r.limit);
      }
      if (cut) continue;
      Nodeat m;
      if (e[8] > 0 && c.has(e[8])) m = nodeat(x, e[8]);
      else {
        double wx = 0.0, wy = 0.0, z = 0.0;
        for (int j = 0; j < 8; ++j) {
          const double w = j % 2 == 1 ? 0.5 : -0.25;
          wx += w * q[j].x, wy += w * q[j].y, z += w * q[j].z;
        }
        m = pointat(x, wx, wy, z);
      }
      const double X = m.x * W, Y = (1.0 - m.y) * H;
      if (!(X >= 0.0 && X < W && Y >= 0.0 && Y < H)) continue;
      const hxint v = r.at(r.cell(static_cast<hxint>(X), static_cast<hxint>(Y)));
      if (std::fabs(static_cast<double>(v) - std::trunc((m.z - x.zoff) * x.zscale)) > 25.0) continue;
      Centre ct;
      ct.wx = m.x, ct.wy = m.y, ct.v = viewof(m);
      // (P4 - P8) x (P6 - P2) over the mid-side nodes, depths scaled.
      Vpoint P[4];
      for (int j = 0; j < 4; ++j) P[j] = viewof(q[2 * j + 1]);
      const double a[3] = {P[1].x - P[3].x, P[1].y - P[3].y, (P[1].z - P[3].z) * kz()};
      const double b[3] = {P[2].x - P[0].x, P[2].y - P[0].y, (P[2].z - P[0].z) * kz()};
      double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
      const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (l > 0.0)
        for (double& w : n) w /= l;
      facesymbol(x, ct, n, s, out);
    }
}

namespace {

// The side a slide display asks for: 1 master, 0 slave, 2 both.
int slideside(std::string_view w) {
  while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
  if (w == "m" || w == "msr" || w == "mast" || w == "master") return 1;
  if (w == "b" || w == "both") return 2;
  return 0;
}

// The centre of an 8-node face given as its ring P1 .. P8 (corner,
// mid-side, corner ...): 0.5 the mid-side nodes less 0.25 the corners, in
// window place and raster depth alike; and its normal (P4 - P8) x
// (P6 - P2), the diagonals between mid-side nodes. False when the centre
// is cut, off the raster or more than 25 from it, or (everynode) a node
// is cut.
bool quadcentre(const Itemctx& x, const hxint ring[8], bool everynode, Centre& ct, double n[3]) {
  const Visraster& r = *x.r;
  Nodeat p[8];
  for (int k = 0; k < 8; ++k) {
    if (!x.c->has(ring[k])) return false;
    p[k] = nodeat(x, ring[k]);
    if (everynode && !(p[k].d < r.limit)) return false;
  }
  double wx = 0.0, wy = 0.0, d = 0.0;
  for (int k = 0; k < 8; ++k) {
    const double f = k % 2 == 0 ? -0.25 : 0.5;
    wx += f * p[k].x, wy += f * p[k].y, d += f * p[k].d;
  }
  const double X = std::trunc(wx * static_cast<double>(r.w)), Y = std::trunc((1.0 - wy) * static_cast<double>(r.h));
  if (!(X >= 0.0 && X < static_cast<double>(r.w) && Y >= 0.0 && Y < static_cast<double>(r.h)) || !(d < r.limit))
    return false;
  const hxint v = r.at(r.cell(static_cast<hxint>(X), static_cast<hxint>(Y)));
  if (std::abs(static_cast<double>(v) - std::trunc(d)) > 25.0) return false;
  ct.wx = wx, ct.wy = wy;
  unproject(wx, wy, d / x.zscale + x.zoff, ct.v.x, ct.v.y, ct.v.z);
  const Vpoint m2 = viewof(p[1]), m4 = viewof(p[3]), m6 = viewof(p[5]), m8 = viewof(p[7]);
  const double a[3] = {m4.x - m8.x, m4.y - m8.y, (m4.z - m8.z) * kz()};
  const double b[3] = {m6.x - m2.x, m6.y - m2.y, (m6.z - m2.z) * kz()};
  unitcross(a, b, n);
  return true;
}

// The symbol of a 4-node face: each corner in front of the cut, on the
// raster and within 25 of it; the centre by facemidcell (a collapsed face
// as a triangle), the normal of the corners. False when it gets none.
bool linearsymbol(const Itemctx& x, const hxint* nodes, Hlsink& out) {
  const Corners q = corners(x, nodes);
  if (!allvisible(x, q, Cornertest::slide)) return false;
  const Centre ct = centreof(x, q, collapsed(*x.c, nodes));
  double nv[3];
  normalof(q, nv);
  facesymbol(x, ct, nv, x.tokenscale, out);
  return true;
}
// The same of an 8-node face given as its ring.
void quadsymbol(const Itemctx& x, const hxint ring[8], bool everynode, Hlsink& out) {
  Centre ct;
  double nv[3];
  if (quadcentre(x, ring, everynode, ct, nv)) facesymbol(x, ct, nv, x.tokenscale, out);
}

}  // namespace

void dspslide(const Itemctx& x, hxint n, std::string_view sideword, Hlsink& out) {
  const Mrgctx& c = *x.c;
  const int side = slideside(sideword);
  heading(x, std::string(side == 1   ? "Hexmaker display master slide surface "
                         : side == 2 ? "Hexmaker display slide surface "
                                     : "Hexmaker display  slave slide surface ") +
                 fmti(n, 8));
  const Featview::Slide* si =
      n >= 1 && n <= static_cast<hxint>(featview.slides.size()) ? &featview.slides[static_cast<std::size_t>(n - 1)] : nullptr;
  if (si == nullptr || !si->defined)
    itemwarning(" warning - sliding interface " + fmti(n, 8) + " does not exist (SID)");
  const hxint type = si == nullptr ? 0 : si->type;
  const bool nodetype = type >= 5 && type <= 8;
  // A segment of the interface and the side asked for; the slave segments
  // of a node-to-surface interface are its nodes instead.
  auto takes = [&](hxint iface, hxint s) {
    return iface == n && (side == 2 || s == side) && (s == 1 || !nodetype);
  };
  hxint counted = 0;
  forface4records([&](const hxint* r) {
    if (r[Fc4w::mat] != fc4slideseg || !takes(r[Fc4w::siface], r[Fc4w::siside])) return;
    ++counted;
    if (nodepartshown(r[0]) == 0) return;
    pencolor(r[Fc4w::siside] == 1 ? 7 : 2);
    linearsymbol(x, r, out);
  });
  hxint f8[26];
  scrfc8rew();
  for (hxint k = 1; k <= scrstate.fc8.count; ++k) {
    scrfc8get(f8);
    if (f8[Fc8w::kind] != fc4slideseg || !takes(f8[Fc8w::siface], f8[Fc8w::siside])) continue;
    ++counted;
    // Only a part not shown hides it: a node in no part does not.
    const hxint part = nodepart(f8[0]);
    if (part != 0 && partint(part, Partint::display) == 0) continue;
    const hxint* v = f8 + Fc8w::nodes;
    const hxint ring[8] = {v[0], v[4], v[1], v[5], v[2], v[6], v[3], v[7]};
    pencolor(f8[Fc8w::siside] == 1 ? 7 : 2);
    quadsymbol(x, ring, true, out);
  }
  // The slave nodes of a node-to-surface interface, hidden only by the cut.
  if (side != 1 && si != nullptr && si->defined && nodetype) {
    std::vector<char> onslave(static_cast<std::size_t>(std::max<hxint>(c.n, 0) + 1), 0);
    for (const hxint v : si->slaves)
      if (c.has(v)) onslave[static_cast<std::size_t>(v)] = 1;
    pencolor(2);
    for (hxint i = 1; i <= parmget(parm::nparts); ++i) {
      if (partint(i, Partint::display) != 1) continue;
      const hxint last = std::min(partint(i, Partint::lastnode), c.n);
      for (hxint j = std::max<hxint>(partint(i, Partint::firstnode), 1); j <= last; ++j) {
        if (onslave[static_cast<std::size_t>(j)] == 0) continue;
        ++counted;
        const Nodeat p = nodeat(x, j);
        if (p.d < x.r->limit) drawhexmark(p.x, p.y, x.tokenscale);
      }
    }
  }
  if (counted == 0) itemwarning(" warning - no sliding segments");
}

void dspfacenorm(const Itemctx& x, std::int64_t w1, std::int64_t w2, Hlsink& out) {
  const std::string name = packedname(w1, w2);
  heading(x, "Hexmaker display face set " + name);
  pencolor(2);
  const hxint count = forfsetentries(name, [&](hxint k, const hxint* w) {
    hxint nodes[8];
    const int n = fsetoutline(k, w, nodes);
    if (n == 4) linearsymbol(x, nodes, out);
    else if (n == 8) quadsymbol(x, nodes, false, out);
  });
  if (count == 0) itemwarning(" warning - no faces in face set " + name);
}

}  // namespace hx::hl
