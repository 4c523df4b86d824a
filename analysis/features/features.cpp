// Analysis feature definitions, first form: see features.h.
#include "analysis/features/features.h"

namespace hx {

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

void featuresreset() {
  analysis::failcount = 0;
}

}  // namespace hx
