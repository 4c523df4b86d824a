// The set-up of a polygon surface: see psurfsetup.h.
#include "quadmesh/psurf/psurfsetup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/projection/bingrid.h"
#include "input/message.h"
#include "quadmesh/psurf/domsmooth.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

// Turns a surface's nodes and elements into lookup data for searches: a box with a 3D grid,
// element boxes and slabs, and positions in the unit disk with a 2D grid. psurfsetup runs the
// steps in order and stops when the boundary or the smoothing fails. Both node grids come from one
// counting sort, whose scheme psurfelbins repeats for elements that fall into several cells. The
// element lists rest on the origin and cell size set by psurfbins, which clears them, so
// psurfelbins must run after it.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The counting sort of nodes into cells: off (ncell + 2 words) and list.
template <typename Cellof>
void bucketsort(hxint nnode, hxint ncell, std::vector<hxint>& off, std::vector<hxint>& list, Cellof cellof) {
  // Counts go in two places up, so that filling the list moves each start to its final place and
  // cell k ends as off[k] to off[k + 1]. Nodes in cells 0, 1, 0 give offsets 0, 0, 2, 3 before the
  // fill and 0, 2, 3, 3 after, with list 0, 2, 1. cellof must stay within 0 to ncell - 1.
  off.assign(at(ncell + 2), 0);
  list.assign(at(nnode), 0);
  std::vector<hxint> cell(at(nnode));
  for (hxint i = 0; i < nnode; ++i) {
    cell[at(i)] = cellof(i);
    ++off[at(cell[at(i)] + 2)];
  }
  for (hxint k = 0; k < ncell; ++k) off[at(k + 2)] += off[at(k + 1)];
  for (hxint i = 0; i < nnode; ++i) list[at(off[at(cell[at(i)] + 1)]++)] = i;
}

// The slabs of element e (the record's elslab layout): a direction of no
// length (a degenerate normal or side) is left zero, its span zero, and
// bounds nothing.
void elemslabs(const Qmpsurf& s, hxint e, double* w) {
  const auto c = s.corners(e);
  const std::size_t m = c.size();
  Vec3 k[4];
  for (std::size_t q = 0; q < m; ++q) k[q] = s.pos(c[q]);
  const auto span = [&](Vec3 d, double* out) {
    double lo = dot(k[0], d), hi = lo;
    for (std::size_t q = 1; q < m; ++q) {
      const double v = dot(k[q], d);
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    out[0] = d.x, out[1] = d.y, out[2] = d.z, out[3] = lo, out[4] = hi;
  };
  const auto unitor0 = [](Vec3 d) {
    const double l = norm(d);
    return l > 0.0 && std::isfinite(l) ? (1.0 / l) * d : Vec3{};
  };
  // A quadrilateral takes the cross product of its diagonals, which uses all four corners even
  // when they are not in one plane.
  const Vec3 n = unitor0(m == 3 ? cross(k[1] - k[0], k[2] - k[0]) : cross(k[2] - k[0], k[3] - k[1]));
  span(n, w);
  // Each side's direction lies across its edge, at right angles to n. A triangle leaves the fourth
  // slot zero, so the layout is the same for both shapes.
  for (std::size_t q = 0; q < 4; ++q) span(q < m ? unitor0(cross(k[(q + 1) % m] - k[q], n)) : Vec3{}, w + 5 + 5 * q);
}

template <typename V>
void fit(V& v) {
  v.shrink_to_fit();
}

}  // namespace

void psurfbins(Qmpsurf& s) {
  // These lists belong to the old grid and would name wrong cells once the cell size or origin
  // changes.
  s.elbinoff.clear(), s.elbinlist.clear(), s.elbox.clear(), s.elslab.clear();
  s.xmin = s.ymin = s.zmin = 1e18;
  s.xmax = s.ymax = s.zmax = -1e18;
  for (hxint i = 0; i < s.nnode; ++i) {
    s.xmin = std::min(s.xmin, s.x[at(i)]), s.xmax = std::max(s.xmax, s.x[at(i)]);
    s.ymin = std::min(s.ymin, s.y[at(i)]), s.ymax = std::max(s.ymax, s.y[at(i)]);
    s.zmin = std::min(s.zmin, s.z[at(i)]), s.zmax = std::max(s.zmax, s.z[at(i)]);
  }
  const double dx = std::max(s.xmax - s.xmin, 0.0), dy = std::max(s.ymax - s.ymin, 0.0),
               dz = std::max(s.zmax - s.zmin, 0.0);
  double h = binsize(std::max<hxint>(s.nnode, 1), dx, dy, dz);
  // A surface without extent may give no usable size; 1 keeps the divisions below valid and yields
  // a single cell.
  if (!(h > 0.0)) h = 1.0;
  s.bincell = h;
  s.nbx = 1 + static_cast<hxint>(std::trunc(dx / h));
  s.nby = 1 + static_cast<hxint>(std::trunc(dy / h));
  s.nbz = 1 + static_cast<hxint>(std::trunc(dz / h));
  s.nbcell = s.nbx * s.nby * s.nbz;
  bucketsort(s.nnode, s.nbcell, s.xyzbinoff, s.xyzbinlist, [&](hxint i) {
    const hxint ix = clampidx((s.x[at(i)] - s.xmin) / h, s.nbx);
    const hxint iy = clampidx((s.y[at(i)] - s.ymin) / h, s.nby);
    const hxint iz = clampidx((s.z[at(i)] - s.zmin) / h, s.nbz);
    return ix + s.nbx * (iy + s.nby * iz);
  });
  double big = 0.0;
  const auto d2 = [&](hxint a, hxint b) { return norm2(s.pos(a) - s.pos(b)); };
  for (hxint t = 0; t < s.ntri; ++t) {
    const auto c = s.corners(t);
    big = std::max({big, d2(c[0], c[1]), d2(c[1], c[2]), d2(c[2], c[0])});
  }
  for (hxint q = 0; q < s.nquad; ++q) {
    const auto c = s.corners(s.ntri + q);
    // A quadrilateral is measured by its diagonals, a triangle by its edges.
    big = std::max({big, d2(c[0], c[2]), d2(c[1], c[3])});
  }
  s.hedge = std::sqrt(big);
  // The number of cells that covers the length hedge: 2.5 with cells of 1 gives 3.
  s.hcells = 1 + static_cast<hxint>(std::trunc(s.hedge / h));
}

bool psurfbnddisk(Qmpsurf& s) {
  if (s.u.size() != at(s.nnode)) s.u.assign(at(s.nnode), 0.0);
  if (s.v.size() != at(s.nnode)) s.v.assign(at(s.nnode), 0.0);
  const hxint n = s.nbnd;
  double length = 0.0;
  for (hxint i = 0; i < n; ++i) length += norm(s.pos((i + 1) % n) - s.pos(i));
  // The negated comparison also catches a NaN length, which would otherwise spoil the angles.
  if (n < 3 || !(length > 1e-300)) {
    putmsgtext(" warning - the boundary of the quad mesher's polygon surface has no length or fewer than three nodes:"
               " its nodes are put at equal angles");
    for (hxint j = 0; j < n; ++j) {
      const double a = qmtwopi * static_cast<double>(j) / static_cast<double>(n);
      s.u[at(j)] = std::cos(a), s.v[at(j)] = std::sin(a);
    }
    return n >= 3;
  }
  s.u[0] = 1.0, s.v[0] = 0.0;
  double arc = 0.0;
  // Node 0 is already placed, and the closing edge counts in length only. Edges of 1, 1 and 2 put
  // the three nodes at 0, 90 and 180 degrees.
  for (hxint j = 0; j + 1 < n; ++j) {
    arc += norm(s.pos(j + 1) - s.pos(j));
    const double a = qmtwopi * arc / length;
    s.u[at(j + 1)] = std::cos(a), s.v[at(j + 1)] = std::sin(a);
  }
  return true;
}

void psurfuvbins(Qmpsurf& s) {
  const hxint m = s.uvbindim;
  const double d = 2.0 / static_cast<double>(m);
  bucketsort(s.nnode, m * m, s.uvbinoff, s.uvbinlist, [&](hxint i) {
    // Here u picks the row and v runs fastest. With m = 4, d is 0.5 and u = 0.2 falls in row 2; u
    // = 1 gives 4, one past the last, and depends on clampidx.
    return clampidx((1.0 + s.u[at(i)]) / d, m) * m + clampidx((1.0 + s.v[at(i)]) / d, m);
  });
}

void psurfelbins(Qmpsurf& s) {
  const hxint ne = s.nelem();
  s.elbox.assign(at(6 * ne), 0.0);
  s.elslab.assign(at(Qmpsurf::elslabwords * ne), 0.0);
  s.elbinoff.assign(at(s.nbcell + 2), 0);
  s.elbinlist.clear();
  // Without a node grid the offsets stay zero, so each cell reads as empty.
  if (s.nbcell <= 0 || s.xyzbinoff.empty()) return;
  const double h = s.bincell;
  // The cell range of each element's box, per axis: a point of the box lies
  // in a cell of the range, as clampidx is monotone.
  std::vector<hxint> range(at(6 * ne));
  for (hxint e = 0; e < ne; ++e) {
    const auto c = s.corners(e);
    Vec3 lo = s.pos(c[0]), hi = lo;
    for (std::size_t k = 1; k < c.size(); ++k) {
      const Vec3 q = s.pos(c[k]);
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
    }
    elemslabs(s, e, s.elslab.data() + Qmpsurf::elslabwords * e);
    double* b = s.elbox.data() + 6 * e;
    b[0] = lo.x, b[1] = lo.y, b[2] = lo.z, b[3] = hi.x, b[4] = hi.y, b[5] = hi.z;
    hxint* r = range.data() + 6 * e;
    r[0] = clampidx((lo.x - s.xmin) / h, s.nbx), r[3] = clampidx((hi.x - s.xmin) / h, s.nbx);
    r[1] = clampidx((lo.y - s.ymin) / h, s.nby), r[4] = clampidx((hi.y - s.ymin) / h, s.nby);
    r[2] = clampidx((lo.z - s.zmin) / h, s.nbz), r[5] = clampidx((hi.z - s.zmin) / h, s.nbz);
  }
  // Counting and filling both go through this walk; if they visited different cells, the offsets
  // would no longer match the list.
  const auto each = [&](hxint e, auto f) {
    const hxint* r = range.data() + 6 * e;
    for (hxint k = r[2]; k <= r[5]; ++k)
      for (hxint j = r[1]; j <= r[4]; ++j)
        for (hxint i = r[0]; i <= r[3]; ++i) f(i + s.nbx * (j + s.nby * k));
  };
  for (hxint e = 0; e < ne; ++e) each(e, [&](hxint c) { ++s.elbinoff[at(c + 2)]; });
  for (hxint k = 0; k < s.nbcell; ++k) s.elbinoff[at(k + 2)] += s.elbinoff[at(k + 1)];
  // Before the fill the last offset is the total over all cells. It can exceed ne, as an element
  // is listed in each cell of its range, so a search over several cells may meet it more than
  // once.
  s.elbinlist.assign(at(s.elbinoff[at(s.nbcell + 1)]), 0);
  for (hxint e = 0; e < ne; ++e) each(e, [&](hxint c) { s.elbinlist[at(s.elbinoff[at(c + 1)]++)] = e; });
}

bool psurfsetup(Qmpsurf& s) {
  s.u.assign(at(s.nnode), 0.0);
  s.v.assign(at(s.nnode), 0.0);
  // About one node per cell on average: 100 nodes give 11 a side, 121 cells.
  s.uvbindim = 1 + static_cast<hxint>(std::trunc(std::sqrt(static_cast<double>(s.nnode))));
  // The boundary goes first, as the smoothing places the interior nodes within it.
  if (!psurfbnddisk(s) || !domsmooth(s)) return false;
  psurfuvbins(s);
  psurfbins(s);
  psurfelbins(s);
  fit(s.x), fit(s.y), fit(s.z), fit(s.tri), fit(s.quad), fit(s.n2elist), fit(s.n2eoff), fit(s.bndcode);
  return true;
}

}  // namespace hx
