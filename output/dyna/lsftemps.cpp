// The temperatures of the fixed-format LS-DYNA deck: see lsftemps.h.
#include "output/dyna/lsftemps.h"

#include <vector>

#include "output/dyna/lsfmats.h"
#include "output/writersvc.h"

namespace hx {

Lsftemps lsftemps(const Mergedmesh& mesh, const Decknodes& num, hxint given) {
  Lsftemps out;
  out.option = given;
  if (out.option == 0 && mesh.tempprofiles) out.option = -9999;
  else if (out.option == 0 && mesh.temperatures) out.option = -2;
  if (out.option == -9999) {
    out.built = !mesh.tempprofiles;
    return out;
  }
  if (out.option != -2) return out;
  Cardgroup& g = out.cards;
  Lsfreals t;
  g.add("('$',/,'$------------------- TEMPERATURE DATA OPTION II --------------------$',/,'$')", {});
  std::vector<double> temps;
  nodetemps(temps);
  auto temp = [&](hxint m) { return m >= 1 && m <= static_cast<hxint>(temps.size()) ? temps[static_cast<std::size_t>(m - 1)] : 0.0; };
  // The deck numbers of the distinct nodes are their merged numbers.
  for (hxint m = 1; m <= num.distinct; ++m) g.add("(i8,a10)", {m, t(temp(m))});
  for (const auto& [deckno, parent] : num.copies) g.add("(i8,a10)", {deckno, t(temp(parent))});
  const hxint first = num.distinct + static_cast<hxint>(num.copies.size());
  for (hxint k = 1; k <= num.orient; ++k) g.add("(i8,a10)", {first + k, t(0.0)});
  return out;
}

}  // namespace hx
