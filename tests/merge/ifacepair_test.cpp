// The slave faces of an interface paired with their master faces: twin
// meshes of coincident nodes pair face with face and corner with corner
// whatever corner a slave face starts at and whichever way it runs, and
// stay master first; a slave side behind the master side is turned to the
// front; a slave face far outside the master nodes' grid still finds the
// nearest master face; empty sides give no pairs; on jittered sheets of
// unlike spacing the pairs are those of a search of every node and face.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "merge/mesh/ifacepair.h"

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

namespace ifacepairtest {

using namespace hx;

// An n x n sheet of faces of spacing h at height z0, its nodes moved at
// random by up to jitter (z by a third of it), numbered on from x's size;
// every third face starts at another corner, every other one runs the
// other way round.
std::vector<Iface4> sheet(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, int n, double h,
                          double z0, double jitter, std::mt19937& rng) {
  std::uniform_real_distribution<double> by(-jitter, jitter);
  const hxint base = static_cast<hxint>(x.size());
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) x.push_back(i * h + by(rng)), y.push_back(j * h + by(rng)), z.push_back(z0 + by(rng) / 3);
  auto id = [&](int i, int j) { return base + 1 + i + (n + 1) * j; };
  std::vector<Iface4> faces;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const Iface4 f = {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)};
      const int s = (i + j) % 3 == 0 ? 1 : 0;
      const bool rev = (i + 2 * j) % 2 == 1;
      Iface4 t{};
      for (int k = 0; k < 4; ++k) t[static_cast<std::size_t>(k)] = f[static_cast<std::size_t>((rev ? s - k + 4 : s + k) % 4)];
      faces.push_back(t);
    }
  return faces;
}

// The pairs by the full search: each slave corner's nearest master node
// among all of them, the master faces at those nodes, the face and turn of
// least corner distance sum, the pair turned to the front.
std::vector<Ifacepair> fullsearch(const std::vector<double>& x, const std::vector<double>& y,
                                  const std::vector<double>& z, const std::vector<Iface4>& master,
                                  const std::vector<Iface4>& slave) {
  auto dist = [&](hxint a, hxint b) {
    const auto i = static_cast<std::size_t>(a - 1), j = static_cast<std::size_t>(b - 1);
    return std::sqrt((x[i] - x[j]) * (x[i] - x[j]) + (y[i] - y[j]) * (y[i] - y[j]) + (z[i] - z[j]) * (z[i] - z[j]));
  };
  std::vector<hxint> nodes;
  for (const Iface4& f : master) nodes.insert(nodes.end(), f.begin(), f.end());
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  static constexpr int orders[8][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2},
                                       {3, 2, 1, 0}, {2, 1, 0, 3}, {1, 0, 3, 2}, {0, 3, 2, 1}};
  std::vector<Ifacepair> out;
  for (const Iface4& s : slave) {
    std::vector<std::size_t> cand;
    for (const hxint c : s) {
      hxint best = nodes[0];
      for (const hxint v : nodes)
        if (dist(c, v) < dist(c, best)) best = v;
      for (std::size_t f = 0; f < master.size(); ++f)
        if (std::find(master[f].begin(), master[f].end(), best) != master[f].end() &&
            std::find(cand.begin(), cand.end(), f) == cand.end())
          cand.push_back(f);
    }
    double least = 1e300;
    std::size_t face = 0;
    int order = 0;
    for (const std::size_t f : cand)
      for (int o = 0; o < 8; ++o) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) sum += dist(master[f][static_cast<std::size_t>(k)], s[static_cast<std::size_t>(orders[o][k])]);
        if (sum < least) least = sum, face = f, order = o;
      }
    Ifacepair p{};
    for (int k = 0; k < 4; ++k) {
      p[static_cast<std::size_t>(k)] = master[face][static_cast<std::size_t>(k)];
      p[static_cast<std::size_t>(4 + k)] = s[static_cast<std::size_t>(orders[order][k])];
    }
    auto at = [&](hxint v, int a) {
      const auto i = static_cast<std::size_t>(v - 1);
      return a == 0 ? x[i] : a == 1 ? y[i] : z[i];
    };
    double e1[3] = {}, e3[3] = {}, e4[3] = {};
    for (int a = 0; a < 3; ++a)
      e1[a] = at(p[1], a) - at(p[0], a), e3[a] = at(p[3], a) - at(p[0], a), e4[a] = at(p[4], a) - at(p[0], a);
    const double side = e4[0] * (e1[1] * e3[2] - e1[2] * e3[1]) + e4[1] * (e1[2] * e3[0] - e1[0] * e3[2]) +
                        e4[2] * (e1[0] * e3[1] - e1[1] * e3[0]);
    if (side < 0.0) std::rotate(p.begin(), p.begin() + 4, p.end());
    out.push_back(p);
  }
  return out;
}

TEST(Ifacepair, JitteredSheetsPairAsTheFullSearchDoes) {
  std::mt19937 rng(67);
  struct Case {
    int nm, ns;          // faces a side of the master and slave sheets
    double zs, jitter;   // the slave sheet's height, the jitter of both
  } cases[] = {{12, 12, 0.05, 0.1}, {12, 17, -0.2, 0.2}, {9, 5, 0.5, 0.3}, {20, 13, 0.0, 0.05}};
  for (const Case& c : cases) {
    std::vector<double> x, y, z;
    const auto master = sheet(x, y, z, c.nm, 1.0, 0.0, c.jitter, rng);
    const auto slave = sheet(x, y, z, c.ns, double(c.nm) / c.ns, c.zs, c.jitter, rng);
    const auto pairs = ifacepair(x.data(), y.data(), z.data(), static_cast<hxint>(x.size()), master, slave);
    EXPECT_EQ(pairs, fullsearch(x, y, z, master, slave)) << c.nm << " x " << c.ns;
    // The sides exchanged.
    const auto back = ifacepair(x.data(), y.data(), z.data(), static_cast<hxint>(x.size()), slave, master);
    EXPECT_EQ(back, fullsearch(x, y, z, slave, master)) << c.ns << " x " << c.nm;
  }
}

}  // namespace ifacepairtest
