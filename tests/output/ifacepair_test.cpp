// The slave faces of an interface paired with their master faces: twin
// meshes of coincident nodes pair face with face and corner with corner
// whatever corner a slave face starts at and whichever way it runs, and
// stay master first; a slave side behind the master side is turned to the
// front; a slave face far outside the master nodes' grid still finds the
// nearest master face; empty sides give no pairs.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "output/ifacepair.h"

namespace {

using namespace hx;

// A 2 x 2 grid of unit faces in the plane z = z0, its nodes numbered from
// first, i fastest; the faces counter-clockwise seen from +z.
struct Sheet {
  std::vector<double>& x;
  std::vector<double>& y;
  std::vector<double>& z;
  hxint first = 0;
  Sheet(std::vector<double>& x_, std::vector<double>& y_, std::vector<double>& z_, double z0, double dx = 0.0)
      : x(x_), y(y_), z(z_), first(static_cast<hxint>(x_.size()) + 1) {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) x.push_back(i + dx), y.push_back(j), z.push_back(z0);
  }
  hxint node(int i, int j) const { return first + i + 3 * j; }
  Iface4 face(int i, int j) const { return {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)}; }
};

// Face f turned to start at corner s, run backwards when rev.
Iface4 turned(Iface4 f, int s, bool rev) {
  Iface4 t{};
  for (int k = 0; k < 4; ++k) t[static_cast<std::size_t>(k)] = f[static_cast<std::size_t>((rev ? s - k + 4 : s + k) % 4)];
  return t;
}

TEST(Ifacepair, TwinSheetsPairCornerWithCorner) {
  std::vector<double> x, y, z;
  const Sheet m(x, y, z, 0.0), s(x, y, z, 0.0);
  std::vector<Iface4> master, slave;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) master.push_back(m.face(i, j));
  // The slave faces in another order, each turned and run both ways.
  const int at[4][2] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
  for (int f = 0; f < 4; ++f) slave.push_back(turned(s.face(at[f][0], at[f][1]), f, f % 2 == 1));
  const auto pairs = ifacepair(x.data(), y.data(), z.data(), static_cast<hxint>(x.size()), master, slave);
  ASSERT_EQ(pairs.size(), 4u);
  for (int f = 0; f < 4; ++f) {
    const Iface4 want = m.face(at[f][0], at[f][1]);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(pairs[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k)]) << f;
      // The twin of master corner k: the same place, nine numbers on.
      EXPECT_EQ(pairs[static_cast<std::size_t>(f)][static_cast<std::size_t>(4 + k)], want[static_cast<std::size_t>(k)] + 9) << f;
    }
  }
}

TEST(Ifacepair, TheSecondFaceLiesInFrontOfTheFirst) {
  struct Case {
    double slavez;
    bool swapped;
  };
  for (const Case c : {Case{0.1, false}, Case{-0.1, true}}) {
    std::vector<double> x, y, z;
    const Sheet m(x, y, z, 0.0), s(x, y, z, c.slavez);
    const std::vector<Iface4> master{m.face(0, 0)}, slave{s.face(0, 0)};
    const auto pairs = ifacepair(x.data(), y.data(), z.data(), static_cast<hxint>(x.size()), master, slave);
    ASSERT_EQ(pairs.size(), 1u);
    const Iface4 mf = m.face(0, 0), sf = s.face(0, 0);
    for (int k = 0; k < 4; ++k) {
      const auto uk = static_cast<std::size_t>(k);
      EXPECT_EQ(pairs[0][uk], c.swapped ? sf[uk] : mf[uk]) << c.slavez;
      EXPECT_EQ(pairs[0][4 + uk], c.swapped ? mf[uk] : sf[uk]) << c.slavez;
    }
  }
}

TEST(Ifacepair, AFarSlaveFaceAndEmptySides) {
  std::vector<double> x, y, z;
  const Sheet m(x, y, z, 0.0), far(x, y, z, 0.0, 40.0);
  std::vector<Iface4> master{m.face(0, 0), m.face(1, 0), m.face(0, 1), m.face(1, 1)};
  const std::vector<Iface4> slave{far.face(0, 1)};
  const hxint n = static_cast<hxint>(x.size());
  const auto pairs = ifacepair(x.data(), y.data(), z.data(), n, master, slave);
  ASSERT_EQ(pairs.size(), 1u);
  // The master faces of the column i = 1 are nearest; of them the upper one
  // lies as high as the slave face.
  const Iface4 want = m.face(1, 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(pairs[0][static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k)]);
  EXPECT_TRUE(ifacepair(x.data(), y.data(), z.data(), n, {}, slave).empty());
  EXPECT_TRUE(ifacepair(x.data(), y.data(), z.data(), n, master, {}).empty());
  EXPECT_TRUE(ifacepair(x.data(), y.data(), z.data(), 0, master, slave).empty());
}

}  // namespace
