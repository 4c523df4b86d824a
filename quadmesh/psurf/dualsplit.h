// The splitting driver in front of the dual generator: an n-gon of more
// than maxngon factor nodes is cut along chords (pairings of two of its
// factor nodes) into pieces until each is small enough, each piece goes to
// gendual on its own, and the cells made on the cutting chords and inside
// the pieces are linked back to the n-gon's own factor nodes. No stage
// calls it yet (gendual is a later stage). Also its services: the chord
// choice and the chord cells (ngonsplit), the side relink of a cell
// (qmrelink), the crossing of a segment with a line (segcross), the heap
// sort of parameters with three arrays (heapsort4) and the spreading of
// parameters to a least gap (spreadparams).
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/qmdual.h"

namespace hx {

// A member of a loop of the splitting: a factor node or a cell.
struct Qmmember {
  Qmfnode* f = nullptr;
  Qmcell* c = nullptr;
  bool null() const { return f == nullptr && c == nullptr; }
  hxint node() const { return f ? f->node : c ? c->node : -1; }
  double u() const { return f ? f->u : c ? c->u : 0.0; }
  double v() const { return f ? f->v : c ? c->v : 0.0; }
  bool operator==(const Qmmember&) const = default;
};

// A loop: its members in ring order, their partners (null for none), the
// partners' positions in the loop (-1 none) and the angle values.
struct Dualloop {
  std::vector<Qmmember> mem, partner;
  std::vector<hxint> ppos;
  std::vector<double> angle;
  hxint size() const { return static_cast<hxint>(mem.size()); }
};

// The counters of the dual generator: a node count, the factor nodes, the
// interior nodes made, the visit parity word, and two passed through.
struct Dualcount {
  hxint a = 0, n = 0, nint = 0, s = 0, c5 = 0, c6 = 0;
};

// The cut of a loop along one chord: its ends a < b and the chord cells,
// from a to b, with their crossing positions on the far side (A) and on
// the near side, strictly between a and b (B), and their parameters.
struct Chordcut {
  hxint a = 0, b = 0;
  std::vector<Qmcell*> cells;
  std::vector<hxint> crossa, crossb;
  std::vector<double> t;
};

// Sets the link of member r (ring successor succ) to s: a factor node's
// cell link; a cell's side after the side that holds succ (nothing when
// none does); the side's bit set when s is a factor node. n is the n-gon's
// count of factor nodes (their numbers are below it).
void duallink(Qmmember r, Qmmember succ, Qmmember s, hxint n);

// In d, the first side among 0, 1, 2 that links to old (else side 3) is
// pointed at new, its bit set when new's node number is below n.
void qmrelink(Qmcell* d, Qmmember old, Qmmember to, hxint n);

// Where P->Q crosses the line A-B: t along P->Q, and true, when
// |den| > 1e-18 |num|; false (t unwritten) otherwise.
bool segcross(double& t, double px, double py, double qx, double qy, double ax, double ay, double bx, double by);

// Sorts the k values ascending by heap sort (equal values in no defined
// order), permuting p, q and r with them.
void heapsort4(std::span<double> values, std::span<std::int64_t> p, std::span<std::int64_t> q,
               std::span<std::int64_t> r);

// Moves the ascending parameters in [0, 1] to at least gap from each other
// and from 0 and 1.
void spreadparams(std::span<double> t, double gap);

// Chooses the chord of loop l, makes its chord cells (new cells in cells,
// their numbers from c.n + c.nint on) and links them; false when l has no
// paired position.
bool ngonsplit(const Dualloop& l, Dualcount& c, std::deque<Qmcell>& cells, Chordcut& cut);

// The splitting driver: an n-gon (ngon, ring order, partners set) of at
// most maxngon nodes goes to gendual whole; a larger one is split, the
// pieces solved by gendual, the chord cells kept in cells. False, its
// cause recorded (qmfault), after a split that does not end or when a loop has no
// chord to split along; gendual's own status is not passed on.
[[nodiscard]] bool gendualsplit(std::vector<Qmfnode>& ngon, Dualcount& c, std::deque<Qmcell>& cells);

}  // namespace hx
