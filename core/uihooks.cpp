// The services of the interface that the lower layers call: see uihooks.h.
#include "core/uihooks.h"

namespace hx {

namespace {

// Holds the table of interface services privately; setuihooks replaces it whole, and other code
// reads it through a const reference.
Uihooks hooks;

}  // namespace

// Bound to the table itself, so a later setuihooks shows through it.
const Uihooks& uihooks = hooks;

void setuihooks(const Uihooks& h) { hooks = h; }

// Listed by hand: a service added to Uihooks needs its line here too.
void uihooksmissing(Hooknames& m) {
  hookneed(m, "uihooks.postevent", hooks.postevent);
  hookneed(m, "uihooks.mainloop", hooks.mainloop);
  hookneed(m, "uihooks.winflush", hooks.winflush);
  hookneed(m, "uihooks.compwinredraw", hooks.compwinredraw);
  hookneed(m, "uihooks.compwinframe", hooks.compwinframe);
  hookneed(m, "uihooks.busycursor", hooks.busycursor);
  hookneed(m, "uihooks.normcursor", hooks.normcursor);
  hookneed(m, "uihooks.panellock", hooks.panellock);
  hookneed(m, "uihooks.stowclean", hooks.stowclean);
  hookneed(m, "uihooks.displayclose", hooks.displayclose);
  hookneed(m, "uihooks.setpicmode", hooks.setpicmode);
}

}  // namespace hx
