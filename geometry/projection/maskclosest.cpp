// Closest points of the trimmed patch surfaces (maskclosest,
// maskgridclosest and the triangle part): see closest.h.
//
// The grid part is a grid search over the cells that the bitmap switches
// on; the triangle part searches the fill triangles through their vertex
// bucket grid, walking across their neighbour links. The two answers are
// combined: the nearer wins, and at the seam, where both lie on their
// part's boundary at almost the same distance, point and normal are
// blended.
#include <algorithm>
#include <cmath>

#include "core/realarr.h"
#include "geometry/projection/closest.h"
#include "geometry/projection/closestcore.h"
#include "geometry/projection/quadclosest.h"
#include "geometry/surfaces/srfblocks.h"
#include "part/bitfield.h"

namespace hx {

namespace {

constexpr const double* nullarr = nullptr;

struct Maskblock {
  hxint pos = 0;
  Masksizes ms;
  const std::int64_t* w = nullptr;  // w[k - 1] is block word k
  Realarr x{nullarr}, y{nullarr}, z{nullarr};  // points 1..P
  Srfcache* cache = nullptr;
  Vec3 pt(hxint k) const { return {x(k), y(k), z(k)}; }
  hxint triword(hxint t, int k) const { return w[ms.triw() - 1 + maskw::triwords * (t - 1) + k - 1]; }
};

bool maskblockof(hxint n, Maskblock& b) {
  bool fresh = false;
  Srfcache& c = srfcache(cachemask, n, fresh);
  if (c.pos < 0) return false;
  b.pos = c.pos;
  b.ms = masksizesof(c.pos);
  if (b.ms.ni < 1 || b.ms.nj < 1) return false;
  b.w = wordptr(wabase(wa::surfaces) + c.pos);
  const hxint np = b.ms.npt();
  b.x = Realarr(b.w + blockhead);
  b.y = Realarr(b.w + blockhead + np);
  b.z = Realarr(b.w + blockhead + 2 * np);
  b.cache = &c;
  return true;
}

// The grid part.
hxint gridpart(const Maskblock& b, Vec3& p, Vec3& nrm, double& dmax, bool usemask) {
  const hxint nu = b.ms.ni, nv = b.ms.nj;
  if (nu < 2 || nv < 2) return 1;
  const std::int64_t* bits = b.w + b.ms.bitw() - 1;
  auto col = [nu](hxint k) { return (k - 1) % nu; };
  auto row = [nu](hxint k) { return (k - 1) / nu; };
  auto exists = [&](hxint k) { return k >= 1 && col(k) <= nu - 2 && row(k) <= nv - 2; };
  auto on = [&](hxint k) {
    if (!exists(k)) return false;
    return !usemask || bfget1(bits, (nv - 1) * col(k) + row(k)) != 0;
  };
  // Whether node k is a corner of a switched-on cell.
  auto nodeon = [&](hxint k) {
    const hxint i0 = col(k), j0 = row(k);
    return (i0 < nu - 1 && j0 < nv - 1 && on(k)) || (i0 < nu - 1 && j0 > 0 && on(k - nu)) ||
           (i0 > 0 && j0 < nv - 1 && on(k - 1)) || (i0 > 0 && j0 > 0 && on(k - nu - 1));
  };
  const Ringgrid g = ringgridof(b.pos, b.ms.nx1, b.ms.ny1, b.ms.nz1, blkreal(b.pos, maskw::cell1),
                                b.pos + b.ms.start1w(), b.pos + b.ms.entry1w());
  Candset& set = searchset();
  set.clear();
  Nearslots<6> near;
  Ringrule rule;
  rule.step = 0.05001 * blkreal(b.pos, maskw::diag);
  rule.growth = 1.1;
  rule.after = Ringrule::keep;
  const Ringend end =
      ringsearch(g, p, rule, dmax, &b.cache->index[0], b.cache->built[0], [&](hxint e, hxint) {
        if (e < 0) {
          if (!on(-e)) return false;
          set.add(-e);
          return true;
        }
        if (e > b.ms.ngrid() || !nodeon(e)) return false;
        return near.offer(norm2(b.pt(e) - p), e);
      });
  if (end != Ringend::found) return 1;
  auto add = [&](hxint k) {
    if (on(k)) set.add(k);
  };
  for (int s = 0; s < 6; ++s)
    if (near.held(s)) cellsround(near.node[s], nu, nv, add);
  double best = dmax * dmax;
  Vec3 bestpt, acc;
  hxint state = 1;
  for (hxint i = 1; i <= set.count(); ++i) {
    const hxint k = set.at(i);
    const hxint i0 = col(k), j0 = row(k);
    const Vec3 c[4] = {b.pt(k), b.pt(k + nu), b.pt(k + nu + 1), b.pt(k + 1)};
    Vec3 n;
    double s = 0.0, t = 0.0;
    (void)quadclosest(c, p, n, s, t);
    gridwalk(k, nu, nv, s, t, add);
    const Vec3 pt = quadpoint(c, s, t);
    const double q = norm2(pt - p);
    if (!(q - best < 1e-4 * best)) continue;
    n = edgeweighted(n, s, t);
    if (std::fabs(q - best) < 1e-4 * best && state != 0) {
      acc = acc + n;
    } else {
      acc = n;
      state = 1;
    }
    if (!(q < best)) continue;
    best = q;
    bestpt = pt;
    geometry::lastcell = {s, t, i0, j0};
    const bool sin = s >= 0.005 && s <= 0.995, tin = t >= 0.005 && t <= 0.995;
    if (sin && tin) {
      state = 0;
    } else if (sin || tin) {
      // Near one edge: the cell across it must be there and switched on.
      hxint across = 0;
      if (!sin) across = s < 0.005 ? (j0 > 0 ? k - nu : 0) : (j0 < nv - 2 ? k + nu : 0);
      else across = t < 0.005 ? (i0 > 0 ? k - 1 : 0) : (i0 < nu - 2 ? k + 1 : 0);
      state = across > 0 && on(across) ? 0 : -2;
    } else {
      // Near a corner: its node must be inner with every cell round it on.
      const hxint cn = s < 0.5 ? (t < 0.5 ? k : k + 1) : (t < 0.5 ? k + nu : k + nu + 1);
      const hxint ci = col(cn), cj = row(cn);
      const bool outer = ci == 0 || ci == nu - 1 || cj == 0 || cj == nv - 1;
      state = outer || !(on(cn) && on(cn - 1) && on(cn - nu) && on(cn - nu - 1)) ? -2 : 0;
    }
  }
  if (!(best < dmax * dmax)) return 1;
  p = bestpt;
  nrm = unit(acc);
  dmax = std::sqrt(best);
  return state == 1 ? 0 : state;
}

// The triangle part.
hxint tripart(const Maskblock& b, Vec3& p, Vec3& nrm, double& dmax) {
  const hxint f = b.ms.f, d = b.ms.d, L = b.ms.ngrid();
  if (f < 1 || d < 1) return 1;
  auto vert = [&](hxint v) { return b.pt(L + v); };
  auto valid = [d](hxint t) { return t >= 1 && t <= d; };
  const std::int64_t* first = b.w + b.ms.firstw() - 1;  // first[v - 1]
  Candset& set = searchset();
  set.clear();
  // Every triangle round vertex v, following the round-the-corner links.
  auto round = [&](hxint v) {
    if (v < 1 || v > f) return;
    const hxint t0 = first[v - 1];
    hxint t = t0;
    for (hxint steps = 0; valid(t) && steps < d; ++steps) {
      set.add(t);
      int c = 0;
      for (int k = 1; k <= 3; ++k)
        if (b.triword(t, k) == v) c = k;
      if (c == 0) break;
      t = b.triword(t, 3 + c);
      if (t == t0) break;
    }
  };
  const Ringgrid g = ringgridof(b.pos, b.ms.nx2, b.ms.ny2, b.ms.nz2, blkreal(b.pos, maskw::cell2),
                                b.pos + b.ms.start2w(), b.pos + b.ms.list2w());
  Nearslots<6> near;
  Ringrule rule;
  const double h = blkreal(b.pos, maskw::triedge);
  rule.step = 0.05001 * h;
  rule.growth = 1.2;
  rule.after = Ringrule::tri;
  rule.h = h;
  const Ringend end =
      ringsearch(g, p, rule, dmax, &b.cache->index[1], b.cache->built[1], [&](hxint e, hxint) {
        if (e < 1 || e > f) return false;
        return near.offer(norm2(vert(e) - p), e);
      });
  if (end == Ringend::far) return 1;
  if (end == Ringend::empty) lowlevelerror(2);
  for (int s = 0; s < 6; ++s)
    if (near.held(s)) round(near.node[s]);
  double best = dmax * dmax;
  Vec3 bestpt, acc;
  hxint state = 1;
  // The remembered hit: corner 1..3 (1..3) or edge 1..3 (4..6), and its
  // triangle.
  int hit = 0;
  hxint hittri = 0;
  for (hxint i = 1; i <= set.count(); ++i) {
    const hxint t = set.at(i);
    const hxint v[3] = {b.triword(t, 1), b.triword(t, 2), b.triword(t, 3)};
    if (v[0] < 1 || v[0] > f || v[1] < 1 || v[1] > f || v[2] < 1 || v[2] > f) continue;
    const Vec3 c[3] = {vert(v[0]), vert(v[1]), vert(v[2])};
    Vec3 pt = p, nn;
    double w[3];
    if (triclosest(c, pt, nn, w) == 1) {
      for (const hxint vk : v) round(vk);
      continue;
    }
    // The fill triangles run counter-clockwise in the parameters, the cells
    // clockwise: the triangle's normal turned to the cells' sense, so that
    // the whole surface has the sense of its untrimmed grid.
    nn = -nn;
    const bool s1 = w[0] < 0.005, s2 = w[1] < 0.005, s3 = w[2] < 0.005;
    int thishit = 0;
    if (s1 && s2) thishit = 2, round(v[1]);
    else if (s2 && s3) thishit = 3, round(v[2]);
    else if (s1 && s3) thishit = 1, round(v[0]);
    else if (s1 || s2 || s3) {
      const int e = s1 ? 1 : s2 ? 2 : 3;
      thishit = 3 + e;
      const hxint across = b.triword(t, 6 + e);
      if (valid(across) && across != t) set.add(across);
    }
    const double q = norm2(pt - p);
    if (!(q - best < 1e-4 * best)) continue;
    const double wmin = std::min({w[0], w[1], w[2]});
    if (wmin < 0.005) nn = (100.0 * wmin + 0.5) * nn;
    if (std::fabs(q - best) < 1e-4 * best && state != 0) {
      acc = dot(nn, acc) > 0.0 ? acc + nn : acc - nn;
    } else {
      acc = nn;
      state = 1;
    }
    if (q < best) best = q, bestpt = pt;
    if (wmin <= 1e-4 && state != -1) {
      state = -2;
      hit = thishit, hittri = t;
    } else if (wmin >= 0.005) {
      state = 0;
    } else {
      state = -1;
      hit = thishit, hittri = t;
    }
  }
  if (!(best < dmax * dmax)) return 1;
  dmax = std::sqrt(best);
  p = bestpt;
  nrm = unit(acc);
  hxint status = state == 1 ? 0 : state;
  if (status < 0 && hittri > 0) {
    if (hit >= 4) {
      const hxint across = b.triword(hittri, 6 + (hit - 3));
      if (valid(across) && across != hittri) status = 0;
    } else if (hit >= 1) {
      // The corner's node lies inside the triangle set when the walk round
      // it closes.
      const hxint vtx = b.triword(hittri, hit);
      hxint prev = 0, cur = hittri;
      int edge = hit;  // leave the start by the edge that starts at the corner
      bool closed = false;
      for (hxint steps = 0; steps <= d; ++steps) {
        const hxint next = b.triword(cur, 6 + edge);
        if (!valid(next) || next == cur || next == prev) break;
        if (next == hittri) {
          closed = true;
          break;
        }
        prev = cur, cur = next;
        // The corner of vtx in cur, and of its two edges the one that does
        // not lead back.
        int c = 0;
        for (int k = 1; k <= 3; ++k)
          if (b.triword(cur, k) == vtx) c = k;
        if (c == 0) break;
        const int ea = c, eb = c == 1 ? 3 : c - 1;
        edge = b.triword(cur, 6 + ea) == prev ? eb : ea;
      }
      if (closed) status = 0;
    }
  }
  return status;
}

}  // namespace

hxint maskgridclosest(Vec3& p, hxint n, Vec3& nrm, double& dmax, bool usemask) {
  Maskblock b;
  if (!maskblockof(n, b)) return 1;
  return gridpart(b, p, nrm, dmax, usemask);
}

namespace {

// The two parts' answers combined (status, point, normal and distance).
hxint maskcombined(const Maskblock& b, Vec3& p, Vec3& nrm, double& dmax, bool nogrid, bool notris) {
  if (nogrid) return tripart(b, p, nrm, dmax);
  Vec3 pg = p, ng, pt = p, nt;
  double dg = dmax;
  const hxint sg = gridpart(b, pg, ng, dg, true);
  double dt = sg == 1 ? dmax : dg;
  const hxint st = notris ? 1 : tripart(b, pt, nt, dt);
  if (sg == 1 && st == 1) return 1;
  if (sg == 1) {
    p = pt, nrm = nt, dmax = dt;
    return st;
  }
  if (st == 1) {
    p = pg, nrm = ng, dmax = dg;
    return sg;
  }
  const double wg2 = norm2(pg - p), wt2 = norm2(pt - p);
  if ((wg2 + wt2) * 1e-6 > std::fabs(wg2 - wt2) && sg < 0 && st < 0) {
    // At the seam: blend the two answers.
    if (dot(nt, ng) < 0.0) nt = -nt;
    const double a = std::sqrt(wg2), c = std::sqrt(wt2);
    double wg = 0.5, wt = 0.5;
    if (a + c != 0.0) wg = 0.5 * c / (a + c) + 0.25, wt = 0.5 * a / (a + c) + 0.25;
    const Vec3 q = wt * pt + wg * pg;
    nrm = unit(wt * nt + wg * ng);
    dmax = norm(q - p);
    p = q;
    return 0;
  }
  if (wg2 < wt2) {
    p = pg, nrm = ng, dmax = dg;
    return 0;
  }
  p = pt, nrm = nt, dmax = dt;
  return st;
}

}  // namespace

hxint maskclosest(Vec3& p, hxint n, Vec3& nrm, double& dmax) {
  Maskblock b;
  if (!maskblockof(n, b)) return 1;
  const bool nogrid = !(blkreal(b.pos, maskw::diag) > 0.0);
  const bool notris = b.ms.f < 1 || b.ms.d < 1;
  if (nogrid && notris) {
    outofreach(n);
    return 1;
  }
  const hxint st = maskcombined(b, p, nrm, dmax, nogrid, notris);
  if (st < 0 && !nogrid) {
    // On or near a trimming boundary the answer often comes from a thin
    // fill triangle along the trimming curve, whose normal may lie almost
    // in the tangent plane: the normal is the untrimmed grid's at the
    // answer, which is the surface's own there. The cell of the answer
    // stays the one found.
    const Lastcell keep = geometry::lastcell;
    Vec3 q = p, gn;
    double d = bigreal;
    if (gridpart(b, q, gn, d, false) != 1 && norm2(gn) > 0.0) nrm = gn;
    geometry::lastcell = keep;
  }
  return st;
}

}  // namespace hx
