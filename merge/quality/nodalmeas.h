// The nodal measures of "measure" at " merge>" (anjac, annjac, anstif,
// wannjac: codes 19 to 22): each element's Jacobian determinant, relative
// Jacobian or stiffness at its nodes added into per-node sums, the sums made
// averages (weighted by the element's absolute volume or area for wannjac),
// and the averages handed as the samples of the quality statistics. A node
// of several parts is one node: its values are summed at the first node of
// its merged number. A failed measure at a node stays out of the sums; a
// node whose every value failed gets the failed-point marker, a node of no
// measured element the no-value marker -3.16e18; both stay out of the
// samples. The averages are kept in work array 234 by node, for "elm" on a
// nodal measure (elmnodal): the faces touching a node whose average lies in
// the range.
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"
#include "partphase/pictures/qualdisp.h"

namespace hx {

inline constexpr double nodalnone = -3.16e18;  // a node without a value
inline bool nodalcode(hxint code) { return code >= 19 && code <= 22; }

// One element's values at n of its nodes (node[i] the node, from 1, that
// a[i], b[i], c[i] belong to: the determinant, the relative Jacobian, the
// stiffness) and its weight (its signed volume or area; wannjac only).
using Nodalvisit = std::function<void(const hxint* node, hxint n, const double* a, const double* b,
                                      const double* c, double w)>;

// The per-node sums of one nodal measure over nodes 1..N: credit[k] the
// node whose sum node k adds to (k itself, or the first node of its merged
// number); the sums (then the averages), the counts or weight sums, and
// whether a node met only failed values.
struct Nodalsums {
  hxint code = 0;
  std::vector<hxint> credit;  // by node, from 1 (entry 0 unused)
  std::vector<double> sum, cnt;
  std::vector<unsigned char> failed;
};
// Sums of code over nodes 1..n, every node credited to itself.
Nodalsums nodalsums(hxint code, hxint n);
// The same with the credit of the merged mesh (work array 7's merged
// numbers and work array 233's first nodes).
Nodalsums nodalmerged(hxint code, hxint n);

// One element's values added into the sums.
void nodeacc(Nodalsums& s, const hxint* node, hxint n, const double* a, const double* b,
             const double* c, double w);
// The sums made averages; the nodes without one marked.
void nodeavg(Nodalsums& s);
// The averages handed as samples: every node with a value, then for each
// element skipped (no valid form) and each average that is not a number one
// element without a value.
void nodestat(const Nodalsums& s, hxint skipped, const Qualvisit& visit);

// The averages kept in work array 234 (N words).
void nodalkeep(const Nodalsums& s);

// "elm" on a nodal measure: the faces of the 8-node bricks, 4-node faces,
// 20-node bricks and 8-node faces of the merged mesh (of material above 0,
// shown or not) that touch a node whose kept average lies in [min, max]
// (a node without a value never does),
// as highlight polygons of 4, 8 or 12 words in work array 86: pass 1
// counts, pass 2 takes count as the room of each size, writes and answers
// the counts written. No nearest fallback.
void elmnodal(double min, double max, hxint pass, hxint count[3]);

}  // namespace hx
