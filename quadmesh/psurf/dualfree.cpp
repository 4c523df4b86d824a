// The release of a chord dual: see dualfree.h.
#include "quadmesh/psurf/dualfree.h"

#include <algorithm>
#include <cstdio>

#include "input/message.h"

namespace hx {

namespace {

// Every slot of V's interior neighbours that holds V emptied, V marked and
// pushed: no freed node is reached again.
void detach(Dualgen& g, Qmcell* v) {
  for (int k = 0; k < 4; ++k) {
    Qmcell* d = v->boundary(k) ? nullptr : v->side[k];
    // A link one way only may still name a node released before.
    if (d == nullptr || g.cells.count(d) == 0) continue;
    for (int j = 0; j < 4; ++j)
      if (!d->boundary(j) && d->side[j] == v) d->side[j] = nullptr;
  }
  v->flags |= cellfreed;
  (void)dualpush(g, v);
}

}  // namespace

hxint dualpush(Dualgen& g, Qmcell* node) {
  g.stack.push_back(node);
  g.stackmax = std::max<hxint>(g.stackmax, static_cast<hxint>(g.stack.size()));
  return 0;
}

hxint dualpop(Dualgen& g) {
  if (g.stack.empty()) return 1;
  g.nextn = Qmmember{nullptr, g.stack.back()};
  g.stack.pop_back();
  return 0;
}

hxint freedual(std::vector<Qmfnode>& bnodes, hxint nextnum, hxint nbnodes, hxint ninodes) {
  if (ninodes == 0) return 0;
  Dualgen& g = quadmesh::dualgen;
  const hxint nb = std::clamp<hxint>(nbnodes, 0, static_cast<hxint>(bnodes.size()));
  std::vector<Qmcell*> start(static_cast<std::size_t>(nb), nullptr);
  g.stack.clear();
  g.stackmax = 0;
  for (hxint i = 0; i < nb; ++i) {
    Qmfnode& b = bnodes[static_cast<std::size_t>(i)];
    if ((b.flags & fnodelinkb) != 0 || b.cell == nullptr) continue;
    Qmcell* l = b.cell;
    start[static_cast<std::size_t>(i)] = l;
    l->tag = i == 0 ? -1 : i;
    for (int k = 0; k < 4; ++k) {
      if (!l->boundary(k) || l->fside[k] == nullptr) continue;
      l->fside[k]->cell = nullptr;
      l->fside[k] = nullptr;
    }
  }
  hxint count = 0;
  auto scan = start.begin();  // entries before it are empty for good
  for (;;) {
    // A node listed at several positions keeps only its last one in its
    // tag: an entry whose node is released already is passed over.
    const auto first = std::find_if(scan, start.end(), [&](Qmcell*& c) {
      if (c != nullptr && g.cells.count(c) == 0) c = nullptr;
      return c != nullptr;
    });
    scan = first;
    if (first == start.end()) break;
    detach(g, *first);
    while (dualpop(g) == 0) {
      Qmcell* x = g.nextn.c;
      for (int k = 0; k < 4; ++k) {
        Qmcell* d = x->boundary(k) ? nullptr : x->side[k];
        if (d != nullptr && g.cells.count(d) != 0 && (d->flags & cellfreed) == 0 && d->node >= 0 && d->node < nextnum) detach(g, d);
      }
      const hxint at = x->tag == -1 ? 0 : x->tag;
      if ((x->tag > 0 || x->tag == -1) && at < nb && start[static_cast<std::size_t>(at)] == x)
        start[static_cast<std::size_t>(at)] = nullptr;
      dualfreenode(g, x);
      ++count;
    }
    if (count >= ninodes) break;
  }
  g.nextn = {};
  dualsay("freedual: maximum length of deallocation stack: %lld", static_cast<long long>(g.stackmax));
  dualsay("freedual: number of interior nodes deallocated: %lld", static_cast<long long>(count));
  return 0;
}

}  // namespace hx
