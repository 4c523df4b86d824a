// The NURBS evaluation-block cache: see igesnrbcache.h.
#include "geometry/iges/igesnrbcache.h"

#include <numeric>

#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/igespage.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

constexpr hxint dirarr = wa::nurbsparm, blkarr = wa::nurbswork;

hxint geti(hxint w) { return waint(dirarr, w); }
void seti(hxint w, hxint v) { wasetint(dirarr, w, v); }
hxint nurbsloaded() { return igesdirstate.tablen[igesnurbs - 1]; }

// Array 80 holds the head, all entries and a history word triple for every
// surface loaded (and one more for a number outside them).
void dirroom(hxint hist) {
  waensuremin(dirarr, nrbcw::histfirst - 1 + nrbcw::histwords * std::max(hist, nurbsloaded()));
}

hxint findentry(hxint n) {
  const hxint used = walen(dirarr) >= nrbcw::histfirst ? geti(nrbcw::used) : 0;
  for (hxint k = 1; k <= used; ++k)
    if (geti(nrbcw::entry(k) + nrbcw::num) == n) return k;
  return 0;
}

Nrbheld heldof(hxint k) {
  const hxint w = nrbcw::entry(k);
  Nrbheld h;
  h.start = geti(w + nrbcw::start);
  h.nwp = geti(w + nrbcw::nwp), h.nk = geti(w + nrbcw::nk);
  h.s = {geti(w + nrbcw::ku), geti(w + nrbcw::kv), geti(w + nrbcw::nu), geti(w + nrbcw::nv),
         geti(w + nrbcw::poly) != 0};
  h.u0 = wareal(dirarr, w + nrbcw::u0), h.u1 = wareal(dirarr, w + nrbcw::u1);
  h.v0 = wareal(dirarr, w + nrbcw::v0), h.v1 = wareal(dirarr, w + nrbcw::v1);
  return h;
}

// The history entry of surface n, 0 when it has none.
hxint histof(hxint n) {
  for (hxint j = 1; j <= geti(nrbcw::hist); ++j)
    if (geti(nrbcw::history(j)) == n) return j;
  return 0;
}

// The entry of smallest score: age first, the use count only between equal
// ages (the first one on ties).
hxint nrbcachevictim() {
  const double a = geomset().acclevel;
  const hxint clock = geti(nrbcw::clock);
  hxint best = 1;
  double low = 0;
  for (hxint k = 1; k <= geti(nrbcw::used); ++k) {
    const hxint w = nrbcw::entry(k);
    const double score = 1e-4 * static_cast<double>(geti(w + nrbcw::uses)) / a +
                         static_cast<double>(geti(w + nrbcw::last) - clock);
    if (k == 1 || score < low) best = k, low = score;
  }
  return best;
}

// Closes the gap that entry k's block leaves in array 81.
void nrbcacheshift(hxint k) {
  const hxint w = nrbcw::entry(k);
  const hxint start = geti(w + nrbcw::start), size = geti(w + nrbcw::size), top = geti(nrbcw::top);
  for (hxint j = start + size; j < top; ++j) wasetint(blkarr, j - size + 1, waint(blkarr, j + 1));
  seti(nrbcw::top, top - size);
  for (hxint i = 1; i <= geti(nrbcw::used); ++i) {
    const hxint wi = nrbcw::entry(i) + nrbcw::start;
    if (geti(wi) > start) seti(wi, geti(wi) - size);
  }
}

// Entry k into the history and out of the directory.
void nrbcachedrop(hxint k) {
  const hxint w = nrbcw::entry(k), n = geti(w + nrbcw::num);
  hxint j = histof(n);
  if (j == 0) {
    j = geti(nrbcw::hist) + 1;
    dirroom(j);
    seti(nrbcw::hist, j);
  }
  seti(nrbcw::history(j), n);
  seti(nrbcw::history(j) + 1, geti(w + nrbcw::last));
  seti(nrbcw::history(j) + 2, geti(w + nrbcw::uses));
  const hxint used = geti(nrbcw::used);
  for (hxint i = k; i < used; ++i)
    for (hxint q = 0; q < nrbcw::entrywords; ++q)
      seti(nrbcw::entry(i) + q, geti(nrbcw::entry(i + 1) + q));
  seti(nrbcw::used, used - 1);
}

// A new last entry for surface n whose block starts at the top.
hxint nrbcacheadd(hxint n, const Nrbdesc& d, hxint size, hxint last, hxint uses) {
  const hxint k = geti(nrbcw::used) + 1;
  const hxint w = nrbcw::entry(k);
  seti(w + nrbcw::num, n);
  seti(w + nrbcw::start, geti(nrbcw::top));
  seti(w + nrbcw::size, size);
  seti(w + nrbcw::scratch, nrbscratchwords(d.s));
  seti(w + nrbcw::nwp, d.nwp), seti(w + nrbcw::nk, d.nk);
  seti(w + nrbcw::ku, d.s.ku), seti(w + nrbcw::kv, d.s.kv);
  seti(w + nrbcw::nu, d.s.nu), seti(w + nrbcw::nv, d.s.nv), seti(w + nrbcw::poly, d.s.poly ? 1 : 0);
  wasetreal(dirarr, w + nrbcw::u0, d.u0), wasetreal(dirarr, w + nrbcw::u1, d.u1);
  wasetreal(dirarr, w + nrbcw::v0, d.v0), wasetreal(dirarr, w + nrbcw::v1, d.v1);
  seti(w + nrbcw::last, last);
  seti(w + nrbcw::uses, uses);
  seti(nrbcw::used, k);
  seti(nrbcw::top, geti(nrbcw::top) + size);
  return k;
}

// The block of a new entry: knots, weights and points from the paging
// files, then the derivative nets behind them.
Status nrbcacheload(const Nrbdesc& d, hxint start, hxint size) {
  std::int64_t* p = wordptr(wabase(blkarr) + start);
  auto* block = reinterpret_cast<adouble*>(p);
  if (nrbpageread(std::span<double>(block, static_cast<std::size_t>(size)), d.nk, d.nwp, d.rec[0], d.rec[1],
                  d.rec[2], d.rec[3]) != Status::ok ||
      !nrbdataok(block, d.s))
    return Status::failed;
  nrbderivnet(block, d.s);
  return Status::ok;
}

}  // namespace

Status nrbcacheget(hxint n, Nrbheld& h) {
  h = Nrbheld{};
  dirroom(0);
  hxint k = findentry(n);
  if (k != 0) {
    // Another surface was evaluated since: its spans mean nothing here.
    if (geti(nrbcw::entry(k) + nrbcw::last) != geti(nrbcw::clock))
      geometry::igesdirstate.nrbspan[0] = geometry::igesdirstate.nrbspan[1] = -1;
  } else {
    Nrbdesc d;
    if (igesnrbget(n, d) != Status::ok) return Status::failed;
    const hxint size = nrbblockwords(d.s);
    const hxint j = histof(n);
    const hxint last = j != 0 ? geti(nrbcw::history(j) + 1) : -1, uses = j != 0 ? geti(nrbcw::history(j) + 2) : 0;
    if (geti(nrbcw::used) == nrbcw::entries) {
      const hxint v = nrbcachevictim();
      nrbcacheshift(v);
      nrbcachedrop(v);
    }
    // Room before the block is appended: a block past the array's end
    // would write over whatever follows it.
    waensuremin(blkarr, geti(nrbcw::top) + size);
    k = nrbcacheadd(n, d, size, last, uses);
    if (nrbcacheload(d, geti(nrbcw::entry(k) + nrbcw::start), size) != Status::ok) {
      seti(nrbcw::used, k - 1);
      seti(nrbcw::top, geti(nrbcw::top) - size);
      return Status::failed;
    }
    geometry::igesdirstate.nrbspan[0] = geometry::igesdirstate.nrbspan[1] = -1;
  }
  const hxint clock = geti(nrbcw::clock) + 1;
  seti(nrbcw::clock, clock);
  const hxint w = nrbcw::entry(k);
  seti(w + nrbcw::uses, geti(w + nrbcw::uses) + 1);
  seti(w + nrbcw::last, clock);
  h = heldof(k);
  return Status::ok;
}

Status nrbcacheeval(double u, double v, hxint n, Nrbpt& out, hxint& code) {
  out = Nrbpt{};
  code = 0;
  const hxint k = findentry(n);
  if (k == 0) return Status::failed;
  const Nrbheld h = heldof(k);
  if (h.u0 >= u) u = h.u0, code = 4;
  else if (u >= h.u1) u = h.u1, code = 8;
  if (h.v0 >= v) v = h.v0, code += 1;
  else if (v >= h.v1) v = h.v1, code += 2;
  // The basis scratch behind the directory (its room kept by igesnrbget).
  waensuremin(wa::iges64, igesnrbscratch() - 1 + nrbscratchwords(h.s));
  auto* scratch = reinterpret_cast<adouble*>(wordptr(wabase(wa::iges64) + igesnrbscratch() - 1));
  const auto* block = reinterpret_cast<const adouble*>(wordptr(wabase(blkarr) + h.start));
  Igesdirstate& s = geometry::igesdirstate;
  nrbevalblk(u, v, h.s, block, scratch, s.nrbspan[0], s.nrbspan[1], out);
  return Status::ok;
}

void igesnrbsize() {
  const hxint loaded = nurbsloaded();
  if (loaded < 1) return;
  const auto& sizes = nrbsizetab().size;
  const hxint sum = std::accumulate(sizes.begin(), sizes.end(), hxint{0});
  bool grown = false;
  if (walen(blkarr) < sum) wasetlen(blkarr, sum), grown = true;
  if (walen(dirarr) < nrbcw::histfirst - 1 + nrbcw::histwords * loaded)
    wasetlen(dirarr, nrbcw::histfirst - 1 + nrbcw::histwords * loaded), grown = true;
  if (grown) wacommit();
}

void igesreset() {
  if (walen(dirarr) < nrbcw::histfirst) return;
  seti(nrbcw::clock, 0);
  if (nurbsloaded() < 1) return;
  for (hxint k = 1; k <= geti(nrbcw::used); ++k) {
    seti(nrbcw::entry(k) + nrbcw::last, -1);
    seti(nrbcw::entry(k) + nrbcw::uses, 0);
  }
  for (hxint j = 1; j <= geti(nrbcw::hist); ++j) seti(nrbcw::history(j) + 2, 0);
}

}  // namespace hx
