// Ending the program: see endrun.h.
#include "core/endrun.h"

#include <cstdio>

namespace hx {

void progexit(int status) {
  std::fflush(stdout);
  throw RunEnd{status};
}

}  // namespace hx
