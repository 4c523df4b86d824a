// Node numbering and the node page: see numbering.h.
#include "partphase/build/numbering.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/nodescratch.h"
#include "core/parchunks.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "partphase/build/brickmake.h"
#include "partphase/build/buildstate.h"
#include "part/regiontests.h"
#include "part/meshcounts.h"
#include "partphase/endsteps/orientremap.h"
#include "part/parttable.h"
#include "part/xfstack.h"

namespace hx {

namespace {

hxint mag(hxint v) { return v < 0 ? -v : v; }

// Nodes of the copied layers at most (the room of one block's copy, made
// once for the block, never per node).
constexpr hxint stagenodes = hxint{1} << 18;

void setcolumn(Nodeentry& e, hxint column, double v) {
  if (column == 2) e.y = v;
  else if (column == 3) e.z = v;
  else e.x = v;
}

// The columns of the page that x, y and z go into.
struct Pagecolumns {
  hxint x, y, z;
};
Pagecolumns pagecolumns() {
  return {parmget(parm::exch1), parmget(parm::exch2), parmget(parm::exch3)};
}

// The page entry of a node. The coordinates go in as the part holds them
// (cylindrical or spherical values included): the page's flush converts them.
Nodeentry pageentry(const Pagecolumns& c, double x, double y, double z, hxint cons) {
  Nodeentry e{};
  setcolumn(e, c.x, x);
  setcolumn(e, c.y, y);
  setcolumn(e, c.z, z);
  e.code = cons;
  return e;
}

// True when full index f of direction d is one of the part's partitions.
bool onpartition(int d, hxint f) {
  for (hxint r = 1; r <= idxtab.nred[d]; ++r) {
    const hxint v = mag(idxtab.red[d][r - 1]);
    if (v == f) return true;
    if (v > f) return false;
  }
  return false;
}

// The partition interval of direction d that holds the cell starting at
// full index f: its two full bounds.
void cellinterval(int d, hxint f, hxint& lo, hxint& hi) {
  lo = hi = 0;
  hxint prev = 0;
  for (hxint r = 1; r <= idxtab.nred[d]; ++r) {
    const hxint v = mag(idxtab.red[d][r - 1]);
    if (v == 0) continue;
    if (prev != 0 && prev <= f && f < v) {
      lo = prev;
      hi = v;
      return;
    }
    prev = v;
  }
}

// One loop of a rule: a direction (0 i, 1 j, 2 k) and whether it runs down.
struct Loop {
  int d;
  bool down;
};

struct Rule {
  Loop nodes[3];
  Loop cells[3];
};

Rule ruleof(hxint r) {
  switch (r) {
    case 1: return {{{0, false}, {1, false}, {2, false}}, {{0, false}, {1, false}, {2, false}}};
    case 2: return {{{1, false}, {2, false}, {0, false}}, {{1, false}, {2, false}, {0, false}}};
    case 3: return {{{2, false}, {0, false}, {1, false}}, {{2, false}, {0, false}, {1, false}}};
    case -1: return {{{0, true}, {2, false}, {1, false}}, {{0, true}, {2, false}, {1, false}}};
    case -2: return {{{1, true}, {0, false}, {2, false}}, {{1, true}, {0, false}, {2, false}}};
    default: return {{{2, true}, {1, false}, {0, false}}, {{2, true}, {0, false}, {1, false}}};
  }
}

// Walks the three nested loops over 1..n[d] by step s (down from n[d]).
template <class F>
void sweep(const Loop lp[3], hxint s, const hxint last[3], F f) {
  auto first = [&](const Loop& l) { return l.down ? last[l.d] : hxint{1}; };
  auto more = [&](const Loop& l, hxint v) { return l.down ? v >= 1 : v <= last[l.d]; };
  auto next = [&](const Loop& l) { return l.down ? -s : s; };
  hxint at[3];
  for (at[lp[0].d] = first(lp[0]); more(lp[0], at[lp[0].d]); at[lp[0].d] += next(lp[0]))
    for (at[lp[1].d] = first(lp[1]); more(lp[1], at[lp[1].d]); at[lp[1].d] += next(lp[1]))
      for (at[lp[2].d] = first(lp[2]); more(lp[2], at[lp[2].d]); at[lp[2].d] += next(lp[2]))
        f(at[0], at[1], at[2]);
}

}  // namespace

bool uses27nodes() {
  return codehas(genstate.code, Cap::triquadratic) || genstate.elemkind == 3;
}

hxint pagenode(double x, double y, double z, hxint cons) {
  const Nodeentry e = pageentry(pagecolumns(), x, y, z, cons);
  scrndaddmany(&e, 1, partbox(genstate.partno));
  return meshadd(&Meshcounts::nnode);
}

hxint numbernode(const Nodegrid& g, hxint p) {
  const hxint cons = waint(wa::nodecons, p);
  const hxint n = pagenode(g.get(0, p), g.get(1, p), g.get(2, p), cons);
  g.setcode(p, n);
  return n;
}

void unsetclear(const Nodegrid& g, const hxint box[6]) {
  for (hxint k = box[2]; k <= box[5]; ++k)
    for (hxint j = box[1]; j <= box[4]; ++j)
      for (hxint p = g.at(box[0], j, k), e = p + box[3] - box[0]; p <= e; ++p)
        if (g.code(p) == unsetnode) g.setcode(p, -4);
}

namespace {

// Walks the nodes of i layers i0..i1 of a block, rows ja..jb, in tiles of
// 8 k rows by the layers, so that the reads along i in the arrays and the
// writes along k in the copy both stay on a few cache lines: f(p, s) for
// each array position p and its slot s in the copy, which runs i slowest
// and k fastest.
template <class F>
void layerrows(const Nodegrid& g, const hxint box[6], hxint i0, hxint i1, hxint ja, hxint jb, F f) {
  const hxint nK = box[5] - box[2] + 1, face = (box[4] - box[1] + 1) * nK;
  // The step of a position along k, held here: f's stores might be the
  // grid's sizes.
  const hxint plane = g.ni * g.nj;
  for (hxint j = ja; j <= jb; ++j)
    for (hxint k0 = box[2]; k0 <= box[5]; k0 += 8) {
      const hxint k1 = std::min(k0 + 7, box[5]);
      for (hxint i = i0; i <= i1; ++i) {
        const hxint s0 = (i - i0) * face + (j - box[1]) * nK - box[2];
        hxint p = g.at(i, j, k0);
        for (hxint k = k0; k <= k1; ++k, p += plane) f(p, static_cast<std::size_t>(s0 + k));
      }
    }
}

// The threads that copy the layers: a copy is bound by the memory, which a
// few threads keep busy, and each thread more costs the caller a wake-up
// at every copy (two for each few layers of a block).
constexpr hxint layerthreads = 4;

// The same over every row: on the work threads, a run of rows each, when
// the layers hold many nodes (each slot and each position is f's once, so
// the runs never meet).
template <class F>
void layerwalk(const Nodegrid& g, const hxint box[6], hxint i0, hxint i1, F f) {
  const hxint nJ = box[4] - box[1] + 1;
  const hxint nodes = (i1 - i0 + 1) * nJ * (box[5] - box[2] + 1);
  const hxint threads = nodes >= 65536 ? std::min({workthreads(), nJ, layerthreads}) : 1;
  if (threads <= 1) {
    layerrows(g, box, i0, i1, box[1], box[4], f);
    return;
  }
  const hxint per = (nJ + 2 * threads - 1) / (2 * threads);
  struct Noslot {};
  orderedchunks<Noslot>(
      (nJ + per - 1) / per, threads,
      [&](hxint q, Noslot&) {
        const hxint ja = box[1] + q * per;
        layerrows(g, box, i0, i1, ja, std::min(box[4], ja + per - 1), f);
      },
      [](hxint, Noslot&) {});
}

}  // namespace

void blocknumber(const Nodegrid& g, const hxint box[6]) {
  const bool skipcentres = idxtab.nodestep == 2 && !uses27nodes();
  // The nodes are numbered i slowest and k fastest, across the arrays
  // (which run i fastest). A few i layers at a time are copied out (8 or 16
  // where they fit: whole cache lines along i), numbered in order from the
  // copy, which becomes the run of their page entries, and their words put
  // back, so that no step strides across the arrays node by node.
  const hxint nJ = box[4] - box[1] + 1, nK = box[5] - box[2] + 1;
  if (box[3] < box[0] || nJ < 1 || nK < 1) return;
  const hxint face = nJ * nK;
  hxint layers = std::clamp<hxint>(stagenodes / face, 1, 16);
  if (layers > 8) layers = layers / 8 * 8;
  // The copied layers: the nodes as page entries (coordinates and
  // constraint code) and their words. Every slot is written by the layer
  // copy (on the work threads) before it is read, so the room is not
  // cleared first by this thread alone; it goes back when the block is
  // numbered (megabytes for a large block, which the merge and the deck
  // take again).
  Spreadarray<Nodeentry> stage(static_cast<std::size_t>(layers * face));
  Spreadarray<hxint> stageword(static_cast<std::size_t>(layers * face));
  const Pagecolumns cols = pagecolumns();
  const bool inorder = cols.x == 1 && cols.y == 2 && cols.z == 3;
  const std::int64_t* cons = wordptr(wabase(wa::nodecons));
  for (hxint i0 = box[0]; i0 <= box[3]; i0 += layers) {
    const hxint i1 = std::min(i0 + layers - 1, box[3]);
    // Each node copied as its page entry, whether it is numbered yet or not,
    // its word kept in the copy, and given the number it takes where every
    // node of the layers is still to number: base + its slot + 1. Where one
    // is numbered already, or centre nodes are skipped, the words are all
    // put back from the copy below.
    const hxint base = mesh.nnode;
    std::atomic<bool> numbered{false};
    // What the copy reads is taken by value, the arrays by their storage:
    // its stores (words and reals) might otherwise be any of them. The
    // columns in order and the skipping of centres are decided once.
    Nodeentry* const entries = stage.data();
    hxint* const kept = stageword.data();
    const auto copy = [&]<bool incolumns, bool skip>() {
      layerwalk(g, box, i0, i1, [&numbered, g, cols, base, cons, entries, kept](hxint p, std::size_t s) {
        Nodeentry& e = entries[s];
        if constexpr (incolumns) {
          e.x = g.get(0, p);
          e.y = g.get(1, p);
          e.z = g.get(2, p);
          e.code = cons[p - 1];
        } else {
          e = pageentry(cols, g.get(0, p), g.get(1, p), g.get(2, p), cons[p - 1]);
        }
        const hxint w = g.code(p);
        kept[s] = w;
        if constexpr (!skip) g.setcode(p, base + static_cast<hxint>(s) + 1);
        // Stored once: after that the threads only read the flag's line.
        if (w > 0 && !numbered.load(std::memory_order_relaxed)) numbered.store(true, std::memory_order_relaxed);
      });
    };
    if (inorder && !skipcentres)
      copy.template operator()<true, false>();
    else if (inorder)
      copy.template operator()<true, true>();
    else if (!skipcentres)
      copy.template operator()<false, false>();
    else
      copy.template operator()<false, true>();
    const hxint nodes = (i1 - i0 + 1) * face;
    if (!numbered.load() && !skipcentres) {
      // Every node of the layers is still to number: each entry already
      // stands in its place in the run, each word holds its number.
      scrndaddmany(stage.data(), nodes, partbox(genstate.partno));
      meshadd(&Meshcounts::nnode, nodes);
      continue;
    }
    // The nodes still to number, in order, to the front of the copy (an
    // entry moves only to a place already read).
    hxint fresh = 0;
    std::size_t s = 0;
    for (hxint i = i0; i <= i1; ++i)
      for (hxint j = box[1]; j <= box[4]; ++j)
        for (hxint k = box[2]; k <= box[5]; ++k, ++s) {
          if (stageword[s] > 0) continue;
          if (skipcentres) {
            const int odd = static_cast<int>(((i - box[0]) & 1) + ((j - box[1]) & 1) + ((k - box[2]) & 1));
            if (odd >= 2) continue;
          }
          stage[static_cast<std::size_t>(fresh)] = stage[s];
          stageword[s] = base + ++fresh;
        }
    if (fresh > 0) {
      scrndaddmany(stage.data(), fresh, partbox(genstate.partno));
      meshadd(&Meshcounts::nnode, fresh);
    }
    layerwalk(g, box, i0, i1, [g, kept](hxint p, std::size_t s) { g.setcode(p, kept[s]); });
  }
}

void globalnumber(const Nodegrid& g, hxint rule) {
  if (rule == 0) return;
  const Rule r = ruleof(rule);
  const bool skipcentres = idxtab.nodestep != 1 && !uses27nodes();
  const hxint lastnode[3] = {g.ni, g.nj, g.nk};
  sweep(r.nodes, 1, lastnode, [&](hxint i, hxint j, hxint k) {
    const hxint p = g.at(i, j, k);
    const hxint w = g.code(p);
    // Only words -99 to -1 name a node still to be numbered: a number is
    // never given twice and the unset word never numbered.
    if (w < -99 || w > -1) return;
    if (skipcentres && ((i & 1) == 0) + ((j & 1) == 0) + ((k & 1) == 0) >= 2) return;
    numbernode(g, p);
  });

  // The element loop of the rule, cells by their low corners.
  const hxint s = idxtab.nodestep;
  const hxint lastcell[3] = {g.ni - s, g.nj - s, g.nk - s};
  const hxint mode = genstate.remap;
  std::int64_t* elemnums = scratchstretch(0);
  hxint box[6] = {0, 0, 0, -1, -1, -1};
  bool deleted = false;
  hxint check = 0;
  sweep(r.cells, s, lastcell, [&](hxint i, hxint j, hxint k) {
    const hxint at[3] = {i, j, k};
    hxint cb[6];
    for (int d = 0; d < 3; ++d) cellinterval(d, at[d], cb[d], cb[d + 3]);
    if (cb[0] == 0 || cb[1] == 0 || cb[2] == 0) return;
    bool changed = false;
    for (int w = 0; w < 6; ++w) changed = changed || cb[w] != box[w];
    if (changed) {
      for (int w = 0; w < 6; ++w) box[w] = cb[w];
      deleted = indeleted(box) != 0;
      if (!deleted) {
        (void)elemorient(box);
        bool firstcell = true;
        for (const Loop& l : r.cells)
          firstcell = firstcell && (l.down ? at[l.d] + s == box[l.d + 3] : at[l.d] == box[l.d]);
        if (firstcell) check = 1;
      }
    }
    if (deleted) return;
    Cellfaces f;
    hxint lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
      lo[d] = onpartition(d, at[d]) ? 1 : mode;
      hi[d] = onpartition(d, at[d] + s) ? 1 : mode;
    }
    f.ilow = lo[0], f.ihigh = hi[0], f.jlow = lo[1], f.jhigh = hi[1], f.klow = lo[2], f.khigh = hi[2];
    elemmake(g, elemnums, i, j, k, f, genstate.defmat, check);
  });
}

namespace {

// True when the node page stores every position as the part holds it: no
// transformation on the stack, the output placement the identity.
bool placedasheld() {
  const Nodexform& x = nodexform;
  for (int d = 0; d < 3; ++d)
    if (x.globscale[d] != 1.0 || x.globoffset[d] != 0.0 || x.globaxes[d] != d + 1) return false;
  return xfstack.stackcount == 0;
}

// Whether the n reals of c are all finite: one pass that a vector loop makes
// (in the wide lanes where the processor has them): x - x is NaN for an
// infinite or NaN x, and a NaN stays in the sum.
__attribute__((target_clones("avx2", "default"))) bool allfinite(Realout c, hxint n) {
  double sum = 0.0;
#pragma omp simd reduction(+ : sum)
  for (hxint p = 1; p <= n; ++p) sum += c(p) - c(p);
  return sum == 0.0;
}

}  // namespace

bool gridfinite(const Nodegrid& g, hxint partno) {
  const hxint n = g.ni * g.nj * g.nk;
  // Only where a coordinate is not finite are the positions looked at.
  if (placedasheld() && allfinite(g.c[0], n) && allfinite(g.c[1], n) && allfinite(g.c[2], n)) return true;
  // The positions as the node page will store them: placed by the part's
  // transformations (a copy's scale can take a finite position beyond the
  // reals), a batch at a time.
  constexpr hxint batch = 256;
  Nodeentry e[batch];
  hxint at[batch];
  hxint m = 0;
  auto firstbad = [&]() -> hxint {
    xfpageplace(e, m);
    for (hxint q = 0; q < m; ++q)
      if (!std::isfinite(e[q].x) || !std::isfinite(e[q].y) || !std::isfinite(e[q].z)) return at[q];
    m = 0;
    return 0;
  };
  hxint bad = 0;
  for (hxint p = 1; p <= n && bad == 0; ++p) {
    if (g.code(p) > 0) continue;
    e[m] = {g.get(0, p), g.get(1, p), g.get(2, p), 0};
    at[m++] = p;
    if (m == batch) bad = firstbad();
  }
  if (bad == 0 && m > 0) bad = firstbad();
  if (bad == 0) return true;
  const hxint p = bad - 1;
  const hxint i = p % g.ni + 1, j = p / g.ni % g.nj + 1, k = p / (g.ni * g.nj) + 1;
  putmsgtext(" error - node (" + fmti(i, 5) + "," + fmti(j, 5) + "," + fmti(k, 5) + ") of part" +
             fmti(partno, 6) + " has a coordinate that is not finite");
  putmsgtext("  the part is not stored");
  inputerr(1);
  return false;
}

}  // namespace hx
