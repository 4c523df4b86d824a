// Merging coincident points: see ptmerge.h.
//
// The representatives are kept in cells of a grid much finer than a
// bucket grid of the set (a quarter of its cell, never less than the
// tolerance), and only the occupied cells are stored, in an open-address
// table: a point looks into its own cell and into the neighbours that come
// within the tolerance of it, which for a tolerance far below the cell is
// almost always its own cell alone.
#include "geometry/facets/ptmerge.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/vec3.h"
#include "geometry/projection/bingrid.h"

namespace hx {

namespace {

bool unset(double x, double y, double z) {
  return std::fabs(x) >= 3.16e18 || std::fabs(y) >= 3.16e18 || std::fabs(z) >= 3.16e18;
}

using Cellkey = std::array<std::int64_t, 3>;

// The occupied cells: their keys, the first and last representative of
// each (linked through the representatives), found through a table of
// 8-byte slots (32 bits of the key's hash and the cell's ordinal) grown at
// half full.
struct Cells {
  struct Slot {
    std::uint32_t tag;
    std::int32_t cell;  // -1: empty
  };
  std::vector<Cellkey> key;
  std::vector<hxint> head, tail;
  std::vector<Slot> slot = std::vector<Slot>(1024, Slot{0, -1});
  std::size_t mask = 1023;

  static std::uint64_t hash(const Cellkey& k) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (const std::int64_t v : k) {
      h ^= static_cast<std::uint64_t>(v);
      h *= 0xff51afd7ed558ccdull;
      h ^= h >> 32;
    }
    return h;
  }
  // The ordinal of the cell, or -1.
  hxint find(const Cellkey& k) const {
    const std::uint64_t h = hash(k);
    const std::uint32_t tag = static_cast<std::uint32_t>(h >> 32);
    for (std::size_t s = static_cast<std::size_t>(h) & mask;; s = (s + 1) & mask) {
      const Slot v = slot[s];
      if (v.cell < 0) return -1;
      if (v.tag == tag && key[static_cast<std::size_t>(v.cell)] == k) return v.cell;
    }
  }
  void put(std::uint64_t h, std::int32_t c) {
    std::size_t s = static_cast<std::size_t>(h) & mask;
    while (slot[s].cell >= 0) s = (s + 1) & mask;
    slot[s] = {static_cast<std::uint32_t>(h >> 32), c};
  }
  // A new cell of the key, empty.
  hxint add(const Cellkey& k) {
    if (2 * (key.size() + 1) > slot.size()) {
      slot.assign(2 * slot.size(), Slot{0, -1});
      mask = slot.size() - 1;
      for (std::size_t c = 0; c < key.size(); ++c) put(hash(key[c]), static_cast<std::int32_t>(c));
    }
    key.push_back(k);
    head.push_back(-1);
    tail.push_back(-1);
    const hxint c = static_cast<hxint>(key.size()) - 1;
    put(hash(k), static_cast<std::int32_t>(c));
    return c;
  }
};

// The representatives by their exact coordinates, found first: a point
// equal to one joins it (distance 0 being the least, and no two
// representatives being equal). A slot keeps the point itself, so that a
// look-up touches one place of memory.
struct Exact {
  struct Slot {
    double x, y, z;
    std::int64_t rep;  // -1: empty
  };
  const std::vector<Vec3>& reps;
  std::vector<Slot> slot = std::vector<Slot>(1024, Slot{0, 0, 0, -1});
  std::size_t mask = 1023, used = 0;
  // Room for about expect representatives before the table grows.
  Exact(const std::vector<Vec3>& r, std::size_t expect) : reps(r) {
    const std::size_t n = std::bit_ceil(std::max<std::size_t>(1024, 2 * expect + 2));
    slot.assign(n, Slot{0, 0, 0, -1});
    mask = n - 1;
  }
  static std::uint64_t hash(const Vec3& p) {
    return Cells::hash({std::bit_cast<std::int64_t>(p.x), std::bit_cast<std::int64_t>(p.y),
                        std::bit_cast<std::int64_t>(p.z)});
  }
  // A hint, well ahead, that the slot of p is wanted: the look-ups are
  // bound by memory latency.
  void prefetch(const Vec3& p) const { __builtin_prefetch(&slot[static_cast<std::size_t>(hash(p)) & mask]); }
  hxint find(const Vec3& p) const {
    for (std::size_t s = static_cast<std::size_t>(hash(p)) & mask;; s = (s + 1) & mask) {
      const Slot& v = slot[s];
      if (v.rep < 0) return -1;
      if (v.x == p.x && v.y == p.y && v.z == p.z) return v.rep;
    }
  }
  void put(const Vec3& p, std::int64_t r) {
    std::size_t s = static_cast<std::size_t>(hash(p)) & mask;
    while (slot[s].rep >= 0) s = (s + 1) & mask;
    slot[s] = {p.x, p.y, p.z, r};
  }
  // Representative r (reps[r] set), unless its point is unset.
  void add(hxint r) {
    if (2 * (used + 1) > slot.size()) {
      slot.assign(2 * slot.size(), Slot{0, 0, 0, -1});
      mask = slot.size() - 1;
      used = 0;
      for (hxint q = 0; q < r; ++q) add(q);
    }
    const Vec3& p = reps[static_cast<std::size_t>(r)];
    if (unset(p.x, p.y, p.z)) return;
    put(p, r);
    ++used;
  }
};

}  // namespace

hxint binsetup(const std::vector<double>& x, const std::vector<double>& y,
               const std::vector<double>& z, std::vector<hxint>& newnum, double tol) {
  const std::size_t n = x.size();
  newnum.assign(n, 0);
  if (n == 0) return 0;
  double lo[3] = {3.16e18, 3.16e18, 3.16e18}, hi[3] = {-3.16e18, -3.16e18, -3.16e18};
  bool any = false;
  for (std::size_t j = 0; j < n; ++j) {
    if (unset(x[j], y[j], z[j])) continue;
    any = true;
    const double v[3] = {x[j], y[j], z[j]};
    for (int d = 0; d < 3; ++d) {
      lo[d] = std::min(lo[d], v[d]);
      hi[d] = std::max(hi[d], v[d]);
    }
  }
  double ext[3] = {0.0, 0.0, 0.0};
  if (any)
    for (int d = 0; d < 3; ++d) {
      ext[d] = 1.002 * (hi[d] - lo[d]);
      lo[d] -= 0.001 * (hi[d] - lo[d]);
    }
  const double g = tol * std::sqrt(ext[0] * ext[0] + ext[1] * ext[1] + ext[2] * ext[2]);
  // A quarter of the bucket cell of the set, at least the tolerance.
  double A = std::max(1.0001 * g, 0.25 * binsize(static_cast<hxint>(n), ext[0], ext[1], ext[2]));
  if (!(A > 0.0) || !std::isfinite(A)) A = 1.0;
  const double scale = 1.0 / A;
  const double reach = g * scale * 1.0001 + 1e-9;  // the tolerance in cells, with a margin
  auto cellof = [&](std::size_t j, Cellkey& k, double frac[3]) {
    const double v[3] = {x[j], y[j], z[j]};
    for (int d = 0; d < 3; ++d) {
      const double t = std::fmax(0.0, std::fmin((v[d] - lo[d]) * scale, 4e18));
      const double f = std::floor(t);
      k[static_cast<std::size_t>(d)] = static_cast<std::int64_t>(f);
      frac[d] = t - f;
    }
  };
  Cells cells;
  std::vector<Vec3> reps;  // representative k has number k + 1
  std::vector<hxint> link;
  // A surface of triangles holds about one point in six distinct.
  Exact exact(reps, n / 6);
  reps.reserve(n / 6);
  link.reserve(n / 6);
  auto addrep = [&](std::size_t j, const Cellkey* k) {
    const hxint r = static_cast<hxint>(reps.size());
    reps.push_back({x[j], y[j], z[j]});
    link.push_back(-1);
    exact.add(r);
    if (k == nullptr) return;
    hxint c = cells.find(*k);
    if (c < 0) c = cells.add(*k);
    const std::size_t cc = static_cast<std::size_t>(c);
    if (cells.tail[cc] < 0)
      cells.head[cc] = r;
    else
      link[static_cast<std::size_t>(cells.tail[cc])] = r;
    cells.tail[cc] = r;
  };
  const double g2 = g * g;
  for (std::size_t j = 0; j < n; ++j) {
    if (unset(x[j], y[j], z[j])) {
      newnum[j] = static_cast<hxint>(reps.size()) + 1;
      addrep(j, nullptr);
      continue;
    }
    if (j + 16 < n) exact.prefetch({x[j + 16], y[j + 16], z[j + 16]});
    if (const hxint e = exact.find({x[j], y[j], z[j]}); e >= 0) {
      newnum[j] = e + 1;
      continue;
    }
    Cellkey k;
    double frac[3];
    cellof(j, k, frac);
    // The cells that come within the tolerance of the point.
    std::int64_t from[3], to[3];
    for (int d = 0; d < 3; ++d) {
      from[d] = k[static_cast<std::size_t>(d)] - (frac[d] <= reach && k[static_cast<std::size_t>(d)] > 0 ? 1 : 0);
      to[d] = k[static_cast<std::size_t>(d)] + (1.0 - frac[d] <= reach ? 1 : 0);
    }
    hxint best = -1;
    double bd = 0.0;
    for (std::int64_t I = from[0]; I <= to[0]; ++I)
      for (std::int64_t J = from[1]; J <= to[1]; ++J)
        for (std::int64_t K = from[2]; K <= to[2]; ++K) {
          const hxint c = cells.find({I, J, K});
          if (c < 0) continue;
          for (hxint q = cells.head[static_cast<std::size_t>(c)]; q >= 0; q = link[static_cast<std::size_t>(q)]) {
            const Vec3& r = reps[static_cast<std::size_t>(q)];
            const double dx = r.x - x[j], dy = r.y - y[j], dz = r.z - z[j];
            const double d2 = dx * dx + dy * dy + dz * dz;
            // The nearest; of equally near ones the first to appear.
            if (d2 <= g2 && (best < 0 || d2 < bd || (d2 == bd && q < best))) {
              best = q;
              bd = d2;
            }
          }
        }
    if (best >= 0) {
      newnum[j] = best + 1;
    } else {
      newnum[j] = static_cast<hxint>(reps.size()) + 1;
      addrep(j, &k);
    }
  }
  return static_cast<hxint>(reps.size());
}

std::vector<double> nearestdist(const std::vector<double>& x, const std::vector<double>& y,
                                const std::vector<double>& z) {
  const std::size_t n = x.size();
  std::vector<double> dist(n, bigreal);
  if (n < 2) return dist;
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  for (std::size_t j = 0; j < n; ++j) {
    const double v[3] = {x[j], y[j], z[j]};
    for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], v[d]), hi[d] = std::max(hi[d], v[d]);
  }
  double ext[3];
  for (int d = 0; d < 3; ++d) {
    ext[d] = 1.002 * (hi[d] - lo[d]);
    lo[d] -= 0.001 * (hi[d] - lo[d]);
  }
  double e = binsize(static_cast<hxint>(n), ext[0], ext[1], ext[2]);
  if (!(e > 0.0) || !std::isfinite(e)) e = 1.0;
  const double scale = 1.0 / e;
  hxint cnt[3];
  for (int d = 0; d < 3; ++d) cnt[d] = static_cast<hxint>(ext[d] * scale) + 1;
  auto axis = [&](double v, int d) {
    return std::clamp<hxint>(static_cast<hxint>((v - lo[d]) * scale), 0, cnt[d] - 1);
  };
  auto cellnum = [&](hxint i, hxint j, hxint k) { return i + cnt[0] * (j + cnt[1] * k); };
  // The points of each cell, in point order.
  const hxint ncell = cnt[0] * cnt[1] * cnt[2];
  std::vector<hxint> start(static_cast<std::size_t>(ncell + 1), 0), list(n), at(n);
  for (std::size_t j = 0; j < n; ++j) {
    at[j] = cellnum(axis(x[j], 0), axis(y[j], 1), axis(z[j], 2));
    ++start[static_cast<std::size_t>(at[j] + 1)];
  }
  for (hxint c = 1; c <= ncell; ++c) start[static_cast<std::size_t>(c)] += start[static_cast<std::size_t>(c - 1)];
  {
    std::vector<hxint> fill(start.begin(), start.end() - 1);
    for (std::size_t j = 0; j < n; ++j) list[static_cast<std::size_t>(fill[static_cast<std::size_t>(at[j])]++)] = static_cast<hxint>(j);
  }
  const hxint widest = std::max({cnt[0], cnt[1], cnt[2]});
  for (std::size_t j = 0; j < n; ++j) {
    const hxint c[3] = {axis(x[j], 0), axis(y[j], 1), axis(z[j], 2)};
    auto search = [&](hxint L) {
      double best = bigreal;
      for (hxint k = std::max<hxint>(c[2] - L, 0); k <= std::min(c[2] + L, cnt[2] - 1); ++k)
        for (hxint jj = std::max<hxint>(c[1] - L, 0); jj <= std::min(c[1] + L, cnt[1] - 1); ++jj)
          for (hxint i = std::max<hxint>(c[0] - L, 0); i <= std::min(c[0] + L, cnt[0] - 1); ++i) {
            const hxint cell = cellnum(i, jj, k);
            for (hxint e2 = start[static_cast<std::size_t>(cell)]; e2 < start[static_cast<std::size_t>(cell + 1)]; ++e2) {
              const auto p = static_cast<std::size_t>(list[static_cast<std::size_t>(e2)]);
              if (p == j) continue;
              const double dx = x[p] - x[j], dy = y[p] - y[j], dz = z[p] - z[j];
              best = std::min(best, dx * dx + dy * dy + dz * dz);
            }
          }
      return best;
    };
    hxint L = 1;
    double K = search(L);
    // The block grows until it holds another point (there is one: n >= 2).
    while (!(K < bigreal) && L < widest) K = search(++L);
    if (K < bigreal && K > 0.0) {
      hxint N = static_cast<hxint>(std::sqrt(K) * 1.733 * scale);
      if (N < 2) N = 1;
      K = search(L + N);
    }
    dist[j] = K;
  }
  return dist;
}

}  // namespace hx
