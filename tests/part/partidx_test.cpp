// Part index lists: normalisation, the readers of a new part, and the
// conversions between reduced and full indices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "part/partidx.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;
using V = std::vector<hxint>;

// Checks how the index lists of a part are validated, shifted and converted between full indices
// and positions in the reduced list. The list tests call the check first and normalise what
// passes, in place. The reader tests go through the whole input of a part, and the conversion
// tests start from lists set directly in the shared index table. In these lists a zero marks a
// null interval, which separates two pieces, and a negative index stands alone as a plate.
struct Normcase {
  V in;
  hxint mode;
  hxint status;
  V out;
};

TEST(Partlists, CheckAndNormalise) {
  // Normalising makes the list start at 1 and leaves a step of 2 across a null interval: in 1 5 0
  // 9 13 the 9 becomes 5 + 2 = 7 and the 13 becomes 11. A lone index turns into -1. In mode 1 the
  // entries are interval sizes, so 4 4 gives 1, 1 + 4 = 5 and 5 + 4 = 9.
  const Normcase cases[] = {
      {{1, 5, 9}, 0, 0, {1, 5, 9}},
      {{3, 7, 11}, 0, 0, {1, 5, 9}},
      {{0, 0, 1, 5}, 0, 0, {1, 5}},
      {{1, 5, 0, 9, 13}, 0, 0, {1, 5, 0, 7, 11}},
      {{1, 5, 0, 0, 9, 13, 0}, 0, 0, {1, 5, 0, 7, 11}},
      {{1, 0, 5}, 0, 5, {}},
      {{-1, 0, -5}, 0, 0, {-1, 0, -3}},
      {{1, 5, 0, -9, 0, 12, 14}, 0, 0, {1, 5, 0, -7, 0, 9, 11}},
      {{1, 5, 0, 9}, 0, 5, {}},
      {{4}, 0, 0, {-1}},
      {{-4}, 0, 0, {-1}},
      {{0, 0}, 0, 4, {}},
      {{5, 3}, 0, 3, {}},
      {{5, -5}, 0, 3, {}},
      {{4, 4}, 1, 0, {1, 5, 9}},
      {{4, 0}, 1, 3, {}},
  };
  for (const Normcase& c : cases) {
    Session s;
    s.input("in.hx", "");
    input::msgstate.errmode = 2;
    hxint list[300] = {};
    hxint n = static_cast<hxint>(c.in.size());
    for (hxint k = 0; k < n; ++k) list[k] = c.in[static_cast<std::size_t>(k)];
    hxint st = -1;
    hxint last = -1;
    s.run("", [&] {
      partcheck(list, n, c.mode, st);
      // Normalising relies on a list that passed the check. It can also change n, as repeated or
      // outer zeros are dropped and mode 1 adds an entry.
      if (st == 0) partnorm(n, last, list, st);
    });
    EXPECT_EQ(st, c.status) << ::testing::PrintToString(c.in);
    if (c.status == 0) {
      EXPECT_EQ(V(list, list + n), c.out) << ::testing::PrintToString(c.in);
      // The last index is reported without its plate sign: -1 0 -3 gives 3.
      const hxint lastv = c.out.back() < 0 ? -c.out.back() : c.out.back();
      EXPECT_EQ(last, lastv);
    }
  }
}

TEST(Partlists, QuadraticPartsDoubleTheSpacing) {
  hxint list[300] = {1, 5, 9};
  hxint n = 3;
  hxint last = 0;
  hxint st = -1;
  // With two node steps an index x becomes 1 + 2 * (x - 1), so 5 gives 9 and 9 gives 17. The step
  // is shared state and is put back for the tests that follow.
  part::idxtab.nodestep = 2;
  partnorm(n, last, list, st);
  part::idxtab.nodestep = 1;
  EXPECT_EQ(st, 0);
  EXPECT_EQ(V(list, list + 3), (V{1, 9, 17}));
  EXPECT_EQ(last, 17);
}

TEST(Readpartpt, IndexAndCoordinateLists) {
  Session s;
  // Three index lists come first, then the coordinate lists of i, j and k. The empty fifth list
  // leaves the j coordinates marked as not given.
  s.input("in.hx", "1 5 9 ; 1 3 ; -1 ; 0 1 2 ; ; 5 ;\n");
  hxint li = 0;
  hxint lj = 0;
  hxint lk = 0;
  hxint st = -1;
  s.run("", [&] { readpartpt(3, 0, li, lj, lk, 0, st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(li, 9);
  EXPECT_EQ(lj, 3);
  EXPECT_EQ(lk, 1);
  EXPECT_EQ(idxtab.nred[0], 3);
  EXPECT_EQ(idxtab.nred[2], 1);
  EXPECT_EQ(idxtab.red[2][0], -1);
  EXPECT_EQ(partcoord.given[0], 1);
  EXPECT_EQ(partcoord.value[0][2], 2.0);
  EXPECT_EQ(partcoord.given[1], 0);
  EXPECT_EQ(partcoord.given[2], 1);
  EXPECT_EQ(partcoord.value[2][0], 5.0);
  EXPECT_EQ(s.out, "");
}

TEST(Readpartpt, PromptsOfACylindricalPlate) {
  Session s;
  hxint li = 0;
  hxint lj = 0;
  hxint lk = 0;
  hxint st = -1;
  s.run("1 3 ;\n1 2 ;\n0 1\n;\n;\n", [&] { readpartpt(2, 2, li, lj, lk, 0, st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(lk, 1);
  EXPECT_EQ(s.out, " first i-index: first j-index: radial-coordinate: theta angular-coordinate:"
                   " theta angular-coordinate:");
}

TEST(Readpartpt, TooManyIndicesAbandonTheCommand) {
  std::string items;
  // One number more than a list can hold, broken into lines of 25.
  for (int i = 1; i <= 301; ++i) items += std::to_string(i) + (i % 25 == 0 ? "\n" : " ");
  Session s;
  s.input("in.hx", items + ";\n");
  input::msgstate.errmode = 2;
  hxint li = 0;
  hxint lj = 0;
  hxint lk = 0;
  hxint st = -1;
  s.run("", [&] { readpartpt(3, 0, li, lj, lk, 0, st); });
  EXPECT_NE(st, 0);
  EXPECT_NE(s.out.find(" error - list of numbers exceeds the maximum of      300"), std::string::npos);
}

using hxtest::setpartlists;

TEST(Reduced, FullToReduced) {
  setpartlists({1, 5, 9}, {1, 5, 0, 7, 11}, {-1});
  hxint ri = -1;
  hxint rj = -1;
  hxint rk = -1;
  // The j list has positions 1, 2, 4 and 5 for 1, 5, 7 and 11, with the null interval at position
  // 3. Full index 6 falls in that gap.
  redinterval(9, 6, 1, ri, rj, rk);
  EXPECT_EQ(ri, 3);  // the last full index gives nred
  EXPECT_EQ(rj, 2);  // across the null interval: up to the partition after it
  EXPECT_EQ(rk, 1);
  redinterval(6, 8, 1, ri, rj, rk);
  EXPECT_EQ(ri, 2);
  EXPECT_EQ(rj, 4);
  // The first argument picks the direction: with 0 the full i 6 goes down to 5, position 2, and
  // with 1 up to 9, position 3. A listed index such as j = 5 gives its own position either way.
  redround(0, 6, 5, 1, ri, rj, rk);
  EXPECT_EQ(ri, 2);
  EXPECT_EQ(rj, 2);
  redround(1, 6, 5, 1, ri, rj, rk);
  EXPECT_EQ(ri, 3);
  EXPECT_EQ(rj, 2);
  // An index between partitions takes the next listed one: i = 4 goes to 5 and j = 6 to 7.
  redindex(4, 6, 1, ri, rj, rk);
  EXPECT_EQ(ri, 2);
  EXPECT_EQ(rj, 4);
  ri = 77;
  redindex(10, 1, 1, ri, rj, rk);
  EXPECT_EQ(ri, 77);  // none: unchanged
  EXPECT_EQ(isiindex(5), 1);
  EXPECT_EQ(isiindex(6), 0);
  EXPECT_EQ(isjindex(7), 1);
  EXPECT_EQ(iskindex(1), 1);
  EXPECT_EQ(lastfulli(), 9);
  EXPECT_EQ(lastfullj(), 11);
}

TEST(Reduced, ReducedToFull) {
  Session s;
  setpartlists({1, 5, 9}, {1, 5, 0, 7, 11}, {-1});
  s.run("", [] {
    // The low corner comes first, then the high one. The high j is position 3, the null interval,
    // so it converts to 0 with a warning and status 1.
    const hxint box[6] = {1, 2, 1, 3, 3, 1};
    for (int w = 0; w < 6; ++w) part::idxtab.regin[w] = box[w];
    hxint st = -1;
    inregfull(st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(V(idxtab.regin, idxtab.regin + 6), (V{1, 5, -1, 9, 0, -1}));
  });
  EXPECT_EQ(s.out, " warning - function applied to zero index\n");
  // The record buffer's region steps past a null interval at either end.
  const hxint rec[6] = {1, 3, 1, 2, 5, 1};
  for (int w = 0; w < 6; ++w) hxtest::setword(w + 1, rec[w]);
  curregfull();
  EXPECT_EQ(V(precbuf, precbuf + 6), (V{1, 7, -1, 5, 11, -1}));
  const hxint rec2[6] = {1, 1, 1, 1, 3, 1};
  for (int w = 0; w < 6; ++w) hxtest::setword(w + 1, rec2[w]);
  curregfull();
  EXPECT_EQ(precbuf[1], 1);
  EXPECT_EQ(precbuf[4], 5);
}

TEST(Reduced, ValueAtAReducedPosition) {
  setpartlists({1, 5, 9}, {1, 5}, {1, 3});
  // Stored with i fastest, then j, then k. Full (9, 1, 3) is position (3, 1, 2), element 2 + 0 + 6
  // = 8 counted from 0, which holds -1.
  const double v[3 * 2 * 2] = {1, 2, 3, 4, 5, 6, 7, 0, -1, 10, 11, 12};
  EXPECT_EQ(redvalat(5, 1, 1, v, 3, 2, 2), 2.0);
  EXPECT_EQ(redvalat(9, 5, 3, v, 3, 2, 2), 12.0);
  EXPECT_EQ(redvalat(9, 1, 3, v, 3, 2, 2), 1.0);  // stored -1: not positive
}

}  // namespace
