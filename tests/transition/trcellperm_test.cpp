// The orientation of a 27-point transition element: the table against its
// mapping rule, the listed cases of codes 1, 2 and 5, a bijection for every
// code, in place as out of place, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "tests/support/session.h"
#include "transition/patterns/trcellperm.h"

namespace trcellpermtest {

using hx::Trpointlist;

// Slot words 100 + slot, so that every word tells where it came from.
Trpointlist numbered() {
  Trpointlist l{};
  for (int s = 0; s < 29; ++s) l[static_cast<std::size_t>(s)] = 101 + s;
  return l;
}
int slotof(int point) { return point <= 20 ? point : point + 2; }

TEST(Trcellperm, TableIsTheMappingOfEachCode) {
  const hx::Trlattice& lat = hx::trstdlattice;
  for (int o = 1; o <= 6; ++o)
    for (int c = 0; c < 3; ++c)
      for (int b = 0; b < 3; ++b)
        for (int a = 0; a < 3; ++a) {
          const int mapped[6][3] = {{a, b, c}, {a, b, 2 - c}, {a, c, b}, {a, c, 2 - b}, {b, c, a}, {b, c, 2 - a}};
          const int* m = mapped[o - 1];
          int point = 0;
          for (int k = 0; k < 27; ++k)
            if (lat.a[k] == m[0] && lat.b[k] == m[1] && lat.c[k] == m[2]) point = k + 1;
          EXPECT_EQ(hx::trpermtab[o - 1][a + 3 * b + 9 * c], slotof(point)) << o << " " << a << b << c;
        }
}

TEST(Trcellperm, CodesMoveTheListedPointsAndEveryCodeIsABijection) {
  const Trpointlist in = numbered();
  std::array<std::int64_t, 27> corners{};
  for (int o = 1; o <= 6; ++o) {
    Trpointlist out{};
    ASSERT_TRUE(hx::trcellperm(hx::trstdlattice, in, out, o, corners));
    std::set<std::int64_t> words(out.begin(), out.end());
    EXPECT_EQ(words.size(), 29u) << o;
    EXPECT_EQ(out[20], in[20]);
    EXPECT_EQ(out[21], in[21]);
    EXPECT_EQ(corners[0], out[0]);
    EXPECT_EQ(corners[20], out[22]);
    // The same list as input and output gives the same result.
    Trpointlist same = in;
    std::array<std::int64_t, 27> c2{};
    ASSERT_TRUE(hx::trcellperm(hx::trstdlattice, same, same, o, c2));
    EXPECT_EQ(same, out) << o;
    EXPECT_EQ(c2, corners);
    if (o == 1) {
      EXPECT_EQ(out, in);
    }
    if (o == 2) {
      // Corners 1-4 with 5-8, edges 9-12 with 13-16, faces 25 and 26;
      // vertical edges, side faces and the centre stay.
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(out[static_cast<std::size_t>(k - 1)], in[static_cast<std::size_t>(k + 3)]);
        EXPECT_EQ(out[static_cast<std::size_t>(k + 7)], in[static_cast<std::size_t>(k + 11)]);
      }
      EXPECT_EQ(out[26], in[27]);
      EXPECT_EQ(out[27], in[26]);
      for (const int s : {17, 18, 19, 20, 23, 24, 25, 26, 29})
        EXPECT_EQ(out[static_cast<std::size_t>(s - 1)], in[static_cast<std::size_t>(s - 1)]) << s;
    }
    if (o == 5) {
      EXPECT_EQ(out[1], in[4]);  // point 2 takes point 5's word
      EXPECT_EQ(out[4], in[3]);  // point 5 point 4's
    }
  }
}

TEST(Trcellperm, RefusesCodesOutOfRangeAndTheLinearLattice) {
  const Trpointlist in = numbered();
  hx::Trlattice linear{};
  for (int k = 0; k < 8; ++k) {
    linear.a[k] = hx::trstdlattice.a[k] / 2;
    linear.b[k] = hx::trstdlattice.b[k] / 2;
    linear.c[k] = hx::trstdlattice.c[k] / 2;
  }
  struct Case {
    const hx::Trlattice* lat;
    hx::hxint code;
    const char* says;
  };
  const Case cases[] = {{&hx::trstdlattice, 0, "orientation 0 out of range"},
                        {&hx::trstdlattice, 7, "orientation 7 out of range"},
                        {&linear, 1, "orientation 1 without the 27-point lattice"}};
  for (const Case& c : cases) {
    Trpointlist out{};
    std::array<std::int64_t, 27> corners{};
    bool ok = true;
    hxtest::Session s;
    s.run("", [&] { ok = hx::trcellperm(*c.lat, in, out, c.code, corners); });
    EXPECT_FALSE(ok);
    EXPECT_NE(s.out.find(c.says), std::string::npos) << s.out;
    EXPECT_EQ(out, Trpointlist{});
    EXPECT_EQ(corners, (std::array<std::int64_t, 27>{}));
  }
}

}  // namespace trcellpermtest
