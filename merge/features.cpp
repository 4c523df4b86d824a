// Analysis feature definitions, first form: see features.h.
#include "core/runreset.h"
#include "merge/features.h"

namespace hx {

namespace {

const bool reset = runreset([] { merge::failcount = 0; });

}  // namespace

void jointpack() {}
void slideindex() {}
void failprep1() {}
void failprep2() {}

}  // namespace hx
