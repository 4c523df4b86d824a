// Index-space routines of the end-of-part steps: see indexspace.h.
#include "partphase/endsteps/indexspace.h"

#include <algorithm>
#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "core/elemgeom.h"
#include "meshgen/attach/attachpass.h"
#include "part/bitfield.h"
#include "partphase/build/buildstate.h"
#include "part/delflags.h"
#include "part/regiontests.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Rounds up to whole 64-bit words: 64 bits take 1 word, 65 take 2 and 0 take none.
hxint words64(hxint bits) { return floordiv(bits - 1, 64) + 1; }

}  // namespace

void delblockclear(Realout values, hxint imax, hxint jmax, hxint kmax, int d) {
  (void)kmax;
  const hxint n = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    hxint red[6];
    // The order matters: pbregion gives the reduced region before curregfull and the full one
    // after it. The flag lookups below need red, the value positions need b.
    pbregion(red);
    if (!curregfull()) continue;
    hxint b[6];
    pbregion(b);
    if (indeleted(b) == 0) continue;
    const int c = d - 1;
    // Leaves the routine and not just this record: the first block found in a delete region
    // settles the call, even when it has no segment along d.
    if (b[c] == b[c + 3]) return;
    auto at = [&](const hxint x[3]) { return x[0] + imax * ((x[1] - 1) + jmax * (x[2] - 1)); };
    // The segments of the line along d through the other two indices.
    auto clearline = [&](int o1, hxint v1, int o2, hxint v2) {
      hxint x[3];
      x[o1] = v1;
      x[o2] = v2;
      // A segment is stored at its start node, so the last one begins one node step before the
      // end. From 1 to 5 with step 2 the entries at 1 and 3 are cleared.
      for (x[c] = b[c]; x[c] <= b[c + 3] - n; x[c] += n) values.set(at(x), 0.0);
    };
    auto edgepresent = [&](const hxint r[3]) {
      hxint field = 0;
      return bfgetedge(d, r[0], r[1], r[2], field);
    };
    // Rule 3 on the face of the block at index v of direction flat, the
    // lines running over direction rem.
    auto clearface = [&](int flat, hxint vflat, hxint rflat, int rem) {
      // The first and last lines of the face are kept where their edge is still present; the lines
      // between them are cleared without a test. When the face is a single line, both tests apply
      // to it.
      for (hxint v = b[rem]; v <= b[rem + 3]; v += n) {
        hxint r[3] = {red[0], red[1], red[2]};
        r[flat] = rflat;
        if (v == b[rem] && edgepresent(r)) continue;
        r[rem] = red[rem + 3];
        if (v == b[rem + 3] && edgepresent(r)) continue;
        clearline(flat, vflat, rem, v);
      }
    };
    const int o1 = c == 0 ? 1 : 0, o2 = c == 2 ? 1 : 2;
    // A block that is flat across d is itself the face to clear, so no face flag is looked up for
    // it.
    if (b[o1] == b[o1 + 3]) {
      clearface(o1, b[o1], red[o1], o2);
    } else if (b[o2] == b[o2 + 3]) {
      clearface(o2, b[o2], red[o2], o1);
    } else {
      // Lines strictly inside a solid block are always cleared. The four sides along d follow,
      // each only if its face is no longer present, since a face that remains still needs its
      // values.
      for (hxint v1 = b[o1] + n; v1 < b[o1 + 3]; v1 += n)
        for (hxint v2 = b[o2] + n; v2 < b[o2 + 3]; v2 += n) clearline(o1, v1, o2, v2);
      for (const int flat : {o1, o2}) {
        const int rem = flat == o1 ? o2 : o1;
        for (int side = 0; side < 2; ++side) {
          hxint r[3] = {red[0], red[1], red[2]};
          r[flat] = red[flat + 3 * side];
          hxint field = 0;
          if (!bfgetface(flat + 1, r[0], r[1], r[2], field))
            clearface(flat, b[flat + 3 * side], red[flat + 3 * side], rem);
        }
      }
    }
    return;
  }
}

double edgeaxdist(double x, double y, double z, hxint n, double dflt) {
  double p[3] = {x, y, z}, t[3] = {};
  const hxint items[1] = {n};
  // The call replaces p by the foot point on the edge and fills t with the tangent there; a
  // nonzero result means no projection, hence the default.
  if (projedgeobj(p, t, items, 1) != 0) return dflt;
  const double e[3] = {x - p[0], y - p[1], z - p[2]};
  const double d2 = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
  double c = 1.0;
  // A point this close to the edge has no usable offset direction, so c stays 1 and the tiny
  // squared distance is returned.
  if (d2 > 1e-10) {
    const double l = std::sqrt(d2);
    c = std::fabs((e[0] * t[0] + e[1] * t[1] + e[2] * t[2]) / l);
  }
  // c is the cosine between offset and tangent, which relies on t having unit length. The limit
  // 1e-5 allows about 0.26 degrees; the absolute value above lets the offset point either way
  // along the tangent.
  return std::fabs(c - 1.0) < 1e-5 ? d2 : dflt;
}

void facepolyfill(const hxint box[6], const hxint* path, hxint npath, std::int64_t* nodebits,
                  std::int64_t* stack, std::int64_t* cellbits) {
  const hxint n = idxtab.nodestep;
  const int flat = box[0] == box[3] ? 0 : (box[1] == box[4] ? 1 : 2);
  const int du = flat == 0 ? 1 : 0, dv = flat == 2 ? 1 : 2;
  const hxint ulo = box[du], vlo = box[dv];
  const hxint a = box[du + 3] - ulo + 1, b = box[dv + 3] - vlo + 1;
  // Both bit sets are cleared before the early return, so a path or face that is too small yields
  // an empty result and not old bits.
  for (hxint w = 0; w < words64(a * b); ++w) nodebits[w] = 0;
  for (hxint w = 0; w < words64((a - 1) * (b - 1)); ++w) cellbits[w] = 0;
  if (npath < 1 || a < 2 || b < 2) return;
  auto nodebit = [&](hxint u, hxint v) { return (v - vlo) * a + (u - ulo); };
  auto cellok = [&](hxint u, hxint v) { return u >= ulo && v >= vlo && u + n <= ulo + a - 1 && v + n <= vlo + b - 1; };
  auto cellbit = [&](hxint u, hxint v) { return (v - vlo) * (a - 1) + (u - ulo); };
  // The index wraps at both ends, so node -1 is the last and node npath the first, which closes
  // the path.
  auto U = [&](hxint m) { return path[3 * ((m % npath + npath) % npath) + du]; };
  auto V = [&](hxint m) { return path[3 * ((m % npath + npath) % npath) + dv]; };
  for (hxint m = 0; m < npath; ++m)
    if (U(m) >= ulo && U(m) < ulo + a && V(m) >= vlo && V(m) < vlo + b) bfput1(nodebits, nodebit(U(m), V(m)), 1);
  auto onpath = [&](hxint u, hxint v) {
    return u >= ulo && u < ulo + a && v >= vlo && v < vlo + b && bfget1(nodebits, nodebit(u, v)) != 0;
  };
  hxint top = 0;
  auto push = [&](hxint u, hxint v) {
    if (!cellok(u, v) || bfget1(cellbits, cellbit(u, v)) != 0) return;
    // The bit is set before the cell is stacked, so no cell enters twice and the stack cannot
    // outgrow the (a - 1)(b - 1) cells.
    bfput1(cellbits, cellbit(u, v), 1);
    stack[top++] = cellbit(u, v);
  };
  // Seeds: the cell to the left of the travel at each path node.
  for (hxint m = 0; m < npath; ++m) {
    const hxint u = U(m), v = V(m);
    const hxint inu = u - U(m - 1), inv = v - V(m - 1);  // incoming step
    const hxint outu = U(m + 1) - u, outv = V(m + 1) - v;  // outgoing step
    // Left of a step (su, sv) is (-sv, su): the cell touching the node on
    // that side of both steps.
    const hxint lu = -(inv + outv), lv = inu + outu;
    const hxint su = (outu != 0 ? outu : inu), sv = (outv != 0 ? outv : inv);
    hxint cu = u, cv = v;
    if (lu < 0 || (lu == 0 && su < 0)) cu = u - n;
    if (lv < 0 || (lv == 0 && sv < 0)) cv = v - n;
    push(cu, cv);
  }
  while (top > 0) {
    const hxint bit = stack[--top];
    // Undoes cellbit: the remainder gives the position along the first direction, the quotient
    // that along the second.
    const hxint cu = ulo + bit % (a - 1), cv = vlo + bit / (a - 1);
    // A side whose two ends are both path nodes is a wall.
    if (!(onpath(cu, cv) && onpath(cu + n, cv))) push(cu, cv - n);
    if (!(onpath(cu, cv + n) && onpath(cu + n, cv + n))) push(cu, cv + n);
    if (!(onpath(cu, cv) && onpath(cu, cv + n))) push(cu - n, cv);
    if (!(onpath(cu + n, cv) && onpath(cu + n, cv + n))) push(cu + n, cv);
  }
}

hxint cellsbetween(const hxint a[6], const hxint b[6]) {
  const int flat = b[0] == b[3] ? 0 : (b[1] == b[4] ? 1 : 2);
  const int o1 = flat == 0 ? 1 : 0, o2 = flat == 2 ? 1 : 2;
  // The comparison is strict, so boxes that only share a border line do not overlap.
  for (const int o : {o1, o2})
    if (!(b[o] < a[o + 3] && a[o] < b[o + 3])) return 0;
  const hxint f = b[flat];
  if (f >= a[flat] && f <= a[flat + 3]) return -1;
  if (a[flat] == a[flat + 3]) return 0;
  hxint from = 0, to = 0;
  // A cell is named by its low index, so the range stops one short of the upper end. With a ending
  // at 4 and the face at 7, cells 4, 5 and 6 are tested; with the face at 1 and a starting at 4,
  // cells 1, 2 and 3.
  if (f > a[flat + 3]) from = a[flat + 3], to = f - 1;
  else from = f, to = a[flat] - 1;
  for (hxint c = from; c <= to; ++c) {
    hxint x[3];
    x[flat] = c;
    x[o1] = a[o1];
    x[o2] = a[o2];
    if (!bfgetcell(x[0], x[1], x[2])) return 0;
  }
  return -1;
}

void faceorientfix(hxint i, hxint j, hxint k, hxint imax, hxint jmax, hxint kmax, hxint elem1,
                   hxint& face1, hxint elem2, hxint& face2) {
  if (face1 != 1 && face1 != 6) return;
  const hxint n = idxtab.nodestep;
  const std::int64_t* map = scratchstretch(0);
  Realarr x(wordptr(wabase(wa::xcoord))), y(wordptr(wabase(wa::ycoord))), z(wordptr(wabase(wa::zcoord)));
  const hxint total = imax * jmax * kmax;
  auto check = [&](hxint cell, hxint c) {
    const hxint layer = imax * jmax;
    // Drops cells outside the grid, and those whose highest corner node would lie past the end of
    // the coordinate arrays.
    if (cell < 1 || cell > total || c < 1 || c + n + imax + layer > total) return;
    const hxint e = map[cell - 1];
    hxint* face = nullptr;
    // An element number of 0 or less never matches, so callers can pass 0 for a side without an
    // element.
    if (elem1 > 0 && e == elem1) face = &face1;
    else if (elem2 > 0 && e == elem2) face = &face2;
    if (face == nullptr) return;
    const hxint nodes[8] = {c, c + n, c + n + imax, c + imax, c + layer, c + n + layer, c + n + imax + layer, c + imax + layer};
    double cx[8], cy[8], cz[8];
    for (int m = 0; m < 8; ++m) cx[m] = x(nodes[m]), cy[m] = y(nodes[m]), cz[m] = z(nodes[m]);
    // A negative centre Jacobian means the node order is turned inside out, so the two opposite
    // faces trade numbers: 1 becomes 6 and 6 becomes 1.
    if (hexcentrejac(cx, cy, cz) < 0.0) *face = 7 - *face;
  };
  // The cell above the face exists only below the top layer, and the one below it only from the
  // second layer on.
  if (k < kmax) check(((k - n) * jmax + (j - n)) * imax + (i - n) + 1, ((k - n) * jmax + (j - n)) * imax + i);
  if (k >= 2) check(((k - 2 * n) * jmax + (j - n)) * imax + (i - n) + 1, ((k - 2 * n) * jmax + (j - n)) * imax + i);
}

}  // namespace hx
