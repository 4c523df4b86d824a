// The LS-DYNA keyword deck (output code 9): the driver that writes every card
// group from "*KEYWORD" to "*END" in its fixed order, with the node group and
// the node sets of the sliding boundary planes, and the deck-wide state the
// card writers share.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/lsdyna/cohesive.h"

namespace hx {

struct Textbuf;

// What the card writers of one deck share besides the merged mesh
// (deckmesh(), output/cardtext): the output order list
// (entry k the node index of the k-th merged node), the deck-wide counters
// and the thick-shell map of the 8-node bricks.
struct Kwdeck {
  hxint n = 0;                 // node indices
  hxint nmerged = 0;           // merged nodes written
  std::vector<hxint> order;    // from 1: node index of each merged number
  std::vector<hxint> foundplanes;  // symmetry planes (ordinals) the node group found
  std::vector<char> matused;   // materials that elements name, up to the last with records
  std::set<hxint> matsbeyond;  // and those above it (none has a definition)
  std::vector<std::int64_t> tshellmarks;
  bool orderisfirst = false;   // the output order list is the view's first nodes
  hxint nodesets = 0, segsets = 0, partsets = 0, csys = 0, shellsets = 0, vectors = 0;
  hxint beamsets = 0, solidsets = 0, tshellsets = 0;
  hxint beampartid = 0;        // parts, sections and materials the deck creates, above it
  hxint beams = 0;             // the beam element counter
  bool nodekeyword = true;     // the node lines may go on under the last *NODE
  hxint sections = 0;
  hxint curves = 0;            // the load curves and the curve tables the deck writes
  std::vector<hxint> curvesnamed;  // the curve numbers its loads, motions and profiles name
  hxint constantcurve = 0;     // the deck's own curve of the value 1 at every time (0: none yet)
  hxint nextextra = 0;         // the next extra node number
  hxint orientnodes = 0;       // the orientation nodes written after the failure nodes
  hxint chzcopies = 0;         // the cohesive-zone node copies written after them
  bool longtexts = false;      // the node lines keep up to 16 significant digits
  Chzzone chz;                 // the cohesive zones of the deck
  hxint bodyflags[6] = {};     // x, y, z accelerations and angular velocities given
  hxint symmspc = 0;           // the SPC cards of the symmetry planes written
};
namespace output {
inline Kwdeck kwstate;  // the mutable instance: output/ only
}
inline const Kwdeck& kwstate = output::kwstate;

// The LS-DYNA translation or rotation code of three constraint flags
// (x, y, z), at 4 x + 2 y + z.
inline constexpr hxint kwdofcode[8] = {0, 3, 2, 5, 1, 6, 4, 7};
// The code of the three flags at f (each 0 or 1).
inline hxint kwdof(const hxint f[3]) { return kwdofcode[4 * f[0] + 2 * f[1] + f[2]]; }

// The merged number of node index i.
hxint kwmerged(hxint i);
// Coordinate a (0..2) of node index i.
double kwcoord(hxint i, int a);
// The node line of node number c, a copy of merged node m (node index j),
// after the node group: m's coordinates and codes, the symmetry planes at
// it counted with the planes the node group found.
void kwcopynode(Textbuf& text, hxint c, hxint j, hxint m);
// Material m is named by an element of the deck (its *PART card is due).
void kwmatused(hxint m);

// Writes the keyword deck of the merged mesh: the writer of its code.
void kwdeck(const Mergedmesh& mesh, Deck& deck);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void kwdeckreset();

}  // namespace hx
