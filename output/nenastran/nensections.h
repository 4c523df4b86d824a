// The card writers of the NE/NASTRAN deck (output/nenastran/nendeck), in
// the order the deck calls them; each writes its group to the deck itself.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/centrenodes.h"
#include "output/nastran/nasdeck.h"
#include "output/nastran/nasselect.h"
#include "output/nenastran/nendeck.h"

namespace hx {

// The NASTRAN deck's state for the card writers of code 7 that this deck
// shares: its grid points, its element counter, its property counter (past
// every material's number and the beam properties) and its own name in
// their messages.
Nasdeck nennasdeck(const Nendeck& d);

// A group written after its banner (nenbanner), the banner dropped again
// when the group wrote no line.
template <class F>
void nenbannered(std::string_view title, F&& write) {
  Deck* deck = curdeck();
  const std::size_t before = deck != nullptr ? deck->bytes() : 0;
  nenbanner(title);
  const std::size_t after = deck != nullptr ? deck->bytes() : 0;
  write();
  if (deck != nullptr && deck->bytes() == after) deck->dropsince(before);
}

// Case control: the SET definitions of the named node and element sets,
// then the lines of the sets it selects (SPC=, MPC=, IC=, TEMP(LOAD)=) and
// the subcases of the load sets.
void nensets(Nendeck& d);
void nencasectl(Nendeck& d, const Nasselect& selected);
// The set of the TEMPD and TEMP cards (nentemps), none where it writes none.
std::vector<hxint> nentempsets(const Nendeck& d);

// The CORD2R cards of the user systems and of the constraint directions
// of the symmetry planes (the running count of systems past them).
void nencord(Nendeck& d);
// The material cards with the property cards of the materials.
void nenmats(Nendeck& d);
// Whether slot s holds a material of this deck: one of its own command, or
// one the NASTRAN reader made (in the same layout).
bool nenslotown(const Mergedmats& mats, hxint s);

// The beam property cards, one per section and material its beams use,
// and the beam elements that name them.
struct Nenbeamlists {
  std::vector<hxint> selected;  // the sections of a type of the deck, ascending
  std::vector<hxint> starts;    // each one's first entry in mats (and one past the last)
  std::vector<hxint> mats;      // each one's materials in the order they first occur
  hxint base = 0;               // the property counter before the cards
};
Nenbeamlists nenbeamprop(Nendeck& d);
void nenbeams(Nendeck& d, const Nenbeamlists& lists);
// The beams the deck leaves out (attachleftrule): the 3-node ones, and a
// 2-node one of no section of a type of the deck (warned of).
bool nenbeamleft(const Leftelem& e);
// Whether the deck writes 2-node beam record r: a live beam of a material
// and of a section of a type of the deck.
bool nenbeamwritten(const Mergedmesh& mesh, hxint r);
// The solids and the shells.
void nensolids(Nendeck& d);
void nenshells(Nendeck& d);
// The 4-node shells the deck leaves out (attachleftrule, asked of those of
// collapsed corners): a shell of a shear panel material, whose CSHEAR holds
// four distinct corners.
bool nenshellleft(const Leftelem& e);
// The shape of 20-node brick record r as its card has it: brickdegen's
// count (0 an ill-conditioned hexahedron, 13 a pyramid left out) and its
// nodes (deck sequence numbers) in out.
hxint nensolid20(const Nendeck& d, hxint r, hxint out[20]);
// The point masses, the springs and the rigid elements.
void nenmasses(Nendeck& d);
void nensprings(Nendeck& d);
void nenrigid(Nendeck& d);

// The single-point constraints (maxset in: the load curves; out: past every
// set number the cards use), the initial conditions, the forces, the beam
// deformations and the moments.
void nenspc1(Nendeck& d, hxint& maxset);
void nentic(Nendeck& d);
void nenforce(Nendeck& d);
void nendeform(Nendeck& d);
// The sets of the DEFORM cards nendeform writes, ascending (the case
// control's DEFORM= selects the first).
std::vector<hxint> nendeformsets(const Nendeck& d);
void nenmoment(Nendeck& d);
// The nodal constraint records: the displacement system and the code of
// the grid points they name.
void nennodecons(Nendeck& d);
// After the GRID cards: the temperatures, the pressure loads, the enforced
// displacements, the tabular functions and the analysis parameter cards.
void nentemps(Nendeck& d);
void nenpload(Nendeck& d);
void nenspcd(Nendeck& d);
void nentables(Nendeck& d);
void nenparams(Nendeck& d);

}  // namespace hx
