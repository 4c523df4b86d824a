// The quadratic face transitions of the third and fourth groups over a
// region: see trquadcore.h.
#include "transition/facegen/trquadcore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "input/message.h"
#include "transition/facegen/trfg4dtab.h"
#include "transition/facegen/trpts26.h"
#include "transition/patterns/trpattern.h"

namespace hx {

namespace {

// The second keys of the kept sets, apart from the linear groups' windows:
// the fine face, the coarse face and the mid-edge points under the fine
// face (codes 1, 2 and 5), which both quadratic groups lay out alike; and
// each group's own stages and mid-edge points (codes 3, 4, 6 and 7), which
// the third group lays out with the face directions exchanged against the
// fourth's, so that its slots stand for other points under the fourth
// group's maps.
constexpr hxint sharedfamily = 4;
constexpr hxint thirdfamily = 5, fourthfamily = 6;
constexpr int sharedcodes[3] = {1, 2, 5}, owncodes[4] = {3, 4, 6, 7};
bool shared(hxint code) { return code == 1 || code == 2 || code == 5; }
hxint ownfamily(const Trquadkind& k) { return trquadgroup(k) == 3 ? thirdfamily : fourthfamily; }
// The face flag a cell face number sets (face mask order).
constexpr int faceslot[6] = {1, 3, 6, 4, 5, 2};

void internal(const std::string& what, hxint trnum) {
  putmsgtext(" internal error - face transition " + std::to_string(trnum) + ": " + what);
}

// A transition number whose kept sets' keys, up to 28 times it, fit.
bool keyable(hxint trnum) { return trnum >= 1 && trnum <= std::numeric_limits<hxint>::max() / 28; }

// The fine steps of a cell along a direction of ratio r, and of its coarse
// lattice.
hxint finewidth(int r) { return r == 2 ? 8 : 6; }
hxint coarsewidth(int r) { return r == 2 ? 4 : 2; }

// The first and last cell of fine indices lo .. hi along a direction of
// ratio r: a cell the range starts or ends in is taken.
hxint firstcell(hxint lo, int r) { return (lo - 1) / finewidth(r) + 1; }
hxint lastcell(hxint hi, int r) { return (hi + finewidth(r) - 3) / finewidth(r); }

bool sized(const Trquadkind& k, const Trquadsets& s, hxint nf1, hxint nf2) {
  for (int c = 1; c <= 7; ++c) {
    const Trsource& q = s.s[c - 1];
    hxint n = 0, m = 0;
    trsourceshape(k.gen, c, trquadcells(nf1, k.r1), trquadcells(nf2, k.r2), n, m);
    const auto size = static_cast<std::size_t>(n * m);
    if (q.n != n || q.m != m || q.node.size() != size || q.made.size() != size) return false;
    for (const auto& v : q.val)
      if (v.size() != size) return false;
  }
  return true;
}

// One call over the region: the sets, what it is asked and what it writes
// through.
struct Walk {
  const Trquadkind& k;
  Trquadsets& s;
  const Trquadargs& a;
  const Trfgservices& svc;
  Trquadcounts& n;
  Trwinbox box;
  // The box of the strip cell the region lies in (the region's own where
  // it is no strip cell): a region clipped to its block's range meets the
  // other group's regions on the cell's sides.
  Trwinbox cellbox;
  // The index positions of the whole face's first corner and its far
  // corners along directions 1 and 2.
  double face[3][3] = {};
  hxint first1 = 1, last1 = 1, first2 = 1, last2 = 1;
  hxint nanskips = 0;
  Trcellpts pts;

  bool real(hxint code, hxint i, hxint j) const {
    return tr4fineindex(k.gen, static_cast<int>(code), i, 1) <= a.nf1 &&
           tr4fineindex(k.gen, static_cast<int>(code), j, 2) <= a.nf2;
  }

  // Whether index position f lies on a side of the region or of its strip
  // cell that is no side of the whole face, where a region of the other
  // group may meet it.
  bool innerside(const double f[3]) const {
    auto outer = [&](int d, double v) {
      for (const auto& e : face)
        if (std::fabs(v - e[d]) <= 1e-6) return true;
      return false;
    };
    for (const Trwinbox* b : {&box, &cellbox})
      for (int d = 0; d < 3; ++d)
        for (const double v : {b->from[d], b->to[d]})
          if (std::fabs(f[d] - v) <= 1e-6 && !outer(d, v)) return true;
    return false;
  }

  // A node for the point at (i, j) of source code unless it has one. A
  // point of the group's own sets on a side between the region and the
  // rest of the face may have its node from a region of the other group,
  // which holds it in a slot of its own: it is found by its index position.
  void make(hxint code, hxint i, hxint j) const {
    Trsource& q = s.of(code);
    const std::size_t at = q.at(i, j);
    if (q.node[at] > 0) return;
    const double f[3] = {q.val[3][at], q.val[4][at], q.val[5][at]};
    const bool side = a.mixed && !shared(code) && innerside(f);
    if (side) q.node[at] = keyposfind(a.trnum, f);
    if (q.node[at] > 0) return;
    svc.newnode(q.node[at], q.made[at], q.val[0][at], q.val[1][at], q.val[2][at], f);
    if (side) keyposkeep(a.trnum, f, q.node[at]);
  }

  bool faceon(Tr4side side, hxint ci, hxint cj) const {
    switch (side) {
      case Tr4side::coarse: return a.sides[0][0] != 0;
      case Tr4side::fine: return a.sides[1][0] != 0;
      case Tr4side::first1: return ci == first1;
      case Tr4side::last1: return ci == last1;
      case Tr4side::first2: return cj == first2;
      case Tr4side::last2: return cj == last2;
    }
    return false;
  }

  void brick(int e, const Tr4brick& b, hxint ci, hxint cj) {
    Trpatrec rec;
    trpatsetup(k.gen, e, rec, ci, cj, a.elmode == 3 ? 3 : 1);
    // A brick past the face's last half cell has no place on it.
    if (k.halves)
      for (int m = 0; m < 8; ++m)
        if (!real(rec.code[m], rec.i[m], rec.j[m])) return;
    double r[3] = {};
    for (int m = 0; m < 8; ++m) {
      const Trsource& q = s.of(rec.code[m]);
      const std::size_t at = q.at(rec.i[m], rec.j[m]);
      for (int d = 0; d < 3; ++d) r[d] += 0.125 * q.val[3 + d][at];
    }
    if (std::isnan(r[0]) || std::isnan(r[1]) || std::isnan(r[2])) {
      ++nanskips;
      return;
    }
    if (!box.inside(r)) return;
    for (const int m : tr4nodeorder(b.make)) make(rec.code[m - 1], rec.i[m - 1], rec.j[m - 1]);
    trpointidx(s, 1, 20, rec, pts);
    hxint mat = a.mat;
    if (svc.remap) svc.remap(pts.val[0], pts.val[1], pts.val[2], mat);
    pts.node[20] = mat;
    // The flag word is the brick file's to pack from the face flags: no
    // other bit of it is set here.
    pts.node[21] = 0;
    if (a.elmode == 3) {
      trgetpoint6(s, rec, pts);
      for (int m = 21; m <= 26; ++m) make(rec.code[m - 1], rec.i[m - 1], rec.j[m - 1]);
      trpointidx(s, 21, 26, rec, pts);
      double c[6];
      for (int v = 0; v < 6; ++v) c[v] = trpts26(s, static_cast<Trval>(v), rec);
      // The centre's node in the mid set of its top face's centre.
      Trsource& q = s.of(trmidsource(static_cast<int>(rec.code[25])));
      const std::size_t at = q.at(rec.i[25], rec.j[25]);
      if (q.node[at] <= 0) {
        hxint scratch = 0;
        const double f[3] = {c[3], c[4], c[5]};
        svc.newnode(q.node[at], scratch, c[0], c[1], c[2], f);
      }
      pts.node[28] = q.node[at];
    }
    Trpointlist in, out;
    std::copy(std::begin(pts.node), std::end(pts.node), in.begin());
    Trcelltab cell;
    if (!trcellperm(a.lattice, in, out, a.orient, cell)) return;
    hxint flags[6] = {};
    for (int f = 0; f < b.nfaces; ++f) {
      const Tr4side side = b.faces[f];
      if (!faceon(side, ci, cj)) continue;
      const Tr4order o = tr4faceorder(side, a.orient);
      hxint q[4], corners[8], face = 0;
      for (int m = 0; m < 4; ++m) q[m] = pts.node[o.corner[m] - 1];
      std::copy(out.begin(), out.begin() + 8, corners);
      trfaceorient(corners, q, face);
      if (face < 1 || face > 6) {
        internal("brick " + std::to_string(e) + " has a boundary face that is no face of its cell", a.trnum);
        continue;
      }
      hxint fb[6];
      std::copy(a.sides[static_cast<int>(side)], a.sides[static_cast<int>(side)] + 6, fb);
      if (b.adjusted && side != Tr4side::coarse && side != Tr4side::fine)
        for (int d = 0; d < 3; ++d) {
          if (fb[d] != fb[d + 3]) continue;
          double lo = pts.val[3 + d][o.corner[0] - 1], hi = lo;
          for (int m = 1; m < 4; ++m) {
            lo = std::min(lo, pts.val[3 + d][o.corner[m] - 1]);
            hi = std::max(hi, pts.val[3 + d][o.corner[m] - 1]);
          }
          fb[d] = trfitbound(lo);
          fb[d + 3] = trfitbound(hi);
        }
      Trface9 f9;
      const int slots[9] = {o.corner[0], o.corner[1], o.corner[2], o.corner[3], o.edge[0],
                            o.edge[1],   o.edge[2],   o.edge[3],   o.centre};
      for (int m = 0; m < 9; ++m) {
        f9.nodes[m] = pts.node[slots[m] - 1];
        for (int d = 0; d < 3; ++d) f9.pts[m][d] = pts.val[d][slots[m] - 1];
      }
      if (!svc.wrface9(fb, f9, cell, face)) continue;
      ++n.faces;
      flags[faceslot[face - 1] - 1] = 1;
    }
    hxint words[29];
    std::copy(out.begin(), out.end(), words);
    svc.wrbrick20(words, flags);
    ++n.bricks;
  }
};

// The points of the sets between the faces in cells c1 .. c2 by d1 .. d2
// that hold a node already: they keep the place they were made at whatever
// the blends give.
struct Made {
  int code;
  std::size_t at;
  double p[3];
};

// The indices of a source along a direction of ratio r that cells c1 .. c2
// span, on lattice l.
void cellspan(Tr4lattice l, int r, hxint c1, hxint c2, hxint& lo, hxint& hi) {
  const hxint per = l == Tr4lattice::fine ? finewidth(r) : l == Tr4lattice::coarse ? coarsewidth(r) : (r == 2 ? 5 : 3);
  lo = per * (c1 - 1) + 1;
  hi = per * c2 + (l == Tr4lattice::between ? 0 : 1);
}

std::vector<Made> madepoints(const Trquadkind& k, const Trquadsets& s, hxint c1, hxint c2, hxint d1, hxint d2) {
  std::vector<Made> out;
  for (int code = 3; code <= 7; ++code) {
    const Trsource& q = s.s[code - 1];
    hxint i1, i2, j1, j2;
    cellspan(tr4lattice(k.gen, code, 1), k.r1, c1, c2, i1, i2);
    cellspan(tr4lattice(k.gen, code, 2), k.r2, d1, d2, j1, j2);
    for (hxint j = std::max<hxint>(j1, 1); j <= std::min(j2, q.m); ++j)
      for (hxint i = std::max<hxint>(i1, 1); i <= std::min(i2, q.n); ++i) {
        const std::size_t at = q.at(i, j);
        if (q.node[at] > 0) out.push_back({code, at, {q.val[0][at], q.val[1][at], q.val[2][at]}});
      }
  }
  return out;
}

}  // namespace

// The kept blocks of a code: its node words, then its x, its y and its z,
// under (28 T - 27 + m, family) with m = code - 1 + 7 c for component c
// (0 the node words); of a part of the codes, whole or not at all.
namespace {

hxint keyof(hxint trnum, int code, int c) { return 28 * trnum - 28 + code + 7 * c; }

bool takepart(Trquadsets& s, hxint trnum, std::span<const int> codes, hxint family) {
  for (const int code : codes)
    for (int c = 0; c < 4; ++c)
      if (keycount(keyof(trnum, code, c), family) != static_cast<hxint>(s.of(code).node.size())) return false;
  std::vector<hxint> words;
  for (const int code : codes) {
    Trsource& q = s.of(code);
    const auto n = static_cast<hxint>(q.node.size());
    hxint st = 1;
    // A node the caller passed stays: the part numbers a block's nodes
    // between the calls of its blocks, so a point of the face that an
    // earlier block's calls left without a node (one on the line between
    // the blocks that none of its bricks held) comes with the part's own
    // number, which the kept word (none) must not replace.
    words.resize(q.node.size());
    keyfetch(keyof(trnum, code, 0), family, n, words.data(), st);
    for (std::size_t p = 0; p < words.size(); ++p)
      if (q.node[p] <= 0) q.node[p] = words[p];
    for (int c = 1; c < 4; ++c) {
      keyfetch(keyof(trnum, code, c), family, n, words.data(), st);
      std::transform(words.begin(), words.end(), q.val[c - 1].begin(), [](hxint w) { return std::bit_cast<double>(w); });
    }
  }
  return true;
}

void keeppart(const Trquadsets& s, hxint trnum, std::span<const int> codes, hxint family) {
  std::vector<hxint> words;
  for (const int code : codes) {
    const Trsource& q = s.s[code - 1];
    const auto n = static_cast<hxint>(q.node.size());
    keyreplace(keyof(trnum, code, 0), family, n, q.node.data());
    for (int c = 1; c < 4; ++c) {
      const std::vector<double>& v = q.val[c - 1];
      words.resize(v.size());
      std::transform(v.begin(), v.end(), words.begin(), [](double d) { return std::bit_cast<hxint>(d); });
      keyreplace(keyof(trnum, code, c), family, n, words.data());
    }
  }
}

}  // namespace

bool trquadtake(const Trquadkind& k, Trquadsets& s, hxint trnum, Trquadpart p) {
  if (!keyable(trnum)) return false;
  bool all = true;
  if (p != Trquadpart::own && !takepart(s, trnum, sharedcodes, sharedfamily)) {
    std::fill(s.of(5).node.begin(), s.of(5).node.end(), 0);
    all = false;
  }
  if (p != Trquadpart::shared && !takepart(s, trnum, owncodes, ownfamily(k))) {
    for (const int code : owncodes) std::fill(s.of(code).node.begin(), s.of(code).node.end(), 0);
    all = false;
  }
  return all;
}

void trquadkeep(const Trquadkind& k, const Trquadsets& s, hxint trnum, Trquadpart p) {
  if (!keyable(trnum)) return;
  if (p != Trquadpart::own) keeppart(s, trnum, sharedcodes, sharedfamily);
  if (p != Trquadpart::shared) keeppart(s, trnum, owncodes, ownfamily(k));
}

int trquadgroup(const Trquadkind& k) { return static_cast<int>(k.gen) < static_cast<int>(Trgen::g4a) ? 3 : 4; }

void trquadshare(Trquadsets& from, Trquadsets& to) {
  for (const int code : sharedcodes) std::swap(from.of(code), to.of(code));
}

hxint trquadcells(hxint nf, int r) { return nf < 1 ? 0 : lastcell(nf, r); }

void trquadsize(const Trquadkind& k, Trquadsets& s, hxint nf1, hxint nf2) {
  trsizesources(s, k.gen, trquadcells(nf1, k.r1), trquadcells(nf2, k.r2));
}

Trstatus trquadrun(const Trquadkind& k, Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  const Trstatus ratio = k.ratio(a.nf1, a.nf2, a.nc1, a.nc2, a.trnum);
  if (ratio != Trstatus::done) return ratio;
  if (a.orient < 1 || a.orient > 6) {
    internal("orientation code " + std::to_string(a.orient) + " out of range", a.trnum);
    return Trstatus::wrongratio;
  }
  if (a.trnum < 1) {
    internal("no transition number", a.trnum);
    return Trstatus::wrongratio;
  }
  if (!keyable(a.trnum)) {
    internal("transition number out of range", a.trnum);
    return Trstatus::wrongratio;
  }
  if (!sized(k, s, a.nf1, a.nf2)) {
    internal("point sets of the wrong size", a.trnum);
    return Trstatus::wrongratio;
  }
  if (a.ri1 < 1 || a.ri1 >= a.ri2 || a.ri2 > a.nf1 || a.rj1 < 1 || a.rj1 >= a.rj2 || a.rj2 > a.nf2) {
    internal("region outside the face", a.trnum);
    return Trstatus::wrongratio;
  }
  if (a.fi1 < 1 || a.fi1 > a.fi2 || a.fi2 > a.nf1 || a.fj1 < 1 || a.fj1 > a.fj2 || a.fj2 > a.nf2) {
    internal("face bounds outside the face", a.trnum);
    return Trstatus::wrongratio;
  }
  {
    Trpointlist in{}, out;
    Trcelltab cell;
    if (!trcellperm(a.lattice, in, out, a.orient, cell)) return Trstatus::wrongratio;
  }
  const hxint region[4] = {a.ri1, a.ri2, a.rj1, a.rj2};
  hxint cell[4];
  if (!trwindowcell(region, a.cell, a.nf1, a.nf2, cell)) {
    internal("strip cell outside the face", a.trnum);
    return Trstatus::wrongratio;
  }
  Walk w{k, s, a, svc, n, {}, {}, {}, 0, 0, 0, 0, 0, {}};
  const Trsource& F = s.of(1);
  double c[3][3], cc[3][3];
  const hxint corner[3][2] = {{a.ri1, a.rj1}, {a.ri2, a.rj1}, {a.ri1, a.rj2}};
  const hxint cellcorner[3][2] = {{cell[0], cell[2]}, {cell[1], cell[2]}, {cell[0], cell[3]}};
  const hxint facecorner[3][2] = {{a.fi1, a.fj1}, {a.fi2, a.fj1}, {a.fi1, a.fj2}};
  for (int q = 0; q < 3; ++q)
    for (int d = 0; d < 3; ++d) {
      c[q][d] = F.val[3 + d][F.at(corner[q][0], corner[q][1])];
      cc[q][d] = F.val[3 + d][F.at(cellcorner[q][0], cellcorner[q][1])];
      w.face[q][d] = F.val[3 + d][F.at(facecorner[q][0], facecorner[q][1])];
    }
  if (!trwindowbox(c[0], c[1], c[2], a.trnum, w.box) || !trwindowbox(cc[0], cc[1], cc[2], a.trnum, w.cellbox))
    return Trstatus::wrongratio;
  if (!a.held) (void)trquadtake(k, s, a.trnum);
  const hxint c1 = firstcell(a.ri1, k.r1), c2 = lastcell(a.ri2, k.r1);
  const hxint d1 = firstcell(a.rj1, k.r2), d2 = lastcell(a.rj2, k.r2);
  const std::vector<Made> made = madepoints(k, s, c1, c2, d1, d2);
  const Trblendrange r1 = trblendrange(k.r1, a.ri1, a.ri2), r2 = trblendrange(k.r2, a.rj1, a.rj2);
  for (int v = 0; v < 6; ++v) {
    auto grid = [&](int code) {
      Trsource& q = s.of(code);
      return Trgrid{q.val[v], q.n, q.m};
    };
    const Trblendsets b{grid(1), grid(2), grid(3), grid(4), grid(5), grid(6), grid(7)};
    if (!k.blend(b, r1, r2, a.t, (1 + a.t) / 2, v < 3 ? 0 : 1)) {
      internal("blend range outside its sets", a.trnum);
      return Trstatus::wrongratio;
    }
  }
  for (const Made& m : made)
    for (int d = 0; d < 3; ++d) s.s[m.code - 1].val[d][m.at] = m.p[d];
  // A mid-edge point from a coarse corner to a fine one that has no node
  // yet lies half way between them.
  Trsource& mf = s.of(5);
  const Trsource& K = s.of(2);
  const hxint w1 = finewidth(k.r1), w2 = finewidth(k.r2), k1 = coarsewidth(k.r1), k2 = coarsewidth(k.r2);
  for (hxint cj = d1; cj <= d2; ++cj)
    for (hxint ci = c1; ci <= c2; ++ci)
      for (const int p : {0, 1})
        for (const int q : {0, 1}) {
          const hxint i = w1 * ci - (w1 - 1) + p * w1, j = w2 * cj - (w2 - 1) + q * w2;
          if (i > a.nf1 || j > a.nf2) continue;
          const std::size_t at = mf.at(i, j), f = F.at(i, j);
          const std::size_t kk = K.at(k1 * ci - (k1 - 1) + p * k1, k2 * cj - (k2 - 1) + q * k2);
          if (mf.node[at] > 0) continue;
          for (int d = 0; d < 3; ++d) mf.val[d][at] = (F.val[d][f] + K.val[d][kk]) / 2;
        }
  w.first1 = firstcell(a.fi1, k.r1);
  w.last1 = lastcell(a.fi2, k.r1);
  w.first2 = firstcell(a.fj1, k.r2);
  w.last2 = lastcell(a.fj2, k.r2);
  const std::span<const Tr4brick> bricks = tr4template(k.gen);
  for (hxint cj = d1; cj <= d2; ++cj)
    for (hxint ci = c1; ci <= c2; ++ci)
      for (std::size_t e = 0; e < bricks.size(); ++e) w.brick(static_cast<int>(e + 1), bricks[e], ci, cj);
  if (w.nanskips > 0)
    putmsgtext(" warning - transition " + std::to_string(a.trnum) + ": " + std::to_string(w.nanskips) +
               " bricks skipped, their index centre is not a number");
  if (!a.held) trquadkeep(k, s, a.trnum);
  return Trstatus::done;
}

}  // namespace hx
