// The surface connection check: see srfconnect.h.
#include "partphase/build/srfconnect.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/build/srfcheck.h"

namespace hx {

namespace {

enum class Family { grid, patch, facet };

Family family(hxint type) {
  if (type == 15 || type == 27 || type == 28 || type == 62) return Family::patch;
  if (type == 24 || type == 61) return Family::facet;
  return Family::grid;
}

// The data of a surface: word k of its block (k from 1), as a real or an
// integer; words outside array 46 read as 0.
struct Srfdata {
  hxint n = 0, type = 0, off = -1;
  double real(hxint k) const {
    const hxint w = off + k;
    return w >= 1 && w <= walen(wa::surfaces) ? wareal(wa::surfaces, w) : 0.0;
  }
  hxint word(hxint k) const {
    const hxint w = off + k;
    return w >= 1 && w <= walen(wa::surfaces) ? waint(wa::surfaces, w) : 0;
  }
  hxint count(hxint k) const { return srfint(real(k)); }
  Vec3 lo() const { return {real(3), real(5), real(7)}; }
  Vec3 hi() const { return {real(4), real(6), real(8)}; }
};

Srfdata srfdata(hxint n) {
  Srfdata d;
  d.n = n;
  d.type = srftype(n);
  d.off = d.type > 0 ? srfentryword(n, srfword::offset) : -1;
  return d;
}

// The point of array 46 at word w (x), its y and z stride words on.
Vec3 point46(hxint w, hxint stride) {
  const hxint len = walen(wa::surfaces);
  if (w < 1 || w + 2 * stride > len) return {0.0, 0.0, 0.0};
  return {wareal(wa::surfaces, w), wareal(wa::surfaces, w + stride), wareal(wa::surfaces, w + 2 * stride)};
}

// Projects p onto surface b: the projected point and b's unit normal
// there; false when it is not projected.
bool project(Vec3 p, hxint b, Vec3& q, Vec3& normal) {
  const Srfentry e = srfentryof(b);
  q = p;
  hxint nwarn = 0;
  return projentry(q, normal, e, projquiet, nwarn) <= 0;
}

double dist2(Vec3 a, Vec3 b) { return norm2(a - b); }

// The border of grid surface a against surface b.
hxint gridtouch(const Srfdata& a, hxint b, double gap2, double cosTol) {
  const hxint m = a.count(gridw::ni), n = a.count(gridw::nj);
  if (m < 2 || n < 2) return 0;
  Gridrec g;
  g.off = a.off;
  g.ni = m;
  g.nj = n;
  auto at = [&](hxint i, hxint j) { return point46(g.x(i, j), m * n); };
  auto test = [&](hxint i, hxint j, const hxint c[3][2]) -> hxint {
    const Vec3 p = at(i, j);
    Vec3 q, nb;
    if (!project(p, b, q, nb) || dist2(p, q) > gap2) return 0;
    double x4[4], y4[4], z4[4];
    const Vec3 corner[4] = {p, at(c[0][0], c[0][1]), at(c[1][0], c[1][1]), at(c[2][0], c[2][1])};
    for (int k = 0; k < 4; ++k) {
      x4[k] = corner[k].x;
      y4[k] = corner[k].y;
      z4[k] = corner[k].z;
    }
    const double d = dot(quadunitnorm(x4, y4, z4), nb);
    if (std::fabs(d) < cosTol) return 0;
    return d > 0.0 ? 1 : -1;
  };
  for (hxint i = 1; i <= m; ++i) {
    const hxint low[3][2] = {{i < m ? i + 1 : m, i < m ? 1 : 2},
                             {i < m ? i + 1 : m - 1, 2},
                             {i < m ? i : m - 1, i < m ? 2 : 1}};
    if (const hxint r = test(i, 1, low); r != 0) return r;
    const hxint hn[3][2] = {{i < m ? i : m - 1, i < m ? n - 1 : n},
                            {i < m ? i + 1 : m - 1, n - 1},
                            {i < m ? i + 1 : m, i < m ? n : n - 1}};
    if (const hxint r = test(i, n, hn); r != 0) return r;
  }
  for (hxint j = 2; j <= n - 1; ++j) {
    const hxint lo[3][2] = {{2, j}, {2, j + 1}, {1, j + 1}};
    if (const hxint r = test(1, j, lo); r != 0) return r;
    const hxint hi[3][2] = {{m, j + 1}, {m - 1, j + 1}, {m - 1, j}};
    if (const hxint r = test(m, j, hi); r != 0) return r;
  }
  return 0;
}

// The points and boundary chains of a patch or facet surface: the word of
// point 1's x (less one) and the stride of y and z, and the word of the
// first chain count.
struct Chains {
  hxint xbase = 0, stride = 0, first = 0;
};

Chains chainsof(const Srfdata& a) {
  Chains c;
  if (family(a.type) == Family::patch) {
    const hxint m = a.count(1), u = a.count(2), q = a.count(21);
    c.xbase = a.off + 40 + m * u;
    c.stride = m * u + q;
    c.first = a.word(23) + 1;
  } else {
    const hxint m = a.count(9), f = a.count(1);
    c.xbase = a.word(10);
    c.stride = m;
    c.first = a.off + 45 + m + 4 * f + a.word(41 + m + 4 * f);
  }
  return c;
}

// The boundary chains of patch or facet surface a against surface b: a
// point near b whose normals on a and b agree within the tolerance.
hxint chaintouch(const Srfdata& a, hxint b, double gap2, double cosTol) {
  const Chains c = chainsof(a);
  const hxint len = walen(wa::surfaces);
  for (hxint w = c.first; w >= 1 && w <= len;) {
    const hxint count = waint(wa::surfaces, w);
    if (count <= 0 || w + count > len) return 0;
    for (hxint k = 1; k < count; ++k) {
      const Vec3 p = point46(c.xbase + waint(wa::surfaces, w + k), c.stride);
      Vec3 q, nb;
      if (!project(p, b, q, nb) || dist2(p, q) > gap2) continue;
      Vec3 qa, na;
      if (!project(p, a.n, qa, na)) continue;
      if (std::fabs(dot(na, nb)) >= cosTol) return 1;
    }
    w += count + 1;
  }
  return 0;
}

// The join test of a reached surface a with a candidate b.
hxint touch(const Srfdata& a, const Srfdata& b, double gap2, double cosTol) {
  if (boxgap2(a.lo(), a.hi(), b.lo(), b.hi()) > gap2) return 0;
  return family(a.type) == Family::grid ? gridtouch(a, b.n, gap2, cosTol)
                                        : chaintouch(a, b.n, gap2, cosTol);
}

// Surfaces of these types take no part in the neighbour search.
bool searchable(const Srfdata& d) {
  if (d.type <= 0 || d.off < 0) return false;
  for (const hxint t : {stype::parab, stype::cyl2d, stype::plane, stype::composite, stype::cylinder,
                        stype::cone})
    if (d.type == t) return false;
  return true;
}

}  // namespace

hxint gridsrftouch(hxint a, hxint b, double gap2, double cosTol) {
  return gridtouch(srfdata(a), b, gap2, cosTol);
}

hxint chainsrftouch(hxint a, hxint b, double gap2, double cosTol) {
  return chaintouch(srfdata(a), b, gap2, cosTol);
}

hxint srfneighbours(double gap2, double cosTol, hxint steps) {
  const hxint ns = nsurf;
  std::vector<Srfdata> d(static_cast<std::size_t>(ns) + 1);
  for (hxint n = 1; n <= ns; ++n) d[static_cast<std::size_t>(n)] = srfdata(n);
  hxint joins = 0;
  for (hxint a = 1; a <= steps; ++a)
    for (hxint i = 1; i <= ns; ++i) {
      const Srfdata& si = d[static_cast<std::size_t>(i)];
      if (!searchable(si) || srfentryword(i, srfword::display) != a) continue;
      for (hxint j = 1; j <= ns; ++j) {
        const Srfdata& sj = d[static_cast<std::size_t>(j)];
        if (!searchable(sj) || srfentryword(j, srfword::display) != 0) continue;
        if (touch(si, sj, gap2, cosTol) != 1) continue;
        srfsetword(j, srfword::display, a + 1);
        ++joins;
      }
    }
  if (joins > 0)
    for (hxint n = 1; n <= ns; ++n)
      if (d[static_cast<std::size_t>(n)].type > 0 && srfentryword(n, srfword::display) > 1)
        srfsetword(n, srfword::display, 2);
  return joins;
}

bool srfconnect(std::span<const hxint> list, double gap2, std::vector<hxint>& labels) {
  const std::size_t n = list.size();
  labels.assign(n, 0);
  if (n == 0) return true;
  std::vector<Srfdata> d(n);
  for (std::size_t q = 0; q < n; ++q) d[q] = srfdata(list[q]);
  labels[0] = 2;
  for (;;) {
    hxint joins = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if ((labels[i] != 2 && labels[i] != -2) || d[i].off < 0) continue;
      for (std::size_t j = 0; j < n; ++j) {
        if (labels[j] != 0 || d[j].off < 0) continue;
        const hxint r = touch(d[i], d[j], gap2, 0.05);
        if (r == 0) continue;
        labels[j] = r > 0 ? labels[i] * 3 / 2 : labels[i] * 3 / -2;
        ++joins;
      }
    }
    for (hxint& l : labels)
      if (l == 2 || l == -2) l /= 2;
    if (joins == 0) break;
    for (hxint& l : labels)
      if (l == 3 || l == -3) l = l / 3 * 2;
  }
  bool ok = true;
  for (std::size_t q = 0; q < n; ++q) {
    if (labels[q] != 0) continue;
    putmsgtext(" surface " + fmti(list[q], 8) + " not connected or not tangent to" + " other surfaces");
    ok = false;
  }
  return ok;
}

bool ansdcmd() {
  double gap = 0.0, angle = 0.0, steps = 0.0;
  hxint i = 0, n = 0;
  if (readreal(" allowable gap between surfaces:", gap, i) != Status::ok ||
      readreal(" allowable angle between surfaces:", angle, i) != Status::ok ||
      readreal(" number of iterations:", steps, n) != Status::ok)
    return false;
  (void)srfneighbours(gap * gap, std::fabs(std::cos(angle * std::numbers::pi / 180.0)), n);
  return true;
}

}  // namespace hx
