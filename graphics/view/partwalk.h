// The walk over the nodes that the open part's present entities hold: the
// nodes at the reduced positions, the full-index nodes strictly between the
// ends of present edges, strictly inside present faces and, when asked,
// strictly inside present cells (by the node step), over the part's reduced
// index lists and deletion flags. A plate or disk part is walked in its i-j
// plane (dims 2). Shared by the scene boxes, the part projections and the
// depth ranges, which differ only in what they do with a node.
#pragma once

#include "core/types.h"
#include "part/delflags.h"
#include "part/partidx.h"

namespace hx {

// The magnitude of reduced index r's entry in direction d (0 for a null
// interval or an index outside the list).
inline hxint redfull(int d, hxint r) {
  if (r < 1 || r > idxtab.nred[d]) return 0;
  const hxint e = idxtab.red[d][r - 1];
  return e < 0 ? -e : e;
}

// Full indices strictly between two partition indices, by the node step.
template <class F>
void interior(hxint lo, hxint hi, hxint step, F&& f) {
  for (hxint v = lo + step; v <= hi - step; v += step) f(v);
}

// node(fi, fj, fk) for every node the walk reaches (a node on the border of
// two entities may come twice).
template <class F>
void partnodes(int dims, hxint step, bool cells, F&& node) {
  const hxint n[3] = {idxtab.nred[0], idxtab.nred[1], dims == 3 ? idxtab.nred[2] : 1};
  const hxint s = step < 1 ? 1 : step;
  const bool planar = dims == 2;
  hxint v = 0;
  auto ok = [](const hxint* f, int c) {
    for (int a = 0; a < c; ++a)
      if (f[a] == 0) return false;
    return true;
  };
  // Vertices.
  hxint r[3];
  for (r[2] = 1; r[2] <= n[2]; ++r[2])
    for (r[1] = 1; r[1] <= n[1]; ++r[1])
      for (r[0] = 1; r[0] <= n[0]; ++r[0]) {
        if (!bfgetnode(r[0], r[1], r[2], v)) continue;
        const hxint f[3] = {redfull(0, r[0]), redfull(1, r[1]), redfull(2, r[2])};
        if (!ok(f, 3)) continue;
        node(f[0], f[1], f[2]);
      }
  // Edges along direction d.
  for (int d = 0; d < (planar ? 2 : 3); ++d) {
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 1 : 0); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 1 : 0); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 1 : 0); ++r[0]) {
          if (!bfgetedge(d + 1, r[0], r[1], r[2], v)) continue;
          hxint x[3];
          for (int e = 0; e < 3; ++e) x[e] = redfull(e, r[e]);
          const hxint top = redfull(d, r[d] + 1);
          const hxint f[4] = {x[0], x[1], x[2], top};
          if (!ok(f, 4)) continue;
          interior(x[d], top, s, [&](hxint u) {
            x[d] = u;
            node(x[0], x[1], x[2]);
          });
        }
  }
  // Faces: direction d normal, a and c the in-plane directions.
  for (int d = (planar ? 2 : 0); d < 3; ++d) {
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 0 : 1); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 0 : 1); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 0 : 1); ++r[0]) {
          if (!bfgetface(d + 1, r[0], r[1], r[2], v)) continue;
          hxint lo[3], hi[3];
          for (int e = 0; e < 3; ++e) {
            lo[e] = redfull(e, r[e]);
            hi[e] = e == d ? lo[e] : redfull(e, r[e] + 1);
          }
          const hxint f[5] = {lo[d], lo[a], hi[a], lo[c], hi[c]};
          if (!ok(f, 5)) continue;
          interior(lo[a], hi[a], s, [&](hxint u) {
            interior(lo[c], hi[c], s, [&](hxint w) {
              hxint x[3];
              x[d] = lo[d];
              x[a] = u;
              x[c] = w;
              node(x[0], x[1], x[2]);
            });
          });
        }
  }
  if (!cells || planar) return;
  for (r[2] = 1; r[2] < n[2]; ++r[2])
    for (r[1] = 1; r[1] < n[1]; ++r[1])
      for (r[0] = 1; r[0] < n[0]; ++r[0]) {
        if (!bfgetcell(r[0], r[1], r[2])) continue;
        hxint lo[3], hi[3];
        for (int e = 0; e < 3; ++e) {
          lo[e] = redfull(e, r[e]);
          hi[e] = redfull(e, r[e] + 1);
        }
        const hxint f[6] = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
        if (!ok(f, 6)) continue;
        interior(lo[0], hi[0], s, [&](hxint i) {
          interior(lo[1], hi[1], s, [&](hxint j) {
            interior(lo[2], hi[2], s, [&](hxint k) { node(i, j, k); });
          });
        });
      }
}

// The bit of a face (normal direction d, 0..2) and of an edge (along d) with
// reduced low corner (i, j, k) in the part picture's face and edge maps.
inline hxint facebit(int d, hxint i, hxint j, hxint k) {
  const hxint I = idxtab.nred[0], J = idxtab.nred[1], K = idxtab.nred[2];
  return d == 0   ? ((i - 1) * (K - 1) + (k - 1)) * (J - 1) + (j - 1)
         : d == 1 ? ((j - 1) * (K - 1) + (k - 1)) * (I - 1) + (i - 1)
                  : ((k - 1) * (J - 1) + (j - 1)) * (I - 1) + (i - 1);
}
inline hxint edgebit(int d, hxint i, hxint j, hxint k) {
  const hxint I = idxtab.nred[0], J = idxtab.nred[1], K = idxtab.nred[2];
  return d == 0   ? ((i - 1) * K + (k - 1)) * J + (j - 1)
         : d == 1 ? (i - 1) + I * ((j - 1) * K + (k - 1))
                  : (i - 1) + I * ((k - 1) * J + (j - 1));
}

// The present faces between consecutive reduced positions whose list
// entries are all non-zero: face(d, r, lo, hi) with d the normal direction
// (0..2), r the reduced indices of its low corner and lo, hi the full-index
// bounds of its patch (lo[d] = hi[d]).
template <class F>
void presentfaces(F&& face) {
  const hxint n[3] = {idxtab.nred[0], idxtab.nred[1], idxtab.nred[2]};
  hxint v = 0, r[3];
  for (int d = 0; d < 3; ++d) {
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 0 : 1); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 0 : 1); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 0 : 1); ++r[0]) {
          if (!bfgetface(d + 1, r[0], r[1], r[2], v)) continue;
          hxint lo[3], hi[3];
          bool ok = true;
          for (int e = 0; e < 3; ++e) {
            lo[e] = redfull(e, r[e]);
            hi[e] = e == d ? lo[e] : redfull(e, r[e] + 1);
            ok = ok && lo[e] != 0 && hi[e] != 0;
          }
          if (ok) face(d, r, lo, hi);
        }
  }
}

// The cells of the present faces, step full indices a side:
// cell(d, r, a, c, u, v, plane) with d, r as for faces, a and c the face's
// in-plane directions (a the faster), (u, v) the full indices of the cell's
// low corner along them and plane the face's full index along d; c
// outermost, then a.
template <class F>
void presentcells(hxint step, F&& cell) {
  presentfaces([&](int d, const hxint* r, const hxint* lo, const hxint* hi) {
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    for (hxint v = lo[c]; v + step <= hi[c]; v += step)
      for (hxint u = lo[a]; u + step <= hi[a]; u += step) cell(d, r, a, c, u, v, lo[d]);
  });
}

// The present edges between consecutive reduced positions whose list
// entries are non-zero: edge(d, r, lo, hi) as for faces, the edge running
// along d from lo[d] to hi[d].
template <class F>
void presentedges(F&& edge) {
  const hxint n[3] = {idxtab.nred[0], idxtab.nred[1], idxtab.nred[2]};
  hxint v = 0, r[3];
  for (int d = 0; d < 3; ++d) {
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 1 : 0); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 1 : 0); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 1 : 0); ++r[0]) {
          if (!bfgetedge(d + 1, r[0], r[1], r[2], v)) continue;
          hxint lo[3], hi[3];
          bool ok = true;
          for (int e = 0; e < 3; ++e) {
            lo[e] = redfull(e, r[e]);
            hi[e] = e == d ? redfull(e, r[e] + 1) : lo[e];
            ok = ok && lo[e] != 0 && hi[e] != 0;
          }
          if (ok) edge(d, r, lo, hi);
        }
  }
}

}  // namespace hx
