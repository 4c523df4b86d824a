// The keyed integer store: ordered keys, counts, refills and clearing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/keystore.h"

namespace {

using namespace hx;
using V = std::vector<hxint>;

struct KeystoreTest : ::testing::Test {
  void SetUp() override { keyclear(); }
  void TearDown() override { keyclear(); }
  static V fetch(hxint k1, hxint k2, hxint n, hxint& status) {
    V out(static_cast<std::size_t>(n > 0 ? n : 1), -9);
    keyfetch(k1, k2, n, out.data(), status);
    return out;
  }
};

TEST_F(KeystoreTest, KeysAreOrderedAndCountsMustMatch) {
  const V a{1, 2, 3};
  keystore(5, 7, 3, a.data());
  struct Case {
    hxint k1, k2, n, status;
    V values;
  };
  const Case cases[] = {
      {5, 7, 3, 0, {1, 2, 3}},   {7, 5, 3, 1, {-9, -9, -9}}, {5, 7, 4, 1, {-9, -9, -9, -9}},
      {5, 7, 2, 1, {-9, -9}},    {5, 8, 3, 1, {-9, -9, -9}}, {-5, 7, 3, 1, {-9, -9, -9}},
  };
  for (const Case& c : cases) {
    hxint st = -1;
    EXPECT_EQ(fetch(c.k1, c.k2, c.n, st), c.values) << c.k1 << "," << c.k2 << " n " << c.n;
    EXPECT_EQ(st, c.status) << c.k1 << "," << c.k2 << " n " << c.n;
  }
  // The count an entry was made with, whatever a later store or fetch asked.
  EXPECT_EQ(keycount(5, 7), 3);
  EXPECT_EQ(keycount(7, 5), -1);
}

TEST_F(KeystoreTest, AStoreUnderTheSameKeysRefillsTheEntry) {
  keystore(5, 7, 3, V{1, 2, 3}.data());
  keystore(5, 7, 3, V{4, 5, 6}.data());
  hxint st = -1;
  EXPECT_EQ(fetch(5, 7, 3, st), (V{4, 5, 6}));
  // The entry keeps its count: a longer store fills only that many, a
  // shorter one only what it supplies.
  keystore(5, 7, 5, V{7, 8, 9, 10, 11}.data());
  EXPECT_EQ(fetch(5, 7, 3, st), (V{7, 8, 9}));
  keystore(5, 7, 2, V{1, 1}.data());
  EXPECT_EQ(fetch(5, 7, 3, st), (V{1, 1, 9}));
  fetch(5, 7, 5, st);
  EXPECT_EQ(st, 1);
}

TEST_F(KeystoreTest, AVectorStoredIsTakenOverUnderTheSameRules) {
  hxint st = -1;
  keystore(5, 7, V{1, 2, 3});
  EXPECT_EQ(fetch(5, 7, 3, st), (V{1, 2, 3}));
  keystore(5, 7, V{4, 5, 6});
  EXPECT_EQ(fetch(5, 7, 3, st), (V{4, 5, 6}));
  // Of another length: the entry keeps its count, as a store of values does.
  keystore(5, 7, V{7, 8, 9, 10});
  EXPECT_EQ(fetch(5, 7, 3, st), (V{7, 8, 9}));
  keystore(5, 7, V{1});
  EXPECT_EQ(fetch(5, 7, 3, st), (V{1, 8, 9}));
  EXPECT_EQ(keycount(5, 7), 3);
  keystore(6, 7, V{});
  EXPECT_EQ(keycount(6, 7), -1);
}

TEST_F(KeystoreTest, ClearEmptiesTheStoreAndCountsBelowOneStoreNothing) {
  for (hxint k = 0; k < 1000; ++k) keystore(k, k * 3, 2, V{k, -k}.data());
  hxint st = -1;
  EXPECT_EQ(fetch(999, 2997, 2, st), (V{999, -999}));
  EXPECT_EQ(st, 0);
  keyclear();
  for (hxint k : {hxint{0}, hxint{500}, hxint{999}}) {
    fetch(k, k * 3, 2, st);
    EXPECT_EQ(st, 1) << k;
  }
  keystore(1, 2, 0, nullptr);
  keystore(1, 2, -4, nullptr);
  fetch(1, 2, 0, st);
  EXPECT_EQ(st, 1);
}

TEST_F(KeystoreTest, NodesKeptByPositionAreFoundWithinTheRoundingAndFreedByClear) {
  const double p[3] = {4.0, 2.0 / 3.0, 1.5};
  keyposkeep(7, p, 31);
  struct Case {
    hxint key;
    double f[3];
    hxint want;
  };
  const Case cases[] = {
      {7, {4.0, 2.0 / 3.0, 1.5}, 31},
      {7, {4.0 - 1e-12, 2.0 / 3.0 + 1e-12, 1.5 + 1e-11}, 31},
      {7, {4.0, 2.0 / 3.0 + 2e-6, 1.5}, 0},
      {8, {4.0, 2.0 / 3.0, 1.5}, 0},
      {7, {std::nan(""), 0.0, 0.0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(keyposfind(c.key, c.f), c.want) << c.key << " " << c.f[1];
  // No node, or a position past the integers, is not kept.
  const double far[3] = {1e13, 0, 0};
  keyposkeep(7, far, 5);
  EXPECT_EQ(keyposfind(7, far), 0);
  keyposkeep(7, p, 0);
  EXPECT_EQ(keyposfind(7, p), 31);
  keyclear();
  EXPECT_EQ(keyposfind(7, p), 0);
}

}  // namespace
