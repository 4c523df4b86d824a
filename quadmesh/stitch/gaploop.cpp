// The gap loops of the stitching: see gaploop.h.
#include "quadmesh/stitch/gaploop.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/psurf/qmtopo.h"

namespace hx {

void gapsetowner(Gaploop* l) {
  for (Gapnode* g = l->head; g != nullptr; g = g->next) g->owner = l;
}

void gapclosest(Gaploop*& l, Gaploop*& m, Gapnode*& a, Gapnode*& b) {
  m = nullptr, a = b = nullptr;
  for (; l != nullptr; l = l->next) {
    double best = 1e30;
    for (Gapnode* g = l->head; g != nullptr; g = g->next)
      if (g->partner != nullptr && g->partner->owner != l && g->pdist < best) best = g->pdist, a = g;
    if (a != nullptr) {
      b = a->partner;
      m = b->owner;
      return;
    }
  }
}

void gapcount(Gaploop* l) {
  l->count = 0;
  l->tail = nullptr;
  for (Gapnode* g = l->head; g != nullptr; g = g->next) ++l->count, l->tail = g;
}

void gapmerge(Gaparena& arena, Gaploop* l, Gapnode* a, Gaploop* m, Gapnode* b) {
  // m reversed, owned by l and closed into a circle.
  Gapnode* prev = nullptr;
  for (Gapnode* g = m->head; g != nullptr;) {
    Gapnode* n = g->next;
    g->next = prev;
    prev = g;
    g = n;
  }
  m->head = prev;
  for (Gapnode* g = m->head; g != nullptr; g = g->next) g->owner = l;
  Gapnode* last = m->head;
  while (last->next != nullptr) last = last->next;
  last->next = m->head;
  Gapnode* p = b;
  while (p->next != b) p = p->next;
  Gapnode* b2 = arena.copy(b);
  Gapnode* a2 = arena.copy(a);
  b2->owner = a2->owner = l;
  p->next = b2;
  b2->next = a2;
  a2->next = a->next;
  a->next = b;
  m->head = nullptr;
}

Gaploop* gapsplit(Gaparena& arena, Gaploop* l, Gapnode* a, Gapnode* b) {
  // A chord is split along only between two nodes of the loop itself: an
  // end on another loop has no run of l's nodes before it to walk to.
  bool hasa = false, hasb = false;
  for (const Gapnode* g = l->head; g != nullptr; g = g->next) {
    hasa = hasa || g == a;
    hasb = hasb || g == b;
  }
  if (!hasa || !hasb) return nullptr;
  Gapnode* last = l->head;
  while (last->next != nullptr) last = last->next;
  last->next = l->head;
  Gaploop* n = arena.loop();
  Gapnode* a2 = arena.copy(a);
  a2->next = a->next;
  a->next = nullptr;
  l->head = b;
  n->head = a2;
  Gapnode* g = a2;
  while (g->next != b) g = g->next;
  Gapnode* b2 = arena.copy(b);
  b2->next = nullptr;
  g->next = b2;
  n->next = l->next;
  l->next = n;
  gapcount(l);
  gapcount(n);
  return n;
}

double gapangle(Vec3 p, Vec3 t, Vec3 s, Vec3 n, double orient) {
  const Vec3 u = unit(s - t), w = unit(p - t);
  const double a = std::acos(std::clamp(dot(u, w), -1.0, 1.0));
  return dot(cross(u, w), n) * orient < 0.0 ? qmtwopi - a : a;
}

}  // namespace hx
