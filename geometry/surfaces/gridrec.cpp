// The structured grid surface record: see gridrec.h.
#include "geometry/surfaces/gridrec.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/elemgeom.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/bingrid.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

// The room of the cell list of one quad: more cells than this in one quad
// is a bucket registration that ran out of work room.
constexpr std::size_t celllistroom = 1 << 16;

// A coordinate that is no number fails both comparisons and so leaves the box alone; without any
// usable point the box stays inside out.
void boxof(const Gridpts& p, double box[6]) {
  box[0] = box[2] = box[4] = 3.16e18;
  box[1] = box[3] = box[5] = -3.16e18;
  const std::vector<double>* c[3] = {&p.x, &p.y, &p.z};
  for (int d = 0; d < 3; ++d)
    for (double v : *c[d]) {
      box[2 * d] = std::min(box[2 * d], v);
      box[2 * d + 1] = std::max(box[2 * d + 1], v);
    }
}

}  // namespace

// Builds the record at the end of the surfaces array in stages, as each part's size comes from the
// one before: the points, the cell starts with the count of entries, the entries, and last the
// head words. Status 1 means that a bucket pass failed; the array has grown by then and the head
// is not written.
hxint gridstore(const Gridpts& in, const double* xf, bool apply, hxint tailwords, bool word12e,
                Gridrec& r) {
  Gridpts pts = in;
  const hxint N = pts.ni * pts.nj;
  raisepicgrid(N);
  // With apply false the points are stored as they came, and a given xf is still recorded in the
  // head.
  if (apply && xf != nullptr)
    for (std::size_t k = 0; k < pts.x.size(); ++k) {
      const double a = pts.x[k], b = pts.y[k], c = pts.z[k];
      pts.x[k] = xf[3] * a + xf[4] * b + xf[5] * c + xf[0];
      pts.y[k] = xf[6] * a + xf[7] * b + xf[8] * c + xf[1];
      pts.z[k] = xf[9] * a + xf[10] * b + xf[11] * c + xf[2];
    }
  r = Gridrec{};
  r.off = walen(wa::surfaces);
  r.ni = pts.ni;
  r.nj = pts.nj;
  waensure(wa::surfaces, r.off + gridw::header + 3 * N);
  for (hxint k = 0; k < N; ++k) {
    wasetreal(wa::surfaces, r.off + gridw::grid + k, pts.x[static_cast<std::size_t>(k)]);
    wasetreal(wa::surfaces, r.off + gridw::grid + N + k, pts.y[static_cast<std::size_t>(k)]);
    wasetreal(wa::surfaces, r.off + gridw::grid + 2 * N + k, pts.z[static_cast<std::size_t>(k)]);
  }
  // The grid over the box widened by 0.005 of each extent at both ends (a
  // box of points far past the reals or not numbers is one cell).
  double box[6];
  boxof(pts, box);
  const Binbox bb = binbox(box, N);
  std::copy(bb.box, bb.box + 6, box);
  const Bingrid g = bb.grid();
  r.nb = g.ncell();
  // The cell starts take nb + 2 words, from r.index() to r.index() + nb + 1; for nb = 8 that is
  // ten words.
  waensure(wa::surfaces, r.index() + r.nb + 1);
  std::vector<hxint> cells(celllistroom);
  {
    // The spans point straight into the workspace, so the array must not grow while they are in
    // use. Each pass therefore makes its own in a Wapin scope, and the growth for the entries
    // comes between the two.
    const Wapin pin;
    std::span<hxint> start(wordptr(wabase(wa::surfaces) + r.index() - 1),
                           static_cast<std::size_t>(r.nb + 2));
    // This pass only counts: it fills the starts and r.E, which size the entries that binpatchfill
    // writes below from the same points and grid.
    if (binpatchcnt(pts.x, pts.y, pts.z, pts.ni, pts.nj, g, start, cells, r.E, 0) != 0) return 1;
    pin.check();
  }
  // At least three tail words are made, even when the caller asks for fewer.
  waensure(wa::surfaces, r.tail() + std::max<hxint>(tailwords, 3) - 1);
  {
    const Wapin pin;
    const hxint base = wabase(wa::surfaces);
    std::span<hxint> start(wordptr(base + r.index() - 1), static_cast<std::size_t>(r.nb + 2));
    std::span<hxint> entries(wordptr(base + r.entries() - 1), static_cast<std::size_t>(r.E));
    if (binpatchfill(pts.x, pts.y, pts.z, pts.ni, pts.nj, g, start, entries, cells, 0) != 0)
      return 1;
    pin.check();
  }
  double smallest = 0.0, largest = 0.0;
  blkseglen(pts.ni, pts.nj, 1, pts.x.data(), pts.y.data(), pts.z.data(), 1, 1, 1, pts.ni, pts.nj, 1,
            smallest, largest);
  wasetreal(wa::surfaces, r.word(gridw::ni), static_cast<double>(pts.ni));
  wasetreal(wa::surfaces, r.word(gridw::nj), static_cast<double>(pts.nj));
  for (int w = 0; w < 6; ++w) wasetreal(wa::surfaces, r.word(gridw::box + w), box[w]);
  wasetreal(wa::surfaces, r.word(gridw::nbx), static_cast<double>(g.nx));
  wasetreal(wa::surfaces, r.word(gridw::nbx + 1), static_cast<double>(g.ny));
  wasetreal(wa::surfaces, r.word(gridw::nbx + 2), static_cast<double>(g.nz));
  // The caller chooses whether this word holds the number of entries or the number of buckets, so
  // a reader must know which kind of record it has.
  wasetreal(wa::surfaces, r.word(gridw::nb), static_cast<double>(word12e ? r.E : r.nb));
  wasetreal(wa::surfaces, r.word(gridw::cell), bb.e);
  wasetreal(wa::surfaces, r.word(gridw::diag), largest);
  // Without a transformation twelve zeros are stored, not an identity.
  for (int w = 0; w < 12; ++w)
    wasetreal(wa::surfaces, r.word(gridw::xform + w), xf != nullptr ? xf[w] : 0.0);
  return 0;
}

// Moves the net in place and then pulls each collapsed boundary onto one point. The code is the
// sum of the collapsed boundaries' values, so a collapsed first row and last column give 1 + 8 =
// 9. The box is taken before the pull but still holds the net, as a midpoint of two points in a
// box lies in it. An empty net gives code 0 and a box inside out.
void xformnet(const double xf[12], double* x, double* y, double* z, hxint m, hxint n,
              double box[6], hxint& code) {
  box[0] = box[2] = box[4] = 3.16e18;
  box[1] = box[3] = box[5] = -3.16e18;
  code = 0;
  if (n <= 0 || m <= 0) return;
  const hxint N = m * n;
  for (hxint k = 0; k < N; ++k) {
    const double a = x[k], b = y[k], c = z[k];
    x[k] = xf[3] * a + xf[4] * b + xf[5] * c + xf[0];
    y[k] = xf[6] * a + xf[7] * b + xf[8] * c + xf[1];
    z[k] = xf[9] * a + xf[10] * b + xf[11] * c + xf[2];
    const double v[3] = {x[k], y[k], z[k]};
    for (int d = 0; d < 3; ++d) {
      box[2 * d] = std::min(box[2 * d], v[d]);
      box[2 * d + 1] = std::max(box[2 * d + 1], v[d]);
    }
  }
  const double w = geomset().smgap;
  auto dist = [&](hxint a, hxint b) {
    return std::sqrt((x[a] - x[b]) * (x[a] - x[b]) + (y[a] - y[b]) * (y[a] - y[b]) +
                     (z[a] - z[b]) * (z[a] - z[b]));
  };
  // The boundaries: first column, last column, first row, last row.
  struct Line {
    hxint first, step, count, value;
  };
  // For m = 3 and n = 2 the lines are the points 0, 3 and 2, 5 (columns), then 0, 1, 2 and 3, 4, 5
  // (rows).
  const Line lines[4] = {{0, m, n, 4}, {m - 1, m, n, 8}, {0, 1, m, 1}, {(n - 1) * m, 1, m, 2}};
  for (const Line& l : lines) {
    const hxint A = l.first, B = l.first + (l.count - 1) * l.step;
    bool collapsed = true;
    // A line of two points has no inner point for the loop to test, so its ends are compared
    // directly.
    if (l.count == 2) collapsed = dist(A, B) <= w;
    for (hxint q = 1; q + 1 < l.count && collapsed; ++q) {
      const hxint P = l.first + q * l.step;
      // Inner points must be near both ends; a closed ring, whose ends meet but whose inner points
      // lie away, is not collapsed.
      collapsed = dist(P, A) <= w && dist(P, B) <= w;
    }
    if (!collapsed) continue;
    // All points of the line become exactly equal. Lines share their corners, so a later line is
    // tested with corners that an earlier one may have moved.
    const double mx = 0.5 * (x[A] + x[B]), my = 0.5 * (y[A] + y[B]), mz = 0.5 * (z[A] + z[B]);
    for (hxint q = 0; q < l.count; ++q) {
      const hxint P = l.first + q * l.step;
      x[P] = mx, y[P] = my, z[P] = mz;
    }
    code += l.value;
  }
}

// Gives the same kind of code as xformnet but only reads the points, so every boundary is judged
// on the net as it came. Both rows collapsed, as at the two poles of a sphere, give 1 + 2 = 3.
hxint gridpoles(const double* x, const double* y, const double* z, hxint m, hxint n) {
  if (n <= 0 || m <= 0) return 0;
  const double w = geomset().smgap;
  auto dist = [&](hxint a, hxint b) {
    return std::sqrt((x[a] - x[b]) * (x[a] - x[b]) + (y[a] - y[b]) * (y[a] - y[b]) +
                     (z[a] - z[b]) * (z[a] - z[b]));
  };
  struct Line {
    hxint first, step, count, value;
  };
  const Line lines[4] = {{0, m, n, 4}, {m - 1, m, n, 8}, {0, 1, m, 1}, {(n - 1) * m, 1, m, 2}};
  hxint code = 0;
  for (const Line& l : lines) {
    const hxint A = l.first, B = l.first + (l.count - 1) * l.step;
    bool collapsed = true;
    for (hxint q = 1; q + 1 < l.count && collapsed; ++q) {
      const hxint P = l.first + q * l.step;
      collapsed = dist(P, A) <= w && dist(P, B) <= w;
    }
    if (collapsed) code += l.value;
  }
  return code;
}

}  // namespace hx
