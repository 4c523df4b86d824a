// Node constraint codes: see bcflags.h.
#include "partphase/endsteps/bcflags.h"

#include <algorithm>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"
#include "part/meshcounts.h"
#include "part/precstore.h"

namespace hx {

namespace {

constexpr int flagbit[6] = {0, 3, 6, 9, 12, 15};

// The six flags of the record in the buffer: 0 free, 1 constrained, 3 not given.
void readflags(hxint f[6]) {
  for (int q = 0; q < 6; ++q) f[q] = pb(Consw::flags + q);
}

hxint applyflags(hxint code, const hxint f[6]) {
  for (int q = 0; q < 6; ++q) {
    const hxint bit = hxint{1} << flagbit[q];
    if (f[q] == 0) code &= ~bit;
    else if (f[q] == 1) code |= bit;
  }
  return code;
}

void putcond(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

void localrecord(hxint node, const hxint f[6], hxint sys) {
  const hxint rec[10] = {node, sys, f[0], f[1], f[2], f[3], 26, f[4], f[5], 0};
  putcond(rec);
  meshadd(&Meshcounts::nlocalbc);
}

void setidrecord(hxint node, const hxint f[6], hxint id) {
  const hxint rec[10] = {node, id, f[0], f[1], f[2], 0, nckind::setcons, f[3], f[4], f[5]};
  putcond(rec);
  meshadd(&Meshcounts::nsetbc);
}

void lowestset(hxint id) {
  meshset(&Meshcounts::minsetbc, mesh.nsetbc == 0 ? id : std::min(mesh.minsetbc, id));
}

void unsetgiven(hxint f[6]) {
  for (int q = 0; q < 6; ++q)
    if (f[q] == 3) f[q] = 0;
}

// The constraint words of the record's region brought into memory at once
// when every page between its first and last word takes a write anyway
// (no two writes in turn a page apart: a volume, a face of constant k, or
// a face of constant i whole in j, which writes one word in ni): the
// array's pages are given back for every part, and the writes would
// otherwise fault in each large page on their own, waiting on the system
// whenever it must compact memory to make one. A region whose rows lie
// further apart is left to its writes, which touch only the pages of its
// rows where large pages are not to be had.
void bringregion(hxint ni, hxint nj) {
  const hxint i1 = pb(Regionw::i1), i2 = pb(Regionw::i2), j1 = pb(Regionw::j1), j2 = pb(Regionw::j2),
              k1 = pb(Regionw::k1), k2 = pb(Regionw::k2);
  if (i1 > i2 || j1 > j2 || k1 > k2) return;
  // The farthest step from one write to the next, in words: along i, to
  // the next row, to the next layer.
  const hxint di = i2 - i1, dj = j2 - j1;
  hxint gap = di > 0 ? 1 : 0;
  if (dj > 0) gap = std::max(gap, ni - di);
  if (k2 > k1) gap = std::max(gap, ni * nj - ni * dj - di);
  constexpr hxint pagewords = 4096 / 8;
  if (gap > pagewords) return;
  const hxint lo = i1 + ni * ((j1 - 1) + nj * (k1 - 1)), hi = i2 + ni * ((j2 - 1) + nj * (k2 - 1));
  wabringin(wa::nodecons, lo, hi - lo + 1);
}

}  // namespace

void applybcflags(hxint ni, hxint nj, hxint) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::cons)) {
    if (pb(Consw::form) != 1) continue;
    hxint f[6];
    readflags(f);
    if (!curregfull()) continue;
    bringregion(ni, nj);
    for (hxint k = pb(Regionw::k1); k <= pb(Regionw::k2); ++k)
      for (hxint j = pb(Regionw::j1); j <= pb(Regionw::j2); ++j)
        for (hxint i = pb(Regionw::i1); i <= pb(Regionw::i2); ++i) {
          const hxint p = i + ni * ((j - 1) + nj * (k - 1));
          wasetint(wa::nodecons, p, applyflags(waint(wa::nodecons, p), f));
        }
  }
}

void localbcconds(const Nodegrid& g, hxint trcount) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::cons)) {
    if (pb(Consw::form) != 2) continue;
    hxint f[6];
    readflags(f);
    unsetgiven(f);
    const hxint sys = pb(Consw::lsys);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    for (hxint i = box[0]; i <= box[3]; ++i)
      for (hxint j = box[1]; j <= box[4]; ++j)
        for (hxint k = box[2]; k <= box[5]; ++k) {
          const hxint w = g.code(g.at(i, j, k));
          if (isnode(w)) localrecord(w, f, sys);
        }
    trnewnodesin(trcount, box, g, [&](const Trnode& t) { localrecord(t.node, f, sys); });
  }
}

void sidbcconds(const Nodegrid& g) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::setcons)) {
    hxint f[6];
    readflags(f);
    const hxint id = pb(Consw::setid);
    if (!curregfull()) continue;
    lowestset(id);
    for (hxint i = pb(Regionw::i1); i <= pb(Regionw::i2); ++i)
      for (hxint j = pb(Regionw::j1); j <= pb(Regionw::j2); ++j)
        for (hxint k = pb(Regionw::k1); k <= pb(Regionw::k2); ++k) {
          const hxint w = g.code(g.at(i, j, k));
          if (!isnode(w)) continue;
          unsetgiven(f);
          setidrecord(w, f, id);
        }
  }
}

void sidbctrnodes(const Nodegrid& g, hxint trcount) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::setcons)) {
    hxint f[6];
    readflags(f);
    const hxint id = pb(Consw::setid);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    lowestset(id);
    unsetgiven(f);
    trnewnodesin(trcount, box, g, [&](const Trnode& t) { setidrecord(t.node, f, id); });
  }
}

hxint regionbcflags(const hxint region[6]) {
  hxint code = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::cons)) {
    if (pb(Consw::form) != 1) continue;
    hxint f[6];
    readflags(f);
    if (!curregfull()) continue;
    bool holds = true;
    for (int d = 0; d < 3 && holds; ++d)
      holds = pb(Regionw::lo + d) <= region[d] && region[d + 3] <= pb(Regionw::hi + d);
    if (holds) code = applyflags(code, f);
  }
  return code;
}

void blockbcflags(hxint orient, hxint sense, const hxint box[6], hxint out[27]) {
  hxint raw[27];
  for (int r = 0; r < 3; ++r)
    for (int q = 0; q < 3; ++q)
      for (int p = 0; p < 3; ++p) {
        const int at[3] = {p, q, r};
        hxint region[6];
        for (int d = 0; d < 3; ++d) {
          region[d] = at[d] == 2 ? box[d + 3] : box[d];
          region[d + 3] = at[d] == 0 ? box[d] : box[d + 3];
        }
        raw[p + 3 * q + 9 * r] = regionbcflags(region);
      }
  // The caller's first, second and third axes as directions (0 i, 1 j, 2 k).
  static constexpr int axes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                     {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  const int o = orient >= 1 && orient <= 5 ? static_cast<int>(orient - 1) : 5;
  for (int c = 0; c < 3; ++c)
    for (int b = 0; b < 3; ++b)
      for (int a = 0; a < 3; ++a) {
        int pos[3];
        pos[axes[o][0]] = sense == 1 ? a : 2 - a;
        pos[axes[o][1]] = b;
        pos[axes[o][2]] = c;
        out[a + 3 * b + 9 * c] = raw[pos[0] + 3 * pos[1] + 9 * pos[2]];
      }
}

}  // namespace hx
