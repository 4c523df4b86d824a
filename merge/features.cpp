// Analysis feature definitions, first form: see features.h.
#include "core/runreset.h"
#include "merge/features.h"

namespace hx {

namespace {

// Puts the failure-node count back to zero at a run reset; the functions below have empty bodies
// or fixed answers, 0 classes and true for a class pair, and leave reference arguments unchanged.
const bool reset = runreset([] { merge::failcount = 0; });

}  // namespace

void jointpack() {}
void slideindex() {}
void failprep1() {}
void failprep2() {}
void spdgather() {}

void slidenodemarks(std::vector<char>&) {}
void featnodemarks(std::vector<char>&) {}
hxint classcount() { return 0; }
void classnodemarks(std::vector<char>&) {}
void slidepaircheck(hxint, hxint, hxint&) {}
void jointpaircheck(hxint, hxint, hxint&) {}
bool classpaircheck(hxint, hxint) { return true; }

}  // namespace hx
