// Analysis feature definitions, first form: what the merge phase and the
// main program ask of the features before a merge and before a deck. No
// command defines failure nodes yet, so that gathering finds nothing (the
// springs and dampers are gathered in analysis/features/springelems); the
// sliding interfaces and the shell-to-solid
// nodes answer through analysis/features/slidedir.
#pragma once

#include <vector>

#include "analysis/features/slidedir.h"
#include "core/types.h"

namespace hx {

// Number of failure nodes defined.
namespace analysis {
inline hxint failcount = 0;  // the mutable instance: analysis/ only
}
inline const hxint& failcount = analysis::failcount;

// Prepare the failure-node records (work arrays 51 to 53) before a deck is
// written, when failure nodes are defined.
void failprep1();
void failprep2();

// The feature marks and checks of the merge pass: marks[i - 1] becomes 1 for
// node i when a feature restricts its merging (slave and master nodes of the
// sliding interfaces, joint nodes, the nodes of the restricted-merge
// classes). A check sets report to 1 (never clears it) when nodes a and b
// must stay apart; classpaircheck answers whether the pair may merge.
// The sliding interfaces' and the shell-to-solid classes' are the tests of
// analysis/features/slidedir under the merge pass's names.
inline void slidenodemarks(std::vector<char>& marks) { simarknodes(marks); }
inline void slidepaircheck(hxint a, hxint b, hxint& report) {
  if (sioppside(a, b)) report = 1;
}
void featnodemarks(std::vector<char>& marks);
// The number of restricted-merge node classes in use (0: none): the shell
// nodes and the shell-to-solid nodes, once their bits are built.
inline hxint classcount() { return slidedir.bitnodes > 0 ? 2 : 0; }
inline void classnodemarks(std::vector<char>& marks) { shsolmark(marks); }
void jointpaircheck(hxint a, hxint b, hxint& report);
inline bool classpaircheck(hxint a, hxint b) { return shsolpairok(a, b); }

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void featuresreset();

}  // namespace hx
