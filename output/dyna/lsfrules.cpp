// The integration rules of the fixed-format LS-DYNA deck: see lsfrules.h.
#include "output/dyna/lsfrules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "output/dyna/lsfmats.h"
#include "output/lsdyna/intrules.h"

namespace hx {

// Writes the beam rules, then the shell rules, numbered from 1 without gaps, and gathers the
// counts and largest point numbers as it goes. Numbers with no rule still get a default card,
// because a rule is known by its place in the sequence. A kind with no rules gets no heading
// either.
Lsfrules lsfintrules(const Mergedmesh& mesh) {
  Lsfrules out;
  Cardgroup& g = out.cards;
  Lsfreals t;
  const std::vector<Intrule> beams = intrulechain(mesh.beamrules, false), shells = intrulechain(mesh.shellrules, true);
  const hxint given = intrulehighest(beams);
  hxint standard = 0;
  // Runs through every section, so the highest one with a shape remains.
  for (hxint d = 1; d <= mesh.nbeamsections; ++d)
    if (sectionshape(mesh, d) != 0) standard = d;
  out.beams = std::max(given, standard);
  if (out.beams > 0) {
    g.add("('$',/,'$---------------- BEAM USER DEFINED INTEGRATION RULES -----------------$',/,'$')", {});
    for (hxint i = 1; i <= out.beams; ++i) {
      const hxint shape = i <= standard ? sectionshape(mesh, i) : 0;
      // A standard section wins over a given rule of the same number. With rules given to 3 and
      // sections to 5, a number 4 without a shape gets the default card.
      const Intrule* r = shape == 0 && i <= given ? intrulefind(beams, i) : nullptr;
      if (shape != 0) {
        const Stdsection v = stdsection(mesh, i);
        g.add("(i5,a10,i5)", {hxint{0}, t(v.area), shape});
        if (v.refs)
          g.add("(6a10)", {t(v.dims[0]), t(v.dims[1]), t(v.dims[2]), t(v.dims[3]), t(v.sref), t(v.tref)});
        else
          g.add("(6a10)", {t(v.dims[0]), t(v.dims[1]), t(v.dims[2]), t(v.dims[3])});
      } else if (r == nullptr) {
        g.add("(i5,a10,i5)", {hxint{0}, "       1.0", hxint{0}});
      } else {
        g.add("(i5,a10,i5)", {r->points, t(r->third), hxint{0}});
        out.beampoints = std::max(out.beampoints, r->points);
        // Three words for each point, starting one past r->at; point 1 has offsets 4 to 6.
        for (hxint q = 0; q < r->points; ++q)
          g.add("(3a10)", {t(mesh.ruleword(mesh.beamrules, r->at + 3 * q + 1)),
                           t(mesh.ruleword(mesh.beamrules, r->at + 3 * q + 2)),
                           t(mesh.ruleword(mesh.beamrules, r->at + 3 * q + 3))});
      }
    }
  }
  out.shells = intrulehighest(shells);
  if (out.shells > 0) {
    g.add("('$',/,'$---------------- SHELL USER DEFINED INTEGRATION RULES ----------------$',/,'$')", {});
    for (hxint k = 1; k <= out.shells; ++k) {
      const Intrule* r = intrulefind(shells, k);
      if (r == nullptr) {
        g.add("(i5,a10,i5)", {hxint{0}, "       1.0"});
        continue;
      }
      out.shellpoints = std::max(out.shellpoints, r->points);
      // Equally spaced points need only the flag 1, so no point lines follow, though the points
      // still count towards the maximum above.
      const bool equal = r->third == 1.0;
      g.add("(2i5)", {r->points, hxint{equal ? 1 : 0}});
      if (equal) continue;
      for (hxint q = 0; q < r->points; ++q) {
        const hxint part = std::lround(mesh.ruleword(mesh.shellrules, r->at + 3 * q + 3));
        const double s = mesh.ruleword(mesh.shellrules, r->at + 3 * q + 1), w = mesh.ruleword(mesh.shellrules, r->at + 3 * q + 2);
        // A part below 1 is left off the line.
        if (part >= 1) g.add("(2a10,i5)", {t(s), t(w), part});
        else g.add("(2a10,i5)", {t(s), t(w)});
      }
    }
  }
  return out;
}

}  // namespace hx
