// The integration rules of the keyword deck: see intrules.h.
//
// Beam rules run from 1 to the larger of the highest rule given and the
// highest section definition of a standard shape: a standard section is
// written from its definition's dimensions, a number above the rules given
// as a one-point placeholder, a number given as its last definition, and a
// number between them that names no rule not at all. Shell rules run from 1
// to the highest given; a number not given is written with no points and
// equal spacing.
#include "output/lsdyna/intrules.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "output/cardtext.h"

namespace hx {

namespace {

bool given(double v) { return v != unsetreal; }

// The keyword card of a standard section: its area and type, then its
// dimensions and, when given, its reference locations.
void standardsection(const Mergedmesh& mesh, hxint k, hxint c) {
  const Stdsection v = stdsection(mesh, k);
  deckput("*INTEGRATION_BEAM");
  Cardline().i(k).i(0).r(v.area).i(c).put();
  Cardline card;
  card.r(v.dims[0]).r(v.dims[1]).r(v.dims[2]).r(v.dims[3]);
  if (v.refs) card.r(v.sref).r(v.tref);
  card.put();
}

}  // namespace

std::vector<Intrule> intrulechain(std::span<const std::int64_t> words, bool shell) {
  std::vector<Intrule> rules;
  for (const Ruleentry& e : ruleentries(words, shell))
    if (given(e.number)) rules.push_back({std::lround(e.number), e.points, e.third, e.before});
  return rules;
}

const Intrule* intrulefind(const std::vector<Intrule>& rules, hxint k) {
  for (const Intrule& r : rules)
    if (r.number == k) return &r;
  return nullptr;
}

hxint intrulehighest(const std::vector<Intrule>& rules) {
  hxint m = 0;
  for (const Intrule& r : rules) m = std::max(m, r.number);
  return m;
}

hxint sectionshape(const Mergedmesh& mesh, hxint d) {
  const double type = mesh.beamsection(d, 57);
  if (!given(type) || !(std::fabs(type) < 1e9)) return 0;
  const hxint c = static_cast<hxint>(type + 0.5) - 23;
  return c >= 1 && c <= 7 ? c : 0;
}

Stdsection stdsection(const Mergedmesh& mesh, hxint k) {
  auto w = [&](hxint q) { return mesh.beamsection(k, q); };
  auto pairmean = [&](hxint a, hxint b) { return given(w(a)) && given(w(b)) ? 0.5 * (w(a) + w(b)) : 0.0; };
  auto single = [&](hxint a) { return given(w(a)) ? w(a) : 0.0; };
  Stdsection v;
  v.area = pairmean(32, 33);
  v.dims[0] = pairmean(80, 81), v.dims[1] = pairmean(82, 83), v.dims[2] = single(75), v.dims[3] = single(84);
  const bool sgiven = given(w(52)) && given(w(54)), tgiven = given(w(53)) && given(w(55));
  v.sref = sgiven ? 0.5 * (w(52) + w(54)) : 1.0;
  v.tref = tgiven ? 0.5 * (w(53) + w(55)) : 0.0;
  v.refs = sgiven || tgiven;
  return v;
}

void integrationcards() {
  const Mergedmesh& mesh = deckmesh();
  const std::vector<Intrule> beams = intrulechain(mesh.beamrules, false), shells = intrulechain(mesh.shellrules, true);
  const hxint rb = intrulehighest(beams);
  hxint s = 0;
  for (hxint d = 1; d <= mesh.nbeamsections; ++d)
    if (sectionshape(mesh, d) != 0) s = d;
  const hxint nbeam = std::max(rb, s);
  if (nbeam >= 1) {
    kwheading("BEAM USER DEFINED INTEGRATION RULES ");
    for (hxint k = 1; k <= nbeam; ++k) {
      if (k <= s && sectionshape(mesh, k) != 0) {
        standardsection(mesh, k, sectionshape(mesh, k));
      } else if (k > rb) {
        deckput("*INTEGRATION_BEAM");
        Cardline().i(k).i(0).g(1.0).i(0).put();
      } else if (const Intrule* r = intrulefind(beams, k)) {
        deckput("*INTEGRATION_BEAM");
        Cardline().i(k).i(r->points).r(r->third).i(0).put();
        for (hxint q = 0; q < r->points; ++q) {
          Cardline c;
          for (hxint v = 1; v <= 3; ++v) c.r(mesh.ruleword(mesh.beamrules, r->at + 3 * q + v));
          c.put();
        }
      }
    }
  }
  const hxint rs = intrulehighest(shells);
  if (rs < 1) return;
  kwheading("SHELL USER DEFINED INTEGRATION RULES ");
  for (hxint k = 1; k <= rs; ++k) {
    deckput("*INTEGRATION_SHELL");
    const Intrule* r = intrulefind(shells, k);
    if (r == nullptr) {
      Cardline().i(k).i(0).i(1).put();
      continue;
    }
    const bool equal = r->third == 1.0;
    Cardline().i(k).i(r->points).i(equal ? 1 : 0).put();
    if (equal) continue;
    for (hxint q = 0; q < r->points; ++q) {
      const double s1 = mesh.ruleword(mesh.shellrules, r->at + 3 * q + 1);
      const double wf = mesh.ruleword(mesh.shellrules, r->at + 3 * q + 2);
      const hxint part = std::lround(mesh.ruleword(mesh.shellrules, r->at + 3 * q + 3));
      Cardline c;
      c.r(s1).r(wf);
      if (part >= 1) c.i(part);
      c.put();
    }
  }
}

}  // namespace hx
