// The "Slice Window": see slicewin.h.
#include "gui/listtools/slicewin.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/numfield.h"
#include "gui/dialogues/phasegui.h"
#include "gui/listtools/slicetext.h"
#include "gui/listtools/toolframe.h"
#include "gui/tools/toolwinev.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wtrack.h"
#include "gui/windows/builttext.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

constexpr hxint slot = 20;
constexpr hxint margin = 6, gap = 6;

struct Window {
  bool built = false, active = false;
  hxint option = 1;
  hxint main = 0;
  hxint slice = 0, restore = 0, quit = 0, show = 0, remove = 0;
  hxint radio[4] = {};
  // The frames of the options: option 1 two (the normal, the point), 2 and
  // 3 one each.
  hxint frame[4][2] = {};
  // The fields by option and group (0 the normal, 1 to 3 the points) and
  // coordinate.
  hxint fields[4][4][3] = {};
  hxint width = 0, height = 0;
  hxint ox = 0, oy = 0;
};
Window sw;

hxint rowheight() { return std::max<hxint>(wgbtnheight(), wnew(-3) + 6); }

// A row of three fields at height y from x, linked after prev (0: the
// first of its chain); the row's width.
hxint fieldrow(hxint (&row)[3], hxint x, hxint y, hxint maxlen, hxint& prev) {
  for (hxint& f : row) {
    f = wnew(wkind::field);
    wsetfield(f, "", 0, 10, "", maxlen);
    wlinkfields(prev == 0 ? f : prev, f);
    if (prev == 0) prev = f;
  }
  return toolrow(x, y, gap, {row[0], row[1], row[2]});
}

// A framed box of an option with its caption on top, the notes under it
// and a row of three fields for each group below them (the point of option
// 1 takes 9 characters a field, the others 18); its height.
hxint framebox(hxint option, const char* caption, std::initializer_list<hxint> groups,
               std::initializer_list<const char*> notes, hxint& height) {
  const hxint rh = rowheight();
  const hxint b = wnew(wkind::box);
  wsetstyle(b, 9, 5, true, false, false, false);
  const hxint n = static_cast<hxint>(groups.size()), m = static_cast<hxint>(notes.size());
  height = (1 + m + n) * (rh + gap) + gap;
  hxint y = height - rh - gap / 2;
  const hxint c = toolcaption(caption);
  wsetpos(c, margin, y + 4);
  hxint w = toolitemsize(c, false) + 2 * margin;
  for (const char* t : notes) {
    y -= rh + gap;
    const hxint k = toolcaption(t);
    wsetpos(k, margin, y + 4);
    w = std::max(w, toolitemsize(k, false) + 2 * margin);
  }
  hxint prev = 0;
  for (const hxint g : groups) {
    y -= rh + gap;
    w = std::max(w, fieldrow(sw.fields[option][g], margin, y, option == 1 && g == 1 ? 9 : 18, prev) + 2 * margin);
  }
  wsetsize(b, w, height);
  (void)wnew(-1);
  return b;
}

void build() {
  const hxint rh = rowheight();
  sw.main = wnew(wkind::box);
  wsetstyle(sw.main, 9, 5, true, false, true, false);
  // The input frames of each option, at the bottom.
  hxint h1 = 0, h2 = 0, h3 = 0, h4 = 0;
  sw.frame[1][0] = framebox(1, "Components of the Normal", {0}, {}, h1);
  sw.frame[1][1] = framebox(1, "Coordinates of the point", {1}, {}, h2);
  sw.frame[2][0] =
      framebox(2, "Coordinates of the 2 points", {1, 2}, {"1st point for origin", "2nd point for direction"}, h3);
  sw.frame[3][0] = framebox(3, "Coordinates of the 3 points", {1, 2, 3}, {}, h4);
  const hxint inputs = std::max({h1 + gap + h2, h3, h4});
  wsetpos(sw.frame[1][1], margin, margin);
  wsetpos(sw.frame[1][0], margin, margin + h2 + gap);
  wsetpos(sw.frame[2][0], margin, margin + inputs - h3);
  wsetpos(sw.frame[3][0], margin, margin + inputs - h4);
  hxint w = 0;
  for (const hxint b : {sw.frame[1][0], sw.frame[1][1], sw.frame[2][0], sw.frame[3][0]})
    w = std::max(w, toolitemsize(b, false));
  // The rows above them, from the bottom up.
  hxint y = margin + inputs + gap;
  const hxint del = toolcaption("Delete the current input? ");
  sw.remove = toolbutton("Delete");
  w = std::max(w, toolrow(margin, y, gap, {del, sw.remove}));
  wsetpos(del, margin, y + 4);
  const char* labels[4] = {"", "by a point and normal", "by 2 points", "by 3 points"};
  for (hxint k = 3; k >= 1; --k) {
    y += rh + gap;
    sw.radio[k] = toolbutton(labels[k]);
    wsetpos(sw.radio[k], margin + 2 * gap, y);
  }
  // One group: choosing one lets the others go.
  wlinkgroup(sw.radio[1], sw.radio[2]);
  wlinkgroup(sw.radio[1], sw.radio[3]);
  y += rh + gap;
  const hxint opt = toolcaption("Option for slicing plane");
  wsetpos(opt, margin, y + 4);
  y += rh + gap;
  const hxint ask = toolcaption("Show Slicing Plane?");
  sw.show = toolbutton("Show");
  w = std::max(w, toolrow(margin, y, gap, {ask, sw.show}));
  wsetpos(ask, margin, y + 4);
  y += rh + gap;
  const hxint now = toolcaption("Slice Now? ");
  sw.slice = toolbutton("Slice");
  sw.restore = toolbutton("Restore");
  sw.quit = toolbutton("Quit");
  const hxint rw = toolrow(margin, y, gap, {now, sw.slice, sw.restore});
  wsetpos(now, margin, y + 4);
  w = std::max(w, rw + gap + toolitemsize(sw.quit, false));
  sw.width = w + 2 * margin;
  sw.height = y + rh + margin;
  wsetpos(sw.quit, sw.width - margin - toolitemsize(sw.quit, false), y);
  wsetsize(sw.main, sw.width, sw.height);
  wsetpos(sw.main, 0, 0);
  for (const hxint b : {sw.frame[1][0], sw.frame[1][1], sw.frame[2][0], sw.frame[3][0]}) wattach(sw.main, b);
  (void)wnew(-1);
  sw.built = true;
}

hxint window() { return winsel(slot); }

void recordorigin() {
  if (winsel(-slot) != 0) winorigin(sw.ox, sw.oy);
}

// The frames of the current option shown, the others hidden.
void showframes() {
  for (hxint o = 1; o <= 3; ++o)
    for (const hxint b : sw.frame[o])
      if (b != 0) wshow(b, b, o == sw.option, false);
}

void setradios() {
  for (hxint o = 1; o <= 3; ++o) wseton(sw.main, sw.radio[o], o == sw.option);
}

bool openwindow() {
  nwreset();
  nwsize(sw.width, sw.height);
  nwminsize(sw.width, sw.height);
  nwmaxsize(sw.width, sw.height);
  // At the top right of the screen (y upwards).
  nwpos(std::max<hxint>(0, xinquire(3) - sw.width - 10), std::max<hxint>(0, xinquire(4) - sw.height - 25));
  nwtitle("Slice Window", 12);
  nwiconname("Slice", 5);
  hxint s = slot;
  return nwcreate(s) != 0;
}

void closewindow() {
  (void)sliceunshow();
  if (const hxint w = window(); w != 0) winclose(w);
  sw.active = false;
}

// The option's fields read as numbers into the plane: false (the bell) for
// a blank field or one that holds no number.
bool readplane(Sliceplane& p) {
  p.option = sw.option;
  double* into[4] = {p.n, p.p1, p.p2, p.p3};
  const hxint last = sw.option == 1 ? 1 : sw.option;
  for (hxint g = sw.option == 1 ? 0 : 1; g <= last; ++g)
    for (hxint c = 0; c < 3; ++c) {
      hxint iv = 0, st = 0;
      double r = 0.0;
      wgetfield(sw.fields[sw.option][g][c], iv, r, 1, st);
      if (st != 0) {
        xbell();
        return false;
      }
      into[g][c] = r;
    }
  return true;
}

void choose(hxint option) {
  if (option == sw.option) {
    setradios();
    if (winsel(-slot) != 0) wdrawall(sw.main);
    return;
  }
  // The shaded picture drawn again without the plane, as after "Show".
  if (sliceunshow() != 0) (void)cmdappend("tvv", false, true, false);
  sw.option = option;
  recordorigin();
  (void)slicepanel();
}

void clicked(hxint item) {
  Sliceplane p;
  if (item == sw.slice || item == sw.show) {
    if (readplane(p)) slicecmd(item == sw.slice ? 1 : 2, p);
  } else if (item == sw.restore) {
    slicecmd(0, p);
  } else if (item == sw.quit) {
    closewindow();
  } else if (item == sw.remove) {
    if (window() != 0) slicedelete();
  }
}

hxint windownumber() { return sw.active ? window() : 0; }

}  // namespace

hxint slicepanel() {
  if (!xdisplayopen()) return 0;
  if (!sw.built) build();
  showframes();
  if (window() == 0 && !openwindow()) return 0;
  sw.active = true;
  (void)winsel(-slot);
  setradios();
  wdrawall(sw.main);
  slicefocus(sw.option);
  xflush();
  return window();
}

void slicefocus(hxint option) {
  if (option < 1 || option > 3) return;
  for (hxint o = 1; o <= 3; ++o)
    for (auto& g : sw.fields[o])
      for (const hxint f : g)
        if (f != 0) wfocus(f, false);
  wfocus(sw.fields[option][1][0], true);
}

void slicedelete() {
  hxint box = 0;
  const hxint focused = wactive(sw.main, box);
  if (focused == 0) return;
  auto blank = [&](hxint g) {
    for (const hxint f : sw.fields[sw.option][g]) wputtext(box, f, "            ");
  };
  for (hxint g = 0; g <= 3; ++g)
    for (hxint c = 0; c < 3; ++c) {
      if (sw.fields[sw.option][g][c] != focused) continue;
      blank(g);
      // The focus stays in option 1's point; elsewhere it goes to the
      // group's x field.
      if (!(sw.option == 1 && g == 1)) {
        wfocus(focused, false);
        wfocus(sw.fields[sw.option][g][0], true);
      }
      xflush();
      return;
    }
}

void slicepickfill(double x, double y, double z) {
  if (!sw.active || winsel(-slot) == 0) return;
  hxint box = 0;
  const hxint focused = wactive(sw.main, box);
  if (focused == 0) return;
  hxint group = -1;
  for (hxint g = 0; g <= 3 && group < 0; ++g)
    for (const hxint f : sw.fields[sw.option][g])
      if (f != 0 && f == focused) group = g;
  // Option 1 takes the point or the normal; options 2 and 3 a point.
  if (group < 0 || (sw.option != 1 && group == 0) || (sw.option == 2 && group == 3)) return;
  const double v[3] = {x, y, z};
  for (int c = 0; c < 3; ++c) {
    char t[10] = {};
    realfmt9(t, v[c]);
    wputtext(box, sw.fields[sw.option][group][c], std::string_view(t, 9));
  }
  if (sw.option != 1) {
    // The focus moves on to the next point's x field.
    const hxint next = group % (sw.option == 2 ? 2 : 3) + 1;
    wfocus(focused, false);
    wfocus(sw.fields[sw.option][next][0], true);
  }
  xflush();
}

void slicetool(hxint code, hxint value, hxint x, hxint y) {
  if (!sw.active || window() == 0) {
    sw.active = false;
    if (code == evcode::closed) return;
    if (slicepanel() != 0) recordorigin();
    return;
  }
  switch (code) {
    case evcode::closed: closewindow(); return;
    case evcode::redraw:
      recordorigin();
      if (winsel(-slot) != 0) wdrawall(sw.main);
      return;
    case evcode::change:
    case evcode::motionx:
    case evcode::motiony: return;
    case evcode::moved: recordorigin(); return;
    default: break;
  }
  (void)winsel(-slot);
  hxint owner = 0, item = 0, flags = 0;
  // The event's place on the screen made the window's pixel, which the
  // widgets take with the window's origin added.
  winlocal(window(), x, y);
  wevent(sw.main, code, value, x + sw.ox, y + sw.oy, sw.ox, sw.oy, owner, item, flags);
  if ((flags & (weflag::toggleon | weflag::toggleoff | weflag::cbon | weflag::cboff)) != 0) {
    for (hxint o = 1; o <= 3; ++o)
      if (item == sw.radio[o]) {
        choose(o);
        return;
      }
  }
  if ((flags & weflag::click) != 0) clicked(item);
}

bool sliceopen() { return windownumber() != 0; }
hxint sliceoption() { return sw.option; }

hxint slicewinitem(hxint part) {
  switch (part) {
    case sliceitem::slice: return sw.slice;
    case sliceitem::restore: return sw.restore;
    case sliceitem::quit: return sw.quit;
    case sliceitem::show: return sw.show;
    case sliceitem::remove: return sw.remove;
    case sliceitem::option1: return sw.radio[1];
    case sliceitem::option2: return sw.radio[2];
    case sliceitem::option3: return sw.radio[3];
    case sliceitem::panel: return sw.main;
    default: return 0;
  }
}

hxint slicefield(hxint group, hxint c) {
  if (group < 0 || group > 3 || c < 0 || c > 2) return 0;
  return sw.fields[sw.option][group][c];
}

void sliceorigin(hxint& x, hxint& y) {
  recordorigin();
  x = sw.ox;
  y = sw.oy;
}

void slicewinreset() {
  sw = Window{};
  settooltarget(tooltype::slice, {.event = slicetool, .window = windownumber});
  setphaseslice([] { slicetool(evcode::closed, 0, 0, 0); });
}

}  // namespace hx
