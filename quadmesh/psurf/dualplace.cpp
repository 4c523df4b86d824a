// The placement and marking of a chord dual's interior nodes: see dualplace.h.
#include "quadmesh/psurf/dualplace.h"

#include <algorithm>

namespace hx {

namespace {

unsigned visit(const Qmcell* c) { return (c->flags & cellparity) != 0 ? 1u : 0u; }
void setvisit(Qmcell* c, unsigned v) { c->flags = v != 0 ? (c->flags | cellparity) : (c->flags & ~cellparity); }

hxint count(const std::vector<Qmfnode>& bnodes, hxint nb) {
  return std::clamp<hxint>(nb, 0, static_cast<hxint>(bnodes.size()));
}

Qmcell* seed(Qmfnode& b) { return (b.flags & fnodelinkb) != 0 ? nullptr : b.cell; }

// A depth-first walk of parity e from every seed: visitnode(c) for each
// node reached; the bits flip.
template <class F>
void walk(std::vector<Qmfnode>& bnodes, hxint nb, unsigned e, F&& visitnode) {
  std::vector<Qmcell*> stack;
  for (hxint i = 0; i < nb; ++i) {
    Qmcell* c = seed(bnodes[static_cast<std::size_t>(i)]);
    if (c == nullptr || visit(c) != e) continue;
    setvisit(c, 1u - e);
    stack.push_back(c);
    while (!stack.empty()) {
      Qmcell* x = stack.back();
      stack.pop_back();
      visitnode(x);
      for (int k = 0; k < 4; ++k) {
        Qmcell* d = x->boundary(k) ? nullptr : x->side[k];
        if (d != nullptr && visit(d) == e) setvisit(d, 1u - e), stack.push_back(d);
      }
    }
  }
}

}  // namespace

void placedualnodes(std::vector<Qmfnode>& bnodes, hxint limit, hxint nbnodes, hxint& parity) {
  const hxint nb = count(bnodes, nbnodes);
  const unsigned p = static_cast<unsigned>(parity & 1);
  for (hxint j = 0; j < nb; ++j) {
    Qmfnode& b = bnodes[static_cast<std::size_t>(j)];
    walk(bnodes, nb, p, [&](Qmcell* c) {
      c->ldist = limit + 1;
      if (j == 0) c->u = c->v = c->wsum = 0.0;
    });
    // The distances by a search that pushes a node again whenever its
    // distance improves: the stack grows as it needs.
    if (Qmcell* s = seed(b)) {
      std::vector<Qmcell*> stack{s};
      s->ldist = 1;
      while (!stack.empty()) {
        Qmcell* x = stack.back();
        stack.pop_back();
        for (int k = 0; k < 4; ++k) {
          Qmcell* t = x->boundary(k) ? nullptr : x->side[k];
          if (t != nullptr && x->ldist + 1 < t->ldist) t->ldist = x->ldist + 1, stack.push_back(t);
        }
      }
    }
    // A node past the limit takes nothing; the walk goes on through it all
    // the same, so that every node's bits come back (a node within the
    // limit is reached through nodes within it anyway).
    walk(bnodes, nb, 1u - p, [&](Qmcell* c) {
      if (c->ldist <= limit) {
        const double w = 1.0 / static_cast<double>(c->ldist);
        c->u += w * b.u, c->v += w * b.v, c->wsum += w;
      }
    });
  }
  double mu = 0.0, mv = 0.0;
  for (hxint j = 0; j < nb; ++j) mu += bnodes[static_cast<std::size_t>(j)].u, mv += bnodes[static_cast<std::size_t>(j)].v;
  if (nb > 0) mu /= static_cast<double>(nb), mv /= static_cast<double>(nb);
  walk(bnodes, nb, p, [&](Qmcell* c) {
    if (c->wsum > 0.0) c->u /= c->wsum, c->v /= c->wsum;
    else c->u = mu, c->v = mv;
  });
  parity = 1 - static_cast<hxint>(p);
}

void markdualnodes(std::vector<Qmfnode>& bnodes, hxint& parity, hxint nbnodes) {
  const unsigned p = static_cast<unsigned>(parity & 1);
  walk(bnodes, count(bnodes, nbnodes), p, [&](Qmcell* c) {
    c->flags = p == 0 ? (c->flags | cellparity2) : (c->flags & ~cellparity2);
    if (c->node == 1155 || c->node == 1156)
      c->flags = (c->flags & ~celldepthmask) | cellmarked | (3u << celldepthshift);
  });
  parity = 1 - static_cast<hxint>(p);
}

}  // namespace hx
