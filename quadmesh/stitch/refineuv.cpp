// The parameter-plane refinement: see refineuv.h.
#include "quadmesh/stitch/refineuv.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

double uvlen(const Grnode* a, const Grnode* b) { return std::hypot(a->u - b->u, a->v - b->v); }

double edgelen(const Grelem* e, hxint k) {
  return uvlen(e->corner[at(k % e->nside)], e->corner[at((k + 1) % e->nside)]);
}

Grnode* midpoint(const Qmpsurf& s, Elemgraph& g, Grnode* a, Grnode* b) {
  Grnode* m = g.newnode();
  m->u = 0.5 * (a->u + b->u), m->v = 0.5 * (a->v + b->v);
  m->p = qmsrfproj2(s, m->u, m->v);
  m->from = {a, b};
  return m;
}

// Twice the area of the polygon of corners c along n.
template <class Corner>
double turnedarea(hxint n, Corner c, Vec3 normal) {
  Vec3 sum{};
  for (hxint k = 0; k < n; ++k) sum = sum + cross(c(k), c((k + 1) % n));
  return dot(sum, normal);
}

// Whether element e turns every corner in space the way the surface's
// element under its centre turns about the surface's normal there. A
// midpoint lies where the disk map puts the middle of its edge in the disk,
// which, where the map is stretched unevenly, can lie far from the middle
// of the edge in space: a corner of an element made of such points can
// turn past straight (a concave corner of the outline, bent in the network
// by the normal of the element at its foot, taken for a convex one), or
// the element over.
bool soundinspace(const Qmpsurf& s, const Grelem& e) {
  const hxint n = e.nside;
  const auto corner = [&](hxint k) { return e.corner[at(k)]->p; };
  Vec3 c{};
  for (hxint k = 0; k < n; ++k) c = c + corner(k);
  c = (1.0 / double(n)) * c;
  Vec3 foot{}, normal{};
  qmprojsrf(s, c, foot, normal);
  const Qmfoot f = qmevalsrf(s, c, 0.0);
  if (f.elem < 0) return true;
  const auto own = s.corners(f.elem);
  const double sense = turnedarea(s.sides(f.elem), [&](hxint k) { return s.pos(own[at(k)]); }, normal);
  if (!(sense != 0.0)) return true;
  for (hxint k = 0; k < n; ++k) {
    const Vec3 a = corner((k + n - 1) % n), b = corner(k), d = corner((k + 1) % n);
    if (!(dot(cross(b - a, d - b), normal) * sense > 0.0)) return false;
  }
  return true;
}

// The midpoints at the corners of elements not sound in space put at the
// middle of their edges on the surface, the midpoints their edges end at
// first, each once, until every element is sound or no corner of one that
// is not is left to move: where the disk map is even, the surface keeps the
// points of its disk's midpoints.
void soundsplits(const Qmpsurf& s, Elemgraph& g) {
  std::vector<const Grnode*> moved;
  bool again = false;
  const auto place = [&](auto&& self, Grnode* m) -> void {
    if (m->from[0] == nullptr || std::find(moved.begin(), moved.end(), m) != moved.end()) return;
    moved.push_back(m);
    for (Grnode* f : m->from) self(self, f);
    Vec3 normal{};
    qmprojsrf(s, 0.5 * (m->from[0]->p + m->from[1]->p), m->p, normal);
    again = true;
  };
  do {
    again = false;
    for (Grelem& e : g.elems)
      if (e.nside != 0 && !soundinspace(s, e))
        for (hxint k = 0; k < e.nside; ++k) place(place, e.corner[at(k)]);
  } while (again);
}

// Element x's link to from now leads to to; with no such link a
// quadrilateral's fourth is written (a triangle has none).
void relink(Grelem* x, const Grelem* from, Grelem* to) {
  if (x == nullptr) return;
  for (hxint k = 0; k < x->nside; ++k)
    if (x->nbr[at(k)] == from) {
      x->nbr[at(k)] = to;
      return;
    }
  if (x->nside == 4) x->nbr[3] = to;
}

void setelem(Grelem* e, std::array<Grnode*, 4> c, std::array<Grelem*, 4> n, hxint nside) {
  e->nside = nside, e->corner = c, e->nbr = n;
  if (nside == 3) e->corner[3] = nullptr, e->nbr[3] = nullptr;
}

}  // namespace

void qmsplitprop(double h, const Qmpsurf& s, Elemgraph& g, Grelem*& E, Grelem*& L, Grelem*& R, hxint& k,
                 Grnode*& N, hxint fresh) {
  Grelem* old = E;
  const hxint n = old->nside;
  const auto c = [&](hxint i) { return old->corner[at(i % n)]; };
  const auto nb = [&](hxint i) { return old->nbr[at(i % n)]; };
  hxint m = k + 2;
  if (n == 3) {
    const hxint i1 = (k + 1) % 3, i2 = (k + 2) % 3;
    const double l1 = edgelen(old, i1), l2 = edgelen(old, i2);
    m = l1 > l2 || (l1 == l2 && i1 < i2) ? k + 1 : k + 2;
  }
  Grelem* F = nb(m);
  Grelem* P1 = g.newelem(fresh);
  Grelem* P2 = g.newelem(fresh);
  if (edgelen(old, m) > h) {
    Grnode* N2 = midpoint(s, g, c(m), c(m + 1));
    if (n == 3 && m == k + 1) {
      setelem(P1, {c(k), N, N2, c(k + 2)}, {L, P2, F, nb(k + 2)}, 4);
      setelem(P2, {N, c(k + 1), N2, nullptr}, {R, F, P1, nullptr}, 3);
      relink(nb(k + 2), old, P1);
    } else if (n == 3) {
      setelem(P1, {c(k), N, N2, nullptr}, {L, P2, F, nullptr}, 3);
      setelem(P2, {N, c(k + 1), c(k + 2), N2}, {R, nb(k + 1), F, P1}, 4);
      relink(nb(k + 1), old, P2);
    } else {
      setelem(P1, {c(k), N, N2, c(k + 3)}, {L, P2, F, nb(k + 3)}, 4);
      setelem(P2, {N, c(k + 1), c(k + 2), N2}, {R, nb(k + 1), F, P1}, 4);
      relink(nb(k + 1), old, P2);
      relink(nb(k + 3), old, P1);
    }
    N = N2;
    if (F == nullptr) {
      k = -1, E = nullptr;
    } else {
      hxint j = 0;
      while (j < F->nside && F->nbr[at(j)] != old) ++j;
      if (j < F->nside) {
        F->nbr[at(j)] = nullptr;
        k = j, E = F;
      } else {
        k = -1, E = nullptr;  // F does not lead back: the split ends here
      }
    }
  } else {
    if (n == 3) {
      setelem(P1, {c(k), N, c(k + 2), nullptr}, {L, P2, nb(k + 2), nullptr}, 3);
      setelem(P2, {N, c(k + 1), c(k + 2), nullptr}, {R, nb(k + 1), P1, nullptr}, 3);
      relink(nb(k + 1), old, P2);
      relink(nb(k + 2), old, P1);
    } else {
      setelem(P1, {c(k), N, c(k + 2), c(k + 3)}, {L, P2, nb(k + 2), nb(k + 3)}, 4);
      setelem(P2, {N, c(k + 1), c(k + 2), nullptr}, {R, nb(k + 1), P1, nullptr}, 3);
      relink(nb(k + 1), old, P2);
      relink(nb(k + 2), old, P1);
      relink(nb(k + 3), old, P1);
    }
    E = nullptr, k = -1, N = nullptr;
  }
  relink(L, old, P1);
  relink(R, old, P2);
  L = P1, R = P2;
  Elemgraph::release(old);
}

void qmrefineuv(const Qmpsurf& s, Elemgraph& g, hxint& nnode, hxint& ntri, hxint& nquad) {
  if (g.entry == nullptr || s.nbnd < 1 || s.u.size() < at(s.nbnd) || s.v.size() < at(s.nbnd)) return;
  double small = 1e20;
  for (hxint i = 0; i < s.nbnd; ++i) {
    const hxint j = (i + 1) % s.nbnd;
    const double du = s.u[at(i)] - s.u[at(j)], dv = s.v[at(i)] - s.v[at(j)];
    small = std::min(small, du * du + dv * dv);
  }
  // The spacing of nbnd points spread evenly round the unit circle bounds
  // the threshold, and stands for it when two boundary nodes coincide.
  const double even = 6.28318 / static_cast<double>(s.nbnd);
  double h = small > 0.0 ? 2.0 * std::sqrt(small) : even;
  if (even < h) h = even;
  std::vector<Grelem*> stack;
  hxint p = -2;
  while (ntri + nquad < qmrefinecap) {
    p = -3 - p;
    double longest = -1.0;
    Grelem* emax = nullptr;
    hxint kmax = 0;
    stack.assign(1, g.entry);
    g.entry->tag = -3 - p;
    while (!stack.empty()) {
      Grelem* e = stack.back();
      stack.pop_back();
      for (hxint k = 0; k < e->nside; ++k) {
        Grelem* f = e->nbr[at(k)];
        if (f != nullptr && f->tag == p) f->tag = -3 - p, stack.push_back(f);
        const double l = edgelen(e, k);
        if (l > longest) longest = l, emax = e, kmax = k;
      }
    }
    if (!(longest > h) || emax == nullptr) break;
    // The elements the splits make are not yet visited by the next sweep.
    const hxint fresh = -3 - p;
    Grnode* N = midpoint(s, g, emax->corner[at(kmax)], emax->corner[at((kmax + 1) % emax->nside)]);
    ++nnode;
    Grelem* F = emax->nbr[at(kmax)];
    Grelem* first = emax;
    Grelem *L = nullptr, *R = nullptr;
    hxint k = kmax;
    Grnode* N0 = N;
    const auto step = [&](Grelem*& E) {
      Grelem* was = E;
      qmsplitprop(h, s, g, E, L, R, k, N, fresh);
      if (g.entry == was) g.entry = L;
      if (N == nullptr)
        ++ntri;
      else
        ++nnode, ++nquad;
    };
    Grelem* E = first;
    step(E);
    L->nbr[0] = F, R->nbr[0] = F;
    hxint j = 0;
    while (F != nullptr && j < F->nside && F->nbr[at(j)] != first) ++j;
    if (F != nullptr && j < F->nside) {
      F->nbr[at(j)] = nullptr;
      Grelem *L2 = R, *R2 = L, *FE = F;
      hxint kf = j;
      Grnode* NF = N0;
      qmsplitprop(1e18, s, g, FE, L2, R2, kf, NF, fresh);
      if (g.entry == F) g.entry = L2;
      ++ntri;
    }
    // A carried-on split that met the closed element ends there.
    while (E != nullptr && E->nside != 0) step(E);
  }
}

Qmpsurf qmrefinesurf(const Qmpsurf& s) {
  if (s.nelem() < 1) return s;
  Elemgraph g = qmtograph(s);
  hxint n = s.nnode, t = s.ntri, q = s.nquad;
  qmrefineuv(s, g, n, t, q);
  soundsplits(s, g);
  std::optional<Qmpsurf> r = qmfromgraph(g, s.id, n, t, q);
  return r ? *std::move(r) : s;
}

}  // namespace hx
