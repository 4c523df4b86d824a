// The trimming of a polygon surface along its cut list: see psurftrim.h.
#include "quadmesh/cut/psurftrim.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

#include "core/vecops.h"
#include "input/message.h"
#include "quadmesh/cut/extract.h"
#include "quadmesh/cut/polytri.h"
#include "quadmesh/cut/segexit.h"
#include "quadmesh/qmfault.h"
#include "quadmesh/stitch/bndsplit.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The digits in these names are the kinds' numbers in the cut list. Kinds 2, 3 and 4 are the
// points that become nodes of the cut and get an id and a cut index; a taken point (6) gets
// neither unless it is turned back into a boundary point.
bool kind23(const Cutpt* c) { return c->kind == cutkind::inside || c->kind == cutkind::onedge; }
bool kind234(const Cutpt* c) { return kind23(c) || c->kind == cutkind::boundary; }
bool kind46(const Cutpt* c) { return c->kind == cutkind::boundary || c->kind == cutkind::taken; }

// Records the fault and returns false, so that a caller can give up in a single return statement.
bool fail6() {
  qmfault("the trimming of the surface along the outline lost its way");
  return false;
}

// The first sub-triangle of a depth-first walk from start (through links
// to members of in only, when given) holding the edge a-b; k its edge.
Subtri* findedge(Subtri* start, hxint a, hxint b, hxint& k, const std::unordered_set<Subtri*>* in) {
  k = -1;
  if (start == nullptr) return nullptr;
  // Links run both ways, so a sub-triangle is marked as seen when it is pushed; otherwise the walk
  // would circle between neighbours.
  std::unordered_set<Subtri*> seen{start};
  std::vector<Subtri*> stack{start};
  while (!stack.empty()) {
    Subtri* t = stack.back();
    stack.pop_back();
    for (int e = 0; e < 3; ++e) {
      const hxint p = t->node[e], q = t->node[(e + 1) % 3];
      if ((p == a && q == b) || (p == b && q == a)) {
        k = e;
        return t;
      }
    }
    for (Subtri* n : t->nbr)
      if (n != nullptr && (in == nullptr || in->count(n) != 0) && seen.insert(n).second) stack.push_back(n);
  }
  return nullptr;
}

// The edge of t running from node b to node a; -1 for none.
int edgefromto(const Subtri* t, hxint b, hxint a) {
  // Two neighbours of the same orientation run along their shared edge in opposite directions, so
  // the edge a to b of one is looked for as b to a in the other.
  for (int m = 0; m < 3; ++m)
    if (t->node[m] == b && t->node[(m + 1) % 3] == a) return m;
  return -1;
}

// The corner pair (k, k + 1) of element corners c holding the nodes of an
// exit; -1 for none.
hxint cornerpair(std::span<const hxint> c, hxint p, hxint q) {
  const hxint m = static_cast<hxint>(c.size());
  // The last corner pairs with the first: in a quadrilateral, k = 3 stands for the edge from
  // corner 3 to corner 0.
  for (hxint k = 0; k < m; ++k) {
    const hxint a = c[at(k)], b = c[at((k + 1) % m)];
    if ((a == p && b == q) || (a == q && b == p)) return k;
  }
  return -1;
}

// What the steps of one trimming share. The list head and the table of sub-triangles are
// references to the caller's own, so points inserted and elements split here are seen by the later
// steps.
struct Trim {
  const Qmpsurf& s;
  Cutarena& arena;
  Cutpt*& head;
  std::vector<Subtri*>& subtab;
  // The list ends in null but is read as a closed outline: the last point is followed by the head.
  Cutpt* succ(Cutpt* c) const { return c->next != nullptr ? c->next : head; }

  // The element e cut along the path into two polygons.
  bool fresh(hxint e, const std::vector<Cutpt*>& path, Vec3 normal) {
    const auto c = s.corners(e);
    const hxint m = static_cast<hxint>(c.size());
    Cutpt* P = path.front();
    Cutpt* R = path.back();
    // The distance of a point from edge k of e.
    const auto fromedge = [&](Vec3 p, hxint k) {
      const Vec3 a = s.pos(c[at(k)]), b = s.pos(c[at((k + 1) % m)]);
      // The first segment has p as both ends, so the result is the distance of a point from the
      // edge.
      return segdist(p.x, p.y, p.z, p.x, p.y, p.z, a.x, a.y, a.z, b.x, b.y, b.z);
    };
    const auto exitpair = [&](Cutpt* at0, Vec3 a) -> hxint {
      // The segment runs from the neighbouring path point a through the end point to as far again
      // beyond it, so the edge sought is crossed about halfway along and not at an end, where
      // rounding could lose it.
      const Vec3 b = 2.0 * at0->p - a;
      Segexit x;
      // The result -2 means that elemexit has failed and -1 that no usable edge was found; only
      // the second case goes on to fail6 below.
      if (!elemexit(s, e, 1, a, b, -1, -1, x)) return -2;
      if (x.flag != 0 || x.first < 0) return -1;
      const hxint k = cornerpair(c, x.first, x.second);
      // A point of the cut on an edge of e, its edge on record, just beside
      // a corner: the segment's line may cross the other edge at that
      // corner first, a little outside e. The edge the point lies on holds.
      if (at0->kind == cutkind::onedge || at0->kind == cutkind::boundary) {
        const hxint r = cornerpair(c, at0->na, at0->nb);
        if (r >= 0 && r != k && k >= 0 && fromedge(at0->p, r) < fromedge(at0->p, k)) return r;
      }
      return k;
    };
    // A path of two points has no inner point to aim from, so the middle of its segment stands in
    // for one.
    const Vec3 mid = 0.5 * (P->p + R->p);
    const hxint i0 = exitpair(P, path.size() > 2 ? path[1]->p : mid);
    const hxint j0 = exitpair(R, path.size() > 2 ? path[path.size() - 2]->p : mid);
    if (i0 == -2 || j0 == -2) return false;
    if (i0 < 0 || j0 < 0) return fail6();
    const hxint i1 = (i0 + 1) % m, j1 = (j0 + 1) % m;
    std::vector<hxint> X, Y;
    // X takes the path forwards and Y takes it backwards, so both polygons keep the orientation of
    // the element. In a quadrilateral with P on edge 0 and R on edge 2, X is P..R, c3, c0 and Y is
    // c1, c2, R..P.
    for (const Cutpt* q : path) X.push_back(q->id);
    const auto run = [&](std::vector<hxint>& poly, hxint from, hxint to) {
      for (hxint k = from;; k = (k + 1) % m) {
        poly.push_back(c[at(k)]);
        if (k == to) break;
      }
    };
    // With both ends on one edge, one polygon takes all the corners and the other is the path
    // alone. If P is nearer corner i0, the edge reads i0, P, R, i1, so the forward path X goes on
    // from R to i1 and round to i0. A path without an inner point leaves the other polygon two
    // corners, which is refused below.
    if (i0 == j0) {
      const double d1 = norm2(s.pos(c[at(i0)]) - P->p), d2 = norm2(s.pos(c[at(i0)]) - R->p);
      run(d1 < d2 ? X : Y, i1, i0);
    } else {
      run(X, j1, i0);
      run(Y, i1, j0);
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it) Y.push_back((*it)->id);
    if (X.size() < 3 || Y.size() < 3) {
      qmfault("a piece trimmed off the surface has fewer than three corners along the outline");
      return false;
    }
    Subtri *cx = nullptr, *cy = nullptr;
    hxint nx = 0, ny = 0;
    if (!qmpolytri(s, arena, head, X, normal, cx, nx) || !qmpolytri(s, arena, head, Y, normal, cy, ny)) return false;
    Subtri* chain = cx != nullptr ? cx : cy;
    if (cx != nullptr) {
      // The triangles of a polygon come as a chain through nbr[0]. The second chain is hung on the
      // end of the first, and qmtrilink gets the joined chain with the total count; walk later
      // reads nbr[k] as the neighbour across the edge from node k to node k + 1.
      Subtri* t = cx;
      while (t->nbr[0] != nullptr) t = t->nbr[0];
      t->nbr[0] = cy;
    }
    subtab[at(e)] = chain;
    qmtrilink(chain, nx + ny);
    return true;
  }

  // The path from P to R followed through the sub-triangles of split
  // element e, each one it crosses replaced by its two halves.
  bool walk(hxint e, Cutpt* P, Cutpt* R, Vec3 normal, hxint cap) {
    Cutpt* cur = P;
    // Negative codes name edges: -1, -2 and -3 are edges 0, 1 and 2. The same code serves for
    // exit.
    hxint entry = 0;
    Subtri* t = qmtrinearest(s, subtab[at(e)], entry, P->p);
    Subtri *lp = nullptr, *lq = nullptr;
    hxint klp = -1, klq = -1;
    for (hxint step = 0; t != nullptr && cur != R; ++step) {
      // Bounds the walk, so that a list that never reaches R ends in a fault and not in an endless
      // loop.
      if (step > cap) return fail6();
      Cutpt* prev = cur;
      Vec3 k[3];
      for (int q = 0; q < 3; ++q) k[q] = cornerpos(s, *t, q);
      hxint exit = 0;
      // Moves cur to the point where the list leaves t, which may be a new point inserted into the
      // list on the exit edge. Points inside t are passed over here, which is why walk needs only
      // P and R.
      if (!subtriwalk(*t, k, head, prev, arena, entry, exit, cur, &s)) return false;
      Subtri* ns = nullptr;
      if (!qmtrisplit(s, arena, *t, head, prev, cur, entry, normal, exit, ns)) return false;
      // The new pieces are collected before they are joined to their surroundings. The searches
      // below stay within this set, so once links lead outwards they can't return an older
      // sub-triangle with the same edge.
      const std::vector<Subtri*> members = subtriset(ns);
      const std::unordered_set<Subtri*> in(members.begin(), members.end());
      const int je = entry < 0 ? static_cast<int>(-entry - 1) : -1, jx = exit < 0 ? static_cast<int>(-exit - 1) : -1;
      // The piece that took over each edge of t the cut does not cross. The entry and exit edges
      // are left out: a cut point divides them, and they are joined through the pairs lp, lq and
      // L, L2.
      Subtri* r[3] = {nullptr, nullptr, nullptr};
      hxint rk[3] = {-1, -1, -1};
      for (int q = 0; q < 3; ++q)
        if (t->nbr[q] != nullptr && q != je && q != jx) r[q] = findedge(ns, t->node[q], t->node[(q + 1) % 3], rk[q], &in);
      Subtri *L = nullptr, *L2 = nullptr;
      hxint kl = -1, kl2 = -1;
      double d1 = 0.0, d2 = 0.0;
      if (jx >= 0) {
        const hxint cj = t->node[jx], cj1 = t->node[(jx + 1) % 3];
        // The list leaves by the edge it came in by, so prev and cur both lie on it. If prev is
        // nearer corner cj, the edge reads cj, prev, cur, cj1, and the parts still to be joined
        // are prev-cur and cur-cj1; otherwise they are cj-cur and cur-prev.
        if (entry == exit) {
          d1 = norm2(k[jx] - prev->p), d2 = norm2(k[jx] - cur->p);
          if (d1 < d2) {
            L = findedge(ns, prev->id, cur->id, kl, &in), L2 = findedge(ns, cj1, cur->id, kl2, &in);
          } else {
            L = findedge(ns, cj, cur->id, kl, &in), L2 = findedge(ns, prev->id, cur->id, kl2, &in);
          }
        } else {
          L = findedge(ns, cj, cur->id, kl, &in), L2 = findedge(ns, cj1, cur->id, kl2, &in);
        }
      }
      if (je >= 0) {
        // The previous step's pair joined to this one's halves.
        const auto join = [&](Subtri* x, hxint kx) {
          if (x == nullptr || kx < 0) return;
          hxint kt = -1;
          Subtri* T = findedge(ns, x->node[kx], x->node[(kx + 1) % 3], kt, &in);
          x->nbr[kx] = T != nullptr ? T : ns;
          if (T != nullptr) T->nbr[kt] = x;
        };
        join(lp, klp);
        join(lq, klq);
      }
      // The pair is replaced only after join has used the old one; the next step links these two
      // pieces to its own halves across the same edge.
      if (jx >= 0) lp = L, klp = kl, lq = L2, klq = kl2;
      // Neighbours across uncut edges still point at t, which is no longer part of the element, so
      // their links are turned to the pieces that replaced it, and back.
      for (int q = 0; q < 3; ++q) {
        if (r[q] == nullptr) continue;
        Subtri* nb = t->nbr[q];
        for (Subtri*& link : nb->nbr)
          if (link == t) link = r[q];
        r[q]->nbr[rk[q]] = nb;
      }
      Subtri* next = nullptr;
      hxint a = -1, b = -1;
      if (jx >= 0 && entry == exit) {
        const hxint cj = t->node[jx], cj1 = t->node[(jx + 1) % 3];
        hxint kn = -1;
        // When the list turns back, the sub-triangle beyond was already split at prev, so the one
        // wanted holds only the part of the edge from prev to the farther corner, the part that
        // cur lies on.
        next = d1 < d2 ? findedge(t, cj1, prev->id, kn, nullptr) : findedge(t, cj, prev->id, kn, nullptr);
        a = d1 < d2 ? prev->id : cj, b = d1 < d2 ? cj1 : prev->id;
      } else if (jx >= 0) {
        next = t->nbr[jx];
        a = t->node[jx], b = t->node[(jx + 1) % 3];
      }
      if (next != nullptr) {
        const int m = edgefromto(next, b, a);
        if (m < 0) return fail6();
        entry = -(m + 1);
      }
      // The table must name a live sub-triangle, since later walks, the labelling and the
      // extraction all start from it.
      subtab[at(e)] = ns;
      t = next;
    }
    return true;
  }
};

}  // namespace

bool psurftrim(const Qmpsurf& s, hxint self, Cutarena& arena, Cutpt*& head, double trimtol,
               std::vector<Qmpsurf>& pieces) {
  pieces.clear();
  if (head == nullptr) return true;
  const hxint nn = s.nnode;
  // New nodes are numbered from nn on, so an id below nn is never that of a cut point; the tests
  // on p->id and c->id below rest on this.
  arena.nodecount = nn;
  std::vector<Subtri*> subtab(at(s.nelem()), nullptr);
  Trim tr{s, arena, head, subtab};
  hxint looped = 0;
  if (!qmloopsplit(s, arena, head, subtab, looped)) return false;
  if (looped == 0) {
    // The start point: the first point of kind 3, 4 or 6.
    Cutpt* f = head;
    Cutpt* before = nullptr;
    while (f != nullptr && (f->kind == cutkind::off || f->kind == cutkind::inside)) before = f, f = f->next;
    if (f == nullptr) return true;
    if (f != head) {
      // The list is closed into a ring and opened again before f: A B C D with C the first such
      // point becomes C D A B. Starting on an edge keeps any run of inside points whole within one
      // path.
      lastpt(head)->next = head;
      before->next = nullptr;
      head = f;
    }
    if (head->next == nullptr) return true;
    std::vector<Cutpt*> v;
    for (Cutpt* c = head; c != nullptr; c = c->next) v.push_back(c);
    const std::size_t n = v.size();
    // Boundary runs owned here: their inner boundary points taken off.
    if (n > 2)
      for (std::size_t q = 1; q <= n; ++q) {
        Cutpt* p1 = v[q % n];
        Cutpt* p0 = v[(q - 1) % n];
        Cutpt* p2 = v[(q + 1) % n];
        Cutpt* p3 = v[(q + 2) % n];
        if (!kind46(p1) || !kind46(p2) || p1->owner != self) continue;
        if (p2->kind == cutkind::boundary && p3->kind > 3) p2->kind = cutkind::taken;
        if (p1->kind == cutkind::boundary && p0->kind > 3) p1->kind = cutkind::taken;
      }
    // The midpoint of one chord between boundary points.
    if (v.back()->kind > cutkind::boundary)
      for (Cutpt* p = head; p != nullptr && p->next != nullptr; p = p->next) {
        Cutpt* r = p->next;
        if (p->kind != cutkind::boundary || r->kind != cutkind::boundary || tr.succ(r)->kind <= cutkind::boundary)
          continue;
        // The main loop cuts only segments with an inside or on-edge point at one end. The
        // inserted inside point makes it cut this chord, which it would otherwise pass over as
        // lying on the boundary.
        Cutpt* m = arena.newpt();
        m->kind = cutkind::inside, m->p = 0.5 * (p->p + r->p), m->elem = p->elem, m->next = r;
        p->next = m;
        break;
      }
    for (Cutpt* c = head; c != nullptr; c = c->next)
      if (kind234(c)) c->id = arena.nodecount++;
    // The elements split at the boundary points next to the surface's
    // outside.
    v.clear();
    // Collected again, because the midpoint may have been inserted since.
    for (Cutpt* c = head; c != nullptr; c = c->next) v.push_back(c);
    const std::size_t nv = v.size();
    for (std::size_t q = 1; q <= nv; ++q) {
      Cutpt* p = v[q % nv];
      const Cutpt* qq = v[(q - 1) % nv];
      const Cutpt* r = v[(q + 1) % nv];
      // Only a point with an off point beside it and no inside or on-edge neighbour is handled: no
      // path of the main loop ends there, so its element would otherwise stay whole.
      if (!kind46(p) || (qq->kind != cutkind::off && r->kind != cutkind::off) || qq->kind <= 3 || r->kind <= 3) continue;
      if (p->na < 0 || p->nb < 0 || p->na >= nn || p->nb >= nn) continue;
      // Points near a node of their edge are passed over, as a split there would leave a sliver.
      // With trimtol 0.001, the point must be at least 0.003 from both nodes.
      if (norm(p->p - s.pos(p->na)) < 3.0 * trimtol || norm(p->p - s.pos(p->nb)) < 3.0 * trimtol) continue;
      // A taken point was given no id above, so it gets one as it becomes a boundary point again;
      // without it the numbering check below would fail.
      p->kind = cutkind::boundary;
      if (p->id < nn) p->id = arena.nodecount++;
      const hxint e = p->elem;
      if (e < 0 || e >= s.nelem()) return fail6();
      if (subtab[at(e)] != nullptr) continue;
      const auto c = s.corners(e);
      const hxint m = static_cast<hxint>(c.size());
      hxint k = -1;
      for (hxint j = 0; j < m; ++j)
        if ((c[at(j)] == p->na && c[at((j + 1) % m)] == p->nb) || (c[at(j)] == p->nb && c[at((j + 1) % m)] == p->na))
          k = j;
      if (k < 0) return fail6();
      const hxint a = c[at(k)], b = c[at((k + 1) % m)], cc = c[at((k + 2) % m)], id = p->id;
      const auto tri = [&](hxint x, hxint y, hxint z) {
        Subtri* t = arena.newtri();
        t->node[0] = x, t->node[1] = y, t->node[2] = z;
        for (int w = 0; w < 3; ++w)
          if (t->node[w] == id) t->pt[w] = p;
        return t;
      };
      if (m == 3) {
        Subtri* t1 = tri(a, id, cc);
        Subtri* t2 = tri(id, b, cc);
        // The links are set by hand: nbr[1] of t1 and nbr[2] of t2 both lie across the edge from
        // the new point to the opposite corner.
        t1->nbr[1] = t2, t2->nbr[2] = t1;
        subtab[at(e)] = t1;
      } else {
        const hxint d = c[at((k + 3) % 4)];
        Subtri* t1 = tri(a, id, d);
        Subtri* t2 = tri(id, cc, d);
        Subtri* t3 = tri(id, b, cc);
        t1->nbr[1] = t2, t2->nbr[2] = t1;
        t2->nbr[0] = t3, t3->nbr[2] = t2;
        subtab[at(e)] = t1;
      }
    }
    // The segments of the cut through the elements.
    hxint length = 0;
    for (Cutpt* c = head; c != nullptr; c = c->next) ++length;
    // A list of 8 points on 20 elements gives a limit of 10 * 28 + 1000 = 1280 steps.
    const hxint cap = 10 * (length + s.nelem()) + 1000;
    Cutpt* P = head;
    for (hxint step = 0;; ++step) {
      if (step > cap) return fail6();
      Cutpt* R = tr.succ(P);
      if (kind23(P) || kind23(R)) {
        std::vector<Cutpt*> path{P};
        // Inside points are gathered until the list meets an edge again, so that one path crosses
        // exactly one element, the one its inside points name.
        hxint e = -1, inner = 0;
        while (R->kind == cutkind::inside && R != P && inner <= length) {
          e = R->elem;
          path.push_back(R);
          ++inner;
          R = tr.succ(R);
        }
        path.push_back(R);
        // Without inside points, the element is the one both ends share. A boundary point names it
        // directly; for P between elements 7 and 9 and R between 9 and 12, element 7 does not
        // match R, so 9 is taken.
        if (inner == 0) {
          if (P->kind == cutkind::boundary)
            e = P->elem;
          else if (R->kind == cutkind::boundary)
            e = R->elem;
          else if (P->elem == R->elem || P->elem == R->elem2)
            e = P->elem;
          else
            e = P->elem2;
        }
        if (e < 0 || e >= s.nelem()) return fail6();
        const auto c = s.corners(e);
        const Vec3 c0 = s.pos(c[0]), c1 = s.pos(c[1]);
        // Not of unit length, and directed against the corner order: corners (0,0), (1,0), (1,1),
        // (0,1) give (0,0,-1).
        const Vec3 normal = cross(c0 - c1, s.pos(c[c.size() == 3 ? 2 : 3]) - c1);
        // The first path through an element divides the whole element; later ones must follow the
        // sub-triangles already there.
        if (subtab[at(e)] == nullptr) {
          if (!tr.fresh(e, path, normal)) return false;
        } else if (!tr.walk(e, P, R, normal, cap)) {
          return false;
        }
      }
      P = R;
      if (P == head) break;
    }
  }
  // The cut indices, from count - 1 at the head down to 0.
  hxint count = 0;
  // Counted only now, because the walks may have inserted points.
  for (Cutpt* c = head; c != nullptr; c = c->next) count += kind234(c) ? 1 : 0;
  // Maps a new node's id, less nn, to its cut index; -1 stays where no list point has that id.
  // With nn = 100 and ids 100, 101, 102 along the list, the table reads 2, 1, 0.
  std::vector<hxint> table(at(std::max<hxint>(arena.nodecount - nn, 0)), -1);
  hxint pos = count;
  for (Cutpt* c = head; c != nullptr; c = c->next) {
    if (!kind234(c)) continue;
    c->pos = --pos;
    if (c->id < nn || c->id >= arena.nodecount) {
      qmfault("a point of the outline is no node of the trimmed surface");
      return false;
    }
    table[at(c->id - nn)] = c->pos;
  }
  // Labelling needs the finished table, and the extraction comes after the labels. A null entry is
  // an element the cut left whole.
  for (hxint e = 0; e < s.nelem(); ++e)
    if (subtab[at(e)] != nullptr) qmtrisides(subtab[at(e)], nn, count, table, head);
  return extractpsurf(s, subtab, head, arena.nodecount, trimtol, pieces);
}

}  // namespace hx
