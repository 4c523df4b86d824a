// The user-defined integration rules of the DYNA3D deck: the beam rules,
// then the shell rules, each from 1 to the highest number given, so that
// the numbers the materials name keep their meaning.
#include <algorithm>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/intrules.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

Intrulegroup d3intrules(const Mergedmesh& mesh) {
  Intrulegroup out;
  Cardgroup& g = out.cards;
  const std::vector<Intrule> beams = intrulechain(mesh.beamrules, false), shells = intrulechain(mesh.shellrules, true);
  out.beams = intrulehighest(beams);
  out.shells = intrulehighest(shells);
  if (out.beams > 0)
    g.add("('*',/,'*-----------',' HUGHES-LUI BEAM USER DEFINED INTEGRATION RULES ','-----------*',/,'*')", {});
  for (hxint k = 1; k <= out.beams; ++k) {
    const Intrule* r = intrulefind(beams, k);
    if (r == nullptr) {
      g.add("(1p,i5,e10.3)", {hxint{0}, 1.0});
      continue;
    }
    out.beampoints = std::max(out.beampoints, r->points);
    g.add("(1p,i5,e10.3)", {r->points, r->third});
    for (hxint q = 0; q < r->points; ++q) {
      auto w = [&](hxint v) { return mesh.ruleword(mesh.beamrules, r->at + 3 * q + v); };
      g.add("(1p,3(e10.3))", {w(1), w(2), w(3)});
    }
  }
  if (out.shells > 0)
    g.add("('*',/,'*----------------',' SHELL USER DEFINED INTEGRATION RULES ','----------------*',/,'*')", {});
  Warnlimit undefined;
  for (hxint k = 1; k <= out.shells; ++k) {
    const Intrule* r = intrulefind(shells, k);
    // A number not given: no points, equally spaced, in the layout of a
    // shell rule so that a reader takes it as one.
    if (r == nullptr) {
      if (undefined.take(k, "shell integration rules"))
        undefined.say(" warning - shell integration rule " + msgi(k, 5) +
                   " is not defined: it is written with no points");
      g.add("(2i5)", {hxint{0}, hxint{1}});
      continue;
    }
    out.shellpoints = std::max(out.shellpoints, r->points);
    const bool equal = r->third == 1.0;
    g.add("(2i5)", {r->points, hxint{equal ? 1 : 0}});
    if (equal) continue;
    for (hxint q = 0; q < r->points; ++q) {
      auto w = [&](hxint v) { return mesh.ruleword(mesh.shellrules, r->at + 3 * q + v); };
      const hxint part = kwhalfup(w(3));
      if (part > 0) g.add("(1p,2(e10.3),i5)", {w(1), w(2), part});
      else g.add("(1p,2(e10.3),i5)", {w(1), w(2)});
    }
  }
  undefined.close(" warning - there were " + msgi(undefined.count(), 6) + " warnings for shell integration rules not defined");
  return out;
}

}  // namespace hx
