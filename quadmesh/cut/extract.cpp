// The extraction of the pieces of a cut polygon surface: see extract.h.
#include "quadmesh/cut/extract.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/sortrand.h"
#include "input/message.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/qmfault.h"
#include "quadmesh/stitch/bndsplit.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// A depth-first visit of a set from start: a sub-triangle is taken when
// its mark is from (set to to when reached), the visiting order the order
// taken.
template <typename Visit>
void visitset(Subtri* start, hxint from, hxint to, Visit visit) {
  // A start whose mark is not from ends the visit at once, so callers need the marks back at from
  // before they visit the same set again.
  if (start == nullptr || start->mark != from) return;
  std::vector<Subtri*> stack{start};
  start->mark = to;
  while (!stack.empty()) {
    Subtri* t = stack.back();
    stack.pop_back();
    visit(t);
    for (Subtri* n : t->nbr)
      if (n != nullptr && n->mark == from) {
        // The mark changes when a sub-triangle is stacked, not when it is popped; otherwise one
        // reached from two neighbours would be stacked and visited twice.
        n->mark = to;
        stack.push_back(n);
      }
  }
}

}  // namespace

void qmcountadd(hxint node, std::vector<hxint>& nodes, std::vector<hxint>& counts) {
  for (std::size_t k = 0; k < nodes.size(); ++k)
    if (nodes[k] == node) {
      ++counts[k];
      return;
    }
  nodes.push_back(node);
  counts.push_back(1);
}

// Each element at v enters both its edges there as (neighbour, element) pairs. After sorting, an
// edge shared by two elements shows as two equal neighbours, a boundary edge as a single one.
// Neighbours 5 5 7 7 have no boundary edge; in 5 7 7 9 the first comparison fails and w is 5. The
// edge comes from the lowest-numbered node that has one, and a and b stay -1 when there is none.
void qmbndfirst(const Qmpsurf& r, hxint& a, hxint& b) {
  a = b = -1;
  std::vector<hxint> pairs;
  for (hxint v = 0; v < r.nnode; ++v) {
    pairs.clear();
    for (const hxint e : r.elems(v)) {
      const auto c = r.corners(e);
      const std::size_t m = c.size();
      for (std::size_t k = 0; k < m; ++k) {
        if (c[k] != v) continue;
        pairs.insert(pairs.end(), {c[(k + 1) % m], e, c[(k + m - 1) % m], e});
        break;
      }
    }
    const hxint np = static_cast<hxint>(pairs.size() / 2);
    hsortipair(pairs.data(), np);
    for (hxint i = 0; i < np; i += 2) {
      // The test of i + 1 comes first so that an unpaired last entry is not compared with one past
      // the end.
      if (i + 1 < np && pairs[at(2 * i)] == pairs[at(2 * i + 2)]) continue;
      const hxint w = pairs[at(2 * i)], e = pairs[at(2 * i + 1)];
      const auto c = r.corners(e);
      const std::size_t m = c.size();
      for (std::size_t k = 0; k < m; ++k)
        if (c[k] == v) {
          // The edge is handed back in the corner order of its element, which sets the direction
          // in which the boundary is then followed.
          if (c[(k + 1) % m] == w)
            a = v, b = w;
          else
            a = w, b = v;
          return;
        }
      a = v, b = w;
      return;
    }
  }
}

// An edge at cur that belongs to one element has its far node counted once, a shared edge twice.
// The first far node counted once, other than prev, is the next on the boundary; -1 means there is
// none.
hxint qmbndnext(const Qmpsurf& r, hxint prev, hxint cur) {
  std::vector<hxint> nodes, counts;
  for (const hxint e : r.elems(cur)) {
    const auto c = r.corners(e);
    const std::size_t m = c.size();
    for (std::size_t k = 0; k < m; ++k)
      if (c[k] == cur) {
        qmcountadd(c[(k + m - 1) % m], nodes, counts);
        qmcountadd(c[(k + 1) % m], nodes, counts);
        break;
      }
  }
  for (std::size_t k = 0; k < nodes.size(); ++k)
    if (counts[k] == 1 && nodes[k] != prev) return nodes[k];
  return -1;
}

// Looks for the outer edge a-b, in either direction, among the sub-triangles linked to start. It
// marks with mark2, which must be 0 on entry, so that it can run while mark holds the state of the
// piece being collected. With no match it returns null and edge is -1.
Subtri* qmsubtrifind(Subtri* start, hxint a, hxint b, int& edge) {
  Subtri* found = nullptr;
  edge = -1;
  if (start == nullptr) return nullptr;
  const auto walk = [&](hxint from, hxint to, bool look) {
    std::vector<Subtri*> stack{start};
    start->mark2 = to;
    while (!stack.empty()) {
      Subtri* t = stack.back();
      stack.pop_back();
      for (int k = 0; k < 3 && look; ++k) {
        const hxint p = t->node[k], q = t->node[(k + 1) % 3];
        if (t->nbr[k] == nullptr && ((p == a && q == b) || (p == b && q == a))) found = t, edge = k;
      }
      for (Subtri* n : t->nbr)
        if (n != nullptr && n->mark2 == from) {
          n->mark2 = to;
          stack.push_back(n);
        }
    }
  };
  walk(0, 1, true);
  // The second walk looks at nothing; it only puts mark2 back to 0 for the next call.
  walk(1, 0, false);
  return found;
}

// Each pass takes one sub-triangle of side -1 as seed, floods from it without crossing the cut,
// labels what it reaches k, and builds a surface from that: nodes, elements, boundary loop,
// boundary codes. The passes end because every seed loses its side -1. The marks must be 0 on
// entry, and the sides are overwritten. After a false return, pieces may still hold the pieces
// finished earlier.
bool extractpsurf(const Qmpsurf& s, std::vector<Subtri*>& subtab, Cutpt* head, hxint nodecount, double trimtol,
                  std::vector<Qmpsurf>& pieces) {
  pieces.clear();
  const hxint nel = s.nelem(), nn = s.nnode, ncut = nodecount - nn;
  std::vector<char> bit(at(nel), 0);
  std::vector<hxint> cutmap(at(std::max<hxint>(ncut, 0)), -1), nodemap(at(nodecount), -1);
  std::vector<Cutpt*> cuts;
  for (Cutpt* c = head; c != nullptr; c = c->next) cuts.push_back(c);
  // An element with no sub-triangles was not divided by the cut and belongs to a piece as a whole.
  const auto isintact = [&](hxint e) { return subtab[at(e)] == nullptr; };
  for (hxint k = 1;; ++k) {
    std::fill(bit.begin(), bit.end(), 0);
    std::fill(cutmap.begin(), cutmap.end(), -1);
    // The seed: the first sub-triangle of side -1, elements in order.
    Subtri* seed = nullptr;
    hxint seedelem = -1;
    for (hxint e = 0; e < nel && seed == nullptr; ++e) {
      if (isintact(e)) continue;
      visitset(subtab[at(e)], 0, 1, [&](Subtri* t) {
        if (seed == nullptr && t->side == -1) seed = t, seedelem = e;
      });
      // The marks go back to 0 here, since the flood below takes only sub-triangles with mark 0.
      visitset(subtab[at(e)], 1, 0, [](Subtri*) {});
    }
    if (seed == nullptr) break;
    // The piece labelled k.
    hxint cutnumber = 0;
    // Two work lists: sub-triangles with their element, and whole elements. The mark keeps a
    // sub-triangle from being listed twice, bit does so for a whole element.
    std::vector<std::pair<Subtri*, hxint>> stack{{seed, seedelem}};
    std::vector<hxint> intact;
    seed->mark = 1;
    while (!stack.empty() || !intact.empty()) {
      while (stack.empty() && !intact.empty()) {
        const hxint f = intact.back();
        intact.pop_back();
        const auto c = s.corners(f);
        for (std::size_t q = 0; q < c.size(); ++q) {
          const hxint a = c[q], b = c[(q + 1) % c.size()];
          const hxint g = qmfindpair(s, f, a, b);
          if (g < 0 || bit[at(g)] != 0) continue;
          if (isintact(g)) {
            bit[at(g)] = 1;
            intact.push_back(g);
          } else {
            int edge = -1;
            Subtri* n = qmsubtrifind(subtab[at(g)], a, b, edge);
            // The flood enters a divided element only over an edge that is not on the cut, and
            // never a sub-triangle of side -2. The null test must come first, as edge is -1 when
            // nothing was found.
            if (n != nullptr && n->mark == 0 && n->side != -2 && n->oncut[edge] == 0) {
              n->mark = 1;
              stack.push_back({n, g});
            }
          }
        }
      }
      // The whole elements can run out without leading to another sub-triangle; the piece is then
      // complete.
      if (stack.empty()) break;
      auto [t, e] = stack.back();
      stack.pop_back();
      t->side = k;
      for (int q = 0; q < 3; ++q) {
        const Cutpt* c = t->pt[q];
        if (c == nullptr) continue;
        if (c->pos < 0 || c->pos >= ncut) {
          qmfault("a cut point of a piece cut out of the surface is not on the outline");
          return false;
        }
        // New points are numbered from 0 in the order the flood meets them, by their place pos, so
        // cut points that share a pos share one number.
        if (cutmap[at(c->pos)] == -1) cutmap[at(c->pos)] = cutnumber++;
      }
      for (int q = 0; q < 3; ++q) {
        if (t->oncut[q] != 0) continue;
        Subtri* n = nullptr;
        int edge = 0;
        const hxint e2 = qmsubtrinbr(e, s, t, q, subtab, n, edge);
        if (e2 < 0) continue;
        if (isintact(e2)) {
          if (bit[at(e2)] == 0) bit[at(e2)] = 1, intact.push_back(e2);
        } else if (n != nullptr && n->mark == 0 && n->side != -2) {
          n->mark = 1;
          stack.push_back({n, e2});
        }
      }
    }
    const auto clearmarks = [&] {
      for (hxint e = 0; e < nel; ++e)
        if (!isintact(e))
          for (Subtri* t : subtriset(subtab[at(e)])) t->mark = 0;
    };
    // The visits below start from mark 0 and would return at once on the marks left by the flood.
    clearmarks();
    // The piece's elements and nodes.
    std::fill(bit.begin(), bit.end(), 0);
    std::fill(nodemap.begin(), nodemap.end(), -1);
    std::vector<char> usednode(at(nodecount), 0);
    std::vector<hxint> elems;
    hxint ntri = 0, nquad = 0;
    for (hxint e = 0; e < nel; ++e) {
      if (isintact(e)) continue;
      // Whole elements carry no side, so they are gathered afresh: first those across an outer
      // edge of a labelled sub-triangle with both ends old nodes (numbers below nn), then their
      // whole neighbours in turn.
      visitset(subtab[at(e)], 0, 1, [&](Subtri* t) {
        if (t->side != k) return;
        ++ntri;
        for (const hxint n : t->node) usednode[at(n)] = 1;
        for (int q = 0; q < 3; ++q) {
          const hxint a = t->node[q], b = t->node[(q + 1) % 3];
          if (t->nbr[q] != nullptr || a >= nn || b >= nn) continue;
          const hxint g = qmfindpair(s, e, a, b);
          if (g >= 0 && isintact(g) && bit[at(g)] == 0) bit[at(g)] = 1, elems.push_back(g);
        }
      });
    }
    // The list grows while it is being read, hence the index and the size tested anew at each
    // step; iterators would not survive a push_back.
    for (std::size_t q = 0; q < elems.size(); ++q) {
      const hxint f = elems[q];
      (f < s.ntri ? ntri : nquad) += 1;
      const auto c = s.corners(f);
      for (const hxint n : c) usednode[at(n)] = 1;
      for (std::size_t r = 0; r < c.size(); ++r) {
        const hxint g = qmfindpair(s, f, c[r], c[(r + 1) % c.size()]);
        if (g >= 0 && isintact(g) && bit[at(g)] == 0) bit[at(g)] = 1, elems.push_back(g);
      }
    }
    clearmarks();
    const hxint used = static_cast<hxint>(std::count(usednode.begin(), usednode.end(), 1));
    // The record: the new points first, then the surface's used nodes.
    std::vector<Vec3> pos;
    if (used > 0 && ntri + nquad > 0) {
      std::vector<Vec3> cutpos(at(cutnumber));
      std::vector<char> placed(at(cutnumber), 0);
      for (const Cutpt* c : cuts) {
        if (c->kind >= cutkind::off || c->pos < 0 || c->pos >= ncut || c->id < nn || c->id >= nodecount) continue;
        const hxint m = cutmap[at(c->pos)];
        if (m < 0) continue;
        cutpos[at(m)] = c->p;
        placed[at(m)] = 1;
        nodemap[at(c->id)] = m;
      }
      // Old nodes follow the new points in ascending order: with 3 new points and old nodes 5 and
      // 9 in use, these become 3 and 4.
      hxint next = cutnumber;
      pos = cutpos;
      for (hxint v = 0; v < nn; ++v)
        if (usednode[at(v)] != 0) nodemap[at(v)] = next++, pos.push_back(s.pos(v));
      // Every numbered point needs a position and every used new node a number; a -1 left in
      // nodemap would end up as a corner of an element.
      bool whole = std::all_of(placed.begin(), placed.end(), [](char c) { return c != 0; });
      for (hxint v = nn; v < nodecount && whole; ++v)
        if (usednode[at(v)] != 0 && nodemap[at(v)] < 0) whole = false;
      if (!whole) {
        qmfault("a piece cut out of the surface lost a node of its own");
        return false;
      }
      Qmpsurf r;
      r.id = s.id;
      r.nnode = next;
      for (const hxint f : elems)
        for (const hxint n : s.corners(f)) (f < s.ntri ? r.tri : r.quad).push_back(nodemap[at(n)]);
      for (hxint e = 0; e < nel; ++e) {
        if (isintact(e)) continue;
        visitset(subtab[at(e)], 0, 1, [&](Subtri* t) {
          if (t->side == k)
            for (const hxint n : t->node) r.tri.push_back(nodemap[at(n)]);
        });
      }
      clearmarks();
      r.ntri = static_cast<hxint>(r.tri.size() / 3), r.nquad = static_cast<hxint>(r.quad.size() / 4);
      r.x.resize(at(r.nnode)), r.y.resize(at(r.nnode)), r.z.resize(at(r.nnode));
      for (hxint v = 0; v < r.nnode; ++v) r.setpos(v, pos[at(v)]);
      // The boundary search reads the elements around each node, so these lists must be built
      // first.
      qmnodeelems(r);
      // The boundary loop first.
      hxint a = -1, b = -1;
      qmbndfirst(r, a, b);
      if (a < 0) {
        qmfault("a piece cut out of the surface has no boundary");
        return false;
      }
      // fin gives the final numbers: the loop's nodes from 0 in running order, then the others. A
      // loop 4, 7, 2 becomes 0, 1, 2 with nbnd 3.
      std::vector<hxint> fin(at(r.nnode), -1);
      hxint count = 0;
      const hxint start = a;
      fin[at(a)] = count++;
      bool broken = false;
      for (hxint steps = 0; b != start; ++steps) {
        // The loop is broken when it has no next node or comes to a numbered node other than its
        // start.
        if (b < 0 || fin[at(b)] >= 0 || steps > r.nnode) {
          broken = true;
          break;
        }
        fin[at(b)] = count++;
        const hxint c = qmbndnext(r, a, b);
        a = b, b = c;
      }
      // A piece whose boundary runs twice through a node (the cut let it
      // through to the far side of the outline there) is no region: kept
      // back, the region would be filled on what remains of it.
      if (broken) {
        putmsgtext(" error - the quad mesher's cut leaves a piece of its region whose boundary does not close:"
                   " the region cannot be cut out");
        return false;
      }
      r.nbnd = count;
      for (hxint v = 0; v < r.nnode; ++v)
        if (fin[at(v)] < 0) fin[at(v)] = count++;
      for (hxint& v : r.tri) v = fin[at(v)];
      for (hxint& v : r.quad) v = fin[at(v)];
      // The positions are permuted through a copy, as writing in place would overwrite some not
      // yet moved.
      std::vector<Vec3> old(at(r.nnode));
      for (hxint v = 0; v < r.nnode; ++v) old[at(fin[at(v)])] = r.pos(v);
      for (hxint v = 0; v < r.nnode; ++v) r.setpos(v, old[at(v)]);
      // Cut points find their nodes through nodemap, so it has to follow the renumbering before
      // the codes are set.
      for (std::size_t q = 0; q < nodemap.size(); ++q)
        if (nodemap[q] >= 0) nodemap[q] = fin[at(nodemap[q])];
      // Built again because the corners now carry other node numbers.
      qmnodeelems(r);
      // The boundary codes.
      const hxint nb = r.nbnd;
      r.bndcode.assign(at(bndcodewords(nb)), 0);
      // The index wraps both ways round the loop: with nb 10, -1 gives 9 and 10 gives 0.
      const auto code = [&](hxint i) { return codeget(r.bndcode, ((i % nb) + nb) % nb); };
      const auto setcode = [&](hxint i, hxint c) { codeset(r.bndcode, ((i % nb) + nb) % nb, c); };
      const auto bpos = [&](hxint i) { return r.pos(((i % nb) + nb) % nb); };
      const std::size_t nc = cuts.size();
      for (std::size_t q = 0; q < nc && nb > 0; ++q) {
        const Cutpt* c = cuts[q];
        const Cutpt* d = cuts[(q + 1) % nc];
        const Cutpt* e = cuts[(q + 2) % nc];
        const Cutpt* p = cuts[(q + nc - 1) % nc];
        const hxint kc = c->kind, kd = d->kind;
        // A segment counts when either end is of kind taken, or when its ends are 4 and 4 or one
        // each of 4 and 5; two ends of kind 5 are not enough.
        if (!(kc == cutkind::taken || kd == cutkind::taken || (kc == 4 && kd == 5) || (kc == 4 && kd == 4) ||
              (kc == 5 && kd == 4)))
          continue;
        const double L = norm(d->p - c->p);
        // A segment without length has no direction, and the division by L below would fail.
        if (L == 0.0) continue;
        const Vec3 delta = (1.0 / L) * (d->p - c->p);
        // Distance to the segment itself, not to its endless line: the foot of the perpendicular
        // is held between the two ends.
        const auto dist = [&](Vec3 x) {
          const double t = std::clamp(dot(delta, x - c->p), 0.0, L);
          return norm(c->p + t * delta - x);
        };
        for (hxint i = 0; i < nb; ++i) {
          if (code(i) != 0) continue;
          const double D = dist(bpos(i));
          if (!(D <= trimtol)) continue;
          const double Dp = dist(bpos(i + 1)), Dm = dist(bpos(i - 1));
          // Distance to a segment end, raised beyond the tolerance when a neighbouring node lies
          // closer to that end, so that the closer node is taken as the corner. With trimtol 0.1,
          // a node 0.08 away whose neighbour is 0.02 away gets 0.2.
          const auto near = [&](Vec3 end) {
            double A = norm(bpos(i) - end);
            if (A <= trimtol && (norm(bpos(i + 1) - end) < A || norm(bpos(i - 1) - end) < A)) A = 2.0 * trimtol;
            return A;
          };
          const double A = near(c->p), B = near(d->p);
          const Vec3 um = unit(bpos(i) - bpos(i - 1)), up = unit(bpos(i + 1) - bpos(i));
          double sm = dot(delta, um), sp = dot(delta, up);
          // The boundary is expected to run against the cut list. At c it therefore goes on along
          // the segment before, p to c, and at d it arrives along the segment after, d to e; the
          // edge on that side is compared with that segment's direction instead.
          if (A <= trimtol && A < B) {
            sp = dot(unit(c->p - p->p), up);
          } else if (B <= trimtol && B <= A) {
            sm = dot(unit(e->p - d->p), um);
          }
          // Being close is not enough: on each side the boundary edge must run against the
          // segment, within about 8 degrees, or lead to a node farther from it. This keeps out
          // nodes that are merely near while the boundary passes by.
          if ((sm <= -0.99 || D < Dm) && (sp <= -0.99 || D < Dp)) setcode(i, 4);
        }
      }
      for (const Cutpt* c : cuts) {
        if (c->kind == cutkind::off || c->id <= 0) continue;
        if (c->pos < 0 || c->pos >= ncut) {
          qmfault("a cut point of a piece cut out of the surface is not on the outline");
          return false;
        }
        if (cutmap[at(c->pos)] < 0 || c->id >= nodecount) continue;
        const hxint jn = nodemap[at(c->id)];
        // Only nodes still at 0 take code 1, so the 4s set from the segments stay.
        if (jn >= 0 && jn < nb && code(jn) == 0) setcode(jn, 1);
      }
      // The ends of each run of nonzero codes are marked: 0 4 4 4 0 becomes 0 3 4 2 0. A lone
      // coded node keeps its code. Working in place is harmless, as no code changes between zero
      // and nonzero.
      for (hxint i = 0; i < nb; ++i) {
        if (code(i) == 0) continue;
        if (code(i - 1) == 0 && code(i + 1) != 0)
          setcode(i, 3);
        else if (code(i - 1) != 0 && code(i + 1) == 0)
          setcode(i, 2);
      }
      // Zeros beside a 1 become 1. A code set here is seen by the next i, so the change carries
      // forward: 1 0 0 3 becomes 1 1 1 3.
      for (hxint i = 0; i < nb; ++i)
        if (code(i) == 0 && (code(i - 1) == 1 || code(i + 1) == 1)) setcode(i, 1);
      (void)qmbndsplit(r);
      r.cutflag = 1;
      pieces.push_back(std::move(r));
    }
  }
  return true;
}

}  // namespace hx
