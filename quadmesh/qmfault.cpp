// The cause of the quad mesher's failure: see qmfault.h.
#include "quadmesh/qmfault.h"

namespace hx {

namespace {
std::string cause;  // quadmesh/ only
}  // namespace

void qmfault(const char* text) {
  if (cause.empty()) cause = text;
}

const std::string& qmfaultcause() { return cause; }

void qmfaultreset() { cause.clear(); }

}  // namespace hx
