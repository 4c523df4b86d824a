// The ABAQUS symmetry node sets: see abqsymm.h.
#include "output/abaqus/abqsymm.h"

#include <string>
#include <vector>

#include "output/cardtext.h"
#include "output/symmnodes.h"
#include "output/symmtab.h"

namespace hx {

namespace {

// The data lines of these sets start with two blanks.
void memberlines(const std::vector<hxint>& members) {
  for (const std::string& l : abqnodelinetexts(members)) deckput("  " + l);
}

// The supports of a set, kept for the steps that give them again.
void boundary(Abqdeck& d, const std::string& set, std::initializer_list<int> freedoms) {
  deckput("*BOUNDARY");
  for (const int f : freedoms) deckput("  " + set + ',' + std::to_string(f));
  d.symmholds.push_back({set, std::vector<int>(freedoms)});
}

}  // namespace

void abqsymmsets(Abqdeck& d, hxint ncs) {
  if (symmplane(1) == 0) return;
  symmnodes();
  const Symmtables& t = symmtables;
  hxint counter = ncs;
  for (hxint dir = 1; dir <= symmdircount(); ++dir) {
    // Deck numbers of the plane nodes and the line nodes of this direction,
    // in deck order.
    std::vector<hxint> plane, line;
    for (hxint k = 1; k <= d.ndeck; ++k) {
      const std::size_t i = static_cast<std::size_t>(d.inverse[static_cast<std::size_t>(k - 1)] - 1);
      hxint list[symmlistmax], n = 0, flags[6] = {};
      symmonplanes(d.x[i], d.y[i], d.z[i], list, n);
      if (n == 0) continue;
      symmcombine(d.x[i], d.y[i], d.z[i], list, n, flags);
      const hxint kind = t.curkind;
      if (kind != 3 && kind != 4 && kind != 6) continue;
      if (symmdirfind(t.curdir[0], t.curdir[1], t.curdir[2]) != dir) continue;
      (kind == 6 ? line : plane).push_back(k + idoffsets.nodes);
    }
    if (plane.empty() && line.empty()) continue;
    const std::string plain = abqsetname('C', ++counter + idoffsets.nsets);
    const std::string name = d.names.own(Abqspace::nodes, plain);
    const bool both = !plane.empty() && !line.empty();
    const std::string planeset = both ? d.names.own(Abqspace::nodes, plain + 'a') : name,
                      lineset = both ? d.names.own(Abqspace::nodes, plain + 'b') : name;
    if (!plane.empty()) {
      abqcard("*NSET,NSET=" + planeset);
      memberlines(plane);
    }
    if (!line.empty()) {
      abqcard("*NSET,NSET=" + lineset);
      memberlines(line);
    }
    if (both) {
      abqcard("*NSET,NSET=" + name);
      deckput("  " + planeset + ',' + lineset);
    }
    deckput("*TRANSFORM,NSET=" + name);
    // The six fields apart by commas: the deck reader drops blanks, so
    // fields apart by blanks alone would run into one number.
    std::string axes;
    for (int a = 0; a < 6; ++a) axes += (a > 0 ? ", " : " ") + abqreal10(a < 3 ? t.dir[dir][a] : t.perp[dir][a - 3]);
    deckput(axes);
    if (!plane.empty()) boundary(d, planeset, {1, 5, 6});
    if (!line.empty()) boundary(d, lineset, {2, 3, 4, 5, 6});
  }
}

}  // namespace hx
