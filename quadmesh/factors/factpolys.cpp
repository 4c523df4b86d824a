// The polygons of the factor meshes: see factpolys.h.
#include "quadmesh/factors/factpolys.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "quadmesh/cut/psurfdump.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/polygons/ngonmerge.h"
#include "quadmesh/polygons/polysfile.h"

namespace hx {

namespace {

// Turns each factor's dual into the polygon stage's linked records, traces it, and later stitches
// the factors into one dual. qmfactorpolys has to run in factor order, since qmjoinpolys finds a
// factor by its position in m's list and a boundary node by its index in that factor's bnodes.
// Shared sides first get interface nodes, then the polygons are merged, and only then are the
// links rewired across the sides for the final check.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

hxint qmfactorpolys(Qmesh& m, const Dualfactor& f) {
  const std::vector<Qmfnode>& bnd = f.bnd;
  const auto n = static_cast<hxint>(bnd.size());
  std::vector<Qmbnode*> bn(at(n), nullptr);
  for (hxint i = 0; i < n; ++i) {
    const Qmfnode& r = bnd[at(i)];
    Qmbnode* b = m.newbnode();
    b->number = static_cast<hxint>(m.bnodelist.size());
    b->u = r.u, b->v = r.v;
    b->p = r.p;
    b->mesh = b->given = r.start;
    b->meshfixed = 1;
    b->partner = r.partner;
    bn[at(i)] = b;
  }
  // A record's offset in bnd is also its index in bn, as both have the same order; a null pointer
  // or one outside the array gives null.
  const auto recof = [&](const Qmfnode* r) -> Qmbnode* {
    if (r == nullptr || bnd.empty() || r < bnd.data() || r >= bnd.data() + bnd.size()) return nullptr;
    return bn[static_cast<std::size_t>(r - bnd.data())];
  };
  // The cells reached from the records, each made an interior node once.
  std::unordered_map<const Qmcell*, Qminode*> inode;
  std::vector<const Qmcell*> todo;
  // The node is entered in the map and the cell queued before any link is set, so cells that lead
  // back to each other share one node each and the walk ends.
  const auto inodeof = [&](const Qmcell* c) -> Qminode* {
    if (c == nullptr) return nullptr;
    auto [it, fresh] = inode.try_emplace(c, nullptr);
    if (fresh) {
      Qminode* e = m.newinode();
      e->number = static_cast<hxint>(m.inodelist.size());
      e->u = c->u, e->v = c->v;
      e->p = c->c;
      it->second = e;
      todo.push_back(c);
    }
    return it->second;
  };
  // A second pass, because the links may name records made later in the first. For n = 4 and i =
  // 0, prev is (0 + 3) % 4 = 3, never a negative index.
  for (hxint i = 0; i < n; ++i) {
    const Qmfnode& r = bnd[at(i)];
    Qmbnode* b = bn[at(i)];
    b->next = bn[at((i + 1) % n)];
    b->prev = bn[at((i + n - 1) % n)];
    b->chordend = recof(r.partnerrec);
    if ((r.flags & 1u) != 0) {
      b->flags |= 1u;
      b->link = recof(r.link);
    } else {
      b->link = inodeof(r.cell);
    }
  }
  while (!todo.empty()) {
    const Qmcell* c = todo.back();
    todo.pop_back();
    Qminode* e = inode[c];
    for (int k = 0; k < 4; ++k) {
      if (c->boundary(k)) {
        e->link[k] = recof(c->fside[k]);
        // Bit k marks link k as a boundary node, so k = 2 sets the value 4; a side without a
        // record leaves the bit clear.
        if (e->link[k] != nullptr) e->flags |= 1u << k;
      } else {
        e->link[k] = inodeof(c->side[k]);
      }
    }
  }
  m.bnodes = bn;
  m.nb = n;
  m.nq = static_cast<hxint>(inode.size());
  m.iparity = 0;
  m.pparity = 0;
  hxint count = 0;
  const hxint status = qmngons(m, nullptr, m.bnodes, m.nq, m.nb, m.iparity, m.pparity, count);
  m.npoly += count;
  if (status == 0 && qmdumpsactive()) {
    hxint curve = 0;
    unsigned ip = m.iparity;
    (void)qmpolysfile(curve, f.factor + 1, m.bnodes, ip, m.nb, m.nq, 1, 3);
  }
  qmaddfactorout(m);
  return status;
}

hxint qmjoinpolys(Qmesh& m, const std::deque<Qmnetedge>& sides, std::vector<const Qmngon*>* faulty) {
  std::vector<Qmfactor*> list;
  for (Qmfactor* fa = m.factors; fa != nullptr; fa = fa->next) list.push_back(fa);
  const auto rec = [&](hxint fa, hxint r) -> Qmbnode* {
    if (fa < 0 || at(fa) >= list.size()) return nullptr;
    const std::vector<Qmbnode*>& b = list[at(fa)]->bnodes;
    return r >= 0 && at(r) < b.size() ? b[at(r)] : nullptr;
  };
  for (const Qmnetedge& s : sides) {
    Qmbnode* a = rec(s.factor1, s.rec1);
    Qmbnode* b = rec(s.factor2, s.rec2);
    // A side that lacks a factor or record at either end is passed over, and a boundary node keeps
    // the first interface it gets.
    if (a == nullptr || b == nullptr || a->iface != nullptr || b->iface != nullptr) continue;
    Qminode* j = m.newinode();
    j->number = static_cast<hxint>(m.inodelist.size());
    j->link[0] = a;
    j->link[2] = b;
    j->flags |= 1u | 1u << 2;
    a->iface = b->iface = j;
  }
  if (qmmergefactors(m, m.factors, m.npoly, m.pparity) != 0) return 1;
  // The chords go on through the interfaces: the two interior nodes at a
  // shared side become each other's link there, so that the factors' duals
  // are one dual whose faces are the merged polygons.
  for (const Qmnetedge& s : sides) {
    Qmbnode* a = rec(s.factor1, s.rec1);
    Qmbnode* b = rec(s.factor2, s.rec2);
    if (a == nullptr || b == nullptr || a->iface == nullptr || a->iface != b->iface) continue;
    if (a->paired() || b->paired() || a->link == nullptr || b->link == nullptr) continue;
    auto* e = static_cast<Qminode*>(a->link);
    auto* f = static_cast<Qminode*>(b->link);
    // The position counts from 1, with 0 for not found: a result of 3 means link[2] and flag bit
    // 2.
    const hxint ka = qmlinkof(*e, a), kb = qmlinkof(*f, b);
    if (ka == 0 || kb == 0) continue;
    e->link[ka - 1] = f;
    // The link now leads to an interior node, so its boundary bit must go.
    e->flags &= ~(1u << (ka - 1));
    f->link[kb - 1] = e;
    f->flags &= ~(1u << (kb - 1));
  }
  if (list.empty()) return 0;
  return polygons(list.front()->bnodes, list.front()->nb, m.npoly, m.pparity, faulty);
}

}  // namespace hx
