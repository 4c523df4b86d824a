// The nodes that a position given to a node reaches across the same-part
// interfaces of a 3 x 3 x 3 part (x = i - 1, y = j - 1, z = k - 1): the
// corners of the other side, carried by the two transformations, and the
// images of images, each node once.
#include "partphase/interfaces/bbimages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/workspace.h"
#include "meshgen/interp/nodegrid.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A side: list 24 (a first side) or 49 (a second side naming the first by
// its command number), its reduced box, interface, translation, matrix and
// orientation code.
struct Sidespec {
  hxint list;
  std::array<hxint, 6> box;
  hxint iface, masterseq;
  std::array<double, 3> t;
  std::array<double, 9> M;
  hxint orient;
};
constexpr std::array<double, 9> ident = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// (x, y, z) to (z, y, x): a face of constant k turned onto one of constant i.
constexpr std::array<double, 9> swapxz = {0, 0, 1, 0, 1, 0, 1, 0, 0};

// The 3 x 3 x 3 nodes of the unit lattice: node (i, j, k) at (i - 1, j - 1,
// k - 1), no node numbered.
struct Unitgrid {
  std::vector<double> x = std::vector<double>(27), y = std::vector<double>(27), z = std::vector<double>(27);
  std::vector<std::int64_t> w = std::vector<std::int64_t>(27, -1);
  Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), 3, 3, 3};
  Unitgrid() {
    for (hxint k = 1; k <= 3; ++k)
      for (hxint j = 1; j <= 3; ++j)
        for (hxint i = 1; i <= 3; ++i) {
          g.set(0, g.at(i, j, k), static_cast<double>(i - 1));
          g.set(1, g.at(i, j, k), static_cast<double>(j - 1));
          g.set(2, g.at(i, j, k), static_cast<double>(k - 1));
        }
  }
  Unitgrid(const Unitgrid&) = delete;
  Unitgrid& operator=(const Unitgrid&) = delete;
};

struct Imagecase {
  const char* what;
  std::vector<hxint> lists;  // the reduced index list of every direction
  std::vector<Sidespec> sides;
  std::array<hxint, 6> region;
  std::vector<std::array<double, 6>> reached;  // i, j, k and x, y, z, in any order
};

const Imagecase imagecases[] = {
    {"a node on a first side that is no corner",
     {1, 2, 3},
     {{24, {1, 1, 1, 1, 3, 3}, 1, 0, {0, 0, 0}, ident, 0},
      {49, {3, 1, 1, 3, 3, 3}, 1, 1, {-2, 0, 0}, ident, 0}},
     {1, 2, 2, 1, 2, 2},
     {}},
    // The image of (0, 0, 0) is -ts.
    {"a pair of single nodes",
     {1, 2, 3},
     {{24, {1, 1, 1, 1, 1, 1}, 1, 0, {0, 0, 0}, ident, 0},
      {49, {2, 2, 2, 2, 2, 2}, 1, 1, {-1, -1, -1}, ident, 0}},
     {1, 1, 1, 1, 1, 1},
     {{1, 1, 1, 0, 0, 0}, {2, 2, 2, 1, 1, 1}}},
    // Code 4 pairs the first side's corner 1 with corner 2 of the second,
    // (j2, k1) on a face of constant i, whatever the distances say.
    {"an orientation given with the interface",
     {1, 3},
     {{24, {1, 1, 1, 1, 2, 2}, 1, 0, {0, 0, 0}, ident, 0},
      {49, {2, 1, 1, 2, 2, 2}, 1, 1, {-2, 0, 0}, ident, 4}},
     {1, 1, 1, 1, 1, 1},
     {{1, 1, 1, 0, 0, 0}, {2, 2, 1, 2, 0, 0}}},
    // The face k = 3 over i 2..3, j 1..2 turned onto the face i = 1 over
    // j 1..2, k 1..2: (x, y, 2) goes to (0, y, x - 1), code 2 (transposed);
    // the first side's corner 2 (j2, k1) goes to the second side's corner
    // 4 (i1, j2), (0, 1, 0) to (1, 1, 2).
    {"a face turned a quarter onto its partner",
     {1, 2, 3},
     {{24, {1, 1, 1, 1, 2, 2}, 1, 0, {0, 0, 0}, ident, 0},
      {49, {2, 1, 3, 3, 2, 3}, 1, 1, {-2, 0, -1}, swapxz, 0}},
     {1, 2, 1, 1, 2, 1},
     {{1, 2, 1, 0, 1, 0}, {2, 2, 3, 1, 1, 2}}},
    // Interface 1 ties i = 3 to i = 1, interface 2 j = 3 to j = 1: the
    // corner (1, 1, 1) reaches (3, 1, 1) and (1, 3, 1) directly and
    // (3, 3, 1) through either of them, once.
    {"a corner of two pairs",
     {1, 2, 3},
     {{24, {1, 1, 1, 1, 3, 3}, 1, 0, {0, 0, 0}, ident, 0},
      {49, {3, 1, 1, 3, 3, 3}, 1, 1, {-2, 0, 0}, ident, 0},
      {24, {1, 1, 1, 3, 1, 3}, 2, 0, {0, 0, 0}, ident, 0},
      {49, {1, 3, 1, 3, 3, 3}, 2, 3, {0, -2, 0}, ident, 0}},
     {1, 1, 1, 1, 1, 1},
     {{1, 1, 1, 0, 0, 0}, {3, 1, 1, 2, 0, 0}, {1, 3, 1, 0, 2, 0}, {3, 3, 1, 2, 2, 0}}},
};

void recordside(const Sidespec& s) {
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  for (int w = 0; w < 6; ++w) part::precbuf[w] = s.box[static_cast<std::size_t>(w)];
  pbset(Bbw::iface, s.iface);
  if (s.list == 49) pbset(Bbpairw::masterseq, s.masterseq);
  else pbset(Bbw::side, 1);
  for (int w = 0; w < 3; ++w) pbset(Bbw::shift + w, s.t[static_cast<std::size_t>(w)]);
  for (int w = 0; w < 9; ++w) pbset(Bbw::matrix + w, s.M[static_cast<std::size_t>(w)]);
  pbset(Bbw::mapflag, s.orient);
  precregion(Regform::box);
  precadd(hxtest::list(s.list), s.list == 49 ? Bbpairw::words : Bbw::words);
}

TEST(Bbimages, NodesReachedAcrossSamePartPairs) {
  for (const Imagecase& c : imagecases) {
    ASSERT_TRUE(wainit(100000));
    hxtest::setpartlists(c.lists, c.lists, c.lists);
    hxtest::emptystore();
    for (const Sidespec& s : c.sides) recordside(s);
    const Unitgrid u;
    const Nodegrid& g = u.g;
    bool ambiguous = true;
    const hxint region[6] = {c.region[0], c.region[1], c.region[2],
                             c.region[3], c.region[4], c.region[5]};
    const std::vector<Bbimage> got = bbnodeimages(region, g, ambiguous);
    EXPECT_FALSE(ambiguous) << c.what;
    ASSERT_EQ(got.size(), c.reached.size()) << c.what;
    if (!got.empty()) {
      EXPECT_EQ(got[0].i, c.region[0]) << c.what << ": the command's node first";
      EXPECT_EQ(got[0].j, c.region[1]) << c.what;
      EXPECT_EQ(got[0].k, c.region[2]) << c.what;
    }
    for (const auto& e : c.reached) {
      const auto hit = std::find_if(got.begin(), got.end(), [&](const Bbimage& b) {
        return b.i == static_cast<hxint>(e[0]) && b.j == static_cast<hxint>(e[1]) &&
               b.k == static_cast<hxint>(e[2]);
      });
      ASSERT_NE(hit, got.end()) << c.what << ": node " << e[0] << " " << e[1] << " " << e[2];
      for (int d = 0; d < 3; ++d)
        EXPECT_NEAR(hit->p[d], e[static_cast<std::size_t>(3 + d)], 1e-12) << c.what << " coordinate " << d;
    }
  }
}

// Two corners placed so that the summed distances of two orientations are
// close: the choice is reported as weak.
TEST(Bbimages, CloseOrientationsAreWeak) {
  ASSERT_TRUE(wainit(100000));
  const std::vector<hxint> l = {1, 3};
  hxtest::setpartlists(l, l, l);
  hxtest::emptystore();
  // The second side (i = 3) carried onto the first (i = 1) by a quarter
  // turn about x that leaves every pairing of corners at almost the same
  // summed distance: its corners sit round the first face's centre turned
  // by 45 degrees.
  const double c = 0.7071067811865476;
  recordside({24, {1, 1, 1, 1, 2, 2}, 1, 0, {0, 0, 0}, ident, 0});
  // M turns (y, z) by 45 degrees about (1, 1); t brings x = 2 to 0.
  recordside({49, {2, 1, 1, 2, 2, 2}, 1, 1, {-2, 1 - c * 1 + c * 1, 1 - c * 1 - c * 1},
              {1, 0, 0, 0, c, -c, 0, c, c}, 0});
  const Unitgrid u;
  const Nodegrid& g = u.g;
  bool ambiguous = false;
  const hxint region[6] = {1, 1, 1, 1, 1, 1};
  const std::vector<Bbimage> got = bbnodeimages(region, g, ambiguous);
  EXPECT_EQ(got.size(), 2U);
  EXPECT_TRUE(ambiguous);
}

}  // namespace
