// Linear interpolation of recorded regions: see lininterp.h.
#include "meshgen/interp/lininterp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "part/partidx.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/blockspace.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/relax/relaxregion.h"
#include "part/partidx.h"
#include "part/delflags.h"
#include "part/precstore.h"

namespace hx {

namespace {

std::string indices(const hxint box[6]) {
  std::string t;
  for (int w = 0; w < 6; ++w) t += fmti(box[w], 4) + " ";
  return t;
}

// The indices i1, j1, i2, j2 of a shell region.
std::string shellindices(const hxint box[6]) {
  std::string t;
  for (const int w : {0, 1, 3, 4}) t += fmti(box[w], 4) + " ";
  return t;
}

// The nodes of the region's interior that "cur" placed (-6, -7).
hxint curnodes(const Nodegrid& g, const hxint box[6]) {
  hxint oncurve = 0;
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    lo[d] = box[d];
    hi[d] = box[d + 3];
    // A flat direction keeps its single index; shrinking it too would put lo above hi and the
    // loops would visit nothing.
    if (lo[d] != hi[d]) {
      ++lo[d];
      --hi[d];
    }
  }
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        const hxint w = g.code(g.at(i, j, k));
        if (w == -6 || w == -7) ++oncurve;
      }
  return oncurve;
}

// A region the fill leaves: its dimension is not the pass's, or it holds a
// node of a kept kind inside.
bool lefttoitself(const Nodegrid& g, const hxint box[6], hxint dimension) {
  if (regiondimchk(box, dimension) == 2) return true;
  bool held = false;
  // Flag 1 tests the interior only, so a kept node on the boundary does not stop the fill. The
  // words -6 and -7 are not in this list: a region holding them is still filled, after a warning.
  for (const hxint v : {-5, -12, -14, -13}) held = held || regionhasval(g, box, v, 1) != 0;
  return held;
}

hxint extended(const hxint box[6]) {
  hxint e = 0;
  for (int d = 0; d < 3; ++d) e += box[d + 3] != box[d] ? 1 : 0;
  return e;
}

}  // namespace

hxint regiondimchk(const hxint box[6], hxint n) {
  hxint c = 0;
  // An extent of 1 or more counts as 1 and a flat direction as 0, so extents 4, 0 and 8 sum to 2.
  // A direction that runs backwards adds its negative extent and lowers the sum.
  for (int d = 0; d < 3; ++d) c += box[d + 3] - box[d] < 1 ? box[d + 3] - box[d] : 1;
  return c == n ? 0 : 2;
}

hxint regionhasval(const Nodegrid& g, const hxint box[6], hxint value, hxint flag) {
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    lo[d] = box[d];
    hi[d] = box[d + 3];
    // With flag 1 a direction from 4 to 5 turns into 5 to 4: the region has no interior and the
    // result is 0.
    if (flag == 1 && lo[d] != hi[d]) {
      ++lo[d];
      --hi[d];
    }
  }
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i)
        if (g.code(g.at(i, j, k)) == value) return -1;
  return 0;
}

void linkernel3d(const Nodegrid& g, const hxint box[6], hxint dimension, Realout wi, Realout wj,
                 Realout wk, Realarr Ri, Realarr Rj, Realarr Rk, hxint nri, hxint nrj,
                 hxint nrk) {
  const hxint s = idxtab.nodestep;
  const hxint e = extended(box);
  const hxint i1 = box[0], j1 = box[1], k1 = box[2], i2 = box[3], j2 = box[4], k2 = box[5];
  if (e == 1 && dimension == 1) {
    int d = -1;
    for (int c = 0; c < 3 && d < 0; ++c)
      if (box[c] + s < box[c + 3]) d = c;
    // No direction has room for a node between its ends: with node step 2 a line from 1 to 3 is
    // left as it is.
    if (d < 0) return;
    const Realarr R = d == 0 ? Ri : (d == 1 ? Rj : Rk);
    // One spacing value, looked up at the lower end, sets the law for the whole line.
    const double r = redvalat(i1, j1, k1, R, nri, nrj, nrk);
    Edgespace sp;
    hxint start = 0, end = 0, step = 0;
    edgelaw(r, box[d], box[d + 3], s, sp, start, end, step);
    const bool formed = d == 0   ? edgeplacei(g, start, end, step, j1, k1, sp)
                        : d == 1 ? edgeplacej(g, i1, start, end, step, k1, sp)
                                 : edgeplacek(g, i1, j1, start, end, step, sp);
    // The last two arguments are the fixed indices: j and k for a line along i, i and k along j, i
    // and j along k.
    if (!formed) edgeformerror(d, box[d], box[d + 3], box[d == 0 ? 1 : 0], box[d == 2 ? 1 : 2]);
    return;
  }
  // All three arrays are handed over even when a direction is flat, so a caller must supply each
  // of them.
  blockweights(wi, i1, i2, s);
  blockweights(wj, j1, j2, s);
  blockweights(wk, k1, k2, s);
  // True where a node lies strictly between the bounds. A face or volume only one step wide in an
  // extended direction matches no case below and is left unfilled.
  const bool ii = i1 + s < i2, jj = j1 + s < j2, kk = k1 + s < k2;
  if (e == 2 && dimension == 2) {
    if (ii && jj) facefill(g, 0, i1, i2, 1, j1, j2, k1, wi, wj, s, false);
    else if (ii && kk) facefill(g, 0, i1, i2, 2, k1, k2, j1, wi, wk, s, false);
    else if (jj && kk) facefill(g, 1, j1, j2, 2, k1, k2, i1, wj, wk, s, false);
  } else if (e == 3 && dimension == 3 && ii && jj && kk) {
    volumefill(g, box, wi, wj, wk, s, false);
  }
}

void lininterp3d(const Nodegrid& g, hxint dimension, Realout wi, Realout wj, Realout wk,
                 Realarr Ri, Realarr Rj, Realarr Rk, hxint nri, hxint nrj, hxint nrk,
                 double lenscale) {
  (void)lenscale;  // handed on to the edge fixes of the surface attachments
  for ([[maybe_unused]] const Precitem item : preclive(Plist::lin)) {
    const bool ok = bfregionok(pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1), pb(Regionw::i2),
                               pb(Regionw::j2), pb(Regionw::k2));
    hxint reduced[6];
    // The region is read twice on purpose: here before curregfull, for the edge fixes, and after
    // it in full indices, for the tests and the fill. The order of these calls must stay.
    pbregion(reduced);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    if (lefttoitself(g, box, dimension)) continue;
    // Tested after lefttoitself, so a deleted region is reported only in the pass of its own
    // dimension.
    if (!ok) {
      putmsgtext(" warning - cannot interpolate deleted region " + indices(box));
      continue;
    }
    // Nodes that "cur" placed inside the region lose their curve positions.
    if (const hxint oncurve = curnodes(g, box); oncurve > 0) {
      putmsgtext(" warning - LIN interpolated region " + indices(box));
      putmsgtext(" warning   had " + fmti(oncurve, 6) + " nodes placed on curves with the CUR command");
    }
    linkernel3d(g, box, dimension, wi, wj, wk, Ri, Rj, Rk, nri, nrj, nrk);
    const hxint e = extended(box);
    if (e == 1 || e == 2) regedgefix(g, reduced, lenscale);
    if (e == 2) regedgedist(g, reduced, lenscale);
    // Clearing comes last, so that a word left on a mid-side node by the steps above goes back to
    // 0 as well.
    if (idxtab.nodestep == 2) midmarkclear(g, box);
  }
}

void lininterpshell(const Nodegrid& g, hxint dimension, Realout wi, Realout wj, Realarr Ri,
                    Realarr Rj, hxint nri, hxint nrj, double lenscale) {
  (void)lenscale;
  const hxint s = idxtab.nodestep;
  // For a face linkernel3d passes a k weight array to blockweights although k is flat; this
  // scratch storage fills that place.
  std::vector<double> zero(static_cast<std::size_t>(std::max(g.ni, g.nj)) + 2, 0.0);
  const Realout wk(zero.data());
  for (int pass = 1; pass <= 2; ++pass)
    for ([[maybe_unused]] const Precitem item : precwalk(Plist::lin)) {
      const bool ok = bfregionok(pb(Regionw::i1), pb(Regionw::j1), 1, pb(Regionw::i2), pb(Regionw::j2), 1);
      hxint box[6];
      if (!shellregionfull(box)) continue;
      if (lefttoitself(g, box, dimension)) continue;
      if (!ok) {
        if (pass == 1) putmsgtext(" warning - cannot interpolate deleted region " + shellindices(box));
        continue;
      }
      if (const hxint oncurve = curnodes(g, box); oncurve > 0 && pass == 1) {
        putmsgtext(" warning - LIN interpolated region " + shellindices(box));
        putmsgtext(" warning   had " + fmti(oncurve, 6) + " nodes placed on curves with the CUR command");
      }
      // With k flat the third spacing array is never chosen for a line, so Rj merely fills the
      // slot.
      linkernel3d(g, box, dimension, wi, wj, wk, Ri, Rj, Rj, nri, nrj, 1);
      if (s != 2) continue;
      // The mid-side nodes beside the fill, opened again.
      const hxint i1 = box[0], j1 = box[1], i2 = box[3], j2 = box[4];
      // The range is trimmed at the ends of the line and widened by one index across it. A line
      // from i 1 to 9 at j 5 covers i 2 to 8 and j 4 to 6, which takes in the mid-side nodes on
      // the line and those beside it.
      if (dimension == 1 && i1 + s < i2) clearmidmark(g, 0, i1, 1, j1, -1, i2, -1, j2, 1);
      else if (dimension == 1 && j1 + s < j2) clearmidmark(g, 0, i1, -1, j1, 1, i2, 1, j2, -1);
      else if (dimension == 2) clearmidmark(g, 0, i1, 1, j1, 1, i2, -1, j2, -1);
    }
}

}  // namespace hx
