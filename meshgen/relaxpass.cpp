// The relaxation passes, first form: see relaxpass.h.
#include "meshgen/relaxpass.h"

#include "part/notbuilt.h"

namespace hx {

void ellsmooth3d(const Nodegrid&) { stepnotbuilt(10, "elliptic smoothings (\"esm\")", 5); }
void tmrelaxpart(const Nodegrid&, hxint) {
  stepnotbuilt(10, "Thomas-Middlecoff relaxations (\"tme\")", 4);
}
void unifm3db(const Nodegrid&) { stepnotbuilt(10, "uniform relaxations (\"unifm\")", 6); }
void unifm3da(const Nodegrid&) { stepnotbuilt(10, "uniform relaxations (\"unifm\")", 6); }

}  // namespace hx
