// The "Edge List" window: see edgelistwin.h.
#include "gui/listtools/edgelistwin.h"

#include <algorithm>
#include <initializer_list>

#include "core/signals.h"
#include "geometry/curves/curves3d.h"
#include "gui/listtools/edgelist.h"
#include "gui/listtools/toolframe.h"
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

// Runs the tool's window from one shared record, ew. The panel is built on the first opening and
// its item handles are kept over a close; a nonzero frame slot marks the window as open. Events
// enter through edgelistevent, which hands table events to the list widget with supplier as the
// row source, and button and field events to clicked and entered. The rows live behind
// edgelistcell, so a pick changes that table first and the list is then loaded again from it.
// While the save controls are up, picks and list editing are refused.
constexpr hxint margin = 6, gap = 6;

// The saving flag covers the controls only; whether rows are still being written is told by
// edgelistsaving(). The two differ after a request, since requestsave puts the controls away
// before the writing starts.
struct Window {
  bool built = false;
  hxint main = 0, list = 0, cell = 0, savebox = 0;
  hxint save = 0, quit = 0, yes = 0;
  hxint curve = 0, open = 0, closed = 0, append = 0, cancel = 0;
  hxint width = 0, height = 0;
  bool saving = false;  // the save controls are shown
  Toolframe fr;
};
Window ew;

// The size n goes in twice: by reference as the length the provider may rewrite, and by value as
// textlen, the limit as it stood on entry.
bool supplier(hxint& value, char* buf, hxint& n, hxint op) { return edgelistcell(value, buf, n, op, n); }

void build() {
  ew.main = wnew(wkind::box);
  wsetstyle(ew.main, 9, 5, true, false, true, false);
  // One height serves both button rows. With rh = 20 the second row starts at 26, the save box is
  // 46 high and the list begins at 6 + 40 + 12 = 58.
  const hxint rh = std::max<hxint>(wgbtnheight(), wnew(-3) + 6);
  // The save controls, hidden, over the list controls' buttons.
  ew.savebox = wnew(wkind::box);
  wsetstyle(ew.savebox, 9, 5, false, false, false, false);
  ew.curve = wnew(wkind::field);
  wsetfield(ew.curve, "Curve # ", 0, 8, "", 8);
  wlinkfields(ew.curve, ew.curve);
  ew.open = toolbutton("Open Curve");
  ew.closed = toolbutton("Closed Curve");
  const hxint w1 = toolrow(0, 0, gap, {ew.curve, ew.open, ew.closed});
  const hxint as = toolcaption("Save as:");
  ew.append = toolbutton("Append");
  const hxint to = toolcaption(" to Current Curve");
  ew.cancel = toolbutton("Cancel");
  const hxint w2 = toolrow(0, rh + gap, gap, {as, ew.append, to, ew.cancel});
  wsetsize(ew.savebox, std::max(w1, w2), 2 * rh + gap);
  (void)wnew(-1);
  // The list controls over the list.
  Toollistpanel p = toollistcontrols("Accept next edge?", margin, gap);
  ew.save = p.save;
  ew.quit = p.quit;
  ew.yes = p.yes;
  ew.cell = wleditfull(9, 0, 2, 8, 0, 8, 12);
  ew.list = wword(wlisttable(ew.cell), wtword::box);
  toollistplace(p, ew.main, ew.savebox, ew.list, margin + 2 * rh + 2 * gap, margin);
  ew.width = p.width;
  ew.height = p.height;
  ew.built = true;
}

void recordorigin() { toolframeorigin(ew.fr); }

// The save controls in place of the list controls' buttons, or back.
void showsave(bool on) {
  ew.saving = on;
  toolsavecontrols(ew.fr, ew.main, ew.savebox, {ew.save, ew.quit, ew.yes}, on);
}

// The save's portions are run here directly instead of by the dispatcher. A full list of 2500 rows
// needs about 84 turns of 30, so the turn limit is met only by a save that does not finish, and
// keeps the close from hanging.
void close() {
  if (ew.fr.slot == 0) return;
  // A save under way is written out before the table goes.
  for (hxint turn = 0; edgelistsaving() != 0 && turn <= edgelistcap; ++turn) edgelistcmd();
  // 5000 cells from cell 1 are the whole table at two cells a row; the provider leaves one unset
  // row for the next opening.
  hxint n = 1, len = 2 * edgelistcap;
  (void)edgelistcell(n, nullptr, len, 8, 0);
  toolframeclose(ew.fr, listtool::edges);
  ew.saving = false;
}

void redraw() { wdrawall(ew.main); }

bool readcurve(hxint& v) {
  double r = 0.0;
  hxint st = 0;
  wgetfield(ew.curve, v, r, 0, st);
  return st == 0;
}

// The list controls come back even when the request is then refused, for instance for a negative
// curve number.
void requestsave(hxint curve, bool closed) {
  showsave(false);
  (void)edgelistreqsave(curve, closed);
}

void clicked(hxint item) {
  hxint n = 0;
  if (item == ew.quit) {
    close();
  } else if (item == ew.yes) {
    bool valid = false;
    hxint s = 0, q = 0;
    edgepending(-1, valid, s, q);
    if (!valid) xbell();
    else (void)edgelistpick(s, q, 0);
  } else if (item == ew.save) {
    showsave(true);
    wdisable(ew.savebox, ew.append, crv3dtab.crv3dcount <= 0);
  } else if (item == ew.cancel) {
    showsave(false);
  } else if (item == ew.open || item == ew.closed) {
    if (!readcurve(n)) xbell();
    else requestsave(n, item == ew.closed);
  } else if (item == ew.append) {
    requestsave(0, false);
  }
}

void entered(hxint item) {
  if (item != ew.curve) return;
  hxint n = 0;
  // A negative number is stopped here, so the save controls stay up for another try.
  const bool ok = readcurve(n) && n >= 0;
  if (!ok) {
    xbell();
    return;
  }
  // Enter stands for "Open Curve" or "Closed Curve" without telling which, so both light up for a
  // moment. The flush puts each state on the screen before its wait.
  for (bool on : {true, false}) {
    wseton(ew.savebox, ew.open, on);
    wseton(ew.savebox, ew.closed, on);
    xflush();
    timerwait(100000);
  }
  requestsave(n, false);
}

hxint windownumber() { return ew.fr.slot != 0 ? winsel(ew.fr.slot) : 0; }

}  // namespace

hxint edgelistpanel(hxint request) {
  if (request == 0) return ew.fr.slot != 0 && winsel(ew.fr.slot) != 0 ? ew.fr.slot : 0;
  if (toolframeup(ew.fr)) return ew.fr.slot;
  if (!xdisplayopen()) return 0;
  if (!ew.built) build();
  // close clears the saving flag without going through showsave, and the panel is reused, so the
  // box is hidden before each new opening.
  wshow(ew.savebox, ew.savebox, false, false);
  ew.saving = false;
  if (!toolframeopen(ew.fr, listtool::edges, ew.width, ew.height, "Edge List")) return 0;
  wdrawall(ew.main);
  wlistinit(ew.cell, supplier);
  return -ew.fr.slot;
}

// Refused while the save controls are up, as their box covers the list controls' buttons.
bool edgelistpick(hxint s, hxint q, hxint mode) {
  if (edgelistpanel(0) == 0 || ew.saving) return false;
  if (edgelistadd(s, q, mode) != 0) return false;
  (void)winsel(-ew.fr.slot);
  hxint cur = 0, len = 0;
  (void)edgelistcell(cur, nullptr, len, 10, 0);
  wlistinit(ew.cell, supplier);
  wlistshow(ew.cell, supplier, cur);
  xflush();
  return true;
}

void edgelistevent(hxint code, hxint value, hxint x, hxint y) {
  hxint owner = 0, item = 0, flags = 0;
  if (!toolframewidgets(ew.fr, ew.main, code, value, x, y, edgelistpanel, redraw, close, owner, item, flags)) return;
  if ((flags & weflag::table) != 0) {
    if (!ew.saving) wlistevent(owner, supplier);
    return;
  }
  if ((flags & weflag::click) != 0) clicked(item);
  if ((flags & weflag::entered) != 0) entered(item);
}

hxint edgelistwinitem(hxint part) {
  switch (part) {
    case edgelistitem::save: return ew.save;
    case edgelistitem::quit: return ew.quit;
    case edgelistitem::yes: return ew.yes;
    case edgelistitem::curve: return ew.curve;
    case edgelistitem::open: return ew.open;
    case edgelistitem::closed: return ew.closed;
    case edgelistitem::append: return ew.append;
    case edgelistitem::cancel: return ew.cancel;
    case edgelistitem::firstcell: return ew.cell;
    case edgelistitem::savebox: return ew.savebox;
    default: return 0;
  }
}

void edgelistorigin(hxint& x, hxint& y) {
  recordorigin();
  x = ew.fr.ox;
  y = ew.fr.oy;
}

void edgelistwinreset() {
  // Dropping the record also clears built, so the next opening builds a new panel instead of using
  // old item handles.
  ew = Window{};
  settooltarget(tooltype::edges, {.event = edgelistevent, .window = windownumber});
}

}  // namespace hx
