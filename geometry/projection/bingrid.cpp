// Bucket grids: see bingrid.h.
#include "geometry/projection/bingrid.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// Element k (from 1) of a span.
template <class T>
T& at(std::span<T> s, hxint k) {
  return s[static_cast<std::size_t>(k - 1)];
}
template <class T>
Vec3 point(std::span<const T> x, std::span<const T> y, std::span<const T> z, hxint k) {
  return {at(x, k), at(y, k), at(z, k)};
}

hxint nint(double v) { return static_cast<hxint>(std::round(v)); }

// The construction protocol: the table set to 1, 1, 0, ...; word c + 2
// counts cell c; the prefix sums make word c + 1 the first position of
// cell c; filling enters at word c + 1 and advances it.
void tableclear(std::span<hxint> t, hxint ncell) {
  at(t, 1) = 1;
  at(t, 2) = 1;
  for (hxint w = 3; w <= ncell + 2; ++w) at(t, w) = 0;
}
void count(std::span<hxint> t, hxint c) { ++at(t, c + 2); }
hxint prefix(std::span<hxint> t, hxint ncell) {
  for (hxint w = 3; w <= ncell + 2; ++w) at(t, w) += at(t, w - 1);
  return at(t, ncell + 2);
}
void enter(std::span<hxint> t, std::span<hxint> entries, hxint c, hxint e) {
  hxint& pos = at(t, c + 1);
  at(entries, pos) = e;
  ++pos;
}

// The cells of one quad or facet, each once. A cell is appended as it is
// met; the list is sorted and cut to its distinct cells when it fills and
// at the end, so that an item across many cells costs n log n, not the n^2
// of a search of the list for every cell met.
class Cellset {
 public:
  Cellset(std::span<hxint> list, hxint& ncells) : list_(list), n_(ncells) { n_ = 0; }
  // False when c is new and the list holds as many distinct cells as it has room for.
  bool add(hxint c) {
    if (n_ > 0 && at(list_, n_) == c) return true;  // the neighbouring sample's cell
    if (n_ >= static_cast<hxint>(list_.size())) {
      if (!distinct_) finish();
      if (n_ >= static_cast<hxint>(list_.size()))
        return std::binary_search(list_.begin(), list_.begin() + n_, c);
    }
    at(list_, ++n_) = c;
    distinct_ = false;
    return true;
  }
  // The list cut to its distinct cells, in increasing order.
  void finish() {
    const auto b = list_.begin(), e = b + n_;
    std::sort(b, e);
    n_ = static_cast<hxint>(std::unique(b, e) - b);
    distinct_ = true;
  }

 private:
  std::span<hxint> list_;
  hxint& n_;
  bool distinct_ = true;
};

struct Cellidx {
  hxint i = 0, j = 0, k = 0;
};
Cellidx cellidx(const Bingrid& g, Vec3 p) {
  Cellidx c;
  g.cellidx(p, c.i, c.j, c.k);
  return c;
}
// nint(sqrt(1 + the squared index distance)) of two cells.
hxint celldist(Cellidx a, Cellidx b) {
  const double di = static_cast<double>(a.i - b.i), dj = static_cast<double>(a.j - b.j),
               dk = static_cast<double>(a.k - b.k);
  return nint(std::sqrt(1.0 + di * di + dj * dj + dk * dk));
}
// nint of the length of (|di| + 1, |dj| + 1, |dk| + 1).
hxint cellspan(Cellidx a, Cellidx b) {
  const double di = static_cast<double>(std::abs(a.i - b.i) + 1);
  const double dj = static_cast<double>(std::abs(a.j - b.j) + 1);
  const double dk = static_cast<double>(std::abs(a.k - b.k) + 1);
  return nint(std::sqrt(di * di + dj * dj + dk * dk));
}

// The checkerboard lattice that binquadcells samples over a quad: nu + 1 by
// nv + 1 positions. A sliver is sampled along its long edges as densely as
// they cross cells, so that it is entered in every cell it passes through;
// a quad with an edge that is no number, as densely as its edges cross cells.
struct Lattice {
  hxint nu = 1, nv = 1;
  // The positions visited, as a real so that no product overflows.
  double positions() const {
    if (nu == 1 && nv == 1) return 0.0;
    return (static_cast<double>(nu) + 1.0) * (static_cast<double>(nv) + 1.0);
  }
};
Lattice quadlattice(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Cellidx c1, Cellidx c2, Cellidx c3,
                    Cellidx c4) {
  const double lu = norm(p2 - p1) + norm(p3 - p4);
  const double lv = norm(p4 - p1) + norm(p3 - p2);
  Lattice l;
  if (std::isnan(lu) || std::isnan(lv)) {
    l.nu = l.nv =
        std::max({celldist(c1, c2), celldist(c4, c3), celldist(c1, c4), celldist(c2, c3)});
  } else if (lv >= lu) {
    const hxint m = std::max({celldist(c1, c2), celldist(c4, c3), hxint{1}});
    l.nu = m;
    l.nv = 0.001 * lv >= lu ? std::max({m, celldist(c1, c4), celldist(c2, c3)})
                            : nint(static_cast<double>(m) * lv / lu);
  } else {
    const hxint m = std::max({celldist(c1, c4), celldist(c2, c3), hxint{1}});
    l.nv = m;
    l.nu = 0.001 * lu >= lv ? std::max({m, celldist(c1, c2), celldist(c4, c3)})
                            : nint(static_cast<double>(m) * lu / lv);
  }
  return l;
}

// The lattice positions that one registration may visit over all its quads
// and facets: 2^20 and 64 for each point and item registered. The positions
// of a grid's quads add up to a few for each of its cells; a quad or facet
// across a great many cells (a spike, a sliver across the box) would make a
// registration of a few points take minutes, and fails it instead, as a
// full cell list does.
struct Budget {
  double left;
  explicit Budget(hxint items)
      : left(static_cast<double>(satadd(hxint{1} << 20, satmul(64, items)))) {}
  bool take(double positions) {
    if (!(positions <= left)) return false;
    left -= positions;
    return true;
  }
};

// The quads of a patch, row by row (first index fastest), or column by
// column for the unmasked registration; each call gets the quad's first
// corner and its last-row and last-column flags.
template <class F>
hxint eachquad(hxint ni, hxint nj, bool bycolumn, F f) {
  if (!bycolumn) {
    for (hxint j = 1; j <= nj - 1; ++j)
      for (hxint i = 1; i <= ni - 1; ++i)
        if (const hxint st = f((j - 1) * ni + i, i == ni - 1 ? 1 : 0, j == nj - 1 ? 1 : 0); st != 0)
          return st;
  } else {
    // The unmasked registration passes lastu for the last row and lastv for
    // the last column.
    for (hxint i = 1; i <= ni - 1; ++i)
      for (hxint j = 1; j <= nj - 1; ++j)
        if (const hxint st = f((j - 1) * ni + i, j == nj - 1 ? 1 : 0, i == ni - 1 ? 1 : 0); st != 0)
          return st;
  }
  return 0;
}

// Whether point (i, j) of a patch is left out as a point of a collapsed edge.
bool collapsedpoint(hxint i, hxint j, hxint ni, hxint nj, hxint mask) {
  const bool b1 = mask & 1, b2 = mask & 2, b4 = mask & 4, b8 = mask & 8;
  return (i == 1 && j >= 2 && b4) || (i == 1 && ni == 1 && j >= 2 && b8) ||
         (i >= 2 && j == 1 && b1) || (i >= 2 && j == nj && b2) || (i == ni && i >= 2 && j >= 2 && b8);
}

// The corners of a patch quad with first corner p.
struct Quad {
  Vec3 p1, p2, p3, p4;
};
Quad patchquad(std::span<const double> x, std::span<const double> y, std::span<const double> z,
               hxint ni, hxint p) {
  return {point(x, y, z, p), point(x, y, z, p + 1), point(x, y, z, p + ni + 1),
          point(x, y, z, p + ni)};
}

// binquadcells of a quad within the registration's budget.
hxint quadcells(const Quad& q, const Bingrid& g, std::span<hxint> celllist, hxint& ncells,
                hxint lastu, hxint lastv, Budget& budget) {
  ncells = 0;
  const Lattice l = quadlattice(q.p1, q.p2, q.p3, q.p4, cellidx(g, q.p1), cellidx(g, q.p2),
                                cellidx(g, q.p3), cellidx(g, q.p4));
  if (!budget.take(l.positions())) return 1;
  return binquadcells(q.p1, q.p2, q.p3, q.p4, g, celllist, ncells, lastu, lastv);
}

// The cells of one facet of a facet list: a quad, or a triangle with its
// corners ordered so that p1 p2 is its longest edge.
hxint facetcells(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                 const hxint nd[4], const Bingrid& g, std::span<hxint> celllist, hxint& ncells,
                 Budget& budget) {
  const Vec3 q1 = point(x, y, z, nd[0]), q2 = point(x, y, z, nd[1]), q3 = point(x, y, z, nd[2]);
  ncells = 0;
  if (nd[3] != nd[2] && nd[3] != 0)
    return quadcells({q1, q2, q3, point(x, y, z, nd[3])}, g, celllist, ncells, 0, 0, budget);
  // A triangle inside one cell meets no other: the cells are convex.
  if (const hxint c1 = g.cellof(q1); c1 == g.cellof(q2) && c1 == g.cellof(q3)) return 0;
  // bintricells' rows (its longest edge against the others) times the
  // positions of the longest row, at most.
  {
    const Cellidx i1 = cellidx(g, q1), i2 = cellidx(g, q2), i3 = cellidx(g, q3);
    const hxint most = std::max({cellspan(i1, i2), cellspan(i2, i3), cellspan(i3, i1)});
    const double rows = static_cast<double>(most) + 3.0;
    if (!budget.take(rows * rows)) return 1;
  }
  const double d12 = norm2(q2 - q1), d23 = norm2(q3 - q2), d31 = norm2(q1 - q3);
  const double dmax = std::fmax(d12, std::fmax(d23, d31));
  Vec3 a, b, c;
  if (d12 == dmax) {
    c = q3;
    if (d23 > d31) a = q1, b = q2;
    else a = q2, b = q1;
  } else if (d23 == dmax) {
    c = q1;
    if (d12 > d31) a = q3, b = q2;
    else a = q2, b = q3;
  } else {
    c = q2;
    if (d12 > d23) a = q3, b = q1;
    else a = q1, b = q3;
  }
  return bintricells(a, b, c, g, celllist, ncells);
}

// The facets of the list that are taken, in order, with their ordinals.
template <class F>
hxint eachfacet(const Facetlist& fl, F f) {
  hxint ordinal = 0;
  for (hxint r = 0; r < fl.nfacet; ++r) {
    const hxint* w = fl.words.data() + r * fl.recwords;
    if (fl.recwords == 5 && fl.surfid >= 0 && w[0] != fl.surfid) continue;
    ++ordinal;
    const hxint nd[4] = {w[fl.recwords - 4], w[fl.recwords - 3], w[fl.recwords - 2],
                         w[fl.recwords - 1]};
    // A facet is entered by its position in the list (4-word records) or by
    // its ordinal among the facets of its surface (5-word records).
    const hxint id = fl.recwords == 5 ? ordinal : r + 1;
    if (const hxint st = f(nd, id); st != 0) return st;
  }
  return 0;
}

}  // namespace

hxint clampidx(double v, hxint n) {
  if (!(v >= 0.0)) return 0;  // also a coordinate that is no number
  if (v >= static_cast<double>(n)) return n - 1;
  return static_cast<hxint>(v);
}

void Bingrid::cellidx(Vec3 p, hxint& ix, hxint& jy, hxint& kz) const {
  ix = clampidx((p.x - xmin) * scale, nx);
  jy = clampidx((p.y - ymin) * scale, ny);
  kz = clampidx((p.z - zmin) * scale, nz);
}

hxint Bingrid::cellof(Vec3 p) const {
  hxint i = 0, j = 0, k = 0;
  cellidx(p, i, j, k);
  return i + nx * (j + ny * k) + 1;
}

double binsize(hxint n, double a, double b, double c) {
  double v[3] = {a, b, c};
  std::sort(v, v + 3);
  const double s = v[0], m = v[1], l = v[2];
  if (s < 0.0 || n <= 0) return 0.0;
  if (l == 0.0) return 1.0;
  const double nr = static_cast<double>(n);
  constexpr double flat = 1.110223e-16;
  auto tr = [](double x) { return std::trunc(x); };
  if (m <= flat * l) {
    const double e = 1.001 * l / nr;
    return e == 0.0 ? l : e;
  }
  if (s <= flat * l) {
    if (m * l / nr == 0.0) return smallreal;
    double e = std::sqrt(m * l / nr);
    while (tr(l / e + 1.0) * tr(m / e + 1.0) > nr) e *= 1.0001;
    return e;
  }
  // The first number of cell layers across the smallest extent that gives
  // too many cells (counted in reals, so that no product overflows).
  hxint i = 0;
  for (;; ++i) {
    const double di = static_cast<double>(i);
    if ((di + 1.0) * tr(m * di / s + 1.0) * tr(l * di / s + 1.0) > nr) break;
  }
  double e = 0.0;
  if (i == 1) {
    const double q = m / l, o = q + 1.0;
    const double t = std::fmin(tr((std::sqrt(o * o + 4.0 * (nr - 1.0) * q) - o) / (2.0 * q)),
                               tr(l / s)) *
                     m / l;
    double av = t;
    for (hxint w = -1;; ++w) {
      av = static_cast<double>(w) * m / l + t;
      if (!(av > 0.0)) continue;
      if (tr(s * (av + 0.001) / m + 1.0) * tr(av + 1.001) * tr(l * (av + 0.001) / m + 1.0) >= nr)
        break;
    }
    if (s > 0.0) av = std::fmin(av, m / s);
    e = m / av;
  } else {
    const double di = static_cast<double>(i);
    const double p = nr / di, o = 1.0 / m + 1.0 / l;
    const double r = (std::sqrt(o * o + 4.0 * (p - 1.0) / (m * l)) - o) / 2.0;
    double t = tr(r * l) * s / l;
    if (t >= di) t = tr(l * di / s) * s / l;
    double vv = t;
    for (hxint w = -1;; ++w) {
      vv = static_cast<double>(w) * s / l + t;
      if (vv > di) {
        vv = tr(l * di / s) * s / l;
        break;
      }
      if (tr(vv + 1.0) * tr(vv * m / s + 1.0) * tr(vv * l / s + 1.0) > nr) {
        vv = static_cast<double>(w - 1) * s / l + t;
        break;
      }
    }
    const double ww = vv + s / l;
    const double x = tr(m * ww / s) * s / m;
    double layers = 0.0;
    if (x < vv) layers = t;
    else if (tr(x + 1.0) * tr(x * m / s + 1.0) * tr(x * l / s + 1.0) > nr) layers = x;
    else layers = std::fmin(ww, di);
    if (!(layers > 0.0)) layers = 1.0;  // at least one layer across
    e = s / layers;
  }
  while (tr(l / e + 1.0) * tr(m / e + 1.0) * tr(s / e + 1.0) > nr) e *= 1.0001;
  return e;
}

Binbox binbox(const double box[6], hxint nmax) {
  Binbox b;
  double ext[3];
  for (int a = 0; a < 3; ++a) {
    double lo = box[2 * a], hi = box[2 * a + 1];
    if (!(lo <= hi)) lo = hi = 0.0;  // an empty box
    const double w = 0.005 * (hi - lo);
    b.box[2 * a] = lo - w;
    b.box[2 * a + 1] = hi + w;
    ext[a] = b.box[2 * a + 1] - b.box[2 * a];
  }
  if (nmax < 1) {
    b.e = std::fmax(1.0, std::fmax(ext[0], std::fmax(ext[1], ext[2])));
    return b;
  }
  b.e = binsize(nmax, ext[0], ext[1], ext[2]);
  if (!(b.e > 0.0)) b.e = 1.0;
  auto count = [&](double d) {
    const double c = std::trunc(d / b.e) + 1.0;
    return c >= 1.0 && c < 1e9 ? static_cast<hxint>(c) : hxint{1};
  };
  b.nx = count(ext[0]);
  b.ny = count(ext[1]);
  b.nz = count(ext[2]);
  return b;
}

Bingrid Binbox::grid() const {
  Bingrid g;
  g.xmin = box[0], g.ymin = box[2], g.zmin = box[4];
  g.scale = 1.0 / e;
  g.nx = nx, g.ny = ny, g.nz = nz;
  return g;
}

void binpoints(std::span<const double> x, std::span<const double> y, std::span<const double> z,
               const Bingrid& g, hxint n, std::span<hxint> entries, std::span<hxint> cellstart) {
  const hxint nc = g.ncell();
  for (hxint k = 1; k <= n; ++k) at(entries, k) = 0;
  tableclear(cellstart, nc);
  for (hxint k = 1; k <= n; ++k) count(cellstart, g.cellof(point(x, y, z, k)));
  prefix(cellstart, nc);
  for (hxint k = 1; k <= n; ++k) enter(cellstart, entries, g.cellof(point(x, y, z, k)), k);
}

void binpoints2d(std::span<const double> x, std::span<const double> y, const Bingrid& g, hxint n,
                 std::span<hxint> entries, std::span<hxint> cellstart) {
  const hxint nc = g.nx * g.ny;
  auto cell = [&](hxint k) {
    const hxint ix = clampidx((at(x, k) - g.xmin) * g.scale, g.nx);
    const hxint jy = clampidx((at(y, k) - g.ymin) * g.scale, g.ny);
    return ix + g.nx * jy + 1;
  };
  for (hxint k = 1; k <= n; ++k) at(entries, k) = 0;
  tableclear(cellstart, nc);
  for (hxint k = 1; k <= n; ++k) count(cellstart, cell(k));
  prefix(cellstart, nc);
  for (hxint k = 1; k <= n; ++k) enter(cellstart, entries, cell(k), k);
}

void binparam(std::span<const double> u, std::span<const double> v, hxint d1, hxint d2, hxint d3,
              hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint step, hxint nb,
              hxint nc, std::span<hxint> entries, std::span<hxint> cellstart) {
  (void)d3;
  const hxint ncell = nb * nc;
  const hxint s = step < 1 ? 1 : step;
  auto each = [&](auto f) {
    for (hxint k = k1; k <= k2; k += s)
      for (hxint j = j1; j <= j2; j += s)
        for (hxint i = i1; i <= i2; i += s) f(i + d1 * ((j - 1) + d2 * (k - 1)));
  };
  auto cell = [&](hxint l) {
    const hxint col = clampidx(at(u, l) * static_cast<double>(nb - 1), nb);
    const hxint row = clampidx(at(v, l) * static_cast<double>(nc - 1), nc);
    return nb * row + col + 1;
  };
  hxint visited = 0;
  each([&](hxint) { ++visited; });
  for (hxint k = 1; k <= visited; ++k) at(entries, k) = 0;
  tableclear(cellstart, ncell);
  each([&](hxint l) { count(cellstart, cell(l)); });
  prefix(cellstart, ncell);
  each([&](hxint l) { enter(cellstart, entries, cell(l), l); });
}

hxint binquadcells(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, const Bingrid& g,
                   std::span<hxint> celllist, hxint& ncells, hxint lastu, hxint lastv) {
  Cellset cells(celllist, ncells);
  const Cellidx c1 = cellidx(g, p1), c2 = cellidx(g, p2), c3 = cellidx(g, p3), c4 = cellidx(g, p4);
  const hxint corner[4] = {g.cellof(p1), g.cellof(p2), g.cellof(p3), g.cellof(p4)};
  const Lattice lattice = quadlattice(p1, p2, p3, p4, c1, c2, c3, c4);
  const hxint nu = lattice.nu, nv = lattice.nv;
  if (nu == 1 && nv == 1) return 0;
  double s = 0.0;
  for (hxint a = 1; a <= nu + 1; ++a, s += 1.0 / static_cast<double>(nu)) {
    double t = 0.0;
    for (hxint b = 1; b <= nv + 1; ++b, t += 1.0 / static_cast<double>(nv)) {
      bool take = false;
      if (a == nu + lastu + 1) take = b % 2 == 1;
      else if (b == nv + lastv + 1) take = a % 2 == 1;
      else take = (a + b) % 2 == 1;
      if (!take) continue;
      const Vec3 q = (1.0 - s) * ((1.0 - t) * p1 + t * p4) + s * ((1.0 - t) * p2 + t * p3);
      const hxint c = g.cellof(q);
      if (c == corner[0] || c == corner[1] || c == corner[2] || c == corner[3]) continue;
      if (!cells.add(c)) return 1;
    }
  }
  cells.finish();
  return 0;
}

hxint bintricells(Vec3 p1, Vec3 p2, Vec3 p3, const Bingrid& g, std::span<hxint> celllist,
                  hxint& ncells) {
  Cellset cells(celllist, ncells);
  const hxint corner[3] = {g.cellof(p1), g.cellof(p2), g.cellof(p3)};
  const hxint nr = std::max(cellspan(cellidx(g, p1), cellidx(g, p3)), hxint{2});
  double y = 0.0;
  for (hxint a = 1; a <= nr + 1; ++a) {
    const Vec3 pa = (1.0 - y) * p1 + y * p3;
    const Vec3 pb = (1.0 - y) * p2 + y * p3;
    const hxint nc = cellspan(cellidx(g, pa), cellidx(g, pb));
    double z = 0.0;
    for (hxint b = 1; b <= nc + 1; ++b) {
      if ((a + b) % 2 == 0 || a == nr + 1 || b == nc + 1) {
        const hxint c = g.cellof((1.0 - z) * pb + z * pa);
        if (c != corner[0] && c != corner[1] && c != corner[2] && !cells.add(c)) return 1;
      }
      z = std::fmin(1.0, z + 1.0 / static_cast<double>(nc));
    }
    y = std::fmin(1.0, y + 1.0 / static_cast<double>(nr));
  }
  cells.finish();
  return 0;
}

hxint binpatchcnt(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                  hxint ni, hxint nj, const Bingrid& g, std::span<hxint> cellstart,
                  std::span<hxint> celllist, hxint& total, hxint edgemask) {
  const hxint nc = g.ncell();
  tableclear(cellstart, nc);
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i)
      if (!collapsedpoint(i, j, ni, nj, edgemask))
        count(cellstart, g.cellof(point(x, y, z, (j - 1) * ni + i)));
  Budget budget(satmul(2, satmul(ni, nj)));
  const hxint st = eachquad(ni, nj, false, [&](hxint p, hxint lu, hxint lv) {
    const Quad q = patchquad(x, y, z, ni, p);
    hxint n = 0;
    if (quadcells(q, g, celllist, n, lu, lv, budget) != 0) return hxint{1};
    for (hxint k = 1; k <= n; ++k) count(cellstart, at(celllist, k));
    return hxint{0};
  });
  if (st != 0) return 1;
  total = prefix(cellstart, nc);
  return 0;
}

hxint binpatchfill(std::span<const double> x, std::span<const double> y,
                   std::span<const double> z, hxint ni, hxint nj, const Bingrid& g,
                   std::span<hxint> cellstart, std::span<hxint> entries,
                   std::span<hxint> celllist, hxint edgemask) {
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      const hxint p = (j - 1) * ni + i;
      if (!collapsedpoint(i, j, ni, nj, edgemask))
        enter(cellstart, entries, g.cellof(point(x, y, z, p)), p);
    }
  Budget budget(satmul(2, satmul(ni, nj)));
  return eachquad(ni, nj, false, [&](hxint p, hxint lu, hxint lv) {
    const Quad q = patchquad(x, y, z, ni, p);
    hxint n = 0;
    if (quadcells(q, g, celllist, n, lu, lv, budget) != 0) return hxint{1};
    for (hxint k = 1; k <= n; ++k) enter(cellstart, entries, at(celllist, k), -p);
    return hxint{0};
  });
}

hxint bingridsize(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                  hxint ni, hxint nj, const Bingrid& g, hxint& total, std::span<hxint> celllist) {
  total = 0;
  Budget budget(satmul(2, satmul(ni, nj)));
  return eachquad(ni, nj, true, [&](hxint p, hxint lu, hxint lv) {
    const Quad q = patchquad(x, y, z, ni, p);
    hxint n = 0;
    const hxint st = quadcells(q, g, celllist, n, lu, lv, budget);
    total += n;
    return st;
  });
}

hxint binpatch(std::span<const double> x, std::span<const double> y, std::span<const double> z,
               hxint ni, hxint nj, const Bingrid& g, std::span<hxint> celllist,
               std::span<hxint> entries, std::span<hxint> cellstart) {
  const hxint nc = g.ncell();
  tableclear(cellstart, nc);
  for (hxint p = 1; p <= ni * nj; ++p) count(cellstart, g.cellof(point(x, y, z, p)));
  auto quads = [&](bool fill) {
    Budget budget(satmul(2, satmul(ni, nj)));
    return eachquad(ni, nj, true, [&](hxint p, hxint lu, hxint lv) {
      const Quad q = patchquad(x, y, z, ni, p);
      hxint n = 0;
      if (quadcells(q, g, celllist, n, lu, lv, budget) != 0) return hxint{1};
      for (hxint k = 1; k <= n; ++k) {
        if (fill) enter(cellstart, entries, at(celllist, k), -p);
        else count(cellstart, at(celllist, k));
      }
      return hxint{0};
    });
  };
  if (quads(false) != 0) return 1;
  prefix(cellstart, nc);
  for (hxint p = 1; p <= ni * nj; ++p) enter(cellstart, entries, g.cellof(point(x, y, z, p)), p);
  return quads(true);
}

hxint binfacetcnt(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                  const Facetlist& facets, const Bingrid& g, hxint npoint,
                  std::span<hxint> cellstart, std::span<hxint> celllist, hxint& total,
                  double& fillfrac, std::vector<hxint>* memo) {
  const hxint nc = g.ncell();
  tableclear(cellstart, nc);
  if (memo != nullptr) {
    memo->clear();
    memo->reserve(static_cast<std::size_t>(2 * facets.nfacet));
  }
  for (hxint p = 1; p <= npoint; ++p) count(cellstart, g.cellof(point(x, y, z, p)));
  Budget budget(satadd(npoint, facets.nfacet));
  const hxint st = eachfacet(facets, [&](const hxint nd[4], hxint) {
    hxint n = 0;
    if (facetcells(x, y, z, nd, g, celllist, n, budget) != 0) return hxint{1};
    if (memo != nullptr) memo->push_back(n);
    for (hxint k = 1; k <= n; ++k) {
      count(cellstart, at(celllist, k));
      if (memo != nullptr) memo->push_back(at(celllist, k));
    }
    return hxint{0};
  });
  if (st != 0) return 1;
  hxint filled = 0;
  for (hxint c = 1; c <= nc; ++c)
    if (at(cellstart, c + 2) != 0) ++filled;
  fillfrac = static_cast<double>(filled) / static_cast<double>(nc);
  total = prefix(cellstart, nc);
  return 0;
}

hxint binfacetfill(std::span<const double> x, std::span<const double> y,
                   std::span<const double> z, const Facetlist& facets, const Bingrid& g,
                   hxint npoint, std::span<hxint> cellstart, std::span<hxint> entries,
                   std::span<hxint> celllist, const std::vector<hxint>* memo) {
  for (hxint p = 1; p <= npoint; ++p) enter(cellstart, entries, g.cellof(point(x, y, z, p)), p);
  std::size_t m = 0;
  Budget budget(satadd(npoint, facets.nfacet));
  return eachfacet(facets, [&](const hxint nd[4], hxint id) {
    if (memo != nullptr) {
      const hxint n = (*memo)[m++];
      for (hxint k = 0; k < n; ++k) enter(cellstart, entries, (*memo)[m++], -id);
      return hxint{0};
    }
    hxint n = 0;
    if (facetcells(x, y, z, nd, g, celllist, n, budget) != 0) return hxint{1};
    for (hxint k = 1; k <= n; ++k) enter(cellstart, entries, at(celllist, k), -id);
    return hxint{0};
  });
}

}  // namespace hx
