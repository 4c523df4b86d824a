// Word-array operations: move order on overlap, counts of 0 or less, range
// filters, point reversal, curve parameters and the octal flag codes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/wordops.h"

namespace {

using namespace hx;
using V = std::vector<hxint>;

TEST(WordOps, MoveOrderDecidesOverlappingCopies) {
  // Each row starts from a fresh 1 to 5. The rows that smear one value over the array pin a strict
  // word-by-word order, so a memmove in those routines would fail them.
  struct Case {
    const char* what;
    std::function<void(hxint*)> op;
    V expect;
  };
  const Case cases[] = {
      {"shiftwords m=2 n=3", [](hxint* a) { shiftwords(a, 2, 3); }, {1, 2, 1, 2, 3}},
      {"shiftwordsdown p=2 n=3", [](hxint* a) { shiftwordsdown(a, 2, 3); }, {3, 4, 5, 4, 5}},
      {"copywords dst one below src", [](hxint* a) { copywords(a, a + 1, 4); }, {2, 3, 4, 5, 5}},
      {"copywordsrev dst one above src", [](hxint* a) { copywordsrev(a + 1, a, 4); }, {1, 1, 2, 3, 4}},
      // Ascending with the destination above repeats the leading word.
      {"copywords dst one above src", [](hxint* a) { copywords(a + 1, a, 4); }, {1, 1, 1, 1, 1}},
      {"copyvalsrev dst one below src", [](hxint* a) { copyvalsrev(a, a + 1, 4); }, {5, 5, 5, 5, 5}},
      {"copyvals", [](hxint* a) { copyvals(a, a + 3, 2); }, {4, 5, 3, 4, 5}},
      {"copyvals2", [](hxint* a) { copyvals2(a + 3, a, 2); }, {1, 2, 3, 1, 2}},
      {"zerowords", [](hxint* a) { zerowords(a + 1, 3); }, {1, 0, 0, 0, 5}},
      {"fillwords", [](hxint* a) { fillwords(a, hxint{-7}, 2); }, {-7, -7, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    V a{1, 2, 3, 4, 5};
    c.op(a.data());
    EXPECT_EQ(a, c.expect) << c.what;
  }
}

TEST(WordOps, CountsOfZeroOrLessTouchNothing) {
  const std::function<void(hxint*, hxint)> ops[] = {
      [](hxint* a, hxint n) { copywords(a, a + 2, n); },
      [](hxint* a, hxint n) { copywordsrev(a + 2, a, n); },
      [](hxint* a, hxint n) { copyvals(a, a + 2, n); },
      [](hxint* a, hxint n) { copyvals2(a, a + 2, n); },
      [](hxint* a, hxint n) { copyvalsrev(a, a + 2, n); },
      [](hxint* a, hxint n) { shiftwords(a, 1, n); },
      [](hxint* a, hxint n) { shiftwordsdown(a, 1, n); },
      [](hxint* a, hxint n) { zerowords(a, n); },
      [](hxint* a, hxint n) { fillwords(a, hxint{9}, n); },
      [](hxint* a, hxint n) { blankwords(a, n); },
  };
  // A count of -3 must be treated like 0; converted to an unsigned size it would become huge and
  // run far past the five words.
  for (hxint n : {hxint{0}, hxint{-3}}) {
    for (const auto& op : ops) {
      V a{1, 2, 3, 4, 5};
      op(a.data(), n);
      EXPECT_EQ(a, (V{1, 2, 3, 4, 5})) << "n " << n;
    }
  }
  std::vector<double> t{0.2, 0.4};
  revparam(t.data(), 0);  // no end to pin: nothing written
  EXPECT_EQ(t, (std::vector<double>{0.2, 0.4}));
}

TEST(WordOps, WordsMoveBitForBit) {
  std::vector<double> d{-0.0, 1.5};
  std::vector<hxint> w(2, 0);
  // The bits are copied, not the value: converting -0.0 to an integer would give 0 and lose the
  // sign bit.
  copywords(w.data(), d.data(), 2);
  EXPECT_EQ(w[0], std::bit_cast<hxint>(-0.0));
  fillwords(d.data(), -0.0, 2);
  // -0.0 compares equal to 0.0, so only the sign bit shows that the fill kept it.
  EXPECT_TRUE(std::signbit(d[1]));
  blankwords(w.data(), 2);
  char text[8];
  std::memcpy(text, &w[1], 8);
  EXPECT_EQ(std::string(text, 8), "        ");
}

TEST(WordOps, KeepInRange) {
  V a{5, -1, 3, 9, 3, 7};
  hxint n = 6;
  // Kept values close up in place in their old order, duplicates included, and n becomes the new
  // count. Only the first n words are compared, since the rest are no longer part of the list.
  keepinrange(a.data(), n, 3, 7);  // the bounds themselves are kept
  ASSERT_EQ(n, 4);
  EXPECT_EQ(V(a.begin(), a.begin() + 4), (V{5, 3, 3, 7}));
  n = 4;
  // With the lower bound above the upper one nothing can match, so the list becomes empty. A
  // negative count also comes back as 0.
  keepinrange(a.data(), n, 8, 2);
  EXPECT_EQ(n, 0);
  n = -2;
  keepinrange(a.data(), n, 0, 10);
  EXPECT_EQ(n, 0);
  std::vector<double> r{0.5, 2.0, 1.0};
  n = 3;
  keepinrange(r.data(), n, 0.5, 1.0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(r[1], 1.0);
}

TEST(WordOps, ReversedPointLists) {
  std::vector<double> p{1, 2, 3, 4, 5, 6, 7, 8, 9};
  revvec3(p.data(), 3);  // odd: the middle point stays
  EXPECT_EQ(p, (std::vector<double>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
  std::vector<double> q{1, 2, 3, 4, 5, 6, 7, 8};
  // The order of points is reversed, but x and y keep their order inside each point.
  revvec2(q.data(), 4);
  EXPECT_EQ(q, (std::vector<double>{7, 8, 5, 6, 3, 4, 1, 2}));
  std::vector<double> dst(6, 0.0);
  // The temporary source vector lives until the end of this statement, so its pointer stays valid
  // for the whole call.
  revcopyvec3(dst.data(), std::vector<double>{1, 2, 3, 4, 5, 6}.data(), 2);
  EXPECT_EQ(dst, (std::vector<double>{4, 5, 6, 1, 2, 3}));
}

TEST(WordOps, ReversedCurveParameters) {
  std::vector<double> t{0, 0.25, 1};
  revparam(t.data(), 3);
  EXPECT_EQ(t, (std::vector<double>{0, 0.75, 1}));
  std::vector<double> u{0.1, 0.3, 0.6, 0.95};
  // Each value becomes 1 - t in reverse order, so 0.6 and 0.3 give 0.4 and 0.7. The ends would be
  // 0.05 and 0.9 but are pinned to exactly 0 and 1.
  revparam(u.data(), 4);
  EXPECT_EQ(u[0], 0.0);
  EXPECT_DOUBLE_EQ(u[1], 0.4);
  EXPECT_DOUBLE_EQ(u[2], 0.7);
  EXPECT_EQ(u[3], 1.0);
  std::vector<double> one{0.3};
  revparam(one.data(), 1);  // the last assignment wins
  EXPECT_EQ(one[0], 1.0);
}

TEST(WordOps, OctalFlagCodes) {
  struct Case {
    hxint number, code, error;
  };
  // Each decimal digit d from 1 to 6 sets the bit worth 8^(d-1), so 123 gives 1 + 8 + 64 = 73 in
  // any digit order, and the repeated 1 in 112 counts once, giving 9. Negative numbers and digits
  // 0, 7, 8 or 9 raise the error and leave code at -99; a plain 0 is valid and empty.
  const Case cases[] = {
      {0, 0, 0}, {123, 73, 0}, {321, 73, 0}, {6, 32768, 0}, {456, 4096 + 512 + 32768, 0},
      {112, 9, 0}, {-5, -99, 1}, {17, -99, 1}, {10, -99, 1}, {89, -99, 1},
  };
  for (const Case& c : cases) {
    hxint code = -99;
    hxint error = -1;
    octpackdigits(c.number, code, error);
    EXPECT_EQ(code, c.code) << c.number;
    EXPECT_EQ(error, c.error) << c.number;
  }
  for (hxint seed = 0; seed < 64; ++seed) {
    // Each flag must stay within 0 to 7 to fit one octal digit; seed / 8 does so because seed
    // stops at 63.
    const hxint flags[6] = {seed % 8, (seed * 3) % 8, (seed * 5) % 8, 7 - seed % 8, seed / 8, (seed * 7) % 8};
    hxint code = 0;
    octpack6(flags, code);
    hxint back[6];
    octunpack6(back, code);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(back[k], flags[k]) << seed;
  }
  hxint digits[6];
  decunpack6(digits, 1234567);  // digits beyond the sixth are ignored
  EXPECT_EQ(V(digits, digits + 6), (V{7, 6, 5, 4, 3, 2}));
  // The lowest digit comes first, and each digit takes the sign of the number, as the C++
  // remainder does.
  decunpack6(digits, -42);
  EXPECT_EQ(V(digits, digits + 6), (V{-2, -4, 0, 0, 0, 0}));
}

TEST(WordOps, NibbleTransposition) {
  // Word k holds nibble value (k+1) in field f for every f, plus a marker in field f = k.
  std::int64_t w[4];
  for (int k = 0; k < 4; ++k) {
    std::uint64_t v = 0;
    // Without the 64-bit cast the shift, which reaches 60 bits, would overflow an int.
    for (int f = 0; f < 16; ++f) v |= static_cast<std::uint64_t>(f == k ? 0xF : k + 1) << (4 * f);
    w[k] = static_cast<std::int64_t>(v);
  }
  std::uint16_t h[16];
  nibbletransp(w, h);
  EXPECT_EQ(h[0], 0x123F);   // field 3: the fourth word's marker
  EXPECT_EQ(h[12], 0xF234);  // field 0: the first word's marker
  for (int m = 0; m < 16; ++m) {
    // Outputs run through the 16-bit groups from low to high, four times, taking the top field of
    // each group first: m = 0 to 3 read fields 3, 7, 11, 15, and m = 4 starts again at field 2.
    // The first word supplies the highest nibble.
    const int f = 4 * (m % 4) + 3 - m / 4;
    std::uint16_t want = 0;
    for (int k = 0; k < 4; ++k) want = static_cast<std::uint16_t>(want | ((f == k ? 0xF : k + 1) << (12 - 4 * k)));
    EXPECT_EQ(h[m], want) << m;
  }
  EXPECT_EQ(h[15], 0x1234);  // field 12
}

TEST(WordOps, MaterialWords) {
  std::vector<std::int64_t> hdr(22, 0);
  std::vector<std::int64_t> rec(480, 0);
  double r = 2.5;
  hxint i = 17;
  // The third argument selects write (0) or read (1), the fourth real (1) or integer (0). Reals go
  // to rec with 240 words per material, integers to hdr with 11. Both indices count from 1, so
  // parameter 3 of material 2 is rec[240 + 2].
  matword(hdr.data(), rec.data(), 0, 1, r, i, 3, 2);  // write parameter 3 of material 2
  matword(hdr.data(), rec.data(), 0, 0, r, i, 11, 2);
  EXPECT_EQ(std::bit_cast<double>(rec[240 + 2]), 2.5);
  EXPECT_EQ(hdr[11 + 10], 17);
  // Clearing both variables shows that the reads below fetch the stored words rather than leave
  // the old values.
  r = 0;
  i = 0;
  matword(hdr.data(), rec.data(), 1, 1, r, i, 3, 2);
  matword(hdr.data(), rec.data(), 1, 0, r, i, 11, 2);
  EXPECT_EQ(r, 2.5);
  EXPECT_EQ(i, 17);
}

}  // namespace
