// The DYNA3D sections after the elements that constrain nodes: the nodal
// single point constraints (node ranges in a local system), the local
// coordinate systems, the sliding boundary planes (a symmetry plane when a
// distance parts the plane's nodes from all others, else a local system
// with a constraint on each of its nodes) and the symmetry planes with
// failure with their segments; and, after the load sections, the rigid
// walls. See d3dread.h.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "analysis/features/featdefs.h"
#include "analysis/features/lsystems.h"
#include "analysis/features/planes.h"
#include "core/scratchrec.h"
#include "core/vecops.h"
#include "core/wordops.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"
#include "readers/dyna3d/d3dread.h"
#include "readers/frame/readtx.h"

namespace hx {

namespace {

// A local system of origin 0 and these axes appended to the model's.
void addsystem(D3read& r, const double x[3], const double y[3], const double z[3]) {
  const double origin[3] = {0.0, 0.0, 0.0};
  const double m[9] = {x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2]};
  hxint k = 0;
  lsysadd(origin, m, k);
  ++r.lsys;
}

// A boundary plane appended; false after the illegal-parameter message
// when the table is full.
bool addplane(D3read& r, const Planerec& p) {
  hxint n = 0;
  if (!planeadd(p, n)) {
    (void)r.illegal();
    return false;
  }
  ++r.planes;
  return true;
}

D3end pointconstraints(D3read& r) {
  for (hxint k = 0; k < r.c(d3w::pointcons); ++k) {
    if (!r.next()) return D3end::summary;
    const std::size_t w = r.large ? 8 : 5;
    hxint first = r.i(1, w);
    const hxint system = r.i(w + 1, 5);
    hxint f[6];
    for (std::size_t j = 0; j < 6; ++j) f[j] = r.i(w + 10 + j, 1);
    hxint last = r.i(w + 16, w);
    hxint inc = r.i(2 * w + 16, w);
    if (r.badfield) return D3end::summary;
    for (const hxint flag : f)
      if (flag != 0 && flag != 1) return r.illegal();
    if (system < 0 || system > r.c(d3w::lsyscards)) return r.illegal();
    if (inc == 0) inc = 1;
    if (last == 0) last = first;
    const hxint count = (last + inc - first) / inc;
    for (hxint j = 0; j < count; ++j) {
      const hxint node = r.node(first + j * inc);
      if (node == 0) return D3end::stop;
      // System 0 is the global one: the flags join the node's own.
      if (system == 0) {
        Nodeentry& e = r.nodelist[static_cast<std::size_t>(node - r.nnode0 - 1)];
        hxint g[6];
        octunpack6(g, e.code);
        for (int q = 0; q < 6; ++q) g[q] = g[q] != 0 || f[q] != 0 ? 1 : 0;
        octpack6(g, e.code);
        continue;
      }
      const hxint rec[10] = {node, r.lsys0 + system, f[0], f[1], f[2], f[3], 26, f[4], f[5], 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshadd(&Meshcounts::nlocalbc);
    }
  }
  return D3end::go;
}

D3end localsystems(D3read& r) {
  for (hxint k = 0; k < r.c(d3w::lsyscards); ++k) {
    if (!r.next()) return D3end::summary;
    double a[3], b[3];
    for (std::size_t j = 0; j < 3; ++j) {
      a[j] = r.r(6 + 10 * j, 10);
      b[j] = r.r(36 + 10 * j, 10);
    }
    if (r.badfield) return D3end::summary;
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (la > 0.0)
      for (double& v : a) v /= la;
    const double ab = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    for (std::size_t j = 0; j < 3; ++j) b[j] -= ab * a[j];
    double c[3];
    crossvec(a, b, c);
    addsystem(r, a, b, c);
  }
  return D3end::go;
}

D3end slidingplanes(D3read& r) {
  for (hxint i = 1; i <= r.c(d3w::slideplanes); ++i) {
    if (!r.next()) return D3end::summary;
    double n[3];
    for (std::size_t j = 0; j < 3; ++j) n[j] = r.r(1 + 10 * j, 10);
    const double o = r.r(31, 10);
    if (r.badfield) return D3end::summary;
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(len > 0.0)) {
      putmsgtext(" error - direction vector is zero");
      inputerr(1);
      r.status = -1;
      return D3end::summary;
    }
    for (double& v : n) v /= len;
    rdkeepsets();
    hxint s = 0, st = 0;
    nsetfind(d3dplaneset(i), s, st);
    const double d = nsetgap(r, s, n, o >= 0.5);
    if (d == -1.0) {
      double f[9];
      dirframe(n[0], n[1], n[2], f);
      addsystem(r, f, f + 3, f + 6);
      nsetconstrain(r, s, r.lsys0 + r.lsys, std::floor(o + 0.5) == 1.0);
      continue;
    }
    Planerec p;
    std::copy_n("symm    ", 8, p.type);
    std::copy_n(n, 3, p.v + 3);
    p.tol = d;
    p.orient = o != 0.0 ? 4 : 0;
    if (!addplane(r, p)) return D3end::stop;
  }
  return D3end::go;
}

D3end failplanes(D3read& r) {
  for (hxint i = 0; i < r.c(d3w::failplanes); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint k = r.i(1, 5);
    double t[3], h[3];
    for (std::size_t j = 0; j < 3; ++j) {
      t[j] = r.r(6 + 10 * j, 10);
      h[j] = r.r(36 + 10 * j, 10);
    }
    (void)r.r(66, 10);
    if (r.badfield) return D3end::summary;
    const double d[3] = {h[0] - t[0], h[1] - t[1], h[2] - t[2]};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // A plane of its head at its tail has no normal.
    if (k < 0 || !(len > 0.0)) return r.illegal();
    Planerec p;
    std::copy_n("syf     ", 8, p.type);
    std::copy_n(t, 3, p.v);
    for (std::size_t j = 0; j < 3; ++j) p.v[3 + j] = d[j] / len;
    p.orient = k;
    if (!addplane(r, p)) return D3end::stop;
    const hxint plane = r.plane0 + r.planes;
    const std::size_t w = r.large ? 8 : 5;
    for (hxint q = 0; q < k; ++q) {
      if (!r.next()) return D3end::summary;
      (void)r.i(1, w);
      hxint n[4];
      for (std::size_t j = 0; j < 4; ++j) n[j] = r.i(w + 1 + w * j, w);
      const double value = r.r(5 * w + 1, 10);
      if (r.badfield) return D3end::summary;
      hxint rec[17] = {};
      for (std::size_t j = 0; j < 4; ++j)
        if ((rec[Fc4w::nodes + j] = r.node(n[j])) == 0) return D3end::stop;
      rec[Fc4w::mat] = -15;
      rec[Fc4w::kind] = plane;
      rec[6] = std::bit_cast<hxint>(value);
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec);
      meshadd(&Meshcounts::nsyfface);
    }
  }
  return D3end::go;
}

// The rigid walls: each a plane of type "ston" (its tail, head minus tail,
// the limits and motion cards when their flags ask for them, the option),
// its slave nodes condition records that name it.
D3end rigidwalls(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  for (hxint i = 0; i < r.c(d3w::walls); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint count = r.i(1, w);
    double t[3], h[3];
    for (std::size_t j = 0; j < 3; ++j) {
      t[j] = r.r(w + 1 + 10 * j, 10);
      h[j] = r.r(w + 31 + 10 * j, 10);
    }
    const hxint motion = r.i(w + 61, 5);
    const hxint option = r.i(w + 66, 5);
    const hxint limits = r.i(w + 71, r.large ? 2 : 5);
    if (r.badfield) return D3end::summary;
    Planerec p;
    std::copy_n("ston    ", 8, p.type);
    std::copy_n(t, 3, p.v);
    for (std::size_t j = 0; j < 3; ++j) p.v[3 + j] = h[j] - t[j];
    // A wall of its head at its tail has no normal.
    if (count < 0 || (p.v[3] == 0.0 && p.v[4] == 0.0 && p.v[5] == 0.0)) return r.illegal();
    p.v[13] = static_cast<double>(option);
    p.nodecount = count;
    if (limits == 1) {
      if (!r.next()) return D3end::summary;
      for (std::size_t j = 0; j < 5; ++j) p.v[8 + j] = r.r(1 + 10 * j, 10);
      if (r.badfield) return D3end::summary;
    }
    if (motion == 1) {
      if (!r.next()) return D3end::summary;
      p.v[6] = r.r(1, 10);
      p.v[7] = r.r(11, 10);
      if (r.badfield) return D3end::summary;
    }
    if (!addplane(r, p)) return D3end::stop;
    const hxint plane = r.plane0 + r.planes;
    for (hxint q = 0; q < count; ++q) {
      if (!r.next()) return D3end::summary;
      (void)r.i(1, w);
      const hxint k = r.i(w + 1, w);
      if (r.badfield) return D3end::summary;
      const hxint node = r.node(k);
      if (node == 0) return D3end::stop;
      const hxint rec[10] = {node, plane, 0, 0, 0, 0, 5, 0, 0, 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshswadd(plane);
    }
  }
  return D3end::go;
}

}  // namespace

D3end d3dwalls(D3read& r) { return rigidwalls(r); }

D3end d3dconstraints(D3read& r) {
  for (D3end (*section)(D3read&) : {pointconstraints, localsystems, slidingplanes, failplanes})
    if (const D3end e = section(r); e != D3end::go) return e;
  return D3end::go;
}

}  // namespace hx
