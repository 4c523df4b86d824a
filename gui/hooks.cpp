// What the interface registers at start-up: see hooks.h.
#include "gui/hooks.h"

#include "core/runreset.h"
#include "core/uihooks.h"
#include "graphics/picout.h"
#include "graphics/preview.h"
#include "graphics/redraw.h"
#include "gui/ctlpanel.h"
#include "gui/epsiprev.h"
#include "gui/events.h"
#include "gui/histwin.h"
#include "gui/picking.h"
#include "gui/pictext.h"
#include "gui/stowfiles.h"
#include "gui/xdisplay.h"
#include "part/histtable.h"

namespace hx {

void guihooks() {
  runreset(ctlpanelreset);
  runreset(eventsreset);
  runreset(histwinreset);
  runreset(xdisplayreset);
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
  setdrawtexthook(drawtext);
  setcharsizehook(charsize);
  setxpicture({.displayopen = xdisplayopen,
               .penindex = xpenindex,
               .linewidth = xlinewidth,
               .clearwin = xclearwin,
               .polyfill = xpolyfill,
               .polyline = xpolyline,
               .picwinready = xpicwinready,
               .winflush = xpicflush,
               .imgmode = ximgmode,
               .imgsize = ximgsize,
               .winsize = xwinsize,
               .charwidth = xcharwidth,
               .rasterext = xrasterext,
               .getlinewidth = xgetlinewidth});
  setprevhex({.size = epsiprevsize, .write = epsiprevwrite});
  setredrawui({.picklabelnew = picklabelnew,
               .drawoutlines = drawoutlines,
               .ismainwin = ismainwin,
               .picviewport = picviewport,
               .charsize = charsize,
               .xnoop = xnoop});
  sethisthooks({.reset = histreset,
                .selsave = histselsave,
                .match = histmatch,
                .show = histshow,
                .list = histlist});
}

}  // namespace hx
