// The DYNA3D sections of body loads and element and node data: the base
// accelerations and angular velocities of the model (their curves the
// deck's by their new numbers), the momentum depositions in solids, the
// detonation points (after those defined), the nonreflecting boundary
// segments and the nodal temperatures of either thermal option. See
// d3dread.h.
#include <bit>

#include "analysis/features/detpoints.h"
#include "analysis/options/dynaopts.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/commands/runflags.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

// Reads fixed-column cards in deck order and files what they hold as dynamic options, detonation
// points, face records or ten-word condition records, whose reals are kept as bit patterns in
// integer words. Control words fetched with r.c say how many cards a section has. A card's fields
// are all read before r.badfield is tested, and its values are stored only after that. Any result
// other than D3end::go ends the section and is handed up to the caller.
hxint bits(double v) { return std::bit_cast<hxint>(v); }

// The record and its count go together; a record written without the count would leave nnodecond
// short.
void condition(const hxint (&rec)[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

D3end bodyloads(D3read& r) {
  // Entry k belongs to control word 37 + k, so the order of the table is the order of the cards: k
  // 4 is word 41, the angular velocity about y.
  static constexpr struct {
    hxint Dynaopt::*curve;
    double Dynaopt::*value;
  } loads[6] = {{&Dynaopt::gravlcx, &Dynaopt::gravx},   {&Dynaopt::gravlcy, &Dynaopt::gravy},
                {&Dynaopt::gravlcz, &Dynaopt::gravz},   {&Dynaopt::avellcx, &Dynaopt::avelx},
                {&Dynaopt::avellcy, &Dynaopt::avely},   {&Dynaopt::avellcz, &Dynaopt::avelz}};
  for (int k = 0; k < 6; ++k) {
    // A load that is not flagged has no card, so none is read for it.
    if (r.c(37 + k) != 1) continue;
    if (!r.next()) return D3end::summary;
    const hxint c0 = r.i(1, 5);
    const double v = r.r(6, 10);
    if (r.badfield) return D3end::summary;
    const hxint c = r.curve(c0);
    if (c < 0) return D3end::stop;
    Dynaopt& o = dynaoptset();
    o.*loads[k].curve = c;
    o.*loads[k].value = v;
  }
  return D3end::go;
}

D3end momentum(D3read& r) {
  for (hxint i = 0; i < r.c(43); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint e = r.i(1, 8);
    double v[4];
    for (std::size_t k = 0; k < 4; ++k) v[k] = r.r(9 + 10 * k, 10);
    if (r.badfield) return D3end::summary;
    // The element is checked against the solids already read, so the element cards must come
    // first. With nbrick0 200, solid 5 of the deck is brick 205.
    if (e < 1 || e > r.solids) return r.illegal();
    condition({r.nbrick0 + e, 0, bits(v[0]), bits(v[1]), bits(v[2]), bits(v[3]), nckind::momentum, 0, 0, 0});
  }
  return D3end::go;
}

D3end detonations(D3read& r) {
  for (hxint i = 1; i <= r.c(44); ++i) {
    if (!r.next()) return D3end::summary;
    const double time = r.r(1, 10);
    const hxint m0 = r.i(11, 5);
    const double p[3] = {r.r(16, 10), r.r(26, 10), r.r(36, 10)};
    if (r.badfield) return D3end::summary;
    const hxint m = r.material(m0);
    if (m == 0) return D3end::stop;
    detpointadd(p, m, time);
    // Set after the point is added, so a read that ends early leaves the count of the points made.
    r.detpoints = i;
  }
  return D3end::go;
}

}  // namespace

D3end d3dbodyloads(D3read& r) {
  // The sections run in the order of their cards, as each starts at the card where the one before
  // stopped.
  for (D3end (*section)(D3read&) : {bodyloads, momentum, detonations})
    if (const D3end e = section(r); e != D3end::go) return e;
  return D3end::go;
}

D3end d3dnonrefl(D3read& r) {
  for (hxint i = 0; i < r.c(67); ++i) {
    if (!r.next()) return D3end::summary;
    hxint n[4];
    if (!r.nodefields(n, 4, r.large ? 9 : 11, r.large ? 8 : 5)) return r.ended();
    hxint rec[17] = {};
    for (int j = 0; j < 4; ++j) rec[Fc4w::nodes + j] = n[j];
    rec[Fc4w::mat] = fc4nonrefl;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
  }
  return D3end::go;
}

D3end d3dtemperatures(D3read& r) {
  const hxint option = r.c(52);
  // Any other option has no temperature cards here, so none is read.
  if (option != -9999 && option != -2) return D3end::go;
  const bool profile = option == -9999;
  const std::size_t w = r.large ? 8 : 5;
  for (hxint i = 0; i < r.c(d3w::nodes); ++i) {
    if (!r.next()) return D3end::summary;
    hxint n = 0;
    if (!r.nodefields(&n, 1, 1, w)) return r.ended();
    const double a = r.r(1 + w, 10);
    if (profile) {
      // With w 5 the fields are the node in columns 1-5, a in 6-15, b in 16-25 and the curve in
      // 26-30; with w 8 the curve is in 29-36.
      const double b = r.r(11 + w, 10);
      const hxint c0 = r.i(21 + w, w);
      // The value is dropped, but the field is read ahead of the badfield test.
      if (!r.large) (void)r.i(31, 5);
      if (r.badfield) return D3end::summary;
      const hxint c = r.curve(c0);
      if (c < 0) return D3end::stop;
      condition({n, c, bits(a), bits(b), 0, 0, nckind::tempprofile, 0, 0, 0});
    } else {
      if (r.badfield) return D3end::summary;
      // A plain temperature goes in the sixth word, where the profile record keeps its two reals
      // in the third and fourth and its curve in the second.
      condition({n, 0, 0, 0, 0, bits(a), nckind::tempnode, 0, 0, 0});
    }
  }
  // The decks write the temperatures of the kind given.
  if (r.c(d3w::nodes) > 0) setrunflag(profile ? &Runflags::tepro : &Runflags::tempgiven, 1);
  return D3end::go;
}

}  // namespace hx
