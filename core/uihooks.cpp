// The services of the interface that the lower layers call: see uihooks.h.
#include "core/uihooks.h"

namespace hx {

namespace {

Uihooks hooks;

}  // namespace

const Uihooks& uihooks = hooks;

void setuihooks(const Uihooks& h) { hooks = h; }

}  // namespace hx
