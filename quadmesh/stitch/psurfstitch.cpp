// The stitching of polygon surfaces: see psurfstitch.h.
#include "quadmesh/stitch/psurfstitch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>

#include "input/message.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/qmfault.h"
#include "quadmesh/stitch/gaploop.h"

namespace hx {

namespace {

// Joins several polygon surfaces, cut along a common outline, into one. Nodes get a code per
// surface, and surfaces are found by flooding out from those the outline cuts. Elements touching a
// free boundary node are given up, which opens gaps; the nodes along the gaps are collected into
// stretches and rings, joined into closed loops, split where two sides pinch, and filled with
// triangles. At the end the kept nodes are renumbered, outline first, and the kept elements and
// gap triangles written to the result. The steps communicate through the codes and loop lists held
// in one object, so they must run in the order psurfstitch calls them.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

namespace sc {
// The zero-filled code arrays rely on interior being 0. free marks a node of a surface's own
// boundary, to be dropped; layer is an interior node sharing an element with a free one, and
// onloop a node that a seam or ring walk has put on a gap loop.
inline constexpr hxint interior = 0, layer = 1, free = 2, cut = 3, runend = 4, runstart = 5, onloop = 6, oncut = 7;
}

// A run end or run start of a seed surface: its key, the key of the other
// end of its seam stretch, and its state (-1 to walk, -2 a start not yet
// reached, 0 done).
struct End {
  hxint key = 0, other = -1, state = -1;
};

// Gives false so that a caller can report and leave in one statement.
bool fail(const char* cause) {
  qmfault(cause);
  return false;
}

// Working state of one stitch. codes, flags and ends must be filled and the first layer marked
// before seamwalk runs; then chain, ringsof, mergeandsplit and triangulate follow, each using the
// loops the earlier ones left.
struct Stitch {
  Stitch(Qmpsurflist& l, double t) : list(l), tol(t), ns(static_cast<hxint>(l.size())) {}
  Qmpsurflist& list;
  double tol;
  hxint ns = 0;
  std::vector<std::vector<std::int64_t>> codes;
  // Per surface, as psurfconnect gives it: 2 touched by the outline, 1 reached from such a
  // surface, 0 taking no part.
  std::vector<hxint> flags;
  std::vector<End> ends;
  // Owns the nodes and loops that the raw pointers below refer to. It stores them in deques, where
  // appending leaves existing elements in place.
  Gaparena arena;
  // Singly linked lists by Gaploop::next: the open seam walks, the closed loops made of them, and
  // the closed rings of surfaces the outline does not touch.
  Gaploop* stretches = nullptr;
  Gaploop* chains = nullptr;
  Gaploop* rings = nullptr;
  // Corners are keys, turned into result numbers only at the very end.
  std::vector<Gaptri> tris;

  // Packs node and surface into one number: with ns = 3, node 5 of surface 2 is 17, and 17 % 3 and
  // 17 / 3 give them back. ns must therefore not change while keys exist.
  hxint key(hxint n, hxint s) const { return n * ns + s; }
  hxint surfof(hxint k) const { return k % ns; }
  hxint nodeof(hxint k) const { return k / ns; }
  hxint code(hxint s, hxint n) const { return codeget(codes[at(s)], n); }
  void setcode(hxint s, hxint n, hxint c) { codeset(codes[at(s)], n, c); }
  Vec3 pos(hxint k) const { return list[at(surfof(k))].pos(nodeof(k)); }
  hxint codeofkey(hxint k) const { return code(surfof(k), nodeof(k)); }

  // Adding at the front means a walk's list reads backwards, its last node first.
  Gapnode* front(Gaploop* l, hxint k) {
    Gapnode* g = arena.node(k);
    g->next = l->head;
    l->head = g;
    return g;
  }

  // The node after prev in element e turning about pivot; -1 when prev is
  // not in e or e does not turn about pivot there. A quadrilateral's far
  // corner is given by a second step through it.
  hxint elemfanstep(const Qmpsurf& s, hxint e, hxint pivot, hxint prev, hxint& corner) const {
    if (e < 0 || e >= s.nelem()) return -1;
    const auto c = s.corners(e);
    // Second step through a quadrilateral, with corner holding the index the first step started
    // from. For corners 10, 11, 12, 13 about pivot 10 from 11, the first call gives 12 and sets
    // corner to 1; the second gives c[3] = 13 and clears it. pivot and prev are not read here.
    if (c.size() == 4 && corner != -1) {
      const hxint r = c[at((corner + 2) % 4)];
      corner = -1;
      return r;
    }
    hxint i = -1;
    for (std::size_t k = 0; k < c.size(); ++k)
      if (c[k] == prev) i = static_cast<hxint>(k);
    if (i < 0) return -1;
    if (c.size() == 3) {
      corner = -1;
      if (c[at((i + 2) % 3)] == pivot) return c[at((i + 1) % 3)];
      if (c[at((i + 1) % 3)] == pivot) return c[at((i + 2) % 3)];
      return -1;
    }
    if (c[at((i + 3) % 4)] == pivot) {
      corner = i;
      return c[at((i + 1) % 4)];
    }
    if (c[at((i + 1) % 4)] == pivot) {
      corner = i;
      return c[at((i + 3) % 4)];
    }
    return -1;
  }

  // The stretch of the run end of record r, from the run end along the
  // first layer to the run start that closes its free stretch.
  bool seamwalk(End& r) {
    const hxint s = surfof(r.key), b = nodeof(r.key);
    const Qmpsurf& S = list[at(s)];
    const hxint n = S.nbnd;
    // Wraps a boundary index into 0 to n - 1, negative ones included.
    const auto bp = [&](hxint k) { return ((k % n) + n) % n; };
    // The walk turns about the boundary node cur, with X the far end of the current spoke, until
    // the spoke meets the next boundary node nxt; then nxt becomes the pivot.
    hxint cur = bp(b + 1), nxt = bp(b + 2), corner = -1;
    hxint el = qmfindpair(S, -1, cur, b);
    hxint X = elemfanstep(S, el, cur, b, corner);
    if (X < 0) return fail("the pieces of the surface cut along the outline do not stitch into one");
    const hxint xc = code(s, X);
    // Marked as used, so that only nodes on a loop are later considered as partners.
    if (xc == sc::layer) setcode(s, X, sc::onloop);
    Gaploop* l = arena.loop();
    l->next = stretches;
    stretches = l;
    front(l, key(b, s));
    // The first element has a further free corner, which does not belong on the loop. The pivot
    // moves on one boundary node and b stays the spoke's end.
    if (xc == sc::free) {
      el = qmfindpair(S, -1, cur, X);
      cur = nxt, nxt = bp(nxt + 1), X = b;
    } else {
      front(l, key(X, s));
    }
    bool done = code(s, nxt) == sc::runstart && X == nxt;
    if (done) cur = nxt;
    // A bound on the steps, so that a walk that cannot close ends in a failure rather than running
    // on. With 100 elements and 60 nodes it is 656.
    const hxint cap = 4 * (S.nelem() + S.nnode) + 16;
    for (hxint step = 0; !done && code(s, cur) != sc::runstart; ++step) {
      if (step > cap) return fail("the pieces of the surface cut along the outline do not stitch into one");
      bool fan = false;
      while (!fan) {
        if (++step > cap) return fail("the pieces of the surface cut along the outline do not stitch into one");
        el = qmfindpair(S, el, cur, X);
        hxint Y = elemfanstep(S, el, cur, X, corner);
        if (Y < 0) return fail("the pieces of the surface cut along the outline do not stitch into one");
        for (;;) {
          if (Y == nxt) {
            fan = true;
            break;
          }
          const hxint yc = code(s, Y);
          // The element reaches the boundary node two ahead, so nxt is cut off in a corner and has
          // no spoke to X. The pivot jumps over it: with cur 5, nxt 6 and Y 7, cur becomes 7 and
          // nxt 8.
          if (yc == sc::free && Y == bp(nxt + 1) && corner == -1) {
            cur = Y, nxt = bp(Y + 1);
            el = qmfindpair(S, el, cur, X);
            Y = elemfanstep(S, el, cur, X, corner);
            if (Y < 0) return fail("the pieces of the surface cut along the outline do not stitch into one");
            if (++step > cap) return fail("the pieces of the surface cut along the outline do not stitch into one");
            continue;
          }
          // Y is on the boundary but not the expected node, so the element across the edge Y-cur
          // must lead to nxt; anything else fails. nxt then advances, and if it meets Y the fan
          // about cur is complete.
          if (yc == sc::free || yc == sc::runstart) {
            el = qmfindpair(S, el, Y, cur);
            const hxint W = elemfanstep(S, el, Y, cur, corner);
            if (W != nxt) return fail("the pieces of the surface cut along the outline do not stitch into one");
            nxt = bp(nxt + 1);
            if (Y == nxt) fan = true;
            break;
          }
          if (yc == sc::layer) setcode(s, Y, sc::onloop);
          front(l, key(Y, s));
          X = Y;
          break;
        }
      }
      cur = nxt, nxt = bp(nxt + 1);
    }
    // The run start is added last and so heads the list; chain looks a stretch up by this head
    // key.
    front(l, key(cur, s));
    r.other = key(cur, s);
    // A start still at -2 has now been reached and is marked done.
    for (End& e : ends)
      if (e.state == -2 && e.key == r.other) {
        e.state = 0;
        break;
      }
    return true;
  }

  // The stretches chained end to end into closed loops.
  bool chain() {
    std::vector<char> used;
    std::vector<Gaploop*> st;
    for (Gaploop* l = stretches; l != nullptr; l = l->next) st.push_back(l);
    used.assign(st.size(), 0);
    // Finds the unused stretch headed by the given run start and marks it used, so no stretch is
    // handed out twice.
    const auto take = [&](hxint first) -> Gaploop* {
      for (std::size_t k = 0; k < st.size(); ++k)
        if (used[k] == 0 && st[k]->head != nullptr && st[k]->head->key == first) {
          used[k] = 1;
          return st[k];
        }
      return nullptr;
    };
    for (std::size_t i = 0; i < ends.size(); ++i) {
      // The record that opens a loop keeps its state -1, while those joined to it are set to 0.
      // psurfstitch later looks for such a -1 to find where the outline begins.
      if (ends[i].state != -1) continue;
      const Vec3 pstart = pos(ends[i].key);
      Vec3 pend = pos(ends[i].other);
      Gaploop* c = arena.loop();
      c->next = chains;
      chains = c;
      Gaploop* s0 = take(ends[i].other);
      if (s0 == nullptr) return fail("the pieces of the surface cut along the outline do not stitch into one");
      // The head is dropped because the next stretch, or the loop's own start, supplies a node at
      // that place. Two stretches of 4 and 5 nodes so give a loop of 3 + 4 = 7.
      c->head = s0->head->next;
      for (std::size_t guard = 0; guard <= ends.size(); ++guard) {
        // The distance back to the loop's own start is the one to beat: a stretch is joined only
        // if one of its ends lies strictly nearer to the open end, otherwise the loop is closed.
        double best = norm(pstart - pend);
        std::size_t jbest = ends.size();
        bool nearb = false;
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
          if (ends[j].state != -1) continue;
          if (norm(pend - pos(ends[j].key)) < best) best = norm(pend - pos(ends[j].key)), jbest = j, nearb = true;
          if (norm(pend - pos(ends[j].other)) < best) best = norm(pend - pos(ends[j].other)), jbest = j, nearb = false;
        }
        if (jbest == ends.size()) break;
        ends[jbest].state = 0;
        Gaploop* sj = take(ends[jbest].other);
        if (sj == nullptr) return fail("the pieces of the surface cut along the outline do not stitch into one");
        // The stretch's head, its run start, is the near end. Pushing its nodes one by one onto
        // c's front reverses it, leaving its run end as the new open end.
        if (!nearb) {
          for (Gapnode* g = sj->head; g != nullptr;) {
            Gapnode* nx = g->next;
            g->next = c->head;
            c->head = g;
            g = nx;
          }
        } else {
          Gapnode* last = sj->head;
          while (last->next != nullptr) last = last->next;
          // Here the run end, at the list's tail, is the near one, so the stretch goes in front of
          // c without reversal.
          last->next = c->head;
          c->head = sj->head;
        }
        // The nodes now belong to c's list; the emptied record must not lead to them as well.
        sj->head = nullptr;
        pend = pos(c->head->key);
        c->head = c->head->next;
        if (c->head == nullptr) return fail("the pieces of the surface cut along the outline do not stitch into one");
      }
    }
    return true;
  }

  // The node before f in element c (a quadrilateral's one further back
  // when both are free).
  hxint back(const Qmpsurf& S, hxint s, std::span<const hxint> c, hxint f) const {
    const std::size_t m = c.size();
    std::size_t k = 0;
    while (k < m && c[k] != f) ++k;
    if (k == m) return f;
    const hxint p1 = c[(k + m - 1) % m];
    // Looks back for the earliest free corner in an unbroken run before f. For corners 3, 7, 8, 9
    // with f = 9 and 7 and 8 free, the answer is 7; with 8 not free it is 9 itself.
    if (code(s, p1) != sc::free) return f;
    if (m == 4) {
      const hxint p2 = c[(k + m - 2) % m];
      return code(s, p2) == sc::free ? p2 : p1;
    }
    (void)S;
    return p1;
  }

  // The rings of the surfaces reached from the seeds.
  bool ringsof() {
    for (hxint s = 0; s < ns; ++s) {
      // Only surfaces reached by the flood: those the outline cuts have their gap nodes collected
      // by seamwalk.
      if (flags[at(s)] != 1) continue;
      const Qmpsurf& S = list[at(s)];
      for (hxint k = 0; k < S.nnode; ++k) {
        // Nodes walked by an earlier ring are onloop by now, so a ring is not started from them
        // again.
        if (code(s, k) != sc::layer) continue;
        hxint el = -1, F = -1;
        for (const hxint e : S.elems(k)) {
          for (const hxint q : S.corners(e))
            if (code(s, q) == sc::free) {
              F = q;
              break;
            }
          if (F >= 0) {
            el = e;
            break;
          }
        }
        if (el < 0) continue;
        auto c = S.corners(el);
        F = back(S, s, c, F);
        const std::size_t m = c.size();
        std::size_t ik = 0;
        while (ik < m && c[ik] != k) ++ik;
        const hxint after = c[(ik + 1) % m], after2 = c[(ik + 2) % m];
        hxint A = k;
        // A becomes the corner just before F. In a quadrilateral k, p, q, F that is q; in k, p, F,
        // x it is p.
        if (after != F) A = m == 3 ? after : (after2 == F ? after : after2);
        Gaploop* l = arena.loop();
        l->next = rings;
        rings = l;
        front(l, key(A, s));
        const hxint start = key(A, s);
        const hxint cap = 4 * (S.nelem() + S.nnode) + 16;
        hxint step = 0;
        do {
          if (++step > cap) return fail("the pieces of the surface cut along the outline do not stitch into one");
          // Crosses the edge F-A into the neighbouring element, where F and A are then advanced,
          // so the walk follows the border between free and kept nodes.
          el = qmfindpair(S, el, F, A);
          if (el < 0) return fail("the pieces of the surface cut along the outline do not stitch into one");
          c = S.corners(el);
          F = back(S, s, c, F);
          const hxint aprev = A;
          const std::size_t mm = c.size();
          for (std::size_t i = 0; i < mm; ++i) {
            // Moves A forward by one corner unless that corner is F; a quadrilateral with only one
            // free corner can give a second one below.
            if (c[i] != aprev || c[(i + 1) % mm] == F) continue;
            A = c[(i + 1) % mm];
            setcode(s, A, sc::onloop);
            front(l, key(A, s));
            if (mm == 4 && c[(i + 2) % mm] != F) {
              A = c[(i + 2) % mm];
              setcode(s, A, sc::onloop);
              front(l, key(A, s));
            }
          }
        } while (key(A, s) != start);
        // The start was added both before the walk and on returning to it; the second copy, now
        // the head, is dropped.
        l->head = l->head->next;
      }
    }
    // Rings with no node left out.
    Gaploop** p = &rings;
    // p points at the link that leads to the current loop, so the head of the list needs no case
    // of its own.
    while (*p != nullptr) {
      if ((*p)->head == nullptr)
        *p = (*p)->next;
      else
        p = &(*p)->next;
    }
    return true;
  }

  // The partner of a gap node: the first-layer node across the gap on
  // another surface, near the boundary edge nearest the node's free
  // neighbour.
  double gappartner(const Gapnode* g, Gaploop* loops, Gapnode*& partner) const {
    partner = nullptr;
    const hxint s = surfof(g->key), i = nodeof(g->key);
    if (code(s, i) != sc::onloop) return 1e30;
    const Qmpsurf& S = list[at(s)];
    double fd = 1e30;
    hxint F = -1;
    for (const hxint e : S.elems(i))
      for (const hxint j : S.corners(e))
        if (j != i && code(s, j) == sc::free && norm2(S.pos(j) - S.pos(i)) < fd) fd = norm2(S.pos(j) - S.pos(i)), F = j;
    if (F < 0) return 1e30;
    const Vec3 pf = S.pos(F);
    double best = 1e30;
    hxint ts = -1, cs = -1;
    for (hxint t = 0; t < ns; ++t) {
      if (t == s) continue;
      const Qmpsurf& T = list[at(t)];
      const Qmfoot f = qmevalsrf(T, pf, qmset.qmsnaptol);
      if (f.elem < 0) continue;
      const auto c = T.corners(f.elem);
      for (std::size_t k = 0; k < c.size(); ++k) {
        const hxint a = c[k], b = c[(k + 1) % c.size()];
        const hxint ca = code(t, a), cb = code(t, b);
        // Only edges lying on the boundary of T count, that is those with both ends free or cut.
        if ((ca != sc::free && ca != sc::cut) || (cb != sc::free && cb != sc::cut)) continue;
        const Vec3 D = T.pos(b) - T.pos(a);
        if (norm2(D) == 0.0) continue;
        // w is the place of the foot along a-b, clamped to the edge; a zero-length edge was
        // skipped above because it would divide by zero. The nearer end becomes cs, so w = 0.3
        // picks a.
        const double w = std::clamp(dot(pf - T.pos(a), D) / norm2(D), 0.0, 1.0);
        const double d2 = norm2(w * T.pos(b) + (1.0 - w) * T.pos(a) - pf);
        if (d2 < best && d2 <= tol * tol) best = d2, ts = t, cs = w < 0.5 ? a : b;
      }
    }
    if (cs < 0) return 1e30;
    const Qmpsurf& T = list[at(ts)];
    double md = 1e30;
    hxint ms = -1;
    for (const hxint e : T.elems(cs))
      for (const hxint m : T.corners(e))
        if (code(ts, m) == sc::onloop && norm2(T.pos(m) - T.pos(cs)) < md) md = norm2(T.pos(m) - T.pos(cs)), ms = m;
    if (ms < 0) return 1e30;
    // The partner must lie on one of the loops passed in, so a node found on the surface but
    // absent from those lists counts as no partner.
    const hxint want = key(ms, ts);
    for (Gaploop* l = loops; l != nullptr; l = l->next)
      for (Gapnode* q = l->head; q != nullptr; q = q->next)
        if (q->key == want) {
          partner = q;
          // The squared distance from the free neighbour to the boundary edge, not the distance
          // between the two partnered nodes.
          return best;
        }
    return 1e30;
  }

  void partners(Gaploop* l, Gaploop* loops) {
    for (Gapnode* g = l->head; g != nullptr; g = g->next) {
      // Nodes with another code keep the partner and distance they had.
      if (codeofkey(g->key) != sc::onloop) continue;
      g->pdist = gappartner(g, loops, g->partner);
    }
  }

  // Two facing runs of mutually partnered nodes of two surfaces on l.
  void gappinch(Gaploop* l, Gapnode*& partb, Gapnode*& ends, Gapnode*& parts, Gapnode*& endb, hxint& count) const {
    count = 0;
    // Mutual means by surface, not by node: g on s has its partner on b, and that partner's own
    // partner is on s again, though it may be a different node.
    const auto qualifies = [&](const Gapnode* g, hxint s, hxint& b) {
      if (codeofkey(g->key) != sc::onloop || surfof(g->key) != s) return false;
      const Gapnode* p = g->partner;
      if (p == nullptr || surfof(p->key) == s) return false;
      if (p->partner == nullptr || surfof(p->partner->key) != s) return false;
      b = surfof(p->key);
      return true;
    };
    for (Gapnode* start = l->head; count < 3 && start != nullptr;) {
      count = 0;
      ends = start;
      hxint s = -1, b = -1;
      while (ends != nullptr && !qualifies(ends, s = surfof(ends->key), b)) ends = ends->next;
      if (ends == nullptr) {
        count = 0;
        return;
      }
      count = 1;
      parts = ends->partner;
      Gapnode* p0 = parts;
      for (;;) {
        Gapnode* q = ends->next;
        // The run reached the end of the list without a break; it is not followed round to the
        // head, and no pinch is reported.
        if (q == nullptr) {
          count = 0;
          return;
        }
        hxint bb = -1;
        if (!qualifies(q, s, bb) || bb != b) break;
        ends = q, parts = q->partner, ++count;
      }
      start = ends->next;
      // The facing run is followed forward from the partner of the first run's first node.
      // ends-parts and partb-endb are then the two chords that bound the pinched strip, and count
      // adds up the steps along both sides.
      endb = p0;
      partb = p0->partner;
      for (;;) {
        Gapnode* q = endb->next;
        hxint ss = -1;
        if (q == nullptr || !qualifies(q, b, ss) || ss != s) break;
        endb = q, partb = q->partner, ++count;
      }
    }
  }

  void repartner(Gaploop* l) {
    gapsetowner(l);
    // Partners found before a split may now lie on the other half. With l cut out of its list for
    // the moment, the new search can find nodes of l only.
    for (Gapnode* g = l->head; g != nullptr; g = g->next) g->partner = nullptr;
    Gaploop* keep = l->next;
    l->next = nullptr;
    partners(l, l);
    l->next = keep;
  }

  bool mergeandsplit() {
    if (rings == nullptr) {
      if (chains != nullptr) {
        gapsetowner(chains);
        partners(chains, chains);
      }
    } else {
      // The rings are hooked behind the chains for a moment, so that partners are sought across
      // both lists, and unhooked again below. Owners must be set first, for gapclosest tells loops
      // apart by them.
      Gaploop* last = chains;
      if (last == nullptr) {
        chains = rings;
      } else {
        while (last->next != nullptr) last = last->next;
        last->next = rings;
      }
      for (Gaploop* l = chains; l != nullptr; l = l->next) gapsetowner(l);
      for (Gaploop* l = chains; l != nullptr; l = l->next) partners(l, chains);
      if (last == nullptr) {
        chains = nullptr;
      } else {
        last->next = nullptr;
      }
      Gaploop* cur = chains;
      // With no seam loop to build on, the first ring serves as the base.
      if (cur == nullptr) {
        cur = chains = rings;
        rings = rings->next;
        cur->next = nullptr;
      }
      // Each turn merges a loop away or takes the next ring.
      const hxint turns = arena.loops() + 1;
      for (hxint guard = 0; cur != nullptr; ++guard) {
        if (guard > turns) return fail("the pieces of the surface cut along the outline do not stitch into one");
        Gaploop *m = nullptr, *from = cur;
        Gapnode *a = nullptr, *b = nullptr;
        // from may move on to a later loop of the list when cur has no bridge to another loop.
        gapclosest(from, m, a, b);
        if (m != nullptr) {
          // m out of the list that holds it.
          for (Gaploop** p : {&chains, &rings}) {
            for (Gaploop** q = p; *q != nullptr; q = &(*q)->next)
              if (*q == m) {
                *q = m->next;
                break;
              }
          }
          gapmerge(arena, from, a, m, b);
          // The grown loop is tried again, for it now has the bridges of both.
          cur = from;
          continue;
        }
        // No bridge is left from cur onwards: the next ring joins the end of the chains and is
        // tried as the starting loop in its turn.
        if (rings == nullptr) break;
        Gaploop* r = rings;
        rings = r->next;
        r->next = nullptr;
        Gaploop* last2 = chains;
        while (last2->next != nullptr) last2 = last2->next;
        last2->next = r;
        cur = r;
      }
    }
    for (Gaploop* l = chains; l != nullptr; l = l->next) {
      // Each split takes a pinched run off l.
      gapcount(l);
      const hxint turns = 2 * l->count + 2;
      for (hxint guard = 0;; ++guard) {
        if (guard > turns) return fail("the pieces of the surface cut along the outline do not stitch into one");
        Gapnode *partb = nullptr, *ends = nullptr, *parts = nullptr, *endb = nullptr;
        hxint count = 0;
        gappinch(l, partb, ends, parts, endb, count);
        if (count < 3) break;
        Gapnode* r = endb->next != nullptr ? endb->next : l->head;
        // Tells when the chord partb-endb is not worth a split: its ends are already neighbours
        // round the loop, or one of the sides has only one node.
        const bool close = r == partb || partb == ends || parts == endb;
        Gaploop* X = l;
        if (!close) {
          // l keeps the part from endb round to partb, and X takes the part between them with the
          // pinched strip. Both then need fresh owners and partners.
          X = gapsplit(arena, l, partb, endb);
          if (X == nullptr) return fail("the pieces of the surface cut along the outline do not stitch into one");
          repartner(l);
          repartner(X);
        }
        Gapnode* r2 = ends->next != nullptr ? ends->next : X->head;
        // ends and parts are already neighbours, so there is no second chord to cut. If the first
        // was not cut either, l cannot be reduced further.
        if (r2 == parts) {
          if (close) break;
          continue;
        }
        // X keeps parts round to ends, and Y takes the remainder. gapsplit puts new loops right
        // after the one it splits, so the outer loop comes to X and Y later.
        Gaploop* Y = gapsplit(arena, X, ends, parts);
        if (Y == nullptr) return fail("the pieces of the surface cut along the outline do not stitch into one");
        repartner(X);
        repartner(Y);
      }
    }
    return true;
  }

  // The gap loops filled with triangles, smallest inner angle first.
  bool triangulate() {
    Gaploop* head = chains;
    const auto setup = [&](Gaploop* l, double& orient) {
      for (Gapnode* g = l->head; g != nullptr; g = g->next) {
        g->p = pos(g->key);
        g->n = qmevalsrf(list[at(surfof(g->key))], g->p, qmset.qmsnaptol).n;
      }
      gapcount(l);
      orient = 0.0;
      // The first two successive nodes of one surface that border a dropped element tell on which
      // side the gap lies. Only the sign of orient is used later. If no such pair exists it stays
      // 0, and gapangle returns plain angles up to half a turn.
      for (Gapnode* p = l->head; p != nullptr && orient == 0.0; p = p->next) {
        Gapnode* c = p->next != nullptr ? p->next : l->head;
        if (surfof(p->key) != surfof(c->key)) continue;
        const hxint s = surfof(p->key);
        const Qmpsurf& S = list[at(s)];
        const hxint pn = nodeof(p->key), cn = nodeof(c->key);
        const auto lastfree = [&](hxint e) {
          hxint f = -1;
          if (e >= 0)
            for (const hxint q : S.corners(e))
              if (code(s, q) == sc::free) f = q;
          return f;
        };
        const hxint el = qmfindpair(S, -1, pn, cn);
        hxint F = lastfree(el);
        // An edge can have an element on either side, and the first one found may be the kept one,
        // with no free corner.
        if (F < 0) F = lastfree(qmfindpair(S, el, pn, cn));
        if (F < 0) continue;
        orient = dot(c->n, cross(S.pos(F) - S.pos(cn), S.pos(pn) - S.pos(cn)));
      }
      const auto prevof = [&](Gapnode* g) {
        // The lists link forward only, so the predecessor is found by walking; for the head the
        // loop body does not run and the tail is the answer.
        Gapnode* p = l->tail;
        for (Gapnode* q = l->head; q != nullptr && q != g; q = q->next) p = q;
        return p;
      };
      for (Gapnode* c = l->head; c != nullptr; c = c->next) {
        Gapnode* p = prevof(c);
        Gapnode* n = c->next != nullptr ? c->next : l->head;
        c->angle = gapangle(p->p, c->p, n->p, c->n, orient);
      }
    };
    while (head != nullptr) {
      // Splits put new loops between head and lnext, so the inner loop works through the pieces
      // until it meets lnext again.
      Gaploop* lnext = head->next;
      double orient = 0.0;
      setup(head, orient);
      // A loop of n nodes gives n - 2 triangles however it is split, and a
      // split makes two loops of three nodes or more: each turn clips an
      // ear, splits or ends a loop.
      const hxint turns = 4 * std::max<hxint>(head->count, 0) + 16;
      for (hxint guard = 0; head != lnext && head != nullptr; ++guard) {
        if (guard > turns) return fail("the pieces of the surface cut along the outline do not stitch into one");
        Gaploop* l = head;
        if (l->count < 3) {
          // A degenerate gap of one or two nodes: nothing to fill.
          head = l->next;
          continue;
        }
        if (l->count == 3) {
          Gapnode* a = l->head;
          tris.push_back({{a->key, a->next->key, a->next->next->key}});
          head = l->next;
          // gapsplit has already counted the pieces; only loops before lnext are refreshed here,
          // the others by setup.
          if (head != nullptr && head != lnext && head->count > 0) gapcount(head);
          continue;
        }
        // The tip: the first smallest angle from the head's successor on.
        std::vector<Gapnode*> v;
        for (Gapnode* g = l->head; g != nullptr; g = g->next) v.push_back(g);
        const std::size_t m = v.size();
        // Larger than any angle gapangle gives, which stays within one full turn of about 6.28.
        double best = 8.0;
        std::size_t tip = 0;
        for (std::size_t q = 1; q <= m; ++q)
          if (v[q % m]->angle < best) best = v[q % m]->angle, tip = q % m;
        Gapnode* t = v[tip];
        Gapnode* p = v[(tip + m - 1) % m];
        Gapnode* n = v[(tip + 1) % m];
        // A node inside the ear forbids clipping it; the loop is then split along the chord from
        // the tip to that node. A loop of 6 split into 3 and 5 gives 1 + 3 = 4 triangles, as many
        // as without the split.
        Gapnode* q = earnode(p, t, n, l, orient);
        if (q == nullptr) {
          tris.push_back({{p->key, t->key, n->key}});
          if (t == l->head)
            l->head = t->next;
          else
            p->next = t->next;
          // The list must stay open-ended with tail on its last node, because both prevof and the
          // wrap to the head depend on it.
          if (t == l->tail) l->tail = p, p->next = nullptr;
          --l->count;
          // Only the two neighbours of the removed tip change their angles. With three nodes left
          // the next turn writes the last triangle without looking at angles.
          if (l->count > 3) {
            const auto prevof = [&](Gapnode* g) {
              Gapnode* r = l->tail;
              for (Gapnode* w = l->head; w != nullptr && w != g; w = w->next) r = w;
              return r;
            };
            const auto nextof = [&](Gapnode* g) { return g->next != nullptr ? g->next : l->head; };
            p->angle = gapangle(prevof(p)->p, p->p, nextof(p)->p, p->n, orient);
            n->angle = gapangle(prevof(n)->p, n->p, nextof(n)->p, n->n, orient);
          }
        } else if (gapsplit(arena, l, t, q) == nullptr) {
          return fail("the pieces of the surface cut along the outline do not stitch into one");
        }
      }
      head = lnext;
    }
    return true;
  }

  Gapnode* earnode(Gapnode* p, Gapnode* t, Gapnode* s, Gaploop* l, double orient) const {
    const Vec3 P = p->p, T = t->p, S = s->p;
    // The search radius about the tip: the longer of its two sides, with the side to P lengthened
    // by a tenth.
    double L = norm(P - T) > 0.0 ? 1.1 * norm(P - T) : 0.0;
    if (norm(S - T) > L) L = norm(S - T);
    Vec3 normal = cross(P - T, S - T);
    if (norm2(normal) > 0.0) normal = unit(normal);
    double best = 1e38;
    Gapnode* found = nullptr;
    for (Gapnode* q = l->head; q != nullptr; q = q->next) {
      // Compared by key, not address, since splits and merges leave copies of a node at the same
      // place.
      if (q->key == p->key || q->key == t->key || q->key == s->key) continue;
      const Vec3 v = q->p - T;
      // Only nodes near the tip and within a tenth of the radius of its plane are tested, so other
      // folds of a curved surface do not block the ear. When P, T and S are in line the normal is
      // zero and only the distance counts.
      if (!(std::fabs(dot(v, normal)) < 0.1 * L && norm(v) < L)) continue;
      normal = q->n;
      const double a = dot(cross(S - T, normal), q->p - T) * orient;
      const double b = dot(cross(P - S, normal), q->p - S) * orient;
      const double c = dot(cross(T - P, normal), q->p - P) * orient;
      // Not being outside any of the three sides means inside the triangle or on its border. Of
      // such nodes the one nearest the tip is taken.
      if (a <= 0.0 && b <= 0.0 && c <= 0.0 && norm(v) < best) best = norm(v), found = q;
    }
    return found;
  }
};

}  // namespace

std::vector<hxint> psurfconnect(const Qmpsurflist& list, const std::vector<std::vector<std::int64_t>>& codes,
                                double tol) {
  const hxint ns = static_cast<hxint>(list.size());
  std::vector<hxint> flags(at(ns), 0), queue;
  // The seeds are surfaces with at least one boundary node that is not free, that is, one touched
  // by the outline.
  for (hxint s = 0; s < ns; ++s)
    for (hxint b = 0; b < list[at(s)].nbnd; ++b)
      if (codeget(codes[at(s)], b) != sc::free) {
        flags[at(s)] = 2;
        queue.push_back(s);
        break;
      }
  // The queue grows while it is read. A surface enters it only when its flag changes from 0, so
  // each is processed at most once.
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const Qmpsurf& S = list[at(queue[q])];
    for (hxint b = 0; b < S.nbnd; ++b) {
      if (codeget(codes[at(queue[q])], b) != sc::free) continue;
      double best = 1e18;
      hxint tb = -1;
      for (hxint t = 0; t < ns; ++t) {
        if (flags[at(t)] != 0) continue;
        const Qmfoot f = qmevalsrf(list[at(t)], S.pos(b), qmset.qmsnaptol);
        if (f.elem < 0) continue;
        const double d2 = norm2(f.p - S.pos(b));
        if (d2 < best) best = d2, tb = t;
      }
      // Each free boundary node can bring in one surface, the nearest not yet reached, and only if
      // it lies closer than tol. best is squared, so for tol 0.1 it must be below 0.01.
      if (tb >= 0 && best < tol * tol) {
        flags[at(tb)] = 1;
        queue.push_back(tb);
      }
    }
  }
  return flags;
}

bool psurfstitch(Qmpsurflist& list, double tol, Qmpsurf& result) {
  const hxint ns = static_cast<hxint>(list.size());
  if (ns < 2) {
    // An empty list leaves result untouched and still succeeds.
    if (ns == 1) result = std::move(list.front());
    return true;
  }
  Stitch st(list, tol);
  st.codes.resize(at(ns));
  std::vector<std::vector<hxint>> newnum(at(ns));
  for (hxint s = 0; s < ns; ++s) {
    Qmpsurf& S = list[at(s)];
    st.codes[at(s)].assign(at(stitchcodewords(S.nnode)), 0);
    newnum[at(s)].assign(at(S.nnode), -1);
    if (S.bndcode.size() < at(bndcodewords(S.nbnd))) S.bndcode.assign(at(bndcodewords(S.nbnd)), 0);
    const hxint n = S.nbnd;
    for (hxint k = 0; k < n; ++k) {
      const hxint pc = codeget(S.bndcode, (k - 1 + n) % n), nc = codeget(S.bndcode, (k + 1) % n);
      // A single 4 with no cut on either side is treated as an ordinary boundary node: 0, 4, 0
      // becomes 0, 0, 0. Two side by side, as in 0, 4, 4, 0, both stay, for each has the other as
      // neighbour.
      if (codeget(S.bndcode, k) == 4 && (pc == 0 || pc == 2) && (nc == 0 || nc == 3)) codeset(S.bndcode, k, 0);
    }
    for (hxint k = 0; k < n; ++k) {
      const hxint c = codeget(S.bndcode, k);
      st.setcode(s, k, c >= 1 && c <= 3 ? sc::cut : (c == 4 ? sc::oncut : sc::free));
    }
  }
  // Must follow the translation of the boundary codes above, because it finds its seeds and its
  // ways across by them.
  st.flags = psurfconnect(list, st.codes, tol);
  for (hxint s = 0; s < ns; ++s) {
    if (st.flags[at(s)] != 2) continue;
    const Qmpsurf& S = list[at(s)];
    for (hxint k = 0; k < S.nbnd; ++k) {
      const hxint k1 = (k + 1) % S.nbnd;
      // Boundary code 2 ends a cut run and 3 starts one. The end is recorded as still to be
      // walked, the start as not yet reached.
      if (codeget(S.bndcode, k) == 2) {
        st.setcode(s, k, sc::runend);
        st.ends.push_back({st.key(k, s), -1, -1});
      }
      if (codeget(S.bndcode, k1) == 3) {
        st.setcode(s, k1, sc::runstart);
        st.ends.push_back({st.key(k1, s), -1, -2});
      }
    }
  }
  if (st.ends.empty()) {
    // No cut run: the one surface that takes part is the region (a cut
    // closed inside one surface, the others beyond it); pieces that meet
    // with no run between them cannot be joined.
    std::vector<hxint> part;
    for (hxint s = 0; s < ns; ++s)
      if (st.flags[at(s)] != 0) part.push_back(s);
    if (part.size() == 1) {
      result = std::move(list[at(part.front())]);
      return true;
    }
    if (!part.empty()) {
      // Each piece runs from crossing to crossing of the outline with no
      // node of its surface's own boundary between: no seam to join along.
      char text[256];
      std::snprintf(text, sizeof text,
                    " error - the quad mesher's region is cut into %lld pieces with no node of their surfaces' own"
                    " boundaries between the outline's crossings: there is no seam to stitch them along",
                    static_cast<long long>(part.size()));
      putmsgtext(text);
      return false;
    }
    putmsgtext(" warning - the quad mesher's region has no cut run to stitch along: its first polygon surface is"
               " meshed");
    result = std::move(list.front());
    return true;
  }
  for (hxint s = 0; s < ns; ++s) {
    if (st.flags[at(s)] == 0) continue;
    const Qmpsurf& S = list[at(s)];
    for (hxint e = 0; e < S.nelem(); ++e) {
      const auto c = S.corners(e);
      // Elements with a free corner are the ones left out of the result. Their interior corners
      // form the first layer; corners with another code keep it, so cut nodes are not overwritten.
      if (std::none_of(c.begin(), c.end(), [&](hxint q) { return st.code(s, q) == sc::free; })) continue;
      for (const hxint q : c)
        if (st.code(s, q) == sc::interior) st.setcode(s, q, sc::layer);
    }
  }
  for (End& e : st.ends)
    if (e.state == -1 && !st.seamwalk(e)) return false;
  if (!st.chain() || !st.ringsof() || !st.mergeandsplit() || !st.triangulate()) return false;
  // The boundary: the chain of the cut runs.
  hxint counter = 0;
  std::size_t first = 0;
  while (first < st.ends.size() && st.ends[first].state != -1) ++first;
  if (first == st.ends.size()) return fail("the pieces of the surface cut along the outline do not stitch into one");
  // The outline begins at the run start on which the first chain's opening seam closed.
  std::size_t startrec = st.ends.size();
  for (std::size_t k = 0; k < st.ends.size(); ++k)
    if (st.ends[k].key == st.ends[first].other) startrec = k;
  if (startrec == st.ends.size()) return fail("the pieces of the surface cut along the outline do not stitch into one");
  hxint lastj = -1, lasts = -1;
  for (std::size_t rec = startrec, guard = 0;; ++guard) {
    if (guard > st.ends.size() + 1) return fail("the pieces of the surface cut along the outline do not stitch into one");
    const hxint s = st.surfof(st.ends[rec].key), i = st.nodeof(st.ends[rec].key);
    const Qmpsurf& S = list[at(s)];
    const hxint n = S.nbnd;
    hxint j = (i + 1) % n;
    for (hxint q = 0; q < n && st.code(s, j) != sc::runend; ++q) j = (j + 1) % n;
    if (st.code(s, j) != sc::runend) return fail("the pieces of the surface cut along the outline do not stitch into one");
    newnum[at(s)][at(i)] = counter++;
    for (hxint k = (i + 1) % n; k != j; k = (k + 1) % n) newnum[at(s)][at(k)] = counter++;
    // The run end gets the next number without using it up, because it coincides with the start of
    // the next run, which then takes the same number. A first run of 4 nodes gets 0, 1, 2 and 3,
    // and the next run starts at 3.
    newnum[at(s)][at(j)] = counter;
    lastj = j, lasts = s;
    double best = 1e30;
    std::size_t nextrec = st.ends.size();
    for (std::size_t k = 0; k < st.ends.size(); ++k) {
      if (st.ends[k].key == st.key(j, s)) continue;
      // The next run is found by place: the record nearest to this run end, other than itself.
      // Coming back to the first record closes the outline.
      const double d = norm(st.pos(st.ends[k].key) - S.pos(j));
      if (d < best) best = d, nextrec = k;
    }
    if (nextrec == st.ends.size()) return fail("the pieces of the surface cut along the outline do not stitch into one");
    rec = nextrec;
    if (rec == startrec) break;
  }
  // The last run end is the first node again, so counter is now exactly the number of outline
  // nodes.
  newnum[at(lasts)][at(lastj)] = 0;
  Qmpsurf r;
  r.nbnd = counter;
  for (hxint s = 0; s < ns; ++s) {
    if (st.flags[at(s)] == 0) continue;
    // The remaining kept nodes are numbered after the outline, which leaves the boundary at 0 to
    // nbnd - 1. Free nodes keep -1 and drop out.
    for (hxint k = 0; k < list[at(s)].nnode; ++k)
      if (st.code(s, k) != sc::free && newnum[at(s)][at(k)] < 0) newnum[at(s)][at(k)] = counter++;
  }
  r.nnode = counter;
  r.x.assign(at(r.nnode), 0.0), r.y.assign(at(r.nnode), 0.0), r.z.assign(at(r.nnode), 0.0);
  for (hxint s = 0; s < ns; ++s) {
    if (st.flags[at(s)] == 0) continue;
    const Qmpsurf& S = list[at(s)];
    // Where two surfaces share a number at a run's end, the later surface in the list sets the
    // position.
    for (hxint k = 0; k < S.nnode; ++k)
      if (newnum[at(s)][at(k)] >= 0) r.setpos(newnum[at(s)][at(k)], S.pos(k));
  }
  for (hxint s = 0; s < ns; ++s) {
    if (st.flags[at(s)] == 0) continue;
    const Qmpsurf& S = list[at(s)];
    for (hxint e = 0; e < S.nelem(); ++e) {
      const auto c = S.corners(e);
      // The same test that marked the first layer; the gap triangles take the place of these
      // elements.
      if (std::any_of(c.begin(), c.end(), [&](hxint q) { return st.code(s, q) == sc::free; })) continue;
      for (const hxint q : c) (c.size() == 3 ? r.tri : r.quad).push_back(newnum[at(s)][at(q)]);
    }
  }
  for (const Gaptri& t : st.tris)
    for (const hxint k : t.key) {
      const hxint v = newnum[at(st.surfof(k))][at(st.nodeof(k))];
      // A gap corner without a number would be a free node or one of a surface taking no part.
      if (v < 0) return fail("a node of the surface stitched from the pieces of the cut is missing");
      r.tri.push_back(v);
    }
  r.ntri = static_cast<hxint>(r.tri.size() / 3), r.nquad = static_cast<hxint>(r.quad.size() / 4);
  r.u.assign(at(r.nnode), 0.0), r.v.assign(at(r.nnode), 0.0);
  qmnodeelems(r);
  result = std::move(r);
  return true;
}

}  // namespace hx
