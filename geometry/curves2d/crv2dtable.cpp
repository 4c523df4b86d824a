// The polar table curves: see crv2dtable.h.
#include "geometry/curves2d/crv2dtable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dpts.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

const char* const notable = " error - use LTBC before using LTBO";

double tabr(hxint j) { return crv2dstate.ldtab[static_cast<std::size_t>(j - 1)][0]; }
double taba(hxint j) { return crv2dstate.ldtab[static_cast<std::size_t>(j - 1)][1]; }

// The list of a table command into v; false when the command is abandoned
// (end of input). A list that went wrong part-way keeps the values read.
bool readtable(const char* item, std::vector<double>& v, hxint& k) {
  v.assign(static_cast<std::size_t>(ldtabmax), 0.0);
  hxint st = 0;
  k = 0;
  readlist2r(item, v.data(), ldtabmax, k, st);
  return st != 1;
}

// The polyline of table entries 1 .. k appended to the current curve,
// joined to its end when it starts elsewhere; points within rounding of the
// one before are dropped.
void tablecurve(hxint k) {
  const hxint c = crv2dcur;
  const bool fresh = lddescword(c, lddesc::nseg) == 0;
  const double ex = ldextword(c, ldext::p1x), ez = ldextword(c, ldext::p1z);
  bool join = true;
  std::vector<double> seg;  // the segment's points
  Ext2d ext;
  // The last point of the point list: the curve's own until this command
  // appends one.
  double qx = ex, qz = ez;
  if (crv2dstate.ldnpt >= 1) {
    qx = wareal(wa::c2ddef, crv2dstate.ldfill - 2);
    qz = wareal(wa::c2ddef, crv2dstate.ldfill - 1);
  }
  double lx = 0.0, lz = 0.0;
  for (hxint j = 1; j <= ldtabmax; ++j) setldtabmap(j, 0, 0);
  for (hxint j = 1; j <= k; ++j) {
    double x = 0.0, z = 0.0;
    hxint pos = 0;
    ldtabpoint(tabr(j), taba(j), x, z);
    lx = x;
    lz = z;
    ext.add(x, z);
    if (j == 1) {
      // The extent so far is this one point: any difference from the
      // curve's end counts. A curve that ends here keeps its point.
      const bool there = !fresh && std::max(std::fabs(x - ex), std::fabs(z - ez)) <= 0.0;
      if (fresh || there) join = false;
      if (!there) {
        pos = crv2dstate.ldfill;
        crv2dputpoint(x, z);
        qx = x;
        qz = z;
      }
    } else {
      const double tol = (std::fabs(x) + std::fabs(z) + std::fabs(qx) + std::fabs(qz)) * 1.110223e-16;
      if (tol >= std::hypot(x - qx, z - qz)) continue;
      pos = crv2dstate.ldfill;
      crv2dputpoint(x, z);
      qx = x;
      qz = z;
    }
    seg.insert(seg.end(), {x, z});
    setldtabmap(j, pos, static_cast<hxint>(seg.size() / 2));
  }
  if (join) crv2daddline(ex, ez, seg[0], seg[1]);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  const hxint n = static_cast<hxint>(seg.size() / 2);
  crv2dpolyseg(seg.data(), n);
  setldtabseg(crv2dstate.ldsegpos, c);
  crv2dmergeext(ext);
  if (!fresh) crv2dfillstart();
  if (n >= 2) {
    double ux = 0.0, uz = 0.0;
    if (fresh) {
      unit2d(seg[0], seg[1], seg[2], seg[3], ux, uz);
      setldextpair(c, ldext::t0x, ux, uz);
    }
    unit2d(seg[2 * n - 4], seg[2 * n - 3], seg[2 * n - 2], seg[2 * n - 1], ux, uz);
    setldextpair(c, ldext::t1x, ux, uz);
    setldextpair(c, ldext::p0x, seg[0], seg[1]);
  } else {
    // The first segment of a curve writes its first point.
    if (fresh) {
      setldextpair(c, ldext::t0x, 0.0, 0.0);
      setldextpair(c, ldext::p0x, seg[0], seg[1]);
    }
    setldextpair(c, ldext::t1x, 0.0, 0.0);
  }
  setldextpair(c, ldext::p1x, lx, lz);
  setldtabflag(1);
}

}  // namespace

void ldtabpoint(double r, double a, double& x, double& z) {
  x = r * std::cos(a / 57.29577951308232);
  z = r * std::sin(a / 57.29577951308232);
}

void ldtabput(double* v, hxint k, bool fromangles, double a0, double da) {
  k = std::min(k, ldtabmax);
  if (k <= 0) return;
  const hxint old = crv2dstate.ldtabn;
  setldtabfill(crv2dstate.ldfill);
  double a = a0;
  for (hxint j = 1; j <= k; ++j) {
    v[j - 1] *= crv2dstate.ldtabscale;
    if (fromangles) {
      setldtabentry(j, v[j - 1], a);
      a += da;
    } else {
      setldtabentry(j, tabr(j) + v[j - 1], taba(j));
    }
  }
  for (hxint j = k + 1; j <= old; ++j) setldtabentry(j, tabr(j) + v[k - 1], taba(j));
  setldtabn(std::max(k, old));
}

void crv2dltbc() {
  double a[2];
  if (!readreal2vals({" starting angle:", " change in angle:"}, a)) return;
  if (std::fabs(a[0]) * 1e-13 >= std::fabs(a[1])) {
    inputerrtext(" error - anglular change must be non-zero");
    return;
  }
  double f = 0.0;
  if (!readreal2vals({" radii scale factor:"}, &f)) return;
  setldtabscale(f == 0.0 ? 1.0 : f);
  std::vector<double> v;
  hxint k = 0;
  if (!readtable("radius", v, k)) return;
  // An empty list makes no point: nothing to join to or store.
  if (k == 0) return;
  ldtabput(v.data(), k, true, a[0], a[1]);
  tablecurve(k);
}

void crv2dltbo() {
  const Crv2dstate& s = crv2dstate;
  if (s.ldtabflag == 0 && s.ldtabn > 0) {
    std::vector<double> v;
    hxint k = 0;
    if (!readtable("radius", v, k) || k == 0) return;
    ldtabput(v.data(), k, false, 0.0, 0.0);
    tablecurve(k);
    return;
  }
  // In place only on the polyline of the table command just before: after
  // a spline table or a command that made another segment there is none.
  const hxint c = crv2dcur;
  if (s.ldtabn <= 0 || s.ldtabcurve <= 0 || s.ldtabseg != s.ldsegpos || s.ldtabcurve != c ||
      s.ldsegpos + 3 > walen(wa::seg2d)) {
    inputerrtext(notable);
    return;
  }
  std::vector<double> v;
  hxint m = 0;
  if (!readtable("radial offset", v, m) || m == 0) return;
  const hxint form = waint(wa::seg2d, s.ldsegpos + 3), parm = waint(wa::seg2d, s.ldsegpos + 1);
  const hxint n = waint(wa::seg2d, s.ldsegpos + 2);
  for (hxint j = 1; j <= s.ldtabn; ++j)
    setldtabentry(j, tabr(j) + s.ldtabscale * v[static_cast<std::size_t>(j - 1)], taba(j));
  // Each entry moves the points it made, found through the table's map: a
  // dropped radius or the curve's own end made none.
  Ext2d ext;
  std::vector<double> p(static_cast<std::size_t>(2 * n));
  for (hxint q = 1; q <= n; ++q) {
    p[static_cast<std::size_t>(2 * q - 2)] = wareal(wa::seg2dalg, form + 11 + 2 * q);
    p[static_cast<std::size_t>(2 * q - 1)] = wareal(wa::seg2dalg, form + 12 + 2 * q);
  }
  for (hxint j = 1; j <= s.ldtabn; ++j) {
    const auto [at, q] = s.ldtabmap[static_cast<std::size_t>(j - 1)];
    if (q < 1 || q > n) continue;
    double x = 0.0, z = 0.0;
    ldtabpoint(tabr(j), taba(j), x, z);
    p[static_cast<std::size_t>(2 * q - 2)] = x;
    p[static_cast<std::size_t>(2 * q - 1)] = z;
    ext.add(x, z);
    if (at >= lddescword(c, lddesc::first) && at + 1 < s.ldfill) {
      wasetreal(wa::c2ddef, at, x);
      wasetreal(wa::c2ddef, at + 1, z);
    }
    wasetreal(wa::seg2dalg, form + 11 + 2 * q, x);
    wasetreal(wa::seg2dalg, form + 12 + 2 * q, z);
  }
  crv2dmergeext(ext);
  double ux = 0.0, uz = 0.0;
  if (n >= 2) unit2d(p[0], p[1], p[2], p[3], ux, uz);
  if (lddescword(c, lddesc::nseg) == 1) setldextpair(c, ldext::t0x, ux, uz);
  ux = uz = 0.0;
  if (n >= 2) {
    unit2d(p[2 * n - 4], p[2 * n - 3], p[2 * n - 2], p[2 * n - 1], ux, uz);
    setldextpair(c, ldext::p0x, p[0], p[1]);
  }
  setldextpair(c, ldext::t1x, ux, uz);
  if (n >= 1) setldextpair(c, ldext::p1x, p[2 * n - 2], p[2 * n - 1]);
  double len = 0.0;
  for (hxint q = 1; q <= n; ++q) {
    if (q > 1) len += std::hypot(p[2 * q - 2] - p[2 * q - 4], p[2 * q - 1] - p[2 * q - 3]);
    wasetreal(wa::c2dptr, parm + q, len);
  }
}

}  // namespace hx
