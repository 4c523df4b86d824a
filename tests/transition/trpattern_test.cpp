// The pattern tables of the quadratic face transitions: the derived
// patterns against the full records and group-4 key lines written out for
// them, the transposition, the offset ranges that size the sources, the
// squares and cell sides of every brick, and every brick of positive volume
// and consistently shared on an affine lattice in each orientation.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "transition/patterns/trcellperm.h"
#include "transition/patterns/trpattern.h"

namespace trpatterntest {

using hx::hxint;
using hx::Trgen;
using hx::Trpoint;

// The order matters: the offset test uses the index into this array as the row of its table and as
// the index of the matching group-4 generator.
const Trgen g3[4] = {Trgen::g3a, Trgen::g3b, Trgen::g3c, Trgen::g3d};

// A point written out as code(Ap+d,Bq+e).
struct Written {
  // A point of cell (p,q) sits at i = a p + di, j = b q + dj of source code. For 3(3p-2,6q-5) that
  // is code 3, a 3, di -2, b 6, dj -5.
  int code, a, di, b, dj;
};
// One pointer walks the text and both helpers move it. Punctuation is skipped by count and not
// compared, so an entry has to keep exactly this spelling. The key is the point number, so the
// entries may stand in any order.
std::map<int, Written> parse(const std::string& text) {
  // Entries "n: c(Ap+d,Bq+e)" apart by "; "; a missing offset is 0.
  std::map<int, Written> out;
  const char* s = text.c_str();
  // strtol skips leading blanks, takes a sign if there is one and leaves s on the first character
  // it did not use, here the ":", "(", "p", "q", "," or ")" that the caller steps over next.
  auto number = [&s]() {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    s = end;
    return static_cast<int>(v);
  };
  // Without a sign the pointer stays put, so in "4(5p,2q-1)" the comma after "5p" gives di = 0 and
  // is still there for the skip that follows.
  auto offset = [&s, &number]() { return *s == '+' || *s == '-' ? number() : 0; };
  while (*s != '\0') {
    const int n = number();
    s += 2;  // ": "
    Written w{};
    w.code = number();
    ++s;  // "("
    w.a = number();
    ++s;  // "p"
    w.di = offset();
    ++s;  // ","
    w.b = number();
    ++s;  // "q"
    w.dj = offset();
    ++s;  // ")"
    // A point number written twice would overwrite the earlier entry and leave the map short,
    // which the size assertion in the test then reports.
    out[n] = w;
    while (*s == ';' || *s == ' ') ++s;
  }
  return out;
}

// Each case is checked twice: first the table entry, a code with its two offsets, then the
// absolute indices that trpatsetup makes of it for one cell.
TEST(Trpattern, DerivedPatternsAreTheFullRecordsWrittenOut) {
  struct Case {
    const char* which;  // generator and pattern
    const char* points;
  };
  // The first string is read by position: two characters of generator, a blank, then the pattern
  // number counted from 1. The group-3 texts list points 1 to 26, the two group-4 texts the eight
  // corners alone.
  const Case cases[] = {
    {"3a 1",
     "1: 2(2p-1,2q-1); 2: 3(3p-2,6q-5); 3: 3(3p-2,6q-3); 4: 4(2p-1,3q-2); 5: 1(6p-5,6q-5); 6: 1(6p-3,6q-5); 7: 1(6p-3,6q-3); 8: 1(6p-5,6q-3); 9: 7(3p-2,6q-5); 10: 3(3p-2,6q-4); 11: 7(3p-2,6q-3); 12: 6(2p-1,3q-2); 13: 1(6p-4,6q-5); 14: 1(6p-3,6q-4); 15: 1(6p-4,6q-3); 16: 1(6p-5,6q-4); 17: 5(6p-5,6q-5); 18: 5(6p-3,6q-5); 19: 5(6p-3,6q-3); 20: 5(6p-5,6q-3); 21: 5(6p-5,6q-4); 22: 5(6p-3,6q-4); 23: 5(6p-4,6q-5); 24: 5(6p-4,6q-3); 25: 7(3p-2,6q-4); 26: 1(6p-4,6q-4)"},
    {"3a 5",
     "1: 2(2p-1,2q-1); 2: 2(2p+1,2q-1); 3: 4(2p+1,3q-2); 4: 4(2p-1,3q-2); 5: 3(3p-2,6q-5); 6: 3(3p,6q-5); 7: 3(3p,6q-3); 8: 3(3p-2,6q-3); 9: 2(2p,2q-1); 10: 6(2p+1,3q-2); 11: 4(2p,3q-2); 12: 6(2p-1,3q-2); 13: 3(3p-1,6q-5); 14: 3(3p,6q-4); 15: 3(3p-1,6q-3); 16: 3(3p-2,6q-4); 17: 7(3p-2,6q-5); 18: 7(3p,6q-5); 19: 7(3p,6q-3); 20: 7(3p-2,6q-3); 21: 7(3p-2,6q-4); 22: 7(3p,6q-4); 23: 7(3p-1,6q-5); 24: 7(3p-1,6q-3); 25: 6(2p,3q-2); 26: 3(3p-1,6q-4)"},
    {"3b 1",
     "1: 2(2p-1,4q-3); 2: 3(3p-2,8q-7); 3: 3(3p-2,8q-5); 4: 4(2p-1,5q-4); 5: 1(6p-5,8q-7); 6: 1(6p-3,8q-7); 7: 1(6p-3,8q-5); 8: 1(6p-5,8q-5); 9: 7(3p-2,8q-7); 10: 3(3p-2,8q-6); 11: 7(3p-2,8q-5); 12: 6(2p-1,5q-4); 13: 1(6p-4,8q-7); 14: 1(6p-3,8q-6); 15: 1(6p-4,8q-5); 16: 1(6p-5,8q-6); 17: 5(6p-5,8q-7); 18: 5(6p-3,8q-7); 19: 5(6p-3,8q-5); 20: 5(6p-5,8q-5); 21: 5(6p-5,8q-6); 22: 5(6p-3,8q-6); 23: 5(6p-4,8q-7); 24: 5(6p-4,8q-5); 25: 7(3p-2,8q-6); 26: 1(6p-4,8q-6)"},
    {"3c 19",
     "1: 4(4p-3,3q-2); 2: 4(4p-1,3q-2); 3: 4(4p-1,3q); 4: 4(4p-3,3q); 5: 3(5p-4,6q-3); 6: 3(5p-2,6q-3); 7: 3(5p-2,6q-1); 8: 3(5p-4,6q-1); 9: 4(4p-2,3q-2); 10: 4(4p-1,3q-1); 11: 4(4p-2,3q); 12: 4(4p-3,3q-1); 13: 3(5p-3,6q-3); 14: 3(5p-2,6q-2); 15: 3(5p-3,6q-1); 16: 3(5p-4,6q-2); 17: 7(5p-4,6q-3); 18: 7(5p-2,6q-3); 19: 7(5p-2,6q-1); 20: 7(5p-4,6q-1); 21: 7(5p-4,6q-2); 22: 7(5p-2,6q-2); 23: 7(5p-3,6q-3); 24: 7(5p-3,6q-1); 25: 4(4p-2,3q-1); 26: 3(5p-3,6q-2)"},
    {"3d 1",
     "1: 2(4p-3,4q-3); 2: 3(5p-4,8q-7); 3: 3(5p-4,8q-5); 4: 4(4p-3,5q-4); 5: 1(8p-7,8q-7); 6: 1(8p-5,8q-7); 7: 1(8p-5,8q-5); 8: 1(8p-7,8q-5); 9: 7(5p-4,8q-7); 10: 3(5p-4,8q-6); 11: 7(5p-4,8q-5); 12: 6(4p-3,5q-4); 13: 1(8p-6,8q-7); 14: 1(8p-5,8q-6); 15: 1(8p-6,8q-5); 16: 1(8p-7,8q-6); 17: 5(8p-7,8q-7); 18: 5(8p-5,8q-7); 19: 5(8p-5,8q-5); 20: 5(8p-7,8q-5); 21: 5(8p-7,8q-6); 22: 5(8p-5,8q-6); 23: 5(8p-6,8q-7); 24: 5(8p-6,8q-5); 25: 7(5p-4,8q-6); 26: 1(8p-6,8q-6)"},
    {"4c 2",
     "1: 4(5p,2q-1); 2: 2(4p+1,2q-1); 3: 3(8p+1,3q-2); 4: 3(8p-1,3q-2); 5: 1(8p-1,6q-5); 6: 1(8p+1,6q-5); 7: 1(8p+1,6q-3); 8: 1(8p-1,6q-3)"},
    {"4d 2",
     "1: 4(5p,4q-3); 2: 2(4p+1,4q-3); 3: 3(8p+1,5q-4); 4: 3(8p-1,5q-4); 5: 1(8p-1,8q-7); 6: 1(8p+1,8q-7); 7: 1(8p+1,8q-5); 8: 1(8p-1,8q-5)"}
  };
  // A case of a generator not named here makes at() throw, so a new one needs its entry in this
  // map as well.
  const std::map<std::string, Trgen> gens = {{"3a", Trgen::g3a}, {"3b", Trgen::g3b}, {"3c", Trgen::g3c},
                                             {"3d", Trgen::g3d}, {"4c", Trgen::g4c}, {"4d", Trgen::g4d}};
  for (const Case& c : cases) {
    const std::string which = c.which;
    const Trgen g = gens.at(which.substr(0, 2));
    // For "3c 19" the first two characters select g3c and the text from position 3 on gives
    // pattern 19, stored at index 18.
    const int k = std::stoi(which.substr(3));
    const auto want = parse(c.points);
    // A miscounted or repeated entry stops the test here, before a shorter list could pass with
    // points left uncompared.
    ASSERT_TRUE(want.size() == 26 || want.size() == 8) << which;
    const hx::Trpattern& pat = hx::trpatterns(g)[static_cast<std::size_t>(k - 1)];
    const hx::Trmult& mu = hx::trmult(g);
    for (const auto& [n, w] : want) {
      // A pattern point holds its code and offsets but no multipliers; those belong to the
      // generator and are looked up by code - 1, the same for all its patterns.
      const Trpoint& got = pat[static_cast<std::size_t>(n - 1)];
      EXPECT_EQ(got.code, w.code) << which << " point " << n;
      EXPECT_EQ(mu.a[got.code - 1], w.a) << which << " point " << n;
      EXPECT_EQ(mu.b[got.code - 1], w.b) << which << " point " << n;
      EXPECT_EQ(got.di, w.di) << which << " point " << n;
      EXPECT_EQ(got.dj, w.dj) << which << " point " << n;
    }
    // The set-up at two cells writes the same points, 21-26 only for elkind 3.
    for (const hxint elkind : {1, 3}) {
      hx::Trpatrec rec;
      // The -9 marks a place as untouched. It cannot be mistaken for a result, since codes are
      // positive and so are the indices of the cell used below.
      for (int n = 0; n < 27; ++n) rec.code[n] = rec.i[n] = rec.j[n] = -9;
      // Cell p = 2, q = 3 has unequal numbers, so exchanging p and q would show. Point 5 of "3a
      // 1", 1(6p-5,6q-5), has to come out as i = 12 - 5 = 7 and j = 18 - 5 = 13.
      hx::trpatsetup(g, k, rec, 2, 3, elkind);
      for (int n = 1; n <= 27; ++n) {
        // Points 1-20 are written for both kinds, 21-26 for elkind 3 only, and 27 for neither: the
        // centre is no part of a pattern record.
        const bool writes = n <= 20 || (elkind == 3 && n <= 26);
        const auto w = want.find(n);
        // In the group-4 cases points 9 to 26 are not in the text, so their values go unchecked,
        // while the test that the others stay untouched still covers them.
        if (!writes) {
          EXPECT_EQ(rec.code[n - 1], -9) << which << " point " << n;
          EXPECT_EQ(rec.i[n - 1], -9);
          EXPECT_EQ(rec.j[n - 1], -9);
        } else if (w != want.end()) {
          EXPECT_EQ(rec.code[n - 1], w->second.code);
          EXPECT_EQ(rec.i[n - 1], w->second.a * 2 + w->second.di) << which << " point " << n;
          EXPECT_EQ(rec.j[n - 1], w->second.b * 3 + w->second.dj) << which << " point " << n;
        }
      }
    }
  }
}

// Puts the five key points of a pattern, one top corner and the four bottom corners, into one
// string, so a mismatch prints readably. The top is point 5 and the bottom points 1-4: pattern 2
// of 4c, written out above with 1(8p-1,6q-5) as point 5, reads 1(-1,-5) here.
std::string keyline(const hx::Trpattern& p) {
  const hx::Trkeyline k = hx::trkeyof(p);
  auto one = [](const Trpoint& q) {
    return std::to_string(q.code) + "(" + std::to_string(q.di) + "," + std::to_string(q.dj) + ")";
  };
  return one(k.top) + " | " + one(k.bottom[0]) + " " + one(k.bottom[1]) + " " + one(k.bottom[2]) + " " +
         one(k.bottom[3]);
}

// Written key lines fix the group-4 tables directly; the loop over partners then ties them to the
// other group by transposition, in both order and multipliers.
TEST(Trpattern, GroupFourIsTheTransposeAsItsKeyLinesAreWritten) {
  // The first string is pattern 1 of 3a with di and dj exchanged and the bottom walked the other
  // way round: 2(-1,-1) 3(-2,-5) 3(-2,-3) 4(-1,-2) turns into 2(-1,-1) 4(-2,-1) 3(-3,-2) 3(-5,-2).
  // Exchanging two directions mirrors the brick, and the reversed walk makes its volume positive
  // again.
  const std::vector<std::string> k4a = {
      "1(-5,-5) | 2(-1,-1) 4(-2,-1) 3(-3,-2) 3(-5,-2)",
      "1(-1,-5) | 4(0,-1) 2(1,-1) 3(1,-2) 3(-1,-2)",
      "1(-1,-1) | 3(-1,0) 3(1,0) 2(1,1) 4(0,1)",
      "1(-5,-1) | 3(-5,0) 3(-3,0) 4(-2,1) 2(-1,1)",
      "3(-5,-2) | 2(-1,-1) 4(-2,-1) 4(-2,1) 2(-1,1)",
      "3(-1,-2) | 4(0,-1) 2(1,-1) 2(1,1) 4(0,1)",
      "1(-3,-5) | 4(-2,-1) 4(0,-1) 3(-1,-2) 3(-3,-2)",
      "1(-1,-3) | 3(-1,-2) 3(1,-2) 3(1,0) 3(-1,0)",
      "1(-3,-1) | 3(-3,0) 3(-1,0) 4(0,1) 4(-2,1)",
      "1(-5,-3) | 3(-5,-2) 3(-3,-2) 3(-3,0) 3(-5,0)",
      "4(-2,-1) | 2(-1,-1) 2(1,-1) 2(1,1) 2(-1,1)",
      "1(-3,-3) | 3(-3,-2) 3(-1,-2) 3(-1,0) 3(-3,0)",
      "3(-3,-2) | 4(-2,-1) 4(0,-1) 4(0,1) 4(-2,1)"
  };
  const std::vector<std::string> k4b = {
      "1(-5,-7) | 2(-1,-3) 4(-2,-3) 3(-3,-4) 3(-5,-4)",
      "1(-1,-7) | 4(0,-3) 2(1,-3) 3(1,-4) 3(-1,-4)",
      "1(-1,-1) | 3(-1,0) 3(1,0) 2(1,1) 4(0,1)",
      "1(-5,-1) | 3(-5,0) 3(-3,0) 4(-2,1) 2(-1,1)",
      "3(-5,-4) | 2(-1,-3) 4(-2,-3) 4(-2,-1) 2(-1,-1)",
      "3(-5,-2) | 2(-1,-1) 4(-2,-1) 4(-2,1) 2(-1,1)",
      "3(-1,-4) | 4(0,-3) 2(1,-3) 2(1,-1) 4(0,-1)",
      "3(-1,-2) | 4(0,-1) 2(1,-1) 2(1,1) 4(0,1)",
      "1(-3,-7) | 4(-2,-3) 4(0,-3) 3(-1,-4) 3(-3,-4)",
      "1(-1,-5) | 3(-1,-4) 3(1,-4) 3(1,-2) 3(-1,-2)",
      "1(-1,-3) | 3(-1,-2) 3(1,-2) 3(1,0) 3(-1,0)",
      "1(-3,-1) | 3(-3,0) 3(-1,0) 4(0,1) 4(-2,1)",
      "1(-5,-5) | 3(-5,-4) 3(-3,-4) 3(-3,-2) 3(-5,-2)",
      "1(-5,-3) | 3(-5,-2) 3(-3,-2) 3(-3,0) 3(-5,0)",
      "4(-2,-3) | 2(-1,-3) 2(1,-3) 2(1,-1) 2(-1,-1)",
      "4(-2,-1) | 2(-1,-1) 2(1,-1) 2(1,1) 2(-1,1)",
      "1(-3,-5) | 3(-3,-4) 3(-1,-4) 3(-1,-2) 3(-3,-2)",
      "1(-3,-3) | 3(-3,-2) 3(-1,-2) 3(-1,0) 3(-3,0)",
      "3(-3,-4) | 4(-2,-3) 4(0,-3) 4(0,-1) 4(-2,-1)",
      "3(-3,-2) | 4(-2,-1) 4(0,-1) 4(0,1) 4(-2,1)"
  };
  for (const auto& [g, want] : {std::pair{Trgen::g4a, k4a}, std::pair{Trgen::g4b, k4b}}) {
    // The position in the list is part of what is checked, because patterns are addressed by
    // number elsewhere, as in trpatsetup.
    const auto pats = hx::trpatterns(g);
    ASSERT_EQ(pats.size(), want.size());
    for (std::size_t n = 0; n < want.size(); ++n) EXPECT_EQ(keyline(pats[n]), want[n]) << n + 1;
  }
  // For 4c and 4d single patterns are spot-checked; the partner loop below covers all of their
  // patterns.
  EXPECT_EQ(keyline(hx::trpatterns(Trgen::g4c)[1]), "1(-1,-5) | 4(0,-1) 2(1,-1) 3(1,-2) 3(-1,-2)");
  EXPECT_EQ(keyline(hx::trpatterns(Trgen::g4d)[1]), "1(-1,-7) | 4(0,-3) 2(1,-3) 3(1,-4) 3(-1,-4)");
  EXPECT_EQ(keyline(hx::trpatterns(Trgen::g4d)[4]), "3(-7,-4) | 2(-3,-3) 4(-4,-3) 4(-4,-1) 2(-3,-1)");
  // Each group-4 pattern transposed back is its partner's, derived from its
  // own key line is itself, and the multipliers are the partner's exchanged.
  for (const Trgen g : {Trgen::g4a, Trgen::g4b, Trgen::g4c, Trgen::g4d}) {
    const auto pats = hx::trpatterns(g), part = hx::trpatterns(hx::trpartner(g));
    // order[n] is the number, counted from 1, of the partner's pattern that is the transpose of
    // pattern n + 1. The two tables need not list their bricks in the same order.
    const auto order = hx::trpartnerorder(g);
    ASSERT_EQ(pats.size(), part.size());
    ASSERT_EQ(order.size(), pats.size());
    // The set drops repeats. If two patterns named the same partner it would be smaller than the
    // list, and some partner pattern would never be compared.
    std::set<int> used(order.begin(), order.end());
    EXPECT_EQ(used.size(), pats.size());
    for (std::size_t n = 0; n < pats.size(); ++n) {
      EXPECT_EQ(hx::trtranspose(pats[n]), part[static_cast<std::size_t>(order[n] - 1)]) << n + 1;
      // The five key points have to be enough to rebuild the whole pattern, so a table entry that
      // strays from the derivation in any other point fails here.
      EXPECT_EQ(hx::trderive(hx::trkeyof(pats[n])), pats[n]) << n + 1;
    }
    for (int c = 0; c < 7; ++c) {
      // Exchanging i and j exchanges the multipliers of p and q too; all seven codes are compared,
      // the mid sources 5-7 included.
      EXPECT_EQ(hx::trmult(g).a[c], hx::trmult(hx::trpartner(g)).b[c]);
      EXPECT_EQ(hx::trmult(g).b[c], hx::trmult(hx::trpartner(g)).a[c]);
    }
  }
  // The sizes are compared as one vector, so a failure shows all four together.
  EXPECT_EQ((std::vector<std::size_t>{hx::trpatterns(Trgen::g3a).size(), hx::trpatterns(Trgen::g3b).size(),
                                      hx::trpatterns(Trgen::g3c).size(), hx::trpatterns(Trgen::g3d).size()}),
            (std::vector<std::size_t>{13, 18, 20, 28}));
}

// The ranges decide how large a source must be: with multiplier 6 and highest offset 1, four cells
// reach position 6 x 4 + 1 = 25. An offset outside its range would address a position beyond the
// source.
TEST(Trpattern, OffsetRangesOfEachSourceAreTheWrittenOnes) {
  // Lowest and highest di, dj of codes 1, 2, 3, 4 in group 3; mid sources
  // 5, 7, 6 stay inside those of 1, 3, 4; group 4 exchanges them.
  const std::array<int, 4> want[4][4] = {
      {{-5, 1, -5, 1}, {-1, 1, -1, 1}, {-2, 0, -5, 1}, {-1, 1, -2, 0}},
      {{-5, 1, -7, 1}, {-1, 1, -3, 1}, {-2, 0, -7, 1}, {-1, 1, -4, 0}},
      {{-7, 1, -5, 1}, {-3, 1, -1, 1}, {-4, 0, -5, 1}, {-3, 1, -2, 0}},
      {{-7, 1, -7, 1}, {-3, 1, -3, 1}, {-4, 0, -7, 1}, {-3, 1, -4, 0}},
  };
  // Not in alphabetical order: exchanging i and j pairs 3b with 4c and 3c with 4b. Code 1 of 3b
  // has {-5, 1, -7, 1}, and code 1 of 4c has {-7, 1, -5, 1}.
  const Trgen g4of[4] = {Trgen::g4a, Trgen::g4c, Trgen::g4b, Trgen::g4d};
  // The mid source that goes with codes 1 to 4. Code 2 has none, and its 0 makes the loop skip the
  // containment check.
  const int mid[4] = {5, 0, 7, 6};
  for (int g = 0; g < 4; ++g)
    for (int c = 1; c <= 4; ++c) {
      const auto w = want[g][c - 1];
      EXPECT_EQ(hx::trpatrange(g3[g], c), w) << g << " code " << c;
      EXPECT_EQ(hx::trpatrange(g4of[g], c), (std::array<int, 4>{w[2], w[3], w[0], w[1]})) << g << " code " << c;
      if (mid[c - 1] == 0) continue;
      const auto m = hx::trpatrange(g3[g], mid[c - 1]);
      // A mid source may use fewer positions than the source it goes with, but none beyond it, so
      // only containment is asked for and not equality.
      EXPECT_TRUE(m[0] >= w[0] && m[1] <= w[1] && m[2] >= w[2] && m[3] <= w[3]) << g << " code " << c;
    }
}

// The place of a source's lattice point in a model of the transition: along
// each direction in fine steps (a cell F fine steps wide), the layer as the
// height (coarse side 0, fine side 3). A fine lattice has 2 steps per fine
// element, a coarse one 2 per coarse element; the inner layers' own ranges
// (3 or 5 positions per cell) span the cell's inner fine steps 1 .. F-1.
double along(int m, int mf, int mc, hxint idx) {
  // Widths of a cell in fine and in coarse elements. A cell of 3a has mf = 6 and mc = 2, so f = 3
  // and c = 1.
  const double f = mf / 2.0, c = mc / 2.0;
  if (m == mf) return static_cast<double>(idx - 1) / 2.0;
  // Scaled so that both lattices end at the same place: in 3a the coarse index 3 gives 1 x 3 / 1 =
  // 3, and so does the fine index 7.
  if (m == mc) return static_cast<double>(idx - 1) / 2.0 * f / c;
  // Rounding up finds the cell, leaving d between 1 - m and 0; this relies on idx being at least
  // 1. With m = 3 and f = 3, indices 1, 2, 3 lie at 1, 1.5, 2, and index 4 starts the next cell at
  // 4.
  const hxint p = (idx + m - 1) / m, d = idx - m * p;
  return static_cast<double>(p - 1) * f + f - 1.0 + static_cast<double>(d) / 2.0;
}
// Takes full indices, multiplier and cell included, not bare offsets. Codes 1 and 2 serve as the
// fine and the coarse reference in each direction, so a source may be fine along i and an inner
// layer along j.
std::array<double, 3> place(Trgen g, int code, hxint i, hxint j) {
  const hx::Trmult& mu = hx::trmult(g);
  return {along(mu.a[code - 1], mu.a[0], mu.a[1], i), along(mu.b[code - 1], mu.b[0], mu.b[1], j),
          static_cast<double>(hx::trlayer(code))};
}

// The squares of the top faces, and the face points among 21-24 whose faces
// lie on the sides of the cell, of every brick of a generator.
struct Brick {
  // sa and sb count from 1 in squares of the top source; sides lists face numbers in rising order
  // with single blanks, just as the test builds its string.
  int sa, sb;
  const char* sides;
};

// Checks where a brick sits in its cell, which the offsets alone do not show: the square of its
// top face, and which of its upright faces touch the cell's boundary.
TEST(Trpattern, TopSquaresAndCellSidesOfEveryBrick) {
  // Rows go by pattern number and blocks by the order of gens below; both are matched by position,
  // so a row moved or left out shifts all that follow.
  const std::vector<Brick> bricks[6] = {{
      {1, 1, "21 23"},
      {3, 1, "22 23"},
      {3, 3, "22 24"},
      {1, 3, "21 24"},
      {1, 1, "23"},
      {1, 3, "24"},
      {1, 2, "21"},
      {2, 1, "23"},
      {3, 2, "22"},
      {2, 3, "24"},
      {1, 1, "21 22"},
      {2, 2, ""},
      {1, 2, ""}
  }, {
      {1, 1, "21 23"},
      {3, 1, "22 23"},
      {3, 4, "22 24"},
      {1, 4, "21 24"},
      {1, 1, "23"},
      {1, 4, "24"},
      {1, 2, "21"},
      {1, 3, "21"},
      {2, 1, "23"},
      {3, 2, "22"},
      {3, 3, "22"},
      {2, 4, "24"},
      {1, 1, "21 22"},
      {1, 2, "21 22"},
      {2, 2, ""},
      {2, 3, ""},
      {1, 2, ""},
      {1, 3, ""}
  }, {
      {1, 1, "21 23"},
      {4, 1, "22 23"},
      {4, 3, "22 24"},
      {1, 3, "21 24"},
      {1, 1, "23"},
      {2, 1, "23"},
      {1, 3, "24"},
      {2, 3, "24"},
      {1, 2, "21"},
      {2, 1, "23"},
      {3, 1, "23"},
      {4, 2, "22"},
      {2, 3, "24"},
      {3, 3, "24"},
      {1, 1, "21"},
      {2, 1, "22"},
      {2, 2, ""},
      {3, 2, ""},
      {1, 2, ""},
      {2, 2, ""}
  }, {
      {1, 1, "21 23"},
      {4, 1, "22 23"},
      {4, 4, "22 24"},
      {1, 4, "21 24"},
      {1, 1, "23"},
      {2, 1, "23"},
      {1, 4, "24"},
      {2, 4, "24"},
      {1, 2, "21"},
      {1, 3, "21"},
      {2, 1, "23"},
      {3, 1, "23"},
      {4, 2, "22"},
      {4, 3, "22"},
      {2, 4, "24"},
      {3, 4, "24"},
      {1, 1, "21"},
      {1, 2, "21"},
      {2, 1, "22"},
      {2, 2, "22"},
      {2, 2, ""},
      {3, 2, ""},
      {2, 3, ""},
      {3, 3, ""},
      {1, 2, ""},
      {2, 2, ""},
      {1, 3, ""},
      {2, 3, ""}
  }, {
      {1, 1, "21 23"},
      {3, 1, "22 23"},
      {3, 3, "22 24"},
      {1, 3, "21 24"},
      {1, 1, "21"},
      {3, 1, "22"},
      {2, 1, "23"},
      {3, 2, "22"},
      {2, 3, "24"},
      {1, 2, "21"},
      {1, 1, "23 24"},
      {2, 2, ""},
      {2, 1, ""}
  }, {
      {1, 1, "21 23"},
      {3, 1, "22 23"},
      {3, 4, "22 24"},
      {1, 4, "21 24"},
      {1, 1, "21"},
      {1, 2, "21"},
      {3, 1, "22"},
      {3, 2, "22"},
      {2, 1, "23"},
      {3, 2, "22"},
      {3, 3, "22"},
      {2, 4, "24"},
      {1, 2, "21"},
      {1, 3, "21"},
      {1, 1, "23"},
      {1, 2, "24"},
      {2, 2, ""},
      {2, 3, ""},
      {2, 1, ""},
      {2, 2, ""}
  }};
  const Trgen gens[6] = {Trgen::g3a, Trgen::g3b, Trgen::g3c, Trgen::g3d, Trgen::g4a, Trgen::g4b};
  for (int g = 0; g < 6; ++g) {
    const auto pats = hx::trpatterns(gens[g]);
    ASSERT_EQ(pats.size(), bricks[g].size());
    const hx::Trmult& mu = hx::trmult(gens[g]);
    // The far sides of the first cell, in fine steps: 3 and 3 for 3a, 4 along i for 3c.
    const double fi = mu.a[0] / 2.0, fj = mu.b[0] / 2.0;
    for (std::size_t n = 0; n < pats.size(); ++n) {
      // Index 4 is point 5, the top corner with the lowest offsets, so it names the square of the
      // whole top face.
      const Trpoint top = pats[n][4];
      const auto r = hx::trpatrange(gens[g], top.code);
      // A square is two positions wide. With a range starting at -5, di = -5 gives square 1 and di
      // = -1 gives (-1 + 5) / 2 + 1 = 3.
      EXPECT_EQ((top.di - r[0]) / 2 + 1, bricks[g][n].sa) << g << " brick " << n + 1;
      EXPECT_EQ((top.dj - r[2]) / 2 + 1, bricks[g][n].sb) << g << " brick " << n + 1;
      std::string sides;
      for (int f = 0; f < 4; ++f) {
        // A face lies on a side only if all four of its corners do, so the flags start true and
        // one corner off the plane clears them for good.
        bool on[4] = {true, true, true, true};  // i-, i+, j-, j+
        for (const int c : hx::trfacecorners[f]) {
          const Trpoint q = pats[n][static_cast<std::size_t>(c - 1)];
          // The indices are those of cell p = q = 1, so its sides lie at 0 and at fi or fj. Exact
          // comparison works because the coordinates are multiples of one half, which a double
          // holds exactly.
          const auto x = place(gens[g], q.code, mu.a[q.code - 1] + q.di, mu.b[q.code - 1] + q.dj);
          on[0] = on[0] && x[0] == 0.0;
          on[1] = on[1] && x[0] == fi;
          on[2] = on[2] && x[1] == 0.0;
          on[3] = on[3] && x[1] == fj;
        }
        if (on[0] || on[1] || on[2] || on[3]) sides += (sides.empty() ? "" : " ") + std::to_string(21 + f);
      }
      EXPECT_EQ(sides, bricks[g][n].sides) << g << " brick " << n + 1;
    }
  }
}

// The trilinear map of corners x (standard order) at lattice position
// (a, b, c) in 0..2, and its Jacobian's determinant there.
std::array<double, 3> trilinear(const std::array<std::array<double, 3>, 8>& x, double a, double b, double c) {
  // Lattice positions 0, 1, 2 become 0, 1/2, 1, so a corner position picks out one corner and (1,
  // 1, 1) weighs all eight by 1/8.
  const double u = a / 2, v = b / 2, w = c / 2;
  // The order of the weights is the corner numbering: round the bottom face 1, 2, 3, 4, then the
  // same round at the top. Another order would turn or fold the brick.
  const double s[8] = {(1 - u) * (1 - v) * (1 - w), u * (1 - v) * (1 - w), u * v * (1 - w), (1 - u) * v * (1 - w),
                       (1 - u) * (1 - v) * w,       u * (1 - v) * w,       u * v * w,       (1 - u) * v * w};
  std::array<double, 3> out{};
  for (int n = 0; n < 8; ++n)
    for (int d = 0; d < 3; ++d) out[static_cast<std::size_t>(d)] += s[n] * x[static_cast<std::size_t>(n)][static_cast<std::size_t>(d)];
  return out;
}
double jacobian(const std::array<std::array<double, 3>, 8>& x, double a, double b, double c) {
  // The map is linear in each coordinate taken alone, so the central difference is exact but for
  // rounding, and h needs no tuning. At positions 0 and 2 it steps slightly outside the brick,
  // where the formula still holds.
  const double h = 1e-3;
  std::array<double, 3> col[3];
  for (int d = 0; d < 3; ++d) {
    const double da = d == 0 ? h : 0, db = d == 1 ? h : 0, dc = d == 2 ? h : 0;
    const auto p = trilinear(x, a + da, b + db, c + dc), m = trilinear(x, a - da, b - db, c - dc);
    for (int e = 0; e < 3; ++e) col[d][static_cast<std::size_t>(e)] = (p[static_cast<std::size_t>(e)] - m[static_cast<std::size_t>(e)]) / (2 * h);
  }
  // Derivatives are per lattice step, half an edge, so a unit cube gives 0.5 x 0.5 x 0.5 = 0.125
  // and not 1. The test uses the sign only.
  return col[0][0] * (col[1][1] * col[2][2] - col[1][2] * col[2][1]) -
         col[0][1] * (col[1][0] * col[2][2] - col[1][2] * col[2][0]) +
         col[0][2] * (col[1][0] * col[2][1] - col[1][1] * col[2][0]);
}

// The mirror or turn R of orientation code o in space, as the lattice map of
// the code: 2 (x, y, -z), 3 (x, z, y), 4 (x, z, -y), 5 (y, z, x), 6 (y, z, -x);
// the points of a brick are laid out by its inverse.
std::array<double, 3> unturn(int o, const std::array<double, 3>& p) {
  const double x = p[0], y = p[1], z = p[2];
  // For code 4, (1, 2, 3) goes to (1, -3, 2), which the code's map (x, z, -y) takes back to (1, 2,
  // 3). Codes 2, 3 and 6 reverse handedness, so the point list has to be reordered to keep the
  // volume positive; 4 and 5 are plain turns.
  switch (o) {
    case 2: return {x, y, -z};
    case 3: return {x, z, y};
    case 4: return {x, -z, y};
    case 5: return {z, x, y};
    case 6: return {-z, x, y};
    default: return p;
  }
}

// Two properties are tested: bricks naming the same source position must agree on where it is, or
// neighbours would not join, and each brick must keep its volume positive under all six
// orientation codes.
TEST(Trpattern, EveryBrickIsPositiveAndSharedConsistentlyInEachOrientation) {
  // An affine map of positive determinant over the model.
  auto affine = [](const std::array<double, 3>& p) {
    // The determinant is about 2.5, so signs of volume carry over. An affine map also keeps
    // midpoints, so edge, face and centre points remain the means of their corners, while the skew
    // keeps directions from being mistaken for one another.
    return std::array<double, 3>{2.0 * p[0] + 0.3 * p[1] - 0.2 * p[2] + 5.0, 0.1 * p[0] + 1.5 * p[1] + 0.4 * p[2] - 1.0,
                                 -0.2 * p[0] + 0.1 * p[1] + 0.9 * p[2] + 2.0};
  };
  for (const Trgen g : hx::trgens) {
    const auto pats = hx::trpatterns(g);
    const hx::Trmult& mu = hx::trmult(g);
    // Where each (code, i, j) lies, as the first brick that names it puts it.
    std::map<std::tuple<int, hxint, hxint>, std::array<double, 3>> shared;
    int bricks = 0;
    for (hxint q = 1; q <= 2; ++q)
      for (hxint p = 1; p <= 2; ++p)
        for (std::size_t n = 0; n < pats.size(); ++n) {
          hx::Trpatrec rec;
          // Elkind 3 is needed to have the face points 21-26 filled in, as the loops below read
          // all 26.
          hx::trpatsetup(g, static_cast<int>(n + 1), rec, p, q, 3);
          // Corners on their layers; edge and face points amid their corners.
          std::array<std::array<double, 3>, 27> x{};
          // Only corners are placed by the lattice; the other points are derived from them, so
          // that the check of layer points below compares two independent results.
          for (int k = 0; k < 8; ++k) x[static_cast<std::size_t>(k)] = place(g, static_cast<int>(rec.code[k]), rec.i[k], rec.j[k]);
          auto mean = [&](std::initializer_list<int> c) {
            std::array<double, 3> s{};
            for (const int k : c)
              for (int d = 0; d < 3; ++d) s[static_cast<std::size_t>(d)] += x[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(d)] / static_cast<double>(c.size());
            return s;
          };
          // The end points are numbered from 1, as mean expects; edge e gives point 9 + e, stored
          // at index 8 + e.
          for (int e = 0; e < 12; ++e) x[static_cast<std::size_t>(8 + e)] = mean({hx::tredgeends[e][0], hx::tredgeends[e][1]});
          for (int f = 0; f < 6; ++f) {
            const int* c = hx::trfacecorners[f];
            x[static_cast<std::size_t>(20 + f)] = mean({c[0], c[1], c[2], c[3]});
          }
          // The centre has no source position, so it takes part in the orientation check but not
          // in the sharing check.
          x[26] = mean({1, 2, 3, 4, 5, 6, 7, 8});
          for (int k = 0; k < 26; ++k) {
            const int code = static_cast<int>(rec.code[k]);
            // Codes 5 to 7 lie between layers and have no lattice of their own in this model; for
            // them only the sharing check below applies.
            if (code <= 4) {
              // A point of a layer lies where its lattice puts it.
              const auto at = place(g, code, rec.i[k], rec.j[k]);
              for (int d = 0; d < 3; ++d) EXPECT_NEAR(x[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)], at[static_cast<std::size_t>(d)], 1e-12) << k + 1;
            }
            const auto key = std::tuple{code, rec.i[k], rec.j[k]};
            // emplace keeps an entry that is already there and returns it with fresh false, so
            // later bricks are compared with the first. Two cells each way make this reach across
            // cell borders: code 1 index 7 of 3a is 6p + 1 in cell 1 and 6p - 5 in cell 2.
            const auto [it, fresh] = shared.emplace(key, x[static_cast<std::size_t>(k)]);
            for (int d = 0; d < 3 && !fresh; ++d)
              EXPECT_NEAR(it->second[static_cast<std::size_t>(d)], x[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)], 1e-12)
                  << "pattern " << n + 1 << " point " << k + 1 << " of cell " << p << "," << q;
          }
          for (int o = 1; o <= 6; ++o) {
            // The brick laid out turned back, its list turned by the code.
            hx::Trpointlist in{}, out{};
            // Each place receives its own point number, so the reordered list tells which point
            // went where. Places 21 and 22 stay 0: points 21 to 27 go two further on, to places 23
            // to 29.
            for (int k = 1; k <= 27; ++k) in[static_cast<std::size_t>(k <= 20 ? k - 1 : k + 1)] = k;
            std::array<std::int64_t, 27> corners{};
            ASSERT_TRUE(hx::trcellperm(hx::trstdlattice, in, out, o, corners));
            // slot counts from 1. The number found in it selects the brick's point, which is
            // turned back by the code's inverse and then skewed.
            auto pos = [&](int slot) { return affine(unturn(o, x[static_cast<std::size_t>(out[static_cast<std::size_t>(slot - 1)] - 1)])); };
            std::array<std::array<double, 3>, 8> c8{};
            for (int k = 0; k < 8; ++k) c8[static_cast<std::size_t>(k)] = pos(k + 1);
            for (int k = 1; k <= 27; ++k) {
              const auto s = static_cast<std::size_t>(k - 1);
              const double a = hx::trstdlattice.a[s], b = hx::trstdlattice.b[s], c = hx::trstdlattice.c[s];
              // Tested at all 27 lattice points, since a brick can be sound at its centre and
              // still be folded at a corner.
              EXPECT_GT(jacobian(c8, a, b, c), 1e-9) << "pattern " << n + 1 << " code " << o << " at point " << k;
              // The point in a place must lie where the map of the reordered corners puts that
              // place. This catches edge, face or centre points that were not moved along with
              // their corners.
              const auto want = trilinear(c8, a, b, c), got = pos(k <= 20 ? k : k + 2);
              for (int d = 0; d < 3; ++d) EXPECT_NEAR(got[static_cast<std::size_t>(d)], want[static_cast<std::size_t>(d)], 1e-9) << "pattern " << n + 1 << " code " << o << " point " << k;
            }
          }
          ++bricks;
        }
    // Four cells times the number of patterns, 52 for the 13 of 3a; shows that the loops visited
    // every brick.
    EXPECT_EQ(bricks, 4 * static_cast<int>(pats.size()));
    (void)mu;
  }
}

}  // namespace trpatterntest
