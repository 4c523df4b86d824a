// The linear volume transitions: see trvola.h. The set-up and the nodes,
// then the 1-2 or 1-3 bricks (or shells for a single row) cell by cell,
// each cell's node records after its elements; the views across the arrays
// (trvol1b) change only the corner order, the node codes' classes and the
// order in which the nodes are numbered.
#include "transition/volume/trvola.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "core/gensettings.h"
#include "core/keystore.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "input/message.h"
#include "meshgen/attach/attachpass.h"
#include "part/meshcounts.h"
#include "part/regiontests.h"
#include "transition/cells/trcells.h"
#include "transition/cells/trrecords.h"
#include "transition/volume/trstruct.h"

namespace hx {

namespace {

// The gathered corner of element corner 1 + b1 + 2 b2 + 4 b3 by orientation
// code: b1, b2, b3 the corner's offsets along i, j, k.
constexpr int cornerperm[6][8] = {{1, 2, 4, 3, 5, 6, 8, 7}, {5, 6, 8, 7, 1, 2, 4, 3},
                                  {1, 2, 5, 6, 4, 3, 8, 7}, {5, 6, 1, 2, 8, 7, 4, 3},
                                  {1, 5, 2, 6, 4, 8, 3, 7}, {5, 1, 6, 2, 8, 4, 7, 3}};
// The face flag slot of cell face w.
constexpr int flagslot[6] = {1, 3, 6, 4, 5, 2};
// A brick's corners gathered across the arrays: corner 2 one step along
// their first index (l) and corner 4 along the refined m, so that the
// orientation codes give the elements of the arrays' frame. Gathered corner
// n along the arrays is corner acrosscorner[n] across them (its own inverse).
constexpr int acrosscorner[8] = {1, 4, 3, 2, 5, 8, 7, 6};

hxint mod(hxint a, hxint b) { return ((a % b) + b) % b; }

// True when every one of the n node words is a node: no element is made on
// a position that has none.
bool numbered(const hxint* w, int n) {
  return std::all_of(w, w + n, [](hxint v) { return v >= 1; });
}
int classof(hxint v, hxint lo, hxint hi) { return v == lo ? 1 : (v == hi ? 3 : 2); }

// A place of a layer: the layer and its position along m.
struct Place {
  const Trlayer* L;
  hxint m;
};

// The three layers' key offsets in the store (4k - 3, 4k - 2, 4k - 1).
struct Entry {
  const Trlayer* L;
  hxint key;
  std::vector<hxint> v;
};

// The edge where a side meets the fine face: word fineword's value taken
// for the opposite word of its direction.
void hanging(const Trvolargs& a, const hxint side[6], hxint out[6]) {
  const hxint d = a.fineword;
  for (int w = 0; w < 6; ++w) out[w] = side[w];
  out[(d + 2) % 6] = side[d - 1];
}

// The node record of place (m, l) of a layer with box.
void noderecord(const Trcontext& ctx, const Trlayer& L, hxint m, hxint l, const hxint box[6]) {
  Trnode r;
  for (int w = 0; w < 6; ++w) r.words[w] = box[w];
  const hxint at = L.at(m, l);
  r.node = L.node[at - 1];
  r.x = L.c[0](at), r.y = L.c[1](at), r.z = L.c[2](at);
  r.fi = L.f[0](at), r.fj = L.f[1](at), r.fk = L.f[2](at);
  trwriterec(trnodeunit, &r, sizeof r, ctx.counts[2]);
}

// The 1-2 cells and their records.
class Bricks {
 public:
  Bricks(const Trcontext& ctx, const Trvolargs& a, const Trlayout& y, hxint ratio)
      : ctx_(ctx), a_(a), y_(y), ratio_(ratio) {}
  // True when a brick had a corner with no node and was not made.
  bool faulted() const { return faulted_; }

  void run() {
    const Trlayer &C = a_.coarse, &M = a_.mid, &F = a_.fine;
    for (hxint l = 1; l <= F.nl - 1; ++l) {
      if (ratio_ == 3) {
        for (hxint c = y_.cellfirst; c <= y_.celllast; ++c) {
          const bool first = c == y_.cellfirst, last = c == y_.celllast;
          // Left, middle, base, right: phase 1 drops the end brick, 2 all but
          // the other end's.
          bool keep[4] = {true, true, true, true};
          if (first && y_.phasefirst >= 1) keep[0] = false;
          if (first && y_.phasefirst == 2) keep[1] = keep[2] = false;
          if (last && y_.phaselast >= 1) keep[3] = false;
          if (last && y_.phaselast == 2) keep[1] = keep[2] = false;
          const Place table[4][4] = {{{&C, c}, {&M, 2 * c - 1}, {&F, 3 * c - 2}, {&F, 3 * c - 1}},
                                     {{&M, 2 * c - 1}, {&M, 2 * c}, {&F, 3 * c - 1}, {&F, 3 * c}},
                                     {{&C, c}, {&C, c + 1}, {&M, 2 * c - 1}, {&M, 2 * c}},
                                     {{&M, 2 * c}, {&C, c + 1}, {&F, 3 * c}, {&F, 3 * c + 1}}};
          for (int b = 0; b < 4; ++b)
            if (keep[b]) brick(table[b], l, b == 0 && first, b == 3 && last, b == 2);
          const hxint pf = first ? y_.phasefirst : 0, pl = last ? y_.phaselast : 0;
          const Rowrecs r{{2 * c - 1, 2 * c, 0}, {pf < 2, pl < 2, false}, {3 * c - 1, 3 * c}, {pf < 2, pl < 2}};
          noderecords(l, r);
        }
        continue;
      }
      for (hxint c = y_.cellfirst; c <= y_.celllast - 1; c += 2) {
        const hxint q = (c - 1) / 2;
        const bool first = c == y_.cellfirst, last = c == y_.celllast - 1;
        bool keep[7] = {false, true, true, true, true, true, true};
        if (first) {
          static constexpr int drop[4][5] = {{}, {1}, {1, 2, 3}, {1, 2, 3, 5, 6}};
          for (const int b : drop[y_.phasefirst])
            if (b != 0) keep[b] = false;
        }
        if (last) {
          static constexpr int drop[4][5] = {{}, {4}, {4, 5, 6}, {2, 3, 4, 5, 6}};
          for (const int b : drop[y_.phaselast])
            if (b != 0) keep[b] = false;
        }
        const Place table[7][4] = {{},
                                   {{&C, 2 * q + 1}, {&M, 3 * q + 1}, {&F, 4 * q + 1}, {&F, 4 * q + 2}},
                                   {{&C, 2 * q + 1}, {&C, 2 * q + 2}, {&M, 3 * q + 1}, {&M, 3 * q + 2}},
                                   {{&M, 3 * q + 1}, {&M, 3 * q + 2}, {&F, 4 * q + 2}, {&F, 4 * q + 3}},
                                   {{&M, 3 * q + 3}, {&C, 2 * q + 3}, {&F, 4 * q + 4}, {&F, 4 * q + 5}},
                                   {{&C, 2 * q + 2}, {&C, 2 * q + 3}, {&M, 3 * q + 2}, {&M, 3 * q + 3}},
                                   {{&M, 3 * q + 2}, {&M, 3 * q + 3}, {&F, 4 * q + 3}, {&F, 4 * q + 4}}};
        for (int b = 1; b <= 6; ++b)
          if (keep[b]) brick(table[b], l, b == 1 && first, b == 4 && last, b == 2 || b == 5);
        const hxint pf = first ? y_.phasefirst : 0, pl = last ? y_.phaselast : 0;
        const Rowrecs r{{3 * q + 1, 3 * q + 2, 3 * q + 3},
                        {pf < 2, pf < 3 && pl < 3, pl < 2},
                        {4 * q + 2, 4 * q + 4},
                        {pf < 2, pl < 2}};
        noderecords(l, r);
      }
    }
  }

 private:
  const Trcontext& ctx_;
  const Trvolargs& a_;
  const Trlayout& y_;
  hxint ratio_;
  bool faulted_ = false;

  // The node records of a cell in one row: its middle positions and hanging
  // fine positions, each with whether the range holds it.
  struct Rowrecs {
    hxint mid[3];
    bool midin[3];
    hxint fine[2];
    bool finein[2];
  };

  static bool set(const hxint box[6]) { return box[0] != 0; }

  // The brick of places A, B (coarse side) and E, G (fine side) over rows l
  // and l + 1: its faces at the low or high end of m, on the coarse face
  // (coarseside) or else the fine one, and on the first and last row.
  void brick(const Place p[4], hxint l, bool lowm, bool highm, bool coarseside) {
    if (faulted_) return;
    // The gathered corners: A, B at row l, B, A at row l + 1, then E, G, G,
    // E; across the arrays A, A, B, B from row l, l + 1, l + 1, l, E, E, G, G.
    const bool across = a_.fine.across;
    const Place g[2][8] = {{p[0], p[1], p[1], p[0], p[2], p[3], p[3], p[2]},
                           {p[0], p[0], p[1], p[1], p[2], p[2], p[3], p[3]}};
    const hxint row[2][8] = {{l, l, l + 1, l + 1, l, l, l + 1, l + 1}, {l, l + 1, l + 1, l, l, l + 1, l + 1, l}};
    const Place* gp = g[across ? 1 : 0];
    const hxint* gr = row[across ? 1 : 0];
    hxint node[8];
    double x[8], y[8], z[8], frac[24];
    for (int n = 0; n < 8; ++n) {
      const Trlayer& L = *gp[n].L;
      if (gp[n].m > L.nm) {
        faulted_ = true;
        return;
      }
      const hxint at = L.at(gp[n].m, gr[n]);
      node[n] = L.node[at - 1];
      x[n] = L.c[0](at);
      y[n] = L.c[1](at);
      z[n] = L.c[2](at);
      for (int d = 0; d < 3; ++d) frac[8 * d + n] = L.f[d](at);
    }
    if (!numbered(node, 8)) {
      faulted_ = true;
      return;
    }
    hxint mat = ctx_.mat;
    if (ctx_.remapon == 1 && ctx_.svc.remap != nullptr) {
      double xr[8], yr[8], zr[8];
      std::copy(x, x + 8, xr);
      std::copy(y, y + 8, yr);
      std::copy(z, z + 8, zr);
      ctx_.svc.remap(xr, yr, zr, a_.blk[0], a_.blk[1], a_.blk[2], mat, 0);
    }
    double mean[3];
    for (int d = 0; d < 3; ++d) {
      double s = 0.0;
      for (int n = 0; n < 8; ++n) s += frac[8 * d + n];
      mean[d] = 0.125 * s;
    }
    double centroid[3] = {};
    const hxint list[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ctx_.svc.hexcentroid(ctx_.coordkind, x, y, z, list, centroid[0], centroid[1], centroid[2]);
    // The element corners in the part's corner order.
    hxint ec[8];
    for (int k = 0; k < 8; ++k) {
      const hxint bits = ctx_.cornerbits[0][k] + 2 * ctx_.cornerbits[1][k] + 4 * ctx_.cornerbits[2][k];
      ec[k] = node[cornerperm[a_.orient - 1][bits] - 1];
    }
    hxint flags[6] = {};
    // Taken once: the faces carry the number the brick is given.
    const hxint number = mesh.nbrick8 + 1;
    hxint w = 0;
    const auto face = [&](const hxint box[6], std::initializer_list<int> corners) {
      hxint qn[4];
      double pts[4][3];
      int k = 0;
      for (const int c : corners) {
        const int n = across ? acrosscorner[c - 1] : c;
        qn[k] = node[n - 1];
        pts[k][0] = x[n - 1];
        pts[k][1] = y[n - 1];
        pts[k][2] = z[n - 1];
        ++k;
      }
      trcellset(ec, qn, w);
      if (w < 1 || w > 6) {
        // Four corners that are no face of the brick: no record for them.
        putmsgtext(" internal error - a transition brick face that is no face of its cell");
        return;
      }
      trwrface(box, qn, pts, number, w, ctx_.counts[1]);
      flags[flagslot[w - 1] - 1] = 1;
    };
    // The face lists name the corners gathered along the arrays; across
    // them a coarse face comes first.
    const bool coarse = coarseside && set(a_.fbcoarse);
    if (coarse && across) face(a_.fbcoarse, {1, 2, 3, 4});
    if (lowm) face(a_.fbmlo, {1, 5, 8, 4});
    if (highm) face(a_.fbmhi, {2, 6, 7, 3});
    if (l == 1) face(a_.fbllo, {1, 2, 6, 5});
    if (l == a_.fine.nl - 1) face(a_.fblhi, {4, 3, 7, 8});
    if (coarse && !across) face(a_.fbcoarse, {1, 2, 3, 4});
    if (!coarseside && set(a_.fbfine)) face(a_.fbfine, {5, 6, 7, 8});
    [[maybe_unused]] const hxint made =
        trwrbrick(ec, mat, a_.blkbox, ctx_.counts[0], mean, frac, centroid, flags);
    assert(made == number);
  }

  void noderecords(hxint l, const Rowrecs& r) {
    if (faulted_) return;
    const auto rowrecs = [&](hxint row, const hxint* midbox, const hxint* finebox) {
      for (int k = 0; k < 3; ++k)
        if (r.midin[k]) noderecord(ctx_, a_.mid, r.mid[k], row, midbox);
      if (a_.fineword <= 0) return;
      for (int k = 0; k < 2; ++k)
        if (r.finein[k]) noderecord(ctx_, a_.fine, r.fine[k], row, finebox);
    };
    hxint hang[6];
    if (l == 1) {
      if (a_.fineword > 0) hanging(a_, a_.fbllo, hang);
      rowrecs(1, a_.fbllo, hang);
    }
    if (l == a_.fine.nl - 1) {
      if (a_.fineword > 0) hanging(a_, a_.fblhi, hang);
      rowrecs(l + 1, a_.fblhi, hang);
    } else {
      rowrecs(l + 1, a_.blkbox, a_.fbfine);
    }
  }
};

// The shells of a single row (a sheet block): six to each 1-2 cell, four to
// each 1-3 cell, each with its element and face records, the node records
// of each cell, then the edges of the strip's border.
class Shells {
 public:
  Shells(const Trcontext& ctx, const Trvolargs& a, const Trlayout& y, hxint ratio)
      : ctx_(ctx), a_(a), y_(y), ratio_(ratio) {}
  bool faulted() const { return faulted_; }

  void run() {
    shellorient(a_.fbllo, found_, mode_, point_);
    item_ = ssfkind(a_.fbllo);
    if (a_.fineword > 0) hanging(a_, a_.fbllo, hang_);
    s0_ = mesh.nshell4;
    const Trlayer &C = a_.coarse, &M = a_.mid, &F = a_.fine;
    const hxint pf0 = y_.phasefirst, pl0 = y_.phaselast;
    if (ratio_ == 2) {
      for (hxint c = y_.cellfirst; c <= y_.celllast - 1; c += 2) {
        const hxint q = (c - 1) / 2;
        const bool first = c == y_.cellfirst, last = c == y_.celllast - 1;
        const hxint pf = first ? pf0 : 0, pl = last ? pl0 : 0;
        const bool keep[6] = {pf < 1, pf < 2 && pl != 3, pf < 2 && pl != 3, pf != 3 && pl < 2, pf != 3 && pl < 2, pl < 1};
        const Place table[6][4] = {{{&C, 2 * q + 1}, {&M, 3 * q + 1}, {&F, 4 * q + 2}, {&F, 4 * q + 1}},
                                   {{&C, 2 * q + 1}, {&C, 2 * q + 2}, {&M, 3 * q + 2}, {&M, 3 * q + 1}},
                                   {{&M, 3 * q + 1}, {&M, 3 * q + 2}, {&F, 4 * q + 3}, {&F, 4 * q + 2}},
                                   {{&C, 2 * q + 2}, {&C, 2 * q + 3}, {&M, 3 * q + 3}, {&M, 3 * q + 2}},
                                   {{&M, 3 * q + 2}, {&M, 3 * q + 3}, {&F, 4 * q + 4}, {&F, 4 * q + 3}},
                                   {{&M, 3 * q + 3}, {&C, 2 * q + 3}, {&F, 4 * q + 5}, {&F, 4 * q + 4}}};
        for (int k = 0; k < 6; ++k)
          if (keep[k]) shell(table[k]);
        const hxint mid[3] = {3 * q + 1, 3 * q + 2, 3 * q + 3}, fine[2] = {4 * q + 2, 4 * q + 4};
        const bool midin[3] = {pf < 2, pf < 3 && pl < 3, pl < 2}, finein[2] = {pf < 2, pl < 2};
        records(mid, midin, 3, fine, finein);
      }
    } else {
      for (hxint c = y_.cellfirst; c <= y_.celllast; ++c) {
        const bool first = c == y_.cellfirst, last = c == y_.celllast;
        const hxint pf = first ? pf0 : 0, pl = last ? pl0 : 0;
        // Left, base, middle, right.
        const bool keep[4] = {pf < 1, pf < 2 && pl < 2, pf < 2 && pl < 2, pl < 1};
        const Place table[4][4] = {{{&C, c}, {&M, 2 * c - 1}, {&F, 3 * c - 1}, {&F, 3 * c - 2}},
                                   {{&C, c}, {&C, c + 1}, {&M, 2 * c}, {&M, 2 * c - 1}},
                                   {{&M, 2 * c - 1}, {&M, 2 * c}, {&F, 3 * c}, {&F, 3 * c - 1}},
                                   {{&M, 2 * c}, {&C, c + 1}, {&F, 3 * c + 1}, {&F, 3 * c}}};
        for (int k = 0; k < 4; ++k)
          if (keep[k]) shell(table[k]);
        const hxint mid[2] = {2 * c - 1, 2 * c}, fine[2] = {3 * c - 1, 3 * c};
        const bool midin[2] = {pf < 2, pl < 2}, finein[2] = {pf < 2, pl < 2};
        records(mid, midin, 2, fine, finein);
      }
    }
    if (!faulted_) edges();
  }

 private:
  const Trcontext& ctx_;
  const Trvolargs& a_;
  const Trlayout& y_;
  hxint ratio_;
  hxint found_ = 0, mode_ = 0, item_ = 0, s0_ = 0;
  bool faulted_ = false;
  double point_[3] = {};
  hxint hang_[6] = {};

  void shell(const Place p[4]) {
    if (faulted_) return;
    hxint nodes[4];
    double x[4], y[4], z[4], frac[24] = {};
    for (int n = 0; n < 4; ++n) {
      if (p[n].m > p[n].L->nm) {
        faulted_ = true;
        return;
      }
      const hxint at = p[n].L->at(p[n].m, 1);
      nodes[n] = p[n].L->node[at - 1];
      x[n] = p[n].L->c[0](at);
      y[n] = p[n].L->c[1](at);
      z[n] = p[n].L->c[2](at);
      for (int d = 0; d < 3; ++d) frac[8 * d + n] = p[n].L->f[d](at);
    }
    if (!numbered(nodes, 4)) {
      faulted_ = true;
      return;
    }
    // The shell faces the way the block's own shells do: its normal in index
    // space against that of the part's corners 1 to 4 (the sign of the
    // layer's orientation alone turns the shells of some faces against the
    // block's own).
    double nt[3], no[3];
    {
      double u[3], v[3], a[3], b[3];
      for (int d = 0; d < 3; ++d) {
        u[d] = frac[8 * d + 2] - frac[8 * d];
        v[d] = frac[8 * d + 3] - frac[8 * d + 1];
        const hxint* bits = ctx_.cornerbits[d];
        a[d] = static_cast<double>(bits[2] - bits[0]);
        b[d] = static_cast<double>(bits[3] - bits[1]);
      }
      crossprod(nt[0], nt[1], nt[2], u[0], u[1], u[2], v[0], v[1], v[2]);
      crossprod(no[0], no[1], no[2], a[0], a[1], a[2], b[0], b[1], b[2]);
    }
    const hxint own = nt[0] * no[0] + nt[1] * no[1] + nt[2] * no[2] >= 0.0 ? -1 : 1;
    hxint mat = ctx_.mat;
    const hxint number =
        trwrshell(ctx_, a_.blk, -1, a_.facedir, found_, item_, mode_, point_, own, nodes, x, y, z, mat);
    Trelem e;
    for (int w = 0; w < 6; ++w) e.box[w] = a_.blkbox[w];
    e.elem = -number;
    // The material the shell was given, in both files.
    e.mat = mat;
    for (int d = 0; d < 3; ++d) e.centrefrac[d] = 0.25 * (frac[8 * d] + frac[8 * d + 1] + frac[8 * d + 2] + frac[8 * d + 3]);
    std::copy(frac, frac + 24, e.nodefrac);
    const hxint list[4] = {1, 2, 3, 4};
    ctx_.svc.shellcentroid(ctx_.coordkind, x, y, z, list, e.centre[0], e.centre[1], e.centre[2], 0.05);
    trwriterec(trelemunit, &e, sizeof e, ctx_.counts[0]);
    static constexpr int order[2][4] = {{0, 1, 2, 3}, {0, 3, 2, 1}};
    const int* o = order[own == -1 ? 0 : 1];
    hxint fn[4];
    double pts[4][3];
    for (int k = 0; k < 4; ++k) {
      fn[k] = nodes[o[k]];
      pts[k][0] = x[o[k]], pts[k][1] = y[o[k]], pts[k][2] = z[o[k]];
    }
    trwrface(a_.fbllo, fn, pts, -number, 0, ctx_.counts[1]);
  }

  void records(const hxint* mid, const bool* midin, int nmid, const hxint fine[2], const bool finein[2]) {
    if (faulted_) return;
    for (int k = 0; k < nmid; ++k)
      if (midin[k]) noderecord(ctx_, a_.mid, mid[k], 1, a_.fbllo);
    if (a_.fineword <= 0) return;
    for (int k = 0; k < 2; ++k)
      if (finein[k]) noderecord(ctx_, a_.fine, fine[k], 1, hang_);
  }

  static void overlap(const hxint a[6], const hxint b[6], hxint out[6]) {
    for (int d = 0; d < 3; ++d) {
      out[d] = std::max(a[d], b[d]);
      out[d + 3] = std::min(a[d + 3], b[d + 3]);
    }
  }
  void edge(hxint shell, const hxint box[6], const Trlayer& L1, hxint m1, const Trlayer& L2, hxint m2) {
    Tredge e;
    e.elem = -shell;
    for (int w = 0; w < 6; ++w) e.box[w] = box[w];
    e.nodes[0] = L1.word(m1, 1);
    e.nodes[1] = L2.word(m2, 1);
    trwriterec(tredgeunit, &e, sizeof e, ctx_.counts[3]);
  }

  void edges() {
    const Trlayer &C = a_.coarse, &F = a_.fine;
    const hxint pf = y_.phasefirst, pl = y_.phaselast;
    hxint box[6];
    if (a_.fbfine[0] > 0) {
      overlap(a_.fbfine, a_.fbllo, box);
      hxint p = pf + 1, s = s0_;
      for (hxint t = a_.mf1; t <= a_.mf2 - 1; ++t) {
        if (ratio_ == 2) {
          s += p == 1 || p == 4 ? 1 : 2;
          p = p % 4 + 1;
        } else {
          s += p == 2 ? 2 : 1;
          p = p % 3 + 1;
        }
        edge(s, box, F, t, F, t + 1);
      }
    }
    if (a_.fbcoarse[0] > 0) {
      overlap(a_.fbcoarse, a_.fbllo, box);
      if (ratio_ == 2) {
        static constexpr hxint p0[4] = {2, 2, 1, 2}, back[4] = {2, 3, 1, 1};
        hxint p = p0[pf], s = s0_ - back[pf];
        for (hxint t = a_.mc1; t <= a_.mc2 - 1; ++t) {
          s += 2 * p;
          edge(s, box, C, t, C, t + 1);
          p = 3 - p;
        }
      } else {
        static constexpr hxint back[3] = {2, 3, 1};
        hxint s = s0_ - back[pf];
        for (hxint c = y_.cellfirst; c <= y_.celllast; ++c) {
          if ((c == y_.cellfirst && pf == 2) || (c == y_.celllast && pl == 2)) continue;
          s += 4;
          edge(s, box, C, c, C, c + 1);
        }
      }
    }
    if (pf == 0) {
      overlap(a_.fbllo, a_.fbmlo, box);
      edge(s0_ + 1, box, C, a_.mc1, F, a_.mf1);
    }
    if (pl == 0) {
      overlap(a_.fbllo, a_.fbmhi, box);
      edge(mesh.nshell4, box, C, a_.mc2, F, a_.mf2);
    }
  }
};

}  // namespace

hxint trcodeat(const hxint T[27], int a, int b, int c) { return T[(a - 1) + 3 * (b - 1) + 9 * (c - 1)]; }

Trlayout trlayout(hxint ratio, hxint mf1, hxint mf2) {
  Trlayout y;
  if (ratio == 2) {
    y.phasefirst = mod(mf1 - 1, 4);
    y.phaselast = mod(1 - mf2, 4);
    y.cellfirst = 2 * ((mf1 - 1) / 4) + 1;
    y.celllast = 2 * ((mf2 + 2) / 4);
    y.midstart = 3 * ((mf1 - 1) / 4);
    y.midfirst = y.midstart + std::max<hxint>(1, y.phasefirst);
    y.midlast = 3 * ((mf2 + 2) / 4) - std::max<hxint>(0, y.phaselast - 1);
  } else {
    y.phasefirst = mod(mf1 - 1, 3);
    y.phaselast = mod(1 - mf2, 3);
    y.cellfirst = (mf1 - 1) / 3 + 1;
    y.celllast = (mf2 + 1) / 3;
    y.midstart = 2 * ((mf1 - 1) / 3);
    y.midfirst = y.midstart + std::max<hxint>(1, y.phasefirst);
    y.midlast = 2 * y.celllast - std::max<hxint>(0, y.phaselast - 1);
  }
  return y;
}

hxint trratiocode(hxint nmf, hxint nmc) {
  const hxint a = nmf - 1, b = nmc - 1;
  if (b < 1) return 3;
  const hxint r = a / b;
  if (r != 2 && r != 3) return 3;
  if (r * b != a) return 2;
  if (r == 2 && a % 4 != 0) return 4;
  return 0;
}

namespace {

// The transition of a, its layers all along or all across their arrays.
hxint generate(const Trcontext& ctx, Trvolargs& a, bool across) {
  const hxint k = parmget(parm::transdriver);
  if (a.fine.across != across || a.coarse.across != across || a.mid.across != across) {
    putmsgtext(" error - internal: transition # " + fmti(k, 6) + " handed layers of another kind");
    return 7;
  }
  if (const hxint code = trratiocode(a.fine.nm, a.coarse.nm); code != 0) {
    putmsgtext(" warning - illegal ratio of elements in transition # " + fmti(k, 6));
    return code;
  }
  const hxint ratio = (a.fine.nm - 1) / (a.coarse.nm - 1);
  // The ranges lie in their layers, which have the same rows (the middle
  // layer's length is checked once the cells are laid out).
  const auto inside = [](hxint a1, hxint a2, hxint n) { return 1 <= a1 && a1 <= a2 && a2 <= n; };
  const bool sized = a.fine.nl >= 1 && a.coarse.nl == a.fine.nl && a.mid.nl == a.fine.nl &&
                     inside(a.mf1, a.mf2, a.fine.nm) && inside(a.mc1, a.mc2, a.coarse.nm);
  if (!sized) {
    putmsgtext(" error - internal: transition # " + fmti(k, 6) + " handed ranges outside its layers");
    return 7;
  }
  // One entry per layer for the whole transition face, its rows placed by
  // the call's first row: a block never makes a second set of nodes where
  // another block of the transition made them.
  Entry e[3] = {{&a.fine, 4 * k - 3, {}}, {&a.coarse, 4 * k - 2, {}}, {&a.mid, 4 * k - 1, {}}};
  const hxint rows = std::max(a.rows, a.row0 + a.fine.nl);
  for (Entry& x : e) {
    const hxint n = x.L->nm * rows, have = keycount(x.key, a.keytag);
    if (have >= 0 && have != n) {
      putmsgtext(" error - transition # " + fmti(k, 6) + " does not match the nodes stored for it");
      return 5;
    }
    x.v.assign(static_cast<std::size_t>(n), 0);
    hxint st = 1;
    if (have == n) keyfetch(x.key, a.keytag, n, x.v.data(), st);
    for (hxint l = 1; l <= x.L->nl && l + a.row0 <= rows; ++l)
      for (hxint m = 1; m <= x.L->nm; ++m) {
        const hxint s = x.v[static_cast<std::size_t>(m - 1 + x.L->nm * (a.row0 + l - 1))];
        if (s > 0) x.L->word(m, l) = s;
      }
  }
  const Trlayout y = trlayout(ratio, a.mf1, a.mf2);
  if (y.midlast > a.mid.nm) {
    putmsgtext(" error - internal: transition # " + fmti(k, 6) + " handed ranges outside its layers");
    return 7;
  }
  // The middle layer: each node on the segment from the point at its
  // fraction of the coarse interval to the fine node opposite, at w of the
  // way from the coarse point; the index coordinates blended alike. A point
  // is placed only when its sources lie in their layers (a block that ends
  // inside a cell has no fine point past its end).
  const double w = gensettings().inttr;
  const Trlayer &F = a.fine, &C = a.coarse, &M = a.mid;
  std::vector<char> placed(static_cast<std::size_t>(M.nm * M.nl), 0);
  const auto place = [&](hxint mm, hxint l, hxint fm, hxint c0, double w0, hxint c1, double w1) {
    if (mm > M.nm || fm > F.nm || std::max(c0, c1) > C.nm) return;
    for (int d = 0; d < 6; ++d) {
      const Realout& qc = d < 3 ? C.c[d] : C.f[d - 3];
      const Realout& qf = d < 3 ? F.c[d] : F.f[d - 3];
      const Realout& qm = d < 3 ? M.c[d] : M.f[d - 3];
      qm.set(M.at(mm, l), w * qf(F.at(fm, l)) + (1.0 - w) * (w0 * qc(C.at(c0, l)) + w1 * qc(C.at(c1, l))));
    }
    placed[static_cast<std::size_t>(M.at(mm, l) - 1)] = 1;
  };
  for (hxint l = 1; l <= F.nl && ratio == 3; ++l)
    for (hxint c = y.cellfirst; c <= y.celllast; ++c) {
      place(2 * c - 1, l, 3 * c - 1, c, 2.0 / 3.0, c + 1, 1.0 / 3.0);
      place(2 * c, l, 3 * c, c, 1.0 / 3.0, c + 1, 2.0 / 3.0);
    }
  for (hxint l = 1; l <= F.nl && ratio == 2; ++l)
    for (hxint c = y.cellfirst; c <= y.celllast - 1; c += 2) {
      const hxint q = (c - 1) / 2;
      place(3 * q + 1, l, 4 * q + 2, c, 0.5, c + 1, 0.5);
      place(3 * q + 2, l, 4 * q + 3, c + 1, 1.0, c + 1, 0.0);
      place(3 * q + 3, l, 4 * q + 4, c + 1, 0.5, c + 2, 0.5);
    }
  // Every middle position of the range was placed.
  for (hxint l = 1; l <= M.nl; ++l)
    for (hxint m = y.midfirst; m <= y.midlast; ++m)
      if (placed[static_cast<std::size_t>(M.at(m, l) - 1)] == 0) {
        putmsgtext(" error - internal: transition # " + fmti(k, 6) + " handed ranges outside its layers");
        return 7;
      }
  // The missing nodes: fine, coarse, then middle, each in the order of its
  // arrays (the structured output makes all of its own). The code table's
  // classes are by the arrays' first and second index; a middle node is
  // inner along m.
  if (parmget(parm::outcode) == Outcode::autodyn) trstructured(ctx, a, ratio);
  const auto make = [&](const Trlayer& L, hxint m, hxint l, int layer, int cm, int cl) {
    const hxint at = L.at(m, l);
    const hxint code = across ? trcodeat(a.poscode, layer, cl, cm) : trcodeat(a.poscode, layer, cm, cl);
    L.node[at - 1] = ctx.svc.newnode(L.c[0](at), L.c[1](at), L.c[2](at), code);
  };
  const auto inorder = [&](const Trlayer& L, hxint m1, hxint m2, auto&& f) {
    if (across) {
      for (hxint m = m1; m <= m2; ++m)
        for (hxint l = 1; l <= L.nl; ++l) f(m, l);
    } else {
      for (hxint l = 1; l <= L.nl; ++l)
        for (hxint m = m1; m <= m2; ++m) f(m, l);
    }
  };
  inorder(F, a.mf1, a.mf2, [&](hxint m, hxint l) {
    if (F.word(m, l) <= 0) make(F, m, l, 3, classof(m, a.mf1, a.mf2), classof(l, 1, F.nl));
  });
  inorder(C, a.mc1, a.mc2, [&](hxint m, hxint l) {
    if (C.word(m, l) <= 0) make(C, m, l, 1, classof(m, a.mc1, a.mc2), classof(l, 1, C.nl));
  });
  // Every middle point is put on its surfaces, also one that an earlier
  // block numbered: its point was placed afresh, and the elements must see
  // it where the node file has it.
  inorder(M, y.midfirst, y.midlast, [&](hxint m, hxint l) {
    const hxint at = M.at(m, l);
    double p[3] = {M.c[0](at), M.c[1](at), M.c[2](at)};
    projtrnode(M.f[0](at), M.f[1](at), M.f[2](at), p);
    for (int d = 0; d < 3; ++d) M.c[d].set(at, p[d]);
    if (M.word(m, l) <= 0) make(M, m, l, 2, 2, classof(l, 1, M.nl));
  });
  bool faulted = false;
  if (F.nl > 1) {
    Bricks b(ctx, a, y, ratio);
    b.run();
    faulted = b.faulted();
  } else {
    Shells b(ctx, a, y, ratio);
    b.run();
    faulted = b.faulted();
  }
  if (faulted) {
    putmsgtext(" error - internal: transition # " + fmti(k, 6) + " has an element on a position with no node");
    return 8;
  }
  for (Entry& x : e) {
    for (hxint l = 1; l <= x.L->nl && l + a.row0 <= rows; ++l)
      for (hxint m = 1; m <= x.L->nm; ++m) {
        const hxint v = x.L->word(m, l);
        if (isnode(v)) x.v[static_cast<std::size_t>(m - 1 + x.L->nm * (a.row0 + l - 1))] = v;
      }
    keystore(x.key, a.keytag, std::move(x.v));
  }
  return 0;
}

}  // namespace

hxint trvola(const Trcontext& ctx, Trvolargs& a) { return generate(ctx, a, false); }

hxint trvol1b(const Trcontext& ctx, Trvolargs& a) { return generate(ctx, a, true); }

}  // namespace hx
