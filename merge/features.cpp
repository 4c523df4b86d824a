// Analysis feature definitions, first form: see features.h.
#include "merge/features.h"

namespace hx {

void jointpack() {}
void slideindex() {}
void failprep1() {}
void failprep2() {}

}  // namespace hx
