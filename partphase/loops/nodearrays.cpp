// The node arrays of the open part: see nodearrays.h.
#include "partphase/loops/nodearrays.h"

#include <cstdint>
#include <cstdlib>

#include "core/parchunks.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/wordops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/progression.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/interp/nodegrid.h"
#include "part/delflags.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

hxint mag(hxint v) { return v < 0 ? -v : v; }

// Full index of reduced index r of direction d (0 for a null partition or an
// index outside the list).
hxint full(int d, hxint r) {
  if (r < 1 || r > idxtab.nred[d]) return 0;
  return mag(idxtab.red[d][r - 1]);
}

// What differs between the block form and the plate form of the walk: a
// plate has two coordinates (its z array, zeros, is never written), and its
// carry-over opens the mid-side nodes round every node it moves again.
struct Form {
  bool plate = false;
  int nd() const { return plate ? 2 : 3; }
};

// The mid-side nodes round the full-index rectangle (i1, j1)-(i2, j2) of a
// plate opened again, the rectangle widened by one.
void reopen(const Nodegrid& g, const Form& f, hxint i1, hxint j1, hxint i2, hxint j2) {
  if (f.plate) clearmidmark(g, 0, i1, -1, j1, -1, i2, 1, j2, 1);
}

struct Rec {
  hxint region[6];
  hxint kind;
  hxint given[3];
  double value[3];
  double m[9];
  double t[3];
};

Rec readrec() {
  Rec r{};
  pbregion(r.region);
  r.kind = pb(Nodeposw::kind);
  for (int d = 0; d < 3; ++d) {
    r.given[d] = pb(Nodeposw::unset + 2 * d) == 0 ? 1 : 0;
    r.value[d] = pb(Nodeposw::value + 2 * d);
  }
  for (int w = 0; w < 9; ++w) r.m[w] = pb(Nodeposw::matrix + w);
  for (int w = 0; w < 3; ++w) r.t[w] = pb(Nodeposw::shift + w);
  return r;
}

// Kinds 0 and 1 (and 4 as a move) on one node.
void setmove(const Nodegrid& g, const Form& f, hxint p, const Rec& r, bool add) {
  for (int d = 0; d < f.nd(); ++d) {
    if (r.given[d] == 0) continue;
    g.set(d, p, add ? g.get(d, p) + r.value[d] : r.value[d]);
  }
}

// A plate node transformed: its x and y rows, through Cartesian coordinates
// for a disk part (radius and angle in the plane, the angle kept continuous
// with the old one), on a copy of the node so that its z is never written.
void platexform(const Nodegrid& g, hxint p, const Rec& r) {
  const bool disk = repopts.csys == 2;
  double c[3] = {g.get(0, p), g.get(1, p), 0.0};
  double oldangle = 0.0;
  if (disk) cyl2cartline(Realout(&c[0]), Realout(&c[1]), Realout(&c[2]), Realout(&oldangle), 1, 1, 1, 1, 1, 0, 0, 1, 1);
  double n[3];
  for (int d = 0; d < 3; ++d) n[d] = r.m[3 * d] * c[0] + r.m[3 * d + 1] * c[1] + r.m[3 * d + 2] * c[2] + r.t[d];
  if (disk) cart2cylline(Realout(&n[0]), Realout(&n[1]), Realout(&n[2]), Realarr(&oldangle), 1, 1, 1, 1, 1, 0, 0, 1, 1);
  g.set(0, p, n[0]);
  g.set(1, p, n[1]);
}

// Kind 3 (and 5) on node (I, J, K): M p + t, through Cartesian coordinates
// for a cylinder part, its angle kept continuous with the old one.
void transform(const Nodegrid& g, const Form& f, hxint I, hxint J, hxint K, const Rec& r) {
  const hxint p = g.at(I, J, K);
  if (f.plate) return platexform(g, p, r);
  const bool cyl = repopts.csys == 2;
  double oldangle = 0.0;
  if (cyl) cyl2cartline(g.c[0], g.c[1], g.c[2], Realout(&oldangle), g.ni, g.nj, I, J, K, 1, 0, 0, 1);
  const double x = g.get(0, p), y = g.get(1, p), z = g.get(2, p);
  for (int d = 0; d < 3; ++d)
    g.set(d, p, r.m[3 * d] * x + r.m[3 * d + 1] * y + r.m[3 * d + 2] * z + r.t[d]);
  if (cyl) cart2cylline(g.c[0], g.c[1], g.c[2], Realarr(&oldangle), g.ni, g.nj, I, J, K, 1, 0, 0, 1);
}

void apply(const Nodegrid& g, const Form& f, hxint I, hxint J, hxint K, const Rec& r) {
  const hxint p = g.at(I, J, K);
  switch (r.kind) {
    case nodepos::set: setmove(g, f, p, r, false); break;
    case nodepos::move:
    case nodepos::moveprog: setmove(g, f, p, r, true); break;
    case nodepos::xform:
    case nodepos::xformprog: transform(g, f, I, J, K, r); break;
    default: break;
  }
}

// Kind 2: the target node takes the source node's position.
void copynode(const Nodegrid& g, const Form& fm, const Rec& r, hxint mode) {
  hxint f[6];
  for (int w = 0; w < 6; ++w) {
    f[w] = full(w % 3, r.region[w]);
    if (f[w] <= 0) return;
  }
  const hxint t = g.at(f[0], f[1], f[2]);
  const hxint s = g.at(f[3], f[4], f[5]);
  for (int d = 0; d < fm.nd(); ++d) g.set(d, t, g.get(d, s));
  if (mode == 2) reopen(g, fm, f[0], f[1], f[0], f[1]);
}

// The partition nodes of a reduced region, in mode 1.
void partitionnodes(const Nodegrid& g, const Form& fm, const Rec& r) {
  for (hxint k = r.region[2]; k <= r.region[5]; ++k) {
    const hxint K = full(2, k);
    if (K == 0) continue;
    for (hxint j = r.region[1]; j <= r.region[4]; ++j) {
      const hxint J = full(1, j);
      if (J == 0) continue;
      for (hxint i = r.region[0]; i <= r.region[3]; ++i) {
        const hxint I = full(0, i);
        if (I != 0) apply(g, fm, I, J, K, r);
      }
    }
  }
}

// The reduced range of a progression list: from the magnitude of its first
// to the magnitude of its last entry.
void progrange(int d, hxint& lo, hxint& hi) {
  const hxint n = progtab.n[d];
  lo = n >= 1 ? mag(progtab.list[d][0]) : 1;
  hi = n >= 1 ? mag(progtab.list[d][n - 1]) : 0;
}

hxint inprogbox(hxint mode, hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk) {
  return inprog(mode, i, j, k, di, dj, dk, progtab.list[0], progtab.n[0], progtab.list[1],
                progtab.n[1], progtab.list[2], progtab.n[2]);
}

// Kinds 4 and 5: the partition nodes of the progression, and in mode 2 the
// nodes between partitions in one, two or three directions as well.
void prognodes(const Nodegrid& g, const Form& fm, const Rec& r, hxint seq, hxint mode) {
  if (!precprogget(seq)) return;
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) progrange(d, lo[d], hi[d]);
  if (fm.plate) lo[2] = hi[2] = 1;
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        const hxint F[3] = {full(0, i), full(1, j), full(2, k)};
        if (F[0] == 0 || F[1] == 0 || F[2] == 0) continue;
        if (inprogbox(1, i, j, k, 0, 0, 0) != 0) apply(g, fm, F[0], F[1], F[2], r);
        if (mode != 2) continue;
        // The seven combinations of directions in which a node lies strictly
        // between partitions r and r + 1.
        const hxint red[3] = {i, j, k};
        hxint next[3];
        for (int d = 0; d < 3; ++d) next[d] = full(d, red[d] + 1);
        for (int c = 1; c < 8; ++c) {
          bool ok = true;
          hxint a[3], b[3], di[3];
          int ext = 0;
          for (int d = 0; d < 3; ++d) {
            di[d] = (c >> d) & 1;
            if (di[d] != 0) {
              if (next[d] == 0 || next[d] <= F[d] + 1) ok = false;
              a[d] = F[d] + 1;
              b[d] = next[d] - 1;
              ++ext;
            } else {
              a[d] = b[d] = F[d];
            }
          }
          if (!ok) continue;
          const hxint m = ext == 3 ? 2 : 3;
          if (inprogbox(m, i, j, k, di[0], di[1], di[2]) == 0) continue;
          for (hxint K = a[2]; K <= b[2]; ++K)
            for (hxint J = a[1]; J <= b[1]; ++J)
              for (hxint I = a[0]; I <= b[0]; ++I) apply(g, fm, I, J, K, r);
        }
      }
}

// Kind 6: the partition nodes strictly inside the region, interpolated from
// its boundary by the Coons blend of its boundary lines (or faces).
void interpolate(const Nodegrid& g, const Rec& r) {
  int vary[3];
  int nv = 0;
  for (int d = 0; d < 3; ++d) {
    if (r.region[d] != r.region[d + 3]) vary[nv++] = d;
    else if (full(d, r.region[d]) == 0) return;
  }
  if (nv == 0) return;
  hxint F1[3], F2[3];
  for (int e = 0; e < nv; ++e) {
    const int d = vary[e];
    F1[d] = full(d, r.region[d]);
    F2[d] = full(d, r.region[d + 3]);
    if (!(0 < F1[d] && F1[d] < F2[d])) return;
  }
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    const bool v = r.region[d] != r.region[d + 3];
    lo[d] = v ? r.region[d] + 1 : r.region[d];
    hi[d] = v ? r.region[d + 3] - 1 : r.region[d];
  }
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        hxint F[3] = {full(0, i), full(1, j), full(2, k)};
        if (F[0] == 0 || F[1] == 0 || F[2] == 0) continue;
        double s[3] = {};
        for (int e = 0; e < nv; ++e) {
          const int d = vary[e];
          s[d] = static_cast<double>(F2[d] - F[d]) / static_cast<double>(F2[d] - F1[d]);
        }
        auto P = [&](int c, const hxint at[3]) { return g.get(c, g.at(at[0], at[1], at[2])); };
        // Value at a node whose varying indices are replaced where asked.
        auto node = [&](int c, int du, hxint fu, int dv, hxint fv, int dw, hxint fw) {
          hxint at[3] = {F[0], F[1], F[2]};
          if (du >= 0) at[du] = fu;
          if (dv >= 0) at[dv] = fv;
          if (dw >= 0) at[dw] = fw;
          return P(c, at);
        };
        const hxint p = g.at(F[0], F[1], F[2]);
        for (int c = 0; c < 3; ++c) {
          double v = 0.0;
          if (nv == 1) {
            const int u = vary[0];
            v = s[u] * node(c, u, F1[u], -1, 0, -1, 0) + (1.0 - s[u]) * node(c, u, F2[u], -1, 0, -1, 0);
          } else {
            const int u = vary[0], w2 = vary[1];
            // The face blend at level fw of the third varying direction dw
            // (none for a face region).
            auto face = [&](int dw, hxint fw) {
              const double su = s[u], sv = s[w2];
              const double a = su * node(c, u, F1[u], w2, F[w2], dw, fw) +
                               (1.0 - su) * node(c, u, F2[u], w2, F[w2], dw, fw);
              const double b1 = su * node(c, u, F1[u], w2, F1[w2], dw, fw) +
                                (1.0 - su) * node(c, u, F2[u], w2, F1[w2], dw, fw) -
                                node(c, -1, 0, w2, F1[w2], dw, fw);
              const double b2 = su * node(c, u, F1[u], w2, F2[w2], dw, fw) +
                                (1.0 - su) * node(c, u, F2[u], w2, F2[w2], dw, fw) -
                                node(c, -1, 0, w2, F2[w2], dw, fw);
              return a - sv * b1 - (1.0 - sv) * b2;
            };
            if (nv == 2) {
              v = face(-1, 0);
            } else {
              const int w3 = vary[2];
              const double sw = s[w3];
              v = face(w3, F[w3]) - sw * (face(w3, F1[w3]) - node(c, w3, F1[w3], -1, 0, -1, 0)) -
                  (1.0 - sw) * (face(w3, F2[w3]) - node(c, w3, F2[w3], -1, 0, -1, 0));
            }
          }
          g.set(c, p, v);
        }
      }
}

// Mode 2, kinds 0 and 1: every node of the full-index box, its ends moved
// inward past null partitions first (the record buffer keeps the moved ends).
void boxnodes(const Nodegrid& g, const Form& fm, Rec& r) {
  for (int d = 0; d < 3; ++d) {
    hxint& a = r.region[d];
    hxint& b = r.region[d + 3];
    if (full(d, a) == 0 && a < idxtab.nred[d]) ++a;
    if (full(d, b) == 0 && b > 1) --b;
    pbset(Regionw::lo + d, a);
    pbset(Regionw::hi + d, b);
  }
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    lo[d] = full(d, r.region[d]);
    hi[d] = full(d, r.region[d + 3]);
    if (lo[d] == 0 || hi[d] == 0 || hi[d] < lo[d]) return;
  }
  for (hxint K = lo[2]; K <= hi[2]; ++K)
    for (hxint J = lo[1]; J <= hi[1]; ++J)
      for (hxint I = lo[0]; I <= hi[0]; ++I) {
        apply(g, fm, I, J, K, r);
        if (r.kind != nodepos::xform) reopen(g, fm, I, J, I, J);
      }
  if (r.kind == nodepos::xform) reopen(g, fm, lo[0], lo[1], hi[0], hi[1]);
}

// Mode 2, kind 3: every node of the full-index box between the region's
// ends; ends on null partitions are moved inward as for kinds 0 and 1, so
// that the box never starts outside the arrays.
void xformbox(const Nodegrid& g, const Form& fm, Rec& r) { boxnodes(g, fm, r); }

// The walk of both forms over the node-position records newer than the
// saved state.
void nodeposwalk(const Nodegrid& g, const Form& fm, hxint mode) {
  // The list walk yields the records newer than the saved state.
  const hxint keep = partrecords.previewseq;
  setpreviewseq(savedseq);
  for (const Precitem item : precwalk(Plist::nodepos)) {
    const hxint seq = item.number;
    Rec r = readrec();
    switch (r.kind) {
      case nodepos::set:
      case nodepos::move:
        if (mode == 1) partitionnodes(g, fm, r);
        else boxnodes(g, fm, r);
        break;
      case nodepos::copy: copynode(g, fm, r, mode); break;
      case nodepos::xform:
        if (mode == 1) partitionnodes(g, fm, r);
        else xformbox(g, fm, r);
        break;
      case nodepos::moveprog:
      case nodepos::xformprog: prognodes(g, fm, r, seq, mode); break;
      case nodepos::interp:
        // A plate has no "ilin".
        if (mode == 1 && !fm.plate) interpolate(g, r);
        break;
      default: break;
    }
  }
  setpreviewseq(keep);
}

// The set-up of both forms: a fresh one from the partition coordinates, or
// the saved state carried over; then the node positions and the deletion
// marks. A plate's z stays all zeros.
void nodeinit(hxint nI, hxint nJ, hxint nK, const Form& fm) {
  const hxint n = nI * nJ * nK;
  // The node arrays' pages come into memory on the work threads: the edges
  // of a block are the first to write its coordinates, a page at a time.
  for (const hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum})
    if (!(fm.plate && a == wa::zcoord)) prefault(wordptr(wabase(a)), static_cast<std::size_t>(n) * 8, workthreads());
  if (fm.plate) zerowords(wordptr(wabase(wa::zcoord)), n);
  if (savedseq == 0) {
    {
      std::int64_t* codes = wordptr(wabase(wa::nodenum));
      for (hxint p = 0; p < n; ++p) codes[p] = 0;
      const Nodegrid g = partgrid(nI, nJ, nK);
      for (hxint k = 1; k <= idxtab.nred[2]; ++k) {
        const hxint K = full(2, k);
        if (K == 0) continue;
        for (hxint j = 1; j <= idxtab.nred[1]; ++j) {
          const hxint J = full(1, j);
          if (J == 0) continue;
          for (hxint i = 1; i <= idxtab.nred[0]; ++i) {
            const hxint I = full(0, i);
            if (I == 0) continue;
            const hxint p = g.at(I, J, K);
            g.setcode(p, -1);
            for (int d = 0; d < fm.nd(); ++d)
              g.set(d, p, partcoord.value[d][(d == 0 ? i : (d == 1 ? j : k)) - 1]);
          }
        }
      }
    }
    nodeposwalk(partgrid(nI, nJ, nK), fm, 1);
  } else {
    const hxint m = idxtab.nred[0] * idxtab.nred[1] * (fm.plate ? 1 : idxtab.nred[2]);
    std::int64_t* er = wordptr(wabase(wa::edgeratio));
    if (fm.plate)
      scrplsnapget(wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)),
                   wordptr(wabase(wa::nodenum)), n, er, er + m, m);
    else
      scrsnapget(wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)),
                 wordptr(wabase(wa::zcoord)), wordptr(wabase(wa::nodenum)), n, er, er + m,
                 er + 2 * m, m);
    std::int64_t* codes = wordptr(wabase(wa::nodenum));
    for (hxint p = 0; p < n; ++p)
      if (codes[p] < -5) codes[p] = -4;
    nodeposwalk(partgrid(nI, nJ, nK), fm, 2);
  }
  bfmarkdel(wordptr(wabase(wa::nodenum)), nI, nJ, nK);
}

}  // namespace

void partnodepos(hxint nI, hxint nJ, hxint nK, hxint mode) {
  nodeposwalk(partgrid(nI, nJ, nK), Form{}, mode);
}

void partnodeinit(hxint nI, hxint nJ, hxint nK) { nodeinit(nI, nJ, nK, Form{}); }

void plateposrecs(hxint nI, hxint nJ, hxint mode) {
  nodeposwalk(partgrid(nI, nJ, 1), Form{true}, mode);
}

void platenodeinit(hxint nI, hxint nJ) { nodeinit(nI, nJ, 1, Form{true}); }

void partnodexform(const double m[9], const double t[3]) {
  const Genstate& st = genstate;
  const hxint n = st.ni * st.nj * st.nk;
  if (n < 1 || walen(wa::xcoord) < n || walen(wa::ycoord) < n || walen(wa::zcoord) < n) return;
  const Nodegrid g = partgrid(st.ni, st.nj, st.nk);
  Rec r{};
  for (int w = 0; w < 9; ++w) r.m[w] = m[w];
  for (int w = 0; w < 3; ++w) r.t[w] = t[w];
  const Progtab& p = progtab;
  for (hxint k = 1; k <= idxtab.nred[2]; ++k)
    for (hxint j = 1; j <= idxtab.nred[1]; ++j)
      for (hxint i = 1; i <= idxtab.nred[0]; ++i) {
        const hxint I = full(0, i), J = full(1, j), K = full(2, k);
        if (I == 0 || J == 0 || K == 0) continue;
        if (inprog(1, i, j, k, 0, 0, 0, p.list[0], p.n[0], p.list[1], p.n[1], p.list[2], p.n[2]) != 0)
          transform(g, Form{}, I, J, K, r);
      }
}

void setsavedseq(hxint seq) { partphase::savedseq = seq; }

void nodearraysreset() {
  partphase::savedseq = 0;
}

}  // namespace hx
