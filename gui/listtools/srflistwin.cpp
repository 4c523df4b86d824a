// The "Surface List" window: see srflistwin.h.
#include "gui/listtools/srflistwin.h"

#include <algorithm>

#include "core/signals.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/srflist.h"
#include "gui/listtools/srfmarks.h"
#include "gui/listtools/toolframe.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wledit.h"
#include "gui/widgets/wlist.h"
#include "gui/widgets/wlistevent.h"
#include "gui/widgets/wtrack.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

// Runs the list's window: it builds the widgets once, opens the frame in a slot on request and
// passes widget events to the list table, the buttons or the number field. Picks and "Yes" change
// the store and then have the rows shown anew. A save takes two stages: the number is checked and
// kept while a tool request is made, and the callback registered in srflistwinreset writes the
// text from the kept number.
constexpr hxint margin = 6, gap = 6;

// Closing leaves built and the widget numbers as they are, so a later opening uses the same
// widgets; srflistwinreset forgets them and the next opening builds again.
struct Window {
  bool built = false;
  hxint main = 0, list = 0, cell = 0, savebox = 0;
  hxint save = 0, quit = 0, yes = 0;
  hxint number = 0, accept = 0, cancel = 0;
  hxint width = 0, height = 0;
  bool saving = false;  // the save controls are shown
  hxint savenum = 0;    // the surface the requested save writes
  Toolframe fr;
};
Window sw;

// n is passed twice: by reference as the length the store may change, and by value as textlen,
// which keeps what n held on entry.
bool supplier(hxint& value, char* buf, hxint& n, hxint op) { return srflistcell(value, buf, n, op, n); }

void build() {
  sw.main = wnew(wkind::box);
  wsetstyle(sw.main, 9, 5, true, false, true, false);
  const hxint rh = std::max<hxint>(wgbtnheight(), wnew(-3) + 6);
  // The save controls, hidden, over the list controls' buttons.
  sw.savebox = wnew(wkind::box);
  wsetstyle(sw.savebox, 9, 5, false, false, false, false);
  sw.number = wnew(wkind::field);
  wsetfield(sw.number, "Save As Surf.# ", 0, 8, "", 8);
  wlinkfields(sw.number, sw.number);
  sw.accept = toolbutton("Accept");
  sw.cancel = toolbutton("Cancel");
  const hxint w1 = toolrow(0, 0, gap, {sw.number, sw.accept, sw.cancel});
  wsetsize(sw.savebox, w1, rh);
  (void)wnew(-1);
  // The list controls over the list.
  Toollistpanel p = toollistcontrols("List all surfaces displayed?", margin, gap);
  sw.save = p.save;
  sw.quit = p.quit;
  sw.yes = p.yes;
  sw.cell = wleditdelete(9, 0, 1, 8, 0, 8, 12);
  sw.list = wword(wlisttable(sw.cell), wtword::box);
  toollistplace(p, sw.main, sw.savebox, sw.list, margin + rh + gap, margin);
  sw.width = p.width;
  sw.height = p.height;
  sw.built = true;
}

void recordorigin() { toolframeorigin(sw.fr); }

// The save controls in place of the list controls' buttons, or back.
void showsave(bool on) {
  // The flag also locks the list: while it is true, picks, pick texts and events of the table
  // change nothing.
  sw.saving = on;
  toolsavecontrols(sw.fr, sw.main, sw.savebox, {sw.save, sw.quit, sw.yes}, on);
}

// The list's rows shown anew, scrolled to the current row.
void showrows() {
  (void)winsel(-sw.fr.slot);
  hxint cur = 0, len = 0;
  (void)srflistcell(cur, nullptr, len, 10, 0);
  wlistinit(sw.cell, supplier);
  wlistshow(sw.cell, supplier, cur);
  xflush();
}

// The marks come off first, because srflistshow draws only while the tool's window is reported
// open. The store is not emptied here.
void close() {
  srflistshow(-1);
  toolframeclose(sw.fr, listtool::surfaces);
  sw.saving = false;
}

void redraw() { wdrawall(sw.main); }

// The number of "Save As Surf.# ": false (the caller rings) when it is no
// number or below 1 (a composite surface is numbered from 1).
bool readnumber(hxint& v) {
  double r = 0.0;
  hxint st = 0;
  wgetfield(sw.number, v, r, 0, st);
  return st == 0 && v >= 1;
}

// The save callback takes no argument, so savenum must be set before the request goes out. The
// save controls are gone by then, even if srflistcmd refuses the number.
void requestsave(hxint n) {
  sw.savenum = n;
  showsave(false);
  toolrequest(toolreq::save);
}

void clicked(hxint item) {
  hxint n = 0;
  if (item == sw.quit) {
    close();
  } else if (item == sw.yes) {
    // Adds to the rows already there instead of replacing them; srflistinsert passes over the
    // surfaces listed before.
    srflistfromsel(2);
    showrows();
  } else if (item == sw.save) {
    showsave(true);
  } else if (item == sw.cancel) {
    showsave(false);
  } else if (item == sw.accept) {
    if (!readnumber(n)) xbell();
    else requestsave(n);
  }
}

void entered(hxint item) {
  if (item != sw.number) return;
  hxint n = 0;
  if (!readnumber(n)) {
    xbell();
    return;
  }
  // Enter in the field shows "Accept" pressed and then released. Each state is flushed before the
  // wait, or it could sit in the output buffer through the pause.
  for (bool on : {true, false}) {
    wseton(sw.savebox, sw.accept, on);
    xflush();
    timerwait(100000);
  }
  requestsave(n);
}

void save() { (void)srflistcmd(sw.savenum); }

hxint windownumber() { return sw.fr.slot != 0 ? winsel(sw.fr.slot) : 0; }

}  // namespace

hxint srflistpanel(hxint request) {
  // For a frame in slot 23, the call that opens it returns -23, and later calls return 23 while it
  // is up.
  if (request == 0) return sw.fr.slot != 0 && winsel(sw.fr.slot) != 0 ? sw.fr.slot : 0;
  if (toolframeup(sw.fr)) return sw.fr.slot;
  if (!xdisplayopen()) return 0;
  if (!sw.built) build();
  wshow(sw.savebox, sw.savebox, false, false);
  sw.saving = false;
  if (!toolframeopen(sw.fr, listtool::surfaces, sw.width, sw.height, "Surface List")) return 0;
  wdrawall(sw.main);
  wlistinit(sw.cell, supplier);
  srflistshow(1);
  return -sw.fr.slot;
}

bool srflistpick(hxint s) {
  if (srflistpanel(0) == 0 || sw.saving) return false;
  // The result tells that the pick was taken, not that a row was added: an undefined or already
  // listed surface gives true as well.
  srflistaddsurf(s);
  showrows();
  return true;
}

void srfpicktext(std::string_view text) {
  // The intersect fields come first, and a text that does not parse to 1 is dropped there without
  // reaching the list. Past this branch the text is not read; the selection decides.
  if (ptlistintshown()) {
    hxint a = 0, b = 0, c = 0, isname = 0;
    if (parseidxtext(text, a, b, c, isname) == 1) (void)setintsurf(a);
    return;
  }
  if (srflistpanel(0) == 0 || sw.saving) return;
  srflistfromsel(1);
  showrows();
}

void srflistevent(hxint code, hxint value, hxint x, hxint y) {
  hxint owner = 0, item = 0, flags = 0;
  if (!toolframewidgets(sw.fr, sw.main, code, value, x, y, srflistpanel, redraw, close, owner, item, flags)) return;
  // Table events end here, so they are not also handled as clicks or entries; those two are tested
  // separately, since one event may carry both flags.
  if ((flags & weflag::table) != 0) {
    if (!sw.saving) wlistevent(owner, supplier);
    return;
  }
  if ((flags & weflag::click) != 0) clicked(item);
  if ((flags & weflag::entered) != 0) entered(item);
}

hxint srflistwinitem(hxint part) {
  switch (part) {
    case srflistitem::save: return sw.save;
    case srflistitem::quit: return sw.quit;
    case srflistitem::yes: return sw.yes;
    case srflistitem::number: return sw.number;
    case srflistitem::accept: return sw.accept;
    case srflistitem::cancel: return sw.cancel;
    case srflistitem::firstcell: return sw.cell;
    case srflistitem::savebox: return sw.savebox;
    default: return 0;
  }
}

void srflistorigin(hxint& x, hxint& y) {
  recordorigin();
  x = sw.fr.ox;
  y = sw.fr.oy;
}

void srflistwinreset() {
  // The listed rows and the marks are not touched; srflistreset and srfmarksreset clear them.
  sw = Window{};
  settooltarget(tooltype::surfaces, {.event = srflistevent, .window = windownumber});
  setlisttoolcalls(listtool::surfaces, {.overlay = [] { srflistshow(0); }, .save = save});
}

}  // namespace hx
