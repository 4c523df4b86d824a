// Packed bit fields and the map layouts of the current part: see bitfield.h.
#include "part/bitfield.h"

#include <algorithm>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"

namespace hx {

namespace {

using u64 = std::uint64_t;

// Bits per field of each map, indexed by map number; bflayoutfor sizes the maps with these.
constexpr int delwidth[8] = {4, 4, 4, 4, 2, 2, 2, 1};

inline u64 word(const std::int64_t* map, hxint w) { return static_cast<u64>(map[w]); }

}  // namespace

// The caller's arrays need room for 64 entries each; the 2-bit and 4-bit tables below need 32 and
// 16, one entry per field of a word.
void bfmask1(std::int64_t* complements, std::int64_t* bits) {
  for (int b = 0; b < 64; ++b) {
    bits[b] = bfbittab[b];
    complements[b] = bfnbittab[b];
  }
}

void bfmask2(std::int64_t* table) {
  for (int b = 0; b < 32; ++b) table[b] = bfmask2tab[b];
}

void bfmask4(std::int64_t* table) {
  for (int b = 0; b < 16; ++b) table[b] = bfmask4tab[b];
}

// Fields count from 0 and fill each word from its high end: field 33 is in word 1, shifted down by
// 62 - 2 = 60 bits.
hxint bfget2(const std::int64_t* map, hxint k) {
  return static_cast<hxint>((word(map, k / 32) >> (62 - 2 * (k % 32))) & 3u);
}

hxint bfget4(const std::int64_t* map, hxint k) {
  return static_cast<hxint>((word(map, k / 16) >> (60 - 4 * (k % 16))) & 15u);
}

// Here b counts fields from the low end, so field 33 gives b = 30 and the same 60-bit shift as
// bfget2. The mask clears the old field before the new one is merged in, and the value is cut to
// its low two bits: 5 is stored as 1.
void bfput2(std::int64_t* map, hxint k, hxint value) {
  const int b = static_cast<int>(31 - k % 32);
  std::int64_t& w = map[k / 32];
  const u64 v = (static_cast<u64>(value) & 3u) << (2 * b);
  w = static_cast<std::int64_t>((static_cast<u64>(w) & static_cast<u64>(bfmask2tab[b])) | v);
}

void bfput4(std::int64_t* map, hxint k, hxint value) {
  const int b = static_cast<int>(15 - k % 16);
  std::int64_t& w = map[k / 16];
  const u64 v = (static_cast<u64>(value) & 15u) << (4 * b);
  w = static_cast<std::int64_t>((static_cast<u64>(w) & static_cast<u64>(bfmask4tab[b])) | v);
}

// The extents start as node counts and lose one in each direction the entity spans. A grid of 3 by
// 4 by 5 nodes has 3 * 3 * 4 = 36 i-faces.
void bfmapdims(int m, hxint ni, hxint nj, hxint nk, hxint& mi, hxint& mj, hxint& mk) {
  mi = ni;
  mj = nj;
  mk = nk;
  switch (m) {
    case bfedgei: mi = ni - 1; break;
    case bfedgej: mj = nj - 1; break;
    case bfedgek: mk = nk - 1; break;
    case bffacei: mj = nj - 1; mk = nk - 1; break;
    case bffacej: mi = ni - 1; mk = nk - 1; break;
    case bffacek: mi = ni - 1; mj = nj - 1; break;
    case bfcells: mi = ni - 1; mj = nj - 1; mk = nk - 1; break;
    default: break;
  }
}

hxint bffields(int m, hxint ni, hxint nj, hxint nk) {
  hxint mi, mj, mk;
  bfmapdims(m, ni, nj, nk, mi, mj, mk);
  // A grid one node thick has no entities spanning that direction, so their map takes no fields.
  if (mi <= 0 || mj <= 0 || mk <= 0) return 0;
  return mi * mj * mk;
}

bool bfvalid(int m, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk) {
  hxint mi, mj, mk;
  bfmapdims(m, ni, nj, nk, mi, mj, mk);
  return i >= 1 && i <= mi && j >= 1 && j <= mj && k >= 1 && k <= mk;
}

// The fastest-running index depends on the map, unlike in bfgrpfield, so the two numberings can't
// be mixed. On a 3 by 4 by 5 grid, the j-edge at (2, 3, 1) is field 2 + 3 * 1 = 5 here but 1 + 3 *
// 2 = 7 there. Indices are not checked; bfvalid gives the permitted range.
hxint bfdelfield(int m, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk) {
  switch (m) {
    case bfnodes: return (i - 1) + ni * ((j - 1) + nj * (k - 1));
    case bfedgei: return (i - 1) + (ni - 1) * ((j - 1) + nj * (k - 1));
    case bfedgej: return (j - 1) + (nj - 1) * ((i - 1) + ni * (k - 1));
    case bfedgek: return (k - 1) + (nk - 1) * ((j - 1) + nj * (i - 1));
    case bffacei: return (j - 1) + (nj - 1) * ((k - 1) + (nk - 1) * (i - 1));
    case bffacej: return (i - 1) + (ni - 1) * ((k - 1) + (nk - 1) * (j - 1));
    case bffacek: return (i - 1) + (ni - 1) * ((j - 1) + (nj - 1) * (k - 1));
    default: return (i - 1) + (ni - 1) * ((j - 1) + (nj - 1) * (k - 1));
  }
}

hxint bfgrpfield(int m, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk) {
  hxint mi, mj, mk;
  bfmapdims(m, ni, nj, nk, mi, mj, mk);
  return (i - 1) + mi * ((j - 1) + mj * (k - 1));
}

hxint bflayoutfor(hxint ni, hxint nj, hxint nk) {
  hxint off = 0;
  for (int m = 0; m < 8; ++m) {
    part::bfmaptab.deloff[m] = off;
    part::bfmaptab.delsize[m] = bfwords(delwidth[m], bffields(m, ni, nj, nk));
    off += part::bfmaptab.delsize[m];
  }
  Bfmaptab& t = part::bfmaptab;
  t.regface = 0;
  // The three face regions share the largest size, so they lie at equal strides whatever the
  // grid's proportions.
  for (int m = bffacei; m <= bffacek; ++m) t.regface = std::max(t.regface, bfwords(1, bffields(m, ni, nj, nk)));
  t.regedge = bfwords(1, ni * nj * nk);
  t.regfaces = off;
  t.regedges = off + 3 * t.regface;
  t.regdrawn = t.regedges + 3 * t.regedge;
  t.regnodes = t.regdrawn + 3 * t.regedge;
  // The node region comes last, so its end is the word count of the whole layout.
  return t.regnodes + t.regedge;
}

hxint bflayout1for(hxint ni, hxint nj, hxint nk) {
  // The sizes must be filled before the groups are placed, since the offsets below are sums of
  // them.
  for (int m = 0; m < 8; ++m) part::bfmaptab.size1[static_cast<std::size_t>(m)] = bfwords(1, bffields(m, ni, nj, nk));
  hxint off = 0;
  for (int g = 0; g < 4; ++g) {
    // Only group 0 holds the eighth map. In the other groups its entry stays 0, which is also the
    // real offset of group 0's first map, so it must not be used as a position there.
    const int n = g == 0 ? 8 : 7;
    for (int e = 0; e < 8; ++e) part::bfmaptab.group[g][e] = 0;
    for (int e = 0; e < n; ++e) {
      part::bfmaptab.group[g][e] = off;
      off += part::bfmaptab.size1[static_cast<std::size_t>(e)];
    }
  }
  return off;
}

void bfdims(hxint& ni, hxint& nj, hxint& nk) {
  ni = part::idxtab.nred[0];
  nj = part::idxtab.nred[1];
  nk = part::idxtab.nred[2];
}

// The offsets go into the shared bfmaptab and fit only the extents they were computed from, so
// they must be recomputed when the part's reduced grid changes.
hxint bflayout() {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  return bflayoutfor(ni, nj, nk);
}

hxint bflayout1size() {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  return bflayout1for(ni, nj, nk);
}

// Computing the size also refreshes the group offsets, so one call prepares both the table and the
// array.
void bflayout1() { waensure(wa::rebuild, bflayout1size()); }

void bitfieldreset() {
  part::bfmaptab = Bfmaptab{};
}

}  // namespace hx
