// The "Point List" window: see ptlistwin.h.
#include "gui/listtools/ptlistwin.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/signals.h"
#include "core/textfmt.h"
#include "geometry/curves/curves3d.h"
#include "gui/dialogues/menutools.h"
#include "gui/tools/crvcache.h"
#include "gui/tools/envselect.h"
#include "gui/tools/picknode.h"
#include "gui/listtools/edgelistwin.h"
#include "gui/listtools/ptedwin.h"
#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistsave.h"
#include "gui/listtools/slicewin.h"
#include "gui/listtools/swlistwin.h"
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
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

constexpr hxint margin = 6, gap = 6;

// Widget numbers, filled in once by build(). A 0 means the widget does not exist yet, which
// callers of ptlistwinitem test for.
struct Items {
  hxint main = 0, list = 0, cell = 0, confirm = 0, accept = 0, retrieve = 0, quit = 0, save = 0;
  hxint deriv = 0, first = 0, last = 0, firstf[3] = {}, lastf[3] = {};
  hxint isect = 0, surf1 = 0, surf2 = 0;
  hxint saveas = 0, number = 0, saveok = 0, append = 0, cancel = 0;
  hxint retr = 0, retrnum = 0, retrok = 0, retrcancel = 0;
  hxint width = 0, height = 0;
};

// The tool's state, which outlives a close: the frame goes, but built and the widget numbers stay,
// so the next opening uses the same widgets. dialog is true while the save or retrieve row is up;
// it holds back picks, list events and the main buttons other than Quit.
struct Window {
  bool built = false;
  Items it;
  Toolframe fr;
  hxint surf1 = 0, surf2 = 0;
  bool dialog = false;
  double firstv[3], lastv[3];  // the derivative values last typed
  // Which components have a value. They are not cleared when an end is switched off, so switching
  // it on again brings the last vector back.
  bool firstset[3] = {}, lastset[3] = {};
};
Window pw;

// n goes in twice: by reference as len, which an op may overwrite, and by value as the length of
// the text.
bool supplier(hxint& value, char* buf, hxint& n, hxint op) { return ptlistcell(value, buf, n, op, n); }

hxint button(const char* label) { return toolbutton(label); }
hxint field(const char* label, hxint width, hxint maxlen) { return toolfield(label, width, maxlen); }
hxint check(const char* caption) {
  const hxint c = wnew(wkind::checkbox);
  wsetcaption(c, caption, 1);
  return c;
}
// A child box of the main panel holding the rows given, from the bottom.
hxint childbox() {
  const hxint b = wnew(wkind::box);
  wsetstyle(b, 9, 5, false, false, false, false);
  return b;
}
// Called after the rows are laid out, because the width comes from toolrow's result.
void closebox(hxint b, hxint w, hxint h) {
  wsetsize(b, w, h);
  (void)wnew(-1);
}

// Creates the widgets in two passes: first each row is made and measured at x 0, then, with the
// widest known, the rows are stacked upward from the bottom margin.
void build() {
  Items& it = pw.it;
  it.main = wnew(wkind::box);
  wsetstyle(it.main, 9, 5, true, false, true, false);
  const hxint rh = std::max<hxint>(wgbtnheight(), wnew(-3) + 6);

  // The dialogs, hidden, at the bottom.
  it.saveas = childbox();
  it.number = field("Save As Curve Number ", 8, 8);
  it.saveok = button("Accept");
  it.append = button("Append");
  const hxint to = toolcaption(" to Current Curve");
  it.cancel = button("Cancel");
  const hxint sw = toolrow(0, 0, gap, {it.number, it.saveok, it.append, to, it.cancel});
  closebox(it.saveas, sw, rh);
  it.retr = childbox();
  it.retrnum = field("Retrieve Points From Curve ", 8, 8);
  it.retrok = button("Accept");
  it.retrcancel = button("Cancel");
  const hxint rw = toolrow(0, 0, gap, {it.retrnum, it.retrok, it.retrcancel});
  closebox(it.retr, rw, rh);

  // The main buttons.
  it.confirm = check("Confirm Point");
  it.accept = button("Accept");
  it.retrieve = button("Retrieve");
  it.quit = button("Quit");
  it.save = button("Save");
  const hxint bw = toolrow(0, 0, gap, {it.confirm, it.accept, it.retrieve, it.quit, it.save});

  // The intersection row and the derivative box.
  it.isect = childbox();
  it.surf1 = field("Surfaces to intersect: ", 8, 8);
  it.surf2 = field("", 8, 8);
  wlinkfields(it.surf1, it.surf2);
  const hxint iw = toolrow(0, 0, gap, {it.surf1, it.surf2});
  closebox(it.isect, iw, rh);
  it.deriv = childbox();
  const hxint head = toolcaption("Option to Specify Derivatives");
  it.first = check("First End");
  it.last = check("Last End");
  for (int i = 0; i < 3; ++i) it.firstf[i] = field(i == 0 ? " " : "", 10, 16);
  for (int i = 0; i < 3; ++i) it.lastf[i] = field(i == 0 ? " " : "", 10, 16);
  for (int i = 1; i < 3; ++i) {
    wlinkfields(it.firstf[0], it.firstf[i]);
    wlinkfields(it.lastf[0], it.lastf[i]);
  }
  // With a row height rh of 24, "Last End" sits at y 0, "First End" at 24 and the caption at 50,
  // which makes the box 74 high.
  const hxint d1 = toolrow(0, 0, gap, {it.last, it.lastf[0], it.lastf[1], it.lastf[2]});
  const hxint d2 = toolrow(0, rh, gap, {it.first, it.firstf[0], it.firstf[1], it.firstf[2]});
  wsetpos(head, 0, 2 * rh + 2);
  const hxint dw = std::max({d1, d2, toolitemsize(head, false)});
  closebox(it.deriv, dw, 3 * rh + 2);

  // The list at the top: three cells (x, y, z) a point, 13 wide.
  const hxint first = wleditfull(9, 0, 3, 8, 0, 13, 32);
  it.cell = first;
  it.list = wword(wlisttable(first), wtword::box);
  const hxint lw = toolitemsize(it.list, false), lh = toolitemsize(it.list, true);

  // Hidden rows count towards the width too, so the window needs no resizing when a dialog
  // appears.
  it.width = std::max({lw, bw, sw, rw, iw, dw}) + 2 * margin;
  hxint y = margin;
  // The two dialogs share one place, which works because at most one of them is shown at a time.
  wsetpos(it.saveas, margin, y);
  wsetpos(it.retr, margin, y);
  y += rh + gap;
  for (hxint item : {it.confirm, it.accept, it.retrieve, it.quit, it.save}) {
    // toolrow has already set the x positions from 0; they are kept and shifted by the margin, so
    // a button at 40 moves to 46, and the y is set here.
    hxint ix = 0, iy = 0;
    wgetxy(item, ix, iy);
    wsetpos(item, ix + margin, y);
  }
  y += rh + gap;
  wsetpos(it.isect, margin, y);
  y += rh + gap;
  wsetpos(it.deriv, margin, y);
  y += 3 * rh + 2 + gap;
  wsetpos(it.list, margin, y);
  it.height = y + lh + margin;
  wsetsize(it.main, it.width, it.height);
  wsetpos(it.main, 0, 0);
  for (hxint b : {it.list, it.deriv, it.isect, it.saveas, it.retr}) wattach(it.main, b);
  (void)wnew(-1);
  pw.built = true;
}

hxint firstcell() { return pw.it.cell; }

void recordorigin() { toolframeorigin(pw.fr); }

// Every box stays in the panel's chain (attached once, when built); a
// hidden one takes no events.
void showdialog(hxint box, bool on) { wshow(box, box, on, false); }

void closedialogs() {
  showdialog(pw.it.saveas, false);
  showdialog(pw.it.retr, false);
  pw.dialog = false;
  // The boxes are hidden even when the window cannot be selected; the redraw is then left out.
  if (winsel(-pw.fr.slot) != 0) wdrawall(pw.it.main);
}

void close() {
  if (pw.fr.slot == 0) return;
  // Erasing comes first: the second XOR removes the marks only if the points are still those
  // drawn, and ptlistshow works only while the tool's window is open.
  ptlistshow(-1);
  // A save under way is finished before its tool goes.
  ptlistsaveclose();
  toolframeclose(pw.fr, listtool::points);
  pw.dialog = false;
}

void redraw() { wdrawall(pw.it.main); }

bool readint(hxint f, hxint& v) {
  double r = 0.0;
  hxint st = 0;
  wgetfield(f, v, r, 0, st);
  return st == 0;
}

// A negative number leaves the dialog open for another try; 0 appends to the current curve. The
// save is just requested here and its text is written later by the dispatcher, so the dialog is
// put away and the display flushed beforehand.
void savewith(hxint curve) {
  if (curve < 0) {
    xbell();
    return;
  }
  closedialogs();
  xflush();
  (void)ptlistreqsave(curve, pw.surf1, pw.surf2);
}

// Sends an end's vector to the store once all three components are set; until then the store is
// left alone. The first end uses ops -14 to -16 and the last -17 to -19, so y of the last end is
// -17 - 1 = -18. len is 1 for z alone, so the preview is redrawn once, with the whole vector in
// place.
void storederiv(bool firstend) {
  const bool* set = firstend ? pw.firstset : pw.lastset;
  const double* v = firstend ? pw.firstv : pw.lastv;
  if (!set[0] || !set[1] || !set[2]) return;
  for (int i = 0; i < 3; ++i) {
    hxint n = std::bit_cast<hxint>(v[i]), len = i == 2 ? 1 : 0;
    (void)ptlistcell(n, nullptr, len, (firstend ? -14 : -17) - i, 0);
  }
}

// 1.0e30 lies above the 9.9e29 limit that ptlistderiv accepts, so the end then reads as not given.
// The typed values stay in pw for storederiv to send again.
void dropderiv(bool firstend) {
  for (int i = 0; i < 3; ++i) {
    hxint n = std::bit_cast<hxint>(1.0e30), len = i == 2 ? 1 : 0;
    (void)ptlistcell(n, nullptr, len, (firstend ? -14 : -17) - i, 0);
  }
}

void retrieve() {
  hxint curve = 0;
  if (!readint(pw.it.retrnum, curve) || curve < 0) {
    xbell();
    return;
  }
  Crvcached c;
  hxint status = 0;
  crvcacheinfo(curve, c, status);
  // This has to come before the points are fed in, as ptlistpick stores nothing while pw.dialog is
  // true. An unsuccessful look-up also closes the dialog and leaves the list as it was.
  closedialogs();
  if (status != 0) return;
  // Fills one end as if it had been typed: kept values, flags, fields, store and check box. A zero
  // component shows as an empty field but is stored as 0.
  const auto ends = [](bool firstend, const double* d, hxint check, const hxint* fields) {
    double* keep = firstend ? pw.firstv : pw.lastv;
    bool* set = firstend ? pw.firstset : pw.lastset;
    for (int i = 0; i < 3; ++i) {
      keep[i] = d[i];
      set[i] = true;
      wputtext(pw.it.deriv, fields[i], d[i] == 0.0 ? std::string() : fmtpe(d[i], 16, 8));
    }
    storederiv(firstend);
    wseton(pw.it.deriv, check, true);
  };
  if (c.flagn == 1) ends(false, c.dn, pw.it.last, pw.it.lastf);
  if (c.flag1 == 1) ends(true, c.d1, pw.it.first, pw.it.firstf);
  if (c.surf1 > 0) wputtext(pw.it.isect, pw.it.surf1, std::to_string(c.surf1));
  if (c.surf2 > 0) wputtext(pw.it.isect, pw.it.surf2, std::to_string(c.surf2));
  pw.surf1 = c.surf1;
  pw.surf2 = c.surf2;
  // The cache counts points from 0. Each one goes through ptlistpick like a pick in the window, so
  // the list's insert mode applies; the force of -1 passes over "Confirm Point".
  for (hxint k = 0; k < c.count; ++k) {
    double x = 0, y = 0, z = 0;
    if (crvcachepoint(curve, k, x, y, z)) (void)ptlistpick(x, y, z, -1);
  }
  if (winsel(-pw.fr.slot) != 0) wdrawall(pw.it.main);
}

// A value for an end that is not checked is refused with the bell. An accepted one is kept at
// once, but reaches the store only when the other two components are known as well.
void derivfield(bool firstend, int i) {
  const Items& it = pw.it;
  if (wison(firstend ? it.first : it.last) == 0) {
    xbell();
    return;
  }
  hxint iv = 0;
  double r = 0.0;
  hxint st = 0;
  wgetfield(firstend ? it.firstf[i] : it.lastf[i], iv, r, 1, st);
  if (st != 0) {
    xbell();
    return;
  }
  (firstend ? pw.firstv : pw.lastv)[i] = r;
  (firstend ? pw.firstset : pw.lastset)[i] = true;
  storederiv(firstend);
}

void clicked(hxint item) {
  const Items& it = pw.it;
  if (item == it.accept && !pw.dialog) {
    // Mode -1 reads the mark, which holds the last picked place; anything but 1 in return means
    // there is none to accept. The press is itself the confirmation, hence the force of -1.
    hxint mode = -1;
    double x = 0, y = 0, z = 0;
    markpoint(mode, x, y, z);
    if (mode == 1) (void)ptlistpick(x, y, z, -1);
    else xbell();
  } else if (item == it.retrieve && !pw.dialog) {
    showdialog(it.retr, true);
    pw.dialog = true;
    wdrawall(it.main);
  } else if (item == it.save && !pw.dialog) {
    // The fields are read again here because a number typed without Enter has not reached pw.surf1
    // or pw.surf2 yet.
    if (wisshown(it.isect) != 0) {
      if (!readint(it.surf1, pw.surf1) || !readint(it.surf2, pw.surf2)) {
        xbell();
        return;
      }
    }
    showdialog(it.saveas, true);
    // With no 3D curve defined there is nothing to append to.
    wdisable(it.saveas, it.append, crv3dtab.crv3dcount <= 0);
    pw.dialog = true;
    wdrawall(it.main);
  } else if (item == it.quit) {
    close();
  } else if (item == it.saveok) {
    hxint n = 0;
    if (!readint(it.number, n)) xbell();
    else savewith(n);
  } else if (item == it.append) {
    savewith(0);
  } else if (item == it.cancel || item == it.retrcancel) {
    closedialogs();
  } else if (item == it.retrok) {
    retrieve();
  }
}

void entered(hxint item) {
  const Items& it = pw.it;
  if (item == it.number) {
    hxint n = 0;
    if (!readint(it.number, n) || n < 0) {
      xbell();
      return;
    }
    // "Accept" blinks before the save.
    wseton(it.saveas, it.saveok, true);
    // The flush sends the highlighted button to the display before the wait; without it the blink
    // might not be seen.
    xflush();
    timerwait(100000);
    wseton(it.saveas, it.saveok, false);
    savewith(n);
  } else if (item == it.retrnum) {
    retrieve();
  } else if (item == it.surf1 || item == it.surf2) {
    // The number is read into n first, so a bad entry leaves the former surface number in force.
    hxint n = 0;
    if (!readint(item, n) || n < 0) xbell();
    else (item == it.surf1 ? pw.surf1 : pw.surf2) = n;
  } else {
    for (int i = 0; i < 3; ++i) {
      if (item == it.firstf[i]) derivfield(true, i);
      if (item == it.lastf[i]) derivfield(false, i);
    }
  }
}

hxint windownumber() { return pw.fr.slot != 0 ? winsel(pw.fr.slot) : 0; }

}  // namespace

// Request 0 only asks, and gives the slot or 0. Any other request opens the window: the slot if it
// was up already, minus the slot if it was opened just now, 0 on failure. Callers draw the marks
// on a negative result only, since drawing the XOR overlay a second time would erase it.
hxint ptlistpanel(hxint request) {
  if (request == 0) return pw.fr.slot != 0 && winsel(pw.fr.slot) != 0 ? pw.fr.slot : 0;
  if (toolframeup(pw.fr)) return pw.fr.slot;
  if (!xdisplayopen()) return 0;
  if (!pw.built) build();
  hxint mode = -1;
  (void)ptlistmode(mode);
  // The mode at opening decides which optional box appears: derivatives for 1, surfaces for 3,
  // neither for 2.
  showdialog(pw.it.deriv, mode == 1);
  showdialog(pw.it.isect, mode == 3);
  showdialog(pw.it.saveas, false);
  showdialog(pw.it.retr, false);
  pw.surf1 = pw.surf2 = 0;
  if (!toolframeopen(pw.fr, listtool::points, pw.it.width, pw.it.height, "Point List")) return 0;
  wdrawall(pw.it.main);
  wlistinit(firstcell(), supplier);
  return -pw.fr.slot;
}

// While the window is down, any event except closed opens it. Otherwise the frame has first call
// on the event, and what it leaves goes to the widgets; the flags are tested one by one, since
// they are separate bits.
void ptlistevent(hxint code, hxint value, hxint x, hxint y) {
  if (!toolframeup(pw.fr)) {
    if (code == evcode::closed) return;
    if (ptlistpanel(1) < 0) ptlistshow(1);
    recordorigin();
    pw.dialog = false;
    return;
  }
  if (toolframeevent(pw.fr, code, redraw, close)) return;
  hxint owner = 0, item = 0, flags = 0;
  toolframewidgetevent(pw.fr, pw.it.main, code, value, x, y, owner, item, flags);
  if ((flags & weflag::table) != 0) {
    // List events are swallowed while a dialog is up, so the points cannot be edited through the
    // list beneath it.
    if (!pw.dialog) wlistevent(owner, supplier);
    return;
  }
  if ((flags & weflag::click) != 0) clicked(item);
  if ((flags & weflag::entered) != 0) entered(item);
  if ((flags & weflag::cbon) != 0) {
    if (item == pw.it.first) storederiv(true);
    if (item == pw.it.last) storederiv(false);
  }
  if ((flags & weflag::cboff) != 0) {
    if (item == pw.it.first) dropderiv(true);
    if (item == pw.it.last) dropderiv(false);
  }
}

void ptlistopen(hxint mode) {
  (void)ptlistmode(mode);
  if (ptlistpanel(1) < 0) ptlistshow(1);
  recordorigin();
}

// The result says whether the tool took the pick, not whether the point was stored: it is false
// only while the window is closed, and true even when the list is full or a cell refuses.
bool ptlistpick(double x, double y, double z, hxint force) {
  if (pw.fr.slot == 0 || winsel(-pw.fr.slot) == 0) return false;
  hxint one = 1;
  markpoint(one, x, y, z);
  // The mark is already set, so with "Confirm Point" on the place waits there for "Accept". The
  // low bit of force overrides this: -1 has it set, 0 does not.
  if ((force & 1) == 0 && wison(pw.it.confirm) != 0) return true;
  if (pw.dialog) return true;
  hxint c = 0, len = 0;
  if (!ptlistcell(c, nullptr, len, 10, 0)) return true;
  const hxint cell = firstcell();
  // In insert mode a complete current point is kept and the new one goes in after it, while an
  // incomplete one is filled in place. For c = 4, cells 10 to 12 are tested, three cells are
  // inserted at 13 and point 5 becomes current.
  if (wlistinsmode(cell) != 0) {
    hxint cap = 0, np = 0;
    (void)ptlistcell(cap, nullptr, len, 12, 0);
    (void)ptlistcell(np, nullptr, len, 13, 0);
    if (np >= cap) {
      xbell();
      return true;
    }
    bool full = true;
    for (hxint k = 3 * c - 2; k <= 3 * c; ++k) {
      // The op takes its cell by reference and may change it, so the loop counter is passed as a
      // copy.
      hxint kk = k;
      full = full && ptlistcell(kk, nullptr, len, 6, 0);
    }
    if (full) {
      hxint at = 3 * c + 1, three = 3, next = c + 1;
      if (!ptlistcell(at, nullptr, three, 7, 0) || !ptlistcell(next, nullptr, len, 9, 0)) return true;
      c = next;
    }
  }
  // This comes after any insertion because the ops write to whichever point is current.
  for (const auto& [op, v] : {std::pair{-1, x}, {-2, y}, {-3, z}}) {
    hxint bits = std::bit_cast<hxint>(v);
    if (!ptlistcell(bits, nullptr, len, op, 0)) return true;
  }
  wlistinit(cell, supplier);
  wlistshow(cell, supplier, c);
  return true;
}

bool ptlistintshown() { return ptlistpanel(0) != 0 && wisshown(pw.it.isect) != 0; }

// True means the tool took the surface pick. That includes a surface that is not valid, which
// changes nothing.
bool setintsurf(hxint s) {
  if (!ptlistintshown()) return false;
  hxint status = 0;
  if (!srfvalid(s, status)) return true;
  hxint box = 0;
  // The second field receives the number if it is the active one; in every other case the first
  // does.
  const bool second = wactive(pw.it.isect, box) == pw.it.surf2;
  (void)winsel(-pw.fr.slot);
  wputnum(pw.it.isect, second ? pw.it.surf2 : pw.it.surf1, s, 0.0, wnum::integer);
  (second ? pw.surf2 : pw.surf1) = s;
  xflush();
  return true;
}

// The spline save passes false after each piece, which clears the surface numbers; the other saves
// pass true, which clears the derivative fields and checks.
void ptlistsaved(bool derivatives) {
  if (pw.fr.slot == 0 || winsel(-pw.fr.slot) == 0) return;
  const Items& it = pw.it;
  if (derivatives) {
    for (int i = 0; i < 3; ++i) {
      wputtext(it.deriv, it.firstf[i], std::string(8, ' '));
      wputtext(it.deriv, it.lastf[i], std::string(8, ' '));
    }
    wseton(it.deriv, it.first, false);
    wseton(it.deriv, it.last, false);
  } else {
    pw.surf1 = pw.surf2 = 0;
    wputtext(it.isect, it.surf1, std::string(8, ' '));
    wputtext(it.isect, it.surf2, std::string(8, ' '));
  }
}

hxint pickptlist(hxint x, hxint y) {
  if (pw.dialog || pw.fr.slot == 0 || winsel(pw.fr.slot) == 0 || winsel(9) == 0) return 0;
  Ray r;
  if (!toolpointerray(x, y, r)) return 0;
  // There is no pick tolerance: the nearest complete point wins however far the pointer is from
  // it. Distances 4, 1, 1 give point 3.
  double bound = 1e38;
  hxint best = 0;
  const hxint np = ptlistcount();
  for (hxint k = 1; k <= np; ++k) {
    double p[3];
    if (!ptlistpoint(k, p)) continue;
    // Of equal distances the later point wins.
    const double d = raydist2(r, p[0], p[1], p[2], 0);
    if (d <= bound) {
      bound = d;
      best = k;
    }
  }
  if (best == 0) {
    textwinputv(" No List Pts. Initialized", 1, 1);
    xbell();
    return 0;
  }
  // The point is made current before the list scrolls to it, and the mark then moves from the
  // pointer's place to the point's exact coordinates.
  hxint n = best, len = 0;
  (void)ptlistcell(n, nullptr, len, 9, 0);
  (void)winsel(-pw.fr.slot);
  wlistshow(firstcell(), supplier, best);
  double p[3];
  (void)ptlistpoint(best, p);
  hxint one = 1;
  markpoint(one, p[0], p[1], p[2]);
  return best;
}

hxint ptlistwinitem(hxint part) {
  const Items& it = pw.it;
  switch (part) {
    case ptlistitem::confirm: return it.confirm;
    case ptlistitem::accept: return it.accept;
    case ptlistitem::retrieve: return it.retrieve;
    case ptlistitem::quit: return it.quit;
    case ptlistitem::save: return it.save;
    case ptlistitem::saveas: return it.saveas;
    case ptlistitem::number: return it.number;
    case ptlistitem::saveok: return it.saveok;
    case ptlistitem::append: return it.append;
    case ptlistitem::cancel: return it.cancel;
    // The button belongs to the list's table, which is found through the first cell; before the
    // widgets are built there is no table to ask.
    case ptlistitem::insmode: return it.cell != 0 ? wword(wlisttable(it.cell), wtword::insmodebtn) : 0;
    case ptlistitem::firstcell: return it.cell;
    case ptlistitem::retr: return it.retr;
    case ptlistitem::retrnum: return it.retrnum;
    case ptlistitem::retrok: return it.retrok;
    case ptlistitem::surf1: return it.surf1;
    case ptlistitem::surf2: return it.surf2;
    default: return 0;
  }
}

void ptlistorigin(hxint& x, hxint& y) {
  recordorigin();
  x = pw.fr.ox;
  y = pw.fr.oy;
}

// Forgets the widget numbers, so the next opening builds afresh, and registers the tool's event
// and window calls and the menu's opener.
void ptlistwinreset() {
  pw = Window{};
  settooltarget(tooltype::points, {.event = ptlistevent, .window = windownumber});
  // The result tells the menu whether the tool's window is really up, so an opening that fails
  // gives false, as does an unknown word.
  setmenutoolopen([](std::string_view word) {
    if (word == "SPOTWELD") return swlistpanel(1) != 0;
    if (word == "COEDG") return edgelistpanel(1) != 0;
    if (word == "FIT") {
      // This tool is opened by sending it a redraw event, so whether it is up has to be asked
      // separately.
      ptedevent(evcode::redraw, 0, 0, 0);
      return ptedpanel(0) != 0;
    }
    if (word == "SLICE") {
      slicetool(evcode::redraw, 0, 0, 0);
      return sliceopen();
    }
    const hxint mode = word == "SPLINE" ? 1 : word == "LP3" ? 2 : word == "TWSURF" ? 3 : 0;
    if (mode == 0) return false;
    ptlistopen(mode);
    return ptlistpanel(0) != 0;
  });
}

}  // namespace hx
