// The point-list tool's store, its XOR overlay and its save text: the row
// provider's operations and cell texts, the spline pieces, the overlay
// drawn and erased by every change, the save lines and their portions.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistsave.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/builttext.h"

namespace ptlisttest {

using namespace hx;

// The overlay's shapes by their drawing parity: what is on the screen.
using Key = std::tuple<hxint, std::vector<double>>;
// Holds just the shapes drawn an odd number of times, so two overlays can be compared as whole
// maps. A shape drawn and then erased must leave no entry behind, not even one with parity 0.
std::map<Key, int> shown;
int drawn = 0;
// xyz holds n points, three doubles each. The key takes the exact coordinates, so an erase cancels
// its drawing only when it repeats the same kind and the same values; a slightly different point
// would leave both shapes in the map.
void record(hxint kind, const double* xyz, hxint n) {
  Key k{kind, std::vector<double>(xyz, xyz + 3 * n)};
  if ((shown[k] ^= 1) == 0) shown.erase(k);
  ++drawn;
}

// The cell number and the length go by reference because some operations answer through them: 12
// and 13 return their count in n. Use op where that answer doesn't matter, since it works on
// copies.
bool opr(hxint o, hxint& n, hxint& len) { return ptlistcell(n, nullptr, len, o, 0); }
bool op(hxint o, hxint n = 0, hxint len = 0) { return opr(o, n, len); }

// Operation 9 makes k the current point, and -1, -2 and -3 then store its x, y and z, so the
// selection has to come first. Each double travels as its bit pattern in an integer argument; a
// numeric cast would lose the fraction.
void put(hxint k, double x, double y, double z) {
  ASSERT_TRUE(op(9, k));
  for (const auto& [o, v] : {std::pair{-1, x}, {-2, y}, {-3, z}}) {
    hxint bits = std::bit_cast<hxint>(v);
    hxint len = 0;
    ASSERT_TRUE(opr(o, bits, len));
  }
}

// Cells run three to a point from 1: point k has x, y and z in cells 3k-2, 3k-1 and 3k. The text
// is cut by the returned length, without relying on a terminator.
std::string celltext(hxint cell) {
  char buf[32];
  hxint len = 0;
  if (!ptlistcell(cell, buf, len, 1, 32)) return "<unset>";
  return std::string(buf, static_cast<std::size_t>(len));
}

bool typein(hxint cell, const std::string& text) {
  std::string t = text;
  hxint len = static_cast<hxint>(t.size());
  return ptlistcell(cell, t.data(), len, 4, len);
}

void setmode(hxint m) { ASSERT_TRUE(ptlistmode(m)); }

// Reads the built text without resetting it, so line counts grow from one portion to the next.
std::vector<std::string> lines() {
  std::vector<std::string> out;
  std::string s = builttextnow(), cur;
  for (char c : s) {
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else if (c != '\0') {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

struct Ptlist : ::testing::Test {
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // The store is global, so it is reset on both sides of a test. The map and the counter are
  // cleared after the sink is removed, so nothing drawn during the resets can remain in them.
  static void reset() {
    builttextreset();
    toolstatereset();
    toolwinsreset();
    ptlistreset();
    ptlistsavereset();
    setptlistsink(nullptr);
    shown.clear();
    drawn = 0;
    setptlistdigits(5);
  }
};

TEST_F(Ptlist, AFreshStoreHasOneEmptyPoint) {
  hxint n = 0, len = 0;
  ASSERT_TRUE(opr(13, n, len));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(celltext(1), "<unset>");
  ASSERT_TRUE(opr(12, n, len));
  EXPECT_EQ(n, 2500);
  EXPECT_FALSE(op(6, 1));
}

// Setting 5 gives five significant digits: 123.456 becomes 123.46. 12345.678 still fits without an
// exponent and is cut to 12345, not rounded to 12346, while 123456 goes over to the exponent form
// and is rounded there.
TEST_F(Ptlist, CellTextsByTheDigitsSetting) {
  struct Row {
    double v;
    hxint digits;
    const char* text;
  };
  const Row rows[] = {{123.456, 5, "123.46"},      {0.5, 5, "0.50000"},      {0.0, 5, "0.0000"},
                      {-2.5, 5, "-2.5000"},        {1e-7, 5, "0.10000E-06"}, {12345.678, 5, "12345"},
                      {2e10, 12, "0.200000E+11"},  {-12345.678, 5, "-12345"}, {123456.0, 5, "0.12346E+06"},
                      {-1e-7, 5, "-0.10000E-06"},  {1.0, 3, "1.00"}};
  for (const Row& r : rows) {
    ptlistreset();
    setptlistdigits(r.digits);
    put(1, r.v, 0, 0);
    EXPECT_EQ(celltext(1), r.text) << r.v << " D " << r.digits;
  }
}

TEST_F(Ptlist, TypedCellsExtendTheListAndBlankTextChangesNothing) {
  EXPECT_TRUE(typein(9, " 2.5"));  // row 3k of point 3
  hxint n = 0, len = 0;
  ASSERT_TRUE(opr(13, n, len));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(celltext(9), "2.5000");
  EXPECT_FALSE(typein(9, "    "));
  EXPECT_FALSE(typein(9, "1.2.3x"));
  EXPECT_EQ(celltext(9), "2.5000");
  // D is accepted as an exponent letter, as in Fortran: 1.5D2 is 150.
  EXPECT_TRUE(typein(8, "1.5D2"));
  EXPECT_EQ(celltext(8), "150.00");
  EXPECT_FALSE(op(4, 7501, 3));  // past the 7500 cells
}

TEST_F(Ptlist, InsertAndDeleteWholePoints) {
  put(1, 1, 1, 1);
  put(2, 2, 2, 2);
  // Cell 4 is the x of point 2, so the old point 2 moves on to cells 7 to 9.
  ASSERT_TRUE(op(7, 4, 3));  // an empty point before point 2
  hxint n = 0, len = 0;
  ASSERT_TRUE(opr(13, n, len));
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(op(6, 4));
  EXPECT_EQ(celltext(7), "2.0000");
  EXPECT_FALSE(op(7, 100, 3));  // past the last point
  // Nine cells are three points. The count drops to 0 here, whereas a fresh store starts with one
  // empty point.
  ASSERT_TRUE(op(8, 1, 9));  // everything
  ASSERT_TRUE(opr(13, n, len));
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(op(6, 1));
  EXPECT_TRUE(typein(1, "4"));  // the next value extends the list again
  ASSERT_TRUE(opr(13, n, len));
  EXPECT_EQ(n, 1);
}

TEST_F(Ptlist, SplinePiecesSplitAtRepeatedPoints) {
  setmode(1);
  put(1, 0, 0, 0);
  put(2, 0, 0, 0);
  put(3, 1, 0, 0);
  put(4, 1, 0, 0);
  put(5, 1, 2, 0);
  hxint s = 0, e = 0;
  ASSERT_TRUE(ptlistpiece(1, s, e));
  EXPECT_EQ(s, 2);  // restarted at the repeated point
  EXPECT_EQ(e, 3);
  ASSERT_TRUE(ptlistpiece(e + 1, s, e));
  EXPECT_EQ(s, 4);
  EXPECT_EQ(e, 5);
  EXPECT_FALSE(ptlistpiece(e + 1, s, e));
  double x = 0, y = 0, z = 0;
  // The expected (0.5, 0, 0) is the middle of the chord from point 2 to point 3; the middle of the
  // piece 4 to 5 would be (1, 1, 0).
  ASSERT_TRUE(splineeval(0.5, x, y, z));  // a two-point piece is its chord
  EXPECT_NEAR(x, 0.5, 1e-12);
  EXPECT_NEAR(y, 0.0, 1e-12);
}

// What a fresh drawing of the whole overlay would show.
std::map<Key, int> overlaynow() {
  // The live map is set aside so that the redraw is recorded into an empty one; drawn over the
  // live map, it would cancel the shapes already there. The second swap puts the live map back.
  // The counter still rises.
  std::map<Key, int> keep;
  keep.swap(shown);
  hxint n = 0, len = 0;
  (void)ptlistcell(n, nullptr, len, -5, 0);
  keep.swap(shown);
  return keep;
}

TEST_F(Ptlist, EveryChangeErasesWhatItDrew) {
  setlisttoolwin(listtool::points, 1);
  setptlistsink(record);
  for (hxint mode : {1, 2}) {
    shown.clear();
    ptlistreset();
    setmode(mode);
    ptlistshow(1);
    hxint bits = std::bit_cast<hxint>(1.0), len = 0;
    // The steps build on one another: "type 10" refills the cell that "clear 10" emptied, and
    // "delete 7" removes the point that "insert 4" pushed from cells 4 to 6. Reordering them
    // changes what is tested.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"put 1", [] { put(1, 0, 0, 0); }},
        {"put 2", [] { put(2, 1, 0, 0); }},
        {"put 3", [] { put(3, 1, 1, 0); }},
        {"put 4", [] { put(4, 2, 1, 1); }},
        {"type 5", [] { EXPECT_TRUE(typein(5, "0.5")); }},
        {"current 2", [] { EXPECT_TRUE(op(9, 2)); }},
        {"type 4", [] { EXPECT_TRUE(typein(4, "0.25")); }},
        {"clear 10", [] { EXPECT_TRUE(op(5, 10)); }},
        {"type 10", [] { EXPECT_TRUE(typein(10, "3")); }},
        {"insert 4", [] { EXPECT_TRUE(op(7, 4, 3)); }},
        {"delete 7", [] { EXPECT_TRUE(op(8, 7, 3)); }},
        {"derivative x", [&] { EXPECT_TRUE(opr(-14, bits, len)); }},
        {"derivative z", [&] {
           len = 1;
           EXPECT_TRUE(opr(-16, bits, len));
         }},
        {"put 2 again", [] { put(2, 0, 2, 0); }},
        {"delete 1", [] { EXPECT_TRUE(op(8, 1, 3)); }},
    };
    for (const auto& [name, step] : steps) {
      step();
      EXPECT_EQ(shown, overlaynow()) << "mode " << mode << " after " << name;
    }
    // Guards against a comparison that passes because both maps are empty.
    EXPECT_GT(shown.size(), 3u) << "mode " << mode;
    ptlistshow(-1);
    EXPECT_TRUE(shown.empty()) << "mode " << mode << ": " << shown.size() << " shapes left";
  }
  EXPECT_GT(drawn, 40);
}

TEST_F(Ptlist, SplineSaveText) {
  setlisttoolwin(listtool::points, 1);
  setmode(1);
  put(1, 1, 0, 0);
  put(2, 2, 0, 0);
  put(3, 3, 1, 0);
  for (const auto& [o, v] : {std::pair{-14, 1.0}, {-15, 0.0}, {-16, -2.5}}) {
    hxint bits = std::bit_cast<hxint>(v), len = o == -16 ? 1 : 0;
    ASSERT_TRUE(opr(o, bits, len));
  }
  // The request only queues the save; tooldeferred writes the text.
  ASSERT_TRUE(ptlistreqsave(5, 0, 0));
  EXPECT_TRUE(tooldeferred());
  const std::vector<std::string> got = lines();
  const std::vector<std::string> want = {
      "curd 5",
      " csp3 10",
      "      1.0000000E+00  0.0000000E+00 -2.5000000E+00 c derivative at left end ",
      "      1.0000000E+00  0.0000000E+00  0.0000000E+00",
      "      2.0000000E+00  0.0000000E+00  0.0000000E+00",
      "      3.0000000E+00  1.0000000E+00  0.0000000E+00",
      ";;;"};
  ASSERT_GE(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << i;
  // Three 14-wide numbers after five blanks, with a blank between them, make 49 characters; the
  // derivative note adds 26.
  EXPECT_EQ(got[2].size(), 75u);
  EXPECT_EQ(got[3].size(), 49u);
  EXPECT_EQ(ptlistderivline(std::array<double, 3>{0, 0, 0}.data(), 2).size(), 76u);
  EXPECT_EQ(ptlistsaving(), 0);
  EXPECT_FALSE(cmdportionheld());
}

TEST_F(Ptlist, ARepeatedFirstPointStartsTheFirstPieceWithoutAnEndLine) {
  setlisttoolwin(listtool::points, 1);
  setmode(1);
  put(1, 0, 0, 0);
  put(2, 0, 0, 0);
  put(3, 0, 4, 0);
  ASSERT_TRUE(ptlistreqsave(0, 0, 0));  // append: no curve line
  ASSERT_TRUE(tooldeferred());
  const std::vector<std::string> got = lines();
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(got[0], " csp3 00");  // no ";;;" before the only piece
  EXPECT_EQ(got[1], "      0.0000000E+00  0.0000000E+00  0.0000000E+00");
  EXPECT_EQ(got[2], "      0.0000000E+00  4.0000000E+00  0.0000000E+00");
  EXPECT_EQ(got[3], ";;;");
}

TEST_F(Ptlist, RefusedSaves) {
  setlisttoolwin(listtool::points, 1);
  setmode(1);
  put(1, 1, 1, 1);
  put(2, 1, 1, 1);  // two identical points: no spline
  // This request is accepted and the refusal comes when the text is due, whereas the negative
  // number below is refused at once and leaves no request pending.
  ASSERT_TRUE(ptlistreqsave(5, 0, 0));
  (void)tooldeferred();
  EXPECT_TRUE(builttextnow().empty());
  EXPECT_FALSE(ptlistreqsave(-3, 0, 0));  // a negative curve number
  EXPECT_EQ(toolrequests() & toolreq::save, 0);
}

TEST_F(Ptlist, APolylineIsWrittenInPortionsThatHoldTheText) {
  setlisttoolwin(listtool::points, 1);
  setmode(2);
  // Point k lands at index k + 1, after the two header lines. Portions of 30 points give 32 lines,
  // then 62, then 62 + 15 + 1 = 78 with the closing line.
  for (hxint k = 1; k <= 75; ++k) put(k, static_cast<double>(k), 0, 0);
  put(76, 0, 0, 0);
  ASSERT_TRUE(op(5, 3 * 76));  // an incomplete last point is skipped
  ASSERT_TRUE(ptlistreqsave(7, 0, 0));
  ASSERT_TRUE(tooldeferred());
  EXPECT_EQ(lines().size(), 32u);  // curd, lp3, 30 points
  EXPECT_NE(ptlistsaving(), 0);
  EXPECT_TRUE(cmdportionheld());
  EXPECT_FALSE(cmdappend("pb 1 1 1 1 1 1 xyz 0 0 0", false, true, false));  // another writer
  EXPECT_FALSE(ptlistreqsave(8, 0, 0));  // a second save while one is under way
  ASSERT_TRUE(tooldeferred());
  EXPECT_EQ(lines().size(), 62u);
  ASSERT_TRUE(tooldeferred());
  const std::vector<std::string> got = lines();
  ASSERT_GE(got.size(), 78u);
  EXPECT_EQ(got[0], "curd 7");
  EXPECT_EQ(got[1], "lp3");
  EXPECT_EQ(got[76], "      7.5000000E+01  0.0000000E+00  0.0000000E+00");
  EXPECT_EQ(got[77], ";;;");
  EXPECT_EQ(ptlistsaving(), 0);
  EXPECT_FALSE(cmdportionheld());
  EXPECT_TRUE(cmdappend("x", false, true, false));
}

TEST_F(Ptlist, ClosingTheToolWritesTheRestOfTheSave) {
  setlisttoolwin(listtool::points, 1);
  setmode(3);
  for (hxint k = 1; k <= 40; ++k) put(k, 0, static_cast<double>(k), 0);
  ASSERT_TRUE(ptlistreqsave(2, 4, 6));
  ASSERT_TRUE(tooldeferred());
  EXPECT_NE(ptlistsaving(), 0);
  // The first portion took 30 of the 40 points. Closing writes the other ten and the end line
  // without another tooldeferred, and releases the hold on the command text: 2 + 40 + 1 = 43
  // lines.
  ptlistsaveclose();
  const std::vector<std::string> got = lines();
  ASSERT_GE(got.size(), 43u);
  EXPECT_EQ(got[1], "twsurf 4 6");
  EXPECT_EQ(got[42], ";;;");
  EXPECT_EQ(ptlistsaving(), 0);
  EXPECT_FALSE(cmdportionheld());
}

}  // namespace ptlisttest
