// The segment boundary cards of the keyword deck: see segbounds.h.
#include "output/lsdyna/segbounds.h"

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/features/planes.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/cohesive.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/loadcards.h"
#include "output/lsdyna/setcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint failureface = -15;  // face condition "syf": field 6 the plane, 7 the failure stress
constexpr hxint saveseg = fc4saveseg;  // face condition "iss"

bool syfplane(hxint p) {
  if (p < 1 || p > planetable.count) return false;
  const char* t = planetable.plane[p].type;
  return std::memcmp(t, "syf ", 4) == 0 && std::memcmp(t + 4, "    ", 4) == 0;
}

void segcard(const hxint c[4]) {
  Cardline card;
  for (int q = 0; q < 4; ++q) card.i(deckid(Idkind::node, c[q]));
  card.r(0.0).r(0.0).r(0.0).r(0.0).put();
}

void setheader(hxint ssid) { Cardline().i(ssid).r(0.0).r(0.0).r(0.0).r(0.0).put(); }

void lostfaces(hxint lost, const char* what) {
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " " + what + " on nodes not in the deck are not written");
}

}  // namespace

void syfcards() {
  const Mergedmesh& mesh = deckmesh();
  const std::vector<hxint> names = fsetnumnames();
  if (!faceconds(mesh)) return;
  // The failure faces of every element order (those of the quadratic parts
  // on their corners; an 8-node shell's left out with it).
  auto eachface = [&](auto fn) {
    forfaceconds(mesh, [&](const Facecond& fc) {
      if (fc.w[Fc4w::mat] == failureface && !kwfaceleft(fc)) fn(fc.w);
    });
  };
  std::vector<hxint> count(static_cast<std::size_t>(planetable.count + 1), 0);
  eachface([&](const hxint* f) {
    if (syfplane(f[5])) ++count[static_cast<std::size_t>(f[5])];
  });
  Warnlimit warned;
  hxint lost = 0;
  bool first = true;
  for (hxint p = 1; p <= planetable.count; ++p) {
    if (!syfplane(p) || count[static_cast<std::size_t>(p)] == 0) continue;
    if (first) kwheading("SYMMETRY PLANES WITH FAILURE");
    first = false;
    deckput("*SET_SEGMENT");
    ++output::kwstate.segsets;
    const hxint ssid = fsetid(0, names);
    setheader(ssid);
    double fs = 0.0;
    hxint k = 0;
    eachface([&](const hxint* f) {
      if (f[5] != p) return;
      if (++k == 1) fs = std::bit_cast<double>(f[6]);
      hxint c[4];
      if (!facecorners(mesh, f, c)) {
        ++lost;
        return;
      }
      degenfacewarn(c, warned,
                    "degenerate symmetry plane with failure" + fmti(p, 9) + " segment" + fmti(k, 9) + " with nodes");
      segcard(c);
    });
    const double* w = planetable.plane[p].v;
    deckput("*BOUNDARY_SYMMETRY_FAILURE");
    Cardline().i(ssid, 5).r(fs).r(w[0]).r(w[1]).r(w[2]).r(w[0] + w[3]).r(w[1] + w[4]).r(w[2] + w[5]).put();
  }
  warned.close(" There were " + msgi(warned.count(), 10) + " symmetry plane with failure segment conditions");
  lostfaces(lost, "failure faces");
}

void savesegcards() {
  const Mergedmesh& mesh = deckmesh();
  if (!faceconds(mesh)) return;
  std::vector<hxint> names;
  hxint k = 0, written = 0, lost = 0, ssid = 0;
  Warnlimit warned;
  // The segments of every element order, those of the quadratic parts on
  // their corners; an 8-node shell's are left out with it.
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    if (f[Fc4w::mat] != saveseg || kwfaceleft(fc)) return;
    ++k;
    hxint c[4];
    if (!facecorners(mesh, f, c)) {
      ++lost;
      return;
    }
    // A segment on a face of a cohesive zone (its brick word minus the
    // face's shell ordinal) takes the copies of the face's corners.
    if (!fc.quadratic && kwstate.chz.conditions > 0 && f[Fc4w::brick] < 0) chzsegcopy(kwstate.chz, -f[Fc4w::brick], c);
    degenfacewarn(c, warned, "degenerate interface save segment" + fmti(k, 9) + " with nodes");
    if (written++ == 0) {
      names = fsetnumnames();
      kwheading("INTERFACE SAVE SEGMENTS ");
      kwcomment(33, -1);
      deckput("*SET_SEGMENT");
      ++output::kwstate.segsets;
      ssid = fsetid(0, names);
      setheader(ssid);
    }
    segcard(c);
  });
  // The card that names the set, once, after its last segment.
  if (written > 0) {
    deckput("*INTERFACE_COMPONENT_SEGMENT");
    Cardline().i(ssid).put();
  }
  warned.close(" There were " + msgi(warned.count(), 9) + " interface save segment warning conditions");
  lostfaces(lost, "interface save segments");
}

}  // namespace hx
