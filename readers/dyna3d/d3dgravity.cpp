// The DYNA3D sections of initial loading and force output: the gravity
// stress initialization (its acceleration, direction and materials, and the
// density-versus-depth curve in the load-curve data), the Brode function
// and the cross sections for forces (each numbered after those defined,
// its nodes and shells condition records, its element list read and kept
// not). The deck's materials and load curves are named by their new
// numbers. See d3dread.h.
#include <algorithm>
#include <vector>

#include "analysis/features/loadcurves.h"
#include "analysis/options/dynaopts.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "partphase/commands/runflags.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

// The condition kinds of a cross section's node and shell.
constexpr hxint sectionnode = 39, sectionshell = 40;
// The materials the gravity header has room for after their count.
constexpr hxint gravitymats = 12;

D3end gravity(D3read& r) {
  const hxint g = r.c(21);
  if (g <= 0) return D3end::go;
  if (!r.next()) return D3end::summary;
  const double acc = r.r(1, 10);
  const hxint dir = r.i(11, 1);
  hxint list[13];
  for (std::size_t k = 0; k < 13; ++k) list[k] = r.i(12 + 5 * k, 5);
  if (r.badfield) return D3end::summary;
  if (dir < 1 || dir > 3 || list[0] < 0 || list[0] > gravitymats || g > lcpointsmax) return r.illegal();
  hxint mats[13] = {};
  for (hxint k = 1; k <= list[0]; ++k)
    if ((mats[k - 1] = r.material(list[k])) == 0) return D3end::stop;
  std::vector<double> pairs;
  for (hxint i = 0; i < g; ++i) {
    if (!r.next()) return D3end::summary;
    pairs.push_back(r.r(1, 10));
    pairs.push_back(r.r(11, 10));
    if (r.badfield) return D3end::summary;
  }
  Dynactl& d = dynactlset();
  d.gvstacc = acc;
  d.gvstdir = dir;
  d.gvstnmat = list[0];
  for (std::size_t k = 0; k < 13; ++k) d.gvstmat[k] = mats[k];
  d.gvstpos = lcdataappend(pairs);
  d.gvstnpair = g;
  return D3end::go;
}

D3end brode(D3read& r) {
  if (r.c(22) != 1) return D3end::go;
  if (!r.next()) return D3end::summary;
  double v[6];
  for (std::size_t k = 0; k < 6; ++k) v[k] = r.r(1 + 10 * k, 10);
  const hxint c1 = r.i(61, 5), c2 = r.i(66, 5);
  if (r.badfield) return D3end::summary;
  const hxint lc1 = r.curve(c1), lc2 = lc1 < 0 ? 0 : r.curve(c2);
  if (lc1 < 0 || lc2 < 0) return D3end::stop;
  if (!r.next()) return D3end::summary;
  double f[3];
  for (std::size_t k = 0; k < 3; ++k) f[k] = r.r(1 + 10 * k, 10);
  if (r.badfield) return D3end::summary;
  Dynadb& d = dynadbset();
  d.yldb = v[0];
  d.hiteb = v[1];
  d.xb0 = v[2];
  d.yb0 = v[3];
  d.zb0 = v[4];
  d.tb0 = v[5];
  d.lcb1 = lc1;
  d.lcb2 = lc2;
  d.clb = f[0];
  d.ctb = f[1];
  d.cpb = f[2];
  dynaoptset().brodeflag = 1;
  return D3end::go;
}

// A list of n numbers in cards of eight fields of 10 columns, each given
// to take (false: the read stops, its message printed).
template <class Take>
D3end numberlist(D3read& r, hxint n, Take take) {
  for (hxint at = 0; at < n; at += 8) {
    if (!r.next()) return D3end::summary;
    const hxint k = std::min<hxint>(n - at, 8);
    hxint v[8];
    for (hxint j = 0; j < k; ++j) v[j] = r.i(1 + 10 * static_cast<std::size_t>(j), 10);
    if (r.badfield) return D3end::summary;
    for (hxint j = 0; j < k; ++j)
      if (!take(v[j])) return D3end::stop;
  }
  return D3end::go;
}

// Count w (1 nodes, 2 shells) of cross section s raised by one.
void sectioncount(hxint s, hxint w) {
  const hxint at = 2 * (s - 1) + w;
  wasetint(wa::xsectforce, at, waint(wa::xsectforce, at) + 1);
}

D3end sections(D3read& r) {
  for (hxint i = 1; i <= r.c(25); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint a = r.i(1, 5), b = r.i(6, 5), c = r.i(11, 5);
    if (r.badfield) return D3end::summary;
    if (a < 0 || b < 0 || c < 0) return r.illegal();
    // The section's two counts, made as it is begun.
    const hxint s = r.xsect0 + i;
    const hxint old = walen(wa::xsectforce);
    if (old < 2 * s) waensure(wa::xsectforce, 2 * s);
    for (hxint q = 2 * s - 1; q <= 2 * s; ++q) wasetint(wa::xsectforce, q, 0);
    r.xsects = i;
    auto record = [&](hxint n, hxint kind) {
      const hxint rec[10] = {n, s, 0, 0, 0, 0, kind, 0, 0, 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      sectioncount(s, kind == sectionnode ? 1 : 2);
    };
    D3end e = numberlist(r, a, [&](hxint k) {
      const hxint n = r.node(k);
      if (n == 0) return false;
      record(n, sectionnode);
      return true;
    });
    if (e == D3end::go) e = numberlist(r, b, [](hxint) { return true; });
    if (e == D3end::go) e = numberlist(r, c, [&](hxint k) {
      if (k < 1 || k > r.shells) {
        (void)r.illegal();
        return false;
      }
      record(r.nshell0 + k, sectionshell);
      return true;
    });
    if (e != D3end::go) return e;
  }
  return D3end::go;
}

}  // namespace

D3end d3dgravity(D3read& r) {
  for (D3end (*section)(D3read&) : {gravity, brode, sections})
    if (const D3end e = section(r); e != D3end::go) return e;
  return D3end::go;
}

}  // namespace hx
