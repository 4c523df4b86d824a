// The list tools' windows: see toolframe.h.
#include "gui/listtools/toolframe.h"

#include <algorithm>
#include <string>

#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/witems.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"

namespace hx {

// A slot number may outlast its window, so winsel is asked as well.
bool toolframeup(const Toolframe& f) { return f.slot != 0 && winsel(f.slot) != 0; }

bool toolframeopen(Toolframe& f, hxint tool, hxint w, hxint h, std::string_view title, std::string_view icon) {
  nwreset();
  nwsize(w, h);
  // Least and greatest size both equal the size asked for, which keeps the window from being
  // resized; the panel is laid out once and does not adapt.
  nwminsize(w, h);
  nwmaxsize(w, h);
  // Near the bottom right of the screen.
  nwpos(std::max<hxint>(0, xinquire(3) - w - 10), std::max<hxint>(0, xinquire(4) - h - 25));
  // A string_view need not end in a null character, so the title is copied into a string before
  // its c_str() is passed on.
  const std::string t(title);
  nwtitle(t.c_str(), static_cast<hxint>(t.size()));
  const std::string i(icon);
  nwiconname(i.c_str(), static_cast<hxint>(i.size()));
  hxint s = 0;
  // On failure f, the tool's window word and the busy count are left untouched, so no close is
  // owed.
  if (nwcreate(s) == 0 || s == 0) return false;
  f.slot = s;
  setlisttoolwin(tool, s);
  (void)winsel(-s);
  (void)toolbusy(1);
  return true;
}

void toolframeclose(Toolframe& f, hxint tool) {
  // Makes a second close do nothing; without it toolbusy(0) would run again with no matching
  // toolbusy(1).
  if (f.slot == 0) return;
  if (const hxint w = winsel(f.slot); w != 0) windestroy(w);
  hxint s = f.slot;
  winslotset(s, 0);
  f.slot = 0;
  setlisttoolwin(tool, 0);
  (void)toolbusy(0);
}

void toolframeorigin(Toolframe& f) {
  // When the window cannot be selected, the place recorded last is kept.
  if (winsel(-f.slot) != 0) winorigin(f.ox, f.oy);
}

// True means the event is used up. Crossings and motions are swallowed here, so the widgets do not
// see them; for codes not listed the window is selected before the caller passes the event to its
// panel.
bool toolframeevent(Toolframe& f, hxint code, void (*redraw)(), void (*close)()) {
  switch (code) {
    case evcode::moved: toolframeorigin(f); return true;
    case evcode::change:
    case evcode::motionx:
    case evcode::motiony: return true;
    case evcode::closed: close(); return true;
    case evcode::redraw:
      // The place is refreshed on an expose too, because toolframewidgetevent adds it to each
      // pointer position.
      toolframeorigin(f);
      if (winsel(-f.slot) != 0) redraw();
      return true;
    default: (void)winsel(-f.slot); return false;
  }
}

void toolframewidgetevent(const Toolframe& f, hxint main, hxint code, hxint value, hxint x, hxint y, hxint& owner,
                          hxint& item, hxint& flags) {
  // The event's place on the screen made the window's pixel, which the
  // widgets take with the window's origin added.
  winlocal(winsel(f.slot), x, y);
  wevent(main, code, value, x + f.ox, y + f.oy, f.ox, f.oy, owner, item, flags);
}

bool toolframewidgets(Toolframe& f, hxint main, hxint code, hxint value, hxint x, hxint y, hxint (*open)(hxint),
                      void (*redraw)(), void (*close)(), hxint& owner, hxint& item, hxint& flags) {
  // Cleared first, so a caller that gets false finds no owner, item or flags left from an earlier
  // event.
  owner = item = flags = 0;
  if (!toolframeup(f)) {
    // A close request must not open the window it was meant to close. Another event that finds it
    // closed is spent on opening it and does not reach the widgets.
    if (code == evcode::closed) return false;
    (void)open(1);
    toolframeorigin(f);
    return false;
  }
  if (toolframeevent(f, code, redraw, close)) return false;
  toolframewidgetevent(f, main, code, value, x, y, owner, item, flags);
  return true;
}

void toolsavecontrols(const Toolframe& f, hxint main, hxint savebox, std::initializer_list<hxint> buttons, bool on) {
  // One flag drives both calls in opposite senses, so the save box and the buttons are not shown
  // together in the same place.
  wshow(savebox, savebox, on, false);
  for (hxint b : buttons) wshow(main, b, !on, false);
  if (winsel(-f.slot) != 0) wdrawall(main);
}

hxint toolbutton(const char* label) {
  const hxint b = wnew(wkind::button);
  wsetlabel(b, label, 0);
  return b;
}

hxint toolfield(const char* label, hxint width, hxint maxlen) {
  const hxint f = wnew(wkind::field);
  wsetfield(f, label, 0, width, "", maxlen);
  wlinkfields(f, f);
  return f;
}

bool toolpointerray(hxint x, hxint y, Ray& r) {
  double u = 0, v = 0;
  // A pointer without fractions is refused silently; only a ray that cannot be formed from valid
  // fractions gives the message.
  if (!pointerfractions(x, y, u, v)) return false;
  if (screenray(u, v, 0.9, r)) return true;
  textwinputv(" Internal error", 1, 1);
  return false;
}

hxint toolcaption(const char* text) {
  const hxint t = wnew(wkind::text);
  wsetcaption(t, text, 0);
  return t;
}

hxint toolitemsize(hxint item, bool height) {
  hxint w = 0, h = 0;
  wgetsize(item, w, h);
  return height ? h : w;
}

Toollistpanel toollistcontrols(const char* question, hxint margin, hxint gap) {
  Toollistpanel p;
  p.save = toolbutton("Save");
  p.quit = toolbutton("Quit");
  const hxint ask = toolcaption(question);
  p.yes = toolbutton("Yes");
  // The width here is that of the row alone; toollistplace adds the margins after comparing it
  // with the save box and the list.
  p.width = toolrow(margin, margin, gap, {p.save, p.quit, ask, p.yes});
  return p;
}

void toollistplace(Toollistpanel& p, hxint main, hxint savebox, hxint list, hxint listy, hxint margin) {
  wsetpos(savebox, margin, margin);
  wsetpos(list, margin, listy);
  p.width = std::max({p.width, toolitemsize(savebox, false), toolitemsize(list, false)}) + 2 * margin;
  p.height = listy + toolitemsize(list, true) + margin;
  wsetsize(main, p.width, p.height);
  wsetpos(main, 0, 0);
  wattach(main, list);
  wattach(main, savebox);
  (void)wnew(-1);
}

hxint toolrow(hxint x, hxint y, hxint gap, std::initializer_list<hxint> items) {
  const hxint x0 = x;
  for (hxint item : items) {
    wsetpos(item, x, y);
    x += toolitemsize(item, false) + gap;
  }
  // Takes off the gap added after the last item, so at least one item is needed. Widths 50 and 30
  // from x 6 with gap 6 bring x to 98, and 98 - 6 - 6 = 86 is 50 + 6 + 30.
  return x - gap - x0;
}

}  // namespace hx
