// What the members of the closest-point family share (closest.h): the
// reading of a surface's bucket grid from its block, the per-surface cache
// of that reading with its bucket index, the candidate set of one search,
// the fatal error of a corrupt block and the warning of a surface out of
// reach.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/projection/candset.h"
#include "geometry/projection/ringsearch.h"

namespace hx {

// A surface's block as a search reads it, kept per surface and table
// generation: the array-46 position of the block, the words a member needs,
// and the index of the occupied buckets of its grid (one per bucket grid;
// the trimmed surfaces have two).
struct Srfcache {
  hxint surface = 0;
  hxint generation = -1;
  hxint pos = -1;
  Bucketindex index[2];
  bool built[2] = {false, false};
  // Facet surfaces: the mesh renumbered in the order of the bucket grid,
  // so that the facets and nodes near a point lie near each other in
  // memory (facetmesh in polyclosest.cpp).
  struct Facetmesh {
    bool built = false;
    std::vector<std::int32_t> onode;   // local node -> node (from 1)
    std::vector<std::int32_t> ofacet;  // local facet -> facet (from 1)
    std::vector<double> xyz;           // x, y, z of local node l at 3 (l - 1)
    std::vector<std::int32_t> corner;  // 4 local nodes of local facet f at 4 (f - 1)
    std::vector<std::int32_t> nstart, nlist;  // the local facets of each local node
    std::vector<std::int64_t> entry;   // the bucket entries: +local node, -local facet
    std::vector<double> entxyz;        // x, y, z of a node entry e at 3 (e - 1)
  } mesh;
};
// The cache entry of surface n for the member `which` (each member keeps
// its own); fresh is set when it had to be taken anew (the member then
// reads its header words again).
Srfcache& srfcache(int which, hxint n, bool& fresh);
inline constexpr int cachegrid = 0, cachepole = 1, cachefacet = 2, cachemask = 3;

// The candidate set of the search being made (one search at a time).
Candset& searchset();

// A word of the work space as a real and as an integer.
inline double wreal(const std::int64_t* w, hxint k) { return std::bit_cast<double>(w[k - 1]); }

// The block position of surface n (entry word 3), -1 when it has none.
hxint srfblockpos(hxint n);

// A ring grid over the bucket grid of a block: the node box from block words
// 3-8, the counts and edge given, the start table and entries at array-46
// elements start and entry.
Ringgrid ringgridof(hxint pos, hxint nx, hxint ny, hxint nz, double c, hxint start, hxint entry);

// The nearest nodes met by a search: K slots of a squared distance
// (3.16e18 while empty) and a node; a node nearer than the worst slot takes
// that slot (the first slot holding the worst value).
template <int K>
struct Nearslots {
  double d[K];
  hxint node[K] = {};
  double worst = bigreal;
  int wslot = 0;
  Nearslots() {
    for (double& v : d) v = bigreal;
  }
  // True when node k at squared distance q took a slot.
  bool offer(double q, hxint k) {
    if (!(q < worst)) return false;
    d[wslot] = q;
    node[wslot] = k;
    worst = d[0];
    wslot = 0;
    for (int s = 1; s < K; ++s)
      if (d[s] > worst) worst = d[s], wslot = s;
    return true;
  }
  bool held(int s) const { return node[s] > 0 && d[s] < bigreal; }
};

// A cell's normal made unit length and weighted down near the cell's edges:
// 0.5 on an edge, 0.25 at a corner, 1 from 0.005 of the parameter inwards.
inline Vec3 edgeweighted(Vec3 n, double s, double t) {
  n = unit(n);
  const double a = 0.5 - std::fabs(s - 0.5), b = 0.5 - std::fabs(t - 0.5);
  if (a < 0.005) {
    n = (100.0 * a + 0.5) * n;
    if (b < 0.005) n = (100.0 * b + 0.5) * n;
  } else if (b < 0.005) {
    n = (100.0 * b + 0.5) * n;
  }
  return n;
}

// The cells of an nu x nv grid that have node k as a corner, in the order
// the searches seed them: k, k - nu, k - 1, k - nu - 1.
template <class Add>
void cellsround(hxint k, hxint nu, hxint nv, Add&& add) {
  const hxint i0 = (k - 1) % nu, j0 = (k - 1) / nu;
  if (i0 < nu - 1 && j0 < nv - 1) add(k);
  if (i0 < nu - 1 && j0 > 0) add(k - nu);
  if (i0 > 0 && j0 < nv - 1) add(k - 1);
  if (i0 > 0 && j0 > 0) add(k - nu - 1);
}

// The walk of the grid searches from cell k after a hit at (s, t): the
// cells across the edges and corners that the hit lies near.
template <class Add>
void gridwalk(hxint k, hxint nu, hxint nv, double s, double t, Add&& add) {
  const hxint i0 = (k - 1) % nu, j0 = (k - 1) / nu;
  if (s <= 0.05 && j0 > 0) {
    add(k - nu);
    if (t <= 0.05 && i0 > 0) add(k - nu - 1);
    else if (t >= 0.95 && i0 < nu - 2) add(k - nu + 1);
  }
  if (s >= 0.95 && j0 < nv - 2) {
    add(k + nu);
    if (t <= 0.05 && i0 > 0) add(k + nu - 1);
    else if (t >= 0.95 && i0 < nu - 2) add(k + nu + 1);
  }
  if (t <= 0.05 && i0 > 0) add(k - 1);
  else if (t >= 0.95 && i0 < nu - 2) add(k + 1);
}

// The two lines of the low level error (the digit names the routine),
// printed even while messages are off, and the end of the run.
[[noreturn]] void lowlevelerror(int which);
// The warning that surface n has no node a search can reach, once a run.
void outofreach(hxint n);

}  // namespace hx
