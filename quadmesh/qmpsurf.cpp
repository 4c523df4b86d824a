// The polygon-surface record's node-to-element lists and the mesher's
// settings: see qmpsurf.h.
#include "quadmesh/qmpsurf.h"

#include <cstddef>

namespace hx {

// Builds the node-to-element lists with the offset array as its own write cursor, and resets the
// two groups of shared settings apart: one reset writes its four fields, the other replaces the
// whole record and puts those four back.
void qmnodeelems(Qmpsurf& s, bool quadsfirst) {
  const auto at = [](hxint k) { return static_cast<std::size_t>(k); };
  s.n2eoff.assign(at(s.nnode + 2), 0);
  s.n2elist.assign(at(3 * s.ntri + 4 * s.nquad), 0);
  // Counts go two slots up, so that after the sums slot n + 1 holds node n's start, and filling
  // moves it to node n's end: counts 2 and 3 give 0, 0, 2, 5, then 0, 2, 5, 5.
  for (const hxint n : s.tri) ++s.n2eoff[at(n + 2)];
  for (const hxint n : s.quad) ++s.n2eoff[at(n + 2)];
  for (hxint k = 0; k < s.nnode; ++k) s.n2eoff[at(k + 2)] += s.n2eoff[at(k + 1)];
  const auto enter = [&](hxint e, std::span<const hxint> c) {
    for (const hxint n : c) s.n2elist[at(s.n2eoff[at(n + 1)]++)] = e;
  };
  const auto tris = [&] {
    for (hxint t = 0; t < s.ntri; ++t) enter(t, s.corners(t));
  };
  const auto quads = [&] {
    for (hxint q = 0; q < s.nquad; ++q) enter(s.ntri + q, s.corners(s.ntri + q));
  };
  if (quadsfirst) {
    quads();
    tris();
  } else {
    tris();
    quads();
  }
}

void qmresetdual() {
  Qmsettings& q = quadmesh::qmsettings;
  const Qmsettings d;
  q.maxngon = d.maxngon;
  q.splitspan = d.splitspan;
  q.splitgap = d.splitgap;
  q.dualpieces = d.dualpieces;
}

void qmresetpsurf() {
  Qmsettings& q = quadmesh::qmsettings;
  // A field added to group A must be saved here too, or this reset loses it.
  const hxint maxngon = q.maxngon, splitspan = q.splitspan;
  const hxint pieces = q.dualpieces;
  const double splitgap = q.splitgap;
  q = Qmsettings{};
  q.maxngon = maxngon;
  q.splitspan = splitspan;
  q.splitgap = splitgap;
  q.dualpieces = pieces;
}

}  // namespace hx
