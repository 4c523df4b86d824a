// Beam parts ("beam", "cbeam", "sbeam"): the " beam option:" loop that
// defines the part's nodes, its beam lines, its sliding interface and its
// joint assignments in the beam store (work array 6), and the generation of
// one level instance: the nodes, the 2-node beams split along each line
// with their section values, the sliding-interface node faces and the joint
// nodes.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The beam store: eleven blocks of beamroom words in work array 6 (x, y, z,
// boundary code, the six words of each beam line, coordinate code).
inline constexpr hxint beamroom = 5000;
inline constexpr hxint beamstorewords = 11 * beamroom;
inline constexpr hxint beamlinewords = 6;  // first, last, elements, material, section, normal node

// A "jt" assignment: joint definition, joint local node, beam node,
// increment per level instance.
struct Beamjoint {
  hxint joint = 0, local = 0, node = 0, inc = 0;
};

// What the loop keeps of the part beside the store.
struct Beampartstate {
  hxint siface = 0;  // sliding interface (0 none)
  double ffn = 0.0, ffs = 0.0, enf = 0.0, esf = 0.0;
  std::vector<Beamjoint> joints;
  hxint runlines = 0;  // beam lines generated over the run (the running section number of code 58)
};
namespace partphase {
inline Beampartstate beampart;  // the mutable instance: partphase/ only
}
inline const Beampartstate& beampart = partphase::beampart;

// The command loop: nodes and beams defined (out), result -1 after
// "abort", else 0. The store is expected zeroed and beamstorewords long.
void beamcmd(hxint& nodes, hxint& beams, hxint& result);
// The part's nodes, beams, sliding-interface faces and joint nodes of one
// level instance (copy 0 the first, which converts the stored nodes into
// the part's coordinate system).
void beamgen(hxint nodes, hxint beams, hxint copy);

// The per-run reset (registered at start-up by partphase/hooks).
void beampartreset();

}  // namespace hx
