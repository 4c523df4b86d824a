// Interface region marks and queries: see bbmarks.h.
#include "partphase/interfaces/bbmarks.h"

#include <algorithm>
#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "part/bbstore.h"
#include "partphase/build/buildstate.h"
#include "part/precstore.h"
#include "transition/driver/trdriver.h"

namespace hx {

namespace {

// The running counts (p, q) and the dimension of a region of node counts.
void shape(hxint ni, hxint nj, hxint nk, hxint& p, hxint& q, hxint& dim) {
  if (ni == 1) p = nj, q = nk;
  else if (nj == 1) p = ni, q = nk;
  else p = ni, q = nj;
  dim = std::min<hxint>(p - 1, 1) + std::min<hxint>(q - 1, 1);
}

void regionshape(const hxint box[6], hxint& p, hxint& q, hxint& dim) {
  shape(box[3] - box[0] + 1, box[4] - box[1] + 1, box[5] - box[2] + 1, p, q, dim);
}

bool divides(hxint a, hxint b) { return a > 0 && b > 0 && (a % b == 0 || b % a == 0); }
bool multiple(hxint a, hxint b) { return a > 0 && b > 0 && a % b == 0; }

// The nodes of a region (full indices) on the vertex lattice of the node step.
template <class F>
void lattice(const hxint box[6], F f) {
  const hxint s = idxtab.nodestep;
  for (hxint k = box[2]; k <= box[5]; k += s)
    for (hxint j = box[1]; j <= box[4]; j += s)
      for (hxint i = box[0]; i <= box[3]; i += s) f(i, j, k);
}

void fullbox(hxint box[6]) { pbregion(box); }

// The master's counts of interface n as stored (array 160 words 3 and 4).
bool mastercounts(hxint n, hxint& e1, hxint& e2) {
  if (n < 1 || walen(wa::bbifint) < 12 * n) return false;
  e1 = waint(wa::bbifint, 12 * (n - 1) + 3);
  e2 = waint(wa::bbifint, 12 * (n - 1) + 4);
  return true;
}

bool hasmaster(hxint n) {
  return n >= 1 && walen(wa::bbif99) >= 27 * n && wareal(wa::bbif99, 27 * (n - 1) + 1) != 0.0;
}

// The shape test of a region against its master: lines by their interval
// counts, faces by each pairing (each pair in either direction, or with
// strict the same way in both).
bool fits(const hxint box[6], hxint n, bool strict) {
  hxint e1 = 0, e2 = 0;
  if (!mastercounts(n, e1, e2)) return false;
  hxint p = 0, q = 0, dim = 0, mdim = 0, mp = 0, mq = 0;
  regionshape(box, p, q, dim);
  mp = e1;
  mq = e2;
  mdim = std::min<hxint>(mp - 1, 1) + std::min<hxint>(mq - 1, 1);
  if (dim != mdim) return false;
  if (dim == 0) return true;
  if (dim == 1) {
    const hxint a = std::max(p, q) - 1;
    const hxint b = (e1 == 1 ? e2 : e1) - 1;
    return divides(a, b);
  }
  const hxint A1 = p - 1, A2 = q - 1, B1 = mp - 1, B2 = mq - 1;
  if (!strict) return (divides(A1, B1) && divides(A2, B2)) || (divides(A1, B2) && divides(A2, B1));
  return (multiple(A1, B1) && multiple(A2, B2)) || (multiple(A1, B2) && multiple(A2, B1)) ||
         (multiple(B1, A1) && multiple(B2, A2)) || (multiple(B2, A1) && multiple(B1, A2));
}

bool overlaps(hxint a1, hxint a2, hxint b1, hxint b2) { return std::max(a1, b1) < std::min(a2, b2); }

}  // namespace

void bbregionscan(const Nodegrid& g, hxint code, hxint withcurves) {
  // 1. The master regions of same-part pairs without normal offsets.
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    if (pb(Bbpairw::normal) != 0.0) continue;
    hxint pairbox[6];
    const hxint iface = pb(Bbpairw::iface), seq = pb(Bbpairw::masterseq);
    if (!curregfull()) continue;
    fullbox(pairbox);
    // The pair's record is kept whole while the sides are walked.
    const Precbufkeep keep;
    for (const Precitem side : precwalk(Plist::bb)) {
      if (side.number != seq || pb(Bbw::iface) != iface) continue;
      if (pb(Bbw::normal) != 0.0) break;
      if (!curregfull()) break;
      hxint master[6];
      fullbox(master);
      hxint p1, q1, d1, p2, q2, d2;
      regionshape(master, p1, q1, d1);
      regionshape(pairbox, p2, q2, d2);
      if (d1 == d2 && std::max(p1, q1) == std::max(p2, q2) && std::min(p1, q1) == std::min(p2, q2)) {
        lattice(master, [&](hxint i, hxint j, hxint k) {
          const hxint p = g.at(i, j, k);
          if (g.code(p) == -5) g.setcode(p, code);
        });
      }
      break;
    }
  }
  // 2. Second sides whose shape fits their master.
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    const hxint n = pb(Bbw::iface);
    if (pb(Bbw::side) != 2 || n > bbstorage.highest || !hasmaster(n)) continue;
    if (!curregfull()) continue;
    hxint box[6];
    fullbox(box);
    if (!fits(box, n, false)) continue;
    lattice(box, [&](hxint i, hxint j, hxint k) { g.setcode(g.at(i, j, k), -5); });
  }
  // 3. "trbb" sides.
  for (const Precitem item : precwalk(Plist::trbb)) {
    const hxint n = pb(Trbbw::iface);
    if (n > bbstorage.highest) continue;
    if (!curregfull()) continue;
    hxint box[6];
    fullbox(box);
    // A side the transitions refuse is not placed on its master: its nodes
    // are the part's own.
    if (!fits(box, n, true) || trsiderefused(item.number)) continue;
    lattice(box, [&](hxint i, hxint j, hxint k) { g.setcode(g.at(i, j, k), -5); });
  }
  // 4. "curf" regions.
  if (withcurves == 1) {
    for ([[maybe_unused]] const Precitem item : preclive(Plist::curves)) {
      if (pb(Curvew::kind) != attkind::curf) continue;
      if (!curregfull()) continue;
      hxint box[6];
      fullbox(box);
      lattice(box, [&](hxint i, hxint j, hxint k) { g.setcode(g.at(i, j, k), -5); });
    }
  }
}

void trbbfaces(const hxint box[6], hxint flags[6]) {
  for (int f = 0; f < 6; ++f) flags[f] = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::trbb)) {
    const hxint r[6] = {pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1),
                        pb(Regionw::i2), pb(Regionw::j2), pb(Regionw::k2)};
    for (int d = 0; d < 3; ++d) {
      if (r[d] != r[d + 3]) continue;
      const int a = (d + 1) % 3, b = (d + 2) % 3;
      if (overlaps(r[a], r[a + 3], box[a], box[a + 3]) &&
          overlaps(r[b], r[b + 3], box[b], box[b + 3])) {
        if (r[d] == box[d]) flags[d] = 1;
        else if (r[d] == box[d + 3]) flags[d + 3] = 1;
      }
      break;
    }
  }
}

}  // namespace hx
