// Analysis feature services under their merge-phase names: what the merge
// phase and the main program ask of the features before a merge and before
// a deck, under the names the merge pass and the main program use. The springs and
// dampers are gathered in analysis/features/springelems; the sliding
// interfaces and the shell-to-solid nodes answer through
// analysis/features/slidedir, the failure nodes through
// analysis/features/failnodes and the tied nodes through
// analysis/features/tiedpairs.
#pragma once

#include <vector>

#include "analysis/features/failnodes.h"
#include "analysis/features/slidedir.h"
#include "analysis/features/tiedpairs.h"
#include "core/types.h"

namespace hx {

// The failure-node tables (work arrays 51 to 53) prepared before a deck is
// written, when failure nodes are defined (failcount).
inline void failprep1() { failnodelist(); }
inline void failprep2() { failnodesplit(); }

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
inline void featnodemarks(std::vector<char>& marks) { tiedmark(marks); }
// The number of restricted-merge node classes in use (0: none): the shell
// nodes and the shell-to-solid nodes, once their bits are built.
inline hxint classcount() { return slidedir.bitnodes > 0 ? 2 : 0; }
inline void classnodemarks(std::vector<char>& marks) { shsolmark(marks); }
inline void jointpaircheck(hxint a, hxint b, hxint& report) { tiedpair(a, b, report); }
inline bool classpaircheck(hxint a, hxint b) { return shsolpairok(a, b); }

}  // namespace hx
