// The list readers: prompts, terminators, ranges and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/lists.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// n is both input and output: 0 on entry asks for an open list, which ends at the terminator and
// returns the count. Three values take four prompts, the last one answered by ";".
TEST(Readnumlist, PromptsToTheTerminator) {
  Session s;
  hxint v[10] = {};
  hxint n = 0;
  hxint st = -1;
  s.run("1\n5\n9\n;\n", [&] { readnumlist(" i-index:", v, 10, n, st); });
  EXPECT_EQ(st, 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 5);
  EXPECT_EQ(v[2], 9);
  EXPECT_EQ(s.out, " first i-index: ; or next i-index: ; or next i-index: ; or next i-index:");
}

TEST(Readnumlist, FixedCountDoesNotWaitForTheTerminator) {
  Session s;
  double v[3] = {};
  // A count above 0 on entry fixes the length: the prompts drop "; or", and the reader returns
  // after the third value.
  hxint n = 3;
  hxint st = -1;
  s.run("1.5\n2\n3\n", [&] { readnumlist(" x-coordinate:", v, 3, n, st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(v[0], 1.5);
  EXPECT_EQ(v[2], 3.0);
  EXPECT_EQ(s.out, " first x-coordinate: next x-coordinate: next x-coordinate:");
}

TEST(Readnumlist, ColonEndsTheListToo) {
  Session s;
  s.input("in.hx", "4 8 : rest\n");
  hxint v[4] = {};
  hxint n = 0;
  hxint st = -1;
  s.run("", [&] { readnumlist(" i:", v, 4, n, st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 2);
  // Columns count from 1: the ":" of "4 8 : rest" stands in column 5, so reading goes on at 6.
  EXPECT_EQ(cmdline.pos, 6);  // the ":" is taken
}

TEST(Readnumlist, OverflowIsAnErrorThatStopsTheCommand) {
  std::string items;
  // A newline after every twentieth number keeps the input lines short.
  for (int i = 1; i <= 609; ++i) items += std::to_string(i) + (i % 20 == 0 ? "\n" : " ");
  Session s;
  s.input("in.hx", items + ";\n");
  input::msgstate.errmode = 2;
  std::vector<hxint> v(608);
  hxint n = 0;
  hxint st = -1;
  s.run("", [&] { readnumlist(" i-index in progression:", v.data(), 608, n, st); });
  EXPECT_EQ(st, 1);
  // The 609th number is counted as too many but not stored; the first 608 stay.
  EXPECT_EQ(n, 608);
  EXPECT_NE(s.out.find(" error - list of numbers exceeds the maximum of      608\n"), std::string::npos);

  Session ok;
  // Cuts the text before its last number, leaving exactly as many items as the array holds.
  std::string items608 = items.substr(0, items.rfind("609"));
  ok.input("in.hx", items608 + ";\n");
  // Without this reset the 608 left from the first run would ask for a list of fixed length.
  n = 0;
  ok.run("", [&] { readnumlist(" i:", v.data(), 608, n, st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 608);
  EXPECT_EQ(ok.out, "");
}

// One list and its outcome; values holds what was stored before the reader stopped, also when
// status is not 0.
struct Listcase {
  const char* text;
  hxint max;
  hxint status;
  std::vector<hxint> values;
};

// A reversed range is stored ascending, and "9 : 9" adds one value. A range that does not fit is
// refused as a whole: of "1 : 11" only the 1, stored before the colon was seen, remains. In the
// last row the difference of the ends, 1.8e19, exceeds 64 bits, so the size check must not
// overflow.
TEST(Readlist2, RangesAndLimits) {
  const Listcase cases[] = {
      {"3 : 6 ;", 10, 0, {3, 4, 5, 6}},
      {"6 : 3 ;", 10, 0, {3, 4, 5, 6}},
      {"1 : 10 ;", 10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"1 : 11 ;", 10, 3, {1}},
      {"2 9 : 9 4 ;", 10, 0, {2, 9, 4}},
      {"1 2 3 ;", 2, 3, {1, 2}},
      {": 4 ;", 10, 2, {}},
      {"-9000000000000000000 : 9000000000000000000 ;", 10, 3, {-9000000000000000000}},
  };
  for (const Listcase& c : cases) {
    Session s;
    s.input("in.hx", std::string(c.text) + "\n");
    input::msgstate.errmode = 2;
    hxint v[12] = {};
    // Starting from -1 shows that the reader sets the count itself, even to 0 for ": 4", before it
    // is used as a length below.
    hxint n = -1;
    hxint st = -1;
    s.run("", [&] { readlist2(" index", v, c.max, n, st); });
    EXPECT_EQ(st, c.status) << c.text;
    EXPECT_EQ(std::vector<hxint>(v, v + n), c.values) << c.text;
  }
}

// Unlike in readnumlist, a ":" is an error here: status 2, with the value before it kept. Each of
// the two faulty lists uses up one "resume".
TEST(Readlist, RealsTerminationAndTooMany) {
  Session s;
  s.input("in.hx", "1.5 2.5 ;\n1.5 :\n1 2 3 ;\n");
  input::msgstate.errmode = 2;
  double v[4] = {};
  double w[4] = {};
  hxint n = 0;
  hxint st1 = -1;
  hxint st2 = -1;
  hxint st3 = -1;
  hxint n2 = 0;
  hxint n3 = 0;
  s.run("resume\nresume\n", [&] {
    readlist("value", v, 4, n, st1);
    readlist("value", v, 4, n2, st2);
    // A separate array, since the 2 of this list would overwrite the v[1] checked for the first
    // one.
    readlist("value", w, 2, n3, st3);
  });
  EXPECT_EQ(st1, 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(v[1], 2.5);
  EXPECT_EQ(st2, 2);
  EXPECT_EQ(n2, 1);
  EXPECT_NE(s.out.find(" error - :        illegal termination of a list\n"), std::string::npos);
  EXPECT_EQ(st3, 3);
  EXPECT_EQ(n3, 2);
  EXPECT_NE(s.out.find(" error - too many items in the list\n"), std::string::npos);
}

TEST(Readlist, PromptsNameTheItem) {
  Session s;
  double v[4] = {};
  hxint n = 0;
  hxint st = -1;
  s.run("2\n;\n", [&] { readlist("value", v, 4, n, st); });
  EXPECT_EQ(s.out, " next value or ; : next value or ; :");
  EXPECT_EQ(n, 1);
}

// Ranges and single numbers mix in one list: "2 : 4 7" gives 2, 3, 4, 7.
TEST(Readsurflist, NumbersAndRanges) {
  Session s;
  s.input("in.hx", "2 : 4 7 ;\n");
  hxint v[8] = {};
  hxint n = 0;
  hxint st = -1;
  s.run("", [&] { readsurflist(" surface", v, 8, n, st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::vector<hxint>(v, v + n), (std::vector<hxint>{2, 3, 4, 7}));
}

}  // namespace
