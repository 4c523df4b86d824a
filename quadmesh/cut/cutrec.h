// The records of a cut: the cut points of a surface's cut list (one per
// place where the cutting polyline enters the surface, crosses an element
// edge, runs inside an element, meets or follows the boundary or leaves),
// the sub-triangles that replace a cut element, the arena that owns both
// for one run of the polygon-surface driver, and the operations on a set of
// sub-triangles: linking a fresh chain, finding an edge, the nearest point
// of the set's outline, and the labelling by side of the cut.
//
// A cut list runs against the polyline (every new point put in front) and
// is read as closed: the head follows the last point. Position codes: k >= 0
// corner k of a sub-triangle, -(k + 1) inside its edge k (corner k to
// corner k + 1).
#pragma once

#include <deque>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

namespace cutkind {
inline constexpr hxint inside = 2;    // inside element elem
inline constexpr hxint onedge = 3;    // on the interior edge na-nb of elem and elem2
inline constexpr hxint boundary = 4;  // on the boundary edge na-nb of elem
inline constexpr hxint off = 5;       // off the surface
inline constexpr hxint taken = 6;     // a boundary point the trimming takes off the cut
}  // namespace cutkind

struct Cutpt {
  hxint id = 0;   // node number in the trimmed surface
  hxint pos = 0;  // cut index of the trimming
  Vec3 p{};
  hxint kind = 0;
  hxint elem = -1, elem2 = -1;
  hxint na = -1, nb = -1;
  Cutpt* next = nullptr;
  hxint ipt = -1;    // the polyline point it stands for, -1 between points
  hxint owner = -1;  // the surface (list position) owning the piece to the next point
};

struct Subtri {
  hxint node[3] = {0, 0, 0};  // from nnode up: new cut points
  Cutpt* pt[3] = {nullptr, nullptr, nullptr};
  Subtri* nbr[3] = {nullptr, nullptr, nullptr};  // across edge k; while fresh nbr[0] chains
  hxint oncut[3] = {0, 0, 0};  // 1 on the cut with this side -1, -1 seen from across
  hxint side = 0;
  hxint mark = 0, mark2 = 0;
};

// The cut points and sub-triangles of one driver run, freed with it (also
// when the run fails), and the running count of node numbers handed to new
// cut points.
class Cutarena {
 public:
  Cutpt* newpt() { return &pts_.emplace_back(); }
  Subtri* newtri() { return &tris_.emplace_back(); }
  hxint nodecount = 0;

 private:
  std::deque<Cutpt> pts_;
  std::deque<Subtri> tris_;
};

// The position of corner k of t: a surface node's, or its cut point's.
Vec3 cornerpos(const Qmpsurf& s, const Subtri& t, int k);
// The cut point whose id is n, searched from the head; null when missing.
Cutpt* cutptof(Cutpt* head, hxint n);
// The last point of a list.
Cutpt* lastpt(Cutpt* head);

// The count sub-triangles chained through nbr[0] from chain linked into a
// set: edges with the same two nodes joined both ways, the rest free.
void qmtrilink(Subtri* chain, hxint count);
// The first sub-triangle of the walk from start holding the edge a-b (k its
// edge), null (k = -1) for none; every sub-triangle reached has its mark
// flipped from polarity to 1 - polarity.
Subtri* qmtrifindedge(Subtri* start, hxint a, hxint b, hxint& k, hxint polarity);
// The sub-triangle of the set's outline (its free edges) nearest p (by its
// distance to the edge, within a slack of 1e-5 of the edge's length beyond
// its ends), code its position code there; null (code kept) when no free
// edge qualifies.
Subtri* qmtrinearest(const Qmpsurf& s, Subtri* start, hxint& code, Vec3 p);
// The sides of a set: -1 along the cut's side from which pieces grow and
// what that side reaches, -2 across the cut from it, 0 otherwise. table[n -
// nnode] is the cut index of new point n, count their number.
void qmtrisides(Subtri* start, hxint nnode, hxint count, const std::vector<hxint>& table, Cutpt* head);

// Every sub-triangle reachable from start through its links, each once.
std::vector<Subtri*> subtriset(Subtri* start);

}  // namespace hx
