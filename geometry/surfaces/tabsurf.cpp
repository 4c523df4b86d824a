// The function and mesh surfaces: see tabsurf.h.
//
// The function record: the grid record with word 12 = E, then from the
// tail c1, c2, c3 (the lengths of the three compiled expressions), the nu
// values of u, the nv values of v, the operand values of x, y and z, then
// their operation codes (reals).
#include "geometry/surfaces/tabsurf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/fnsample.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdinput.h"
#include "input/cmdline.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "input/message.h"

namespace hx {

namespace {

// A vector scaled to length d; a zero vector stays zero.
Vec3 scaled(Vec3 v, double d) {
  const double l = norm(v);
  return l > 0.0 ? (d / l) * v : v;
}
Vec3 unitor0(Vec3 v) { return scaled(v, 1.0); }

// The normal offsets of a table (rows fast) by distance d: inner points by
// their four quadrants, edge points by their half normal corrected from
// the inward neighbour, corners by their quadrant corrected from their two
// edge neighbours; all from the table as read.
void normaloffset(Gridpts& g, double d) {
  const hxint R = g.ni, C = g.nj;
  auto P = [&](hxint r, hxint c) {
    const std::size_t k = g.at(r, c);
    return Vec3{g.x[k], g.y[k], g.z[k]};
  };
  // The quadrant normals of (r, c): 0 up x left, 1 left x down, 2 down x
  // right, 3 right x up; zero where a neighbour is missing.
  auto quad = [&](hxint r, hxint c, int q) {
    const Vec3 p = P(r, c);
    auto nb = [&](int which, Vec3& v) {  // 0 up, 1 left, 2 down, 3 right
      const hxint rr = r + (which == 0 ? -1 : (which == 2 ? 1 : 0));
      const hxint cc = c + (which == 1 ? -1 : (which == 3 ? 1 : 0));
      if (rr < 1 || rr > R || cc < 1 || cc > C) return false;
      v = P(rr, cc) - p;
      return true;
    };
    static constexpr int pair[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    Vec3 a, b;
    if (!nb(pair[q][0], a) || !nb(pair[q][1], b)) return Vec3{};
    return unitor0(cross(a, b));
  };
  auto sum = [&](hxint r, hxint c, std::initializer_list<int> qs) {
    Vec3 s{};
    for (int q : qs) s = s + quad(r, c, q);
    return s;
  };
  std::vector<Vec3> off(static_cast<std::size_t>(R * C));
  auto F = [&](hxint r, hxint c) -> Vec3& { return off[g.at(r, c)]; };
  for (hxint c = 2; c < C; ++c)
    for (hxint r = 2; r < R; ++r) F(r, c) = scaled(sum(r, c, {0, 1, 2, 3}), d);
  // The half normal of an edge point (its two quadrants towards the inside).
  auto colhalf = [&](hxint r, hxint c) { return scaled(c == 1 ? sum(r, c, {2, 3}) : sum(r, c, {0, 1}), d); };
  auto rowhalf = [&](hxint r, hxint c) { return scaled(r == 1 ? sum(r, c, {1, 2}) : sum(r, c, {0, 3}), d); };
  for (hxint c : {hxint{1}, C})
    for (hxint r = 2; r < R; ++r) {
      const Vec3 H = colhalf(r, c);
      if (C >= 3) {
        const hxint qc = c == 1 ? 2 : C - 1;
        const Vec3 G = scaled(c == 1 ? sum(r, qc, {0, 1}) : sum(r, qc, {2, 3}), d);
        F(r, c) = scaled(H + G - F(r, qc), d);
      } else {
        F(r, c) = H;
      }
    }
  for (hxint r : {hxint{1}, R})
    for (hxint c = 2; c < C; ++c) {
      const Vec3 H = rowhalf(r, c);
      if (R >= 3) {
        const hxint qr = r == 1 ? 2 : R - 1;
        const Vec3 G = scaled(r == 1 ? sum(qr, c, {0, 3}) : sum(qr, c, {1, 2}), d);
        F(r, c) = scaled(H + G - F(qr, c), d);
      } else {
        F(r, c) = H;
      }
    }
  // The corners: (1, 1) down x right, (R, 1) right x up, (1, C) left x
  // down, (R, C) up x left; their edge neighbours along the column and
  // the row.
  struct Corner {
    hxint r, c;
    int q;
    hxint er, ec;  // the edge neighbour in the same column
    hxint fr, fc;  // and in the same row
  };
  const Corner corners[4] = {{1, 1, 2, 2, 1, 1, 2},
                             {R, 1, 3, R - 1, 1, R, 2},
                             {1, C, 1, 2, C, 1, C - 1},
                             {R, C, 0, R - 1, C, R, C - 1}};
  std::vector<Vec3> cornerpos;
  for (const Corner& k : corners) {
    Vec3 s = quad(k.r, k.c, k.q);
    if (R >= 3 && C >= 3) {
      s = s + (F(k.er, k.ec) - colhalf(k.er, k.ec));
      s = s + (F(k.fr, k.fc) - rowhalf(k.fr, k.fc));
    }
    cornerpos.push_back(scaled(s, d));
  }
  for (int q = 0; q < 4; ++q) F(corners[q].r, corners[q].c) = cornerpos[static_cast<std::size_t>(q)];
  for (hxint c = 1; c <= C; ++c)
    for (hxint r = 1; r <= R; ++r) {
      const Vec3 p = P(r, c) + F(r, c);
      g.put(r, c, p.x, p.y, p.z);
    }
}

// A grid whose bucket registration ran out of room: said, and the surface
// is not defined (the line has been read to its end).
hxint roomfailed() {
  putmsgtext(gridroomtext);
  return sdst::failed;
}

}  // namespace

hxint srffunc(hxint& offset, Srfentry& e) {
  e.type = stype::function;
  double lim[4];
  if (!sdreal(" minimum u:", lim[0]) || !sdreal(" maximum u:", lim[1]) ||
      !sdreal(" minimum v:", lim[2]) || !sdreal(" maximum v:", lim[3]))
    return sdst::ended;
  static constexpr char names[] = "u       v       ";
  Exprcode fx[3];
  for (Exprcode& c : fx) {
    hxint err = 0, lasttok = 0;
    exprparse(names, 2, c.ops, c.consts, c.nops, err, lasttok);
    if (err >= 1 && err <= 7) {
      putmsgtext(exprerrtext(err));
      showcaret(cmdline.tokstart);
      return sdst::failed;
    }
    if (err != 0) return sdst::failed;
  }
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return sdst::failed;
  double xf[12];
  sdxfwords(m, t, xf);
  const Fnsamples s = fnsample(fx, lim[0], lim[1], lim[2], lim[3], geomset().getol * 2.5e-5);
  if (s.failcount > 0) {
    exprevaluvreport(s.failcode, s.failcount);
    return sdst::failed;
  }
  const hxint nu = static_cast<hxint>(s.u.size()), nv = static_cast<hxint>(s.v.size());
  // u becomes the fast index.
  Gridpts g(nu, nv);
  for (hxint iu = 0; iu < nu; ++iu)
    for (hxint iv = 0; iv < nv; ++iv) {
      const std::size_t k = static_cast<std::size_t>(iv + nv * iu);
      g.put(iu + 1, iv + 1, s.x[k], s.y[k], s.z[k]);
    }
  const hxint csum = fx[0].nops + fx[1].nops + fx[2].nops;
  Gridrec r;
  if (gridstore(g, xf, true, 3 + nu + nv + 2 * csum, true, r) != 0) return roomfailed();
  hxint w = r.tail();
  for (const Exprcode& c : fx) wasetreal(wa::surfaces, w++, static_cast<double>(c.nops));
  for (double u : s.u) wasetreal(wa::surfaces, w++, u);
  for (double v : s.v) wasetreal(wa::surfaces, w++, v);
  for (const Exprcode& c : fx)
    for (hxint q = 0; q < c.nops; ++q) wasetreal(wa::surfaces, w++, c.consts[q]);
  for (const Exprcode& c : fx)
    for (hxint q = 0; q < c.nops; ++q) wasetreal(wa::surfaces, w++, static_cast<double>(c.ops[q]));
  for (int k = 0; k < 12; ++k) e.p[k] = 0.0;
  offset = r.off;
  return sdst::ok;
}

namespace {

// The first fault of a point table that no evaluation of its cells can
// take, as the message that refuses surface n (the reader lets no
// coordinate through that is not a finite number): a cell of no area (its
// two diagonals parallel within a sine of 1e-12, or one of them of no
// length: a repeated row or column, a cell whose points lie on a line or
// on one point, a net of no area), or a cell that folds (two of its
// corners turning opposite ways: a point moved across the cell, a row
// crossing the next), or a cell whose edges are more than 1e10 times apart
// in length (a point moved far off), or two cells beside one line of the
// net that fold back over one another (rows or columns out of order: their
// normals opposite within a sine of 1e-6, so that the two sheets part by
// less than a millionth of their width and no closest point tells one from
// the other). A cell with one edge collapsed to a point is sound; cells
// meeting at any other angle (a tube of three sides) are sound.
// Empty when the table is sound.
std::string netfault(const Gridpts& g, hxint n) {
  // A unit vector, scaled first so that no square overflows.
  const auto dir = [](Vec3 v) {
    const double m = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    return m > 0.0 ? unitor0((1.0 / m) * v) : Vec3{};
  };
  const auto P = [&](hxint r, hxint c) {
    const std::size_t k = g.at(r, c);
    return Vec3{g.x[k], g.y[k], g.z[k]};
  };
  // Corner k of the cell at (r, c), counterclockwise from (r, c).
  const auto cellpt = [&](hxint r, hxint c, int k) {
    return P(r + (k == 1 || k == 2 ? 1 : 0), c + (k >= 2 ? 1 : 0));
  };
  const auto where = [&](hxint r, hxint c) {
    return std::to_string(r) + ", " + std::to_string(c) + " of mesh surface " + std::to_string(n);
  };
  // The cells' normals (from their diagonals), cell (r, c) at
  // (r - 1) + (ni - 1) (c - 1).
  std::vector<Vec3> normal(static_cast<std::size_t>((g.ni - 1) * (g.nj - 1)));
  const auto cellat = [&](hxint r, hxint c) { return static_cast<std::size_t>((r - 1) + (g.ni - 1) * (c - 1)); };
  // Cell (r, c) folded back over the cell before it across its row or
  // column line: the first point of that line named.
  const auto foldsback = [&](hxint r, hxint c, hxint r0, hxint c0) {
    const Vec3 a = normal[cellat(r, c)], b = normal[cellat(r0, c0)];
    return dot(a, b) < 0.0 && norm(cross(a, b)) < 1e-6;
  };
  for (hxint c = 1; c < g.nj; ++c)
    for (hxint r = 1; r < g.ni; ++r) {
      const Vec3 d1 = dir(P(r + 1, c + 1) - P(r, c)), d2 = dir(P(r, c + 1) - P(r + 1, c));
      if (!(norm(cross(d1, d2)) > 1e-12)) return " error - the cell at point " + where(r, c) + " has no area";
      normal[cellat(r, c)] = dir(cross(d1, d2));
      // Edges more than 1e10 times apart in length: the reals keep no
      // more than about a millionth of the short ones where the long ones
      // reach, too little for a closest point in the cell.
      double lo = 0.0, hi = 0.0;
      for (int k = 0; k < 4; ++k) {
        const Vec3 e = cellpt(r, c, (k + 1) % 4) - cellpt(r, c, k);
        const double l = std::max({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
        if (l > 0.0) lo = lo > 0.0 ? std::min(lo, l) : l, hi = std::max(hi, l);
      }
      if (hi > 1e10 * lo)
        return " error - the cell at point " + where(r, c) + " has edges more than 1e10 times apart in length";
      // The corners' normals, each of its two sides: two pointing apart
      // (a corner turned in, a cell crossed over) fold the cell.
      const Vec3 q[4] = {cellpt(r, c, 0), cellpt(r, c, 1), cellpt(r, c, 2), cellpt(r, c, 3)};
      Vec3 nk[4];
      for (int k = 0; k < 4; ++k) nk[k] = dir(cross(dir(q[(k + 1) % 4] - q[k]), dir(q[(k + 3) % 4] - q[k])));
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
          if (dot(nk[i], nk[j]) < 0.0) return " error - the cell at point " + where(r, c) + " folds over itself";
      if ((c > 1 && foldsback(r, c, r, c - 1)) || (r > 1 && foldsback(r, c, r - 1, c)))
        return " error - the cells beside point " + where(r, c) + " fold back over one another";
    }
  return {};
}

}  // namespace

hxint srfmesh(hxint n, hxint& offset, Srfentry& e) {
  e.type = stype::mesh;
  double v = 0.0;
  if (!sdreal(" number of rows in the table:", v)) return sdst::ended;
  const hxint rows = sdtablecount(v);
  if (rows <= 1) return sdfail(sdst::failed, " error - dimension must exceed 1");
  if (!sdreal(" number of columns in the table:", v)) return sdst::ended;
  const hxint cols = sdtablecount(v);
  if (cols <= 1) return sdfail(sdst::failed, " error - dimension must exceed 1");
  // The points as they are read, in the grid's order (rows fastest): a
  // table larger than the input gives ends at its end, not at an
  // allocation.
  Gridpts g;
  g.ni = rows;
  g.nj = cols;
  for (hxint c = 1; c <= cols; ++c)
    for (hxint r = 1; r <= rows; ++r) {
      double p[3];
      if (!sdreal(" next x-coordinate:", p[0]) || !sdreal(" next y-coordinate:", p[1]) ||
          !sdreal(" next z-coordinate:", p[2]))
        return sdst::ended;
      g.x.push_back(p[0]);
      g.y.push_back(p[1]);
      g.z.push_back(p[2]);
    }
  double m[9], t[3], d = 0.0;
  if (!sdxform(m, t, d)) return sdst::ended;
  if (const std::string fault = netfault(g, n); !fault.empty()) return sdfail(sdst::failed, fault);
  double xf[12];
  sdxfwords(m, t, xf);
  if (d != 0.0) normaloffset(g, d);
  Gridrec r;
  if (gridstore(g, xf, true, 3, false, r) != 0) return roomfailed();
  for (int k = 0; k < 12; ++k) e.p[k] = 0.0;
  offset = r.off;
  return sdst::ok;
}

}  // namespace hx
