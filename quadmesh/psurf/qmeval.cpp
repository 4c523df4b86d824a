// The closest points of a polygon surface in space and in its disk
// parameters: see qmeval.h.
#include "quadmesh/psurf/qmeval.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/projection/bingrid.h"
#include "geometry/projection/candset.h"
#include "geometry/projection/quadclosest.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/qmwork.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The search lists every call on a thread shares: the candidate elements
// in the order taken, and a stamp per element that tells the current
// call's members.
struct Evalscratch {
  std::vector<hxint> cand;
  std::vector<std::uint32_t> stamp;
  std::uint32_t epoch = 0;
  void start(hxint nelem) {
    cand.clear();
    if (stamp.size() < at(nelem)) stamp.assign(at(nelem), 0);
    if (++epoch == 0) {
      std::fill(stamp.begin(), stamp.end(), 0);
      epoch = 1;
    }
  }
  void add(hxint e) {
    if (stamp[at(e)] == epoch) return;
    stamp[at(e)] = epoch;
    cand.push_back(e);
  }
};
Evalscratch& scratch() {
  thread_local Evalscratch s;
  return s;
}

// A bucket grid of nodes: cell (i, j, k) of edge h from the origin, index
// i + n0 (j + n1 k), its nodes at list[off[c]] .. list[off[c + 1] - 1].
struct Nodegrid {
  Vec3 origin, extent;
  double h = 1.0;
  hxint n[3] = {1, 1, 1};
  const std::vector<hxint>* off = nullptr;
  const std::vector<hxint>* list = nullptr;
};

// The slack of the search for p on the surface of grid g: 1e-9 of the
// largest coordinate of p and the grid's box.
double footslack(Vec3 p, const Nodegrid& g) {
  const Vec3 far = g.origin + g.extent;
  return 1e-9 * std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z), std::fabs(g.origin.x),
                          std::fabs(g.origin.y), std::fabs(g.origin.z), std::fabs(far.x), std::fabs(far.y),
                          std::fabs(far.z)});
}

// The squared distance within which a foot counts as on the surface of
// grid g for the walk's passing over of far elements: a hundredth of a
// cell.
double onsurface(const Nodegrid& g) { return 1e-4 * g.h * g.h; }

// The (at most 8) nodes nearest p by growing shells about it, from its
// distance to the grid's box plus step, the step growing by 1.1 a shell,
// and one more shell of 0.75 cells after the first that finds a node.
template <typename Coord>
hxint nearnodes(const Nodegrid& g, Vec3 p, double step, Coord coord, hxint out[8]) {
  double d2[8];
  for (int k = 0; k < 8; ++k) d2[k] = 3.16e18, out[k] = -1;
  int worst = 0;
  double worstd = 3.16e18;
  hxint taken = 0;
  // A point of no place finds nothing; a grid of no node, nothing once a
  // shell holds all of it.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return 0;
  if (!(step > 0.0)) step = g.h > 0.0 ? g.h : 1.0;
  double r = boxdist(p, g.origin, g.extent), prev = -1.0;
  const double whole = r + norm(g.extent) + 2.0 * g.h;
  // A point so far away that its distance is no number: the shells could
  // never pass the grid.
  if (!std::isfinite(whole)) return 0;
  hxint lo[3] = {0, 0, 0}, hi[3] = {g.n[0] - 1, g.n[1] - 1, g.n[2] - 1};
  const double pc[3] = {p.x, p.y, p.z}, oc[3] = {g.origin.x, g.origin.y, g.origin.z};
  const double ec[3] = {g.extent.x, g.extent.y, g.extent.z};
  bool last = false;
  for (;;) {
    r += step;
    step *= 1.1;
    for (int a = 0; a < 3; ++a) {
      const auto bound = [&](double v) { return clampidx(v, g.n[a]); };
      if (oc[a] <= pc[a]) {
        lo[a] = bound((pc[a] - r - oc[a]) / g.h - 0.01);
        if (pc[a] <= oc[a] + ec[a]) hi[a] = bound((pc[a] + r - oc[a]) / g.h + 0.01);
      } else {
        hi[a] = bound((pc[a] + r - oc[a]) / g.h + 0.01);
      }
    }
    for (hxint k = lo[2]; k <= hi[2]; ++k)
      for (hxint j = lo[1]; j <= hi[1]; ++j)
        for (hxint i = lo[0]; i <= hi[0]; ++i) {
          const hxint c = i + g.n[0] * (j + g.n[1] * k);
          const hxint b = (*g.off)[at(c)], e = (*g.off)[at(c + 1)];
          if (b == e) continue;
          const Vec3 corner{oc[0] + g.h * double(i), oc[1] + g.h * double(j), oc[2] + g.h * double(k)};
          const double d = boxdist(p, corner, {g.h, g.h, g.h});
          if (!(d > prev && d <= r)) continue;
          for (hxint q = b; q < e; ++q) {
            const hxint nd = (*g.list)[at(q)];
            const double dd = norm2(coord(nd) - p);
            if (!(dd < worstd)) continue;
            d2[worst] = dd, out[worst] = nd;
            ++taken;
            worst = 0;
            for (int s = 1; s < 8; ++s)
              if (d2[s] > d2[worst]) worst = s;
            worstd = d2[worst];
          }
        }
    prev = r;
    if (last || (taken == 0 && r > whole)) break;
    if (taken > 0) {
      last = true;
      step = 0.75 * g.h;
    }
  }
  return taken;
}

// The corner parameters of a quadrilateral and a triangle's weights
// (corners 2, 0, 1) at its corner k.
constexpr double quadst[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
void cornerweights(bool quad, hxint k, double w[3]) {
  if (quad) {
    w[0] = quadst[k][0], w[1] = quadst[k][1], w[2] = 0.5;
  } else {
    w[0] = k == 2 ? 1.0 : 0.0, w[1] = k == 0 ? 1.0 : 0.0, w[2] = k == 1 ? 1.0 : 0.0;
  }
}

// The foot of p on element e of a surface whose corners sit at pt(node).
template <typename Pt>
Qmfoot elemfoot(const Qmpsurf& s, hxint e, Vec3 p, Pt pt) {
  Qmfoot f;
  const auto c = s.corners(e);
  if (c.size() == 3) {
    const Vec3 k[3] = {pt(c[0]), pt(c[1]), pt(c[2])};
    if (!(norm2(k[1] - k[0]) > 0.0) || !(norm2(k[2] - k[1]) > 0.0) || !(norm2(k[0] - k[2]) > 0.0) ||
        !(norm2(cross(k[1] - k[0], k[2] - k[0])) > 0.0))
      return f;
    Vec3 q = p;
    (void)triclosest(k, q, f.n, f.w);
    f.p = q;
  } else {
    const Vec3 k[4] = {pt(c[0]), pt(c[1]), pt(c[2]), pt(c[3])};
    double su = 0.0, tu = 0.0;
    if (quadclosestu(k, p, f.n, f.w[0], f.w[1], su, tu) != 0) return f;
    f.w[2] = 0.5;
    f.p = quadpoint(k, f.w[0], f.w[1]);
  }
  f.elem = e;
  return f;
}

// The squared distance of p to the box of element e's corners (at
// pt(node)).
template <typename Pt>
double boxgap2(const Qmpsurf& s, hxint e, Vec3 p, Pt pt) {
  const auto c = s.corners(e);
  Vec3 lo = pt(c[0]), hi = lo;
  for (std::size_t k = 1; k < c.size(); ++k) {
    const Vec3 q = pt(c[k]);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
  }
  const auto gap = [](double x, double a, double b) { return x < a ? a - x : (x > b ? x - b : 0.0); };
  const double gx = gap(p.x, lo.x, hi.x), gy = gap(p.y, lo.y, hi.y), gz = gap(p.z, lo.z, hi.z);
  return gx * gx + gy * gy + gz * gz;
}

// The nearest foot of p on the surface with corners at pt(node): the
// elements of the nodes found, then the walk over the candidates with its
// growth across rims; the first foot wins on ties. Once a foot lies within
// the squared distance onsurf of p, an element wholly farther than the
// nearest foot so far, by more than slack (far above the rounding of a foot
// inside the element's box), is passed over. A point farther off keeps the
// whole walk: its nearest foot may be reached only across the rims of
// farther elements.
template <typename Pt>
Qmfoot walkcandidates(const Qmpsurf& s, const hxint near[8], Vec3 p, Pt pt, double slack, double onsurf) {
  Qmfoot best;
  double bestd = 3.16e18, reach2 = 0.0;
  bool bounded = false;
  const auto bound = [&](double d) {
    if (!(d <= onsurf)) return;
    const double reach = std::sqrt(d) + slack;
    reach2 = bounded ? std::min(reach2, reach * reach) : reach * reach;
    bounded = true;
  };
  Evalscratch& sc = scratch();
  sc.start(s.nelem());
  for (int k = 0; k < 8 && near[k] >= 0; ++k)
    for (const hxint e : s.elems(near[k])) sc.add(e);
  // A bound before the walk: the foot on the element of the nearest node
  // whose box lies nearest p (a candidate, so the nearest foot is no
  // farther). The walk takes that foot when it comes to the element.
  hxint first = -1;
  Qmfoot firstfoot;
  {
    hxint nn = -1;
    double nd = 0.0;
    for (int k = 0; k < 8 && near[k] >= 0; ++k) {
      const double d = norm2(pt(near[k]) - p);
      if (nn < 0 || d < nd) nn = near[k], nd = d;
    }
    double gd = 0.0;
    if (nn >= 0)
      for (const hxint e : s.elems(nn)) {
        const double d = boxgap2(s, e, p, pt);
        if (first < 0 || d < gd) first = e, gd = d;
      }
    if (first >= 0) {
      firstfoot = elemfoot(s, first, p, pt);
      if (firstfoot.elem >= 0) bound(norm2(firstfoot.p - p));
    }
  }
  for (std::size_t k = 0; k < sc.cand.size(); ++k) {
    const hxint e = sc.cand[k];
    if (bounded && boxgap2(s, e, p, pt) > reach2) continue;
    const Qmfoot f = e == first ? firstfoot : elemfoot(s, e, p, pt);
    if (f.elem < 0) continue;
    const auto c = s.corners(e);
    const auto nodefaces = [&](hxint n) {
      for (const hxint g : s.elems(n)) sc.add(g);
    };
    const auto edgefaces = [&](hxint a, hxint b) {
      for (const hxint g : s.elems(a)) {
        const auto d = s.corners(g);
        if (std::find(d.begin(), d.end(), b) != d.end()) sc.add(g);
      }
    };
    constexpr double m = 0.01;
    if (c.size() == 4) {
      const double u = f.w[0], v = f.w[1];
      const bool u0 = u <= m, u1 = u >= 1.0 - m, v0 = v <= m, v1 = v >= 1.0 - m;
      if (u0 && v0)
        nodefaces(c[0]);
      else if (u1 && v0)
        nodefaces(c[1]);
      else if (u1 && v1)
        nodefaces(c[2]);
      else if (u0 && v1)
        nodefaces(c[3]);
      else if (v0)
        edgefaces(c[0], c[1]);
      else if (u1)
        edgefaces(c[1], c[2]);
      else if (v1)
        edgefaces(c[3], c[2]);
      else if (u0)
        edgefaces(c[0], c[3]);
    } else {
      // The weights of corners 0, 1 and 2.
      const double W[3] = {f.w[1], f.w[2], f.w[0]};
      const int small = (W[0] <= m) + (W[1] <= m) + (W[2] <= m);
      if (small >= 2) {
        for (int q = 0; q < 3; ++q)
          if (W[q] > m) nodefaces(c[at(q)]);
      } else if (small == 1) {
        for (int q = 0; q < 3; ++q)
          if (W[q] <= m) edgefaces(c[at((q + 1) % 3)], c[at((q + 2) % 3)]);
      }
    }
    const double d = norm2(f.p - p);
    if (d < bestd) {
      bestd = d, best = f;
      bound(d);
    }
  }
  return best;
}

bool boundaryedge(const Qmpsurf& s, hxint e, hxint a, hxint b) { return qmfindpair(s, e, a, b) < 0; }

// A lower bound of the distance from p to the hull of element e's corners
// (0 when none is found): the hull lies in the element's slab along its
// normal and in its slab along each side's square in its plane, so p lies at
// least as far from it as from the meet of the normal's slab and a side's
// (their directions at right angles).
double hullgap(const Qmpsurf& s, hxint e, Vec3 p) {
  const double* w = s.elslab.data() + Qmpsurf::elslabwords * e;
  const auto outside = [&](const double* d) {
    const double v = p.x * d[0] + p.y * d[1] + p.z * d[2];
    return std::max({0.0, d[3] - v, v - d[4]});
  };
  const double dn = outside(w);
  const double ds = std::max({outside(w + 5), outside(w + 10), outside(w + 15), outside(w + 20)});
  return std::sqrt(dn * dn + ds * ds);
}

// The squared distance of p to the stored corner box of element e.
double storedgap2(const Qmpsurf& s, hxint e, Vec3 p) {
  const double* b = s.elbox.data() + 6 * e;
  const auto gap = [](double x, double a, double z) { return x < a ? a - x : (x > z ? x - z : 0.0); };
  const double gx = gap(p.x, b[0], b[3]), gy = gap(p.y, b[1], b[4]), gz = gap(p.z, b[2], b[5]);
  return gx * gx + gy * gy + gz * gz;
}

// The cells of grid g within r of p along each axis (as the shells bound
// them, a hundredth of a cell wider): false when more than cap.
bool cellrange(const Nodegrid& g, Vec3 p, double r, hxint lo[3], hxint hi[3], hxint cap) {
  const double pc[3] = {p.x, p.y, p.z}, oc[3] = {g.origin.x, g.origin.y, g.origin.z};
  hxint count = 1;
  for (int a = 0; a < 3; ++a) {
    lo[a] = clampidx((pc[a] - r - oc[a]) / g.h - 0.01, g.n[a]);
    hi[a] = clampidx((pc[a] + r - oc[a]) / g.h + 0.01, g.n[a]);
    count *= hi[a] - lo[a] + 1;
    if (count > cap) return false;
  }
  return true;
}

bool collected(const Qmpsurf& s, const Nodegrid& g, Vec3 p, hxint h);

// The foot the search of qmevalsrf takes, found without its walk where that
// can be shown, else false. The foot is the one on the element h nearest p
// when (a) every other element's foot lies farther, by a margin beyond
// rounding: its corners' hull does (hullgap), or their box does, for every
// element listed in the cells about p; and (b) a corner of h is among the
// nodes the search collects: it lies within the 0.75 cells that the
// collection reaches past its first hit, and at most 7 other nodes lie as
// near, so that none can push it out. Then h is among the elements the
// walk projects, its foot beats every other strictly, and no bound of the
// walk passes it over: the walk's answer, bit for bit.
bool certainfoot(const Qmpsurf& s, const Nodegrid& g, Vec3 p, Qmfoot& out) {
  if (s.elbinoff.size() != at(s.nbcell + 2) || s.elbox.size() != at(6 * s.nelem()) ||
      s.elslab.size() != at(Qmpsurf::elslabwords * s.nelem()))
    return false;
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  const auto cellof = [&](hxint i, hxint j, hxint k) { return i + g.n[0] * (j + g.n[1] * k); };
  const auto elemsat = [&](hxint c) {
    return std::span<const hxint>(s.elbinlist.data() + s.elbinoff[at(c)],
                                  at(s.elbinoff[at(c + 1)] - s.elbinoff[at(c)]));
  };
  // h: the element of p's cell whose hull lies nearest p.
  const hxint pi = clampidx((p.x - g.origin.x) / g.h, g.n[0]), pj = clampidx((p.y - g.origin.y) / g.h, g.n[1]),
              pk = clampidx((p.z - g.origin.z) / g.h, g.n[2]);
  hxint h = -1;
  double hg = 0.0;
  for (const hxint e : elemsat(cellof(pi, pj, pk))) {
    if (h >= 0 && storedgap2(s, e, p) >= hg * hg) continue;
    const double d = hullgap(s, e, p);
    if (h < 0 || d < hg) h = e, hg = d;
  }
  if (h < 0) return false;
  const Qmfoot f = elemfoot(s, h, p, [&](hxint n) { return s.pos(n); });
  if (f.elem < 0) return false;
  const double slack = footslack(p, g);
  const double reach = std::sqrt(norm2(f.p - p)) + 2.0 * slack;
  hxint lo[3], hi[3];
  if (!cellrange(g, p, reach, lo, hi, 27)) return false;
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i)
        for (const hxint e : elemsat(cellof(i, j, k))) {
          if (e == h || storedgap2(s, e, p) > reach * reach) continue;
          // A millionth of the element's size over the rounding of a foot
          // on a sliver.
          const double* b = s.elbox.data() + 6 * e;
          const double size = std::sqrt(norm2(Vec3{b[3] - b[0], b[4] - b[1], b[5] - b[2]}));
          if (!(hullgap(s, e, p) > reach + 1e-6 * size)) return false;
        }
  if (!collected(s, g, p, h)) return false;
  out = f;
  return true;
}

// Whether a corner of element h is among the nodes the search for p on s
// (with its grid g) collects: it lies within the 0.75 cells that the
// collection reaches past its first hit, and at most 7 other nodes lie as
// near, so that none can push it out.
bool collected(const Qmpsurf& s, const Nodegrid& g, Vec3 p, hxint h) {
  const auto cellof = [&](hxint i, hxint j, hxint k) { return i + g.n[0] * (j + g.n[1] * k); };
  const double slack = footslack(p, g);
  hxint lo[3], hi[3];
  const auto c = s.corners(h);
  hxint near = -1;
  double rho2 = 0.0;
  for (const hxint n : c) {
    const double d = norm2(s.pos(n) - p);
    if (near < 0 || d < rho2) near = n, rho2 = d;
  }
  const double rho = std::sqrt(rho2);
  if (!(rho <= 0.75 * g.h * (1.0 - 1e-9) - 2.0 * slack)) return false;
  if (!cellrange(g, p, rho + slack, lo, hi, 64)) return false;
  int others = 0;
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        const hxint cell = cellof(i, j, k);
        for (hxint q = (*g.off)[at(cell)]; q < (*g.off)[at(cell + 1)]; ++q) {
          const hxint n = (*g.list)[at(q)];
          if (n != near && norm2(s.pos(n) - p) <= rho2 && ++others > 7) return false;
        }
      }
  return true;
}

// The least distance of point q of the plane z = q.z from the sides of
// element e of s, all of whose corners lie in that plane, when q lies
// inside it, clear of each side by more than a billionth of the side's
// length (rounding can tell no side from the point there): a triangle or
// a convex quadrilateral of some area. -2 when such an element leaves q
// outside one of its sides by as much, else -1. sense gets the turn of its
// corners (+1 counterclockwise seen from +z).
double planeinside(const Qmpsurf& s, hxint e, Vec3 q, double& sense) {
  const auto c = s.corners(e);
  const std::size_t m = c.size();
  double kx[4], ky[4];
  for (std::size_t k = 0; k < m; ++k) {
    if (s.z[at(c[k])] != q.z) return -1.0;
    kx[k] = s.x[at(c[k])], ky[k] = s.y[at(c[k])];
  }
  double area = 0.0;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t j = (k + 1) % m;
    area += kx[k] * ky[j] - kx[j] * ky[k];
  }
  if (!(std::fabs(area) > 0.0) || !std::isfinite(area)) return -1.0;
  sense = area > 0.0 ? 1.0 : -1.0;
  double least = 3.16e18;
  bool out = false, unsure = false;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t j = (k + 1) % m, i = (k + m - 1) % m;
    const double ex = kx[j] - kx[k], ey = ky[j] - ky[k];
    const double l2 = ex * ex + ey * ey;
    if (!(l2 > 0.0)) return -1.0;
    // The quadrilateral's turn at each corner is the area's: convex.
    if (m == 4 && !(sense * ((kx[k] - kx[i]) * ey - (ky[k] - ky[i]) * ex) > 0.0)) return -1.0;
    const double side = sense * (ex * (q.y - ky[k]) - ey * (q.x - kx[k]));
    if (side < -1e-9 * l2) out = true;
    if (!(std::fabs(side) > 1e-9 * l2)) unsure = true;
    least = std::min(least, side / std::sqrt(l2));
  }
  return out ? -2.0 : unsure ? -1.0 : least;
}

// The element of a surface that lies wholly in one plane z = c (its box
// of no depth) inside which p's own foot q in the plane lies, clear of its
// sides, with p no farther from the plane than from those sides: every
// other element's foot lies farther from p than q by far more than
// rounding. -1 when none is found so, or when another element of the
// cell's may hold q too (as overlapping elements do); sense gets the
// element's turn.
hxint planeelem(const Qmpsurf& s, Vec3 p, Vec3& q, double& sense) {
  if (!(s.zmin == s.zmax) || s.elbinoff.size() != at(s.nbcell + 2) || s.elbox.size() != at(6 * s.nelem()) ||
      s.nbz != 1 || !(s.bincell > 0.0))
    return -1;
  q = {p.x, p.y, s.zmin};
  if (!(q.x >= s.xmin && q.x <= s.xmax && q.y >= s.ymin && q.y <= s.ymax)) return -1;
  const hxint c = clampidx((q.x - s.xmin) / s.bincell, s.nbx) + s.nbx * clampidx((q.y - s.ymin) / s.bincell, s.nby);
  hxint found = -1;
  for (hxint k = s.elbinoff[at(c)]; k < s.elbinoff[at(c + 1)]; ++k) {
    const hxint e = s.elbinlist[at(k)];
    const double* b = s.elbox.data() + 6 * e;
    if (q.x < b[0] || q.x > b[3] || q.y < b[1] || q.y > b[4]) continue;
    double turn = 0.0;
    const double clear = planeinside(s, e, q, turn);
    if (clear == -2.0) continue;
    if (clear < 0.0 || found >= 0 || !(std::fabs(p.z - q.z) <= clear)) return -1;
    found = e, sense = turn;
  }
  return found;
}

// The search's foot on such a surface (with its grid g): the foot on that
// element when a corner of it is among the nodes the search collects, so
// that the search takes it too.
bool planefoot(const Qmpsurf& s, const Nodegrid& g, Vec3 p, Qmfoot& out) {
  Vec3 q{};
  double sense = 0.0;
  const hxint e = planeelem(s, p, q, sense);
  if (e < 0 || !collected(s, g, p, e)) return false;
  out = elemfoot(s, e, p, [&](hxint n) { return s.pos(n); });
  return out.elem >= 0;
}

}  // namespace

bool qmplanefoot(const Qmpsurf& s, Vec3 p, double snaptol, Vec3& foot, Vec3& normal) {
  Vec3 q{};
  double sense = 0.0;
  const hxint e = planeelem(s, p, q, sense);
  if (e < 0) return false;
  // A snap could move the foot onto a boundary node or side of the
  // element: the search decides it.
  if (snaptol > 0.0)
    for (const hxint n : s.corners(e))
      if (n < s.nbnd) return false;
  ++qmcount().evalsrf, ++qmcount().evalsure;
  foot = q;
  normal = {0.0, 0.0, sense};
  return true;
}

Qmfoot qmelemfoot(const Qmpsurf& s, hxint e, Vec3 p) {
  return elemfoot(s, e, p, [&](hxint n) { return s.pos(n); });
}

void qmfootstatus(const Qmpsurf& s, Qmfoot& f, Vec3 p, double snaptol) {
  if (f.elem < 0) {
    f.status = -1;
    return;
  }
  const auto c = s.corners(f.elem);
  const bool quad = c.size() == 4;
  const hxint m = static_cast<hxint>(c.size());
  // The point lifted into the element's plane at the foot.
  const Vec3 lift = p - dot(p - f.p, f.n) * f.n;
  const double tol = std::max(snaptol, 0.0);
  for (hxint k = 0; k < m; ++k) {
    const hxint n = c[at(k)];
    if (n < s.nbnd && norm2(lift - s.pos(n)) <= tol * tol) {
      f.p = s.pos(n);
      cornerweights(quad, k, f.w);
      f.status = 1;
      return;
    }
  }
  for (hxint k = 0; k < m; ++k) {
    const hxint a = c[at(k)], b = c[at((k + 1) % m)];
    const Vec3 A = s.pos(a), d = s.pos(b) - A;
    const double l2 = norm2(d);
    if (!(l2 > 0.0)) continue;
    const double t = dot(lift - A, d) / l2;
    if (norm2(lift - (A + t * d)) > tol * tol || !boundaryedge(s, f.elem, a, b)) continue;
    const double tc = std::clamp(t, 0.0, 1.0);
    f.p = A + tc * d;
    double wa[3], wb[3];
    cornerweights(quad, k, wa);
    cornerweights(quad, (k + 1) % m, wb);
    for (int q = 0; q < 3; ++q) f.w[q] = (1.0 - tc) * wa[q] + tc * wb[q];
    if (quad) f.w[2] = 0.5;
    f.status = 1;
    return;
  }
  // Off the surface when the foot lies on a boundary edge or node of its
  // element's rim.
  f.status = 0;
  if (quad) {
    const double u = f.w[0], v = f.w[1];
    const bool onu = u <= 0.0 || u >= 1.0, onv = v <= 0.0 || v >= 1.0;
    if (onu && onv) {
      const hxint k = u <= 0.0 ? (v <= 0.0 ? 0 : 3) : (v <= 0.0 ? 1 : 2);
      if (c[at(k)] < s.nbnd) f.status = -1;
    } else if (onu || onv) {
      const hxint k = v <= 0.0 ? 0 : (u >= 1.0 ? 1 : (v >= 1.0 ? 2 : 3));
      if (boundaryedge(s, f.elem, c[at(k)], c[at((k + 1) % 4)])) f.status = -1;
    }
  } else {
    const double W[3] = {f.w[1], f.w[2], f.w[0]};
    const int zero = (W[0] <= 0.0) + (W[1] <= 0.0) + (W[2] <= 0.0);
    if (zero >= 2) {
      for (int q = 0; q < 3; ++q)
        if (W[q] > 0.0 && c[at(q)] < s.nbnd) f.status = -1;
    } else if (zero == 1) {
      for (int q = 0; q < 3; ++q)
        if (W[q] <= 0.0 && boundaryedge(s, f.elem, c[at((q + 1) % 3)], c[at((q + 2) % 3)])) f.status = -1;
    }
  }
}

Qmfoot qmevalsrf(const Qmpsurf& s, Vec3 p, double snaptol) {
  ++qmcount().evalsrf;
  Qmfoot best;
  best.p = p;
  if (s.nnode <= 0 || s.nelem() <= 0 || s.xyzbinoff.empty()) return best;
  Nodegrid g;
  g.origin = {s.xmin, s.ymin, s.zmin};
  g.extent = {s.xmax - s.xmin, s.ymax - s.ymin, s.zmax - s.zmin};
  g.h = s.bincell;
  g.n[0] = s.nbx, g.n[1] = s.nby, g.n[2] = s.nbz;
  g.off = &s.xyzbinoff, g.list = &s.xyzbinlist;
  if (planefoot(s, g, p, best) || certainfoot(s, g, p, best)) {
    ++qmcount().evalsure;
    qmfootstatus(s, best, p, snaptol);
    return best;
  }
  hxint near[8];
  const double step = s.hedge > 0.0 ? 0.05001 * s.hedge : s.bincell;
  const auto pos = [&](hxint n) { return s.pos(n); };
  if (nearnodes(g, p, step, pos, near) == 0) return best;
  best = walkcandidates(s, near, p, pos, footslack(p, g), onsurface(g));
  if (best.elem < 0) {
    best.p = p;
    best.status = -1;
    return best;
  }
  qmfootstatus(s, best, p, snaptol);
  return best;
}

Qmuvfoot qmevaluv(const Qmpsurf& s, double u, double v, double reach) {
  ++qmcount().evaluv;
  Qmuvfoot best;
  best.u = u, best.v = v;
  if (s.nnode <= 0 || s.nelem() <= 0 || s.uvbinoff.empty() || s.uvbindim < 1) return best;
  // The grid's rows run along u, its columns along v: as a 3D grid of one
  // layer, v the fast axis.
  Nodegrid g;
  g.origin = {-1.0, -1.0, 0.0};
  g.extent = {2.0, 2.0, 0.0};
  g.h = 2.0 / static_cast<double>(s.uvbindim);
  g.n[0] = g.n[1] = s.uvbindim;
  g.off = &s.uvbinoff, g.list = &s.uvbinlist;
  const auto uv = [&](hxint n) { return Vec3{s.v[at(n)], s.u[at(n)], 0.0}; };
  const Vec3 p{v, u, 0.0};
  hxint near[8];
  if (nearnodes(g, p, 0.05001 * (reach > 0.0 ? reach : g.h), uv, near) == 0) return best;
  const Qmfoot bf = walkcandidates(s, near, p, uv, footslack(p, g), onsurface(g));
  if (bf.elem < 0) return best;
  best.u = bf.p.y, best.v = bf.p.x, best.elem = bf.elem, best.status = 0;
  std::copy(bf.w, bf.w + 3, best.w);
  const auto c = s.corners(bf.elem);
  constexpr double m = 0.01;
  if (c.size() == 4) {
    const double a = bf.w[0], b = bf.w[1];
    const bool a0 = a <= m, a1 = a >= 1.0 - m, b0 = b <= m, b1 = b >= 1.0 - m;
    hxint corner = -1, edge = -1;
    if (a0 && b0)
      corner = 0;
    else if (a1 && b0)
      corner = 1;
    else if (a1 && b1)
      corner = 2;
    else if (a0 && b1)
      corner = 3;
    else if (b0)
      edge = 0;
    else if (a1)
      edge = 1;
    else if (b1)
      edge = 2;
    else if (a0)
      edge = 3;
    if (corner >= 0) best.status = c[at(corner)] < s.nbnd ? 1 : 0;
    if (edge >= 0) best.status = boundaryedge(s, bf.elem, c[at(edge)], c[at((edge + 1) % 4)]) ? 1 : 0;
  } else {
    const double W[3] = {bf.w[1], bf.w[2], bf.w[0]};
    const int small = (W[0] <= m) + (W[1] <= m) + (W[2] <= m);
    for (int q = 0; q < 3; ++q) {
      if (small >= 2 && W[q] > m) best.status = c[at(q)] < s.nbnd ? 1 : 0;
      if (small == 1 && W[q] <= m)
        best.status = boundaryedge(s, bf.elem, c[at((q + 1) % 3)], c[at((q + 2) % 3)]) ? 1 : 0;
    }
  }
  return best;
}

double qminterp(const Qmpsurf& s, hxint e, const double w[3], const std::vector<double>& f) {
  const auto c = s.corners(e);
  if (c.size() == 3) return w[1] * f[at(c[0])] + w[2] * f[at(c[1])] + w[0] * f[at(c[2])];
  const double a = w[0], b = w[1];
  return (1.0 - a) * (1.0 - b) * f[at(c[0])] + a * (1.0 - b) * f[at(c[1])] + a * b * f[at(c[2])] +
         (1.0 - a) * b * f[at(c[3])];
}

}  // namespace hx
