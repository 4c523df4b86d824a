// The pairing of an interface's faces (ifacepair) on two sides of 100 x 100
// faces, the slave side a little apart from the master side and its nodes
// moved at random by up to a tenth of a face, against a plain loop that
// pairs each slave face with the master face of the nearest centroid in a
// std::unordered_map grid of the master centroids: the best of three of
// each, their ratio (the bar: 2), and every slave face checked to take the
// same master face both ways.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <unordered_map>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "output/ifacepair.h"

namespace ifacebench {

using hx::hxint;
using hx::Iface4;

struct Model {
  std::vector<double> x, y, z;
  std::vector<Iface4> master, slave;
};

// An n x n grid of faces at height h, its nodes numbered on from base.
void grid(Model& m, int n, double h, double jitter, std::mt19937& rng, bool reversed) {
  std::uniform_real_distribution<double> by(-jitter, jitter);
  const hxint base = static_cast<hxint>(m.x.size());
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      m.x.push_back(i + by(rng));
      m.y.push_back(j + by(rng));
      m.z.push_back(h);
    }
  auto id = [&](int i, int j) { return base + 1 + i + (n + 1) * j; };
  std::vector<Iface4>& faces = reversed ? m.slave : m.master;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const Iface4 f = {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)};
      faces.push_back(reversed ? Iface4{f[0], f[3], f[2], f[1]} : f);
    }
}

std::array<double, 3> centroid(const Model& m, const Iface4& f) {
  std::array<double, 3> c{0, 0, 0};
  for (const hxint v : f) {
    c[0] += 0.25 * m.x[static_cast<std::size_t>(v - 1)];
    c[1] += 0.25 * m.y[static_cast<std::size_t>(v - 1)];
    c[2] += 0.25 * m.z[static_cast<std::size_t>(v - 1)];
  }
  return c;
}

// The master face of the nearest centroid to each slave face's.
std::vector<std::size_t> plainpairs(const Model& m) {
  const double cell = 1.0;
  auto key = [&](double a, double b) {
    return (static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(a / cell)) + (1 << 20)) << 32) |
           static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(b / cell)) + (1 << 20));
  };
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells;
  std::vector<std::array<double, 3>> mc(m.master.size());
  for (std::size_t f = 0; f < m.master.size(); ++f) {
    mc[f] = centroid(m, m.master[f]);
    cells[key(mc[f][0], mc[f][1])].push_back(f);
  }
  std::vector<std::size_t> out(m.slave.size());
  for (std::size_t s = 0; s < m.slave.size(); ++s) {
    const auto c = centroid(m, m.slave[s]);
    double best = 1e300;
    std::size_t at = 0;
    for (int r = 1; best == 1e300; ++r)
      for (int dj = -r; dj <= r; ++dj)
        for (int di = -r; di <= r; ++di) {
          const auto it = cells.find(key(c[0] + di * cell, c[1] + dj * cell));
          if (it == cells.end()) continue;
          for (const std::size_t f : it->second) {
            const double d = (mc[f][0] - c[0]) * (mc[f][0] - c[0]) + (mc[f][1] - c[1]) * (mc[f][1] - c[1]) +
                             (mc[f][2] - c[2]) * (mc[f][2] - c[2]);
            if (d < best) best = d, at = f;
          }
        }
    out[s] = at;
  }
  return out;
}

}  // namespace ifacebench

int main() {
  using namespace ifacebench;
  std::mt19937 rng(11);
  Model m;
  grid(m, 100, 0.0, 0.0, rng, false);
  grid(m, 100, 0.05, 0.1, rng, true);
  const hxint n = static_cast<hxint>(m.x.size());
  std::vector<hx::Ifacepair> pairs;
  std::vector<std::size_t> plain;
  const double tp = hxbench::seconds([&] { pairs = hx::ifacepair(m.x.data(), m.y.data(), m.z.data(), n, m.master, m.slave); });
  const double tl = hxbench::seconds([&] { plain = plainpairs(m); });
  // Each pair holds its slave face in one half and the master face that
  // the plain loop found in the other.
  long same = 0;
  auto sorted = [](std::array<hxint, 4> a) {
    std::sort(a.begin(), a.end());
    return a;
  };
  for (std::size_t s = 0; s < m.slave.size() && s < pairs.size(); ++s) {
    const std::array<hxint, 4> a = {pairs[s][0], pairs[s][1], pairs[s][2], pairs[s][3]};
    const std::array<hxint, 4> b = {pairs[s][4], pairs[s][5], pairs[s][6], pairs[s][7]};
    const auto sl = sorted(m.slave[s]), ma = sorted(m.master[plain[s]]);
    same += (sorted(a) == sl && sorted(b) == ma) || (sorted(b) == sl && sorted(a) == ma) ? 1 : 0;
  }
  hxbench::check(pairs.size() == m.slave.size() && same == static_cast<long>(m.slave.size()),
                 "%zu pairs, %ld of %zu slave faces with the plain loop's master face", pairs.size(), same,
                 m.slave.size());
  const double ratio = tp / tl;
  std::printf("interface of 2 x 100 x 100 faces: ifacepair %.3f ms, plain nearest-centroid loop %.3f ms, ratio %.2f "
              "(%s the bar of 2)\n",
              1e3 * tp, 1e3 * tl, ratio, ratio <= 2.0 ? "within" : "over");
  return hxbench::answerstatus();
}
