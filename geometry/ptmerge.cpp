// Merging coincident points: see ptmerge.h.
#include "geometry/ptmerge.h"

#include <algorithm>
#include <cmath>

#include "geometry/bingrid.h"

namespace hx {

namespace {

// Gives points that lie within a tolerance of each other a common number. binsetup measures the
// box around the points, sorts them into cubic cells wider than the merging distance, then takes
// them in index order and looks for partners only in a point's own cell and the cells touching it.
// A point with a huge coordinate counts as unset: it stays out of the box and the cells, and keeps
// a number of its own.
bool unset(double x, double y, double z) {
  return std::fabs(x) >= 3.16e18 || std::fabs(y) >= 3.16e18 || std::fabs(z) >= 3.16e18;
}

}  // namespace

// Numbers start at 1 and follow the order of first appearance; the return value is how many were
// given, 0 for an empty list. tol is relative: with a box diagonal of 100 and tol 1e-4, points up
// to 0.01 apart merge.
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
  const double h = std::max({ext[0], ext[1], ext[2]});
  // The search below reaches only one cell to each side, so a cell narrower than g would hide
  // partners.
  double A = std::max(1.0001 * g, binsize(static_cast<hxint>(n), ext[0], ext[1], ext[2]));
  if (!(A > 0.0)) A = 1.0;
  auto counts = [&](hxint c[3]) {
    for (int d = 0; d < 3; ++d) c[d] = static_cast<hxint>(std::fmin(ext[d] / A, 1e9)) + 1;
  };
  hxint nc[3];
  counts(nc);
  while (static_cast<double>(nc[0]) * static_cast<double>(nc[1]) * static_cast<double>(nc[2]) >=
             static_cast<double>(n) &&
         h > A && n > 1) {
    // Takes one cell off the longest side: h = 10 and A = 2 give A = 2.5, so h / A drops from 5 to
    // 4.
    A = A * h / (h - A);
    counts(nc);
  }
  const double scale = 1.0 / A;
  const hxint ncell = nc[0] * nc[1] * nc[2];
  auto cellidx = [&](std::size_t j, hxint ijk[3]) {
    const double v[3] = {x[j], y[j], z[j]};
    for (int d = 0; d < 3; ++d) {
      const double t = (v[d] - lo[d]) * scale;
      ijk[d] = std::clamp<hxint>(static_cast<hxint>(std::fmax(0.0, std::fmin(t, 1e18))), 0, nc[d] - 1);
    }
  };
  // The points sorted into the cells, in increasing index order.
  std::vector<hxint> cnt(static_cast<std::size_t>(ncell + 1), 0), list(n);
  std::vector<hxint> cellof(n, -1);
  for (std::size_t j = 0; j < n; ++j) {
    if (unset(x[j], y[j], z[j])) continue;
    hxint c[3];
    cellidx(j, c);
    cellof[j] = c[0] + nc[0] * (c[1] + nc[1] * c[2]);
    // Counting one slot up makes the running sum below leave the start of cell c in cnt[c] and its
    // end in cnt[c + 1].
    ++cnt[static_cast<std::size_t>(cellof[j] + 1)];
  }
  for (hxint c = 1; c <= ncell; ++c) cnt[static_cast<std::size_t>(c)] += cnt[static_cast<std::size_t>(c - 1)];
  {
    std::vector<hxint> fill(cnt.begin(), cnt.end() - 1);
    for (std::size_t j = 0; j < n; ++j)
      if (cellof[j] >= 0) list[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellof[j])]++)] = static_cast<hxint>(j);
  }
  std::vector<hxint> rep;
  rep.reserve(n);
  newnum[0] = 1;
  rep.push_back(0);
  hxint next = 2;
  const double g2 = g * g;
  for (std::size_t j = 1; j < n; ++j) {
    newnum[j] = next;
    hxint best = -1;
    double bd = 0.0;
    if (cellof[j] >= 0) {
      hxint c[3];
      cellidx(j, c);
      for (hxint I = c[0] - 1; I <= c[0] + 1; ++I)
        for (hxint J = c[1] - 1; J <= c[1] + 1; ++J)
          for (hxint K = c[2] - 1; K <= c[2] + 1; ++K) {
            if (I < 0 || J < 0 || K < 0 || I >= nc[0] || J >= nc[1] || K >= nc[2]) continue;
            const std::size_t cell = static_cast<std::size_t>(I + nc[0] * (J + nc[1] * K));
            for (hxint e = cnt[cell]; e < cnt[cell + 1]; ++e) {
              const std::size_t p = static_cast<std::size_t>(list[static_cast<std::size_t>(e)]);
              // A cell lists its points in rising order, and points from j on have no final number
              // yet.
              if (p >= j) break;
              // The distance is taken to the first point of p's group, so groups do not chain: of
              // points at 0, 0.9g and 1.8g the third gets a new number.
              const std::size_t q = static_cast<std::size_t>(rep[static_cast<std::size_t>(newnum[p] - 1)]);
              const double dx = x[q] - x[j], dy = y[q] - y[j], dz = z[q] - z[j];
              const double d2 = dx * dx + dy * dy + dz * dz;
              if (d2 <= g2 && (best < 0 || d2 < bd)) {
                best = static_cast<hxint>(p);
                bd = d2;
              }
            }
          }
    }
    if (best >= 0) {
      newnum[j] = newnum[static_cast<std::size_t>(best)];
    } else {
      rep.push_back(static_cast<hxint>(j));
      ++next;
    }
  }
  return next - 1;
}

}  // namespace hx
