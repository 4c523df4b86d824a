// The DYNA3D discrete springs, dampers and masses: the spring and damper
// materials (definitions after those defined, their load curves the
// deck's by their new numbers), the springs and dampers between two nodes
// (after the springs defined, on the deck's materials) and the point
// masses. See d3dread.h.
#include <bit>
#include <cmath>

#include "analysis/features/featdefs.h"
#include "core/mergedmesh.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

constexpr hxint matwords = Spdw::words, springwords = Mergedmesh::springwords, masswords = Mergedmesh::masswords;

hxint bits(double v) { return std::bit_cast<hxint>(v); }

// Array a made at least n records of w words, the new words cleared.
void room(hxint a, hxint w, hxint n) {
  const hxint old = walen(a);
  if (old >= w * n) return;
  waensure(a, w * n);
  for (hxint k = old + 1; k <= w * n; ++k) wasetint(a, k, 0);
}

// A load curve of a material's property card: the real rounded (halves
// away from zero) as the deck's curve; -1 after the illegal-parameter
// message.
hxint propcurve(D3read& r, double v) { return std::fabs(v) < 1e15 ? r.curve(std::llround(v)) : r.curve(-1); }

D3end materials(D3read& r, hxint a) {
  for (hxint i = 0; i < a; ++i) {
    if (!r.next()) return D3end::summary;
    const hxint m = r.i(1, 5), t = r.i(6, 5);
    if (r.badfield) return D3end::summary;
    if (m < 1 || m > a) return r.illegal();
    if (!r.next()) return D3end::summary;
    double v[8];
    for (std::size_t k = 0; k < 8; ++k) v[k] = r.r(1 + 10 * k, 10);
    if (r.badfield) return D3end::summary;
    const hxint q = r.spmat0 + m;
    spdpraise(q);
    const hxint at = matwords * (q - 1);
    auto put = [&](hxint w, hxint value) { wasetint(wa::springs58, at + w, value); };
    put(Spdw::kind, t);
    if (t == 1 || t == 2) {
      put(2, bits(v[0]));
    } else if (t == 3) {
      for (hxint k = 0; k < 3; ++k) put(2 + k, bits(v[k]));
    } else if (t >= 4 && t <= 6) {
      const hxint c = propcurve(r, v[0]);
      if (c < 0) return D3end::stop;
      put(2, c);
      if (t == 6) {
        const hxint c2 = propcurve(r, v[1]);
        if (c2 < 0) return D3end::stop;
        put(3, c2);
        for (hxint k = 2; k < 5; ++k) put(2 + k, bits(v[k]));
      }
    }
  }
  return D3end::go;
}

D3end springs(D3read& r, hxint a, hxint s) {
  const bool l = r.large;
  const std::size_t w = l ? 8 : 5;
  for (hxint i = 0; i < s; ++i) {
    if (!r.next()) return D3end::summary;
    const hxint k = r.i(1, w), m = r.i(1 + 3 * w, w);
    const double v = r.r(1 + 4 * w, 10);
    if (r.badfield) return D3end::summary;
    hxint n[2];
    if (!r.nodefields(n, 2, 1 + w, w)) return r.ended();
    // Material 0 is a spring of no properties, as hx's own deck writes one
    // that no spring definition gives properties: it stays one.
    if (k < 1 || k > s || m < 0 || m > a) return r.illegal();
    const hxint q = r.spring0 + k;
    room(wa::springdamp, springwords, q);
    const hxint rec[springwords] = {1, n[0], 0, 1, n[1], 0, m == 0 ? 0 : r.spmat0 + m, bits(v), 0, 0, 0, 0, 0, 0};
    for (hxint j = 0; j < springwords; ++j) wasetint(wa::springdamp, springwords * (q - 1) + j + 1, rec[j]);
  }
  return D3end::go;
}

D3end masses(D3read& r, hxint p) {
  const std::size_t w = r.large ? 8 : 5;
  for (hxint i = 1; i <= p; ++i) {
    if (!r.next()) return D3end::summary;
    hxint n = 0;
    if (!r.nodefields(&n, 1, 1, w)) return r.ended();
    const double mass = r.r(1 + w, 10);
    if (r.badfield) return D3end::summary;
    const hxint q = r.mass0 + i;
    room(wa::ptmass116, masswords, q);
    wasetint(wa::ptmass116, masswords * (q - 1) + 1, n);
    wasetint(wa::ptmass116, masswords * (q - 1) + 2, bits(mass));
  }
  return D3end::go;
}

}  // namespace

D3end d3dsprings(D3read& r) {
  if (r.c(61) != 1) return D3end::go;
  if (!r.next()) return D3end::summary;
  const hxint a = r.i(1, 5), s = r.i(6, 5), p = r.i(11, 5);
  if (r.badfield) return D3end::summary;
  // The counts number the records: each is held to what a table can hold.
  if (a < 0 || s < 0 || p < 0 || a > wakeyedmax(matwords) || s > wakeyedmax(springwords) || p > wakeyedmax(masswords))
    return r.illegal();
  if (const D3end e = materials(r, a); e != D3end::go) return e;
  if (const D3end e = springs(r, a, s); e != D3end::go) return e;
  if (const D3end e = masses(r, p); e != D3end::go) return e;
  // The counts the summary adds, once their cards are read (so they size
  // no table beyond the cards the deck holds).
  r.spmats = a;
  r.springs = s;
  r.masses = p;
  return D3end::go;
}

void d3dspringcounts(const D3read& r) {
  spdpraise(r.spmat0 + r.spmats);
  room(wa::springdamp, springwords, r.spring0 + r.springs);
  room(wa::ptmass116, masswords, r.mass0 + r.masses);
}

}  // namespace hx
