// Packed bit fields: field positions, masked writes, map layouts and field numbering.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"

namespace {

using namespace hx;
using u64 = std::uint64_t;

TEST(Bitfield, FieldPositionsInWords) {
  struct Case {
    int width;
    hxint field;
    hxint word;
    u64 bits;  // the field's bits in that word
  } cases[] = {
      {1, 0, 0, u64{1} << 63},     {1, 63, 0, 1},          {1, 64, 1, u64{1} << 63},
      {2, 0, 0, u64{3} << 62},     {2, 31, 0, 3},          {2, 32, 1, u64{3} << 62},
      {4, 0, 0, u64{15} << 60},    {4, 15, 0, 15},         {4, 16, 1, u64{15} << 60},
  };
  for (const Case& c : cases) {
    std::int64_t map[2] = {0, 0};
    if (c.width == 1) bfput1(map, c.field, 1);
    if (c.width == 2) bfput2(map, c.field, 3);
    if (c.width == 4) bfput4(map, c.field, 15);
    EXPECT_EQ(static_cast<u64>(map[c.word]), c.bits) << c.width << " " << c.field;
    EXPECT_EQ(map[1 - c.word], 0);
    const hxint back = c.width == 1 ? bfget1(map, c.field) : c.width == 2 ? bfget2(map, c.field) : bfget4(map, c.field);
    EXPECT_EQ(back, c.width == 1 ? 1 : c.width == 2 ? 3 : 15);
  }
}

TEST(Bitfield, PutsLeaveTheOtherFields) {
  std::int64_t map[1] = {static_cast<std::int64_t>(~u64{0})};
  bfput2(map, 7, 0);
  for (hxint f = 0; f < 32; ++f) EXPECT_EQ(bfget2(map, f), f == 7 ? 0 : 3);
  bfput2(map, 7, 1);
  bfput2(map, 7, 2);
  EXPECT_EQ(bfget2(map, 7), 2);
  std::int64_t ones[1] = {static_cast<std::int64_t>(~u64{0})};
  bfput1(ones, 5, 0);
  for (hxint f = 0; f < 64; ++f) EXPECT_EQ(bfget1(ones, f), f == 5 ? 0 : 1);
}

TEST(Bitfield, TooWideValuesStayInTheirField) {
  // A value wider than the field keeps only the field's bits, so the
  // neighbouring fields are never touched.
  std::int64_t two[1] = {0}, four[1] = {0};
  bfput2(two, 10, 7);
  bfput4(four, 3, 0x1f);
  for (hxint f = 0; f < 32; ++f) EXPECT_EQ(bfget2(two, f), f == 10 ? 3 : 0) << f;
  for (hxint f = 0; f < 16; ++f) EXPECT_EQ(bfget4(four, f), f == 3 ? 15 : 0) << f;
}

TEST(Bitfield, MaskTables) {
  for (int b = 0; b < 64; ++b) {
    EXPECT_EQ(static_cast<u64>(bfbittab[b]), u64{1} << b);
    EXPECT_EQ(static_cast<u64>(bfnbittab[b]), ~(u64{1} << b));
  }
  for (int b = 0; b < 32; ++b) EXPECT_EQ(static_cast<u64>(bfmask2tab[b]), ~(u64{3} << (2 * b)));
  for (int b = 0; b < 16; ++b) EXPECT_EQ(static_cast<u64>(bfmask4tab[b]), ~(u64{15} << (4 * b)));
  std::int64_t c[64], bits[64], m2[32], m4[16];
  bfmask1(c, bits);
  bfmask2(m2);
  bfmask4(m4);
  EXPECT_EQ(bits[63], bfbittab[63]);
  EXPECT_EQ(c[0], bfnbittab[0]);
  EXPECT_EQ(m2[31], bfmask2tab[31]);
  EXPECT_EQ(m4[0], bfmask4tab[0]);
}

TEST(Bitfield, LayoutOfTwoByTwoByTwo) {
  // The eight deletion-flag maps, then the nine one-word region maps and
  // the one-word node map.
  EXPECT_EQ(bflayoutfor(2, 2, 2), 8 + 9 + 1);
  EXPECT_EQ(bfmaptab.regfaces, 8);
  EXPECT_EQ(bfmaptab.regedges, 11);
  EXPECT_EQ(bfmaptab.regdrawn, 14);
  EXPECT_EQ(bfmaptab.regnodes, 17);
  for (int m = 0; m < 8; ++m) {
    EXPECT_EQ(bfmaptab.deloff[m], m);
    EXPECT_EQ(bfmaptab.delsize[m], 1);
  }
  EXPECT_EQ(bflayout1for(2, 2, 2), 29);
  for (int e = 0; e < 8; ++e) EXPECT_EQ(bfmaptab.group[0][e], e);
  for (int g = 1; g < 4; ++g)
    for (int e = 0; e < 7; ++e) EXPECT_EQ(bfmaptab.group[g][e], 8 + 7 * (g - 1) + e);
}

TEST(Bitfield, LayoutWithOneIndexInI) {
  // ni = 1: no edges along i, no faces normal to j and k, no cells; each
  // such map still takes one word and the offsets stay consecutive.
  const hxint ni = 1, nj = 40, nk = 3;
  const hxint total = bflayoutfor(ni, nj, nk);
  const hxint fields[8] = {ni * nj * nk, 0, ni * (nj - 1) * nk, ni * nj * (nk - 1), ni * (nj - 1) * (nk - 1), 0, 0, 0};
  const int width[8] = {4, 4, 4, 4, 2, 2, 2, 1};
  hxint off = 0;
  for (int m = 0; m < 8; ++m) {
    EXPECT_EQ(bffields(m, ni, nj, nk), fields[m]) << m;
    EXPECT_EQ(bfmaptab.deloff[m], off) << m;
    EXPECT_EQ(bfmaptab.delsize[m], (width[m] * fields[m] - 1) / 64 + 1) << m;
    off += bfmaptab.delsize[m];
  }
  // The region maps: three face maps of the largest face map's words, six
  // edge maps and the node map of a bit per reduced node.
  EXPECT_EQ(bfmaptab.regfaces, off);
  EXPECT_EQ(bfmaptab.regface, 2);  // 117 faces normal to i
  EXPECT_EQ(bfmaptab.regedge, 2);  // 120 nodes
  EXPECT_EQ(total, off + 3 * 2 + 6 * 2 + 2);
  EXPECT_EQ(bfmaptab.delsize[1], 1);
  EXPECT_EQ(bfmaptab.delsize[0], 8);  // 120 four-bit fields
}

TEST(Bitfield, GroupsSizeTheirArray) {
  const hxint total = bflayout1for(5, 4, 3);
  hxint sum = 0;
  for (int e = 0; e < 8; ++e) sum += bfmaptab.size1[static_cast<std::size_t>(e)];
  for (int e = 0; e < 7; ++e) sum += 3 * bfmaptab.size1[static_cast<std::size_t>(e)];
  EXPECT_EQ(total, sum);
  EXPECT_EQ(bfmaptab.size1[0], (5 * 4 * 3 - 1) / 64 + 1);
}

TEST(Bitfield, FieldNumbersFollowEachMapsOrder) {
  // Every valid entity of each map gets a distinct field number below the
  // map's field count, and the fastest-varying direction of each map is the
  // one its table names.
  const hxint ni = 4, nj = 3, nk = 5;
  const int fastest[8] = {0, 0, 1, 2, 1, 0, 0, 0};
  for (int m = 0; m < 8; ++m) {
    std::vector<int> seen(static_cast<std::size_t>(bffields(m, ni, nj, nk)), 0);
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i) {
          if (!bfvalid(m, i, j, k, ni, nj, nk)) continue;
          const hxint f = bfdelfield(m, i, j, k, ni, nj, nk);
          ASSERT_GE(f, 0);
          ASSERT_LT(f, static_cast<hxint>(seen.size()));
          ++seen[static_cast<std::size_t>(f)];
          EXPECT_EQ(bfgrpfield(m, i, j, k, ni, nj, nk) >= 0, true);
        }
    for (int s : seen) EXPECT_EQ(s, 1) << "map " << m;
    hxint x[3] = {1, 1, 1};
    ++x[fastest[m]];
    EXPECT_EQ(bfdelfield(m, x[0], x[1], x[2], ni, nj, nk), 1) << "map " << m;
  }
  // Spot values of the tables.
  EXPECT_EQ(bfdelfield(bfedgek, 2, 3, 4, ni, nj, nk), 3 + 4 * (2 + 3 * 1));
  EXPECT_EQ(bfdelfield(bffacej, 3, 2, 4, ni, nj, nk), 2 + 3 * (3 + 4 * 1));
  EXPECT_EQ(bfgrpfield(bfedgej, 3, 2, 4, ni, nj, nk), 2 + 4 * (1 + 2 * 3));
}

}  // namespace
