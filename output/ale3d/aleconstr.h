// The constraint and contact sections of the ALE3D deck, after the load
// sections: the symmetry planes in a general direction (their normals),
// the stonewalls with their nodes, the nodal constraint sets (the shared
// constraints of the joint table), the initial velocities of every node
// (the beams' orientation nodes with none), the sliding interfaces (a
// control card each, then the faces of each side, a face of fewer than
// three distinct nodes dropped and warned of), the base motion and the
// detonation points. Every section but the velocities is made before the
// control cards, whose counts are the cards each holds.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/fmtlist.h"

namespace hx {

// The cards of one section and the count that a control card announces
// for it.
struct Alesection {
  std::vector<std::string> lines;
  hxint cards = 0;
  void add(std::string_view format, std::initializer_list<Fmtval> items);
};

struct Aleconstr {
  Alesection symm, ston, ncon, slide, base, deton;
  hxint flags[6] = {};  // the base accelerations in x, y, z and angular velocities given
};
// The base motions given no curve are written on constant, the deck's own
// constant curve (alecurves).
Aleconstr aleconstr(const Mergedmesh& mesh, hxint constant);
void putsection(Deck& deck, const Alesection& s);
// The initial velocities (when some were given): a card for each node of
// the deck, the extra orientation nodes (nextra after the merged ones)
// with none.
void ale3dvel0(const Mergedmesh& mesh, Deck& deck, hxint nextra);

}  // namespace hx
