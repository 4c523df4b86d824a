// The polygon merge across factors and the polygon check: see ngonmerge.h.
#include "quadmesh/polygons/ngonmerge.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "input/message.h"

namespace hx {

namespace {

bool ifacenode(const Qmdnode* d) { return d->isb() && static_cast<const Qmbnode*>(d)->iface != nullptr; }

// The boundary node on the other side of x across its interface node.
Qmbnode* otherside(const Qmbnode* x) {
  const Qminode* j = x->iface;
  Qmdnode* y = j->link[0] == x ? j->link[2] : j->link[0];
  return y != nullptr && y->isb() ? static_cast<Qmbnode*>(y) : nullptr;
}


// The polygons the merge made, whose neighbours are found from their
// vertices' records once it is done (their own are empty until then; a
// polygon at the boundary may have empty ones too, and is none of them).
using Madeset = std::unordered_set<const Qmngon*>;
// What absorbed each polygon absorbed.
using Intomap = std::unordered_map<const Qmngon*, Qmngon*>;

// The neighbours of g from its vertices' records.
void rebuildnbrs(Qmngon* g) {
  const hxint n = g->n();
  for (hxint i = 0; i < n; ++i) {
    Qmdnode* vi = g->vert[static_cast<std::size_t>(i)];
    Qmdnode* vj = g->vert[static_cast<std::size_t>((i + 1) % n)];
    Qmngon*& e = g->nbr[static_cast<std::size_t>(i)];
    e = nullptr;
    if (!vi->isb()) {
      auto* f = static_cast<Qminode*>(vi);
      for (int m = 0; m < 4; ++m)
        if (f->face[m] == g) {
          e = f->face[(m + 3) % 4];
          break;
        }
    } else if (!vj->isb()) {
      e = static_cast<Qmbnode*>(vi)->right;
    }
  }
}

// Merges face f of boundary node r into one polygon; false when the walk
// does not close.
bool mergeone(Qmesh& m, Qmbnode* r, Qmngon* f, hxint& npoly, unsigned parity, std::vector<Qmngon*>& released,
              Madeset& made, Intomap& into, hxint bound) {
  int side = (f == r->left && (r->prev == nullptr || r->prev->iface == nullptr)) ? 0 : 1;
  bool fixed = f->fixed();
  hxint s = 0;
  while (s < f->n() && ifacenode(f->vert[static_cast<std::size_t>(s)])) ++s;
  if (s == f->n()) return true;  // nothing but interface nodes: nothing to merge
  Qmdnode* start = f->vert[static_cast<std::size_t>(s)];
  std::vector<Qmdnode*> cyc{start};
  std::vector<std::uint8_t> bits{f->bnd[static_cast<std::size_t>(s)]};
  std::vector<Qmngon*> absorbed;
  Qmngon* cur = f;
  hxint at = (s + 1) % f->n();
  const Qminode* lastj = nullptr;
  for (hxint steps = 0;; ++steps) {
    if (steps > bound) return false;
    absorbed.push_back(cur);
    // Copy up to an interface node or the start.
    for (;;) {
      Qmdnode* d = cur->vert[static_cast<std::size_t>(at)];
      if (d == start || ifacenode(d)) break;
      cyc.push_back(d);
      bits.push_back(cur->bnd[static_cast<std::size_t>(at)]);
      at = (at + 1) % cur->n();
      if (static_cast<hxint>(cyc.size()) > bound) return false;
    }
    if (cur->vert[static_cast<std::size_t>(at)] == start) break;
    // Cross while the vertex is an interface node.
    while (ifacenode(cur->vert[static_cast<std::size_t>(at)])) {
      if (++steps > bound) return false;
      auto* x = static_cast<Qmbnode*>(cur->vert[static_cast<std::size_t>(at)]);
      Qmbnode* y = otherside(x);
      if (y == nullptr) return false;
      Qmngon* nx = nullptr;
      if (x->iface == lastj) {
        nx = side == 0 ? y->left : y->right;
        side = 1 - side;
      } else {
        lastj = x->iface;
        nx = side == 0 ? y->right : y->left;
      }
      if (nx == nullptr) return false;
      if (nx->fixed()) fixed = true;
      const hxint iy = qmvertindex(*nx, y);
      if (iy < 0) return false;
      cur = nx;
      at = (iy + 1) % cur->n();
    }
  }
  if (absorbed.size() > 1 && absorbed.front() == absorbed.back()) absorbed.pop_back();
  // One entry per absorbed polygon, in order.
  std::vector<Qmngon*> uniq;
  for (Qmngon* a : absorbed)
    if (std::find(uniq.begin(), uniq.end(), a) == uniq.end()) uniq.push_back(a);
  Qmngon* g = m.newngon();
  made.insert(g);
  g->vert = cyc;
  g->bnd = bits;
  g->nbr.assign(cyc.size(), nullptr);
  g->setvisit(parity);
  g->setfixed(fixed);
  const Qmngon* a0 = uniq.front();
  g->u = a0->u, g->v = a0->v, g->p = a0->p, g->normal = a0->normal;
  ++npoly;
  for (Qmngon* a : uniq) a->number = qmabsorbed, into[a] = g;
  // The vertices' records move onto g; the neighbours across the absorbed
  // polygons' sides are moved once every merge is done (qmmergefactors).
  for (Qmngon* a : uniq)
    for (Qmdnode* d : a->vert) {
      if (!d->isb()) {
        for (auto& fc : static_cast<Qminode*>(d)->face)
          if (fc == a) {
            fc = g;
            break;
          }
      } else if (auto* b = static_cast<Qmbnode*>(d); b->iface == nullptr) {
        // A node without a link holds the polygon on both sides: both move.
        if (b->left == a) b->left = g;
        if (b->right == a) b->right = g;
      }
    }
  npoly -= static_cast<hxint>(uniq.size());
  released.insert(released.end(), uniq.begin(), uniq.end());
  return true;
}

}  // namespace

hxint qmmergefactors(Qmesh& m, Qmfactor* head, hxint& npoly, unsigned parity) {
  hxint bound = 1;
  for (const auto& g : m.ngonlist)
    if (g) bound += g->n();
  std::vector<Qmngon*> released;
  Madeset made;
  Intomap into;
  bool ok = true;
  for (Qmfactor* fa = head; fa != nullptr && ok; fa = fa->next)
    for (Qmbnode* r : fa->bnodes) {
      if (r->iface == nullptr || r->link == nullptr || r->link->isb()) continue;
      auto* e = static_cast<Qminode*>(r->link);
      for (int k = 0; k < 4 && ok; ++k) {
        Qmngon* f = e->face[k];
        if (f == nullptr || f->number == qmabsorbed || qmvertindex(*f, r) < 0) continue;
        ok = mergeone(m, r, f, npoly, parity, released, made, into, bound);
      }
      if (!ok) break;
    }
  // Interface nodes keep their absorbed polygons: cleared before the release.
  for (Qmfactor* fa = head; fa != nullptr; fa = fa->next)
    for (Qmbnode* r : fa->bnodes) {
      if (r->left != nullptr && r->left->number == qmabsorbed) r->left = nullptr;
      if (r->right != nullptr && r->right->number == qmabsorbed) r->right = nullptr;
    }
  // A live polygon beside an absorbed one lies beside what absorbed it, the
  // side between them being on the merged polygon's boundary: its
  // neighbours move there, the sides that start at an interface node too
  // (whose vertex record is not the absorbed one's).
  const auto live = [&](Qmngon* p) {
    for (std::size_t k = 0; p != nullptr && p->number == qmabsorbed && k <= into.size(); ++k) {
      const auto it = into.find(p);
      p = it == into.end() ? nullptr : it->second;
    }
    return p != nullptr && p->number == qmabsorbed ? nullptr : p;
  };
  for (const auto& g : m.ngonlist)
    if (g && g->number != qmabsorbed)
      for (Qmngon*& e : g->nbr)
        if (e != nullptr && e->number == qmabsorbed) e = live(e);
  for (Qmngon* a : released) made.erase(a);
  for (Qmngon* a : released) qmngonfree(m, a);
  for (Qmfactor* fa = head; fa != nullptr; fa = fa->next)
    for (Qmbnode* r : fa->bnodes) {
      if (r->iface == nullptr || r->link == nullptr || r->link->isb()) continue;
      for (Qmngon* f : static_cast<Qminode*>(r->link)->face)
        if (f != nullptr && made.erase(f) != 0) rebuildnbrs(f);
    }
  if (!ok) {
    qmerror(" ERROR: malformed dual");
    return 1;
  }
  return 0;
}

hxint polygons(const std::vector<Qmbnode*>& bnodes, hxint nb, hxint npoly, unsigned& pparity,
               std::vector<const Qmngon*>* faulty) {
  std::vector<Qmngon*> queue;
  queue.reserve(static_cast<std::size_t>(std::max<hxint>(npoly, 0)));
  const auto add = [&](Qmngon* g) {
    if (g == nullptr || g->visit() != pparity) return;
    g->setvisit(1 - pparity);
    queue.push_back(g);
  };
  for (hxint i = 0; i < nb && i < static_cast<hxint>(bnodes.size()); ++i) add(bnodes[static_cast<std::size_t>(i)]->left);
  for (std::size_t s = 0; s < queue.size(); ++s)
    for (Qmngon* e : queue[s]->nbr) add(e);
  hxint faults = 0;
  const Qmngon* g = nullptr;
  // The lines are the check's own, not the run's errors: the driver that
  // asked for the check says what it does with a mesh that fails it.
  const auto fault = [&](int k) {
    ++faults;
    putmsgtext(" Error " + std::to_string(k) + " in polygons");
    if (faulty != nullptr && (faulty->empty() || faulty->back() != g)) faulty->push_back(g);
  };
  for (const Qmngon* h : queue) {
    g = h;
    const hxint n = g->n();
    hxint nbnd = 0;
    for (hxint i = 0; i < n; ++i) {
      const Qmdnode* vi = g->vert[static_cast<std::size_t>(i)];
      const Qmdnode* vj = g->vert[static_cast<std::size_t>((i + 1) % n)];
      if (!vi->isb()) {
        const auto* e = static_cast<const Qminode*>(vi);
        const hxint k = qmlinkof(*e, vj);
        if (k == 0) fault(1);
        else if (e->face[k - 1] != g) fault(2);
        continue;
      }
      ++nbnd;
      const auto* b = static_cast<const Qmbnode*>(vi);
      if (!vj->isb()) {
        if (b->link != vj) fault(3);
        if (b->left != g) fault(4);
      } else if (b->right != g) {
        fault(5);
      }
    }
    if (nbnd != 0 && nbnd != 2) fault(6);
  }
  for (const Qmngon* h0 : queue) {
    g = h0;
    const hxint n = g->n();
    for (hxint i = 0; i < n; ++i) {
      const Qmdnode* vi = g->vert[static_cast<std::size_t>(i)];
      const Qmdnode* vj = g->vert[static_cast<std::size_t>((i + 1) % n)];
      const Qmngon* h = g->nbr[static_cast<std::size_t>(i)];
      if (vi->isb() && vj->isb()) {
        if (h != nullptr) fault(8);
        continue;
      }
      if (h == nullptr) {
        fault(7);
        continue;
      }
      hxint first = -1, seen = 0;
      for (hxint t = 0; t < h->n(); ++t)
        if (h->vert[static_cast<std::size_t>(t)] == vj && seen++ == 0) first = t;
      if (seen > 1) fault(9);
      if (seen == 0) {
        fault(11);
        continue;
      }
      if (h->vert[static_cast<std::size_t>((first + 1) % h->n())] != vi) fault(10);
    }
  }
  pparity = 1 - pparity;
  return faults;
}

}  // namespace hx
