// Display edge and face maps: the edges of the present faces and the face
// test of the computational window's fill.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A part of the given reduced sizes, built of one volume block per cell (or
// face blocks on a single layer), with all its flags present.
void part(hxint ni, hxint nj, hxint nk) {
  auto upto = [](hxint n) {
    std::vector<hxint> l;
    for (hxint r = 1; r <= n; ++r) l.push_back(r);
    return l;
  };
  hxtest::setpartlists(upto(ni), upto(nj), upto(nk));
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  for (hxint k = 1; k <= (nk > 1 ? nk - 1 : 1); ++k)
    for (hxint j = 1; j < nj; ++j)
      for (hxint i = 1; i < ni; ++i) {
        hxtest::recordbox(2, 8, {i, j, k, i + 1, j + 1, nk > 1 ? k + 1 : k});
      }
  bfbuild(0);
}

hxint bits(const std::vector<std::int64_t>& m, hxint from, hxint words) {
  hxint n = 0;
  for (hxint w = from; w < from + words; ++w) n += __builtin_popcountll(static_cast<unsigned long long>(m[static_cast<std::size_t>(w)]));
  return n;
}

TEST(Dispmaps, EdgesOfTheFaces) {
  part(2, 2, 2);
  const hxint A = 1, B = 1;
  std::vector<std::int64_t> F(3 * A, 0), E(3 * B, 0), O(3 * B, -1);
  bfedgemaps(F.data(), A, E.data(), O.data(), B);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(bits(O, d * B, B), 4) << d;
  // Every face excluded and no edge selected: nothing.
  F.assign(3 * A, -1);
  bfedgemaps(F.data(), A, E.data(), O.data(), B);
  EXPECT_EQ(bits(O, 0, 3 * B), 0);
  // Only the edges E selects come through then.
  E[0] = static_cast<std::int64_t>(std::uint64_t{1} << 63);  // edge along i at (1, 1, 1)
  bfedgemaps(F.data(), A, E.data(), O.data(), B);
  EXPECT_EQ(bits(O, 0, 3 * B), 1);
  EXPECT_EQ(O[0], E[0]);
}

TEST(Dispmaps, OneLayerPart) {
  // nk = 1: there are no faces normal to i or j; the four faces normal to
  // k of a 3 x 3 layer give all its 6 edges along i and 6 along j.
  part(3, 3, 1);
  const hxint A = 1, B = 1;
  std::vector<std::int64_t> F(3 * A, 0), E(3 * B, 0), O(3 * B, 0);
  bfedgemaps(F.data(), A, E.data(), O.data(), B);
  EXPECT_EQ(bits(O, 0, B), 6);
  EXPECT_EQ(bits(O, B, B), 6);
  EXPECT_EQ(bits(O, 2 * B, B), 0);
}

TEST(Dispmaps, FaceTestOfTheFill) {
  part(3, 3, 3);
  const hxint A = 1, B = 1;
  std::vector<std::int64_t> S1(6 * A, 0), S2(6 * B, 0);
  EXPECT_FALSE(bf1faceedges(1, 2, 1, 1, S2.data(), B, S1.data(), A));
  // A neighbouring face normal to j in map 5 of S2.
  bfput1(S2.data() + 4 * B, bfdelfield(bffacej, 2, 1, 1, 3, 3, 3), 1);
  EXPECT_TRUE(bf1faceedges(1, 2, 1, 1, S2.data(), B, S1.data(), A));
  // At i = ni no face of the other directions exists beside the face.
  S2.assign(6 * B, -1);
  EXPECT_FALSE(bf1faceedges(1, 3, 1, 1, S2.data(), B, S1.data(), A));
  // The face's own bit in map 3 + d of S1.
  bfput1(S1.data() + 3 * A, (1 - 1) + 3 * ((1 - 1) + 3 * (3 - 1)), 1);
  EXPECT_TRUE(bf1faceedges(1, 3, 1, 1, S2.data(), B, S1.data(), A));
}

}  // namespace
