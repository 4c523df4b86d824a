// The CFD-ACE files: see cfdace.h.
#include "output/cfd/cfdace.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cfd/plot3d.h"
#include "output/deckints.h"
#include "output/outfiles.h"
#include "output/writers.h"

namespace hx {

// Writes the PLOT3D grid to the deck and, when that succeeded, a separate boundary file with one
// DOMAIN line for each part and that part's interfaces under it. A record is listed if another
// record carries the same word 11, and is grouped by that partner's part. When no numbered name
// can be opened the deck is marked failed.
void wrtcfdacebc(const Mergedmesh& mesh) {
  const Mergedbbifs& b = mesh.flow.bbifs;
  Outfile f;
  if (!f.opennumbered([](hxint n) { return fixedname("grid." + fmtiz(n, 3)); }, 0, 999)) {
    putmsgtext(" error - cannot open file " + fixedname("grid.999") + ": every number is taken");
    setdeckfailed(1);
    return;
  }
  f.line("BOUNDARY_CONDITIONS");
  const hxint parts = parmget(parm::nparts);
  for (hxint p = 1; p <= parts; ++p) {
    // The records of part p with a partner of the same interface, by the
    // partner's part (equal ones in record order).
    std::vector<std::pair<hxint, hxint>> pairs;
    for (hxint j = 1; j <= b.count(); ++j) {
      if (b.word(j, 1) != p) continue;
      for (hxint l = 1; l <= b.count(); ++l)
        if (l != j && b.word(l, 11) == b.word(j, 11)) {
          pairs.emplace_back(b.word(l, 1), j);
          // The first partner in record order settles the sort key; without this stop a record
          // with two partners would be written twice.
          break;
        }
    }
    // Records 2, 5 and 7 with partners in parts 3, 1 and 3 come out as 5, 2, 7.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    f.line("   DOMAIN " + deckfmti(p, 6, "the domain number", "the DOMAIN lines"));
    for (const auto& [other, j] : pairs) {
      std::string line = "   INTERFACE ";
      for (const hxint w : {5, 7, 9, 6, 8, 10}) line += deckfmti(b.word(j, w), 8, "an index field", "the INTERFACE lines");
      f.line(line);
    }
  }
  f.close();
}

void wrtcfdace(const Mergedmesh& mesh, Deck& deck) {
  if (!wrtplot3dgrid(mesh, deck, true)) {
    setdeckfailed(1);
    return;
  }
  wrtcfdacebc(mesh);
}

}  // namespace hx
