// The DYNA3D load sections: the load curves, numbered after the curves
// defined, and the concentrated nodal loads and follower forces, the
// pressure loads on element sides and the prescribed velocities and
// accelerations of nodes or of rigid materials, each naming the deck's
// curves by their new numbers. See d3dread.h.
#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "analysis/features/loadcurves.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/endsteps/nodeconds.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

hxint bits(double v) { return std::bit_cast<hxint>(v); }

D3end curves(D3read& r) {
  hxint high = 0;
  std::vector<double> pairs;
  for (hxint k = 0; k < r.c(d3w::curves); ++k) {
    if (!r.next()) return D3end::summary;
    const hxint c = r.i(1, 5);
    const hxint n = r.i(6, 5);
    const hxint flag = r.i(11, 5);
    if (r.badfield) return D3end::summary;
    // A curve outside the deck's count would take the place of one defined
    // before the read, or size the table by a number alone.
    if (c < 1 || c > r.c(d3w::curves) || n < 0 || n > lcpointsmax) return r.illegal();
    pairs.assign(static_cast<std::size_t>(2 * n), 0.0);
    for (hxint i = 0; i < n; ++i) {
      if (!r.next()) return D3end::summary;
      pairs[static_cast<std::size_t>(2 * i)] = r.r(1, 10);
      pairs[static_cast<std::size_t>(2 * i + 1)] = r.r(11, 10);
      if (r.badfield) return D3end::summary;
    }
    lcdread(r.curve0 + c, flag, pairs);
    high = std::max(high, c);
    r.curves = high;
  }
  return D3end::go;
}

D3end nodalloads(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  for (hxint k = 0; k < r.c(d3w::nodalloads); ++k) {
    if (!r.next()) return D3end::summary;
    const hxint node = r.i(1, w);
    const hxint dir = r.i(w + 1, 5);
    const hxint c0 = r.i(w + 6, 5);
    const double scale = r.r(w + 11, 10);
    hxint tri[3];
    for (std::size_t j = 0; j < 3; ++j) tri[j] = r.i(w + 21 + w * j, w);
    if (r.badfield) return D3end::summary;
    const hxint c = r.curve(c0);
    if (c < 0) return D3end::stop;
    const hxint n = r.node(node);
    if (n == 0) return D3end::stop;
    hxint rec[10] = {n, c, 0, 0, 0, bits(scale), 0, 0, 0, 0};
    if (dir == 4) {
      for (std::size_t j = 0; j < 3; ++j)
        if ((rec[2 + j] = r.node(tri[j])) == 0) return D3end::stop;
      rec[6] = 50;
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshadd(&Meshcounts::nplaneforces);
      continue;
    }
    // Codes 1 to 3 forces, 5 to 7 moments, about z any other.
    const hxint axis = dir >= 1 && dir <= 3 ? dir - 1 : dir >= 5 && dir <= 7 ? dir - 5 : 2;
    rec[2 + axis] = bits(1.0);
    rec[6] = dir >= 1 && dir <= 3 ? 0 : 25;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    nodecondcount(rec, 1);
  }
  return D3end::go;
}

D3end pressures(D3read& r) {
  for (hxint k = 0; k < r.c(d3w::pressures); ++k) {
    if (!r.next()) return D3end::summary;
    const std::size_t at = r.large ? 1 : 6;  // the curve's column
    const std::size_t w = r.large ? 8 : 5;
    if (!r.large) (void)r.i(1, 5);
    const hxint c0 = r.i(at, 5);
    hxint n[4];
    double p[4];
    for (std::size_t j = 0; j < 4; ++j) {
      n[j] = r.i(at + 5 + w * j, w);
      p[j] = r.r(at + 5 + 4 * w + 10 * j, 10);
    }
    if (r.badfield) return D3end::summary;
    const hxint c = r.curve(c0);
    if (c < 0) return D3end::stop;
    hxint rec[17] = {};
    for (std::size_t j = 0; j < 4; ++j)
      if ((rec[Fc4w::nodes + j] = r.node(n[j])) == 0) return D3end::stop;
    rec[Fc4w::mat] = -1;
    rec[5] = c;
    rec[6] = bits(p[0]);
    for (std::size_t j = 0; j < 4; ++j) rec[7 + j] = bits(p[j]);
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nprface4);
  }
  return D3end::go;
}

D3end motions(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  for (hxint k = 0; k < r.c(d3w::motions); ++k) {
    if (!r.next()) return D3end::summary;
    const hxint node = r.i(1, w);
    const hxint c0 = r.i(w + 1, 5);
    const hxint dof = r.i(w + 6, 5);
    const double scale = r.r(w + 11, 10);
    double v[3];
    for (std::size_t j = 0; j < 3; ++j) v[j] = r.r(w + 21 + 10 * j, 10);
    const hxint type = r.i(w + 51, 5);
    if (r.badfield) return D3end::summary;
    if (dof < 1 || dof > 11 || (type != 0 && type != 1)) return r.illegal();
    const hxint c = r.curve(c0);
    if (c < 0) return D3end::stop;
    if (node <= 0) {
      // A rigid material of the deck: six motions at most in its record.
      const hxint m = r.material(-node);
      if (m == 0) return D3end::stop;
      const auto j = static_cast<hxint>(std::lround(matreal(m, static_cast<Matreal>(70))));
      if (j < 0 || j > 5) return r.illegal();
      const double words[6] = {static_cast<double>(dof), static_cast<double>(c), scale, v[0], v[1], v[2]};
      for (hxint q = 0; q < 6; ++q) setmatreal(m, static_cast<Matreal>(71 + 6 * j + q), words[q]);
      setmatreal(m, static_cast<Matreal>(70), static_cast<double>(j + 1));
      continue;
    }
    const hxint n = r.node(node);
    if (n == 0) return D3end::stop;
    hxint kind = type == 0 ? 2 : 20;
    if (dof >= 5 && dof <= 7) kind = type == 0 ? 63 : 64;
    if (dof >= 8) kind = type == 0 ? 60 : 61;
    if (dof >= 9) v[dof - 9] = 1.0;
    // A motion along x, y or z names its axis, as the commands' do (the
    // card's vector is for the motions along a vector).
    if (dof <= 3) {
      v[0] = v[1] = v[2] = 0.0;
      v[dof - 1] = 1.0;
    }
    const hxint rec[10] = {n, c, bits(v[0]), bits(v[1]), bits(v[2]), bits(scale), kind, 0, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    nodecondcount(rec, 0);
    if (kind == 2 || kind == 20) continue;
    const hxint second[10] = {0, 0, 0, 0, 0, 0, kind, 0, 0, 0};
    scrncput(second);
    meshadd(&Meshcounts::nnodecond);
  }
  return D3end::go;
}

}  // namespace

D3end d3dloads(D3read& r) {
  for (D3end (*section)(D3read&) : {curves, nodalloads, pressures, motions})
    if (const D3end e = section(r); e != D3end::go) return e;
  return D3end::go;
}

}  // namespace hx
