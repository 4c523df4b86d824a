// What the interface registers at start-up: see hooks.h.
#include "gui/hooks.h"

#include "core/uihooks.h"
#include "gui/ctlpanel.h"
#include "gui/events.h"
#include "gui/stowfiles.h"
#include "gui/xdisplay.h"

namespace hx {

void guihooks() {
  Uihooks h;
  h.postevent = postevent;
  h.mainloop = uimainloop;
  h.winflush = winflush;
  h.compwinredraw = compwinredraw;
  h.compwinframe = compwinframe;
  h.busycursor = xbusycursor;
  h.normcursor = xnormcursor;
  h.panellock = panelbtnlock;
  h.stowclean = stowclean;
  h.displayclose = xdisplayclose;
  setuihooks(h);
}

}  // namespace hx
