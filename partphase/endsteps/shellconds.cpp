// The shell conditions of a part: see shellconds.h.
#include "partphase/endsteps/shellconds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/interp/nodegrid.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"
#include "partphase/endsteps/faceselect.h"

namespace hx {

namespace {

constexpr hxint cutnode = 39, cutshell = 40, chzmark = 300;

// One stretch of the element map for each section direction. The map holds shells as negative
// numbers, which is how the functions below tell them from bricks.
Elemmap elemmap() {
  return {{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, genstate.ni, genstate.nj};
}

void put(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

// Count w (1 nodes, 2 elements) of cross section n raised by one.
void xsectcount(hxint n, hxint w) {
  // Each section has two words: section 3 keeps its nodes in word 5 and its elements in word 6.
  // When the table grows only the new words are cleared, so counts from earlier parts stay.
  const hxint at = 2 * (n - 1) + w;
  if (walen(wa::xsectforce) < 2 * n) {
    const hxint old = walen(wa::xsectforce);
    waensure(wa::xsectforce, 2 * n);
    for (hxint q = old + 1; q <= 2 * n; ++q) wasetint(wa::xsectforce, q, 0);
  }
  wasetint(wa::xsectforce, at, waint(wa::xsectforce, at) + 1);
}

void xsect(const Nodegrid& g, const Elemmap& m) {
  hxint red[6];
  // The reduced indices are kept before curregfull replaces them in the buffer, because the blocks
  // are compared in reduced indices further down.
  pbregion(red);
  const hxint n = pb(Csfw::section), code = pb(Csfw::side);
  if (!curregfull() || n < 1) return;
  hxint r[6];
  pbregion(r);
  // An edge must name its side by a code from 2 to 7. A face has its direction from its flat index
  // and needs only 0 or 1 for before or after. Both end as a side from 1 to 6: a face flat in j
  // with code 1 gives 4, the far side in j.
  const int runs = (r[3] > r[0]) + (r[4] > r[1]) + (r[5] > r[2]);
  int side = 0;
  if (runs == 1) {
    if (code < 2 || code > 7) return;
    side = static_cast<int>(code) - 1;
  } else if (runs == 2) {
    if (code != 0 && code != 1) return;
    side = static_cast<int>(code) + (r[0] == r[3] ? 1 : (r[1] == r[4] ? 3 : 5));
  } else {
    return;
  }
  const bool after = code % 2 == 1;
  for (hxint k = r[2]; k <= r[5]; ++k)
    for (hxint j = r[1]; j <= r[4]; ++j)
      for (hxint i = r[0]; i <= r[3]; ++i) {
        const hxint w = g.code(g.at(i, j, k));
        if (!isnode(w)) continue;
        const hxint rec[10] = {w, n, 0, 0, 0, 0, cutnode, 0, 0, 0};
        put(rec);
        xsectcount(n, 1);
      }
  // The cut direction and the widened region in reduced indices.
  const int d = (side - 1) / 2;
  // The region grows by one reduced index towards the chosen side, so that it spans the layer of
  // blocks next to the cut.
  if ((side - 1) % 2 == 0) --red[d];
  else ++red[d + 3];
  const int o1 = d == 0 ? 1 : 0, o2 = d == 2 ? 1 : 2;
  // An element is found by its lower index. For a cut at 5 the elements after it are at 5 and
  // those before it at 4.
  const hxint layer = after ? r[d] : r[d] - 1;
  // The shell blocks of the part along the widened region.
  std::vector<std::array<hxint, 6>> blocks;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    hxint b[6];
    pbregion(b);
    const int ext = (b[3] > b[0]) + (b[4] > b[1]) + (b[5] > b[2]);
    // Only blocks flat in exactly one direction are shells, and the block must also run along the
    // cut direction.
    if (ext != 2 || b[3 + d] <= b[d]) continue;
    if (b[d] != red[d] || b[d + 3] != red[d + 3]) continue;
    bool overlap = true;
    for (const int q : {o1, o2}) overlap = overlap && b[q] <= red[q + 3] && b[q + 3] >= red[q];
    // This call and the pbregion after it change the buffer to the block's full indices, so the
    // comparison in reduced indices has to be finished first.
    if (!overlap || !curregfull()) continue;
    pbregion(b);
    blocks.push_back({b[0], b[1], b[2], b[3], b[4], b[5]});
  }
  for (const auto& b : blocks) {
    // The flat direction of the block and the one that remains.
    const int flat = b[o1] == b[o1 + 3] ? o1 : o2;
    const int run = flat == o1 ? o2 : o1;
    const int sect = flat;
    // The part of the run common to block and region, less one because elements lie between
    // indices: block 3 to 9 and region 1 to 7 give elements 3 to 6.
    const hxint from = std::max(b[run], r[run]), to = std::min(b[run + 3], r[run + 3]) - 1;
    for (hxint t = from; t <= to; ++t) {
      hxint p[3];
      p[d] = layer;
      p[flat] = b[flat];
      p[run] = t;
      xsectcount(n, 2);
      if (layer < 1) continue;
      const hxint e = -m.at(sect, p[0], p[1], p[2]);
      if (e == 0) continue;
      const hxint rec[10] = {e, n, 0, 0, 0, 0, cutshell, 0, 0, 0};
      put(rec);
    }
  }
}

}  // namespace

void xsectcond() {
  if (!precany(Plist::csf)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  const Elemmap m = elemmap();
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::csf)) {
    // The walk over the index blocks reads the record buffer: the record's
    // own words are kept.
    const Precbufkeep keep;
    xsect(g, m);
  }
}

// section is 1, 2 or 3 for the i, j or k sections, and a call handles only the regions that are
// flat in that direction.
void chzcond(int section) {
  if (!precany(Plist::chz)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  const Elemmap m = elemmap();
  const int c = section - 1;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::chz)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    for (int d = 0; d < 3; ++d)
      if (r[d] > r[d + 3]) std::swap(r[d], r[d + 3]);
    if (r[c] != r[c + 3]) continue;
    const hxint mat = pb(Chzw::mat);
    // Only shells take the mark: a brick of the section's cell is passed.
    auto mark = [&](hxint i, hxint j, hxint k, hxint face, hxint n1, hxint n2) {
      const hxint w = m.at(c, i, j, k);
      if (w >= 0) return;
      const hxint rec[10] = {0, -w, mat, face, n1, n2, chzmark, 0, 0, 0};
      put(rec);
      meshadd(&Meshcounts::nchz);
    };
    // The two directions of the plane, the lower first.
    const int a = c == 0 ? 1 : 0, b = c == 2 ? 1 : 2;
    // The flag keeps a region flat in both directions, a single point, from being taken twice. It
    // also keeps an edge from going on to the face loop.
    bool edge = false;
    for (const int along : {b, a}) {
      const int across = along == a ? b : a;
      if (edge || r[across] != r[across + 3]) continue;
      edge = true;
      // An edge along `along`: the shells on both sides of each segment.
      for (hxint t = r[along]; t <= r[along + 3] - 1; ++t) {
        hxint p[3], q[3];
        p[c] = q[c] = r[c];
        p[across] = q[across] = r[across];
        p[along] = t;
        q[along] = t + 1;
        const hxint n1 = g.code(g.at(p[0], p[1], p[2])), n2 = g.code(g.at(q[0], q[1], q[2]));
        mark(p[0], p[1], p[2], 0, n1, n2);
        // The shell on the lower side exists only above index 1. The two nodes were read before p
        // is moved, so both marks name the same segment.
        if (r[across] > 1) {
          --p[across];
          mark(p[0], p[1], p[2], 0, n1, n2);
        }
      }
    }
    if (edge) continue;
    // A face marks each of its shells once, with face word 1 and no nodes, while the edge marks
    // above carry 0 and the two nodes of the segment.
    for (hxint v = r[b]; v <= r[b + 3] - 1; ++v)
      for (hxint u = r[a]; u <= r[a + 3] - 1; ++u) {
        hxint p[3];
        p[c] = r[c];
        p[a] = u;
        p[b] = v;
        mark(p[0], p[1], p[2], 1, 0, 0);
      }
  }
}

void trchzcond(hxint nfaces, hxint nedges) {
  if (!precany(Plist::chz)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::chz)) {
    hxint r[6];
    if (!bcrecordregion(r)) continue;
    const hxint mat = pb(Chzw::mat);
    int runs = 0;
    // The number of directions in which the region extends decides the search: 2 takes the
    // transition faces, 1 the transition edges, and other regions give no marks.
    for (int d = 0; d < 3; ++d) runs += r[d] != r[d + 3] ? 1 : 0;
    const auto mark = [&](hxint shell, hxint face, hxint n1, hxint n2) {
      const hxint rec[10] = {0, shell, mat, face, n1, n2, chzmark, 0, 0, 0};
      put(rec);
      meshadd(&Meshcounts::nchz);
    };
    if (runs == 2)
      trfaces(nfaces, 1, [&](const Trface& t) {
        // A negative element number means a shell, and the record takes it as a positive number.
        // Faces of bricks are passed.
        if (t.elem < 0 && trfacein(r, t.box)) mark(-t.elem, 1, 0, 0);
      });
    else if (runs == 1)
      tredges(nedges, [&](const Tredge& t) {
        if (trfacein(r, t.box)) mark(-t.elem, 0, t.nodes[0], t.nodes[1]);
      });
  }
}

}  // namespace hx
