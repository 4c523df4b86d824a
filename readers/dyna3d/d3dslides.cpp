// The DYNA3D contact sections: the sliding interfaces (each numbered after
// the interfaces defined, its control card the interface's record, a SAND
// interface's material lists, then its slave nodes or segments and its
// master segments as condition and face records), the one-dimensional
// slidelines (interfaces of type 15 with slave and master node records),
// and the tie-breaking shell slidelines, tied node sets with failure and
// shell-solid interfaces, which the model does not keep: read so that the
// deck reads on past them. See d3dread.h.
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/slideifs.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

constexpr hxint slavenode = 43, masternode = 44;
constexpr hxint words = Sidw::words;

hxint bits(double v) { return std::bit_cast<hxint>(v); }

// The record of interface q made (its words cleared) and words 1 to 11
// set from w (0.0 for those not given).
void putrecord(hxint q, const double (&w)[11]) {
  if (walen(wa::slideif26) < words * q) {
    const hxint old = walen(wa::slideif26);
    waensure(wa::slideif26, words * q);
    for (hxint k = old + 1; k <= words * q; ++k) wasetreal(wa::slideif26, k, 0.0);
  }
  for (hxint k = 0; k < 11; ++k) wasetreal(wa::slideif26, words * (q - 1) + k + 1, w[k]);
}

void noderecord(hxint node, hxint q, hxint kind, const double (&v)[4]) {
  const hxint rec[10] = {node, q, bits(v[0]), bits(v[1]), bits(v[2]), bits(v[3]), kind, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

// A node card of a slave side (or a slideline): its node, and its four
// reals when values.
D3end nodecard(D3read& r, hxint q, hxint kind, bool values, bool slideline) {
  if (!r.next()) return D3end::summary;
  const std::size_t w = r.large ? 8 : 5;
  hxint n = 0;
  if (!r.nodefields(&n, 1, 1 + w, w)) return r.ended();
  double v[4] = {};
  if (values && !slideline)
    for (std::size_t k = 0; k < 4; ++k) v[k] = r.r(1 + 2 * w + 10 * k, 10);
  if (r.badfield) return D3end::summary;
  noderecord(n, q, kind, v);
  return D3end::go;
}

// A segment card of side (0 slave, 1 master) of interface q, its two
// reals kept when values (they go where the model keeps a segment's
// failure values).
D3end segcard(D3read& r, hxint q, hxint side, bool values) {
  if (!r.next()) return D3end::summary;
  const std::size_t w = r.large ? 8 : 5;
  hxint n[4];
  if (!r.nodefields(n, 4, 1 + w, w)) return r.ended();
  const std::size_t at = r.large ? 41 : 31;
  const double a = values ? r.r(at, 10) : 0.0, b = values ? r.r(at + 10, 10) : 0.0;
  if (r.badfield) return D3end::summary;
  hxint rec[17] = {};
  for (int j = 0; j < 4; ++j) rec[Fc4w::nodes + j] = n[j];
  rec[Fc4w::mat] = fc4slideseg;
  rec[Fc4w::siface] = q;
  rec[Fc4w::siside] = side;
  rec[9] = bits(a);
  rec[10] = bits(b);
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
  return D3end::go;
}

// A SAND interface's material list of side (1 slave, 2 master): count
// cards of one material each.
D3end sandlist(D3read& r, hxint q, hxint side, hxint count) {
  std::vector<double> mats;
  for (hxint k = 0; k < count; ++k) {
    if (!r.next()) return D3end::summary;
    const hxint m0 = r.i(1, 5);
    if (r.badfield) return D3end::summary;
    const hxint m = r.material(m0);
    if (m == 0) return D3end::stop;
    mats.push_back(static_cast<double>(m));
  }
  (void)silistappend(q, static_cast<double>(side), mats, count);
  return D3end::go;
}

D3end interfaces(D3read& r) {
  const hxint s = r.c(36);
  std::vector<std::pair<hxint, hxint>> counts;
  for (hxint i = 1; i <= s; ++i) {
    if (!r.next()) return D3end::summary;
    const bool l = r.large;
    const hxint slaves = r.i(1, l ? 8 : 5), masters = r.i(l ? 9 : 6, l ? 8 : 5);
    hxint type = r.i(l ? 17 : 11, 5);
    double w[11] = {};
    for (std::size_t k = 0; k < 3; ++k) w[1 + k] = r.r((l ? 22 : 16) + 10 * k, 10);
    for (std::size_t k = 0; k < 3; ++k) w[5 + k] = static_cast<double>(r.i((l ? 52 : 46) + 5 * k, 5));
    for (std::size_t k = 0; k < 2; ++k) w[8 + k] = r.r(l ? 67 + 7 * k : 61 + 10 * k, l ? 7 : 10);
    if (r.badfield) return D3end::summary;
    if (slaves < 0 || masters < 0) return r.illegal();
    if (type == 12) type = 14;
    w[0] = static_cast<double>(type);
    const hxint q = r.slide0 + i;
    putrecord(q, w);
    counts.emplace_back(slaves, masters);
    if (type == 11) {
      if (!r.next()) return D3end::summary;
      const hxint ns = r.i(1, 5), nm = r.i(6, 5);
      if (r.badfield) return D3end::summary;
      if (ns < 0 || nm < 0) return r.illegal();
      if (ns > 0)
        if (const D3end e = sandlist(r, q, 1, ns); e != D3end::go) return e;
      if (nm > 0)
        if (const D3end e = sandlist(r, q, 2, nm); e != D3end::go) return e;
    }
  }
  for (hxint i = 1; i <= s; ++i) {
    const hxint q = r.slide0 + i;
    r.slides = i;
    const hxint t = std::lround(wareal(wa::slideif26, words * (q - 1) + 1));
    if (t < 1 || t > 11) continue;
    const auto [slaves, masters] = counts[static_cast<std::size_t>(i - 1)];
    for (hxint k = 0; k < slaves; ++k) {
      const D3end e = t >= 5 && t <= 8 ? nodecard(r, q, slavenode, t == 8, false) : segcard(r, q, 0, t == 9);
      if (e != D3end::go) return e;
    }
    for (hxint k = 0; k < masters; ++k)
      if (const D3end e = segcard(r, q, 1, false); e != D3end::go) return e;
  }
  return D3end::go;
}

// Cards read and not kept: each of its fields must still be a number.
D3end skipcard(D3read& r, std::size_t from, std::size_t w, hxint count) {
  if (!r.next()) return D3end::summary;
  for (hxint k = 0; k < count; ++k) (void)r.i(from + w * static_cast<std::size_t>(k), w);
  return r.badfield ? D3end::summary : D3end::go;
}
D3end skipreals(D3read& r, hxint count) {
  if (!r.next()) return D3end::summary;
  for (hxint k = 0; k < count; ++k) (void)r.r(1 + 10 * static_cast<std::size_t>(k), 10);
  return r.badfield ? D3end::summary : D3end::go;
}

D3end tiebreaks(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  if (r.c(58) > 0)
    r.notread.push_back(counted(r.c(58), "tie-breaking shell slideline", "tie-breaking shell slidelines"));
  std::vector<std::pair<hxint, hxint>> counts;
  for (hxint i = 0; i < r.c(58); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint a = r.i(1, w), b = r.i(1 + w, w);
    if (r.badfield) return D3end::summary;
    if (a < 0 || b < 0) return r.illegal();
    counts.emplace_back(a, b);
  }
  for (const auto& [a, b] : counts) {
    if (const D3end e = skipreals(r, 8); e != D3end::go) return e;
    for (hxint k = 0; k < a + b; ++k) {
      if (!r.next()) return D3end::summary;
      (void)r.i(1, w);
      (void)r.i(1 + w, w);
      if (k < a) (void)r.r(1 + 2 * w, 10);
      if (r.badfield) return D3end::summary;
    }
  }
  return D3end::go;
}

D3end tiedsets(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  if (r.c(59) > 0) r.notread.push_back(counted(r.c(59), "tied node set with failure", "tied node sets with failure"));
  std::vector<hxint> counts;
  for (hxint i = 0; i < r.c(59); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint n = r.i(1, 5);
    if (r.badfield) return D3end::summary;
    if (n < 0) return r.illegal();
    counts.push_back(n);
  }
  for (const hxint n : counts) {
    if (const D3end e = skipreals(r, 8); e != D3end::go) return e;
    const hxint first = std::min<hxint>(n, r.large ? 6 : 12);
    if (!r.next()) return D3end::summary;
    (void)r.r(1, 10);
    for (hxint k = 0; k < first; ++k) (void)r.i(11 + w * static_cast<std::size_t>(k), w);
    if (r.badfield) return D3end::summary;
    const hxint percard = r.large ? 10 : 14;
    for (hxint left = n - first; left > 0; left -= percard)
      if (const D3end e = skipcard(r, 1, w, std::min(left, percard)); e != D3end::go) return e;
  }
  return D3end::go;
}

}  // namespace

D3end d3dinterfaces(D3read& r) {
  for (D3end (*section)(D3read&) : {interfaces, tiebreaks, tiedsets})
    if (const D3end e = section(r); e != D3end::go) return e;
  return D3end::go;
}

D3end d3dshellsolid(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  if (r.c(57) > 0) r.notread.push_back(counted(r.c(57), "shell-solid interface", "shell-solid interfaces"));
  for (hxint i = 0; i < r.c(57); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint c = r.i(1, 5), v = r.i(6, 5);
    if (r.badfield) return D3end::summary;
    if (c < 0 || v < 0 || v > static_cast<hxint>(80 / w)) return r.illegal();
    for (hxint k = 0; k < c; ++k)
      if (const D3end e = skipcard(r, 1, w, v); e != D3end::go) return e;
  }
  return D3end::go;
}

D3end d3dslidelines(D3read& r) {
  const hxint l = r.c(82), s = r.c(36);
  std::vector<std::pair<hxint, hxint>> counts;
  for (hxint i = 1; i <= l; ++i) {
    if (!r.next()) return D3end::summary;
    const hxint slaves = r.i(1, 5), masters = r.i(6, 5);
    double v[6];
    for (std::size_t k = 0; k < 6; ++k) v[k] = r.r(11 + 10 * k, 10);
    if (r.badfield) return D3end::summary;
    if (slaves < 0 || masters < 0) return r.illegal();
    const double w[11] = {static_cast<double>(sitype::rebar), v[0], v[1], v[2], v[3], v[4], 0, 0, 0, 0, v[5]};
    putrecord(r.slide0 + s + i, w);
    counts.emplace_back(slaves, masters);
  }
  for (hxint i = 1; i <= l; ++i) {
    const hxint q = r.slide0 + s + i;
    const auto [slaves, masters] = counts[static_cast<std::size_t>(i - 1)];
    for (hxint k = 0; k < slaves + masters; ++k)
      if (const D3end e = nodecard(r, q, k < slaves ? slavenode : masternode, false, true); e != D3end::go) return e;
    r.slidelines = i;
  }
  return D3end::go;
}

}  // namespace hx
