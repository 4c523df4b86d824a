// The face-region dispatcher: see trfacedisp.h.
#include "transition/driver/trfacedisp.h"

#include <algorithm>
#include <cmath>

#include "core/gensettings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/bitfield.h"
#include "part/notbuilt.h"
#include "transition/driver/trfacenodes.h"
#include "transition/driver/trnodeedit.h"
#include "transition/driver/trpack.h"
#include "transition/driver/trprepare.h"
#include "transition/facegen/trfg1.h"

namespace hx {

namespace {

// Rows and columns of each face orientation (constant i, j, k).
constexpr int rowdir[3] = {1, 0, 0};
constexpr int coldir[3] = {2, 2, 1};

// The packed group of seven arrays (x, y, z, node word, i, j, k) of len
// words each from word at (counted from 1), a grid of rows positions down
// its columns.
struct Group {
  Trwords* w;
  hxint at, len, rows;
  std::int64_t& word(int a, hxint p, hxint q) const {
    return (*w)[static_cast<std::size_t>(at - 1 + a * len + (p - 1) + rows * (q - 1))];
  }
};

// The point set P of n by m points from group g; transposed: P(p, q) is
// the group's (q, p). Words that are no node yet give 0.
void takeset(Trptset& P, hxint n, hxint m, const Group& g, bool transposed) {
  P.resize(n, m);
  for (hxint q = 1; q <= m; ++q)
    for (hxint p = 1; p <= n; ++p) {
      const hxint gp = transposed ? q : p, gq = transposed ? p : q;
      const std::size_t at = P.at(p, q);
      for (int d = 0; d < 3; ++d) {
        P.val[d][at] = trreal(g.word(4 + d, gp, gq));
        P.val[3 + d][at] = trreal(g.word(d, gp, gq));
      }
      const std::int64_t w = g.word(3, gp, gq);
      P.node[at] = isnode(w) ? w : 0;
    }
}

// The node numbers of P back into group g's node words.
void giveset(const Trptset& P, const Group& g, bool transposed) {
  for (hxint q = 1; q <= P.m; ++q)
    for (hxint p = 1; p <= P.n; ++p)
      if (const std::int64_t w = P.node[P.at(p, q)]; w > 0) g.word(3, transposed ? q : p, transposed ? p : q) = w;
}

void copybox(const hxint from[6], hxint to[6]) { std::copy(from, from + 6, to); }

}  // namespace

bool trfacedisp(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  const Trstate& st = trstate();
  const int c = st.constdir, r = rowdir[c], s = coldir[c];
  const bool blockfiner = st.bratio[r] > 1 && st.bratio[s] > 1;
  const bool masterfiner = st.mratio[r] > 1 && st.mratio[s] > 1;
  const hxint qr = st.bratio[r] * st.mratio[r], qs = st.bratio[s] * st.mratio[s];
  // What is served: faces of constant k of linear blocks, one side finer
  // both ways, ratio 3 along one direction at least.
  if (c != 2 || ctx.nodestep != 1 || ctx.elemmode == 3 || !(blockfiner || masterfiner) || (qr != 3 && qs != 3)) {
    partnotbuilt(" error - face transitions of this kind are not built yet: the interface is left as it is");
    return false;
  }
  // The generator's direction 1 is the one of ratio 3; with ratio 2 along
  // the face's rows the sets are taken across.
  const bool transposed = qr != 3;
  const bool threebythree = qr == 3 && qs == 3;
  // The face on the master grid and the block's layer behind it, over the
  // whole face, so that every block under it hands the generator the same
  // sets and the nodes it keeps.
  Trstate whole = st;
  for (const int d : {r, s}) {
    whole.trblock[d] = st.trreg[d];
    whole.trblock[d + 3] = st.trreg[d + 3];
  }
  whole.lowside = box[c] == st.faceidx;
  Trprep p = trprepare(ctx, whole, box);
  const hxint m1 = st.mastn1, m2 = st.mastn2;
  const hxint n1 = st.trreg[r + 3] - st.trreg[r] + 1, n2 = st.trreg[s + 3] - st.trreg[s] + 1;
  const Group face{&p.scratch, 1, p.la, m1}, layer{&p.scratch, 1 + 7 * p.la, p.lb, n1};
  const Trpacked facegrid{m1, st.mratio[r], st.mratio[s]};
  Trwalk all;
  copybox(st.trreg, all.box);
  all.box[c] = all.box[c + 3] = st.faceidx;
  for (int d = 0; d < 3; ++d) all.step[d] = st.bratio[d];
  {
    const auto w = [&](int a) { return &face.word(a, 1, 1); };
    const Nodegrid fg{{Realout(w(0)), Realout(w(1)), Realout(w(2))}, w(3), m1, m2, 1};
    const hxint fbox[6] = {1, 1, 1, m1, m2, 1};
    const hxint placed =
        ctx.svc.mapslave != nullptr ? ctx.svc.mapslave(st.iface, fbox, fg, st.shift, st.matrix, 1, st.mapcode) : 0;
    // A finer master's points between the block's nodes come from the
    // placing alone.
    if (placed != 0 && masterfiner) {
      trunmark(ctx, p);
      putmsgtext(" warning - illegal transition specification for interface " + fmti(st.iface, 6));
      return false;
    }
    if (ctx.exprflag == 1) {
      const Realout cs[3] = {Realout(w(0)), Realout(w(1)), Realout(w(2))};
      const Realout fs[3] = {Realout(w(4)), Realout(w(5)), Realout(w(6))};
      trnodeedit(cs, fs, m1 * m2, st.trreg, ctx.nodestep);
    }
    std::fill_n(w(3), m1 * m2, 0);
    trgather(p.scratch, face.at + 3 * face.len, facegrid, ctx.grid, 3, all);
  }
  // The sets: F fine, K coarse, direction 1 the one of ratio 3.
  Trfgsets sets;
  const Group& fine = blockfiner ? layer : face;
  const Group& coarse = blockfiner ? face : layer;
  const hxint f1 = blockfiner ? n1 : m1, f2 = blockfiner ? n2 : m2;
  const hxint k1 = blockfiner ? m1 : n1, k2 = blockfiner ? m2 : n2;
  const hxint nf1 = transposed ? f2 : f1, nf2 = transposed ? f1 : f2;
  const hxint nk1 = transposed ? k2 : k1, nk2 = transposed ? k1 : k2;
  takeset(sets.F, nf1, nf2, fine, transposed);
  takeset(sets.K, nk1, nk2, coarse, transposed);
  // The sets hold all that the generator needs: the prepared words go
  // before it runs, so that they and the sets are never held together.
  const hxint la = p.la, lb = p.lb;
  Trwords().swap(p.scratch);
  sets.A.resize(2 * (nk1 - 1), nf2);
  sets.B.resize(nk1, threebythree ? 2 * (nk2 - 1) : 3 * (nk2 - 1) / 2);
  // The window: the block's range in fine indices; the face bounds the
  // whole face.
  const int d1 = transposed ? s : r, d2 = transposed ? r : s;
  const auto fineidx = [&](int d, hxint v) {
    const hxint u = v - st.trreg[d];
    return blockfiner ? u + 1 : st.mratio[d] * u + 1;
  };
  Trfg1args a;
  a.fi1 = fineidx(d1, box[d1]);
  a.fi2 = fineidx(d1, box[d1 + 3]);
  a.fj1 = fineidx(d2, box[d2]);
  a.fj2 = fineidx(d2, box[d2 + 3]);
  a.bounds[0] = a.bounds[2] = 1;
  a.bounds[1] = nf1;
  a.bounds[3] = nf2;
  // The zone's faces in the transition face file: the block's face at the
  // face plane, the opposite one when the block is one element thick, and
  // the block's sides.
  const bool low = whole.lowside;
  const hxint* nearbox = st.boxes[low ? 2 * c : 2 * c + 1];
  const bool thin = box[c + 3] == box[c] + 1;
  const hxint* farbox = thin ? st.boxes[low ? 2 * c + 1 : 2 * c] : st.boxes[static_cast<int>(Trbox::empty)];
  copybox(blockfiner ? nearbox : farbox, a.coarsebox);
  copybox(blockfiner ? farbox : nearbox, a.finebox);
  copybox(st.boxes[2 * d1], a.colbox[0]);
  copybox(st.boxes[2 * d1 + 1], a.colbox[1]);
  copybox(st.boxes[2 * d2], a.rowbox[0]);
  copybox(st.boxes[2 * d2 + 1], a.rowbox[1]);
  // The orientation: the element's lattice runs along i, j and up k; the
  // generator's along direction 1, direction 2 and from the coarse to the
  // fine side. Taken across, the two face directions are exchanged, which
  // the sense of the third direction makes up for.
  const bool upwards = blockfiner == low;
  a.code = upwards != transposed ? 1 : 2;
  a.trnum = st.iface;
  a.t = gensettings().inttr;
  // The element layer next to the face, whose bounds class the new nodes
  // and whose parts give their constraint codes.
  copybox(box, a.region);
  if (low) a.region[c + 3] = box[c] + 1;
  else a.region[c] = box[c + 3] - 1;
  if (ctx.svc.bcflags != nullptr) ctx.svc.bcflags(1, 1, a.region, a.codetable);
  Trfgservices svc;
  trfgbind(ctx, st.boxes[static_cast<int>(Trbox::block)], a, svc);
  const Trstatus done = threebythree ? trfg1a(sets, a, svc) : trfg1b(sets, a, svc);
  if (done != Trstatus::done) {
    trunmark(ctx, p);
    return false;
  }
  // The node numbers back into the part's node words, through a packed
  // grid of node words for each of the face and the layer.
  Trwords facewords(static_cast<std::size_t>(la), 0), layerwords(static_cast<std::size_t>(lb), 0);
  const Group facenodes{&facewords, 1, 0, m1}, layernodes{&layerwords, 1, 0, n1};
  giveset(sets.F, blockfiner ? layernodes : facenodes, transposed);
  giveset(sets.K, blockfiner ? facenodes : layernodes, transposed);
  trscatter(facewords, 1, facegrid, ctx.grid, all);
  Trwalk lw;
  copybox(st.trreg, lw.box);
  lw.box[c] = lw.box[c + 3] = low ? st.faceidx + 1 : st.faceidx - 1;
  trscatter(layerwords, 1, Trpacked{n1, 1, 1}, ctx.grid, lw);
  // The grid nodes the generator made on the face plane are on unit 89
  // already: the transition output step passes over them.
  if (ctx.facebits != nullptr) {
    const Nodegrid& g = ctx.grid;
    Trfacebits& bits = *ctx.facebits;
    const hxint positions = g.ni * g.nj * g.nk;
    if (static_cast<hxint>(bits.words.size()) * 64 < positions)
      bits.words.resize(static_cast<std::size_t>((positions + 63) / 64), 0);
    const Trptset& P = blockfiner ? sets.K : sets.F;
    for (std::size_t q = 0; q < P.node.size(); ++q) {
      if (P.created[q] != 1) continue;
      hxint ijk[3];
      bool grid = true;
      for (int d = 0; d < 3; ++d) {
        const double v = P.val[d][q];
        ijk[d] = std::llround(v);
        grid = grid && std::fabs(v - static_cast<double>(ijk[d])) < 1e-9;
      }
      if (!grid || ijk[0] < 1 || ijk[1] < 1 || ijk[2] < 1 || ijk[0] > g.ni || ijk[1] > g.nj || ijk[2] > g.nk)
        continue;
      bfput1(bits.words.data(), g.at(ijk[0], ijk[1], ijk[2]) - 1, 1);
    }
  }
  flags[low ? c : c + 3] = 1;
  return true;
}

}  // namespace hx
