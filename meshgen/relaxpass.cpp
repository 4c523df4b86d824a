// The relaxation passes, first form: see relaxpass.h.
#include "meshgen/relaxpass.h"

#include "part/notbuilt.h"

namespace hx {

void ellsmooth3d(const Nodegrid&) { stepnotbuilt(10, "elliptic smoothings (\"esm\")", 5); }
void tmrelaxpart(const Nodegrid&, hxint) {
  stepnotbuilt(10, "Thomas-Middlecoff relaxations (\"tme\")", 4);
}

}  // namespace hx
