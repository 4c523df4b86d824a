// What the interface registers at start-up: see hooks.h.
#include "gui/hooks.h"

#include "core/runreset.h"
#include "core/uihooks.h"
#include "graphics/picout.h"
#include "graphics/preview.h"
#include "graphics/redraw.h"
#include "graphics/winsvc.h"
#include "gui/builttext.h"
#include "gui/clipbuf.h"
#include "gui/compwin.h"
#include "gui/ctlpanel.h"
#include "gui/dlgstore.h"
#include "gui/dlgwin.h"
#include "gui/histrebuild.h"
#include "gui/histview.h"
#include "gui/epsiprev.h"
#include "gui/events.h"
#include "gui/guiloop.h"
#include "gui/helpwin.h"
#include "gui/histwin.h"
#include "gui/ifqueue.h"
#include "gui/menudata.h"
#include "gui/menustore.h"
#include "gui/nextwin.h"
#include "gui/picking.h"
#include "gui/picmode.h"
#include "gui/pictext.h"
#include "gui/picwins.h"
#include "gui/stowfiles.h"
#include "gui/labelstore.h"
#include "gui/physwin.h"
#include "gui/picviews.h"
#include "gui/picwinev.h"
#include "gui/textwin.h"
#include "gui/toolwinev.h"
#include "gui/toolwins.h"
#include "gui/winlayout.h"
#include "gui/winslots.h"
#include "gui/witems.h"
#include "gui/wlistevent.h"
#include "gui/wscroll.h"
#include "gui/wtrack.h"
#include "gui/xcolour.h"
#include "gui/xdisplay.h"
#include "gui/xdraw.h"
#include "gui/xevents.h"
#include "gui/ximage.h"
#include "gui/xpopup.h"
#include "gui/xselect.h"
#include "part/histtable.h"

namespace hx {

Xpicture guixpicture() {
  return {.displayopen = picdisplayopen,
          .penindex = picpen,
          .linewidth = piclinewidth,
          .clearwin = picclear,
          .polyfill = picpolyfill,
          .polyline = picpolyline,
          .segments = picsegments,
          .devframe = xdevframe,
          .devsegments = xdevsegments,
          .picwinready = picwinready,
          .winflush = picflush,
          .imgmode = picimgmode,
          .imgsize = picimgsize,
          .imgcreate = imgcreate,
          .imgwords = imgbytes,
          .imgdepth = imgdepth,
          .winsize = picwinsize,
          .charwidth = piccharwidth,
          .rasterext = picrasterext,
          .getlinewidth = picgetlinewidth};
}

void guihooks() {
  runreset(ctlpanelreset);
  runreset(eventsreset);
  runreset(eventreset);
  runreset(histwinreset);
  // The display goes first: its reset closes a display left open.
  runreset(xdisplayreset);
  runreset(xcolourreset);
  runreset(xdrawreset);
  runreset(xeventsreset);
  runreset(xselectreset);
  runreset(imgreset);
  runreset(popupreset);
  runreset(guipicreset);
  runreset(menureset);
  runreset(witemsreset);
  runreset(wtrackreset);
  runreset(wscrollreset);
  runreset(toolwinsreset);
  runreset(wlisteventreset);
  runreset(pickingreset);
  runreset(winreset);
  runreset(winlayoutreset);
  runreset(textwinreset);
  runreset(guiloopreset);
  runreset(menudatareset);
  runreset(builttextreset);
  runreset(clipreset);
  runreset(nwreset);
  runreset(compwinreset);
  runreset(physwinreset);
  runreset(picwinevreset);
  runreset(picviewsreset);
  runreset(labelstorereset);
  runreset(helpwinreset);
  runreset(dlgstorereset);
  runreset(dlgwinreset);
  runreset(histrebuildreset);
  runreset(toolwinevreset);
  runreset(picmodereset);
  Uihooks h;
  h.postevent = [](hxint code) { (void)postevent(code); };
  h.mainloop = uimainloop;
  h.winflush = winflush;
  h.compwinredraw = compwinredraw;
  h.compwinframe = compwinframe;
  h.busycursor = xbusycursor;
  h.normcursor = xnormcursor;
  h.panellock = panelbtnlock;
  // The end of the run: the messages not yet shown, then the stow files.
  h.stowclean = [] {
    textwinecho();
    stowclean();
  };
  h.displayclose = xcloseall;
  h.setpicmode = [](std::string_view word) { (void)setpicmode(word); };
  setuihooks(h);
  setdrawtexthook(drawtext);
  setcharsizehook(charsize);
  setxpicture(guixpicture());
  setwinservices({.textmetrics = wintextmetrics,
                  .textswitch = wintextswitch,
                  .picklabeladd = picklabeladd});
  setprevhex({.size = epsprevsize, .write = epsprevrows});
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
  // The text Control-Z asks for opens the Dialogue window.
  sethistselread(histselread);
}

}  // namespace hx
