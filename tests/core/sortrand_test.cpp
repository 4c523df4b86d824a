// Sorting, search trees, binary search and random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/sortrand.h"

namespace {

using namespace hx;

TEST(Sortrand, HeapSorts) {
  std::vector<hxint> a = {5, 3, 5, 1};
  hsorti(a.data(), 4);
  EXPECT_EQ(a, (std::vector<hxint>{1, 3, 5, 5}));
  hxint one = 42;
  hsorti(&one, 1);
  EXPECT_EQ(one, 42);
  hsorti(nullptr, 0);

  // Against the library sort, with many repeats and negative values.
  std::mt19937_64 gen(7);
  std::uniform_int_distribution<hxint> key(-50, 50);
  for (int n : {2, 3, 17, 1000}) {
    std::vector<hxint> v(static_cast<std::size_t>(n));
    for (auto& x : v) x = key(gen);
    std::vector<hxint> w = v;
    hsorti(v.data(), n);
    std::sort(w.begin(), w.end());
    EXPECT_EQ(v, w);
    std::vector<double> r(static_cast<std::size_t>(n));
    for (auto& x : r) x = static_cast<double>(key(gen)) / 7.0;
    std::vector<double> s = r;
    hsortr(r.data(), n);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(r, s);
  }
}

TEST(Sortrand, PairSortsCarryTheirValues) {
  // Equal keys change places in the order the heap steps give.
  std::vector<hxint> p = {2, 20, 1, 10, 2, 21};
  hsortipair(p.data(), 3);
  EXPECT_EQ(p, (std::vector<hxint>{1, 10, 2, 21, 2, 20}));
  std::vector<double> q = {0.5, -1, -2.5, 7, 0.25, 3};
  hsortrpair(q.data(), 3);
  EXPECT_EQ(q, (std::vector<double>{-2.5, 7, 0.25, 3, 0.5, -1}));
  // Every value stays with its key.
  std::mt19937_64 gen(3);
  std::vector<hxint> big(2000);
  for (std::size_t i = 0; i < 1000; ++i) {
    big[2 * i] = static_cast<hxint>(gen() % 100);
    big[2 * i + 1] = big[2 * i] * 1000 + static_cast<hxint>(i);
  }
  hsortipair(big.data(), 1000);
  for (std::size_t i = 0; i < 1000; ++i) {
    EXPECT_EQ(big[2 * i + 1] / 1000, big[2 * i]);
    if (i > 0) {
      EXPECT_LE(big[2 * i - 2], big[2 * i]);
    }
  }
}

TEST(Sortrand, UniqueAndSearch) {
  std::vector<hxint> a = {4, 4, 4};
  hxint n = 3;
  sortuniq(a.data(), n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(a[0], 4);
  std::vector<hxint> b = {3, 1, 2, 1, 3};
  n = 5;
  sortuniq(b.data(), n);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[1], 2);
  EXPECT_EQ(b[2], 3);
  n = 0;
  sortuniq(b.data(), n);
  EXPECT_EQ(n, 0);

  const hxint l[] = {1, 3, 7, 9};
  struct Case {
    hxint key, pos;
  } cases[] = {{7, 3}, {4, 0}, {1, 1}, {9, 4}, {3, 2}, {0, 0}, {10, 0}, {8, 0}};
  for (const auto& c : cases) EXPECT_EQ(bsearchi(c.key, l, 4), c.pos) << c.key;
  const hxint single[] = {5};
  EXPECT_EQ(bsearchi(4, single, 1), 0);
  EXPECT_EQ(bsearchi(5, single, 1), 1);
  EXPECT_EQ(bsearchi(5, single, 0), 0) << "an empty list holds nothing";
  // Every entry of a longer list is found, every gap is not.
  std::vector<hxint> odd;
  for (hxint i = 1; i <= 999; i += 2) odd.push_back(i);
  const hxint m = static_cast<hxint>(odd.size());
  for (hxint i = 0; i <= 1000; ++i)
    EXPECT_EQ(bsearchi(i, odd.data(), m), i % 2 == 1 ? (i + 1) / 2 : 0) << i;
}

TEST(Sortrand, Trees) {
  std::vector<hxint> t(30, -1);
  hxint count = 0;
  EXPECT_EQ(treeinsert1(t.data(), count, 50), 1);
  EXPECT_EQ(treeinsert1(t.data(), count, 30), 2);
  EXPECT_EQ(treeinsert1(t.data(), count, 70), 3);
  EXPECT_EQ(treeinsert1(t.data(), count, 60), 4);
  EXPECT_EQ(treeinsert1(t.data(), count, 30), 2);
  EXPECT_EQ(count, 4);
  // 70 greater than the root (word 2), 30 smaller (word 3), 60 below 70.
  EXPECT_EQ(t[1], 3);
  EXPECT_EQ(t[2], 2);
  EXPECT_EQ(t[3 * 2 + 2], 4);
  EXPECT_EQ(t[3 * 3 + 1], 0);

  std::vector<hxint> u(60, -1);
  count = 0;
  const hxint k1[4] = {1, 2, 3, 4}, k2[4] = {9, 2, 3, 4}, k3[4] = {0, 0, 0, 5};
  EXPECT_EQ(treeinsert4(u.data(), count, k1), 1);
  for (int w = 4; w < 10; ++w) EXPECT_EQ(u[w], 0) << "words 5-10 are cleared";
  u[6] = 77;  // the caller's own data
  EXPECT_EQ(treeinsert4(u.data(), count, k1), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(u[6], 77);
  EXPECT_EQ(treeinsert4(u.data(), count, k2), 2);  // differs in word 1 only
  EXPECT_EQ(u[4], 2) << "a greater key links through word 5";
  EXPECT_EQ(treeinsert4(u.data(), count, k3), 3);  // word 4 decides, whatever the rest
  EXPECT_EQ(u[10 + 4], 3);
  EXPECT_EQ(count, 3);
}

// The 48-bit congruential generator: seed x = (s << 16) + 0x330E over the
// low 32 bits of s, x = (0x5DEECE66D x + 11) mod 2^48, value x / 2^48.
TEST(Sortrand, RandomNumbersFollowTheCongruentialSequence) {
  for (hxint seed : {hxint{0}, hxint{1}, hxint{12345}, hxint{-7}, (hxint{1} << 40) + 5}) {
    std::uint64_t x = ((static_cast<std::uint64_t>(seed) & 0xFFFFFFFFu) << 16) | 0x330Eu;
    rndseed(seed);
    for (int i = 0; i < 1000; ++i) {
      x = (0x5DEECE66Dull * x + 11) & ((std::uint64_t{1} << 48) - 1);
      const double want = static_cast<double>(x) * 0x1.0p-48;
      const double got = rndnext();
      ASSERT_EQ(got, want) << "seed " << seed << " draw " << i;
      ASSERT_LT(got, 1.0);
    }
  }
}

}  // namespace
