// Beams made at " merge>": "bm" lays a string of 2-node or 3-node beams
// between two end nodes (existing nodes, point masses or new nodes at given
// coordinates), along a straight line zoned by the command's distribution;
// the nodes between the ends are new nodes of the merged mesh. The records
// take the command's offsets, thicknesses, releases and orientation with
// the defaults of their cross section. "bms" reads a selection of beams
// and hands it to the beam-section editor (merge/conditions/beamsecedit).
#pragma once

#include <vector>

#include "core/types.h"
#include "merge/conditions/beamopts.h"

namespace hx {

// The chain of a string of n beams of element order e over a straight line:
// the n + 1 fractions of the zoned end nodes (kinds 0 and 3 to 5 of
// beamdist; the sizes of kinds 1, 2 and 6 are handed to the zoning of the
// line), then the n e + 1 positions (x, y, z in turn), the middle node of
// each 3-node beam half way between its ends. False with the message of a
// distribution that cannot be made (nothing is printed here: msg holds it).
bool beamchain(const Beamcmd& c, hxint e, const double p1[3], const double p2[3],
               std::vector<double>& xyz, const char*& msg);

// What "bm" keeps from command to command: the command state (the slot
// coordinates stay) and, for the codes that number their beams by command
// ("mpacta", "mpact", "cosim"), the commands of 2-node and of 3-node beams
// so far, which their records carry in place of the cross section.
struct Beamkeep {
  Beamcmd cmd;
  hxint commands2 = 0, commands3 = 0;
};
namespace merge {
inline Beamkeep beamkeep;  // the mutable instance: merge/ only
}

// The merge-phase words "bm" and "bms"; "bm" whose first word is an
// element specification ("set", "s", "lbm", "qbm") is "bms".
void beamcmd();
void beamsetcmd();

// The per-run reset of the state of this file (registered at start-up by
// merge/hooks).
void beamgenreset();

}  // namespace hx
