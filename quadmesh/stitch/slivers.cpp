// The removal of slivers from a cut sub-triangulation: see slivers.h.
#include "quadmesh/stitch/slivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "input/message.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/stitch/bndsplit.h"

namespace hx {

namespace {

// Takes needles out of the cut elements' triangle sets by rewiring neighbour links. rmvtrislivers
// walks a set from its entry in first, measures triangles of side -1 with qmtriaspect and hands a
// needle to Remover::remove, which either refuses it or changes the links around it. Passes share
// the links, the entries of first and the list of removed triples. Throughout, edge k of a
// triangle runs from corner k to corner k+1, and nbr[k] and oncut[k] belong to that edge.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// A corner of a sub-triangle: its node and, for a trimming point, its cut
// point.
struct Corner {
  hxint node = 0;
  Cutpt* pt = nullptr;
};

Corner cornerof(const Subtri* t, int k) { return {t->node[k], t->pt[k]}; }

// The corner of u that is x: the same cut point, else the same plain node
// (corner 2 when neither of the first two is).
int posin(const Subtri* u, Corner x) {
  // A plain x matches only a corner without a cut point, so a trimming point carrying the same
  // node number is passed over.
  for (int k = 0; k < 2; ++k)
    if (x.pt != nullptr ? u->pt[k] == x.pt : (u->pt[k] == nullptr && u->node[k] == x.node)) return k;
  // Corner 2 is returned unchecked, so x has to be a corner of u.
  return 2;
}

// Neighbours run along their shared edge in opposite directions, so x must be the corner where
// that edge starts in u's own order.
void setlink(Subtri* u, Corner x, Subtri* to) {
  if (u != nullptr) u->nbr[posin(u, x)] = to;
}

void dropline(Subtri* u, const Subtri* from) {
  if (u == nullptr) return;
  for (Subtri*& n : u->nbr)
    if (n == from) n = nullptr;
}

// The new triangle starts with mark2 at 1, as if already visited: the marking walk under way does
// not enter it, and the clearing walk resets it once it is linked into the element's set.
Subtri* maketri(Cutarena& arena, std::array<Corner, 3> c, std::array<Subtri*, 3> nbr, std::array<hxint, 3> mark,
                hxint side) {
  Subtri* t = arena.newtri();
  for (int k = 0; k < 3; ++k) t->node[k] = c[at(k)].node, t->pt[k] = c[at(k)].pt, t->nbr[k] = nbr[at(k)];
  for (int k = 0; k < 3; ++k) t->oncut[k] = mark[at(k)];
  t->side = side, t->mark2 = 1;
  return t;
}

Corner plain(Corner c) { return {c.node, nullptr}; }

struct Remover {
  const Qmpsurf& s;
  std::vector<Subtri*>& first;
  Cutpt* head;
  Cutarena& arena;
  std::vector<std::array<hxint, 3>> removed;

  // The path is a closed loop, so head follows the last point.
  Cutpt* succ(const Cutpt* p) const { return p->next != nullptr ? p->next : head; }
  bool consecutive(Corner a, Corner b) const {
    return a.pt != nullptr && b.pt != nullptr && (succ(a.pt) == b.pt || succ(b.pt) == a.pt);
  }
  // The triple matches in its three rotations but not reversed: 4, 7, 9 finds 7, 9, 4 and not 4,
  // 9, 7. This keeps a later flip from bringing back a triangle and removing it again.
  bool seen(const Subtri* t) const {
    for (const auto& r : removed)
      for (int k = 0; k < 3; ++k)
        if (r[0] == t->node[k] && r[1] == t->node[(k + 1) % 3] && r[2] == t->node[(k + 2) % 3]) return true;
    return false;
  }
  Vec3 pos(Corner c) const {
    if (c.pt != nullptr) return c.pt->p;
    return s.pos(c.node);
  }

  // One sliver t of element e removed; false when it stays.
  bool remove(hxint e, Subtri* t) {
    if (seen(t)) return false;
    hxint i0 = 0;
    (void)qmtriaspect(s, *t, i0);
    const int ia = static_cast<int>(i0), ib = (ia + 1) % 3, iq = (ia + 2) % 3;
    const Corner A = cornerof(t, ia), B = cornerof(t, ib), Q = cornerof(t, iq);
    // A long edge lying on the cut path has to stay, and removing t would take it out of the
    // triangulation.
    if (consecutive(A, B)) return false;
    const bool cbq = consecutive(B, Q), cqa = consecutive(Q, A);
    Subtri *nab = t->nbr[ia], *nbq = t->nbr[ib], *nqa = t->nbr[iq];
    if (nab != nullptr && nab->side != -1) return false;
    if (nab == nullptr && ((nbq == nullptr && cbq) || (nqa == nullptr && cqa))) return false;
    if (nab != nullptr && nbq == nullptr && nqa == nullptr && (cbq || cqa)) return false;
    const auto replacefirst = [&](Subtri* to) {
      if (first[at(e)] == t) first[at(e)] = to;
    };
    if (nab != nullptr) {
      // In nab the long edge runs from B to A, so corner j is B, j1 is A and j2 is D, and edge j1
      // is A-D.
      const int j = posin(nab, B), j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const Corner D = cornerof(nab, j2);
      constexpr double pi = 3.141592654;
      const Vec3 pa = pos(A), pb = pos(B), pd = pos(D), pq = pos(Q);
      const double a1 = qmangle(pb, pa, pd, Vec3{}), a2 = qmangle(pb, pa, pq, Vec3{});
      const double b1 = qmangle(pa, pb, pd, Vec3{}), b2 = qmangle(pa, pb, pq, Vec3{});
      // The flip swaps diagonal A-B for Q-D, which lies inside the quadrilateral only if the
      // angles at A and at B each add up to less than pi.
      if (a1 + a2 >= pi || b1 + b2 >= pi) return false;
      // nad and the oncut mark of A-D are taken before nab is overwritten; that edge passes to t2.
      Subtri* nad = nab->nbr[j1];
      Subtri* t2 = maketri(arena, {Q, A, D}, {nqa, nad, nab}, {t->oncut[iq], nab->oncut[j1], 0}, nab->side);
      if (nad != nullptr)
        for (Subtri*& n : nad->nbr)
          if (n == nab) n = t2;
      // Replacing A by Q turns nab into B, Q, D; its edge D-B keeps its neighbour and mark.
      nab->node[j1] = Q.node, nab->pt[j1] = Q.pt;
      nab->nbr[j] = nbq, nab->nbr[j1] = t2;
      nab->oncut[j] = t->oncut[ib], nab->oncut[j1] = 0;
      setlink(nbq, Q, nab);
      setlink(nqa, A, t2);
      replacefirst(nab);
    } else {
      Subtri* across = nullptr;
      int edge = 0;
      const hxint c = qmsubtrinbr(e, s, t, ia, first, across, edge);
      if (c >= 0 && (across != nullptr || first[at(c)] != nullptr)) return false;  // a cut element across
      // The links change from here on, so the refusals all stand above.
      dropline(nbq, t);
      dropline(nqa, t);
      if (c < 0) {
        putmsgtext("rmvtrislivers case 3 executed");
      } else {
        const auto cc = s.corners(c);
        const hxint m = static_cast<hxint>(cc.size());
        const auto joins = [&](hxint k) {
          const hxint p = cc[at(k)], q = cc[at((k + 1) % m)];
          return (p == A.node && q == B.node) || (p == B.node && q == A.node);
        };
        // The loop tests every edge but the last, which is taken when no other joins A and B. With
        // m 4 and the edge between corners 3 and 0, k 0 to 2 fail and edgeab stays 3.
        hxint edgeab = m - 1;
        for (hxint k = 0; k + 1 < m; ++k)
          if (joins(k)) {
            edgeab = k;
            break;
          }
        if (m == 3) {
          // D is the corner off the long edge: with edgeab 1 the edge joins corners 1 and 2, and D
          // is corner (1 + 2) % 3 = 0.
          const Corner D = {cc[at((edgeab + 2) % 3)], nullptr};
          Subtri* t1 = maketri(arena, {B, Q, D}, {nullptr, nullptr, nullptr}, {t->oncut[ib], 0, 0}, 0);
          Subtri* t2 = maketri(arena, {Q, A, D}, {nullptr, nullptr, t1}, {t->oncut[iq], 0, 0}, 0);
          t1->nbr[1] = t2;
          first[at(c)] = t1;
          putmsgtext("rmvtrislivers case 1 executed");
        } else {
          // Q set into the long edge makes the quadrilateral a five-cornered B, Q, A, E, F, cut
          // into three triangles that all meet at Q.
          const Corner E = {cc[at((edgeab + 2) % 4)], nullptr}, F = {cc[at((edgeab + 3) % 4)], nullptr};
          Subtri* t1 = maketri(arena, {B, Q, F}, {nullptr, nullptr, nullptr}, {t->oncut[ib], 0, 0}, 0);
          Subtri* t2 = maketri(arena, {Q, plain(E), F}, {nullptr, nullptr, t1}, {0, 0, 0}, 0);
          Subtri* t3 = maketri(arena, {Q, A, plain(E)}, {nullptr, nullptr, t2}, {t->oncut[iq], 0, 0}, 0);
          t1->nbr[1] = t2, t2->nbr[0] = t3;
          first[at(c)] = t1;
        }
      }
      replacefirst(nbq != nullptr ? nbq : nqa);
    }
    removed.push_back({t->node[0], t->node[1], t->node[2]});
    return true;
  }
};

}  // namespace

double qmtriaspect(const Qmpsurf& s, const Subtri& t, hxint& longest) {
  const Vec3 p[3] = {cornerpos(s, t, 0), cornerpos(s, t, 1), cornerpos(s, t, 2)};
  const double e0 = norm2(p[1] - p[0]), e1 = norm2(p[2] - p[1]), e2 = norm2(p[0] - p[2]);
  // The lengths are squared here. With e0 and e1 both 9 and e2 4, e0 fails the strict test and
  // edge 1 is taken.
  longest = e0 > e1 && e0 > e2 ? 0 : (e1 > e2 ? 1 : 2);
  const double l2 = longest == 0 ? e0 : longest == 1 ? e1 : e2;
  if (!(l2 > 0.0)) return 1e20;
  const Vec3 a = p[at(longest)], d = p[at((longest + 1) % 3)] - a, q = p[at((longest + 2) % 3)] - a;
  const double L = std::sqrt(l2);
  // The height is what is left of q after its part along d is taken off. For d (10, 0) and q (4,
  // 0.001) that part is 0.4 d, h is 0.001 and the aspect 10000, a sliver by the limit of 5000.
  const double h = norm(q - (dot(q, d) / l2) * d);
  return h > 1e-20 * L ? L / h : 1e20;
}

void rmvtrislivers(const Qmpsurf& s, std::vector<Subtri*>& first, Cutpt* head, Cutarena& arena) {
  Remover r{s, first, head, arena, {}};
  std::vector<Subtri*> stack;
  for (hxint e = 0; e < static_cast<hxint>(first.size()); ++e) {
    if (first[at(e)] == nullptr) continue;
    hxint pass = 0;
    for (; pass < 100; ++pass) {
      bool gone = false;
      stack.assign(1, first[at(e)]);
      first[at(e)]->mark2 = 1;
      while (!stack.empty()) {
        Subtri* t = stack.back();
        stack.pop_back();
        // Neighbours are stacked before t may be removed, since removal rewires the links.
        for (Subtri* n : t->nbr)
          if (n != nullptr && n->mark2 == 0) n->mark2 = 1, stack.push_back(n);
        hxint k = 0;
        // After one removal the walk only goes on marking; the next pass measures the changed set
        // afresh.
        if (!gone && t->side == -1 && qmtriaspect(s, *t, k) > 5000.0) gone = r.remove(e, t);
      }
      // The clearing walk: every sub-triangle still reached back to 0.
      if (first[at(e)] != nullptr) {
        stack.assign(1, first[at(e)]);
        first[at(e)]->mark2 = 0;
        while (!stack.empty()) {
          Subtri* t = stack.back();
          stack.pop_back();
          for (Subtri* n : t->nbr)
            if (n != nullptr && n->mark2 == 1) n->mark2 = 0, stack.push_back(n);
        }
      }
      if (!gone) break;
    }
    // pass gets to 100 only when every pass removed a triangle, as one without a removal breaks
    // out.
    if (pass == 100) r.removed.clear();
  }
}

}  // namespace hx
