// What the interface registers at start-up: see hooks.h.
#include "gui/hooks.h"

#include "core/runreset.h"
#include "core/uihooks.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/preview.h"
#include "graphics/display/redraw.h"
#include "graphics/devices/winsvc.h"
#include "gui/windows/builttext.h"
#include "gui/tools/attach.h"
#include "gui/tools/clipbuf.h"
#include "gui/tools/envselect.h"
#include "gui/pictures/compwin.h"
#include "gui/dialogues/ctlpanel.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/dialogues/histrebuild.h"
#include "gui/dialogues/subhistwin.h"
#include "gui/dialogues/histview.h"
#include "gui/pictures/epsiprev.h"
#include "gui/windows/events.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/helpwin.h"
#include "gui/dialogues/histwin.h"
#include "gui/windows/ifqueue.h"
#include "gui/dialogues/envstatus.h"
#include "gui/dialogues/envwin.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/menuarea.h"
#include "gui/dialogues/phasegui.h"
#include "gui/x11/menustore.h"
#include "gui/windows/nextwin.h"
#include "gui/tools/picking.h"
#include "gui/tools/polysrf.h"
#include "gui/tools/ptedundo.h"
#include "gui/tools/raysearch.h"
#include "gui/tools/snapstep.h"
#include "gui/tools/ptstore.h"
#include "gui/tools/setedit.h"
#include "gui/tools/seteditor.h"
#include "gui/tools/seteditpanel.h"
#include "gui/tools/selbitmap.h"
#include "gui/listtools/leditcmd.h"
#include "gui/listtools/leditnum.h"
#include "gui/listtools/leditwin.h"
#include "gui/listtools/crv2dwin.h"
#include "gui/listtools/ptedsave.h"
#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistsave.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/ptedwin.h"
#include "gui/listtools/edgelist.h"
#include "gui/listtools/edgelistwin.h"
#include "gui/listtools/swlistwin.h"
#include "gui/listtools/slicetext.h"
#include "gui/listtools/slicewin.h"
#include "gui/listtools/srflist.h"
#include "gui/listtools/srflistwin.h"
#include "gui/listtools/swlist.h"
#include "gui/listtools/srfmarks.h"
#include "gui/listtools/swmarks.h"
#include "gui/tools/toolstate.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/pictext.h"
#include "gui/pictures/picwins.h"
#include "gui/dialogues/stowfiles.h"
#include "gui/pictures/labelstore.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picviews.h"
#include "gui/pictures/picwinev.h"
#include "gui/windows/textwin.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/viewdrag.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wlistevent.h"
#include "gui/widgets/wscroll.h"
#include "gui/widgets/wtrack.h"
#include "graphics/shaded/lighting.h"
#include "gui/pictures/lightmenu.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/ximage.h"
#include "gui/x11/xpopup.h"
#include "gui/x11/xselect.h"
#include "part/histtable.h"

namespace hx {

// Links the lower layers to the interface by handing them function pointers, so that core,
// graphics and part code can reach windows, pictures and history services through hooks.
// guixpicture builds the table of picture calls; guihooks lists the per-run resets, fills the
// Uihooks record and then passes that record, the picture table and several smaller tables to
// their setters. The order of the resets carries meaning: one that clears a shared table stands
// before those that enter their calls into it again.
Xpicture guixpicture() {
  // Designated initializers have to follow the order in which Xpicture declares its members, so a
  // new service goes in at its declared place, not simply at the end. A member left out here
  // compiles without an error and takes its default value.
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
          .getlinewidth = picgetlinewidth,
          .imgwidth = imgwidth,
          .imgheight = imgheight,
          .imgclear = imgclear,
          .imgmasks = imgmasks,
          .imgrgb = imgrgb,
          .imgpack24 = imgpack24,
          .imgunpack24 = imgunpack24,
          .imgput = imgput};
}

// Resets come first, then the hooks. A new reset that only clears its own data can stand anywhere
// among its neighbours, but one that also registers a window, target or call belongs below the
// reset that drops such entries; otherwise its registration is lost when a run is reset.
void guihooks() {
  runreset(ctlpanelreset);
  runreset(eventsreset);
  runreset(eventreset);
  runreset(histwinreset);
  runreset(stowreset);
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
  runreset(lightmenureset);
  runreset(witemsreset);
  runreset(wtrackreset);
  runreset(wscrollreset);
  runreset(toolwinsreset);
  runreset(snapstepreset);
  runreset(raysearchreset);
  runreset(seteditreset);
  runreset(ptstorereset);
  runreset(ptcachereset);
  runreset(wlisteventreset);
  runreset(pickingreset);
  runreset(selreset);
  runreset(envselectreset);
  runreset(viewdragreset);
  runreset(polysrfreset);
  runreset(ptedundoreset);
  runreset(toolstatereset);
  runreset(setedsavereset);  // after toolstatereset, which drops the actions
  // After the tools' shared state: the point list registers its calls there.
  runreset(ptlistreset);
  runreset(ptlistsavereset);
  runreset(slicetextreset);
  runreset(swlistreset);
  runreset(srflistreset);
  runreset(leditcmdreset);
  runreset(ptedsavereset);
  runreset(leditnumreset);
  runreset(winreset);
  runreset(winlayoutreset);
  runreset(textwinreset);
  runreset(guiloopreset);
  runreset(menudatareset);
  runreset(panelactreset);
  runreset(envstatusreset);
  runreset(envwinreset);
  runreset(phaseguireset);
  runreset(menuareareset);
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
  runreset(dlgpagereset);
  runreset(dlgwinreset);
  runreset(histrebuildreset);
  runreset(subhistreset);
  runreset(toolwinevreset);
  runreset(seteditpanelreset);  // after toolwinevreset, which drops the targets
  // After the tool windows' dispatcher: the point list registers its window there.
  runreset(ptlistwinreset);
  runreset(swlistwinreset);
  runreset(swmarksreset);
  runreset(srfmarksreset);
  // Besides emptying the edge table, this reset registers the edge list's overlay and save calls
  // again through setlisttoolcalls, so like the point list's it has to stay below the reset of the
  // tools' shared state.
  runreset(edgelistreset);
  runreset(edgelistwinreset);
  runreset(srflistwinreset);
  runreset(ptedwinreset);  // after the undo record's reset, which drops its operations
  runreset(slicewinreset);
  runreset(leditwinreset);
  // This reset enters the 2D curves window as a tool target and as the opener of its slot, so it
  // has to stay below toolwinevreset, which drops the targets. The registered graph function is
  // not cleared by it and lasts across runs.
  runreset(crv2dwinreset);
  runreset(picmodereset);
  // The record is filled member by member and handed over only by setuihooks below, so an
  // assignment added after that call would change just this local variable.
  Uihooks h;
  // The lambda captures nothing, so it converts to a plain function pointer, and the cast drops
  // whatever postevent returns.
  h.postevent = [](hxint code) { (void)postevent(code); };
  h.mainloop = uimainloop;
  // Not the same function as the winflush member of the picture table, which is picflush; the two
  // hooks serve different callers and are not interchangeable.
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
  // Wrapped like postevent: the result of setpicmode is dropped, so a caller behind the hook gets
  // no word on whether the mode was taken.
  h.setpicmode = [](std::string_view word) { (void)setpicmode(word); };
  setuihooks(h);
  setdrawtexthook(drawtext);
  // The same charsize goes to the redraw services below. Keep both on one function, so that text
  // is measured alike on either path.
  setcharsizehook(charsize);
  // The table is built afresh by guixpicture, which is also declared in the header, so other
  // callers can obtain the same set of services without going through this registration.
  setxpicture(guixpicture());
  setcolorinfohook(piccolorinfo);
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
  // The history table lies in the part layer and reaches the window only through these five calls,
  // which spares it an include of interface headers.
  sethisthooks({.reset = histreset,
                .selsave = histselsave,
                .match = histmatch,
                .show = histshow,
                .list = histlist});
  // The text Control-Z asks for opens the Dialogue window.
  sethistselread(histselread);
  // Attaching and projecting act on the interface's selection, so the panel code receives them as
  // calls.
  setpaneltools({.attach = attachsel, .project = projselsrf});
}

}  // namespace hx
