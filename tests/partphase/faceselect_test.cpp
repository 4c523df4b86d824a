// The face selection helpers: corner orders, the face renumbering by the
// element orientation code against the element nodes' positions, and the
// elements on both sides of a face from an element map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "partphase/endsteps/faceselect.h"
#include "partphase/endsteps/orientremap.h"

namespace {

using namespace hx;

constexpr hxint ni = 5, nj = 5, nk = 5;

// An index-space array whose word at (i, j, k) is 100 i + 10 j + k.
std::vector<std::int64_t> coded() {
  std::vector<std::int64_t> a(ni * nj * nk);
  for (hxint k = 1; k <= nk; ++k)
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) a[(i - 1) + ni * ((j - 1) + nj * (k - 1))] = 100 * i + 10 * j + k;
  return a;
}

TEST(Faceselect, CornerOrdersFollowTheCycleFromTheNormal) {
  const auto a = coded();
  struct Case {
    hxint di, dj, dk;
    hxint want[4];
  } cases[] = {
      {0, 1, 1, {222, 232, 233, 223}},  // constant i: j first, then k
      {1, 0, 1, {222, 223, 323, 322}},  // constant j: k first, then i
      {1, 1, 0, {222, 322, 332, 232}},  // constant k: i first, then j
      {1, 1, 1, {222, 322, 332, 232}},  // no offset 0: taken as constant k
  };
  for (const Case& c : cases) {
    hxint w[4];
    face4words(2, 2, 2, c.di, c.dj, c.dk, a.data(), ni, nj, w);
    for (int q = 0; q < 4; ++q) EXPECT_EQ(w[q], c.want[q]) << c.di << c.dj << c.dk << " corner " << q + 1;
  }
}

TEST(Faceselect, QuadraticFaceHasMidNodesAndACentreOnlyWhenTriquadratic) {
  const auto a = coded();
  hxint w[9];
  face8words(1, 1, 1, 1, 0, 1, a.data(), ni, nj, 1, w);
  const hxint want[9] = {111, 113, 313, 311, 112, 213, 312, 211, 0};
  for (int q = 0; q < 9; ++q) EXPECT_EQ(w[q], want[q]) << q + 1;
  face8words(1, 1, 1, 1, 0, 1, a.data(), ni, nj, 3, w);
  EXPECT_EQ(w[8], 212);
}

// The cell sides of a solid element's local faces 1-6 and the element's own
// faces by its nodes 1-8.
bool onside(hxint f, const hxint off[3]) {
  switch (f) {
    case 1: return off[2] == 0;
    case 2: return off[1] == 0;
    case 3: return off[0] == 2;
    case 4: return off[1] == 2;
    case 5: return off[0] == 0;
    default: return off[2] == 2;
  }
}
const std::set<int> elemface[6] = {{1, 2, 3, 4}, {1, 2, 6, 5}, {2, 3, 7, 6},
                                   {3, 4, 8, 7}, {1, 4, 8, 5}, {5, 6, 7, 8}};

TEST(Faceselect, RenumberingTableAgreesWithTheNodePositionsOfEachCode) {
  const Nodepositions& pos = nodepositions();
  for (hxint u = 1; u <= 6; ++u)
    for (hxint f = 1; f <= 6; ++f) {
      std::set<int> nodes;
      for (int n = 1; n <= 8; ++n) {
        hxint off[3];
        patternoffset(pos[u - 1][n - 1], off);
        if (onside(f, off)) nodes.insert(n);
      }
      const hxint g = orfacetab(u, f);
      ASSERT_GE(g, 1);
      EXPECT_EQ(nodes, elemface[g - 1]) << "code " << u << " side " << f;
    }
  EXPECT_EQ(orfacetab(0, 4), 4);
  EXPECT_EQ(orfacetab(7, 4), 4);
}

struct Map {
  std::vector<std::int64_t> s[3];
  Map() {
    for (auto& v : s) v.assign(ni * nj * nk, 0);
  }
  void put(int sect, hxint i, hxint j, hxint k, hxint w) {
    s[sect][(i - 1) + ni * ((j - 1) + nj * (k - 1))] = w;
  }
  Elemmap view() const { return {{s[0].data(), s[1].data(), s[2].data()}, ni, nj}; }
};

TEST(Faceselect, ElementsOnBothSidesOfAFace) {
  Map m;
  m.put(0, 2, 2, 2, 7);  // the cell above the faces at (2, 2, 2)
  m.put(0, 1, 2, 2, 6);  // below in i
  m.put(0, 2, 2, 1, 5);  // below in k
  m.put(2, 3, 3, 3, -9);  // a shell of constant k
  m.put(0, 3, 3, 3, 4);   // a brick above the shell's plane
  m.put(0, 4, 2, 3, 8);   // a brick of a cell outside the block
  const hxint box[6] = {1, 1, 1, 4, 4, 3};
  const Elemmap v = m.view();
  struct Case {
    hxint i, j, k, di, dj, dk, orient;
    double handed;
    Faceelems want;
  } cases[] = {
      {2, 2, 2, 0, 1, 1, 0, 1.0, {7, 5, 6, 3}},   // between two bricks in i
      {2, 2, 2, 1, 1, 0, 0, 1.0, {7, 1, 5, 6}},   // between two bricks in k
      {2, 2, 2, 1, 0, 1, 0, 1.0, {7, 2, 0, 1}},   // nothing below in j
      {2, 2, 2, 1, 1, 0, 3, 1.0, {7, 6, 5, 1}},   // code 3: 1 -> 6, 6 -> 1
      {2, 2, 2, 1, 1, 0, 3, -1.0, {7, 1, 5, 6}},  // ... and swapped back
      {4, 2, 2, 0, 1, 1, 0, 1.0, {0, 1, 0, 1}},   // on the block's upper i bound
      {3, 3, 3, 1, 1, 0, 0, 1.0, {-9, 1, 0, 1}},  // the top of the block: its shell
      {3, 3, 3, 0, 1, 1, 0, 1.0, {4, 5, 0, 1}},   // only a brick above in i
      {4, 2, 3, 0, 1, 1, 0, 1.0, {0, 1, 0, 1}},   // constant i fall-back: no brick taken
      {2, 2, 2, 1, 1, 1, 0, 1.0, {0, 1, 0, 1}},   // no offset 0
  };
  for (const Case& c : cases) {
    const Faceelems fe = faceelems(v, box, c.i, c.j, c.k, c.di, c.dj, c.dk, c.orient, 1, c.handed);
    EXPECT_EQ(fe.e1, c.want.e1) << c.i << c.j << c.k << " " << c.di << c.dj << c.dk << " " << c.orient;
    EXPECT_EQ(fe.f1, c.want.f1) << c.i << c.j << c.k << " " << c.di << c.dj << c.dk << " " << c.orient;
    EXPECT_EQ(fe.e2, c.want.e2) << c.i << c.j << c.k << " " << c.di << c.dj << c.dk << " " << c.orient;
    EXPECT_EQ(fe.f2, c.want.f2) << c.i << c.j << c.k << " " << c.di << c.dj << c.dk << " " << c.orient;
  }
}

TEST(Faceselect, KFaceFlipTurnsTheFaceOfAnInvertedCell) {
  Map m;
  m.put(0, 1, 1, 1, 1);
  m.put(0, 1, 1, 2, 2);
  std::vector<double> x(ni * nj * nk), y(x.size()), z(x.size());
  for (hxint k = 1; k <= nk; ++k)
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) {
        const auto p = static_cast<std::size_t>((i - 1) + ni * ((j - 1) + nj * (k - 1)));
        x[p] = double(i);
        y[p] = double(j);
        // The layer k = 3 lies under k = 2, so the upper cell is inverted.
        z[p] = k == 3 ? 1.5 : double(k);
      }
  const Realarr xyz[3] = {x.data(), y.data(), z.data()};
  const hxint box[6] = {1, 1, 1, 2, 2, 3};
  Faceelems fe = faceelems(m.view(), box, 1, 1, 2, 1, 1, 0, 0, 1, 1.0);
  ASSERT_EQ(fe.e1, 2);
  ASSERT_EQ(fe.e2, 1);
  kfaceflip(m.view(), xyz, 1, 1, 1, 2, nk, fe);
  EXPECT_EQ(fe.f1, 6) << "the inverted upper cell knows the face as its top";
  EXPECT_EQ(fe.f2, 6) << "the lower cell keeps its top";
}

}  // namespace
