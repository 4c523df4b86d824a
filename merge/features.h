// Analysis feature definitions, first form: the steps the main program runs
// on joints, sliding interfaces and failure nodes before a deck is written.
// No command defines these features yet, so the steps find nothing to do.
#pragma once

#include "core/types.h"

namespace hx {

// Number of failure nodes defined.
namespace merge {
inline hxint failcount = 0;  // the mutable instance: merge/ only
}
inline const hxint& failcount = merge::failcount;

// Gathers the entries of the shared-constraint joints into a compact list.
void jointpack();
// Brings the sliding-interface segment directory up to date.
void slideindex();
// Prepare the failure-node records (work arrays 51 to 53) before a deck is
// written, when failure nodes are defined.
void failprep1();
void failprep2();

}  // namespace hx
