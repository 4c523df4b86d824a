// The gap loops of the stitching: closed polygons of nodes that bound the
// gaps between surfaces, with the operations that join two loops through a
// bridge and split one along a chord, and their triangulation by ear
// clipping on the curved surface (the planar triangulation of the factor
// stage uses the same records with plain polygon indices as keys).
#pragma once

#include <deque>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Gaploop;

struct Gapnode {
  hxint key = 0;  // node x NS + surface, or a polygon index
  double angle = 0.0;
  Vec3 p{}, n{};
  Gapnode* partner = nullptr;
  double pdist = 0.0;  // 1e30 when the search found none, 0 when it never ran
  Gapnode* next = nullptr;
  Gaploop* owner = nullptr;
};

struct Gaploop {
  Gapnode* head = nullptr;
  Gaploop* next = nullptr;
  Gapnode* tail = nullptr;
  hxint count = -1;
};

struct Gaptri {
  hxint key[3] = {0, 0, 0};
};

// The nodes and loops of one stitch, freed with it.
class Gaparena {
 public:
  Gapnode* node(hxint key) {
    Gapnode* g = &nodes_.emplace_back();
    g->key = key;
    return g;
  }
  Gapnode* copy(const Gapnode* a) { return &nodes_.emplace_back(*a); }
  Gaploop* loop() { return &loops_.emplace_back(); }
  hxint loops() const { return static_cast<hxint>(loops_.size()); }

 private:
  std::deque<Gapnode> nodes_;
  std::deque<Gaploop> loops_;
};

// The owner of every node of l set to l.
void gapsetowner(Gaploop* l);
// The bridge from loop l (or a later loop of its list) with the smallest
// partner distance to a partner on another loop: a, its partner b and b's
// loop m; all null when the list is exhausted (l then null).
void gapclosest(Gaploop*& l, Gaploop*& m, Gapnode*& a, Gapnode*& b);
// Loop m joined into l through the bridge a (in l) - b (in m): l reads ...
// a, b, m's nodes reversed round to the one before b, copies of b and a,
// then a's old successor. m's record is no longer used.
void gapmerge(Gaparena& arena, Gaploop* l, Gapnode* a, Gaploop* m, Gapnode* b);
// Loop l split along the chord a-b: l keeps b .. a, a new loop after it
// in the list takes copies of a and b with the nodes between, a' .. b';
// both counted. The new loop; null, l unchanged, when a or b is not a
// node of l.
Gaploop* gapsplit(Gaparena& arena, Gaploop* l, Gapnode* a, Gapnode* b);
// The count and tail of l.
void gapcount(Gaploop* l);

// The angle at t from the direction t->s to t->p, 0 to 6.283185308, turned
// about n times orient.
double gapangle(Vec3 p, Vec3 t, Vec3 s, Vec3 n, double orient);

}  // namespace hx
