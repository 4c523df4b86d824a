// The cell values of the task blocks: every solid cell and every face of a
// shell block gets its material (the part's default, the last "mt" region
// holding the cell, then the material-volume remap with the cell's
// corners), in the map of its kind; under AUTODYN the cells beside each
// transitional interface ("trbb") are then marked, in marks of their own,
// so that the output leaves them to the transitions and material 2 stays a
// material.
#include <algorithm>

#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regiontests.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/orientremap.h"
#include "partphase/taskblocks/taskblocks.h"
#include "transition/driver/trdriver.h"

namespace hx {

namespace {

// The material of the cell of lowest corner (i, j, k) and extent e (0 in
// the flat direction of a face); kind 0 a solid, 1-3 a face of constant i,
// j, k.
hxint cellmaterial(const Nodegrid& g, hxint i, hxint j, hxint k, const hxint e[3], hxint kind,
                   bool settings) {
  hxint m = genstate.defmat;
  if (settings) {
    const hxint box[6] = {i, j, k, i + e[0], j + e[1], k + e[2]};
    double thick = genstate.defthick, offset = 0.0, pointval = 0.0;
    regsettings(box, m, thick, offset, pointval);
  }
  if (genstate.remap == 1) {
    double x[8] = {}, y[8] = {}, z[8] = {};
    hxint c[8];
    if (kind == 0) {
      const hxint s = e[0];
      const hxint p[8][3] = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0},
                             {0, 0, s}, {s, 0, s}, {s, s, s}, {0, s, s}};
      for (int q = 0; q < 8; ++q) c[q] = g.at(i + p[q][0], j + p[q][1], k + p[q][2]);
    } else {
      // The face's two open directions a and b.
      const int a = kind == 1 ? 1 : 0, b = kind == 3 ? 1 : 2;
      hxint at[3] = {i, j, k};
      const hxint da[4] = {0, e[a], e[a], 0}, db[4] = {0, 0, e[b], e[b]};
      for (int q = 0; q < 4; ++q) {
        hxint v[3] = {at[0], at[1], at[2]};
        v[a] += da[q];
        v[b] += db[q];
        c[q] = g.at(v[0], v[1], v[2]);
      }
    }
    const int nc = kind == 0 ? 8 : 4;
    for (int q = 0; q < nc; ++q) {
      x[q] = g.get(0, c[q]);
      y[q] = g.get(1, c[q]);
      z[q] = g.get(2, c[q]);
    }
    matremap(x, y, z, i, j, k, m, kind);
  }
  return m;
}

void setmark(Tbmaps& maps, int m, const Nodegrid& g, hxint i, hxint j, hxint k) {
  if (i < 1 || j < 1 || k < 1 || i > g.ni || j > g.nj || k > g.nk) return;
  auto& v = maps.mark[m];
  if (v.empty()) v.assign(static_cast<std::size_t>(g.ni * g.nj * g.nk), 0);
  v[static_cast<std::size_t>(g.at(i, j, k) - 1)] = 1;
}

}  // namespace

void tbcellvalues(const Nodegrid& g, const Tblist& tb, Tbmaps& maps) {
  const hxint s = idxtab.nodestep;
  const hxint N = g.ni * g.nj * g.nk;
  const bool settings = precany(Plist::props);
  for (hxint t = 1; t <= tb.n; ++t) {
    hxint f[6];
    tbfull(tb, t, f);
    const hxint dim = boxdim(f);
    if (dim < 2) continue;
    // The map of the block's kind and the extent of its cells.
    int m = 2;
    hxint kind = 0;
    hxint e[3] = {s, s, s};
    if (dim == 2) {
      const int flat = f[0] == f[3] ? 0 : (f[1] == f[4] ? 1 : 2);
      m = flat;
      kind = flat + 1;
      e[flat] = 0;
    }
    maps.need(m, N);
    auto& v = maps.mat[m];
    const hxint last[3] = {e[0] == 0 ? f[0] : f[3] - s, e[1] == 0 ? f[1] : f[4] - s,
                           e[2] == 0 ? f[2] : f[5] - s};
    for (hxint k = f[2]; k <= last[2]; k += s)
      for (hxint j = f[1]; j <= last[1]; j += s)
        for (hxint i = f[0]; i <= last[0]; i += s)
          v[static_cast<std::size_t>(g.at(i, j, k) - 1)] = cellmaterial(g, i, j, k, e, kind, settings);
  }
}

void tbtrbbmarks(const Nodegrid& g, Tbmaps& maps) {
  const hxint n[3] = {g.ni, g.nj, g.nk};
  for (const Precitem r : precwalk(Plist::trbb)) {
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    // A side that the transition driver refuses wherever it lies leaves
    // the part's own cells beside it.
    if (trsiderefused(r.number)) continue;
    const hxint d = boxdim(box);
    if (d == 2) {
      // The face onto the layer of cells on one side: below at the last
      // plane or where the cells below hold a material, else above.
      const int c = box[0] == box[3] ? 0 : (box[1] == box[4] ? 1 : 2);
      const hxint I = box[c];
      box[c] = box[c + 3] = trbbbelow(g, maps, box, c) ? I - 1 : I;
      for (int q = 0; q < 3; ++q)
        if (q != c) box[q + 3] -= 1;
      for (hxint k = box[2]; k <= box[5]; ++k)
        for (hxint j = box[1]; j <= box[4]; ++j)
          for (hxint i = box[0]; i <= box[3]; ++i) setmark(maps, 2, g, i, j, k);
    } else if (d == 1) {
      // The rows of shell faces that hold the edge, each marked when its
      // first cell holds a material.
      const int a = box[0] != box[3] ? 0 : (box[1] != box[4] ? 1 : 2);
      trbbedgefaces(box, n, [&](int map, int, bool, const hxint first[3]) {
        if (maps.value(map, g.at(first[0], first[1], first[2])) < 1) return;
        hxint at[3] = {first[0], first[1], first[2]};
        for (hxint q = box[a]; q < box[a + 3]; ++q) {
          at[a] = q;
          setmark(maps, map, g, at[0], at[1], at[2]);
        }
      });
    } else {
      // The cells of the region (a volume its cells, not the layer beyond).
      hxint hi[3];
      for (int q = 0; q < 3; ++q) hi[q] = box[q + 3] > box[q] ? box[q + 3] - 1 : box[q];
      for (hxint k = box[2]; k <= hi[2]; ++k)
        for (hxint j = box[1]; j <= hi[1]; ++j)
          for (hxint i = box[0]; i <= hi[0]; ++i) setmark(maps, 2, g, i, j, k);
    }
  }
}

}  // namespace hx
