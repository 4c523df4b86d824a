// The readers' frame: the identifier maps, the number fields of the cards,
// the LS-DYNA constraint code, the material base, the tied node sets, and
// what a failed read leaves of the model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/rdties.h"
#include "readers/frame/readframe.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Readframe, PairTable) {
  const std::vector<Idpair> t{{10, 1}, {20, 2}, {30, 3}, {40, 4}};
  const struct {
    hxint key, value;
  } rows[] = {{30, 3}, {10, 1}, {40, 4}, {25, 0}, {50, 0}, {5, 0}};
  for (const auto& r : rows) EXPECT_EQ(bsearchpair(t, r.key), r.value) << r.key;
  EXPECT_EQ(bsearchpair(std::vector<Idpair>{{7, 1}}, 7), 1);
  EXPECT_EQ(bsearchpair(std::vector<Idpair>{{7, 1}}, 8), 0);
  EXPECT_EQ(bsearchpair({}, 7), 0) << "an empty table names nothing";
  std::vector<Idpair> u{{30, 1}, {10, 2}, {20, 3}};
  sortpairs(u);
  EXPECT_EQ(bsearchpair(u, 10), 2);
  EXPECT_EQ(bsearchpair(u, 30), 1);
}

TEST(Readframe, TripleTable) {
  std::vector<Idtriple> t;
  // (kind, first, second) -> position, table size after.
  const struct {
    hxint c, b, a, pos;
    std::size_t n;
  } rows[] = {{0, 5, 0, 1, 1}, {3, 5, 0, 2, 2}, {0, 5, 0, 1, 2}, {0, 0, 0, 3, 3}, {2, 9, 0, 3, 3},
              // a material id first, then the property that names it
              {0, 0, 7, 4, 4}, {6, 5, 7, 4, 4}, {6, 5, 7, 4, 4}, {0, 0, 7, 4, 4}};
  for (const auto& r : rows) {
    EXPECT_EQ(tripfindadd(t, r.c, r.b, r.a), r.pos) << r.c << " " << r.b << " " << r.a;
    EXPECT_EQ(t.size(), r.n);
  }
  EXPECT_EQ(t[2].first, 9);
  EXPECT_EQ(t[2].kind, 2);
  EXPECT_EQ(t[3].first, 5);
  EXPECT_EQ(t[3].second, 7);
  EXPECT_EQ(t[3].kind, 6);
}

TEST(Readframe, CardFields) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } reals[] = {{"     1.5", true, 1.5},     {"1.5", true, 1.5},       {"   ", true, 0.0},
               {"1.5e3", true, 1500.0},    {"1.5D3", true, 1500.0},  {"1.5+3", true, 1500.0},
               {"1.5-3", true, 0.0015},    {"-.5", true, -0.5},      {"+2.", true, 2.0},
               {"7", true, 7.0},           {" 1 .5 ", true, 1.5},    {"1.e-400", true, 0.0},
               {"abc", false, 0.0},        {"1.5e", false, 0.0},     {"1.2.3", false, 0.0},
               {"1e400", false, 0.0},      {"-", false, 0.0},        {".", false, 0.0}};
  for (const auto& r : reals) {
    double v = -1;
    EXPECT_EQ(cardreal(r.text, v), r.ok) << r.text;
    EXPECT_EQ(v, r.value) << r.text;
  }
  const struct {
    const char* text;
    bool ok;
    hxint value;
  } ints[] = {{"      12", true, 12}, {"", true, 0},       {"-7", true, -7},       {"+7", true, 7},
              {"1 2", true, 12},      {"1.5", false, 0},    {"x", false, 0},        {"-", false, 0},
              {"123456789012", true, 123456789012},         {"99999999999999999999", false, 0}};
  for (const auto& r : ints) {
    hxint v = -1;
    EXPECT_EQ(cardint(r.text, v), r.ok) << r.text;
    EXPECT_EQ(v, r.value) << r.text;
  }
  // A free-format integer takes a real form below 1.07e9, truncated.
  const struct {
    const char* text;
    bool ok;
    hxint value;
  } frees[] = {{"12", true, 12},
               {"2.9", true, 2},
               {"-2.9", true, -2},
               {"2e9", false, 0},
               {",", false, 0},
               {"-", false, 0},
               {"-7", true, -7},
               {"+7", true, 7},
               {"0012", true, 12},
               {"7-", false, 0},
               {"9223372036854775807", true, 9223372036854775807},
               {"-9223372036854775808", true, INT64_MIN},
               {"9223372036854775808", false, 0}};
  for (const auto& r : frees) {
    hxint v = -1;
    EXPECT_EQ(freeint(r.text, v), r.ok) << r.text;
    EXPECT_EQ(v, r.value) << r.text;
  }
}

TEST(Readframe, ConstraintCodes) {
  hxint code = -1;
  ASSERT_TRUE(rdtcrc(7, 7, code));
  EXPECT_EQ(code, 1 + 8 + 64 + 512 + 4096 + 32768);
  ASSERT_TRUE(rdtcrc(4, 5, code));
  EXPECT_EQ(code, 1 + 8 + 512 * 0 + 4096 + 32768);
  ASSERT_TRUE(rdtcrc(0, 0, code));
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(rdtcrc(8, 0, code)) << "a value outside the table is refused, not carried over";
  EXPECT_FALSE(rdtcrc(0, -1, code));
}

// Tied sets joined: two sets that share a node make one node of three (its
// first), a set of one node keeps it, a set that names a node the file
// does not give or no set at all joins nothing; the nodes that stay are
// numbered in file order.
TEST(Readframe, TiedSets) {
  hxtest::Session s;
  Pairtable ids;
  for (const hxint id : {10, 20, 30, 40, 50, 60, 70}) ids.add(id, id);
  Pairtable::Twice twice;
  ASSERT_TRUE(ids.sort(twice));
  Rdties t;
  const struct {
    hxint sid;
    std::vector<hxint> members;
  } sets[] = {{1, {60, 30}}, {2, {30, 20}}, {3, {70}}, {4, {50, 99}}};
  for (const auto& e : sets) {
    t.set(e.sid);
    for (const hxint id : e.members) t.member(id);
  }
  for (const hxint sid : {1, 2, 3, 4, 5}) t.tied(sid);
  ASSERT_EQ(t.join(ids, 7), 5);
  // File positions 1..7: 20, 30 and 60 are one (the node of 20, position 2).
  const hxint kept[8] = {0, 1, 2, 2, 3, 4, 2, 5};
  for (hxint k = 1; k <= 7; ++k) EXPECT_EQ(t.kept(k), kept[k]) << k;
  EXPECT_TRUE(t.joins(3) && t.joins(6));
  EXPECT_FALSE(t.joins(2) || t.joins(5) || t.joins(7));
  EXPECT_EQ(t.root(6), 2);
}

}  // namespace
