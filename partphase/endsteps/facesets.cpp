// The face sets of a part: see facesets.h.
#include "partphase/endsteps/facesets.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/mergedmesh.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/orienttri.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bitfield.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/endsteps/faceselect.h"
#include "partphase/endsteps/nodesets.h"
#include "partphase/endsteps/orientremap.h"
#include "partphase/endsteps/trnodefile.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

hxint tmpset(hxint seq) {
  hxint n = 0;
  fsetfind(nsettmpname(seq), n);
  return n;
}

// The index block around full index f in direction d: the cell from f up
// along a running direction, the block above a face plane (below it at the
// last entry) along the constant one.
void blockspan(int d, hxint f, bool plane, hxint& lo, hxint& hi) {
  const hxint n = idxtab.nred[d];
  auto at = [&](hxint r) { return std::abs(idxtab.red[d][r - 1]); };
  lo = hi = f;
  if (n <= 1) return;
  for (hxint r = 1; r < n; ++r) {
    if (at(r) == 0 || at(r + 1) == 0) continue;
    const bool inside = plane ? (at(r) == f || (r + 1 == n && at(r + 1) == f)) : (at(r) <= f && f < at(r + 1));
    if (!inside) continue;
    lo = at(r);
    hi = at(r + 1);
    if (!plane || at(r) == f) return;
  }
}

// The face's turn by the record's orientation (mode and point copied from
// the record): corners 1 and 2, 3 and 4 exchanged and the mid-nodes
// following them; r 1 when turned.
hxint orient(hxint nodes[9], const double x[4], const double y[4], const double z[4], double mode,
             const double point[3], hxint s) {
  if (mode == 0.0) return 0;
  hxint turned = 0;
  orienttri(x, y, z, nodes, point, static_cast<hxint>(mode), xfstack.handed, turned);
  if (turned != 0 && s == 2) std::swap(nodes[5], nodes[7]);
  return turned;
}

// On a face of constant i the walk runs along j, and each face reads its
// node words and element-map words a row of the arrays apart, one line of
// memory each, which the processor does not foresee. While the faces of one
// layer (outer index k) are walked, the words that the face at the same j
// one layer on (k + dk, dk the walk's step) will read are asked for, so
// that those reads overlap the work instead of waiting one after another.
// Made part of the walk: on its own, a function of hints alone is judged to
// do nothing and its calls are dropped.
[[gnu::always_inline]] inline void nextlayerhint(const std::int64_t* words, const Elemmap& map, hxint i, hxint j,
                                                 hxint k, hxint s) {
  const hxint ni = map.imax, nj = map.jmax;
  auto at = [&](hxint ii, hxint jj, hxint kk) { return (ii - 1) + ni * ((jj - 1) + nj * (kk - 1)); };
  for (hxint a = 0; a <= s; ++a)
    for (hxint b = 0; b < s; ++b) prefetchat(words, at(i, j + b, k + a));
  prefetchat(map.sect[0], at(i, j, k));
  prefetchat(map.sect[0], at(i - s, j, k));
}

struct Record {
  hxint seq, set, answer;
  double mode;
  double point[3];
  hxint r[6];
};

// The faces of the record gathered kind by kind in add (the room of the
// part's records, taken by the first), then added at once.
void collect(const Record& rec, std::vector<Fsetmember> (&add)[fsetkinds + 1]) {
  const hxint ni = genstate.ni, nj = genstate.nj, nk = genstate.nk;
  const Nodegrid g = partgrid(ni, nj, nk);
  const hxint s = idxtab.nodestep;
  const Elemmap map{{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, ni, nj};
  const std::int64_t* xyz[3] = {wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)),
                                wordptr(wabase(wa::zcoord))};
  const Realarr coords[3] = {xyz[0], xyz[1], xyz[2]};
  const std::int64_t* flips = walen(wa::facesetopbits) > 0 ? wordptr(wabase(wa::facesetopbits)) : nullptr;
  const hxint flipbits = 64 * walen(wa::facesetopbits);
  const hxint s0 = genstate.firstshell;
  const hxint h = xfstack.handed != 1.0 ? 1 : 0;
  const hxint t = tmpset(rec.seq);
  const hxint* r = rec.r;
  const int c = r[0] == r[3] ? 0 : (r[1] == r[4] ? 1 : 2);  // the constant direction
  const hxint off[3] = {c == 0 ? 0 : 1, c == 1 ? 0 : 1, c == 2 ? 0 : 1};
  const hxint form = uses27nodes() ? 3 : 0;
  // The corners of the walk in each direction.
  std::vector<hxint> runs[3];
  for (int d = 0; d < 3; ++d) {
    if (d == c) {
      runs[d].push_back(r[d]);
    } else if (r[d] < r[d + 3]) {
      for (hxint v = r[d]; v <= r[d + 3] - s; v += s) runs[d].push_back(v);
    } else {
      for (hxint v = r[d] - s; v >= r[d + 3]; v -= s) runs[d].push_back(v);
    }
  }
  const int outer = c == 2 ? 1 : 2, inner = c == 0 ? 1 : 0;
  const hxint ahead = r[outer] < r[outer + 3] ? s : -s;  // the next layer of a face of constant i
  hxint lastbox[6] = {};
  hxint code = 0;
  for (const hxint k : {s == 1 ? 1 : 3, s == 1 ? 2 : 4}) add[k].reserve(runs[outer].size() * runs[inner].size());
  const hxint whole[6] = {1, 1, 1, ni, nj, nk};
  for (const hxint vo : runs[outer])
    for (const hxint vi : runs[inner]) {
      hxint p[3];
      p[c] = r[c];
      p[outer] = vo;
      p[inner] = vi;
      if (c == 0) nextlayerhint(g.words, map, p[0], p[1], p[2] + ahead, s);
      hxint nodes[9] = {};
      if (s == 1) face4words(p[0], p[1], p[2], off[0], off[1], off[2], g.words, ni, nj, nodes);
      else face8words(p[0], p[1], p[2], off[0], off[1], off[2], g.words, ni, nj, form, nodes);
      bool present = true;
      for (int q = 0; q < (s == 1 ? 4 : 8); ++q) present = present && isnode(nodes[q]);
      if (!present) continue;
      hxint turned = 0;
      if (rec.mode != 0.0) {
        hxint w[3][4];
        for (int d = 0; d < 3; ++d)
          face4words(p[0], p[1], p[2], s * off[0], s * off[1], s * off[2], xyz[d], ni, nj, w[d]);
        double x[4], y[4], z[4];
        for (int q = 0; q < 4; ++q) {
          x[q] = std::bit_cast<double>(w[0][q]);
          y[q] = std::bit_cast<double>(w[1][q]);
          z[q] = std::bit_cast<double>(w[2][q]);
        }
        turned = orient(nodes, x, y, z, rec.mode, rec.point, s);
      }
      hxint box[6];
      for (int d = 0; d < 3; ++d) blockspan(d, p[d], d == c, box[d], box[d + 3]);
      if (!std::equal(box, box + 6, lastbox)) {
        std::copy(box, box + 6, lastbox);
        code = elemorient(box, true);
      }
      const Faceelems fe = faceelemsflip(map, coords, whole, p[0], p[1], p[2], s * off[0], s * off[1], s * off[2],
                                         code, s, xfstack.handed, nk);
      if (fe.e1 == 0) continue;
      hxint kind = 0, key = 0, key2 = 0;
      if (fe.e1 > 0) {
        kind = s == 1 ? 2 : 4;
        const hxint k1 = 8 * fe.e1 + fe.f1, k2 = fe.e2 > 0 ? 8 * fe.e2 + fe.f2 : 0;
        key = k1;
        if (k2 != 0) {
          const bool second = rec.answer == 0 || (rec.answer != 1 && turned == h);
          key = second ? k2 : k1;
          key2 = second ? k1 : k2;
        }
      } else {
        kind = s == 1 ? 1 : 3;
        const hxint bit = -fe.e1 - s0 - 1;
        const hxint stored = flips != nullptr && bit >= 0 && bit < flipbits ? bfget1(flips, bit) : 0;
        key = 2 * (-fe.e1) + (turned != stored ? 1 : 0);
      }
      Fsetmember& f = add[kind].emplace_back();
      f.key = key;
      f.key2 = key2;
      std::copy(nodes, nodes + 9, f.nodes);
    }
  for (hxint k = 1; k <= fsetkinds; ++k) fsetaddmany(t, k, add[k], 1);
}

// The members of kind k of set n in the order of the set's own tree (root
// first): a set made from them takes the shape of n, where keys taken in
// ascending order would make of it one branch as long as the set. Key,
// second key and node words.
std::vector<Fsetmember> members(hxint n, hxint k) {
  std::vector<Fsetmember> out;
  const bool two = k == 2 || k == 4;
  const int count = k <= 2 ? 4 : 9;
  for (const hxint e : fsetentries(n, k)) {
    Fsetmember m{fsetentryword(e, 1), two ? fsetentryword(e, 4) : 0, {}};
    for (int q = 0; q < count; ++q) m.nodes[q] = fsetentryword(e, (two ? 5 : 4) + q);
    out.push_back(m);
  }
  return out;
}

}  // namespace

void fsettrans(hxint n) {
  if (n < 1 || !precany(Plist::fsets)) return;
  const hxint s = idxtab.nodestep;
  for (const Precitem item : precwalk(Plist::fsets)) {
    if (!curregfull()) continue;
    const double mode = pb(Fsetw::orptmode);
    double point[3] = {};
    if (mode != 0.0)
      for (int d = 0; d < 3; ++d) point[d] = pb(Fsetw::orptpoint + d);
    hxint r[6];
    pbregion(r);
    int constant = 0;
    for (int d = 0; d < 3; ++d) {
      if (r[d] > r[d + 3]) std::swap(r[d], r[d + 3]);
      constant += r[d] == r[d + 3] ? 1 : 0;
    }
    if (constant != 1) continue;
    const hxint t = tmpset(item.number);
    trfaces(n, s, [&](const Trface& f) {
      if (f.elem == 0 || !trfacein(r, f.box)) return;
      hxint nodes[9] = {};
      std::copy(f.nodes, f.nodes + (s == 1 ? 4 : 8), nodes);
      if (s == 2) nodes[8] = f.centre;
      hxint turned = 0;
      if (mode != 0.0) {
        double x[4], y[4], z[4];
        for (int q = 0; q < 4; ++q) x[q] = f.xyz[q][0], y[q] = f.xyz[q][1], z[q] = f.xyz[q][2];
        turned = orient(nodes, x, y, z, mode, point, s);
      }
      if (f.elem > 0)
        fsetadd(t, s == 1 ? 2 : 4, 8 * f.elem + f.face, 0, 1, nodes);
      else
        fsetadd(t, s == 1 ? 1 : 3, 2 * (-f.elem) + turned, 0, 1, nodes);
    });
  }
}

void fsetcollect(hxint ntrans) {
  fsettrans(ntrans);
  if (!precany(Plist::fsets)) return;
  // The records' temporary sets are made before any is filled, in the same
  // order: made between the fills, each new set's header would move every
  // face entry above it. Then the room for all the faces the records can
  // give is taken at once.
  hxint words = 0;
  const hxint s = idxtab.nodestep;
  for (const Precitem item : precwalk(Plist::fsets)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    hxint constant = 0, faces = 1;
    for (int d = 0; d < 3; ++d) {
      constant += r[d] == r[d + 3] ? 1 : 0;
      if (r[d] != r[d + 3]) faces *= std::abs(r[d + 3] - r[d]) / s;
    }
    if (constant != 1) continue;
    (void)tmpset(item.number);
    words += faces * fsetentrysize(s == 1 ? 2 : 4);
  }
  const Fsetroom room(words);
  std::vector<Fsetmember> add[fsetkinds + 1];
  for (const Precitem item : precwalk(Plist::fsets)) {
    if (!curregfull()) continue;
    Record rec{item.number, pb(Fsetw::set), pb(Fsetw::answer), pb(Fsetw::orptmode), {}, {}};
    if (rec.mode != 0.0)
      for (int d = 0; d < 3; ++d) rec.point[d] = pb(Fsetw::orptpoint + d);
    pbregion(rec.r);
    int constant = 0;
    for (int d = 0; d < 3; ++d) constant += rec.r[d] == rec.r[d + 3] ? 1 : 0;
    if (constant != 1) continue;
    // The orientation codes of the blocks walk list 21 with the record
    // buffer; the record's own words are kept above.
    const Precbufkeep keep;
    collect(rec, add);
  }
}

void fsetapply() {
  if (!precany(Plist::fsets)) return;
  hxint last = 0;
  for (const Precitem item : precwalk(Plist::fsets)) {
    if (item.number == last) continue;
    last = item.number;
    const hxint t = tmpset(item.number);
    const hxint s = pb(Fsetw::set);
    switch (pb(Fsetw::op)) {
      case 1:
        for (hxint k = 1; k <= fsetkinds; ++k)
          for (const Fsetmember& m : members(t, k)) fsetdel(s, k, m.key, 0, m.key2);
        break;
      case 2: {
        hxint u = 0;
        fsetfind("        ", u);
        fsetempty(u, 0);
        for (hxint k = 1; k <= fsetkinds; ++k)
          for (const Fsetmember& m : members(t, k))
            if (fsetmiss(s, k, m.key, m.key2, 0) == 0) fsetadd(u, k, m.key, m.key2, 0, m.nodes);
        fsetmove(s, u);
        break;
      }
      case 3:
        // A kind that S does not hold yet takes T's tree as it is.
        for (hxint k = 1; k <= fsetkinds; ++k) {
          if (fsetroot(s, k) < 0) {
            fsetmove(s, t, k);
            continue;
          }
          fsetmerge(s, t, k);
        }
        break;
      case 4: fsetmove(s, t); break;
      default: break;
    }
    fsetempty(t, 0);
  }
}

}  // namespace hx
