// The pairing of an interface's faces (ifacepair) on two sides of 100 x 100
// faces, the slave side a little apart from the master side and its nodes
// moved at random by up to a tenth of a face, against a plain loop that
// pairs each slave face with the master face of the nearest centroid in a
// std::unordered_map grid of the master centroids, its corners met in the
// turn of the least corner distances and the pair turned to the positive
// side as ifacepair does: the best of three of each, their ratio (the bar:
// 2), and every pair checked to be the same both ways. The time of the
// plain loop's face search alone, and the ratio to it, are shown beside.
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
#include "merge/mesh/ifacepair.h"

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

// The corner distances of a slave face against a master face in one order:
// master corner k meets slave corner at[k].
double cornersum(const Model& m, const Iface4& mf, const Iface4& sf, const int at[4]) {
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    const auto a = static_cast<std::size_t>(mf[static_cast<std::size_t>(k)] - 1);
    const auto b = static_cast<std::size_t>(sf[static_cast<std::size_t>(at[k])] - 1);
    sum += std::sqrt((m.x[a] - m.x[b]) * (m.x[a] - m.x[b]) + (m.y[a] - m.y[b]) * (m.y[a] - m.y[b]) +
                     (m.z[a] - m.z[b]) * (m.z[a] - m.z[b]));
  }
  return sum;
}

// The pair of a slave face and its master face: the slave corners that
// meet the master corners in the turn of either direction of the least
// corner distances, the halves exchanged when the slave face lies behind
// the master face's right-hand normal (corners 1, 2, 4).
hx::Ifacepair plainpair(const Model& m, const Iface4& mf, const Iface4& sf) {
  static constexpr int orders[8][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2},
                                       {3, 2, 1, 0}, {2, 1, 0, 3}, {1, 0, 3, 2}, {0, 3, 2, 1}};
  int best = 0;
  double least = cornersum(m, mf, sf, orders[0]);
  for (int o = 1; o < 8; ++o)
    if (const double d = cornersum(m, mf, sf, orders[o]); d < least) least = d, best = o;
  hx::Ifacepair p{};
  for (int k = 0; k < 4; ++k) {
    p[static_cast<std::size_t>(k)] = mf[static_cast<std::size_t>(k)];
    p[static_cast<std::size_t>(4 + k)] = sf[static_cast<std::size_t>(orders[best][k])];
  }
  auto pt = [&](hxint v) {
    const auto i = static_cast<std::size_t>(v - 1);
    return std::array<double, 3>{m.x[i], m.y[i], m.z[i]};
  };
  const auto p1 = pt(p[0]), p2 = pt(p[1]), p4 = pt(p[3]), q = pt(p[4]);
  const double a[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const double b[3] = {p4[0] - p1[0], p4[1] - p1[1], p4[2] - p1[2]};
  const double c[3] = {q[0] - p1[0], q[1] - p1[1], q[2] - p1[2]};
  const double side = c[0] * (a[1] * b[2] - a[2] * b[1]) + c[1] * (a[2] * b[0] - a[0] * b[2]) +
                      c[2] * (a[0] * b[1] - a[1] * b[0]);
  if (side < 0.0) std::rotate(p.begin(), p.begin() + 4, p.end());
  return p;
}

// The master face of the nearest centroid to each slave face's.
std::vector<std::size_t> plainfaces(const Model& m) {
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

// Each slave face paired with the master face of the nearest centroid.
std::vector<hx::Ifacepair> plainpairs(const Model& m) {
  const std::vector<std::size_t> faces = plainfaces(m);
  std::vector<hx::Ifacepair> out(m.slave.size());
  for (std::size_t s = 0; s < m.slave.size(); ++s) out[s] = plainpair(m, m.master[faces[s]], m.slave[s]);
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
  std::vector<hx::Ifacepair> plain;
  const double tp = hxbench::seconds([&] { pairs = hx::ifacepair(m.x.data(), m.y.data(), m.z.data(), n, m.master, m.slave); });
  std::vector<std::size_t> plainf;
  const double tl = hxbench::seconds([&] { plain = plainpairs(m); });
  const double tf = hxbench::seconds([&] { plainf = plainfaces(m); });
  // The same pairs both ways, corner for corner.
  long same = 0;
  for (std::size_t s = 0; s < plain.size() && s < pairs.size(); ++s)
    same += pairs[s] == plain[s] && plain[s][0] == m.master[plainf[s]][0] ? 1 : 0;
  hxbench::check(pairs.size() == m.slave.size() && same == static_cast<long>(m.slave.size()),
                 "%zu pairs, %ld of %zu the plain loop's", pairs.size(), same, m.slave.size());
  const double ratio = tp / tl;
  std::printf("interface of 2 x 100 x 100 faces: ifacepair %.3f ms, plain nearest-centroid loop %.3f ms, ratio %.2f "
              "(%s the bar of 2); the plain loop's faces alone %.3f ms, ratio %.2f\n",
              1e3 * tp, 1e3 * tl, ratio, ratio <= 2.0 ? "within" : "over", 1e3 * tf, tp / tf);
  return hxbench::answerstatus();
}
