// The polyline points on the polygon surfaces: see cutlocate.h.
#include "quadmesh/cut/cutlocate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/stitch/bndserv.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The shortest edge of e and the largest magnitude of its corners'
// coordinates.
void elemsize(const Qmpsurf& s, hxint e, double& emin, double& cmax) {
  const auto c = s.corners(e);
  emin = 1e18, cmax = 0.0;
  for (std::size_t k = 0; k < c.size(); ++k) {
    emin = std::min(emin, norm(s.pos(c[(k + 1) % c.size()]) - s.pos(c[k])));
    cmax = std::max(cmax, maxabs(s.pos(c[k])));
  }
}

// The two boundary nodes next to boundary node n along the boundary loop.
std::array<hxint, 2> bndneighbours(const Qmpsurf& s, hxint n) { return {(n + 1) % s.nbnd, (n + s.nbnd - 1) % s.nbnd}; }

// The boundary edge (corner indices) a point at a corner of e takes: the
// first of the table unless another element holds it.
bool corneredge(const Qmpsurf& s, hxint e, const double w[3], hxint& a, hxint& b) {
  const auto c = s.corners(e);
  hxint k = -1;
  if (c.size() == 3) {
    if (w[0] == 0.0 && w[1] == 1.0 && w[2] == 0.0) k = 0;
    if (w[0] == 0.0 && w[1] == 0.0 && w[2] == 1.0) k = 1;
    if (w[0] == 1.0 && w[1] == 0.0 && w[2] == 0.0) k = 2;
  } else {
    static constexpr double st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int q = 0; q < 4; ++q)
      if (w[0] == st[q][0] && w[1] == st[q][1]) k = q;
  }
  if (k < 0) return false;
  const hxint m = static_cast<hxint>(c.size());
  a = c[at(k)], b = c[at((k + 1) % m)];
  if (qmfindpair(s, e, a, b) >= 0) b = c[at((k + m - 1) % m)];
  // An element with neither of its edges at the corner on the boundary
  // (one of three or more at a boundary node, as inside a notch's corner):
  // the boundary edge from a nearer the element's side, so that the point
  // slides along the boundary and not into the surface.
  if (qmfindpair(s, e, a, b) >= 0 && a >= 0 && a < s.nbnd && s.nbnd > 2) {
    const Vec3 o = s.pos(a), side = s.pos(c[at((k + 1) % m)]) - o;
    double best = -2.0;
    for (const hxint end : bndneighbours(s, a)) {
      const Vec3 d = s.pos(end) - o;
      if (!(norm2(d) > 0.0) || !(norm2(side) > 0.0)) continue;
      const double cosine = dot(unit(d), unit(side));
      if (cosine > best) best = cosine, b = end;
    }
  }
  return true;
}

// Whether the surface turns inward at boundary node n: the angles of the
// elements at n add up to more than a half turn (a notch's corner).
bool reflexnode(const Qmpsurf& s, hxint n) {
  if (n < 0 || n >= s.nbnd || s.n2eoff.size() <= at(n) + 1) return false;
  const Vec3 v = s.pos(n);
  double sum = 0.0;
  for (const hxint e : s.elems(n)) {
    const auto c = s.corners(e);
    const std::size_t m = c.size();
    for (std::size_t k = 0; k < m; ++k) {
      if (c[k] != n) continue;
      const Vec3 a = s.pos(c[(k + m - 1) % m]) - v, b = s.pos(c[(k + 1) % m]) - v;
      if (norm2(a) > 0.0 && norm2(b) > 0.0) sum += std::acos(std::clamp(dot(unit(a), unit(b)), -1.0, 1.0));
    }
  }
  return sum > 3.14159265358979 + 1e-3;
}

// At a notch's corner n the boundary edge (n to its other node b) the point
// slides along: one on whose line both of the outline's segments from p to
// its neighbours run or that they leave on the side away from the notch. A
// slide along the other edge would put a segment across the notch, off the
// surface. b is kept when it is such an edge, or when n is no notch's
// corner, and the result is zero. When neither edge is one, a slide along
// either would put a segment across the notch: the result is then the
// direction into the outline's own angle at the corner, the one of its two
// angles that the notch does not lie in (zero when none can be told).
Vec3 notchedge(const Qmpsurf& s, hxint n, Vec3 p, Vec3 prev, Vec3 next, double tol, hxint& b) {
  if (!reflexnode(s, n)) return {};
  const std::array<hxint, 2> ends = bndneighbours(s, n);
  // The notch lies between the corner's two boundary edges: a segment
  // clears it from a point slid along edge `end` when it does not lean
  // from that edge's line toward the other edge by more than tol.
  const auto clears = [&](hxint end) {
    const hxint other = end == ends[0] ? ends[1] : ends[0];
    const Vec3 d = s.pos(end) - s.pos(n), w = s.pos(other) - s.pos(n);
    if (!(norm2(d) > 0.0) || !(norm2(w) > 0.0) || other == end) return false;
    const Vec3 u = unit(d);
    // Edges in line (a notch of no width, a slit): rounding leaves across
    // a direction of its own, which tells no side.
    const Vec3 across = w - dot(w, u) * u;
    if (!(norm2(across) > 1e-12 * norm2(w))) return false;
    const Vec3 v = unit(across);
    for (const Vec3 q : {prev, next})
      if (dot(q - p, v) > tol) return false;
    return true;
  };
  if (clears(b)) return {};
  for (const hxint end : ends)
    if (end != b && clears(end)) {
      b = end;
      return {};
    }
  // The notch, under a half turn wide at a notch's corner, about the mean
  // of its edges' directions; the outline's angle is the one of the two
  // between its segments that does not hold that mean.
  const Vec3 m = unit(s.pos(ends[0]) - s.pos(n)) + unit(s.pos(ends[1]) - s.pos(n));
  const Vec3 u = unit(prev - p), w = unit(next - p), axis = cross(u, w);
  if (!(norm2(m) > 1e-12) || !(norm2(u) > 0.0) || !(norm2(w) > 0.0)) return {};
  if (!(norm2(axis) > 1e-12)) return unit(dot(m, u) * u - m);  // segments in line: away from the notch
  const bool within = dot(cross(u, m), axis) > 0.0 && dot(cross(m, w), axis) > 0.0;
  return within ? -1.0 * unit(u + w) : unit(u + w);
}

}  // namespace

void psurfnudge(const Qmpsurf& s, hxint e, Vec3& p, double fraction) {
  if (e < 0 || e >= s.nelem()) return;
  const auto c = s.corners(e);
  const std::size_t m = c.size();
  double emin = 0.0, cmax = 0.0;
  elemsize(s, e, emin, cmax);
  const double d = std::max(fraction * emin, 1e-5 * cmax);
  Vec3 centre{};
  for (const hxint n : c) centre = centre + (1.0 / static_cast<double>(m)) * s.pos(n);
  double smallest = 1e10;
  int count = 0;
  Vec3 sum{}, one{};
  for (std::size_t i = 0; i < m; ++i) {
    const Vec3 ci = s.pos(c[i]), cj = s.pos(c[(i + 1) % m]);
    const double l = norm(cj - ci);
    if (!(l > 0.0)) continue;
    const Vec3 u = (1.0 / l) * (cj - ci);
    const Vec3 f = ci + std::clamp(dot(p - ci, u), 0.0, l) * u;
    const double dist = norm(p - f);
    if (dist > d) continue;
    smallest = std::min(smallest, dist);
    Vec3 in;
    if (m == 3) {
      in = unit(centre - f);
    } else {
      const Vec3 c3 = s.pos(c[(i + 3) % 4]), c2 = s.pos(c[(i + 2) % 4]);
      const double den = dot(c2 - c3, u);
      const double t = den != 0.0 ? dot(f - c3, u) / den : 0.5;
      in = unit((1.0 - t) * c3 + t * c2 - f);
    }
    sum = sum + in, one = in, ++count;
  }
  if (count == 1) p = p + (d - smallest) * one;
  if (count >= 2) p = p + (2.0 * d - smallest) * unit(sum);
}

bool psurfonedge(const Qmpsurf& s, Vec3 p, double tol) {
  const Qmfoot f = qmevalsrf(s, p, tol);
  if (f.status == -1 || f.elem < 0) return false;
  double emin = 0.0, cmax = 0.0;
  elemsize(s, f.elem, emin, cmax);
  const double reach = std::max(tol * emin, 1e-5 * cmax);
  const auto c = s.corners(f.elem);
  for (std::size_t k = 0; k < c.size(); ++k) {
    const hxint a = c[k], b = c[(k + 1) % c.size()];
    const Vec3 A = s.pos(a), d = s.pos(b) - A;
    const double l2 = norm2(d);
    const double t = l2 > 0.0 ? std::clamp(dot(p - A, d) / l2, 0.0, 1.0) : 0.0;
    if (norm(p - (A + t * d)) <= reach && qmfindpair(s, f.elem, a, b) >= 0) return true;
  }
  return false;
}

std::vector<Cutrow> cutlocate(const Qmpsurflist& list, std::vector<Vec3>& line, double cuttol) {
  const hxint ns = static_cast<hxint>(list.size()), n = static_cast<hxint>(line.size());
  std::vector<Cutrow> rows(at(ns));
  std::vector<std::vector<double>> dist(at(ns));
  for (hxint k = 0; k < ns; ++k) {
    const Qmpsurf& s = list[at(k)];
    Cutrow& r = rows[at(k)];
    r.loc.assign(at(n), -1);
    r.pts.assign(at(n), {});
    dist[at(k)].assign(at(n), 0.0);
    for (hxint i = 0; i < n; ++i) {
      const Vec3 P = line[at(i)];
      Qmfoot f = qmevalsrf(s, P, cuttol);
      if (f.status != 1) {
        const Vec3 from = f.status == -1 ? P : f.p;
        const auto b = bndclosest(s, from);
        if (b && b->elem >= 0 && norm(b->p - from) < cuttol) {
          f.status = 1, f.p = b->p, f.elem = b->elem;
          std::copy(b->w, b->w + 3, f.w);
        }
      }
      Vec3 q = P;
      if (f.status == -1 || f.elem < 0) {
        r.loc[at(i)] = -1;
      } else if (f.status == 1) {
        r.loc[at(i)] = -2;
        q = f.p;
        hxint a = 0, bb = 0;
        if (corneredge(s, f.elem, f.w, a, bb)) {
          bool stepped = false;
          if (const Vec3 d = notchedge(s, a, q, line[at((i + n - 1) % n)], line[at((i + 1) % n)], cuttol, bb);
              norm2(d) > 0.0) {
            // The point steps off the corner into the outline's angle, an
            // inner point of the element it reaches: twice the tolerance
            // away, so that the boundary does not take it back, and off an
            // edge it would land on (a step along a line of the surface).
            const Qmfoot g = qmevalsrf(s, q + 2.0 * cuttol * d, cuttol);
            if (g.status == 0 && g.elem >= 0) {
              r.loc[at(i)] = g.elem, q = g.p, stepped = true;
              psurfnudge(s, g.elem, q, qmset.qmreltol);
            }
          }
          if (!stepped) edgeslide(q, s.pos(a), s.pos(bb), cuttol);
        }
      } else {
        hxint e = f.elem;
        q = f.p;
        psurfnudge(s, e, q, qmset.qmreltol);
        // A point on an edge or at a corner of its element (one the nudge
        // moved) goes into the element that the outline's angle at it
        // opens into, so that the outline does not step out of that angle
        // and back at the point.
        const Vec3 a = line[at((i + n - 1) % n)] - P, b = line[at((i + 1) % n)] - P;
        if (norm2(q - f.p) > 0.0 && norm2(a) > 0.0 && norm2(b) > 0.0 && norm(unit(a) + unit(b)) > 1e-3) {
          double emin = 0.0, cmax = 0.0;
          elemsize(s, e, emin, cmax);
          const double reach = 1e-3 * std::max(qmset.qmreltol * emin, 1e-5 * cmax);
          const Qmfoot g = qmevalsrf(s, f.p + reach * unit(unit(a) + unit(b)), cuttol);
          if (g.status == 0 && g.elem >= 0 && g.elem != e) {
            e = g.elem, q = g.p;
            psurfnudge(s, e, q, qmset.qmreltol);
          }
        }
        r.loc[at(i)] = e;
      }
      r.pts[at(i)] = q;
      dist[at(k)][at(i)] = norm(P - q);
    }
  }
  double hmax = 0.0;
  for (const Qmpsurf& s : list) hmax = std::max(hmax, s.hedge);
  const double shift = hmax * qmset.qmreltol;
  for (hxint i = 0; i < n; ++i) {
    std::vector<hxint> cand;
    double dmin = 1e18;
    for (hxint k = 0; k < ns; ++k)
      if (rows[at(k)].loc[at(i)] != -1) cand.push_back(k), dmin = std::min(dmin, dist[at(k)][at(i)]);
    if (cand.size() > 1) {
      const double threshold = 10.0 * std::max(dmin, cuttol);
      std::vector<hxint> keep;
      for (const hxint k : cand) {
        if (dist[at(k)][at(i)] > threshold) {
          rows[at(k)].loc[at(i)] = -1;
          rows[at(k)].pts[at(i)] = line[at(i)];
        } else {
          keep.push_back(k);
        }
      }
      cand = std::move(keep);
    }
    if (cand.size() == 1) line[at(i)] = rows[at(cand[0])].pts[at(i)];
    if (cand.size() < 3) continue;
    // Claimed by three or more: unless all of them hold it on their
    // boundary, or none on an interior edge, it is placed from the first
    // trial point that no surface puts on an interior edge.
    const hxint onbnd = static_cast<hxint>(
        std::count_if(cand.begin(), cand.end(), [&](hxint k) { return rows[at(k)].loc[at(i)] == -2; }));
    if (onbnd == static_cast<hxint>(cand.size())) continue;
    bool onedge = false;
    for (const hxint k : cand)
      if (rows[at(k)].loc[at(i)] >= 0 && psurfonedge(list[at(k)], rows[at(k)].pts[at(i)], cuttol)) onedge = true;
    if (!onedge) continue;
    bool placed = false;
    for (const hxint k : cand) {
      if (placed) break;
      Vec3 t[2];
      if (rows[at(k)].loc[at(i)] == -2)
        bndtrialpts(list[at(k)], rows[at(k)].pts[at(i)], shift, t[0], t[1]);
      else
        edgetrialpts(list[at(k)], rows[at(k)].pts[at(i)], cuttol, shift, t[0], t[1]);
      for (const Vec3 T : t) {
        std::vector<hxint> code(at(ns));
        std::vector<Vec3> pt(at(ns));
        std::vector<double> dd(at(ns));
        bool rejected = false;
        for (hxint m = 0; m < ns && !rejected; ++m) {
          const Qmfoot f = qmevalsrf(list[at(m)], T, cuttol);
          if (f.status == 0 && f.elem >= 0 && psurfonedge(list[at(m)], f.p, cuttol)) {
            rejected = true;
            break;
          }
          if (f.status == -1 || f.elem < 0) {
            code[at(m)] = -1, pt[at(m)] = T;
          } else {
            code[at(m)] = f.status == 1 ? -2 : f.elem, pt[at(m)] = f.p;
          }
          dd[at(m)] = norm(pt[at(m)] - T);
        }
        if (rejected) continue;
        for (hxint m = 0; m < ns; ++m) {
          rows[at(m)].loc[at(i)] = code[at(m)];
          rows[at(m)].pts[at(i)] = pt[at(m)];
          dist[at(m)][at(i)] = dd[at(m)];
        }
        placed = true;
        break;
      }
    }
  }
  return rows;
}

}  // namespace hx
