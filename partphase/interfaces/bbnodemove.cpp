// Interface node placement: see bbnodemove.h.
#include "partphase/interfaces/bbnodemove.h"

#include <algorithm>

#include "meshgen/interp/edgewalk.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Stores new positions for nodes of interface sides in two ways. nodemovedrag tells whether a node
// is a partition corner by taking its full indices to reduced ones and back, walks the edges that
// leave the side there, and then stores the node. bbmidface goes through the part's bb records in
// the shared record buffer and computes centres from coordinates already in the grid, so the
// corner and edge-mid nodes must be in place before it runs.
hxint mag(hxint v) { return v < 0 ? -v : v; }

// The full index of the partition before (dir -1) or after (dir 1) reduced
// index r of direction d, passing over null partitions; 0 when none.
hxint neighbourpartition(int d, hxint r, int dir) {
  // Entries of idxtab.red can be negative, hence mag; 0 marks a null partition and the search goes
  // on past it.
  for (hxint q = r + dir; q >= 1 && q <= idxtab.nred[d]; q += dir) {
    const hxint f = mag(idxtab.red[d][q - 1]);
    if (f != 0) return f;
  }
  return 0;
}

bool draggable(hxint code) { return code == -6 || code == -7; }

}  // namespace

void nodemovedrag(const Nodegrid& g, std::vector<double>& scratch, hxint i, hxint j, hxint k,
                  const hxint side[6], const double p[3]) {
  const hxint at = g.at(i, j, k);
  hxint r[3] = {1, 1, 1};
  redindex(i, j, k, r[0], r[1], r[2]);
  const hxint f[3] = {i, j, k};
  bool corner = true;
  for (int d = 0; d < 3; ++d)
    corner = corner && r[d] >= 1 && r[d] <= idxtab.nred[d] && mag(idxtab.red[d][r[d] - 1]) == f[d];
  if (corner) {
    const double move[3] = {p[0] - g.get(0, at), p[1] - g.get(1, at), p[2] - g.get(2, at)};
    const hxint size[3] = {g.ni, g.nj, g.nk};
    const std::size_t need = static_cast<std::size_t>(std::max({g.ni, g.nj, g.nk})) + 2;
    if (scratch.size() < need) scratch.resize(need);
    for (int d = 0; d < 3; ++d) {
      // A direction the side spans is skipped: on a face of constant i only the edges along i are
      // dragged.
      if (side[d] != side[d + 3]) continue;
      for (int dir = -1; dir <= 1; dir += 2) {
        hxint next[3] = {i, j, k};
        next[d] += dir;
        if (next[d] < 1 || next[d] > size[d]) continue;
        if (!draggable(g.code(g.at(next[0], next[1], next[2])))) continue;
        const hxint far = neighbourpartition(d, r[d], dir);
        if (far == 0) continue;
        hxint to[3] = {i, j, k};
        to[d] = far;
        edgewalk(g, scratch.data(), i, j, k, to[0], to[1], to[2], move[0], move[1], move[2]);
      }
    }
  }
  // Stored after the walks, because move is measured from the old coordinates.
  for (int d = 0; d < 3; ++d) g.set(d, at, p[d]);
}

void bbmidface(const Nodegrid& g) {
  if (idxtab.nodestep != 2) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    if (pb(Bbw::side) != 1) continue;
    if (!curregfull()) continue;
    hxint b[6];
    pbregion(b);
    // The two directions of the face's plane.
    const int u = b[0] == b[3] ? 1 : 0;
    const int v = b[0] == b[3] || b[1] == b[4] ? 2 : 1;
    for (hxint k = b[2]; k <= b[5]; ++k)
      for (hxint j = b[1]; j <= b[4]; ++j)
        for (hxint i = b[0]; i <= b[3]; ++i) {
          // Partition corners of quadratic elements have odd indices, so exactly one odd index
          // marks a face centre: (2, 2, 1) passes, the edge-mid node (2, 1, 1) sums to 2 and is
          // skipped.
          if (i % 2 + j % 2 + k % 2 != 1) continue;
          hxint c[3] = {i, j, k};
          const hxint size[3] = {g.ni, g.nj, g.nk};
          if (c[u] <= 1 || c[u] >= size[u] || c[v] <= 1 || c[v] >= size[v]) continue;
          auto node = [&](hxint du, hxint dv) {
            hxint q[3] = {c[0], c[1], c[2]};
            q[u] += du;
            q[v] += dv;
            return g.at(q[0], q[1], q[2]);
          };
          const hxint at = g.at(i, j, k);
          for (int d = 0; d < 3; ++d) {
            const double edges = g.get(d, node(-1, 0)) + g.get(d, node(1, 0)) +
                                 g.get(d, node(0, -1)) + g.get(d, node(0, 1));
            const double diagonals = g.get(d, node(-1, -1)) + g.get(d, node(1, -1)) +
                                     g.get(d, node(1, 1)) + g.get(d, node(-1, 1));
            // For a square with corners at 0 and 2 both x sums are 4, giving 2 - 1 = 1.
            g.set(d, at, 0.5 * edges - 0.25 * diagonals);
          }
        }
  }
}

}  // namespace hx
