// The one engine of the face transitions: see trfacecase.h.
#include "transition/faces/trfacecase.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/gensettings.h"
#include "part/bitfield.h"
#include "transition/driver/trfacenodes.h"
#include "transition/driver/trnodeedit.h"
#include "transition/driver/trpack.h"
#include "transition/driver/trprepare.h"

namespace hx {

namespace {

// The running directions of each face orientation (constant i, j, k) in
// the order of the prepared face and layer: rows, then columns.
constexpr int rowdir[3] = {1, 0, 0};
constexpr int coldir[3] = {2, 2, 1};
// The orientation code of each constant direction when the generator's
// directions run along the rows and columns and its third from the coarse
// to the fine face along the constant direction's growing index.
constexpr hxint upcode[3] = {5, 3, 1};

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

// The fine index of part index v along frame direction dir of ratio r.
hxint fineidx(const Trcase& k, const Trstate& st, int dir, hxint r, hxint v) {
  const hxint u = v - st.trreg[dir];
  return k.masterfiner ? r * u + 1 : u + 1;
}

}  // namespace

bool trstepscover(const std::vector<Trfgstep>& steps, const hxint range[4]) {
  for (int d = 0; d < 2; ++d) {
    hxint reached = range[2 * d];
    std::vector<std::pair<hxint, hxint>> spans;
    for (const Trfgstep& s : steps) spans.emplace_back(s.window[2 * d], s.window[2 * d + 1]);
    std::sort(spans.begin(), spans.end());
    for (const auto& [lo, hi] : spans) {
      if (lo > reached) return false;
      reached = std::max(reached, hi);
    }
    if (reached < range[2 * d + 1]) return false;
  }
  return true;
}

namespace {

// The node words that the face transition makes anew marked unset, each
// with its old word kept in p, over the block's range: with quadratic
// elements every word of the plane between the face and its layer; on a
// face finer than its master the part's nodes off the master's grid and,
// under a master of 20-node elements coarser by 2 in a direction, the
// centres of the master's element faces, which such elements lack.
void markface(const Trcontext& ctx, const Trframe& f, const Trcase& k, const Trstate& st, const hxint box[6],
              bool low, Trprep& p) {
  const Nodegrid& g = ctx.grid;
  const hxint ns = ctx.nodestep;
  const bool centres = ns == 2 && ctx.elemmode != 3 && !(k.r1 == 3 && k.r2 == 3);
  auto mark = [&](hxint plane, hxint a, hxint b, bool onlyparts) {
    hxint ijk[3];
    ijk[f.c] = plane;
    ijk[f.d1] = a;
    ijk[f.d2] = b;
    const hxint pos = g.at(ijk[0], ijk[1], ijk[2]);
    const hxint w = g.code(pos);
    if (w == unsetnode || (onlyparts && w >= 0)) return;
    p.marked.emplace_back(pos, w);
    g.setcode(pos, unsetnode);
  };
  for (hxint b = box[f.d2]; b <= box[f.d2 + 3]; ++b)
    for (hxint a = box[f.d1]; a <= box[f.d1 + 3]; ++a) {
      if (ns == 2) mark(low ? st.faceidx + 1 : st.faceidx - 1, a, b, false);
      if (k.masterfiner) continue;
      const hxint u = a - st.trreg[f.d1], v = b - st.trreg[f.d2];
      if (u % k.r1 != 0 || v % k.r2 != 0 || (centres && u % (2 * k.r1) == k.r1 && v % (2 * k.r2) == k.r2))
        mark(st.faceidx, a, b, true);
    }
}

}  // namespace

const Trcase* trcasefind(std::span<const Trcase> tbl, const Trframe& f, const Trstate& st) {
  for (const Trcase& k : tbl) {
    const hxint* finer = k.masterfiner ? st.mratio : st.bratio;
    const hxint* other = k.masterfiner ? st.bratio : st.mratio;
    if (finer[f.d1] == k.r1 && finer[f.d2] == k.r2 && other[f.d1] == 1 && other[f.d2] == 1) return &k;
  }
  return nullptr;
}

std::vector<Trfgstep> trfacesteps(const Trcase& k, const Trframe& f, const Trstate& st, const hxint box[6],
                                  hxint mode, hxint ns) {
  const int dirs[2] = {f.d1, f.d2};
  const hxint r[2] = {k.r1, k.r2};
  hxint range[4];
  for (int d = 0; d < 2; ++d) {
    range[2 * d] = fineidx(k, st, dirs[d], r[d], box[dirs[d]]);
    range[2 * d + 1] = fineidx(k, st, dirs[d], r[d], box[dirs[d] + 3]);
  }
  std::vector<Trfgstep> steps;
  if (mode == 0 || mode == 1) {
    Trfgstep s;
    s.group = mode == 1 ? 1 : 2;
    std::copy(range, range + 4, s.window);
    std::copy(range, range + 4, s.cell);
    steps.push_back(s);
    return steps;
  }
  const bool low = box[f.c] == st.faceidx;
  hxint first[2], last[2], width[2], regionhi[2];
  for (int d = 0; d < 2; ++d) {
    // Quadratic elements span two indices: a block of whole elements
    // starts and ends on the cells' even offsets.
    assert(ns == 1 || ((box[dirs[d]] - st.trreg[dirs[d]]) % 2 == 0 && (box[dirs[d] + 3] - st.trreg[dirs[d]]) % 2 == 0));
    const Trspan& sp = k.span[ns == 1 ? 0 : 1][d];
    const hxint f1 = st.trreg[dirs[d]];
    first[d] = (box[dirs[d]] - f1) / sp.w + 1;
    // Where the block ends inside the region, the part's next block goes
    // on over the rest of the cell it ends in: each takes that cell, its
    // window clipped to its own range, and builds the bricks whose centre
    // lies there, as a call over the block's range does, so that a cell
    // cut between two blocks is made whole and once. Only the region's own
    // end must reach its last cell by the case's offset.
    const bool split = box[dirs[d] + 3] < st.trreg[dirs[d] + 3];
    last[d] = (box[dirs[d] + 3] - f1 + (split ? sp.w - 1 : low ? sp.off : sp.offhigh)) / sp.w;
    width[d] = k.masterfiner ? sp.w * r[d] : sp.w;
    regionhi[d] = fineidx(k, st, dirs[d], r[d], st.trreg[dirs[d] + 3]);
  }
  for (hxint c2 = first[1]; c2 <= last[1]; ++c2)
    for (hxint c1 = first[0]; c1 <= last[0]; ++c1) {
      Trfgstep s;
      s.group = (c1 + c2 + mode + k.parity) % 2 == 0 ? 1 : 2;
      const hxint c[2] = {c1, c2};
      for (int d = 0; d < 2; ++d) {
        s.cell[2 * d] = width[d] * c[d] - width[d] + 1;
        s.cell[2 * d + 1] = std::min(regionhi[d], width[d] * c[d] + 1);
        s.window[2 * d] = std::max(range[2 * d], s.cell[2 * d]);
        s.window[2 * d + 1] = std::min(range[2 * d + 1], s.cell[2 * d + 1]);
      }
      steps.push_back(s);
    }
  return steps;
}

namespace {

// The calls of case k on the block box and whether they reach its whole
// range, the step of that range kept in whole.
bool stepsreach(const Trcase& k, const Trframe& f, const Trstate& st, const hxint box[6], hxint mode, hxint ns,
                std::vector<Trfgstep>& steps, Trfgstep& whole) {
  steps = trfacesteps(k, f, st, box, mode, ns);
  whole = trfacesteps(k, f, st, box, 1, ns).front();
  return !steps.empty() && trstepscover(steps, whole.window);
}

}  // namespace

bool trfacecanrun(const Trcontext& ctx, const Trstate& st, const Trframe& f, std::span<const Trcase> cases,
                  const hxint box[6]) {
  const Trcase* k = ctx.nodestep == 1 || ctx.nodestep == 2 ? trcasefind(cases, f, st) : nullptr;
  std::vector<Trfgstep> steps;
  Trfgstep whole;
  return k != nullptr && stepsreach(*k, f, st, box, st.trmode, ctx.nodestep, steps, whole);
}

bool trfacecase(const Trcontext& ctx, const Trframe& f, const Trcase& k, hxint mode, const hxint box[6],
                hxint flags[6]) {
  return trfacecase(ctx, trstate(), f, k, mode, box, flags);
}

bool trfacecase(const Trcontext& ctx, const Trstate& st, const Trframe& f, const Trcase& k, hxint mode,
                const hxint box[6], hxint flags[6], Trfglookup gens) {
  const int c = f.c, r = rowdir[c];
  const hxint ns = ctx.nodestep;
  // The calls and their generators, before anything of the part changes.
  std::vector<Trfgstep> steps;
  Trfgstep blockrange;
  if (!stepsreach(k, f, st, box, mode, ns, steps, blockrange)) return false;
  const int firstgroup = ns == 1 ? 1 : 3;
  // The sets are taken along the generator's directions: across the
  // prepared rows and columns when direction 1 is not the rows'.
  const bool transposed = f.d1 != r;
  // The face on the master grid and the block's layer behind it, over the
  // whole face, so that every block under it hands the generator the same
  // sets and the nodes it keeps.
  Trstate whole = st;
  for (const int d : {f.d1, f.d2}) {
    whole.trblock[d] = st.trreg[d];
    whole.trblock[d + 3] = st.trreg[d + 3];
  }
  whole.lowside = box[c] == st.faceidx;
  Trprep p = trprepare(ctx, whole, box);
  markface(ctx, f, k, st, box, whole.lowside, p);
  const hxint m1 = st.mastn1, m2 = st.mastn2;
  const hxint n1 = st.trreg[r + 3] - st.trreg[r] + 1, n2 = st.trreg[coldir[c] + 3] - st.trreg[coldir[c]] + 1;
  const Group face{&p.scratch, 1, p.la, m1}, layer{&p.scratch, 1 + 7 * p.la, p.lb, n1};
  const Trpacked facegrid{m1, st.mratio[r], st.mratio[coldir[c]]};
  Trwalk all;
  copybox(st.trreg, all.box);
  all.box[c] = all.box[c + 3] = st.faceidx;
  for (int d = 0; d < 3; ++d) all.step[d] = st.bratio[d];
  {
    const auto w = [&](int a) { return &face.word(a, 1, 1); };
    // A finer master's points between the block's nodes come from the
    // placing alone; a coarser master's are the part's own nodes.
    if (k.masterfiner) {
      const Nodegrid fg{{Realout(w(0)), Realout(w(1)), Realout(w(2))}, w(3), m1, m2, 1};
      const hxint fbox[6] = {1, 1, 1, m1, m2, 1};
      const hxint placed =
          ctx.svc.mapslave != nullptr ? ctx.svc.mapslave(st.iface, fbox, fg, st.shift, st.matrix, 1, st.mapcode) : 0;
      if (placed != 0) {
        trunmark(ctx, p);
        return false;
      }
      if (ctx.exprflag == 1) {
        const Realout cs[3] = {Realout(w(0)), Realout(w(1)), Realout(w(2))};
        const Realout fs[3] = {Realout(w(4)), Realout(w(5)), Realout(w(6))};
        trnodeedit(cs, fs, m1 * m2, st.trreg, ns);
      }
    }
    std::fill_n(w(3), m1 * m2, 0);
    trgather(p.scratch, face.at + 3 * face.len, facegrid, ctx.grid, 3, all);
  }
  // The sets: F fine, K coarse, along the generator's directions.
  Trptset F, K;
  const Group& fine = k.masterfiner ? face : layer;
  const Group& coarse = k.masterfiner ? layer : face;
  const hxint f1 = k.masterfiner ? m1 : n1, f2 = k.masterfiner ? m2 : n2;
  const hxint k1 = k.masterfiner ? n1 : m1, k2 = k.masterfiner ? n2 : m2;
  takeset(F, transposed ? f2 : f1, transposed ? f1 : f2, fine, transposed);
  takeset(K, transposed ? k2 : k1, transposed ? k1 : k2, coarse, transposed);
  // The sets hold all that the generators need: the prepared words go
  // before they run, so that they and the sets are never held together.
  const hxint la = p.la, lb = p.lb;
  Trwords().swap(p.scratch);
  Trfgcall call;
  call.ctx = &ctx;
  call.F = &F;
  call.K = &K;
  call.bounds[0] = call.bounds[2] = 1;
  call.bounds[1] = F.n;
  call.bounds[3] = F.m;
  std::copy(blockrange.window, blockrange.window + 4, call.range);
  // The zone's faces in the transition face file: the block's face at the
  // face plane, the opposite one when the block is nodestep thick, and the
  // block's sides.
  const bool low = whole.lowside;
  const hxint* nearbox = st.boxes[low ? 2 * c : 2 * c + 1];
  const bool thin = box[c + 3] == box[c] + ns;
  const hxint* farbox = thin ? st.boxes[low ? 2 * c + 1 : 2 * c] : st.boxes[static_cast<int>(Trbox::empty)];
  copybox(k.masterfiner ? farbox : nearbox, call.coarsebox);
  copybox(k.masterfiner ? nearbox : farbox, call.finebox);
  copybox(st.boxes[2 * f.d1], call.colbox[0]);
  copybox(st.boxes[2 * f.d1 + 1], call.colbox[1]);
  copybox(st.boxes[2 * f.d2], call.rowbox[0]);
  copybox(st.boxes[2 * f.d2 + 1], call.rowbox[1]);
  copybox(st.boxes[static_cast<int>(Trbox::block)], call.blockbox);
  // The orientation: the element's lattice runs along i, j and k; the
  // generator's along direction 1, direction 2 and from the coarse to the
  // fine side. Taken across, the two face directions are exchanged, which
  // the sense of the third direction makes up for.
  const bool upwards = k.masterfiner != low;
  call.code = upcode[c] + (upwards != transposed ? 0 : 1);
  call.trnum = st.iface;
  call.t = gensettings().inttr;
  // The element layer next to the face, whose bounds class the new nodes
  // and whose parts give their constraint codes.
  copybox(box, call.region);
  if (low) call.region[c + 3] = box[c] + ns;
  else call.region[c] = box[c + 3] - ns;
  if (ctx.svc.bcflags != nullptr) ctx.svc.bcflags(1, 1, call.region, call.codetable);
  // Each group's sets are held over the cells and kept once after them,
  // also when a cell is refused: what the cells before it built stays
  // known to the transition. The two quadratic groups share one hold.
  Trfghold holds[2];
  // Whether the face holds cells of both groups is the whole region's to
  // say, not the block's: a block of one cell still meets the next block's
  // cells of the other group on the sides between them.
  hxint regionbox[6];
  copybox(box, regionbox);
  for (const int d : {f.d1, f.d2}) {
    regionbox[d] = st.trreg[d];
    regionbox[d + 3] = st.trreg[d + 3];
  }
  const std::vector<Trfgstep> facecells = trfacesteps(k, f, st, regionbox, mode, ns);
  call.mixed = std::any_of(facecells.begin(), facecells.end(),
                           [&](const Trfgstep& s) { return s.group != facecells.front().group; });
  bool built = true;
  for (const Trfgstep& s : steps) {
    std::copy(s.window, s.window + 4, call.window);
    std::copy(s.cell, s.cell + 4, call.cell);
    call.hold = &holds[ns == 2 ? 0 : s.group - 1];
    if (gens(k.variant, firstgroup + s.group - 1).run(call) != Trstatus::done) {
      built = false;
      break;
    }
  }
  for (Trfghold& h : holds) trfgkeep(call, h);
  call.hold = nullptr;
  if (!built) {
    trunmark(ctx, p);
    return false;
  }
  // The node numbers back into the part's node words, through a packed
  // grid of node words for each of the face and the layer.
  Trwords facewords(static_cast<std::size_t>(la), 0), layerwords(static_cast<std::size_t>(lb), 0);
  const Group facenodes{&facewords, 1, 0, m1}, layernodes{&layerwords, 1, 0, n1};
  giveset(F, k.masterfiner ? facenodes : layernodes, transposed);
  giveset(K, k.masterfiner ? layernodes : facenodes, transposed);
  trscatter(facewords, 1, facegrid, ctx.grid, all);
  Trwalk lw;
  copybox(st.trreg, lw.box);
  lw.box[c] = lw.box[c + 3] = low ? st.faceidx + ns : st.faceidx - ns;
  trscatter(layerwords, 1, Trpacked{n1, 1, 1}, ctx.grid, lw);
  // The grid nodes the generator made on the face plane are on unit 89
  // already: the transition output step passes over them.
  if (ctx.facebits != nullptr) {
    const Nodegrid& g = ctx.grid;
    Trfacebits& bits = *ctx.facebits;
    const hxint positions = g.ni * g.nj * g.nk;
    if (static_cast<hxint>(bits.words.size()) * 64 < positions)
      bits.words.resize(static_cast<std::size_t>((positions + 63) / 64), 0);
    const Trptset& P = k.masterfiner ? F : K;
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

bool trfacerun(const Trcontext& ctx, const Trstate& st, const Trframe& f, std::span<const Trcase> cases,
               const hxint box[6], hxint flags[6], Trfglookup gens) {
  const Trcase* k = ctx.nodestep == 1 || ctx.nodestep == 2 ? trcasefind(cases, f, st) : nullptr;
  if (k == nullptr) return false;
  return trfacecase(ctx, st, f, *k, st.trmode, box, flags, gens);
}

bool trfacerun(const Trcontext& ctx, const Trframe& f, std::span<const Trcase> cases, const hxint box[6],
               hxint flags[6]) {
  return trfacerun(ctx, trstate(), f, cases, box, flags);
}

}  // namespace hx
