// The element conditions of a part's index blocks: see elemconds.h.
#include "partphase/endsteps/elemconds.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/centroids.h"
#include "partphase/endsteps/exprnodeconds.h"
#include "partphase/endsteps/faceselect.h"

namespace hx {

namespace {

// The three sections share one layout: one-based indices with i fastest, then j, then k, as
// collect() in elemsets.cpp reads it. With ni 4 and nj 3, cell (2, 1, 2) is at offset 1 + 4 * (0 +
// 3 * 1) = 13 of its section. Bricks are held as positive numbers, shells as negative ones, and 0
// means no element.
Elemmap elemmap() {
  return {{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, genstate.ni, genstate.nj};
}

// The record in the buffer, converted to full indices, contains the box.
bool containsbox(const hxint box[6]) {
  // The conversion has to succeed before pbregion reads the bounds; a region that cannot be
  // converted contains nothing.
  if (!curregfull()) return false;
  hxint r[6];
  pbregion(r);
  for (int d = 0; d < 3; ++d) {
    // A region may be recorded with its bounds in either order, so they are sorted here. The box
    // is not, and must come in ascending.
    const hxint lo = std::min(r[d], r[d + 3]), hi = std::max(r[d], r[d + 3]);
    if (lo > box[d] || box[d + 3] > hi) return false;
  }
  return true;
}

// Calls f with the map word of each cell of the box, k outermost and i
// innermost: each direction from its low bound to one below its high one,
// or the low bound alone where they are equal (unless whole, when the box
// gives no cell there).
template <class F>
void cells(const hxint box[6], bool whole, F f) {
  hxint hi[3];
  for (int d = 0; d < 3; ++d) {
    hi[d] = box[d + 3] - 1;
    // For bounds 3 to 6 the cells are 3, 4 and 5. For 4 to 4 the high cell would be 3, below the
    // low one, and the maximum brings it back to 4; with whole set it stays 3 and the loop does
    // not run.
    if (!whole) hi[d] = std::max(box[d], hi[d]);
  }
  for (hxint k = box[2]; k <= hi[2]; ++k)
    for (hxint j = box[1]; j <= hi[1]; ++j)
      for (hxint i = box[0]; i <= hi[0]; ++i) f(i, j, k);
}

void put(const hxint rec[10]) {
  // Each record is counted here once, whatever its kind; callers add to a second, more specific
  // count themselves where there is one.
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

}  // namespace

void elcondprint(const hxint box[6], int shells, hxint mat) {
  if (!precany(Plist::epb)) return;
  const Elemmap m = elemmap();
  // Shells 1 to 3 map to sections 0 to 2; bricks are read from section 0, which also holds the
  // shells flat in i.
  const int sect = shells == 0 ? 0 : shells - 1;
  const hxint kind = shells == 0 ? nckind::solidhist : nckind::shellhist;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::epb)) {
    if (!containsbox(box)) continue;
    cells(box, false, [&](hxint i, hxint j, hxint k) {
      // The sign only tells shell from brick, so the record takes the bare number.
      const hxint e = std::abs(m.at(sect, i, j, k));
      if (e == 0) return;
      const hxint rec[10] = {e, mat, 0, 0, 0, 0, kind, 0, 0, 0};
      put(rec);
    });
  }
}

void elcondvhg(const hxint box[6]) {
  if (!precany(Plist::props)) return;
  const Elemmap m = elemmap();
  int sect = 0;
  // A box that runs in all directions, or is flat in i, stays with section 0. One flat in j takes
  // section 1 even if it is flat in k too.
  if (box[0] != box[3] && box[1] == box[4]) sect = 1;
  else if (box[0] != box[3] && box[1] != box[4] && box[2] == box[5]) sect = 2;
  bool taken = false;
  for (const Precitem item : precwalk(Plist::props)) {
    if (pb(Propw::kind) != propkind::vhg || !containsbox(box)) continue;
    // The first that holds the box gives its elements their heat; the
    // others are passed over there as given way to, not as lost.
    if (taken) {
      precmark(item.number);
      continue;
    }
    taken = true;
    // The multiplier is fetched as an integer word, so the bits of the real number go into the
    // record unchanged.
    const hxint curve = pb(Propw::mat), mult = pb(Iword{Propw::thick.n});
    cells(box, false, [&](hxint i, hxint j, hxint k) {
      const hxint e = m.at(sect, i, j, k);
      if (e == 0) return;
      const hxint rec[10] = {e, curve, mult, 0, 0, 0, nckind::heatgen, 0, e, 0};
      put(rec);
      meshadd(&Meshcounts::nelcond);
    });
  }
}

void vhgsover(const hxint box[6], std::vector<hxint>& numbers) {
  if (!precany(Plist::props)) return;
  // Named as left out by linearonlywarn, and so not as applying to nothing.
  for (const Precitem item : precwalk(Plist::props))
    if (pb(Propw::kind) == propkind::vhg && containsbox(box)) {
      // Here every containing record is taken, not just the first, and no element record is
      // written.
      numbers.push_back(item.number);
      precmark(item.number);
    }
}

void elcondvvhg(const Nodegrid& g, const hxint box[6], int shape) {
  if (!precany(Plist::vvhg) || (shape != 2 && shape != 3)) return;
  const Elemmap m = elemmap();
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::vvhg)) {
    if (!containsbox(box)) continue;
    const hxint curve = pb(Vvhgw::curve);
    // Curve and expression are taken from the buffer once, then the expression is evaluated anew
    // at each element.
    const Exprvalue ex = exprvalue(Vvhgw::expr);
    const Realarr x = g.c[0], y = g.c[1], z = g.c[2];
    const auto write = [&](hxint e, hxint u, double value) {
      const hxint rec[10] = {e, curve, std::bit_cast<hxint>(value), 0, 0, 0, nckind::heatgen, 0, u, 0};
      put(rec);
      meshadd(&Meshcounts::nelcond);
    };
    if (shape == 3) {
      cells(box, true, [&](hxint i, hxint j, hxint k) {
        const hxint e = m.at(0, i, j, k);
        // Section 0 may also hold shells, whose negative numbers are dropped here along with empty
        // cells.
        if (e < 1) return;
        hxint n[8];
        static constexpr int c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (int q = 0; q < 8; ++q) {
          n[q] = g.at(i + c[q][0], j + c[q][1], k + c[q][2]);
          // One corner without a node drops the whole element, before its coordinates are used.
          if (!isnode(g.code(n[q]))) return;
        }
        double cx = 0.0, cy = 0.0, cz = 0.0;
        hexcentroid(genstate.coordkind, x, y, z, n, cx, cy, cz);
        write(e, e, ex.at(cx, cy, cz, static_cast<double>(i) + 0.5, static_cast<double>(j) + 0.5,
                          static_cast<double>(k) + 0.5));
      });
    } else {
      const int flat = box[0] == box[3] ? 0 : (box[1] == box[4] ? 1 : 2);
      // The two directions in the face: j and k when flat in i, i and k when flat in j, i and j
      // when flat in k.
      const int a = flat == 0 ? 1 : 0, b = flat == 2 ? 1 : 2;
      cells(box, false, [&](hxint i, hxint j, hxint k) {
        hxint n[4];
        static constexpr int c[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int q = 0; q < 4; ++q) {
          hxint p[3] = {i, j, k};
          p[a] += c[q][0];
          p[b] += c[q][1];
          // A box flat in a second direction still gets one cell there, whose far corners would
          // lie outside it. With j from 1 to 1 the second corner has j = 2, so a line or a point
          // writes nothing.
          if (p[a] > box[a + 3] || p[b] > box[b + 3]) return;
          n[q] = g.at(p[0], p[1], p[2]);
          if (!isnode(g.code(n[q]))) return;
        }
        const hxint u = m.at(flat, i, j, k);
        if (u >= 0) return;
        double cx = 0.0, cy = 0.0, cz = 0.0;
        shellcentroid(genstate.coordkind, x, y, z, n, cx, cy, cz);
        // Per direction the low index and a half, and a half more where the
        // box runs.
        double v[3];
        const hxint at[3] = {i, j, k};
        for (int d = 0; d < 3; ++d)
          v[d] = static_cast<double>(at[d]) + 0.5 + (box[d] != box[d + 3] ? 0.5 : 0.0);
        // Word 1 gets the positive shell number and word 9 the negative map word, whereas
        // elcondvhg writes the signed number in both.
        write(-u, u, ex.at(cx, cy, cz, v[0], v[1], v[2]));
      });
    }
    // Only the first containing record is applied; later ones are neither read nor marked here.
    return;
  }
}

void elcondkiva(const hxint box[6]) {
  if (!precany(Plist::props)) return;
  const Elemmap m = elemmap();
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::props)) {
    if (pb(Propw::kind) != propkind::kiva || !containsbox(box)) continue;
    const hxint value = pb(Propw::kivavalue);
    cells(box, false, [&](hxint i, hxint j, hxint k) {
      const hxint e = m.at(0, i, j, k);
      if (e == 0) return;
      const hxint rec[10] = {e, value, 0, 0, 0, 0, nckind::kivavalue, 0, 0, 0};
      put(rec);
      meshadd(&Meshcounts::nelcond);
    });
    return;
  }
}

void elcondmdep(const hxint box[6], hxint mat) {
  if (!precany(Plist::mdep)) return;
  const Elemmap m = elemmap();
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::mdep)) {
    if (!containsbox(box)) continue;
    // The three momentum words and the time are copied as raw words, and are the same for every
    // cell of the block.
    const hxint w[4] = {pb(Iword{Mdepw::momentum.n}), pb(Iword{Mdepw::momentum.n + 1}),
                        pb(Iword{Mdepw::momentum.n + 2}), pb(Iword{Mdepw::time.n})};
    // Whole cells only: a block flat in any direction gets no records. There is no early return
    // after this loop, so a brick under two containing records gets two.
    cells(box, true, [&](hxint i, hxint j, hxint k) {
      const hxint e = std::abs(m.at(0, i, j, k));
      if (e == 0) return;
      const hxint rec[10] = {e, mat, w[0], w[1], w[2], w[3], nckind::momentum, 0, 0, 0};
      put(rec);
      // These are counted apart from the heat and KIVA records, which go to nelcond.
      meshadd(&Meshcounts::nmdep);
    });
  }
}

}  // namespace hx
