// The face transitions 3 by 3 and 3 by 2 of one window (trfg1.h) and the
// body the first group's variants share (trfg1run.h).
#include "transition/facegen/trfg1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "core/keystore.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "input/comments.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/xfstack.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trfg1run.h"
#include "transition/facegen/trfglay.h"
#include "transition/facegen/trfgsides.h"

namespace hx {

namespace {

// Puts out a message and returns, so the caller must still refuse the window itself.
void internal(const std::string& what, hxint trnum) {
  putmsgtext(" internal error - face transition " + std::to_string(trnum) + ": " + what);
}

// Checks the node words, created flags and all six value arrays against a by b, because the code
// further on indexes them without a range check.
bool sized(const Trptset& p, hxint a, hxint b) {
  const auto n = static_cast<std::size_t>(a * b);
  if (p.n != a || p.m != b || p.node.size() != n || p.created.size() != n) return false;
  return std::all_of(std::begin(p.val), std::end(p.val), [n](const std::vector<double>& v) { return v.size() == n; });
}

// The sets against the face's counts, the window and the face bounds
// inside the fine face, the window inside the face bounds.
bool fits(const Trfgsets& s, const Trfg1args& a, hxint a1, hxint a2, hxint b1, hxint b2) {
  const hxint nf1 = s.F.n, nf2 = s.F.m;
  // K is measured only against its own extents, since the ratio test run before has seen them
  // beside F's. A and B must have exactly the extents the variant derives from K and F.
  if (!sized(s.F, nf1, nf2) || !sized(s.K, s.K.n, s.K.m) || !sized(s.A, a1, a2) || !sized(s.B, b1, b2)) {
    internal("point sets of the wrong size", a.trnum);
    return false;
  }
  // The window needs at least one fine step each way: fi1 = fi2 is refused.
  if (a.fi1 < 1 || a.fi1 >= a.fi2 || a.fi2 > nf1 || a.fj1 < 1 || a.fj1 >= a.fj2 || a.fj2 > nf2) {
    internal("window outside the face", a.trnum);
    return false;
  }
  const hxint* b = a.bounds;
  if (b[0] < 1 || b[0] > b[1] || b[1] > nf1 || b[2] < 1 || b[2] > b[3] || b[3] > nf2) {
    internal("face bounds outside the face", a.trnum);
    return false;
  }
  if (a.fi1 < b[0] || a.fi2 > b[1] || a.fj1 < b[2] || a.fj2 > b[3]) {
    internal("window outside the face bounds", a.trnum);
    return false;
  }
  return true;
}

}  // namespace

// The node words of the four sets are kept as one entry under (4T-3, 1),
// their extents beside it under (4T-2, 1), each entry made anew when its
// count changes; an entry of other extents is never read into the sets.
void trfg1keep(const Trfgsets& s, hxint trnum) {
  // The order F, K, A, B is the layout of the kept words, and trfg1take must walk the sets in the
  // same order. Only node words are kept, neither coordinates nor created flags. For a 3 by 3 face
  // with K 3 by 3, F is 7 by 7, A 4 by 7 and B 3 by 4, which gives 49 + 9 + 28 + 12 = 98 words.
  const Trptset* sets[4] = {&s.F, &s.K, &s.A, &s.B};
  std::vector<hxint> head, words;
  for (const Trptset* p : sets) {
    head.push_back(p->n);
    head.push_back(p->m);
    words.insert(words.end(), p->node.begin(), p->node.end());
  }
  keyreplace(4 * trnum - 2, 1, static_cast<hxint>(head.size()), head.data());
  keyreplace(4 * trnum - 3, 1, static_cast<hxint>(words.size()), words.data());
}

// Without kept words of the sets' extents the call is the transition's
// first.
void trfg1take(Trfgsets& s, hxint trnum) {
  Trptset* sets[4] = {&s.F, &s.K, &s.A, &s.B};
  hxint head[8] = {}, want[8], total = 0;
  for (int q = 0; q < 4; ++q) {
    want[2 * q] = sets[q]->n;
    want[2 * q + 1] = sets[q]->m;
    total += sets[q]->size();
  }
  hxint st = 1;
  keyfetch(4 * trnum - 2, 1, 8, head, st);
  std::vector<hxint> words(static_cast<std::size_t>(total));
  // The extents are compared before any words are fetched, so total is known to suit the entry
  // when the second fetch asks for it.
  const bool same = st == 0 && std::equal(head, head + 8, want);
  if (same) keyfetch(4 * trnum - 3, 1, total, words.data(), st);
  if (!same || st != 0) {
    // Silent when no extents came back, as on a first call. Extents that differ, or matching
    // extents whose words could not be fetched, give the message.
    if (st == 0 || head[0] != 0) internal("kept node numbers of other extents passed over", trnum);
    // Only A and B are cleared; F and K keep the nodes the caller passed in.
    for (Trptset* p : {&s.A, &s.B}) {
      std::fill(p->node.begin(), p->node.end(), 0);
      std::fill(p->created.begin(), p->created.end(), 0);
    }
    return;
  }
  auto from = words.begin();
  for (Trptset* p : sets)
    for (auto& w : p->node) {
      // A node already in the set wins over the kept one. The kept position advances either way,
      // or every later point would take its neighbour's word.
      if (w <= 0) w = *from;
      ++from;
    }
}

namespace {

Trfg1variant variant1a(const Trfgsets& s, const Trfg1args& a) {
  const hxint nk1 = s.K.n, nk2 = s.K.m;
  // The low end rounds down and the high end up to whole coarse cells, the high one exclusive. A
  // window of fine indices 2 to 6 gives lo1 = 1 and hi1 = 3, that is cells 1 and 2, which cover
  // fine indices 1 to 7.
  const hxint lo1 = (a.fi1 - 1) / 3 + 1, hi1 = (a.fi2 + 1) / 3 + 1;
  const hxint lo2 = (a.fj1 - 1) / 3 + 1, hi2 = (a.fj2 + 1) / 3 + 1;
  return {trratio1a, 2 * (nk1 - 1), s.F.m, nk1, 2 * (nk2 - 1), lo1, hi1, lo2, hi2, lo1, hi1, lo2, hi2, 3, 3,
          trtemplates1a(), trcellbase1a, trblend1a};
}

Trfg1variant variant1b(const Trfgsets& s, const Trfg1args& a) {
  const hxint nk1 = s.K.n, nk2 = s.K.m;
  const hxint lo1 = (a.fi1 - 1) / 3 + 1, hi1 = (a.fi2 + 1) / 3 + 1;
  // Along the ratio 2 direction the range is held in odd codes, one unit being 4 fine steps over
  // two coarse cells. For fj1 = 6 and fj2 = 9 the codes are 3 and 5; the brick loop's units (code
  // - 1) / 2 + 1 then run from 2 up to but not including 3, so unit 2 alone, fine indices 5 to 9.
  const hxint lo2 = 2 * ((a.fj1 - 1) / 4) + 1, hi2 = 2 * ((a.fj2 + 2) / 4) + 1;
  return {trratio1b, 2 * (nk1 - 1), s.F.m, nk1, 3 * (nk2 - 1) / 2, lo1, hi1, lo2, hi2, lo1, hi1,
          (lo2 - 1) / 2 + 1, (hi2 - 1) / 2 + 1, 3, 4, trtemplates1b(), trcellbase1b, trblend1b};
}

// The AUTODYN output of the window over the variant's blend range.
bool laylayers(Trfgsets& s, const Trfg1args& a, const Trfg1variant& v, const Trfgservices& svc) {
  Trlaybox b;
  b.lo1 = v.lo1;
  b.hi1 = v.hi1;
  b.lo2 = v.lo2;
  b.hi2 = v.hi2;
  // The step is the fine width of a unit, not the ratio: 4 fine steps span two coarse cells, hence
  // ratio 2.
  b.ratio1 = v.step1 == 3 ? 3 : 2;
  b.ratio2 = v.step2 == 3 ? 3 : 2;
  return trfglaywindow(b, s, a, svc, trfg1lay2, trfg1lay3);
}

// Component k of a set (i, j, k, x, y, z) as the blends take it.
Trgrid comp(Trptset& p, int k) { return Trgrid{p.val[k], p.n, p.m}; }

}  // namespace

// All checks come before the stored nodes are taken and the sets blended. Every refusal after the
// ratio test returns wrongratio too, so the status alone does not tell the causes apart. The node
// words are kept only at the very end, so a refused window leaves the stored ones as they were.
Trstatus trfg1run(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc, const Trfg1variant& v) {
  const Trstatus ratio = v.ratio(s.F.n, s.F.m, s.K.n, s.K.m, a.trnum);
  if (ratio != Trstatus::done) return ratio;
  int local[8];
  if (!fits(s, a, v.a1, v.a2, v.b1, v.b2)) return Trstatus::wrongratio;
  if (!trelemcorners(a.lattice, a.code, local)) {
    internal("orientation code " + std::to_string(a.code) + " out of range", a.trnum);
    return Trstatus::wrongratio;
  }
  // The window's box and its strip cell's.
  const hxint window[4] = {a.fi1, a.fi2, a.fj1, a.fj2};
  Trwinbox box, cellbox;
  bool cellout = false;
  if (!trwindowboxes(s.F, window, a.cell, a.trnum, box, cellbox, cellout)) {
    if (cellout) internal("strip cell outside the face", a.trnum);
    return Trstatus::wrongratio;
  }
  if (!a.held) trfg1take(s, a.trnum);
  // Components 0 to 2 are the index coordinates and 3 to 5 the points, all blended with the same
  // weights: t = 0.5 gives 0.5 and 0.75. The bricks below read their corners on A and B from these
  // results.
  for (int k = 0; k < 6; ++k)
    if (!v.blend(comp(s.F, k), comp(s.K, k), comp(s.A, k), comp(s.B, k), v.lo1, v.hi1, v.lo2, v.hi2, a.t, (1 + a.t) / 2)) {
      internal("blend range outside its sets", a.trnum);
      return Trstatus::wrongratio;
    }
  if (a.nobricks && !laylayers(s, a, v, svc)) return Trstatus::wrongratio;
  if (!a.nobricks) {
    // First and last cells of the whole face, not of the window: bounds 1 to 10 at step 3 give
    // cells 1 and 3. A window in the middle of the face therefore matches neither and writes no
    // side faces there.
    const hxint col1 = (a.bounds[0] - 1) / v.step1 + 1, col2 = (a.bounds[1] - 1) / v.step1;
    const hxint row1 = (a.bounds[2] - 1) / v.step2 + 1, row2 = (a.bounds[3] - 1) / v.step2;
    for (hxint I = v.u1; I < v.u2; ++I)
      for (hxint J = v.j1; J < v.j2; ++J)
        for (const Trtemplate& t : v.bricks) {
          Trfgcorner cn[8];
          double centre[3] = {}, frac[24], x[3][8];
          for (int n = 0; n < 8; ++n) {
            const auto base = v.base(t.c[n].set, J, I);
            Trptset& p = trfgset(s, t.c[n].set);
            cn[n] = {&p, p.at(base[0] + t.c[n].da, base[1] + t.c[n].db)};
            for (int d = 0; d < 3; ++d) {
              frac[8 * d + n] = p.val[d][cn[n].at];
              x[d][n] = p.val[3 + d][cn[n].at];
              centre[d] += frac[8 * d + n] / 8.0;
            }
          }
          // The range was rounded out to whole units, so it can hold bricks that belong to a
          // neighbouring window. They are dropped before any node is made, which keeps nodes
          // without a brick from arising here.
          if (!box.inside(centre)) continue;
          hxint mat = a.mat;
          // Remap and centroid both work on x, copied from the sets before this brick's nodes are
          // made; a projection that moves a new node does not change that copy.
          if (svc.remap) svc.remap(x[0], x[1], x[2], mat);
          hxint nodes[8];
          for (int n = 0; n < 8; ++n) trfgcornernode(cn[n], box, cellbox, a.trnum, svc);
          for (int n = 0; n < 8; ++n) nodes[n] = cn[n].p->node[cn[n].at];
          hxint flags[6] = {};
          double centroid[3];
          svc.centroid(x[0], x[1], x[2], centroid);
          hxint elem[8];
          // The template's corner order is turned into the element's for this orientation code;
          // local counts from 1. The coordinates in frac and x stay in template order.
          for (int e = 0; e < 8; ++e) elem[e] = nodes[local[e] - 1];
          Trfgsidebox sides;
          // A null box means that this kind of face is not written.
          sides.box[static_cast<int>(Trfacetype::fine)] = a.finebox[0] != 0 ? a.finebox : nullptr;
          sides.box[static_cast<int>(Trfacetype::coarse)] = a.coarsebox[0] != 0 ? a.coarsebox : nullptr;
          sides.box[static_cast<int>(Trfacetype::firstcol)] = J == col1 ? a.colbox[0] : nullptr;
          sides.box[static_cast<int>(Trfacetype::lastcol)] = J == col2 ? a.colbox[1] : nullptr;
          sides.box[static_cast<int>(Trfacetype::firstrow)] = I == row1 ? a.rowbox[0] : nullptr;
          sides.box[static_cast<int>(Trfacetype::lastrow)] = I == row2 ? a.rowbox[1] : nullptr;
          sides.code = a.code;
          sides.trnum = a.trnum;
          // Must come before wrbrick: it fills the flags the brick is written with, and the face
          // records take their brick number from the count as it stands before the brick is added.
          trfgsides(t, sides, cn, nodes, elem, frac, svc, flags);
          svc.wrbrick(elem, mat, centre, frac, centroid, flags);
        }
  }
  if (!a.held) trfg1keep(s, a.trnum);
  return Trstatus::done;
}

// The region and code table of a must be filled in before this call, because the services take
// copies of them and of blkbox; later changes to a do not reach them. Only ctx is held by
// reference.
void trfgbind(const Trcontext& ctx, const hxint blkbox[6], Trfg1args& a, Trfgservices& svc) {
  a.mat = ctx.mat;
  a.nobricks = parmget(parm::outcode) == Outcode::autodyn;
  a.orientsign = xfstack.handed < 0.0 ? -1.0 : 1.0;
  for (int n = 0; n < 8; ++n) {
    a.lattice.a[n] = static_cast<int>(ctx.cornerbits[0][n]);
    a.lattice.b[n] = static_cast<int>(ctx.cornerbits[1][n]);
    a.lattice.c[n] = static_cast<int>(ctx.cornerbits[2][n]);
  }
  std::array<hxint, 6> box, region;
  std::array<hxint, 27> code;
  std::copy(blkbox, blkbox + 6, box.begin());
  std::copy(a.region, a.region + 6, region.begin());
  std::copy(a.codetable, a.codetable + 27, code.begin());
  svc.newnode = [&ctx, box, region, code](hxint& word, hxint& created, double& x, double& y, double& z,
                                          const double f[3]) {
    trnewnode(ctx, box.data(), ctx.counts[2], word, created, x, y, z, f, code.data(), region.data());
  };
  svc.cellset = [](const hxint c[8], const hxint q[4]) {
    hxint face = 0;
    trcellset(c, q, face);
    return face;
  };
  svc.wrface = [&ctx](const hxint fbox[6], const hxint nodes[4], const double p[4][3], hxint f) {
    // The brick these faces belong to is not counted yet, hence the count plus one.
    trwrface(fbox, nodes, p, mesh.nbrick8 + 1, f, ctx.counts[1]);
  };
  svc.wrface9 = [&ctx](const hxint fbox[6], const Trface9& face, const Trcelltab& cell, hxint f) {
    return trwrface2(fbox, face, mesh.nbrick20 + 1, f, cell, ctx.counts[1]);
  };
  svc.wrbrick20 = [](hxint rec[29], const hxint flags[6]) {
    scrbr20putgen(rec, flags, xfstack.handed < 0.0);
    // Raising the count here means wrface9 has to be called for a brick's faces before the brick
    // itself is written.
    meshadd(&Meshcounts::nbrick20);
    // Its flagged faces count as a made brick's do: the merge's face lists
    // are sized by them.
    meshadd(&Meshcounts::nquadface, std::count_if(flags, flags + 6, [](hxint f) { return f != 0; }));
  };
  svc.wrbrick = [&ctx, box](const hxint c[8], hxint mat, const double centre[3], const double frac[24],
                            const double centroid[3], const hxint flags[6]) {
    (void)trwrbrick(c, mat, box.data(), ctx.counts[0], centre, frac, centroid, flags);
  };
  svc.centroid = [&ctx](const double x[8], const double y[8], const double z[8], double c[3]) {
    const hxint list[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The centroid stays at the origin when the part offers no centroid service.
    c[0] = c[1] = c[2] = 0.0;
    if (ctx.svc.hexcentroid != nullptr) ctx.svc.hexcentroid(ctx.coordkind, x, y, z, list, c[0], c[1], c[2]);
  };
  // trfg1run tests whether remap is set, and without it each brick keeps the part's material.
  if (ctx.remapon == 1 && ctx.svc.remap != nullptr)
    svc.remap = [&ctx, region](const double x[8], const double y[8], const double z[8], hxint& mat) {
      // The service works on local copies, so the caller's corners, which the centroid still
      // needs, cannot change.
      double xr[8], yr[8], zr[8];
      std::copy(x, x + 8, xr);
      std::copy(y, y + 8, yr);
      std::copy(z, z + 8, zr);
      ctx.svc.remap(xr, yr, zr, region[0], region[1], region[2], mat, 0);
    };
  if (ctx.svc.edgechains != nullptr)
    svc.edgechains = [&ctx](const Trptset& F, const Trptset& K) {
      return ctx.svc.edgechains(F.node, F.n, F.m, K.node, K.n, K.m);
    };
}

Trstatus trfg1a(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  // The variant is plain arithmetic on the extents of F and K and the window, so it may be formed
  // before the ratio is checked; nothing is indexed with it until trfg1run has accepted the sets.
  return trfg1run(s, a, svc, variant1a(s, a));
}
Trstatus trfg1b(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  return trfg1run(s, a, svc, variant1b(s, a));
}

}  // namespace hx
