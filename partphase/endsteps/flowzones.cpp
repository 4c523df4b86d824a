// The region records of the flow codes: see flowzones.h.
#include "partphase/endsteps/flowzones.h"

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

constexpr hxint coderegion = -30, codeporosity = -31, codesource = -32, codezone = -33;
constexpr hxint typevc = 7;

// The value comes back as an integer word, so the porosity, temperature, coefficient and source
// words go into the integer record as they are stored, with no numeric conversion.
hxint raw(hxint w) { return pb(Iword{w}); }

// Record layout: the four head values in words 0 to 3, the code in word 4, the region in words 5
// to 10 and the comment in word 14; the other words stay 0. Each record written is counted here,
// so callers must not add to nface4rec themselves.
void put(const hxint head[4], hxint code, const hxint r[6], hxint comment) {
  hxint rec[17] = {head[0], head[1], head[2], head[3], code, r[0], r[1], r[2], r[3], r[4], r[5],
                   0,       0,       0,       comment, 0,    0};
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
}

}  // namespace

void porfaces() {
  if (!precany(Plist::flowregs)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::flowregs)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    const hxint kind = pb(Flowregw::kind);
    if (kind != 1 && kind != 2) continue;
    const hxint code = kind == 1 ? coderegion : codeporosity;
    const hxint comment = pb(Flowregw::comment);
    const hxint w8 = pb(Flowregw::face), w9 = pb(Flowregw::bctype), w10 = raw(Flowregw::porosity.n),
                w11 = raw(Flowregw::temp.n);
    if (kind == 1) meshadd(&Meshcounts::nflowreg);
    if (kind == 2 && w8 == typevc) {
      // Counts all four records at once, to match the four puts in the loop below.
      meshadd(&Meshcounts::nporosity, 4);
      const hxint v[4] = {w10, raw(Flowregw::porosities.n), raw(Flowregw::porosities.n + 1),
                          raw(Flowregw::porosities.n + 2)};
      const hxint types[4] = {1, 4, 5, 6};
      for (int q = 0; q < 4; ++q) {
        hxint b[6] = {r[0], r[1], r[2], r[3], r[4], r[5]};
        // Faces outnumber cells by one along their own direction, so the upper bound of that
        // direction grows by 1. A region with i from 1 to 4 gives i faces from 1 to 5 at q = 1
        // (b[3]), while q = 0, the volume record, keeps the region.
        if (q >= 1) ++b[2 + q];
        const hxint head[4] = {types[q], w9, v[q], w11};
        put(head, code, b, comment);
      }
      continue;
    }
    if (kind == 2) meshadd(&Meshcounts::nporosity);
    const hxint head[4] = {w8, w9, w10, w11};
    put(head, code, r, comment);
  }
}

void srczones() {
  if (!precany(Plist::inizone)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::inizone)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    const hxint kind = pb(Inizonew::kind);
    if (kind == 1) {
      const hxint head[4] = {0, pb(Inizonew::var), raw(Inizonew::coef.n), raw(Inizonew::source.n)};
      put(head, codesource, r, 0);
    } else if (kind == 2) {
      const hxint head[4] = {0, pb(Inizonew::var), pb(Inizonew::array), 0};
      put(head, codezone, r, 0);
    }
  }
}

}  // namespace hx
