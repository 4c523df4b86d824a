// Node merging and tolerances: the tolerance words of the merge phase, the
// merge pass that gives coincident nodes of the merged node table one merged
// number, and the words that report or move merged nodes.
//
// Merging deletes no node: nodes merged together share a merged number
// (column 4 of the merged node table), the nodes below their group's
// representative are moved onto it, and their old coordinates are kept in
// the moved-node store, so that the next merge starts from the mesh as the
// parts made it. Two nodes merge when their squared distance is strictly
// below the squared tolerance that applies to their parts.
#pragma once

#include <vector>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

struct Tolstate {
  hxint mode = 0;      // 0 no tolerance command yet; 1 "t", 2 "tp", 3 "st", 4 "stp"
  double val = 0.0;    // the global tolerance of the last tolerance command
  hxint autorun = 0;   // 1 while the merge phase runs a tolerance word by itself
  hxint said = -1;     // the count of deleted nodes the last merge told (-1 none)
  bool again = false;  // the merge repeats the last one after a deck: told only when it differs
  // The moved-node store: the rows moved by the last merge and their old
  // coordinates, in the order they were moved.
  std::vector<hxint> moved;
  std::vector<double> oldx, oldy, oldz;
};
namespace merge {
inline Tolstate tolstate;  // the mutable instance: merge/ only
}
inline const Tolstate& tolstate = merge::tolstate;

// The merge-phase words of this concern: the tolerance families ("t", "tp",
// "tole", "toleranc", "st", "stp", "stol", "stoleran"), "ptol", "bpto",
// "bptol", "bnstol", "trprt", "mnl", "mrgnds". True when the word was one of them.
bool tolwords(Wordview word);

// The renumbering step: with a tolerance command recorded, that command is
// run again silently of its prompt; otherwise the nodes are numbered one by one.
void renumber();

// The tolerance word of a family (surface: "st" family) with the tolerance
// in hand: the moved nodes are put back, the pass merges, and the mode is
// recorded. word is the calling word (8 characters). again: the pass
// repeats the last after a deck was written, and its count of deleted
// nodes is told only when it differs from the count told last.
void tolapply(const char* word, double tol, bool surface, bool again = false);

// The tolerance word as a setting of every phase: the mode of its family
// ("t", "tole", "toleranc" 1; "tp" 2; "st", "stol", "stoleran" 3; "stp" 4)
// and the tolerance recorded, for the merge phase to apply when it starts.
void tolsetting(const char* word, double tol);

// The merge pass proper, on the nodes as their parts put them, with the
// global tolerance tol (the parts' and pairs' own tolerances from their
// stores). Its tables of nodes, cells and numbers are of 32-bit words where
// every such number fits, else of 64-bit words; tolwidetables(true) asks
// for 64-bit words whatever the mesh (the same numbers come out).
void mergenodes(const char* word, double tol, bool surface);
void tolwidetables(bool wide);

// Puts every moved node back at its old coordinates, last first, and
// forgets the store.
void unmovenodes();

// Word 23 of every part: 1 for a part with a tolerance of its own or named
// by a part-pair tolerance; the number of such parts.
hxint tolgroups();

// The per-run reset of the state of this file (registered at start-up by
// merge/hooks).
void tolerancereset();

}  // namespace hx
