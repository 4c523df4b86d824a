// Nearest-point searches of the periodic pairings: the points in a grid of
// cells of about one point each over the axes along which they spread,
// the cells that hold points kept sorted by their number (no table per
// cell), searched ring by ring out from the cell of the point sought.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/types.h"

namespace hx {

class Pointgrid {
 public:
  explicit Pointgrid(std::vector<std::array<double, 3>> pts);
  std::size_t size() const { return pts_.size(); }
  const std::array<double, 3>& point(std::size_t k) const { return pts_[k]; }

  // The point nearest x that accept(k) takes, the lowest k among equal
  // distances; -1 when it takes none.
  template <class Accept>
  std::int64_t nearest(const double x[3], Accept&& accept) const {
    hxint c[3];
    cellof(x, c);
    // The rings beyond the farthest side of the grid hold no cell.
    hxint most = 0;
    for (int a = 0; a < 3; ++a) most = std::max({most, c[a], n_[a] - 1 - c[a]});
    double best = 0.0;
    std::int64_t pick = -1;
    for (hxint ring = 0; ring <= most; ++ring) {
      // Every cell of the ring is at least (ring - 1) cells away.
      if (pick >= 0 && ring >= 2) {
        const double near = (static_cast<double>(ring) - 1.0) * h_;
        if (near * near > best) break;
      }
      // The points of the cells i0 to i1 of row (j, k): one run of the
      // sorted cells.
      const auto visit = [&](hxint i0, hxint i1, hxint j, hxint k) {
        const hxint row = (k * n_[1] + j) * n_[0];
        const auto [first, last] = run(row + i0, row + i1);
        for (std::int32_t q = first; q < last; ++q) {
          const std::int32_t e = order_[static_cast<std::size_t>(q)];
          if (!accept(static_cast<std::size_t>(e))) continue;
          const std::array<double, 3>& p = pts_[static_cast<std::size_t>(e)];
          double s = 0.0;
          for (int a = 0; a < 3; ++a) s += (p[a] - x[a]) * (p[a] - x[a]);
          if (pick < 0 || s < best || (s == best && e < pick)) {
            best = s;
            pick = e;
          }
        }
      };
      const hxint i0 = std::max<hxint>(c[0] - ring, 0), i1 = std::min(c[0] + ring, n_[0] - 1);
      const hxint j0 = std::max<hxint>(c[1] - ring, 0), j1 = std::min(c[1] + ring, n_[1] - 1);
      const hxint k0 = std::max<hxint>(c[2] - ring, 0), k1 = std::min(c[2] + ring, n_[2] - 1);
      for (hxint k = k0; k <= k1; ++k)
        for (hxint j = j0; j <= j1; ++j) {
          if (std::abs(j - c[1]) == ring || std::abs(k - c[2]) == ring) {
            visit(i0, i1, j, k);
          } else {
            if (c[0] - ring >= 0) visit(c[0] - ring, c[0] - ring, j, k);
            if (ring > 0 && c[0] + ring < n_[0]) visit(c[0] + ring, c[0] + ring, j, k);
          }
        }
    }
    return pick;
  }

 private:
  void cellof(const double x[3], hxint c[3]) const;
  // The points of the cells from to to (numbers of one row), as the run
  // of order_ they fill.
  std::array<std::int32_t, 2> run(hxint from, hxint to) const {
    if (!keys_.empty() || start_.empty()) {
      const auto a = std::lower_bound(keys_.begin(), keys_.end(), from);
      const auto b = std::upper_bound(a, keys_.end(), to);
      if (a == b) return {0, 0};
      return {start_[static_cast<std::size_t>(a - keys_.begin())], start_[static_cast<std::size_t>(b - keys_.begin())]};
    }
    return {start_[static_cast<std::size_t>(from)], start_[static_cast<std::size_t>(to + 1)]};
  }
  std::vector<std::array<double, 3>> pts_;
  double lo_[3] = {0.0, 0.0, 0.0}, h_ = 1.0;
  hxint n_[3] = {1, 1, 1};
  // The cells as one table of their first entries in order_ (and one past
  // the last) while they are few beside the points; else keys_ holds the
  // cells that hold points, ascending, and start_ their first entries.
  std::vector<hxint> keys_;
  std::vector<std::int32_t> start_;
  std::vector<std::int32_t> order_;  // the points cell by cell, each cell's in their own order
};

}  // namespace hx
