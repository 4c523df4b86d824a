// Block edge spacing: the edge spacing law, the edge placement of one index
// line, the damped Coons face fill and the damped trivariate volume fill,
// and the pass that applies them to every index block of a part (list 2 of
// the recorded commands). Linear interpolation of recorded regions uses the
// same pieces. Nodes placed get the word -4; a word of -4 or below counts as
// placed, -3 or above as open. Every walk moves in steps of the node step.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The spacing state of one edge.
struct Edgespace {
  hxint geometric = 0;  // 1 geometric progression, 0 equal spacing
  double r = 1.0;       // ratio of the walk (at least 1 when geometric)
  double p = 1.0;       // running power
  double J = 0.0;       // increment
  hxint same[3] = {};   // -1 when the coordinate is equal at both ends
  // Geometric with r^N beyond the reals: the law's limit, the positions
  // taken from the powers of 1/r over the n segments.
  hxint far = 0;
  hxint n = 0;
};

// The spacing law of the edge from index a to b (a < b) of ratio r (0 or
// less reads as 1), node step s: the state and the walk (start, end, step),
// from b back to a when a ratio below 1 is walked inverted. Every position
// of the law lies in 0..1, whatever r and the count.
void edgelaw(double r, hxint a, hxint b, hxint s, Edgespace& sp, hxint& start, hxint& end,
             hxint& step);
// Places the interior nodes of one straight index line, walking from start
// to end by step (+s or -s); the same-coordinate flags of sp are set first
// from the two end nodes. False, with the line left as it was, when a
// position would not be finite (ends too far apart for their difference to
// be a real): the distribution cannot be formed.
[[nodiscard]] bool edgeplacei(const Nodegrid& g, hxint start, hxint end, hxint step, hxint j,
                              hxint k, Edgespace& sp);
[[nodiscard]] bool edgeplacej(const Nodegrid& g, hxint i, hxint start, hxint end, hxint step,
                              hxint k, Edgespace& sp);
[[nodiscard]] bool edgeplacek(const Nodegrid& g, hxint i, hxint j, hxint start, hxint end,
                              hxint step, Edgespace& sp);
// The error of an edge whose distribution cannot be formed: the part and
// the edge's reduced region from full index a to b in direction d (0 i,
// 1 j, 2 k) at the full indices o1, o2 of the other two, then the
// input-error report.
void edgeformerror(int d, hxint a, hxint b, hxint o1, hxint o2);
// Index weights of the range lo..hi in steps of s: 1 at lo, 0 at hi, linear
// in the index between (w is indexed by the full index).
void blockweights(Realout w, hxint lo, hxint hi, hxint s);
// The face fill of the face at index c of the third direction, running over
// a1..a2 in direction da (outer, weights wa) and b1..b2 in db (inner, wb);
// directions 0 i, 1 j, 2 k. With skiptest the face is left when the nodes
// next to its four corners are all placed.
void facefill(const Nodegrid& g, int da, hxint a1, hxint a2, int db, hxint b1, hxint b2, hxint c,
              Realarr wa, Realarr wb, hxint s, bool skiptest);
// The volume fill of the box (i1, j1, k1, i2, j2, k2); with skiptest the
// volume is left when the eight nodes next to its corners are all placed.
void volumefill(const Nodegrid& g, const hxint box[6], Realarr wi, Realarr wj, Realarr wk,
                hxint s, bool skiptest);

// The pass over every index block: kind 1 the edges, 2 the faces, 3 the
// volume, 0 all three block by block; any other kind computes the weights
// only. R the three edge-ratio arrays over nri x nrj x nrk reduced points.
void blockspace3d(const Nodegrid& g, hxint kind, Realout wi, Realout wj, Realout wk, Realarr Ri,
                  Realarr Rj, Realarr Rk, hxint nri, hxint nrj, hxint nrk);

// The shell form of the pass for plate and disk parts: g holds the shell's
// two coordinates in c[0] and c[1], c[2] a scratch array of zeros, and nk
// 1; kind 1 the edges of every index block (the k bounds of list 2 not
// read), 2 its face, 0 both block by block; any other kind computes the
// weights only. Ri, Rj the edge-ratio arrays over nri x nrj reduced
// points.
void blockspace2d(const Nodegrid& g, hxint kind, Realout wi, Realout wj, Realarr Ri, Realarr Rj,
                  hxint nri, hxint nrj);

}  // namespace hx
