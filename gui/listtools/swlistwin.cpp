// The "Spotweld Node List" window: see swlistwin.h.
#include "gui/listtools/swlistwin.h"

#include <algorithm>

#include "gui/listtools/swlist.h"
#include "gui/listtools/swmarks.h"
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
#include "gui/windows/nextwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

constexpr hxint margin = 6, gap = 6;

// The panel's items are made once and outlive a closed window: closing clears only the slot in fr,
// so built stays true and the next opening uses the same items.
struct Window {
  bool built = false;
  hxint main = 0, list = 0, cell = 0;
  hxint savenext = 0, next = 0, previous = 0, save = 0, quit = 0;
  hxint width = 0, height = 0;
  Toolframe fr;
  hxint weld = 1, def = 1;  // the weld and definition the save writes
};
Window sw;

// The widget gives one length for both purposes: n goes by reference for the result and by value
// as the size of buf, so the size is still known after the result is written.
bool supplier(hxint& value, char* buf, hxint& n, hxint op) { return swlistcell(value, buf, n, op, n); }

hxint table() { return wlisttable(sw.cell); }
// The test keeps table() from being asked about item 0 before the panel is built; the field then
// reads as 0, no item.
hxint field(hxint word) { return sw.cell != 0 ? wword(table(), word) : 0; }

hxint button(const char* label) { return toolbutton(label); }

void build() {
  sw.main = wnew(wkind::box);
  wsetstyle(sw.main, 9, 5, true, false, true, false);
  sw.savenext = button("Save & Next");
  sw.next = button("Next");
  sw.previous = button("Previous");
  sw.save = button("Save");
  sw.quit = button("Quit");
  hxint x = margin, bh = 0;
  // The first pass settles only the x positions and the tallest button. The row's height in the
  // panel depends on the list, which is made afterwards, so a second pass sets y.
  for (hxint b : {sw.savenext, sw.next, sw.previous, sw.save, sw.quit}) {
    hxint w = 0, h = 0;
    wgetsize(b, w, h);
    wsetpos(b, x, 0);
    x += w + gap;
    bh = std::max(bh, h);
  }
  sw.cell = wleditnodes(9, 0, 1, 8, 0, 14, 58);
  sw.list = wword(table(), wtword::box);
  hxint lw = 0, lh = 0;
  wgetsize(sw.list, lw, lh);
  // x stands one gap past the last button, and as gap equals margin this already includes the
  // right margin.
  sw.width = std::max(x, lw + 2 * margin);
  // The buttons above the list.
  wsetpos(sw.list, margin, margin);
  for (hxint b : {sw.savenext, sw.next, sw.previous, sw.save, sw.quit}) {
    hxint bx = 0, by = 0;
    wgetxy(b, bx, by);
    wsetpos(b, bx, margin + lh + gap);
  }
  // A list 200 pixels high over buttons of 25 gives 6 + 200 + 6 + 25 + 6 = 243.
  sw.height = margin + lh + gap + bh + margin;
  wsetsize(sw.main, sw.width, sw.height);
  wsetpos(sw.main, 0, 0);
  wattach(sw.main, sw.list);
  (void)wnew(-1);
  sw.built = true;
}

void recordorigin() { toolframeorigin(sw.fr); }

// The weld and definition of the header fields; false (the bell) when
// either is no number.
bool readheader(hxint& w, hxint& p) {
  double r = 0.0;
  hxint st1 = 0, st2 = 0;
  wgetfield(field(wtword::spotweld), w, r, 0, st1);
  wgetfield(field(wtword::definition), p, r, 0, st2);
  if (st1 != 0) return false;
  // A definition that does not read falls back to 1; only the weld number can make the read fail.
  if (st2 != 0) p = 1;
  return true;
}

// The list's rows anew from row first (not wlistinit, which would show
// weld 1 again).
void showrows(hxint first) {
  hxint n = 0, len = 0;
  (void)swlistcell(n, nullptr, len, 13, 0);
  const hxint t = table();
  wsetword(t, wtword::rows, n);
  // The upper bound is kept at 1 or more because std::clamp needs its bounds in order: with no
  // rows the first row shown is still 1.
  wsetword(t, wtword::first, std::clamp<hxint>(first, 1, std::max<hxint>(n, 1)));
  wlistfill(sw.cell, supplier, 1, 2, 1, wword(t, wtword::visible));
}

// The load comes first since it may refuse the number: Next on weld 1000000 rings the bell and
// leaves the rows and header fields as they were. Otherwise the rows are shown before the header
// is rewritten with the weld's own definition.
void showweld(hxint w) {
  hxint p = 1;
  if (!swlistload(w, p)) return;
  sw.weld = w;
  sw.def = p;
  showrows(1);
  const hxint box = wword(table(), wtword::box);
  wputnum(box, field(wtword::spotweld), w, 0.0, wnum::integer);
  wputnum(box, field(wtword::definition), p, 0.0, wnum::integer);
  xflush();
}

// Writes the remembered weld and definition, not the header fields, so whoever wants the typed
// numbers saved must store them in sw first, as swlistgotoact does.
void save() { (void)swlistcmd(sw.weld, sw.def); }

void close() {
  // The marks go first: once toolframeclose has cleared the tool's window word, swlistmarks
  // returns at once and they would stay on the picture.
  swlistmarks(-1);
  toolframeclose(sw.fr, listtool::spotwelds);
}
void redraw() { wdrawall(sw.main); }

hxint windownumber() { return sw.fr.slot != 0 ? winsel(sw.fr.slot) : 0; }

}  // namespace

hxint swlistpanel(hxint request) {
  // The slot alone is not enough: winsel must still find a window in it, or the panel counts as
  // closed.
  if (request == 0) return sw.fr.slot != 0 && winsel(sw.fr.slot) != 0 ? sw.fr.slot : 0;
  if (toolframeup(sw.fr)) return sw.fr.slot;
  if (!xdisplayopen()) return 0;
  if (!sw.built) build();
  if (!toolframeopen(sw.fr, listtool::spotwelds, sw.width, sw.height, "Spotweld Node List")) return 0;
  wdrawall(sw.main);
  // The list opens on weld 1 (its initialisation shows it through swlistgoto).
  wlistinit(sw.cell, supplier);
  return -sw.fr.slot;
}

// The result tells only whether the window was open to take the pick. A refused duplicate
// therefore still gives true, with the rows left as they are.
bool swlistpick(hxint node) {
  if (swlistpanel(0) == 0) return false;
  (void)winsel(-sw.fr.slot);
  if (spwlistadd(node, true, wlistinsmode(sw.cell) != 0)) {
    // The current row is asked for after the node is put, so the list scrolls to where the pick
    // landed, even when that lies below the rows that showrows(1) brings up.
    hxint cur = 0, len = 0;
    (void)swlistcell(cur, nullptr, len, 10, 0);
    showrows(1);
    wlistshow(sw.cell, supplier, cur);
  }
  xflush();
  return true;
}

void swlistgotoact(hxint action) {
  if (swlistpanel(0) == 0) return;
  (void)winsel(-sw.fr.slot);
  hxint w = 0, p = 1;
  if (!readheader(w, p)) {
    xbell();
    return;
  }
  // Stored before the switch because save() takes no arguments and reads them from sw, both when
  // called here and when it runs as the tool's registered save call.
  sw.weld = w;
  sw.def = p;
  switch (action) {
    case 0:
    case 5: showweld(w); return;
    case 1:
      save();
      showweld(w + 1);
      return;
    case 2: showweld(w + 1); return;
    // At weld 1 the same weld is loaded again, which brings back its stored nodes.
    case 3: showweld(w > 1 ? w - 1 : w); return;
    case 4: toolrequest(toolreq::save); return;
    default: return;
  }
}

void swlistevent(hxint code, hxint value, hxint x, hxint y) {
  hxint owner = 0, item = 0, flags = 0;
  if (!toolframewidgets(sw.fr, sw.main, code, value, x, y, swlistpanel, redraw, close, owner, item, flags)) return;
  // Events of the list table go to the list widget and end here; only a click on one of the
  // panel's own items is compared with the buttons below.
  if ((flags & weflag::table) != 0) {
    wlistevent(owner, supplier);
    return;
  }
  if ((flags & weflag::click) == 0) return;
  if (item == sw.savenext) swlistgotoact(1);
  else if (item == sw.next) swlistgotoact(2);
  else if (item == sw.previous) swlistgotoact(3);
  else if (item == sw.save) swlistgotoact(4);
  else if (item == sw.quit) close();
}

hxint swlistwinitem(hxint part) {
  switch (part) {
    case swlistitem::savenext: return sw.savenext;
    case swlistitem::next: return sw.next;
    case swlistitem::previous: return sw.previous;
    case swlistitem::save: return sw.save;
    case swlistitem::quit: return sw.quit;
    case swlistitem::weld: return field(wtword::spotweld);
    case swlistitem::definition: return field(wtword::definition);
    case swlistitem::firstcell: return sw.cell;
    default: return 0;
  }
}

void swlistorigin(hxint& x, hxint& y) {
  recordorigin();
  x = sw.fr.ox;
  y = sw.fr.oy;
}

void swlistwinreset() {
  // Clearing built makes the next opening create the panel afresh, so item numbers from the run
  // before are not used again.
  sw = Window{};
  settooltarget(tooltype::spotwelds, {.event = swlistevent, .window = windownumber});
  setswlistgoto(swlistgotoact);
  // The overlay call uses mode 0, which draws the marks without first erasing any; the save call
  // takes the weld and definition last stored in sw.
  setlisttoolcalls(listtool::spotwelds, {.overlay = [] { swlistmarks(0); }, .save = save});
}

}  // namespace hx
