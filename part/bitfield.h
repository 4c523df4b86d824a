// Packed bit fields over a part's reduced index space: 1-, 2- and 4-bit
// fields in 64-bit words, their mask tables, and the layouts of the deletion
// flags (work array 90) and of the one-bit map groups (work array 193).
//
// A map is a run of words with no header. Field k of width w lies in word
// k / (64 / w) at position r = k % (64 / w), position 0 being the most
// significant bits: one-bit field 0 is bit 63 of word 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/types.h"

namespace hx {

// Mask tables, fixed at compile time. Entry b of bfbittab is bit b alone;
// bfnbittab its complement; bfmask2tab and bfmask4tab entry b clear the
// 2-bit (4-bit) field at bits 2b (4b) upward. Other parts of the program read
// bfbittab as their table of single bits.
namespace bfdetail {
template <int N, int W>
constexpr std::array<std::int64_t, N> clearmasks() {
  std::array<std::int64_t, N> t{};
  std::uint64_t m = (std::uint64_t{1} << W) - 1;
  for (int b = 0; b < N; ++b) t[b] = static_cast<std::int64_t>(~(m << (W * b)));
  return t;
}
constexpr std::array<std::int64_t, 64> singlebits() {
  std::array<std::int64_t, 64> t{};
  for (int b = 0; b < 64; ++b) t[b] = static_cast<std::int64_t>(std::uint64_t{1} << b);
  return t;
}
}  // namespace bfdetail
inline constexpr std::array<std::int64_t, 64> bfbittab = bfdetail::singlebits();
inline constexpr std::array<std::int64_t, 64> bfnbittab = bfdetail::clearmasks<64, 1>();
inline constexpr std::array<std::int64_t, 32> bfmask2tab = bfdetail::clearmasks<32, 2>();
inline constexpr std::array<std::int64_t, 16> bfmask4tab = bfdetail::clearmasks<16, 4>();

// Fill caller tables exactly as the global ones are filled.
void bfmask1(std::int64_t* complements, std::int64_t* bits);
void bfmask2(std::int64_t* table);
void bfmask4(std::int64_t* table);

// Field k (from 0) of the map starting at map.
// The one-bit forms are inline: the node and element loops call them per
// member.
inline hxint bfget1(const std::int64_t* map, hxint k) {
  return static_cast<hxint>((static_cast<std::uint64_t>(map[k / 64]) >> (63 - k % 64)) & 1u);
}
hxint bfget2(const std::int64_t* map, hxint k);
hxint bfget4(const std::int64_t* map, hxint k);
// Sets field k when flag is not 0, clears it otherwise.
inline void bfput1(std::int64_t* map, hxint k, hxint flag) {
  const auto b = static_cast<std::size_t>(63 - k % 64);
  std::int64_t& w = map[k / 64];
  w = flag != 0 ? (w | bfbittab[b]) : (w & bfnbittab[b]);
}
// Stores value in field k; only the field's own bits are written (the value
// is masked to 0..3 or 0..15), so no field spills into its neighbour.
void bfput2(std::int64_t* map, hxint k, hxint value);
void bfput4(std::int64_t* map, hxint k, hxint value);

// Words taken by a map of nfields fields of width w (at least one word).
inline hxint bfwords(hxint w, hxint nfields) { return (w * nfields - 1) / 64 + 1; }

// The eight maps of a part, in layout order.
enum Bfmap : int {
  bfnodes = 0,
  bfedgei = 1,
  bfedgej = 2,
  bfedgek = 3,
  bffacei = 4,
  bffacej = 5,
  bffacek = 6,
  bfcells = 7
};

// Layouts of the current part. del: the (offset, size) pairs of the eight
// deletion-flag maps in words from the first word of work array 90. group:
// the offsets of the maps of groups 1..4 (index 0..3) in words from the
// first word of work array 193 (groups 2..4 have no cell map).
struct Bfmaptab {
  hxint deloff[8] = {};
  hxint delsize[8] = {};
  hxint group[4][8] = {};
  std::array<hxint, 8> size1{};  // sizes in words of the eight one-bit maps of the current part
  // The region graphics maps behind the deletion flags (words from the first
  // word of work array 90): three face maps of regface words each (normal to
  // i, j, k; face ordering), whose set bits hide faces; three edge maps of
  // regedge words each (along i, j, k; full-stride ordering), whose set bits
  // show edges; then the three edge maps that the pictures draw, made from
  // them by bfedgemaps.
  hxint regfaces = 0, regedges = 0, regdrawn = 0;
  hxint regface = 0, regedge = 0;
  // Then the node map of regedge words, whose set bits show the reduced
  // nodes: node (i, j, k) at bit ((k-1) nj + (j-1)) ni + (i-1), a bit of its
  // own for every node.
  hxint regnodes = 0;
};
namespace part {
inline Bfmaptab bfmaptab;  // the mutable instance: part/ only
}
inline const Bfmaptab& bfmaptab = part::bfmaptab;

// The deletion-flag layout of the current part into bfmaptab; returns the
// total number of words.
hxint bflayout();
// bfmaptab.size1 and the group offsets of the current part; work array 193 becomes
// exactly as long as the four groups.
void bflayout1();
// The words of those four groups (bfsize1 and the offsets are set as by bflayout1).
hxint bflayout1size();
// The same two computations for explicit reduced dimensions (bflayout and
// bflayout1 take them from the current part).
hxint bflayoutfor(hxint ni, hxint nj, hxint nk);
hxint bflayout1for(hxint ni, hxint nj, hxint nk);

// Number of fields of map m for reduced dimensions ni, nj, nk.
hxint bffields(int m, hxint ni, hxint nj, hxint nk);
// The map's own counts (Ni, Nj, Nk) in each direction.
void bfmapdims(int m, hxint ni, hxint nj, hxint nk, hxint& mi, hxint& mj, hxint& mk);
// True when (i, j, k) is a valid entity of map m.
bool bfvalid(int m, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk);
// Field number of entity (i, j, k) of map m in the deletion flags (each map
// has its own order of directions).
hxint bfdelfield(int m, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk);
// Field number in the one-bit groups: i fastest over the map's own counts.
hxint bfgrpfield(int m, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk);

// The reduced dimensions of the current part.
void bfdims(hxint& ni, hxint& nj, hxint& nk);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void bitfieldreset();

}  // namespace hx
