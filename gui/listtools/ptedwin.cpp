// The point-set editor's window: see ptedwin.h.
#include "gui/listtools/ptedwin.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/signals.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "graphics/view/scenebox.h"
#include "merge/pictures/picfit.h"
#include "gui/listtools/ptedfit.h"
#include "gui/listtools/ptedpics.h"
#include "gui/listtools/ptedpoints.h"
#include "gui/listtools/ptedsave.h"
#include "gui/listtools/ptset.h"
#include "gui/listtools/toolframe.h"
#include "gui/tools/ptedundo.h"
#include "gui/tools/ptstore.h"
#include "gui/tools/snapstep.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wtrack.h"
#include "gui/windows/builttext.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {

// Runs one tool window whose panel is built once and whose state lives in ed. ptedevent receives
// the window's events, opens the window when it is closed, and passes widget results on by flag to
// clicked, chosen, entered or filterview. Those take the marker off the current point before they
// touch the points, call the store, file, fit and save routines, and ring the bell on refusal. The
// mode, object and filter are not copied into variables here: callers get them from the buttons or
// the point store. ptedwinreset must run first, since it registers the event handler and the
// redraw action.
constexpr hxint margin = 4, rowgap = 2, capgap = 4;

// The widget numbers, 0 until build has run, and the panel size that build works out for
// toolframeopen.
struct Items {
  hxint main = 0;
  hxint loadfield = 0, loadapply = 0, savefield = 0, saveapply = 0;
  hxint add = 0, remove = 0, toggle = 0, undo = 0, clear = 0, append = 0, filter = 0;
  hxint surface = 0, bound[4] = {};
  hxint boundfit = 0, boundtol = 0, curvesave = 0, curvenum = 0;
  hxint surffit = 0, surftol = 0, surfsave = 0, surfnum = 0;
  hxint width = 0, height = 0;
};

// Closing the window keeps this record, so a reopened panel still has its widgets, button states
// and field texts; ptedwinreset clears it. fr.slot is 0 while no window is held.
struct Editor {
  bool built = false;
  Items it;
  Toolframe fr;
  // The tolerance of the last boundary fit that succeeded; fitsurf falls back on it when its own
  // field gives no number.
  double boundtol = 0.0;
};
Editor ed;

hxint sizeof_(hxint item, bool height) { return toolitemsize(item, height); }
hxint button(const char* label) { return toolbutton(label); }
hxint field(const char* label, hxint width, hxint maxlen) { return toolfield(label, width, maxlen); }
// Links every item to the first of the list, so the list must not be empty.
void group(std::initializer_list<hxint> items) {
  const hxint first = *items.begin();
  for (hxint i : items) wlinkgroup(first, i);
}
void place(hxint item, hxint x, hxint y) { wsetpos(item, x, y); }

// The rows from the bottom up; each row's height the tallest item of it.
void build() {
  Items& it = ed.it;
  it.main = wnew(wkind::box);
  wsetstyle(it.main, 9, 5, true, false, true, false);
  // One height serves all the rows, so the steps of y below need no measuring of single items.
  const hxint rh = std::max<hxint>(wgbtnheight(), wnew(-3) + 6);
  it.surfsave = button("Save");
  it.surfnum = field("as surface number ", 7, 7);
  it.surffit = button("Fit");
  it.surftol = field("with mean tolerance ", 10, 18);
  const hxint surfcap = toolcaption("Surface Fitting Options");
  it.curvesave = button("Save");
  it.curvenum = field("as curve number ", 7, 7);
  it.boundfit = button("Fit");
  it.boundtol = field("with mean tolerance ", 10, 18);
  const hxint boundcap = toolcaption("Boundary Fitting Options");
  it.surface = button("Surface");
  const hxint boundlabel = toolcaption("Boundary: ");
  // The labels run from 1 to 4 but the array from 0: the button "3" is bound[2] and stands for
  // object 3, hence the b + 1 in chosen and ptedpanel.
  for (int b = 0; b < 4; ++b) it.bound[b] = button(std::to_string(b + 1).c_str());
  const hxint objcap = toolcaption("Object to Edit");
  it.append = button("Append/Edit Points");
  it.filter = wnew(wkind::checkbox);
  wsetcaption(it.filter, "Filter View", 0);
  it.add = button("Add");
  it.remove = button("Remove");
  it.toggle = button("Toggle");
  it.undo = button("Undo");
  it.clear = button("Clear");
  const hxint editcap = toolcaption("Editing Options");
  it.savefield = field("Save File ", 20, 80);
  it.saveapply = button("Apply");
  it.loadfield = field("Load File ", 20, 80);
  it.loadapply = button("Apply");

  // The widths: the panel as wide as its widest row.
  const hxint gap = 6;
  // Of the rows that are alike only one is measured: the load row also stands for the save row,
  // the boundary fit for the surface fit, and the surface save for the curve save with its shorter
  // label.
  const hxint w1 = sizeof_(it.loadfield, false) + gap + sizeof_(it.loadapply, false);
  const hxint wmodes = sizeof_(it.add, false) + sizeof_(it.remove, false) + sizeof_(it.toggle, false) + 2 * gap;
  const hxint w4 = wmodes + 3 * gap + sizeof_(it.undo, false) + 3 * gap + sizeof_(it.clear, false);
  hxint wb = sizeof_(boundlabel, false);
  for (hxint b : it.bound) wb += sizeof_(b, false) + gap;
  const hxint w7 = sizeof_(it.surface, false) + 3 * gap + wb;
  const hxint w9 = sizeof_(it.boundfit, false) + gap + sizeof_(it.boundtol, false);
  const hxint w13 = sizeof_(it.surfsave, false) + gap + sizeof_(it.surfnum, false);
  const hxint inner = std::max({w1, w4, w7, w9, w13, sizeof_(it.append, false) + sizeof_(it.filter, false) + 4 * gap});
  it.width = inner + 2 * margin;
  const hxint right = margin + inner;

  // y moves up by one row with each call of pair or caption, so the order of the calls below is
  // the order of the rows on the panel.
  hxint y = margin;
  const auto pair = [&](hxint a, hxint b) {
    place(a, margin, y);
    place(b, margin + sizeof_(a, false) + gap, y);
    y += rh + rowgap;
  };
  const auto caption = [&](hxint c) {
    place(c, margin, y + 2);
    y += rh + capgap;
  };
  pair(it.surfsave, it.surfnum);
  pair(it.surffit, it.surftol);
  caption(surfcap);
  pair(it.curvesave, it.curvenum);
  pair(it.boundfit, it.boundtol);
  caption(boundcap);
  // Row 7: "Surface" at the left, "Boundary: " 1 2 3 4 at the right edge.
  place(it.surface, margin, y);
  // Placed from the right edge leftwards, so that button 4 ends exactly there. With right = 300
  // and buttons 20 wide the x values are 280, 254, 228 and 202, and the label then ends at 196.
  hxint bx = right;
  for (int b = 3; b >= 0; --b) {
    bx -= sizeof_(it.bound[b], false);
    place(it.bound[b], bx, y);
    bx -= gap;
  }
  place(boundlabel, bx - sizeof_(boundlabel, false), y + 2);
  y += rh + rowgap;
  caption(objcap);
  // Row 5: "Append/Edit Points" under the three modes, "Filter View"
  // between the x of "Undo" and the right edge.
  const hxint undox = margin + wmodes + (right - margin - wmodes - sizeof_(it.clear, false) - sizeof_(it.undo, false)) / 2;
  // The lower bound of 0 keeps the button from starting left of the margin when it is wider than
  // the three modes together.
  place(it.append, margin + std::max<hxint>(0, (wmodes - sizeof_(it.append, false)) / 2), y);
  place(it.filter, undox + std::max<hxint>(0, (right - undox - sizeof_(it.filter, false)) / 2), y);
  y += rh + rowgap;
  // Row 4: the modes, "Undo" centred, "Clear" at the right edge.
  hxint x = margin;
  for (hxint b : {it.add, it.remove, it.toggle}) {
    place(b, x, y);
    x += sizeof_(b, false) + gap;
  }
  place(it.undo, undox, y);
  place(it.clear, right - sizeof_(it.clear, false), y);
  y += rh + rowgap;
  caption(editcap);
  pair(it.savefield, it.saveapply);
  pair(it.loadfield, it.loadapply);
  // The last pair has added a row gap with no row after it; that gap is taken off and the margin
  // put in its place.
  it.height = y - rowgap + margin;
  wsetsize(it.main, it.width, it.height);
  wsetpos(it.main, 0, 0);
  // The four edit modes share one group and the five objects another. ptedselmode and ptededitmode
  // rely on "Append/Edit Points" belonging with the three selection modes.
  group({it.add, it.remove, it.toggle, it.append});
  group({it.surface, it.bound[0], it.bound[1], it.bound[2], it.bound[3]});
  (void)wnew(-1);
  ed.built = true;
}

bool open() { return toolframeup(ed.fr); }

// Skips the drawing when the window cannot be made the target. It is also the redraw callback
// given to toolframewidgets.
void redraw() {
  if (winsel(-ed.fr.slot) != 0) wdrawall(ed.it.main);
}

// The marker and the points come off the picture while the window still counts as open, and
// setptedpanel(0) withdraws the slot that ptedpanel announced. Without a slot there is nothing to
// do.
void close() {
  if (ed.fr.slot == 0) return;
  ptedselect(0);
  ptedraw(-1, 0, 0);
  // A save under way is written out before its tool goes.
  ptedsaveclose();
  toolframeclose(ed.fr, 0);
  setptedpanel(0);
}

std::string fieldtext(hxint f) {
  char buf[96];
  // The string is built from the returned length, not from a terminating null, and the clamp turns
  // a negative length into an empty text.
  const hxint n = wfieldtext(f, buf, 96);
  return std::string(buf, static_cast<std::size_t>(std::clamp<hxint>(n, 0, 96)));
}

// A button shown pressed for the length of an action.
struct Pressed {
  hxint item;
  bool on;
  // Callers pass show as true only when the action came from a text field, where the matching
  // button was not itself pressed.
  Pressed(hxint i, bool show) : item(i), on(show) {
    if (on) light(true);
  }
  // The destructor releases the button on the early returns of a failed fit as well.
  ~Pressed() {
    if (on) light(false);
  }
  // A copy would release the button a second time when it is destroyed.
  Pressed(const Pressed&) = delete;
  Pressed& operator=(const Pressed&) = delete;
  void light(bool flag) const {
    if (winsel(-ed.fr.slot) == 0) return;
    wseton(ed.it.main, item, flag);
    // Flushed at once, so that the button changes on the screen before the long work that follows.
    xflush();
  }
};

void load(bool entered) {
  const std::string name = fieldtext(ed.it.loadfield);
  // Checked before anything is erased, so a name without points leaves the set and the picture as
  // they were.
  if (ptedfilecount(name) < 1) {
    xbell();
    return;
  }
  if (entered) ptedworkcopy();
  ptedselect(0);
  ptedraw(-1, 0, 0);
  const Pressed p(ed.it.loadapply, entered);
  // The button is lit by now; the wait keeps it visible even when the load itself is quick.
  if (entered) timerwait(100000);
  ptedcommit();
  if (ptedload(name) == 0) xbell();
  // Reached after a failed load too, since the points were erased above and have to come back.
  ptedraw(1, 0, 0);
}

// Unlike load it leaves the points on the picture and takes only the selection away. A nonzero
// status from the write rings the bell.
void savefile(bool entered) {
  if (entered) ptedworkcopy();
  ptedselect(0);
  const Pressed p(ed.it.saveapply, entered);
  ptedcommit();
  hxint status = 0;
  ptedfilewrite(fieldtext(ed.it.savefield), status);
  if (status != 0) xbell();
  if (entered) timerwait(100000);
}

// The fits and saves refuse while another save holds the command text.
bool busy() {
  if (!cmdportionheld()) return false;
  xbell();
  return true;
}

// Gives the fallback value when the field does not yield a number: -1.0 from fitbound, the last
// boundary tolerance from fitsurf.
double readtol(hxint f, double otherwise) {
  hxint iv = 0, st = 0;
  double r = 0.0;
  wgetfield(f, iv, r, 1, st);
  return st == 0 ? r : otherwise;
}

// Six significant digits are shown while the caller keeps the full value: 0.00123456789 appears as
// 0.00123457.
void showtol(hxint f, double tol) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", tol);
  wputtext(ed.it.main, f, buf);
}

// The picture drawn again with the fitted geometry.
void redrawpicture() {
  (void)cmdviewcode(0, 0, false, false, false);
  (void)cmdpicword(false, true, false);
}

void fitbound(bool entered) {
  if (busy()) return;
  double tol = readtol(ed.it.boundtol, -1.0);
  // Kept for comparison after the fit: the field is rewritten only when the tolerance came back
  // different, so what the user typed is otherwise left untouched.
  const double typed = tol;
  // A tolerance entered in the field becomes the snap step before the fit, even if the fit then
  // fails. After a click on the button the step is set only once the fit has succeeded, from the
  // resulting value.
  if (entered) setsnapstep(tol);
  const Pressed p(ed.it.boundfit, entered);
  xbusycursor();
  const hxint st = ptedfitbound(3, tol);
  xnormcursor();
  if (st != 0) {
    xbell();
    return;
  }
  if (tol != typed) showtol(ed.it.boundtol, tol);
  // Stored only past the failure return, so a failed fit leaves the surface fit's default alone.
  ed.boundtol = tol;
  if (!entered) setsnapstep(tol);
  redrawpicture();
}

// Follows the same path as fitbound, but neither stores its tolerance nor touches the snap step.
void fitsurf(bool entered) {
  if (busy()) return;
  double tol = readtol(ed.it.surftol, ed.boundtol);
  const double typed = tol;
  const Pressed p(ed.it.surffit, entered);
  xbusycursor();
  const hxint st = ptedfitsurf(1, 3, tol);
  xnormcursor();
  if (st != 0) {
    xbell();
    return;
  }
  if (tol != typed) showtol(ed.it.surftol, tol);
  redrawpicture();
}

void save(bool curves, bool entered) {
  if (busy()) return;
  hxint n = 0, st = 0;
  double r = 0.0;
  wgetfield(curves ? ed.it.curvenum : ed.it.surfnum, n, r, 0, st);
  // Both an unreadable field and a number below 1 end here, before a save is started.
  if (st != 0 || n < 1) {
    xbell();
    return;
  }
  const Pressed p(curves ? ed.it.curvesave : ed.it.surfsave, entered);
  // The result is dropped because the save routines ring the bell themselves when they refuse.
  // Only the first portion is written during this call, so the button is released while a long
  // save still goes on.
  if (curves) (void)ptedsavecurves(n);
  else (void)ptedsavesurf(n);
}

void undo() {
  // The current point is remembered, deselected while the undo changes the points, and selected
  // again afterwards; filterview and chooseobject use the same bracket.
  const hxint cur = ptedcurrent(-1);
  ptedselect(0);
  hxint kind = -1, n = 0;
  double x = 0, y = 0, z = 0;
  ptedundo(kind, n, x, y, z);
  ptedselect(cur);
}

void filterview(bool on) {
  const hxint cur = ptedcurrent(-1);
  ptedselect(0);
  ptedfilterdraw(on ? -1 : 0);
  ptedselect(cur);
}

// The object changed: the old object's points erased and the new one's
// drawn at once (drawn only with the next overlay, the current point's
// marker would be taken from a place where none is drawn).
void chooseobject(hxint k) {
  const hxint cur = ptedcurrent(-1);
  ptedselect(0);
  // dispobj(k) sets the new object and returns the one shown before. ptedraw takes an object as
  // its number plus 2, negative to erase, because 1 and -1 stand for the whole drawing. Going from
  // the surface (0) to boundary 3 calls ptedraw(-2) and then ptedraw(5).
  const hxint p = ptstore().dispobj(k);
  ptedraw(-(p + 2), 0, 0);
  ptedraw(k + 2, 0, 0);
  ptedselect(cur);
  ptedworkcopy();
}

// Handles the plain push buttons. The mode and object buttons match nothing here, since they
// arrive through chosen.
void clicked(hxint item) {
  const Items& it = ed.it;
  if (item == it.boundfit) fitbound(false);
  else if (item == it.surffit) fitsurf(false);
  else if (item == it.curvesave) save(true, false);
  else if (item == it.surfsave) save(false, false);
  else if (item == it.loadapply) load(false);
  else if (item == it.saveapply) savefile(false);
  else if (item == it.undo) undo();
  else if (item == it.clear) ptedclear();
}

// An entry in a field does the work of the button beside it, with the flag that lights that
// button.
void entered(hxint item) {
  const Items& it = ed.it;
  if (item == it.loadfield) load(true);
  else if (item == it.savefield) savefile(true);
  else if (item == it.boundtol) fitbound(true);
  else if (item == it.curvenum) save(true, true);
  else if (item == it.surftol) fitsurf(true);
  else if (item == it.surfnum) save(false, true);
}

// "Add", "Remove" and "Toggle" need no action when they go on, because ptededitmode reads the
// buttons when it is asked.
void chosen(hxint item) {
  const Items& it = ed.it;
  if (item == it.append) {
    ptedworkcopy();
    return;
  }
  if (item == it.surface) chooseobject(0);
  for (int b = 0; b < 4; ++b)
    if (item == it.bound[b]) chooseobject(b + 1);
}

hxint windownumber() { return ed.fr.slot != 0 ? winsel(ed.fr.slot) : 0; }

// The editor's points drawn again over a new picture.
void overlayaction() { ptedraw(1, 0, 0); }

}  // namespace

hxint ptedpanel(hxint request) {
  if (request == 0) return open() ? ed.fr.slot : 0;
  if (open()) return ed.fr.slot;
  if (!xdisplayopen()) return 0;
  // Noted before build runs, as build sets built; the starting buttons are switched on further
  // down, once there is a window.
  const bool first = !ed.built;
  if (first) build();
  if (!toolframeopen(ed.fr, 0, ed.it.width, ed.it.height, "Point Set", "Sets")) return 0;
  setptedpanel(ed.fr.slot);
  if (first) {
    // "Add" and "Surface" are on when the panel is new (set with the
    // window the target, since setting an item draws it).
    wseton(ed.it.main, ed.it.add, true);
    wseton(ed.it.main, ed.it.surface, true);
  }
  wdrawall(ed.it.main);
  // The point set starts empty, without fitted data; the pending points
  // stay.
  (void)ptedresize(-ptedcount());
  ptedsettrailer({});
  // A reopened panel keeps the object button that was on, so the store is set from the buttons;
  // with no boundary on, k stays 0, the surface.
  hxint k = 0;
  for (int b = 0; b < 4; ++b)
    if (wison(ed.it.bound[b]) != 0) k = b + 1;
  (void)ptstore().dispobj(k);
  // The sign tells a new window from one already open: slot 7 comes back as -7 when just opened
  // and as 7 otherwise. ptedevent relies on it to draw the points only once.
  return -ed.fr.slot;
}

void ptedevent(hxint code, hxint value, hxint x, hxint y) {
  hxint owner = 0, item = 0, flags = 0;
  if (!open()) {
    // A closing event must not open the window again; any other event on a closed window does.
    if (code == evcode::closed) return;
    if (ptedpanel(1) < 0) {
      (void)ptedcurrent(0);
      ptedraw(1, 0, 0);
    }
    toolframeorigin(ed.fr);
    return;
  }
  if (!toolframewidgets(ed.fr, ed.it.main, code, value, x, y, ptedpanel, redraw, close, owner, item, flags)) return;
  if (item <= 0) return;
  // The flags are separate bits, so one event may pass through several of these tests.
  if ((flags & weflag::click) != 0) clicked(item);
  if ((flags & weflag::cbon) != 0 && item == ed.it.filter) filterview(true);
  if ((flags & weflag::cboff) != 0 && item == ed.it.filter) filterview(false);
  if ((flags & weflag::toggleon) != 0) chosen(item);
  if ((flags & weflag::entered) != 0) entered(item);
}

hxint ptedobject() {
  if (!open()) return -1;
  // The object shown, which follows the panel's buttons as they change.
  return ptstore().dispobj(-1);
}

hxint ptedselmode() {
  if (!open()) return -1;
  return wison(ed.it.append) != 0 ? 0 : 1;
}

// Answers 1 also while "Append/Edit Points" is on; ptedselmode is what tells that case apart.
hxint ptededitmode() {
  const Items& it = ed.it;
  if (wison(it.remove) != 0) return 2;
  if (wison(it.toggle) != 0) return 3;
  return 1;
}

// Asks whether the panel was built, not whether it is open, so the filter setting still holds
// after the window is closed.
bool ptedfilter() { return ed.built && wison(ed.it.filter) != 0; }

// Only posts a request; the drawing happens later in overlayaction.
void ptedoverlay() {
  if (open()) toolrequest(toolreq::ptedraw);
}

// The points are erased from the picture before the set is resized to nothing, while their
// coordinates are still there to draw with. The undo record is emptied by handing it the kind
// none.
void ptedclear() {
  ptedselect(0);
  (void)ptedcurrent(0);
  hxint kind = undokind::none, n = 0;
  double x = 0, y = 0, z = 0;
  ptedundo(kind, n, x, y, z);
  ptedraw(-1, 0, 0);
  ptedsettrailer({});
  (void)ptedresize(-ptedcount());
  Ptstore& s = ptstore();
  (void)s.drop(s.fresh().size());
}

double ptedboundtol() { return ed.boundtol; }

hxint ptedwinitem(hxint part) {
  const Items& it = ed.it;
  switch (part) {
    case pteditem::loadfield: return it.loadfield;
    case pteditem::loadapply: return it.loadapply;
    case pteditem::savefield: return it.savefield;
    case pteditem::saveapply: return it.saveapply;
    case pteditem::add: return it.add;
    case pteditem::remove: return it.remove;
    case pteditem::toggle: return it.toggle;
    case pteditem::undo: return it.undo;
    case pteditem::clear: return it.clear;
    case pteditem::append: return it.append;
    case pteditem::filter: return it.filter;
    case pteditem::surface: return it.surface;
    case pteditem::boundfit: return it.boundfit;
    case pteditem::boundtol: return it.boundtol;
    case pteditem::curvesave: return it.curvesave;
    case pteditem::curvenum: return it.curvenum;
    case pteditem::surffit: return it.surffit;
    case pteditem::surftol: return it.surftol;
    case pteditem::surfsave: return it.surfsave;
    case pteditem::surfnum: return it.surfnum;
    case pteditem::panel: return it.main;
    // The boundary parts are consecutive: 13 to 16 map to bound[0] to bound[3], so part 15 is the
    // button "3". An unknown part gives 0.
    default: return part >= pteditem::bound1 && part < pteditem::bound1 + 4 ? it.bound[part - pteditem::bound1] : 0;
  }
}

void ptedorigin(hxint& x, hxint& y) {
  // The origin is refreshed first, so the caller gets the window's present place.
  toolframeorigin(ed.fr);
  x = ed.fr.ox;
  y = ed.fr.oy;
}

void ptedwinreset() {
  // Forgets the widgets as well, so the next opening builds the panel anew.
  ed = Editor{};
  ptedpointsreset();
  settooltarget(tooltype::pointedit, {.event = ptedevent, .window = windownumber});
  settoolaction(toolreq::ptedraw, overlayaction);
  setfitdrawhook(ptedfitdrawing);
  setextenthook(ptedextents);
  setcenterhook(ptedmergepic);
}

}  // namespace hx
