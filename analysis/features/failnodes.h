// The failure nodes of the merged mesh: every element that meets at a node
// with a failure strain (the part conditions of kind 15) gets a node of its
// own there, so that the deck can tie the copies with a tie that breaks at
// the strain. The tables are made after the merge phase, before a deck is
// written; the view of the merged mesh hands them to the writers, whose
// faces and solids take their copies through facenodesub and bricknodesub
// of core/mergedmesh.
#pragma once

#include <array>
#include <cstddef>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The counts of the failure tables, words 1 to 7.
enum class Failw : int {
  conditions = 1,  // failure-node conditions the parts recorded (0: nothing to do)
  nodes = 2,       // failure nodes f
  incidences = 3,  // element-node pairs t at failure nodes
  shells = 4,      // shells s that touch a failure node
  splitnodes = 5,  // failure nodes that receive at least one new node
  solids = 6,      // solids b that touch a failure node
  newnodes = 7,    // new nodes made, numbered after the highest merged number
};
struct Failcounts {
  std::array<hxint, 7> words{};
  hxint operator[](Failw w) const { return words[static_cast<std::size_t>(w) - 1]; }
};
namespace analysis {
inline Failcounts failcounts;  // the mutable instance: analysis/ only
}
inline const Failcounts& failcounts = analysis::failcounts;
// The conditions' count (Failw::conditions) under its other name.
inline const hxint& failcount = analysis::failcounts.words[0];

// The failure-node list (work array failnodes, 51) holds failnodewords
// words a failure node, in the order its first condition was met.
enum class Failnodew : hxint {
  merged = 1,  // its merged number
  count = 2,   // its incidences k
  first = 3,   // the position (from 1) of its first incidence in sections 1 and 2
  kind = 4,    // the element kind met last: 1 a shell, 2 a solid
};
inline constexpr hxint failnodewords = 4;
inline constexpr hxint failshell = 1, failsolid = 2;
// Work array failstrain52 holds the failure strain of each (a real), and
// work array failstrain53 eight sections, counted from 1:
//   1. t words: each failure node's incidences, the element ordinals (a
//      shell's as it is, a solid's negated);
//   2. t words: the deck node each incidence uses;
//   3. s words: the ordinals of the shells that touch a failure node;
//   4. 4s words: each such shell's distinct merged nodes, zero-padded;
//   5. 4s words: the deck node it uses in each of those slots that holds a
//      failure node (the failure node itself where it keeps it), else 0;
//   6. b words, 7. 8b words, 8. 8b words: the same for the solids.
// A shell's ordinal counts the shells of the 4-node face file, a solid's the
// solids of the brick file, as the writers number them.
// The sections' first words: start[k] for section k, start[9] one past the
// last word, as the counts t, s and b stand.
struct Failsections {
  std::array<hxint, 10> start{};
  hxint length(int k) const { return start[static_cast<std::size_t>(k) + 1] - start[static_cast<std::size_t>(k)]; }
};
Failsections failsections();

// Sets the conditions' count; 0 empties the tables.
void setfailconditions(hxint n);

// The failure-node list, the strains and the incidence lists (sections 1
// and 2 made room for, 3 to 8 too), from the nodal conditions of kind 15,
// the shells and, where the code gives solids copies of their own, the
// solids; the bits of work array zbuffer left for failnodesplit.
void failnodelist();
// The deck node of every incidence, the shells' and solids' sections and
// the count of new nodes; called right after failnodelist.
void failnodesplit();

// The tables as the writers read them (core/mergedmesh): empty unless
// they are whole. Valid until the work space next grows.
void failview(Mergedfail& view);

// The per-run reset (registered at start-up by analysis/hooks).
void failnodesreset();

}  // namespace hx
