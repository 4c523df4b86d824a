// The preparation of a volume transition: which node words a coarsened face
// gives up (linear, quadratic, triquadratic), the face set on the master
// grid with its index coordinates, and the words given back whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "transition/driver/trprepare.h"

namespace trpreparetest {

using hx::hxint;

// The context of a grid with node step, element mode and coordinate kind.
hx::Trcontext context(const hx::Nodegrid& g, hxint step, hxint mode, hxint kind) {
  hx::Trcontext c{.grid = g, .svc = {}};
  c.nodestep = step;
  c.elemmode = mode;
  c.coordkind = kind;
  return c;
}

// A part's node arrays, every node word -1 (a node not numbered yet) but
// those given.
struct Part {
  hxint ni, nj, nk;
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Part(hxint a, hxint b, hxint c) : ni(a), nj(b), nk(c) {
    const auto n = static_cast<std::size_t>(a * b * c);
    x.assign(n, 0.0);
    y.assign(n, 0.0);
    z.assign(n, 0.0);
    w.assign(n, -1);
    for (hxint k = 1; k <= c; ++k)
      for (hxint j = 1; j <= b; ++j)
        for (hxint i = 1; i <= a; ++i) {
          const auto p = static_cast<std::size_t>(i - 1 + a * (j - 1 + b * (k - 1)));
          x[p] = static_cast<double>(i);
          y[p] = static_cast<double>(j);
          z[p] = static_cast<double>(k);
        }
  }
  hx::Nodegrid grid() { return hx::Nodegrid{{x.data(), y.data(), z.data()}, w.data(), ni, nj, nk}; }
  std::int64_t& at(hxint i, hxint j, hxint k) {
    return w[static_cast<std::size_t>(i - 1 + ni * (j - 1 + nj * (k - 1)))];
  }
  // The positions whose word is the unset one, as (i, j, k).
  std::set<std::tuple<hxint, hxint, hxint>> unset() {
    std::set<std::tuple<hxint, hxint, hxint>> out;
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i)
          if (at(i, j, k) == hx::unsetnode) out.emplace(i, j, k);
    return out;
  }
};

// A record on the low face of constant direction c of the whole part.
hx::Trstate lowface(const Part& p, int c, hxint m1, hxint m2) {
  hx::Trstate s;
  const hxint box[6] = {1, 1, 1, p.ni, p.nj, p.nk};
  for (int d = 0; d < 6; ++d) s.trreg[d] = s.trblock[d] = box[d];
  s.trreg[c + 3] = 1;
  s.constdir = c;
  s.faceidx = 1;
  s.lowside = true;
  s.mastn1 = m1;
  s.mastn2 = m2;
  return s;
}

TEST(Trprepare, ACoarsenedFaceGivesUpItsNodesBetweenTheMasters) {
  // A constant-i face of 9 nodes along j (4 along k) on a master of 5: ratio 2 along j.
  {
    Part p(3, 9, 4);
    p.at(1, 4, 2) = 7;  // a numbered node keeps its word
    auto s = lowface(p, 0, 5, 4);
    s.bratio[1] = 2;
    const hxint box[6] = {1, 1, 1, 3, 9, 4};
    const auto prep = hx::trprepare(context(p.grid(), 1, 1, 1), s, box);
    std::set<std::tuple<hxint, hxint, hxint>> want;
    for (hxint k = 1; k <= 4; ++k)
      for (const hxint j : {2, 4, 6, 8})
        if (!(j == 4 && k == 2)) want.emplace(1, j, k);
    EXPECT_EQ(p.unset(), want);
    EXPECT_EQ(p.at(1, 4, 2), 7);
    // The face set: every second face node along j, on the master grid of 5 x 4.
    EXPECT_EQ(prep.kind, 1);
    ASSERT_EQ(prep.la, 20);
    const hxint jw = 1 + 5 * prep.la;  // the j words of the face set
    EXPECT_DOUBLE_EQ(hx::trreal(prep.scratch[static_cast<std::size_t>(jw - 1 + 1)]), 3.0);
    EXPECT_DOUBLE_EQ(hx::trreal(prep.scratch[static_cast<std::size_t>(prep.facestart[1] - 1 + 4)]), 9.0);
    hx::trunmark(context(p.grid(), 1, 1, 1), prep);
    EXPECT_TRUE(p.unset().empty());
  }
  // The same with quadratic elements: 17 along j on a master of 9, 5 along k.
  {
    Part p(5, 17, 5);
    auto s = lowface(p, 0, 9, 5);
    s.bratio[1] = 2;
    const hxint box[6] = {1, 1, 1, 5, 17, 5};
    hx::trprepare(context(p.grid(), 2, 1, 1), s, box);
    const auto got = p.unset();
    for (hxint k = 1; k <= 5; ++k)
      for (hxint j = 1; j <= 17; ++j) {
        const bool face = (j - 1) % 2 != 0, mid = (j - 1) % 4 == 2;
        EXPECT_EQ(got.count({1, j, k}), face || (mid && (k - 1) % 2 != 0) ? 1u : 0u) << j << " " << k;
        EXPECT_EQ(got.count({2, j, k}), mid ? 1u : 0u) << j << " " << k;
      }
  }
  // Triquadratic, block face finer by 3 along i on a constant-k face, i 1..13.
  {
    Part p(13, 3, 5);
    auto s = lowface(p, 2, 5, 3);
    s.bratio[0] = 3;
    const hxint box[6] = {1, 1, 1, 13, 3, 5};
    hx::trprepare(context(p.grid(), 2, 3, 1), s, box);
    std::set<std::tuple<hxint, hxint, hxint>> want;
    for (const hxint k : {1, 2})
      for (hxint j = 1; j <= 3; ++j)
        for (const hxint i : {2, 3, 5, 6, 8, 9, 11, 12}) want.emplace(i, j, k);
    EXPECT_EQ(p.unset(), want);
  }
}

TEST(Trprepare, ARefinedFaceMarksNothingAndFillsItsIndexCoordinates) {
  // A constant-k face of 3 nodes along i under a master of 7: ratio 3 on the master side.
  Part p(3, 2, 3);
  auto s = lowface(p, 2, 7, 2);
  s.mratio[0] = 3;
  const hxint box[6] = {1, 1, 1, 3, 2, 3};
  for (const hxint mode : {1, 3}) {
    const auto prep = hx::trprepare(context(p.grid(), mode == 3 ? 2 : 1, mode, 1), s, box);
    EXPECT_TRUE(p.unset().empty());
    EXPECT_EQ(prep.kind, 2);
    ASSERT_EQ(prep.la, 14);
    // The i words of the first master row: 1, 1 1/3, 1 2/3, 2, ... 3; x only every third.
    const hxint iw = 1 + 4 * prep.la;
    for (hxint r = 0; r < 7; ++r)
      EXPECT_DOUBLE_EQ(hx::trreal(prep.scratch[static_cast<std::size_t>(iw - 1 + r)]),
                       1.0 + static_cast<double>(r) / 3.0)
          << r;
    EXPECT_DOUBLE_EQ(hx::trreal(prep.scratch[3]), 2.0);
    EXPECT_EQ(prep.scratch[1], 0);
  }
}

}  // namespace trpreparetest
