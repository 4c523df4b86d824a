// Analysis feature definitions, first form: what the merge phase and the
// main program ask of the features before a merge and before a deck. No
// command defines sliding interfaces, springs and dampers, tied-node
// classes or failure nodes yet, so every gathering finds nothing, no node is
// marked and no pair of nodes is kept apart.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// Number of failure nodes defined.
namespace analysis {
inline hxint failcount = 0;  // the mutable instance: analysis/ only
}
inline const hxint& failcount = analysis::failcount;

// Brings the sliding-interface segment directory up to date.
void slideindex();
// Prepare the failure-node records (work arrays 51 to 53) before a deck is
// written, when failure nodes are defined.
void failprep1();
void failprep2();

// Gathers the springs and dampers from the nodal-condition records.
void spdgather();

// The feature marks and checks of the merge pass: marks[i - 1] becomes 1 for
// node i when a feature restricts its merging (slave and master nodes of the
// sliding interfaces, joint nodes, the nodes of the restricted-merge
// classes). A check sets report to 1 (never clears it) when nodes a and b
// must stay apart; classpaircheck answers whether the pair may merge.
void slidenodemarks(std::vector<char>& marks);
void featnodemarks(std::vector<char>& marks);
// The number of restricted-merge node classes in use (0: none).
hxint classcount();
void classnodemarks(std::vector<char>& marks);
void slidepaircheck(hxint a, hxint b, hxint& report);
void jointpaircheck(hxint a, hxint b, hxint& report);
bool classpaircheck(hxint a, hxint b);

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void featuresreset();

}  // namespace hx
