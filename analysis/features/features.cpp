// Analysis feature definitions, first form: see features.h.
#include "analysis/features/features.h"

namespace hx {

void failprep1() {}
void failprep2() {}

void featnodemarks(std::vector<char>&) {}
void jointpaircheck(hxint, hxint, hxint&) {}

void featuresreset() {
  analysis::failcount = 0;
}

}  // namespace hx
