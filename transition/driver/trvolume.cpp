// The volume transition of an accepted side: see trvolume.h.
#include "transition/driver/trvolume.h"

#include <algorithm>

#include "core/textfmt.h"
#include "input/message.h"
#include "part/notbuilt.h"
#include "transition/driver/trnodeedit.h"
#include "transition/driver/trpack.h"
#include "transition/driver/trprepare.h"
#include "transition/volume/trvola.h"

namespace hx {

namespace {

// Rows and columns of each face orientation (constant i, j, k).
constexpr int rowdir[3] = {1, 0, 0};
constexpr int coldir[3] = {2, 2, 1};

hxint count(const hxint b[6], int d) { return b[d + 3] - b[d] + 1; }

void copybox(const hxint from[6], hxint to[6]) { std::copy(from, from + 6, to); }

// The view of one packed group of seven arrays of n words from word at.
Trlayer view(Trwords& s, hxint at, hxint n, hxint nm, hxint nl) {
  Trlayer L;
  const auto word = [&](int a) { return s.data() + (at - 1 + a * n); };
  for (int d = 0; d < 3; ++d) {
    L.c[d] = Realout(word(d));
    L.f[d] = Realout(word(4 + d));
  }
  L.node = word(3);
  L.nm = nm;
  L.nl = nl;
  return L;
}

}  // namespace

hxint trmastpos(hxint d, hxint b, hxint m, hxint s) {
  if (b == 1) return m * d + 1;
  if (b == 2) {
    static constexpr hxint P1[4] = {1, 1, 2, 3}, P2[4] = {1, 1, 3, 5};
    return 2 * s * (d / (4 * s)) + (s == 1 ? P1 : P2)[(d / s) % 4];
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
  // What is not built yet gives the marks back.
  const char* missing = nullptr;
  if (ctx.nodestep != 1)
    missing = " error - quadratic transition elements are not built yet: the interface is left as it is";
  else if (st.bratio[r] * st.mratio[r] == 1)
    missing =
        " error - transitions refined along the face's second direction are not built yet: the interface is left "
        "as it is";
  if (missing != nullptr) {
    trunmark(ctx, p);
    partnotbuilt(missing);
    return false;
  }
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
    if (placed != 0 && st.mratio[r] > 1) {
      trunmark(ctx, p);
      putmsgtext(" warning - illegal transition specification for interface " + fmti(st.iface, 6));
      return false;
    }
  }
  // 2. The part's coordinate assignments on the face grid's points.
  if (ctx.exprflag == 1) {
    const Trlayer fv = view(p.scratch, facebase, la, n1, n2);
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
  // 4. The block's range along the direction that is not refined.
  const hxint tr1 = st.trreg[r], ts1 = st.trreg[s], Ts = count(st.trreg, s);
  const hxint R1 = box[r], R2 = box[r + 3], S1 = box[s], S2 = box[s + 3];
  const hxint c1 = S1 - ts1 + 1, c2 = c1 + (S2 - S1);
  const hxint pos1 = trmastpos(R1 - tr1, st.bratio[r], st.mratio[r], 1);
  const hxint pos2 = trmastpos(R2 - tr1, st.bratio[r], st.mratio[r], 1);
  if (c2 - c1 + 1 < n2) {
    for (int a = 0; a < 7; ++a) trcutgrid(p.scratch, facebase + a * la, n1, 1, c1, n1, c2);
    n2 = c2 - c1 + 1;
  }
  // 5. The generator: the block finer along the rows (1) or the master (2).
  const hxint Nr = count(st.trblock, r), Ns = count(st.trblock, s);
  const int variant = Nr > n1 && n2 == Ns ? 1 : (n1 > Nr && n2 == Ns ? 2 : 0);
  if (variant == 0) {
    trunmark(ctx, p);
    return false;
  }
  // 6. The middle layer behind the two groups.
  const hxint g = variant == 1 ? n1 : Nr, t = variant == 1 ? st.bratio[r] : st.mratio[r];
  const hxint nmm = t == 2 ? 3 * ((g - 1) / 2) : 2 * g - 2, nlm = n2;
  const hxint midbase = 1 + 7 * (la + lb);
  p.scratch.resize(static_cast<std::size_t>(midbase - 1 + 7 * nmm * nlm), 0);
  Trvolargs a;
  Trlayer face = view(p.scratch, facebase, la, n1, n2);
  Trlayer layer = view(p.scratch, layerbase, lb, Nr, Ns);
  a.mid = view(p.scratch, midbase, nmm * nlm, nmm, nlm);
  // 7. The side, the orientation and the node codes of the slab next to it.
  const bool low = box[c] == st.faceidx;
  a.orisign = (variant == 1) == low ? 1 : -1;
  a.orient = (c == 0 ? 5 : (c == 1 ? 3 : 1)) + (a.orisign < 0 ? 1 : 0);
  a.fineword = variant == 1 ? 0 : (box[c] == st.trreg[c] ? c + 1 : c + 4);
  hxint slab[6];
  copybox(box, slab);
  if (low) slab[c + 3] = box[c] + 1;
  else slab[c] = box[c + 3] - 1;
  if (ctx.svc.bcflags != nullptr) ctx.svc.bcflags(2 * c + 1, a.orisign, slab, a.poscode);
  const hxint* near = st.boxes[low ? 2 * c : 2 * c + 1];
  const bool thin = box[c + 3] == box[c] + ctx.nodestep;
  const hxint* far = thin ? st.boxes[low ? 2 * c + 1 : 2 * c] : st.boxes[static_cast<int>(Trbox::empty)];
  copybox(variant == 1 ? near : far, a.fbcoarse);
  copybox(variant == 1 ? far : near, a.fbfine);
  copybox(st.boxes[2 * r], a.fbmlo);
  copybox(st.boxes[2 * r + 1], a.fbmhi);
  copybox(st.boxes[2 * s], a.fbllo);
  copybox(st.boxes[2 * s + 1], a.fblhi);
  copybox(st.boxes[static_cast<int>(Trbox::block)], a.blkbox);
  for (int d = 0; d < 3; ++d) a.blk[d] = box[d];
  a.facedir = 0;
  for (int d = 0; d < 3; ++d)
    if (box[d] == box[d + 3]) a.facedir = d + 1;
  // One entry per layer for the whole face: the rows are placed in it.
  a.keytag = 0;
  a.row0 = S1 - ts1;
  a.rows = Ts;
  if (variant == 1) {
    a.fine = layer;
    a.coarse = face;
    a.mf1 = R1 - tr1 + 1, a.mf2 = R2 - tr1 + 1;
    a.mc1 = pos1, a.mc2 = pos2;
  } else {
    a.fine = face;
    a.coarse = layer;
    a.mf1 = pos1, a.mf2 = pos2;
    a.mc1 = R1 - tr1 + 1, a.mc2 = R2 - tr1 + 1;
  }
  // 8, 9. The generator; a failure has made nothing.
  if (trvola(ctx, a) != 0) {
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
  return true;
}

}  // namespace hx
