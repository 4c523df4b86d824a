// The element conditions of transition elements: see trelemconds.h.
#include "partphase/endsteps/trelemconds.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/endsteps/exprnodeconds.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// A volume region takes the bricks whose boxes meet it, a face region the
// shells in its plane that meet it in its two other directions.
bool takes(const hxint r[6], const Trelem& t) {
  int flat = -1, flats = 0;
  for (int d = 0; d < 3; ++d)
    if (r[d] == r[d + 3]) flat = d, ++flats;
  if (flats > 1 || (flats == 0 ? t.elem <= 0 : t.elem >= 0)) return false;
  for (int d = 0; d < 3; ++d) {
    if (d == flat) {
      if (t.box[d] != r[d] || t.box[d + 3] != r[d]) return false;
    } else if (t.box[d] > r[d + 3] || t.box[d + 3] < r[d]) {
      return false;
    }
  }
  return true;
}

// The elements the region takes, read from the file (none for a line or a
// point, which reads nothing).
std::vector<Trelem> taken(const hxint r[6], hxint n) {
  std::vector<Trelem> out;
  int flats = 0;
  for (int d = 0; d < 3; ++d) flats += r[d] == r[d + 3] ? 1 : 0;
  if (flats > 1) return out;
  trelems(n, [&](const Trelem& t) {
    if (takes(r, t)) out.push_back(t);
  });
  return out;
}

void put(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

// A heat generation of load curve curve and value v on element e (minus
// its number in word 9 for a shell, as the part's own shells carry it and
// the deck writers tell a shell by it).
void heatgen(hxint e, hxint curve, hxint value) {
  const hxint rec[10] = {e, curve, value, 0, 0, 0, nckind::heatgen, 0, e, 0};
  put(rec);
  meshadd(&Meshcounts::nelcond);
}

}  // namespace

void trcondprint(hxint n) {
  if (n < 1 || !precany(Plist::epb)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::epb)) {
    hxint r[6];
    if (!bcrecordregion(r)) continue;
    for (const Trelem& t : taken(r, n)) {
      const hxint rec[10] = {t.elem > 0 ? t.elem : -t.elem, t.mat, 0, 0, 0, 0,
                             t.elem > 0 ? nckind::solidhist : nckind::shellhist, 0, 0, 0};
      put(rec);
    }
  }
}

void trcondvhg(hxint n) {
  if (n < 1 || !precany(Plist::props)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::props)) {
    if (pb(Propw::kind) != propkind::vhg) continue;
    hxint r[6];
    if (!bcrecordregion(r)) continue;
    const hxint curve = pb(Propw::mat), mult = pb(Iword{Propw::thick.n});
    for (const Trelem& t : taken(r, n)) heatgen(t.elem, curve, mult);
  }
}

void trcondmdep(hxint n) {
  if (n < 1 || !precany(Plist::mdep)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::mdep)) {
    hxint r[6];
    if (!bcrecordregion(r)) continue;
    const hxint w[4] = {pb(Iword{Mdepw::momentum.n}), pb(Iword{Mdepw::momentum.n + 1}),
                        pb(Iword{Mdepw::momentum.n + 2}), pb(Iword{Mdepw::time.n})};
    trelems(n, [&](const Trelem& t) {
      if (t.elem <= 0) return;
      for (int d = 0; d < 3; ++d)
        if (t.box[d] < r[d] || t.box[d + 3] > r[d + 3]) return;
      const hxint rec[10] = {t.elem, t.mat, w[0], w[1], w[2], w[3], nckind::momentum, 0, 0, 0};
      put(rec);
      meshadd(&Meshcounts::nmdep);
    });
  }
}

void trexprheatgen(hxint n) {
  if (n < 1 || !precany(Plist::vvhg)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::vvhg)) {
    hxint r[6];
    if (!bcrecordregion(r)) continue;
    const hxint curve = pb(Vvhgw::curve);
    const Exprvalue ex = exprvalue(Vvhgw::expr);
    for (const Trelem& t : taken(r, n)) {
      const double v = ex.at(t.centre[0], t.centre[1], t.centre[2], t.centrefrac[0], t.centrefrac[1],
                             t.centrefrac[2]);
      heatgen(t.elem, curve, std::bit_cast<hxint>(v));
    }
  }
}

}  // namespace hx
