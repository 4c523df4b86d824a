// The report and the release of a factor mesh: see factdiag.h.

#include "quadmesh/factors/factdiag.h"

#include <algorithm>
#include <string>

#include "input/message.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

hxint count(const std::vector<Qmbnode*>& bnodes, hxint nb) {
  return std::clamp<hxint>(nb, 0, static_cast<hxint>(bnodes.size()));
}

// The missing neighbours of poly g around record r: side j lies on the
// boundary where corner j + off is r (off 1 for the left poly, 0 for the
// right one).
void missing(const Qmngon* g, const Qmbnode* r, hxint off) {
  if (g == nullptr) return;
  const hxint n = g->n();
  for (hxint j = 0; j < n; ++j) {
    const bool side = g->vert[at((j + off) % n)] == r;
    const bool nbr = j < static_cast<hxint>(g->nbr.size()) && g->nbr[at(j)] != nullptr;
    if (!side && !nbr)
      putmsgtext(" Error - missing neighbor " + std::to_string(r->number) + "." + std::to_string(j));
  }
}

void corners(const char* which, const Qmngon* g, const Qmbnode* r) {
  std::string s = std::string(" ") + which + " poly to boundary node " + std::to_string(r->number);
  if (g != nullptr)
    for (const Qmdnode* c : g->vert) s += " " + std::to_string(c ? c->number : -1);
  putmsgtext(s);
}

// The quad a record leads into, or null (none, a pass-through record).
Qminode* quadof(const Qmbnode* b) {
  if (b == nullptr || b->paired() || b->link == nullptr || b->link->isb()) return nullptr;
  return static_cast<Qminode*>(b->link);
}

}  // namespace

hxint qmcheckbnd(const std::vector<Qmbnode*>& bnodes, hxint nb) {
  const hxint n = count(bnodes, nb);
  for (hxint i = 0; i < n; ++i) {
    const Qmbnode* r = bnodes[at(i)];
    if (r == nullptr) continue;
    bool held = false;
    if (r->link != nullptr && !r->link->isb()) {
      const auto* k = static_cast<const Qminode*>(r->link);
      for (int j = 0; j < 4; ++j) held = held || (k->blink(j) && k->link[j] == r);
    }
    if (!held) putmsgtext(" Error at boundary node " + std::to_string(i));
    missing(r->left, r, 1);
    corners("Left", r->left, r);
    corners("Right", r->right, r);
    missing(r->right, r, 0);
  }
  return nb;
}

hxint qmfreefactor(Qmesh& m, const std::vector<Qmbnode*>& bnodes, hxint nb, unsigned qparity) {
  const hxint n = count(bnodes, nb);
  const unsigned e = qparity & 1u;
  std::vector<Qminode*> quads;
  const auto take = [&](Qminode* q) {
    if (q == nullptr || q->visit() != e) return;
    q->setvisit(1u - e);
    q->setbuilt(1u - e);
    quads.push_back(q);
  };
  const auto neighbours = [&](Qminode* q) {
    for (int k = 0; k < 4; ++k)
      if (!q->blink(k) && q->link[k] != nullptr && !q->link[k]->isb()) take(static_cast<Qminode*>(q->link[k]));
  };
  for (hxint i = 0; i < n; ++i) {
    Qminode* q = quadof(bnodes[at(i)]);
    if (q == nullptr || q->visit() != e) continue;
    take(q);
    neighbours(q);
  }
  for (std::size_t k = 0; k < quads.size(); ++k) neighbours(quads[k]);

  for (Qminode* q : quads) {
    for (Qmngon*& slot : q->face) {
      Qmngon* g = slot;
      if (g == nullptr) continue;
      // Every corner's reference dropped first, so that a poly shared by
      // several quads is released once.
      for (Qmdnode* c : g->vert) {
        if (c == nullptr) continue;
        if (c->isb()) {
          auto* b = static_cast<Qmbnode*>(c);
          if (b->left == g) b->left = nullptr;
          else if (b->right == g) b->right = nullptr;
        } else {
          auto* r = static_cast<Qminode*>(c);
          for (Qmngon*& f : r->face)
            if (f == g) {
              f = nullptr;
              break;
            }
        }
      }
      slot = nullptr;
      qmngonfree(m, g);
    }
  }
  for (Qminode* q : quads) {
    for (int k = 0; k < 4; ++k) q->link[k] = nullptr;
    q->flags &= ~0xfu;
  }
  for (hxint i = 0; i < n; ++i) {
    Qmbnode* b = bnodes[at(i)];
    if (b == nullptr) continue;
    b->link = nullptr;
    b->side = -1;
    b->flags &= ~1u;
  }
  return nb;
}

}  // namespace hx
