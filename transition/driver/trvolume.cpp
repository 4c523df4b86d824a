// The volume transition of an accepted side: see trvolume.h.
#include "transition/driver/trvolume.h"

#include <algorithm>

#include "core/textfmt.h"
#include "input/message.h"
#include "transition/driver/trnodeedit.h"
#include "transition/driver/trpack.h"
#include "transition/driver/trprepare.h"
#include "transition/volume/trvol2.h"
#include "transition/volume/trvol2tab.h"
#include "transition/volume/trvola.h"

namespace hx {

namespace {

// Rows and columns of each face orientation (constant i, j, k).
constexpr int rowdir[3] = {1, 0, 0};
constexpr int coldir[3] = {2, 2, 1};

hxint count(const hxint b[6], int d) { return b[d + 3] - b[d] + 1; }

void copybox(const hxint from[6], hxint to[6]) { std::copy(from, from + 6, to); }

// The view of one packed group of seven arrays of n words from word at: nm
// along the refined direction, nl along the other; across the arrays when
// the refined direction is their second index.
Trlayer view(Trwords& s, hxint at, hxint n, hxint nm, hxint nl, bool across) {
  Trlayer L;
  const auto word = [&](int a) { return s.data() + (at - 1 + a * n); };
  for (int d = 0; d < 3; ++d) {
    L.c[d] = Realout(word(d));
    L.f[d] = Realout(word(4 + d));
  }
  L.node = word(3);
  L.nm = nm;
  L.nl = nl;
  L.across = across;
  return L;
}

}  // namespace

hxint trmastpos(hxint d, hxint b, hxint m, hxint s) {
  if (b == 1) return m * d + 1;
  if (b == 2) {
    static constexpr hxint P[2][4] = {{1, 1, 2, 3}, {1, 1, 3, 5}};
    return 2 * s * (d / (4 * s)) + P[s == 1 ? 0 : 1][(d / s) % 4];
  }
  return (d + 1) / 3 + 1;
}

bool trvolume(const Trcontext& ctx, const hxint box[6], hxint*) {
  const Trstate& st = trstate();
  const int c = st.constdir, r = rowdir[c], s = coldir[c];
  // Triquadratic cells cut by the block's range: refused before marking.
  if (!trwholecells(ctx, st, box)) {
    putmsgtext(" warning - illegal transition specification for interface " + fmti(st.iface, 6));
    return false;
  }
  Trprep p = trprepare(ctx, st, box);
  const bool quad = ctx.nodestep == 2;
  // The refined direction: the face's rows r, or its columns s when the rows
  // are not refined (the layers are then viewed across their arrays).
  const bool alongs = st.bratio[r] * st.mratio[r] == 1;
  const int rd = alongs ? s : r, od = alongs ? r : s;
  hxint n1 = st.mastn1, n2 = st.mastn2;
  const hxint la = p.la, lb = p.lb;
  const hxint facebase = 1, layerbase = 1 + 7 * la;
  // 1. The face grid onto the master side, in the part's frame.
  {
    const auto w = [&](int a) { return p.scratch.data() + (facebase - 1 + a * la); };
    const Nodegrid fg{{Realout(w(0)), Realout(w(1)), Realout(w(2))}, w(3), n1, n2, 1};
    const hxint fbox[6] = {1, 1, 1, n1, n2, 1};
    const hxint placed =
        ctx.svc.mapslave != nullptr ? ctx.svc.mapslave(st.iface, fbox, fg, st.shift, st.matrix, 1, st.mapcode) : 0;
    // Where the master is finer its points between the block's nodes come
    // from the placing alone: without them there is no face to build on.
    if (placed != 0 && st.mratio[rd] > 1) {
      trunmark(ctx, p);
      putmsgtext(" warning - illegal transition specification for interface " + fmti(st.iface, 6));
      return false;
    }
  }
  // 2. The part's coordinate assignments on the face grid's points.
  if (ctx.exprflag == 1) {
    const Trlayer fv = view(p.scratch, facebase, la, n1, n2, false);
    trnodeedit(fv.c, fv.f, n1 * n2, st.trreg, ctx.nodestep);
  }
  // 3. The part's node words where the face grid lies on the block.
  std::fill_n(p.scratch.begin() + (facebase - 1 + 3 * la), n1 * n2, 0);
  {
    Trwalk all;
    copybox(st.trreg, all.box);
    for (int d = 0; d < 3; ++d) all.step[d] = st.bratio[d];
    trgather(p.scratch, facebase + 3 * la, Trpacked{n1, st.mratio[r], st.mratio[s]}, ctx.grid, 3, all);
  }
  // 4. The block's range along the direction that is not refined, cut out
  // of the face set; the range of the refined direction on the master grid.
  const hxint to1 = st.trreg[od], To = count(st.trreg, od), tf1 = st.trreg[rd];
  const hxint O1 = box[od], O2 = box[od + 3], F1 = box[rd], F2 = box[rd + 3];
  const hxint c1 = O1 - to1 + 1, c2 = c1 + (O2 - O1);
  const hxint pos1 = trmastpos(F1 - tf1, st.bratio[rd], st.mratio[rd], 1);
  const hxint pos2 = trmastpos(F2 - tf1, st.bratio[rd], st.mratio[rd], 1);
  // The face set of a coarsened face holds the inner plane of quadratic
  // elements behind its face, packed over the transition block: already
  // the block's range, in the layout that the cut gives the face.
  const hxint inner0 = n1 * n2;
  if (!alongs && c2 - c1 + 1 < n2) {
    for (int a = 0; a < 7; ++a) trcutgrid(p.scratch, facebase + a * la, n1, 1, c1, n1, c2);
    n2 = c2 - c1 + 1;
  } else if (alongs && c2 - c1 + 1 < n1) {
    for (int a = 0; a < 7; ++a) trcutgrid(p.scratch, facebase + a * la, n1, c1, 1, c2, n2);
    n1 = c2 - c1 + 1;
  }
  // 5. The generator: the block finer along the refined direction (1, 3)
  // or the master (2, 4).
  const hxint Nr = count(st.trblock, r), Ns = count(st.trblock, s);
  int variant = 0;
  if (!alongs) variant = Nr > n1 && n2 == Ns ? 1 : (n1 > Nr && n2 == Ns ? 2 : 0);
  else variant = n1 == Nr && n2 < Ns ? 3 : (n1 == Nr && Ns < n2 ? 4 : 0);
  if (variant == 0) {
    trunmark(ctx, p);
    return false;
  }
  const bool blockfiner = variant == 1 || variant == 3;
  // 6. The middle layer behind the two groups: nref along the refined
  // direction, the face set's count along the other.
  const hxint nf = alongs ? n2 : n1, nb = alongs ? Ns : Nr, no = alongs ? n1 : n2;
  const hxint g = blockfiner ? nf : nb, t = blockfiner ? st.bratio[rd] : st.mratio[rd];
  // Quadratic elements: the transition grid of every unit's slots, a
  // column per corner plane.
  const hxint nref = quad ? trvol2slots(t, blockfiner ? nb : nf, ctx.elemmode == 3)
                          : (t == 2 ? 3 * ((g - 1) / 2) : 2 * g - 2);
  const hxint ncol = quad ? (no + 1) / 2 : no;
  // Its own words: the face and layer groups stay where they are (grown
  // in place they would be copied, and held twice while they were).
  Trwords midwords(static_cast<std::size_t>(7 * nref * ncol), 0);
  Trvol2args a;
  Trlayer face = view(p.scratch, facebase, la, nf, no, alongs);
  Trlayer layer = view(p.scratch, layerbase, lb, nb, alongs ? Nr : Ns, alongs);
  a.mid = view(midwords, 1, nref * ncol, nref, ncol, alongs);
  if (quad) {
    // The inner plane: behind the face of a coarsened face, else behind
    // the block's next layer.
    a.inner = p.kind == 1 ? view(p.scratch, facebase + inner0, la, nf, no, alongs)
                          : view(p.scratch, layerbase + lb / 2, lb, nb, alongs ? Nr : Ns, alongs);
  }
  // 7. The side, the orientation and the node codes of the slab next to it.
  const bool low = box[c] == st.faceidx;
  a.orisign = blockfiner == low ? 1 : -1;
  a.orient = (c == 0 ? 5 : (c == 1 ? 3 : 1)) + (a.orisign < 0 ? 1 : 0);
  a.fineword = blockfiner ? 0 : (box[c] == st.trreg[c] ? c + 1 : c + 4);
  hxint slab[6];
  copybox(box, slab);
  if (low) slab[c + 3] = box[c] + 1;
  else slab[c] = box[c + 3] - 1;
  // The first kind codes its nodes by layer and place along the face, the
  // quadratic kind by the classes of their index coordinates against the
  // block's bounds.
  if (ctx.svc.bcflags != nullptr) {
    if (quad) ctx.svc.bcflags(1, 1, box, a.poscode);
    else ctx.svc.bcflags(2 * c + 1, a.orisign, slab, a.poscode);
  }
  copybox(box, a.bounds);
  const hxint* near = st.boxes[low ? 2 * c : 2 * c + 1];
  const bool thin = box[c + 3] == box[c] + ctx.nodestep;
  const hxint* far = thin ? st.boxes[low ? 2 * c + 1 : 2 * c] : st.boxes[static_cast<int>(Trbox::empty)];
  copybox(blockfiner ? near : far, a.fbcoarse);
  copybox(blockfiner ? far : near, a.fbfine);
  copybox(st.boxes[2 * rd], a.fbmlo);
  copybox(st.boxes[2 * rd + 1], a.fbmhi);
  copybox(st.boxes[2 * od], a.fbllo);
  copybox(st.boxes[2 * od + 1], a.fblhi);
  copybox(st.boxes[static_cast<int>(Trbox::block)], a.blkbox);
  for (int d = 0; d < 3; ++d) a.blk[d] = box[d];
  a.facedir = 0;
  for (int d = 0; d < 3; ++d)
    if (box[d] == box[d + 3]) a.facedir = d + 1;
  // One entry per layer for the whole face: the rows are placed in it.
  a.keytag = 0;
  a.row0 = O1 - to1;
  a.rows = To;
  if (blockfiner) {
    a.fine = layer;
    a.coarse = face;
    a.mf1 = F1 - tf1 + 1, a.mf2 = F2 - tf1 + 1;
    a.mc1 = pos1, a.mc2 = pos2;
  } else {
    a.fine = face;
    a.coarse = layer;
    a.mf1 = pos1, a.mf2 = pos2;
    a.mc1 = F1 - tf1 + 1, a.mc2 = F2 - tf1 + 1;
  }
  // 8, 9. The generator; a failure has made nothing.
  const hxint code = quad ? (alongs ? trvol2b(ctx, a) : trvol2a(ctx, a)) : (alongs ? trvol1b(ctx, a) : trvola(ctx, a));
  if (code != 0) {
    trunmark(ctx, p);
    return false;
  }
  // 10. The node numbers back into the part's node words.
  const hxint pl = st.trreg[c];
  const hxint q = pl == box[c] ? box[c] + ctx.nodestep : box[c + 3] - ctx.nodestep;
  Trwalk fw;
  copybox(st.trblock, fw.box);
  fw.box[c] = fw.box[c + 3] = pl;
  for (int d = 0; d < 3; ++d) fw.step[d] = st.bratio[d];
  trscatter(p.scratch, facebase + 3 * la, Trpacked{n1, st.mratio[r], st.mratio[s]}, ctx.grid, fw);
  Trwalk lw;
  copybox(st.trblock, lw.box);
  lw.box[c] = lw.box[c + 3] = q;
  trscatter(p.scratch, layerbase + 3 * lb, Trpacked{Nr, 1, 1}, ctx.grid, lw);
  // The inner plane of quadratic elements, half way.
  if (quad) {
    const hxint mid = (pl + q) / 2;
    if (p.kind == 1) {
      fw.box[c] = fw.box[c + 3] = mid;
      trscatter(p.scratch, facebase + 3 * la + inner0, Trpacked{n1, st.mratio[r], st.mratio[s]}, ctx.grid, fw);
    } else {
      lw.box[c] = lw.box[c + 3] = mid;
      trscatter(p.scratch, layerbase + 3 * lb + lb / 2, Trpacked{Nr, 1, 1}, ctx.grid, lw);
    }
  }
  return true;
}

}  // namespace hx
