// The lasso's outline, raster and marks: see lasso.h.
#include "gui/tools/lasso.h"

#include <algorithm>
#include <cmath>

#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// Rounds up to whole words, so a width of 64 takes 1 word, 65 takes 2 and 0 takes none.
hxint rowwords(hxint width) { return (width + 63) / 64; }

// Makes no range check, so the caller must keep row and column inside the raster. Column 70, for
// example, sets bit 57 of the row's word 1.
void setbit(Lassoraster& r, hxint row, hxint column) {
  const auto at = static_cast<std::size_t>(row * rowwords(r.width) + column / 64);
  r.bits[at] |= std::uint64_t{1} << (63 - column % 64);
}

}  // namespace

hxint rasterwords(hxint width, hxint height, hxint k) { return 5 * k + rowwords(width) * height; }

bool Lassoraster::get(hxint row, hxint column) const {
  if (row < 0 || row >= height || column < 0 || column >= width) return false;
  const auto at = static_cast<std::size_t>(row * rowwords(width) + column / 64);
  return ((bits[at] >> (63 - column % 64)) & 1U) != 0;
}

void rasterpolygon(Lassoraster& r, hxint width, hxint height, const double* x, const double* y, hxint count) {
  r.width = std::max<hxint>(width, 0);
  r.height = std::max<hxint>(height, 0);
  // Sizing and clearing come before the early return, so a reused raster keeps no old bits even
  // when the polygon has too few vertices.
  r.bits.assign(static_cast<std::size_t>(rowwords(r.width) * r.height), 0);
  if (r.width < 1 || r.height < 1 || count < 3) return;
  std::vector<double> cross;
  for (hxint row = 0; row < r.height; ++row) {
    // The crossings of the pixel centres' line with the polygon's edges, an
    // edge taken half-open so that a vertex on the line counts once.
    const double yc = static_cast<double>(row) + 0.5;
    cross.clear();
    for (hxint k = 0; k < count; ++k) {
      // The last vertex joins the first. An outline that already repeats its first vertex only
      // adds an edge of no length, which the next test skips.
      const hxint m = (k + 1) % count;
      const double ya = y[k], yb = y[m];
      // Horizontal edges are skipped here too, so the division below never has a zero divisor.
      if ((ya <= yc) == (yb <= yc)) continue;
      cross.push_back(x[k] + (yc - ya) * (x[m] - x[k]) / (yb - ya));
    }
    std::sort(cross.begin(), cross.end());
    for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
      // Columns whose centre c + 0.5 lies in [a, b).
      const double a = std::max(std::ceil(cross[k] - 0.5), 0.0);
      // Crossings at 2.5 and 5.2 give a = 2 and b = 5, so columns 2 to 4 are set. The clamps to 0
      // and the width keep setbit in range.
      const double b = std::min(std::ceil(cross[k + 1] - 0.5), static_cast<double>(r.width));
      for (auto c = static_cast<hxint>(a); c < static_cast<hxint>(b); ++c) setbit(r, row, c);
    }
  }
}

void rasterflash(const Lassoraster& r, hxint x0, hxint y0) {
  for (hxint row = 0; row < r.height; ++row) {
    hxint c = 0;
    while (c < r.width) {
      if (!r.get(row, c)) {
        ++c;
        continue;
      }
      const hxint from = c;
      while (c < r.width && r.get(row, c)) ++c;
      const double py = static_cast<double>(y0 + row);
      // One segment over the run's pixels, its last pixel included.
      xsegment(static_cast<double>(x0 + from), py, static_cast<double>(x0 + c), py);
    }
  }
}

bool lassoevent(Lasso& l, hxint event, bool first, double px, double py) {
  if (event == 1 && first) {
    l.active = true;
    l.x.assign(1, px);
    l.y.assign(1, py);
    return false;
  }
  // Past this test the outline holds at least its opening vertex, which front() and back() below
  // rely on.
  if (!l.active) return false;
  if (event == 1) {
    l.active = false;
    l.x.push_back(l.x.front());
    l.y.push_back(l.y.front());
    return true;
  }
  // Motions stop adding at 2498 vertices, so the closing vertex makes at most 2499, within
  // lassomax.
  if ((event != 32 && event != 64) || static_cast<hxint>(l.x.size()) >= lassogrow) return false;
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires, when the
  // width is 0.
  const double cx = std::clamp(px, 0.0, std::max(static_cast<double>(l.width - 1), 0.0));
  const double cy = std::clamp(py, 0.0, std::max(static_cast<double>(l.height - 1), 0.0));
  // Compared after clamping, so a pointer held beyond a window corner adds no repeated vertices.
  if (cx == l.x.back() && cy == l.y.back()) return false;
  l.x.push_back(cx);
  l.y.push_back(cy);
  return true;
}

Lassomark lassomark(hxint mode, bool filter, bool member) {
  Lassomark m;
  m.member = member;
  // Toggle resolves to add or remove by the present membership; adding a member or removing a
  // non-member draws nothing.
  const bool add = mode == lassomode::add || (mode == lassomode::toggle && !member);
  const bool remove = mode == lassomode::remove || (mode == lassomode::toggle && member);
  if (add && !member) {
    m.member = true;
    m.counted = true;
    if (filter) {
      m.draws[0] = 7;
    } else {
      m.draws[0] = -1;
      m.draws[1] = 7;
    }
  } else if (remove && member) {
    m.member = false;
    m.counted = true;
    m.draws[0] = -7;
    if (!filter) m.draws[1] = 1;
  }
  // Toggle counts every point inside.
  if (mode == lassomode::toggle) m.counted = true;
  return m;
}

}  // namespace hx
