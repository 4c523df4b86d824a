// The structured grid surface record: a surface stored as an ni x nj grid of
// points in array 46, which the closest-point search walks cell by cell
// through a bucket grid. The function, mesh, curve-built, spline, Hermite,
// revolved and pipe surfaces store one; gridbegin reserves it, gridfinish
// transforms the points and adds the box, the buckets and the header.
//
// Words from 1 at the data offset + 1 (reals unless said otherwise):
//   1, 2 ni, nj; 3-8 the box x min, x max, y min, y max, z min, z max, each
//   axis widened by 0.005 of its extent at both ends; 9-11 the bucket counts
//   (nx, ny, nz); 12 nb = nx ny nz (E for some types); 13 the bucket cell
//   edge; 14 the largest cell diagonal; 15-26 the transformation applied to
//   the points (t1, t2, t3, then a11 .. a33 by rows); 27-40 the type's own;
//   from 41 the N = ni nj x values (point (i, j) at 41 + (i - 1) + ni (j -
//   1)), then the y values, then the z values; at 41 + 3N the bucket index
//   (nb + 2 integers: 1, then the running starts, the last E); at 43 + 3N +
//   nb the E words of the entries (integers: a point number, or minus the
//   lower corner point of a cell); then the tail words of the type (three
//   zero words where the type has none).
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

namespace gridw {
inline constexpr hxint ni = 1;
inline constexpr hxint nj = 2;
inline constexpr hxint box = 3;   // 3-8
inline constexpr hxint nbx = 9;   // 9-11: nx, ny, nz
inline constexpr hxint nb = 12;   // nb, or E for the types that say so
inline constexpr hxint cell = 13;
inline constexpr hxint diag = 14;
inline constexpr hxint xform = 15;  // 15-26
inline constexpr hxint own27 = 27;  // 27, 28: the spline and Hermite types' words
inline constexpr hxint own28 = 28;
inline constexpr hxint grid = 41;
inline constexpr hxint header = 40;
}  // namespace gridw

// A grid record being built at data offset off of array 46 (its words from
// element off + 1).
struct Gridrec {
  hxint off = 0;
  hxint ni = 0, nj = 0;
  hxint nb = 0, E = 0;  // set by gridfinish
  hxint n() const { return ni * nj; }
  // The array-46 elements of x, y and z of point (i, j) (from 1).
  hxint x(hxint i, hxint j) const { return off + gridw::grid + (i - 1) + ni * (j - 1); }
  hxint y(hxint i, hxint j) const { return x(i, j) + n(); }
  hxint z(hxint i, hxint j) const { return x(i, j) + 2 * n(); }
  hxint word(hxint w) const { return off + w; }
  // The first word of the bucket index, of the entries, of the tail.
  hxint index() const { return off + gridw::grid + 3 * n(); }
  hxint entries() const { return index() + nb + 2; }
  hxint tail() const { return entries() + E; }
};

// The points of a grid being built: ni x nj, i fastest.
struct Gridpts {
  hxint ni = 0, nj = 0;
  std::vector<double> x, y, z;
  Gridpts() = default;
  Gridpts(hxint a, hxint b)
      : ni(a), nj(b), x(static_cast<std::size_t>(a * b)), y(x.size()), z(x.size()) {}
  std::size_t at(hxint i, hxint j) const { return static_cast<std::size_t>((i - 1) + ni * (j - 1)); }
  void put(hxint i, hxint j, double px, double py, double pz) {
    const std::size_t k = at(i, j);
    x[k] = px, y[k] = py, z[k] = pz;
  }
};

// The finishing step: raises the largest picture grid size, appends the
// record to array 46 (r.off its data offset), the points moved by xf when
// apply (12 words: t1, t2, t3, a11 .. a33 by rows), the widened box, the
// bucket grid, the largest cell diagonal, words 1-14, xf in 15-26 (zeros
// when null), and tailwords zero words behind the entries (the three words
// of the common record at least). Word 12 holds E when word12e, else nb.
// Status 0; 1 when a cell's buckets overflowed the work room (the record is
// unfinished, and its surface must not be defined).
[[nodiscard]] hxint gridstore(const Gridpts& pts, const double* xf, bool apply, hxint tailwords,
                              bool word12e, Gridrec& r);
// What a constructor that reports that failure says.
inline constexpr std::string_view gridroomtext =
    " error - the bucket grid of the surface overflowed its room";

// The transformation of the grid planes x, y, z of m x n points (point (j,
// i) at (i - 1) m + j) in place: x' = R x + T with xf = T1, T2, T3, R11 ..
// R33; the box of the moved points (3.16e18 and -3.16e18 for none); code
// the collapsed boundaries (4 the first column j = 1, 8 the last, 1 the
// first row i = 1, 2 the last), examined in that order: a boundary whose
// points all lie within the point tolerance (the small-gaps tolerance) of
// both its ends is made their midpoint.
void xformnet(const double xf[12], double* x, double* y, double* z, hxint m, hxint n,
              double box[6], hxint& code);
// The same examination without moving a point; boundaries of fewer than
// three points are collapsed.
hxint gridpoles(const double* x, const double* y, const double* z, hxint m, hxint n);

}  // namespace hx
