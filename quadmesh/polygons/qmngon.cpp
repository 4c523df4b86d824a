// The dual records and the polygon tracing: see qmngon.h.
#include "quadmesh/polygons/qmngon.h"

#include "input/message.h"
#include "quadmesh/polygons/chordsplit.h"

namespace hx {

// Traces the faces of a dual graph into polygon records and links the polygons to their
// neighbours. qmngontrace seeds a stack with the interior nodes that boundary chords enter,
// Tracer::faces walks their faces with qmtracestep, a second pass takes faces made of boundary
// nodes only, and a third fills nbr. Nodes and polygons carry visit bits read against iparity and
// pparity, so flipping the parity at the end makes the marks stale without a sweep to reset them.
// The records point at one another, so their lists must keep addresses fixed as they grow.
Qmbnode* Qmesh::newbnode() { return &bnodelist.emplace_back(); }
Qminode* Qmesh::newinode() { return &inodelist.emplace_back(); }
Qmfactor* Qmesh::newfactor() { return &factorlist.emplace_back(); }
Qmngon* Qmesh::newngon() {
  ngonlist.push_back(std::make_unique<Qmngon>());
  Qmngon* g = ngonlist.back().get();
  g->slot = static_cast<hxint>(ngonlist.size()) - 1;
  return g;
}
// Also resets the factor arrays, the surface pointer and the length scale; pointers to nodes,
// polygons or factors taken earlier dangle afterwards.
void Qmesh::clear() { *this = Qmesh{}; }

// The slot is nulled, not erased, so the slot numbers of the other polygons stay right. g must
// still be alive, since its slot is read first; links to it from nodes and neighbours are left for
// the caller.
void qmngonfree(Qmesh& m, Qmngon* g) {
  if (g == nullptr) return;
  const auto s = static_cast<std::size_t>(g->slot);
  if (g->slot >= 0 && s < m.ngonlist.size() && m.ngonlist[s].get() == g) m.ngonlist[s].reset();
}

void qmerror(const std::string& text) { putmsgcounted(text); }

namespace {

hxint linkstep(hxint j, const Qminode& e, Qmdnode*& node, bool& bflag, int dir) {
  for (int s = 1; s < 4; ++s) {
    // Adding 4 keeps the remainder from going negative: j = 1 clockwise gives (0 - 1) % 4 = -1,
    // then 3, the fourth link. With s at most 3 the search stops short of link j itself.
    const int k = static_cast<int>(((j - 1 + dir * s) % 4 + 4) % 4);
    if (e.link[k] != nullptr) {
      node = e.link[k];
      bflag = e.blink(k);
      return 0;
    }
  }
  return 1;
}

bool unvisited(const Qminode& e, unsigned p) { return e.visit() == p; }

}  // namespace

hxint qmlinkcw(hxint j, const Qminode& e, Qmdnode*& node, bool& bflag) { return linkstep(j, e, node, bflag, -1); }
hxint qmlinkccw(hxint j, const Qminode& e, Qmdnode*& node, bool& bflag) { return linkstep(j, e, node, bflag, 1); }

hxint qmlinkof(const Qminode& e, const Qmdnode* n) {
  for (int k = 0; k < 4; ++k)
    if (e.link[k] == n && n != nullptr) return k + 1;
  return 0;
}

hxint qmvertindex(const Qmngon& g, const Qmdnode* d) {
  for (hxint i = 0; i < g.n(); ++i)
    if (g.vert[static_cast<std::size_t>(i)] == d) return i;
  return -1;
}

Qmdnode* qmtracestep(Qmdnode* c, const Qmdnode* prev) {
  if (!c->isb()) {
    auto* e = static_cast<Qminode*>(c);
    const hxint j = qmlinkof(*e, prev);
    Qmdnode* n = nullptr;
    bool bf = false;
    // Turning clockwise from the back link keeps the face on the left: arriving by link 3, the
    // trace tries link 2, then 1, then 4.
    if (j == 0 || qmlinkcw(j, *e, n, bf) != 0) return nullptr;
    return n;
  }
  auto* b = static_cast<Qmbnode*>(c);
  if (b->paired()) return prev == b->link ? b->next : b->link;
  // Reached from inside along its chord, the node leads on along the chain; reached along the
  // chain, it turns into its chord if it has one.
  if (prev != nullptr && !prev->isb()) return b->next;
  return b->link != nullptr ? b->link : b->next;
}

namespace {

struct Tracer {
  Qmesh& m;
  hxint& npoly;
  unsigned p, q;  // the inode and polygon parities of the traversal
  std::vector<Qminode*> stack;
  hxint limit;  // a face has fewer vertices than the records

  // The visit bit is flipped on stacking, not on popping, so a node met on several faces is
  // stacked once.
  void push(Qmdnode* n) {
    if (n == nullptr || n->isb()) return;
    auto* e = static_cast<Qminode*>(n);
    if (!unvisited(*e, p)) return;
    e->setvisit(1 - p);
    stack.push_back(e);
  }

  Qmngon* make(const std::vector<Qmdnode*>& vt) {
    Qmngon* g = m.newngon();
    g->vert = vt;
    g->bnd.resize(vt.size());
    g->nbr.assign(vt.size(), nullptr);
    for (std::size_t i = 0; i < vt.size(); ++i) {
      g->bnd[i] = vt[i]->isb() ? 1 : 0;
      g->u += vt[i]->u;
      g->v += vt[i]->v;
    }
    if (!vt.empty()) {
      g->u /= static_cast<double>(vt.size());
      g->v /= static_cast<double>(vt.size());
    }
    g->setvisit(q);
    return g;
  }

  // Faces bounded by interior nodes, from the stack; false on a malformed dual.
  bool faces() {
    while (!stack.empty()) {
      Qminode* e = stack.back();
      stack.pop_back();
      for (int k = 0; k < 4; ++k) {
        if (e->link[k] == nullptr) continue;
        // A face record without vertices is a placeholder that holds a position, so the face must
        // still be traced.
        if (e->face[k] != nullptr && e->face[k]->n() > 0) continue;
        std::vector<Qmdnode*> vt{e, e->link[k]};
        push(e->link[k]);
        bool before = false;
        Qmdnode* prev = e;
        Qmdnode* cur = e->link[k];
        for (;;) {
          Qmdnode* nx = qmtracestep(cur, prev);
          if (nx == nullptr || static_cast<hxint>(vt.size()) > limit) return false;
          if (nx == e) break;
          push(nx);
          // A built bit other than p means that this node has already had its own faces traced;
          // going on would make the same polygon twice.
          if (!nx->isb() && static_cast<Qminode*>(nx)->built() != p) {
            before = true;
            break;
          }
          vt.push_back(nx);
          prev = cur;
          cur = nx;
        }
        if (before) continue;
        Qmngon* g = make(vt);
        ++npoly;
        Qmngon* placeholder = e->face[k];
        bool first = true;
        Qmbnode* lastb = nullptr;
        for (std::size_t i = 1; i < vt.size(); ++i) {
          if (vt[i]->isb()) {
            auto* b = static_cast<Qmbnode*>(vt[i]);
            lastb = b;
            // The trace meets the boundary at a node with the face on its right, passes chordless
            // nodes that have it on both sides, and leaves at a node with it on the left; first is
            // then set again for a further stretch of boundary.
            if (first) {
              b->right = g;
              first = false;
            } else if (b->link == nullptr) {
              b->left = b->right = g;
            } else {
              b->left = g;
              first = true;
            }
          } else {
            auto* f = static_cast<Qminode*>(vt[i]);
            const hxint j = qmlinkof(*f, vt[i - 1]);
            if (j == 0) continue;
            // The face lies just clockwise of the back link j (1..4): for j = 3 that is face[1],
            // between link[1] and link[2].
            Qmngon*& slot = f->face[(j + 2) % 4];
            if (slot != nullptr && slot->n() == 0) placeholder = slot;
            slot = g;
          }
        }
        e->face[k] = g;
        if (placeholder != nullptr) {
          g->p = placeholder->p;
          g->setfixed(true);
        } else if (lastb != nullptr) {
          g->p = lastb->mesh;
          g->setfixed((lastb->meshfixed & 1u) != 0);
        }
      }
      e->setbuilt(1 - p);
    }
    return true;
  }
};

}  // namespace

hxint qmngontrace(Qmesh& m, const std::vector<Qmbnode*>& bnodes, hxint nq, hxint nb, unsigned& iparity,
                  unsigned& pparity, hxint& npoly) {
  Tracer t{m, npoly, iparity, pparity, {}, nb + nq + 1};
  t.stack.reserve(static_cast<std::size_t>(nq > 0 ? nq : 0));
  const auto count = static_cast<std::size_t>(nb);
  for (std::size_t i = 0; i < count && i < bnodes.size(); ++i) {
    const Qmbnode* b = bnodes[i];
    if (!b->paired() && b->link != nullptr) t.push(b->link);
  }
  bool ok = t.faces();
  // Faces bounded by boundary nodes only.
  for (std::size_t i = 0; ok && i < count && i < bnodes.size(); ++i) {
    Qmbnode* b0 = bnodes[i];
    if (b0->left != nullptr || b0->link == nullptr) continue;
    std::vector<Qmdnode*> vt;
    Qmbnode* c = b0;
    bool vialink = true;
    do {
      vt.push_back(c);
      Qmdnode* n = vialink && c->link != nullptr ? c->link : c->next;
      // Link and chain steps alternate; a node without a link passes the wish to take a link on to
      // the next node.
      vialink = !(vialink && c->link != nullptr);
      if (n == nullptr || !n->isb() || static_cast<hxint>(vt.size()) > nb) {
        ok = false;
        break;
      }
      c = static_cast<Qmbnode*>(n);
    } while (c != b0);
    if (!ok) break;
    Qmngon* g = t.make(vt);
    ++t.npoly;
    // The walk left b0 by its link, so the face is on b0's left; the node at the far end has it on
    // the right, and so on in turn.
    bool left = true;
    for (Qmdnode* d : vt) {
      auto* b = static_cast<Qmbnode*>(d);
      if (b->link == nullptr) {
        b->left = b->right = g;
      } else {
        (left ? b->left : b->right) = g;
        left = !left;
      }
    }
    const auto* lastb = static_cast<Qmbnode*>(vt.back());
    g->p = lastb->mesh;
    g->setfixed((lastb->meshfixed & 1u) != 0);
  }
  iparity = 1 - iparity;
  // Neighbours.
  std::vector<Qmngon*> gs;
  const auto pushg = [&](Qmngon* g) {
    if (g == nullptr || g->visit() != pparity) return;
    g->setvisit(1 - pparity);
    gs.push_back(g);
  };
  for (std::size_t i = 0; i < count && i < bnodes.size(); ++i) {
    Qmbnode* b = bnodes[i];
    if (b->paired() || b->link == nullptr) continue;
    pushg(b->left);
    pushg(b->right);
    if (b->iface != nullptr && b->left != nullptr) {
      b->left->p = b->mesh;
      b->left->setfixed((b->meshfixed & 1u) != 0);
    }
  }
  // pushg appends to gs during this loop, so it runs by index and the size is read anew each time.
  for (std::size_t s = 0; s < gs.size(); ++s) {
    Qmngon* g = gs[s];
    const hxint n = g->n();
    for (hxint i = 0; i < n; ++i) {
      Qmdnode* vi = g->vert[static_cast<std::size_t>(i)];
      Qmdnode* vj = g->vert[static_cast<std::size_t>((i + 1) % n)];
      Qmngon*& nb_ = g->nbr[static_cast<std::size_t>(i)];
      if (!vi->isb()) {
        auto* e = static_cast<Qminode*>(vi);
        for (int m_ = 0; m_ < 4; ++m_)
          if (e->face[m_] == g) {
            // Link m_ separates faces m_ - 1 and m_, so the polygon across it is the face before:
            // for g in face[0] it is face[3].
            nb_ = e->face[(m_ + 3) % 4];
            pushg(nb_);
            break;
          }
      } else if (!vj->isb()) {
        // A face that turns inward at a boundary node lies on that node's left, so its right
        // polygon is across the chord.
        nb_ = static_cast<Qmbnode*>(vi)->right;
        pushg(nb_);
      } else {
        nb_ = nullptr;
      }
    }
  }
  pparity = 1 - pparity;
  if (!ok) {
    qmerror(" ERROR: malformed dual");
    return 1;
  }
  return 0;
}

hxint qmngons(Qmesh& m, Qmdnode* start, const std::vector<Qmbnode*>& bnodes, hxint nq, hxint nb,
              unsigned& iparity, unsigned& pparity, hxint& npoly) {
  if (npoly == 0) return qmngontrace(m, bnodes, nq, nb, iparity, pparity, npoly);
  return qmsplitchord(m, start, iparity, pparity, npoly);
}

}  // namespace hx
