// The grid of the nearest-point searches: see pointgrid.h.
#include "output/pointgrid.h"

#include <cmath>
#include <numeric>

namespace hx {

namespace {

// At most this many cells along an axis, so that a cell's number stays
// within 63 bits.
constexpr double mostcells = 1 << 20;

}  // namespace

Pointgrid::Pointgrid(std::vector<std::array<double, 3>> pts) : pts_(std::move(pts)) {
  if (pts_.empty()) return;
  double hi[3];
  bool any = false;
  for (const auto& p : pts_) {
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) continue;
    for (int a = 0; a < 3; ++a) {
      lo_[a] = any ? std::min(lo_[a], p[a]) : p[a];
      hi[a] = any ? std::max(hi[a], p[a]) : p[a];
    }
    any = true;
  }
  if (!any)
    for (int a = 0; a < 3; ++a) lo_[a] = hi[a] = 0.0;
  // About one point a cell over the axes along which they spread: the
  // sides are mostly planes, whose points a cube root of their count per
  // axis would crowd into few cells.
  double ext = 0.0;
  for (int a = 0; a < 3; ++a) ext = std::max(ext, hi[a] - lo_[a]);
  double span = 1.0;
  int dims = 0;
  for (int a = 0; a < 3; ++a)
    if (hi[a] - lo_[a] > 1e-9 * ext) {
      span *= hi[a] - lo_[a];
      ++dims;
    }
  h_ = dims > 0 ? std::pow(span / static_cast<double>(pts_.size()), 1.0 / dims) : 1.0;
  if (!(h_ > 0.0) || !std::isfinite(h_)) h_ = ext > 0.0 && std::isfinite(ext) ? ext : 1.0;
  for (int a = 0; a < 3; ++a) {
    const double cells = (hi[a] - lo_[a]) / h_;
    n_[a] = cells < mostcells ? static_cast<hxint>(cells) + 1 : static_cast<hxint>(mostcells);
  }
  // The points sorted by cell, in their own order within a cell.
  std::vector<hxint> key(pts_.size());
  for (std::size_t k = 0; k < pts_.size(); ++k) {
    hxint c[3];
    cellof(pts_[k].data(), c);
    key[k] = (c[2] * n_[1] + c[1]) * n_[0] + c[0];
  }
  order_.resize(pts_.size());
  const hxint cells = n_[0] * n_[1] * n_[2];
  if (cells <= 4 * static_cast<hxint>(pts_.size()) + 64) {
    start_.assign(static_cast<std::size_t>(cells + 1), 0);
    for (const hxint k : key) ++start_[static_cast<std::size_t>(k + 1)];
    for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    std::vector<std::int32_t> at(start_.begin(), start_.end() - 1);
    for (std::size_t k = 0; k < key.size(); ++k)
      order_[static_cast<std::size_t>(at[static_cast<std::size_t>(key[k])]++)] = static_cast<std::int32_t>(k);
    return;
  }
  std::iota(order_.begin(), order_.end(), 0);
  std::stable_sort(order_.begin(), order_.end(), [&](std::int32_t a, std::int32_t b) {
    return key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)];
  });
  for (std::size_t at = 0; at < order_.size(); ++at) {
    const hxint k = key[static_cast<std::size_t>(order_[at])];
    if (keys_.empty() || keys_.back() != k) {
      keys_.push_back(k);
      start_.push_back(static_cast<std::int32_t>(at));
    }
  }
  start_.push_back(static_cast<std::int32_t>(order_.size()));
}

void Pointgrid::cellof(const double x[3], hxint c[3]) const {
  for (int a = 0; a < 3; ++a) {
    const double t = (x[a] - lo_[a]) / h_;
    // A point off the grid (or not a number) takes the nearest cell.
    c[a] = !(t > 0.0) ? 0 : t >= static_cast<double>(n_[a] - 1) ? n_[a] - 1 : static_cast<hxint>(t);
  }
}

}  // namespace hx
