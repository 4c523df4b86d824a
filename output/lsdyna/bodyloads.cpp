// The body loads, momentum and non-reflecting cards of the keyword deck:
// see bodyloads.h.
#include "output/lsdyna/bodyloads.h"

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/loadcards.h"
#include "output/lsdyna/setcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Writes one group of cards per entry point, from the analysis options and the records of the
// merged mesh. For body loads, bodydirs pairs each direction's option values with its control
// values, bodycurve settles the curve number its card names, and bodyloadcards supplies the deck's
// constant curve where a load has none. The other writers scan the mesh and put their heading only
// when the first matching record turns up. Curve and segment set numbers continue counters in the
// shared deck state, so the order of calls decides the numbering.
constexpr hxint momentum = 42;   // nodal condition: momentum deposited in a solid
constexpr hxint nonrefl = fc4nonrefl;  // face condition: a non-reflecting boundary face

// The record words are integers that hold the bits of a double here, so they are reinterpreted; a
// numeric conversion would give nonsense.
double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

}  // namespace

std::array<Bodydir, 6> bodydirs(const Mergedmesh& mesh) {
  const Dynaopt& o = dynaopt();
  // The mesh's own control values win over the global ones. The centres are passed on as pointers,
  // so these values must outlive the returned array.
  const Dynactl& c = mesh.dyna != nullptr ? *mesh.dyna : dynactl();
  return {{
      {o.gravx, o.gravlcx, c.xgdr, nullptr, 25},
      {o.gravy, o.gravlcy, c.ygdr, nullptr, 26},
      {o.gravz, o.gravlcz, c.zgdr, nullptr, 27},
      {o.avelx, o.avellcx, c.xavdr, c.xavcr, 28},
      {o.avely, o.avellcy, c.yavdr, c.yavcr, 29},
      {o.avelz, o.avellcz, c.zavdr, c.zavcr, 30},
  }};
}

hxint bodycurve(const Mergedmesh& mesh, int q, const Bodydir& d, bool relaxation, bool angular, hxint none) {
  const std::string axis(1, "xyz"[q % 3]);
  hxint curve = d.curve;
  // With none given as 12, curve 0 becomes 12 without a message; with none 0 it falls to the check
  // below.
  if (curve < 1 && none > 0) {
    curve = none;
  } else if (!mesh.curves.defined(curve)) {
    putmsgtext(" warning - " + axis + (q >= 3 && angular ? "-angular velocity" : "-base acceleration") + " load curve " +
               msgi(curve, 6) + " not defined");
    // Only numbers below 1 are replaced. An undefined curve 7 is warned of and still returned as
    // 7, and the substituted curve 1 is not itself checked.
    if (curve < 1) {
      putmsgtext("           substituting load curve 1 for 0");
      curve = 1;
    }
  }
  if (relaxation && d.dr > 0 && !mesh.curves.defined(d.dr))
    putmsgtext(" warning - " + axis + " dynamic relaxation load curve " + msgi(d.dr, 6) + " not defined");
  return curve;
}

hxint kwconstantcurve() {
  Kwdeck& k = output::kwstate;
  if (k.constantcurve > 0) return k.constantcurve;
  // The number continues the deck's curve counter, so after 8 curves this one is 9; storing it is
  // what keeps later calls from writing the curve again.
  k.constantcurve = ++k.curves;
  deckput("*DEFINE_CURVE");
  Cardline().i(k.constantcurve).put();
  Cardline().r20(0.0).r20(1.0).put();
  Cardline().r20(1.0).r20(1.0).put();
  return k.constantcurve;
}

void bodyloadcards(const hxint flags[6]) {
  const Mergedmesh& mesh = deckmesh();
  static constexpr const char* headings[6][2] = {
      {"BASE ACCELERATION IN X-DIRECTION ", "*LOAD_BODY_X"}, {"BASE ACCELERATION IN Y-DIRECTION ", "*LOAD_BODY_Y"},
      {"BASE ACCELERATION IN Z-DIRECTION ", "*LOAD_BODY_Z"}, {"ANGULAR VELOCITY ABOUT X-AXIS ", "*LOAD_BODY_RX"},
      {"ANGULAR VELOCITY ABOUT Y-AXIS ", "*LOAD_BODY_RY"},   {"ANGULAR VELOCITY ABOUT Z-AXIS ", "*LOAD_BODY_RZ"},
  };
  const std::array<Bodydir, 6> dirs = bodydirs(mesh);
  // A body load of no curve ("grav" gives none) holds for all time: the
  // deck's constant curve.
  for (int q = 0; q < 6; ++q) {
    if (flags[q] == 0) continue;
    const Bodydir& d = dirs[static_cast<std::size_t>(q)];
    kwheading(headings[q][0]);
    kwcomment(d.comment, -1);
    // Fetched before the keyword below is put, since the first call writes a whole *DEFINE_CURVE
    // that would otherwise split this card from its keyword.
    const hxint constant = d.curve < 1 ? kwconstantcurve() : 0;
    // The keyword deck names every curve a base acceleration curve.
    const hxint curve = bodycurve(mesh, q, d, true, false, constant);
    deckput(headings[q][1]);
    Cardline card;
    card.i(curve, 5).r(d.sf);
    if (d.dr > 0) card.i(d.dr, 5);
    else card.empty();
    // An empty field still takes its place on the card. The null test must come first, as the base
    // accelerations have no centre.
    if (d.centre == nullptr || (d.centre[0] == 0.0 && d.centre[1] == 0.0 && d.centre[2] == 0.0)) {
      card.empty().empty().empty();
    } else {
      card.r(d.centre[0]).r(d.centre[1]).r(d.centre[2]);
    }
    card.put();
  }
}

void momentumcards() {
  const Mergedmesh& mesh = deckmesh();
  bool first = true;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != momentum) continue;
    if (first) {
      kwheading("MOMENTUM DEPOSITION IN SOLID ELEMENTS");
      kwcomment(35, -1);
      first = false;
    }
    deckput("*INITIAL_MOMENTUM");
    // For this kind the node word holds a solid's number, so it is mapped with the solid
    // identifiers.
    Cardline().i(deckid(Idkind::solid, rec[Ncw::node])).r(real(rec, 2)).r(real(rec, 3)).r(real(rec, 4))
        .r(real(rec, 5)).put();
  }
}

void detonationcards() {
  const Mergedmesh& mesh = deckmesh();
  hxint written = 0;
  for (hxint p = 1; p <= mesh.npoints(); ++p) {
    if (mesh.pointword(p, 1) != 1.0) continue;
    if (written == 0) {
      kwheading("DETONATION POINTS");
      kwcomment(31, 0);
    }
    // Comments are keyed by the count of detonation points, not by point number: if points 2 and 5
    // are the first such points, they take comments 1 and 2.
    kwcomment(31, ++written);
    deckput("*INITIAL_DETONATION");
    auto w = [&](hxint q) { return mesh.pointword(p, q); };
    Cardline().i(static_cast<hxint>(w(5))).r(w(2)).r(w(3)).r(w(4)).r(w(6)).put();
  }
}

void tracercards() {
  const Mergedmesh& mesh = deckmesh();
  bool first = true;
  for (hxint p = 1; p <= mesh.npoints(); ++p) {
    if (mesh.pointword(p, 1) != 2.0) continue;
    if (first) kwheading("TRACER PARTICLES");
    first = false;
    deckput("*DATABASE_TRACER");
    auto w = [&](hxint q) { return mesh.pointword(p, q); };
    // The added 0.25 keeps a whole number stored slightly low from truncating down: 2.9999 gives
    // 3.
    Cardline().r(w(6)).i(static_cast<hxint>(w(5) + 0.25)).r(w(2)).r(w(3)).r(w(4)).put();
  }
}

void nonreflcards() {
  const Mergedmesh& mesh = deckmesh();
  const std::vector<hxint> names = fsetnumnames();
  if (!faceconds(mesh)) return;
  hxint s = 0, i = 0, lost = 0;
  bool started = false;
  Warnlimit degenerate;
  // The faces of the quadratic parts after the others, on their corners;
  // those of 8-node shells are left out with the shells.
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    if (f[Fc4w::mat] != nonrefl || kwfaceleft(fc)) return;
    // The group's heading and set once, before its first face, written or
    // not.
    if (!started) {
      started = true;
      kwheading("NONREFLECTING BOUNDARY SEGMENTS ");
      kwcomment(33, -1);
      ++output::kwstate.segsets;
      s = fsetid(0, names);
      segsetzero(s, nullptr);
    }
    hxint c[4];
    // A face that fails here is counted as lost, but the set has already been opened for it.
    if (!facecorners(mesh, f, c)) {
      ++lost;
      return;
    }
    // A collapsed face is turned before it is written, as every face writer does.
    degenfacewarn(c, degenerate, "degenerate non-relecting boundary face" + fmti(++i, 9) + " with nodes");
    segsetzero(0, c);
  });
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " non-reflecting faces on nodes not in the deck are not written");
  // If every face was lost, the loss has been reported above and no boundary card names the set.
  if (i == 0) return;
  // The keyword closes the group once, after its last segment.
  deckput("*BOUNDARY_NON_REFLECTING");
  Cardline().i(s).text("0. 0.").put();
  degenerate.close(" There were " + msgi(degenerate.count(), 9) + " non-relecting boundary warning conditions");
}

}  // namespace hx
