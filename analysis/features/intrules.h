// Integration rules: "bind" (beam rules, work array beamintrule) and
// "sind" (shell rules, shellintrule), each a chain of records (Ruleentry,
// core/mergedmesh.h); a rule defined again supersedes its earlier record.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The largest rule number and point count of each kind given so far, for
// the writers; never lowered.
struct Intrulemax {
  hxint beamrule = 0, beampoints = 0, shellrule = 0, shellpoints = 0;
};
namespace analysis {
inline Intrulemax intrulemax;  // the mutable instance: analysis/ only
}
inline const Intrulemax& intrulemax = analysis::intrulemax;

// The most points a rule stores.
inline constexpr hxint rulepointsmax = 399;
// The largest rule number: the DYNA3D and fixed LS-DYNA control cards
// announce the highest in five columns, and every deck writes a card for
// each number up to it, so that a number beyond this would make a deck of
// gigabytes that no reader takes.
inline constexpr hxint intrulenumbermax = 99999;

void bindcmd();
void sindcmd();

// A rule a reader appends ("readmesh" "dyna3d"): its number, its point
// count, its third word (a beam rule's header value, a shell rule's
// option) and its point words, three a point; the largest rule number and
// point count of the kind raised.
void intruleadd(bool shell, hxint number, hxint count, double third, const std::vector<double>& pts);
// The largest rule numbers and point counts as they were (a withdrawn
// part's rules taken back).
void intrulemaxrestore(const Intrulemax& m);

// The per-run reset (registered at start-up by analysis/hooks).
void intrulesreset();

}  // namespace hx
