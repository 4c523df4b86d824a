// The records of a cut and the operations on sets of sub-triangles: see
// cutrec.h.
#include "quadmesh/cut/cutrec.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "core/sortrand.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The edge of n that links back to t: 0, else 1, else 2.
int backedge(const Subtri* n, const Subtri* t) { return n->nbr[0] == t ? 0 : (n->nbr[1] == t ? 1 : 2); }

// The depth-first walk of a set: each sub-triangle taken once, the
// neighbours of one pushed in edge order when first reached; mark tells
// and sets "reached" (restored by a second walk where the caller asks).
template <typename Reached, typename Set, typename Visit>
void walkset(Subtri* start, Reached reached, Set set, Visit visit) {
  std::vector<Subtri*> stack{start};
  set(start);
  while (!stack.empty()) {
    Subtri* t = stack.back();
    stack.pop_back();
    visit(t);
    for (Subtri* n : t->nbr)
      if (n != nullptr && !reached(n)) {
        set(n);
        stack.push_back(n);
      }
  }
}

}  // namespace

Vec3 cornerpos(const Qmpsurf& s, const Subtri& t, int k) {
  return t.node[k] < s.nnode || t.pt[k] == nullptr ? s.pos(t.node[k]) : t.pt[k]->p;
}

Cutpt* cutptof(Cutpt* head, hxint n) {
  for (Cutpt* c = head; c != nullptr; c = c->next)
    if (c->id == n) return c;
  return nullptr;
}

Cutpt* lastpt(Cutpt* head) {
  Cutpt* c = head;
  while (c != nullptr && c->next != nullptr) c = c->next;
  return c;
}

void qmtrilink(Subtri* chain, hxint count) {
  if (count <= 0) return;
  std::vector<Subtri*> t;
  for (Subtri* c = chain; c != nullptr && static_cast<hxint>(t.size()) < count; c = c->nbr[0]) t.push_back(c);
  std::unordered_map<hxint, hxint> number;
  for (Subtri* c : t)
    for (const hxint n : c->node) number.emplace(n, static_cast<hxint>(number.size()));
  const hxint J = static_cast<hxint>(number.size());
  std::vector<hxint> pairs;
  for (std::size_t i = 0; i < t.size(); ++i)
    for (int e = 0; e < 3; ++e) {
      const hxint la = number[t[i]->node[e]], lb = number[t[i]->node[(e + 1) % 3]];
      pairs.push_back(std::min(la, lb) * J + std::max(la, lb));
      pairs.push_back(static_cast<hxint>(3 * i) + e);
    }
  const hxint np = static_cast<hxint>(pairs.size() / 2);
  hsortipair(pairs.data(), np);
  for (Subtri* c : t) c->nbr[0] = c->nbr[1] = c->nbr[2] = nullptr;
  const auto tri = [&](hxint v) { return t[at(v / 3)]; };
  for (hxint i = 0; i < np;) {
    const hxint v = pairs[at(2 * i + 1)];
    if (i + 1 < np && pairs[at(2 * i)] == pairs[at(2 * i + 2)]) {
      const hxint w = pairs[at(2 * i + 3)];
      tri(v)->nbr[v % 3] = tri(w);
      tri(w)->nbr[w % 3] = tri(v);
      i += 2;
    } else {
      tri(v)->nbr[v % 3] = nullptr;
      i += 1;
    }
  }
}

Subtri* qmtrifindedge(Subtri* start, hxint a, hxint b, hxint& k, hxint polarity) {
  k = -1;
  Subtri* found = nullptr;
  walkset(
      start, [&](Subtri* n) { return n->mark != polarity; }, [&](Subtri* n) { n->mark = 1 - polarity; },
      [&](Subtri* t) {
        for (int e = 0; e < 3 && k == -1; ++e) {
          const hxint p = t->node[e], q = t->node[(e + 1) % 3];
          if ((p == a && q == b) || (p == b && q == a)) found = t, k = e;
        }
      });
  return found;
}

Subtri* qmtrinearest(const Qmpsurf& s, Subtri* start, hxint& code, Vec3 p) {
  double best = 1e18;
  Subtri* found = nullptr;
  walkset(
      start, [](Subtri* n) { return n->mark2 != 0; }, [](Subtri* n) { n->mark2 = 1; },
      [&](Subtri* t) {
        for (int k = 0; k < 3; ++k) {
          if (t->nbr[k] != nullptr) continue;
          const Vec3 a = cornerpos(s, *t, k), b = cornerpos(s, *t, (k + 1) % 3);
          const double l = norm(b - a);
          if (!(l > 0.0)) continue;
          const Vec3 u = (1.0 / l) * (b - a);
          const double sv = dot(p - a, u);
          if (!(sv >= -1e-5 * l && sv <= 1.00001 * l)) continue;
          // The distance to the edge, not to its line: a point just short
          // of the end of one edge lies within the slack before the start
          // of the next, and that one's line, nearly in line with the
          // first, may pass the point within rounding as near as the edge
          // that holds it does.
          const double d2 = norm2(a + std::clamp(sv, 0.0, l) * u - p);
          if (d2 < best) {
            best = d2, found = t;
            code = sv < 1e-5 * l ? k : (sv > 0.99999 * l ? (k + 1) % 3 : -(k + 1));
          }
        }
      });
  walkset(
      start, [](Subtri* n) { return n->mark2 == 0; }, [](Subtri* n) { n->mark2 = 0; }, [](Subtri*) {});
  return found;
}

void qmtrisides(Subtri* start, hxint nnode, hxint count, const std::vector<hxint>& table, Cutpt* head) {
  Cutpt* last = lastpt(head);
  const auto index = [&](hxint n) {
    const hxint k = n - nnode;
    return k >= 0 && k < static_cast<hxint>(table.size()) ? table[at(k)] : -9;
  };
  // Whether t's edge k, a -> b in corner order, runs against the cut: b's
  // cut point just before a's in the closed list.
  const auto against = [&](const Subtri* t, int k) {
    const hxint a = t->node[k], b = t->node[(k + 1) % 3];
    if (a < nnode || b < nnode) return false;
    const Cutpt *pa = t->pt[k], *pb = t->pt[(k + 1) % 3];
    if (pa != nullptr && pb != nullptr && pa->kind == cutkind::boundary && pb->kind == cutkind::boundary) {
      Cutpt *P = nullptr, *Q = nullptr;
      for (Cutpt* c = head; c != nullptr && Q == nullptr; c = c->next)
        if (c == pa || c == pb) (P == nullptr ? P : Q) = c;
      if (P == nullptr || Q == nullptr) return false;
      if (P == head && Q == last) std::swap(P, Q);
      const bool follows = P->next == Q || (P == last && Q == head);
      return follows && pb == P;
    }
    const hxint ia = index(a), ib = index(b);
    return ib == ia + 1 || (ia == count - 1 && ib == 0);
  };
  // Marking.
  walkset(
      start, [](Subtri* n) { return n->mark != 0; }, [](Subtri* n) { n->mark = 1; },
      [&](Subtri* t) {
        t->side = 0;
        for (int k = 0; k < 3; ++k) {
          if (!against(t, k)) continue;
          t->side = -1;
          t->oncut[k] = 1;
          if (Subtri* n = t->nbr[k]) n->oncut[backedge(n, t)] = -1;
        }
      });
  // Spreading, the marks cleared on the way.
  std::vector<Subtri*> fill;
  walkset(
      start, [](Subtri* n) { return n->mark == 0; }, [](Subtri* n) { n->mark = 0; },
      [&](Subtri* t) {
        if (t->side != -1) return;
        for (int k = 0; k < 3; ++k) {
          Subtri* n = t->nbr[k];
          if (n == nullptr || n->side != 0) continue;
          if (t->node[k] < nnode || t->node[(k + 1) % 3] < nnode) {
            n->side = -1;
            fill.push_back(n);
          } else if (against(t, k)) {
            n->side = -2;
          } else {
            n->side = -1;
            fill.push_back(n);
          }
        }
      });
  while (!fill.empty()) {
    Subtri* t = fill.back();
    fill.pop_back();
    for (Subtri* n : t->nbr)
      if (n != nullptr && n->side == 0) {
        n->side = -1;
        fill.push_back(n);
      }
  }
}

std::vector<Subtri*> subtriset(Subtri* start) {
  std::vector<Subtri*> all;
  if (start == nullptr) return all;
  std::unordered_set<Subtri*> seen{start};
  all.push_back(start);
  for (std::size_t k = 0; k < all.size(); ++k)
    for (Subtri* n : all[k]->nbr)
      if (n != nullptr && seen.insert(n).second) all.push_back(n);
  return all;
}

}  // namespace hx
