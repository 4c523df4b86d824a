// Polygon triangulation and sub-triangle splitting: see polytri.h.
#include "quadmesh/cut/polytri.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "input/message.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/qmfault.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// Angles (radians) that differ by no more than this are the same to the
// ear choice: far beyond the rounding of an angle, far below any
// difference of shape.
constexpr double earslack = 1e-9;

}  // namespace

bool qmpolytri(const Qmpsurf& s, Cutarena& arena, Cutpt* head, std::span<const hxint> poly, Vec3 normal,
               Subtri*& chain, hxint& n) {
  chain = nullptr;
  n = 0;
  const hxint m = static_cast<hxint>(poly.size());
  std::vector<Vec3> P(at(m));
  std::vector<Cutpt*> C(at(m), nullptr);
  for (hxint k = 0; k < m; ++k) {
    const hxint v = poly[at(k)];
    if (v < s.nnode) {
      P[at(k)] = s.pos(v);
      continue;
    }
    C[at(k)] = cutptof(head, v);
    if (C[at(k)] == nullptr) {
      qmfault("a corner of a polygon of the cut is no point of the outline");
      return false;
    }
    P[at(k)] = C[at(k)]->p;
  }
  std::vector<std::vector<hxint>> stack;
  stack.emplace_back();
  for (hxint k = 0; k < m; ++k) stack.back().push_back(k);
  while (!stack.empty()) {
    std::vector<hxint> V = std::move(stack.back());
    stack.pop_back();
    const hxint sz = static_cast<hxint>(V.size());
    if (sz < 3) continue;
    const auto node = [&](hxint i) { return poly[at(V[at(((i % sz) + sz) % sz)])]; };
    const auto pt = [&](hxint i) { return P[at(V[at(((i % sz) + sz) % sz)])]; };
    if (sz == 3) {
      const auto cut = [&](int i) { return C[at(V[at(i)])]; };
      if ((cut(0) != nullptr && (cut(0) == cut(1) || cut(0) == cut(2))) || (cut(1) != nullptr && cut(1) == cut(2)))
        continue;
      Subtri* t = arena.newtri();
      for (int k = 0; k < 3; ++k) t->node[k] = node(k), t->pt[k] = cut(k);
      t->nbr[0] = chain;
      chain = t;
      ++n;
      continue;
    }
    // The ear: the first triple with the smallest angle at its middle,
    // angles within rounding of the smallest (earslack) tied with it. The
    // corners of a net's cell and of an outline drawn square are right
    // angles but for rounding, and rounding decides nothing: the ear is the
    // same on a plane turned any way.
    std::vector<double> angle(at(sz), 8.0);
    double best = 8.0;
    for (hxint i = 0; i < sz; ++i) {
      const hxint a = node(i), b = node(i + 1), c = node(i + 2);
      if (a == b || b == c || a == c) continue;
      angle[at(i)] = qmangle(pt(i), pt(i + 1), pt(i + 2), normal);
      best = std::min(best, angle[at(i)]);
    }
    hxint ear = -1;
    for (hxint i = 0; i < sz; ++i)
      if (angle[at(i)] < 8.0 && angle[at(i)] <= best + earslack) {
        ear = i;
        break;
      }
    if (ear < 0) {
      qmfault("a polygon of the cut has no corner to cut off as a triangle");
      return false;
    }
    const Vec3 p0 = pt(ear), p1 = pt(ear + 1), p2 = pt(ear + 2);
    const hxint n0 = node(ear), n1 = node(ear + 1), n2 = node(ear + 2);
    double hmin = 1e300;
    for (hxint j = 0; j < sz; ++j) hmin = std::min(hmin, norm2(pt(j + 1) - pt(j)));
    const double h = hmin > 0.0 ? 0.5 * std::sqrt(hmin) : 0.0;
    // A vertex inside the ear by the signs wins over one that only lies
    // on its diagonal within the tolerance: in a sliver the tolerance
    // reaches a vertex in line with the ear's side beyond its end, and a
    // cut to it would run through that end.
    double nearest = 1e18, nearon = 1e18;
    hxint inside = -1, ondiag = -1;
    for (hxint k = 0; k < sz; ++k) {
      const hxint nk = node(k);
      if (nk == n0 || nk == n1 || nk == n2) continue;
      const Vec3 pk = pt(k);
      const double s1 = dot(cross(p1 - p0, pk - p0), normal);
      const double s2 = dot(cross(p2 - p1, pk - p1), normal);
      double s3 = dot(cross(p0 - p2, pk - p2), normal);
      bool tolerated = false;
      if (s1 <= 0.0 && s2 <= 0.0 && s3 > 0.0) {
        // On the ear's diagonal within a tolerance counts as inside.
        const Vec3 e = p0 - p2;
        const double l2 = norm2(e);
        const double t = l2 > 0.0 ? dot(pk - p2, e) / l2 : -1.0;
        if (t > 0.0 && t < 1.0) {
          const double l = std::sqrt(l2);
          const double tol = std::min(
              1e-4 * std::max({l, std::fabs(p0.x), std::fabs(p0.y), std::fabs(p0.z), std::fabs(p2.x), std::fabs(p2.y),
                               std::fabs(p2.z)}),
              h);
          // A point in line with a side of the ear beyond its end is
          // not on the diagonal: the split to it would run through that
          // end and outside the polygon.
          const auto through = [&](Vec3 q) {
            const Vec3 f = pk - p1;
            const double f2 = norm2(f);
            const double u = f2 > 0.0 ? dot(q - p1, f) / f2 : -1.0;
            return u > 0.0 && u < 1.0 && norm(p1 + u * f - q) <= tol;
          };
          if (norm(p2 + t * e - pk) <= tol && !through(p0) && !through(p2)) s3 = 0.0, tolerated = true;
        }
      }
      if (s1 <= 0.0 && s2 <= 0.0 && s3 <= 0.0) {
        const double d = norm2(pk - p1);
        if (tolerated) {
          if (d < nearon) nearon = d, ondiag = k;
        } else if (d < nearest) {
          nearest = d, inside = k;
        }
      }
    }
    if (inside < 0) inside = ondiag;
    const hxint a = inside >= 0 ? (ear + 1) % sz : ear;
    const hxint b = inside >= 0 ? inside : (ear + 2) % sz;
    std::vector<hxint> ab, ba;
    for (hxint i = a;; i = (i + 1) % sz) {
      ab.push_back(V[at(i)]);
      if (i == b) break;
    }
    for (hxint i = b;; i = (i + 1) % sz) {
      ba.push_back(V[at(i)]);
      if (i == a) break;
    }
    if (ab.size() < 3 || ba.size() < 3) {
      qmfault("a split of a polygon of the cut leaves fewer than three corners");
      return false;
    }
    stack.push_back(std::move(ab));
    stack.push_back(std::move(ba));
  }
  return true;
}

void qmedgerange(hxint a, hxint b, hxint& first, hxint& stop) {
  first = b < 0 ? (-b - 1 + 1) % 3 : (b + 1) % 3;
  stop = a < 0 ? (-a - 1 + 1) % 3 : a;
}

bool qmtrisplit(const Qmpsurf& s, Cutarena& arena, const Subtri& t, Cutpt* head, Cutpt* from, Cutpt* to,
                hxint entry, Vec3 normal, hxint exit, Subtri*& result) {
  result = nullptr;
  std::vector<hxint> path;
  bool reached = false;
  for (Cutpt* c = from; c != nullptr;) {
    path.push_back(c->id);
    if (c == to) {
      reached = true;
      break;
    }
    c = c->next != nullptr ? c->next : head;
    if (c == from) break;
  }
  if (!reached) {
    qmfault("a polygon of the cut does not reach its end along the outline");
    return false;
  }
  std::vector<hxint> X = path, Y(path.rbegin(), path.rend());
  const auto corners = [&](std::vector<hxint>& poly, hxint first, hxint stop) {
    for (hxint k = first; k != stop; k = (k + 1) % 3) poly.push_back(t.node[k]);
  };
  if (entry == exit && entry < 0) {
    const int j = static_cast<int>(-entry - 1);
    const Vec3 K = cornerpos(s, t, j);
    const double d1 = norm2(K - from->p), d2 = norm2(K - to->p);
    const auto three = [&](std::vector<hxint>& poly) {
      for (int q = 1; q <= 3; ++q) poly.push_back(t.node[(j + q) % 3]);
    };
    if (d1 < d2) three(X);
    if (d2 < d1) three(Y);
  } else {
    hxint first = 0, stop = 0;
    qmedgerange(entry, exit, first, stop);
    corners(X, first, stop);
    qmedgerange(exit, entry, first, stop);
    corners(Y, first, stop);
  }
  Subtri *cx = nullptr, *cy = nullptr;
  hxint nx = 0, ny = 0;
  if (!qmpolytri(s, arena, head, X, normal, cx, nx) || !qmpolytri(s, arena, head, Y, normal, cy, ny)) return false;
  Subtri* chain = cx;
  if (chain == nullptr) {
    chain = cy;
  } else {
    Subtri* e = chain;
    while (e->nbr[0] != nullptr) e = e->nbr[0];
    e->nbr[0] = cy;
  }
  qmtrilink(chain, nx + ny);
  result = chain;
  return true;
}

}  // namespace hx
