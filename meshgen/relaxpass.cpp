// The relaxation passes, first form: see relaxpass.h.
#include "meshgen/relaxpass.h"

#include "part/notbuilt.h"

namespace hx {

void ellsmooth3d(const Nodegrid&) {
  stepnotbuilt(Plist::relax, "elliptic smoothings (\"esm\")", Relaxw::subtype, relaxsub::esm);
}

}  // namespace hx
