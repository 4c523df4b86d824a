// Widget event dispatch: see wevent.h.
#include "gui/widgets/wevent.h"

#include "gui/x11/evqueue.h"
#include "gui/windows/events.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wlist.h"
#include "gui/widgets/wscroll.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {

// Turns one window event into changes of the widgets and a report of owner, item and flags for the
// caller. Mouse presses go to the item that whit finds under the pointer, keys to the active
// field. Button and check box presses are followed in a loop of their own until the release, so
// one call of wevent can use up many events. What happened to a table is left in its event and
// detail words by tableevent, and the report then carries weflag::table. Hit tests use coordinates
// less the offset ox, oy; the trackers and fields get the raw ones with the offset.
hxint w(hxint h, hxint k) { return wword(h, k); }
bool shown(hxint h) { return wgshown(w(h, 2)) != 0; }
bool disabled(hxint h) { return wgdisabled(w(h, 2)) != 0; }

template <class F>
void chainof(hxint h, F&& f) {
  for (hxint steps = 0; h != 0 && steps < 1000000; ++steps) {
    const hxint next = w(h, 0);
    if (f(h)) return;
    h = next;
  }
}

// The table that a box frames (bit 0x80), else 0.
hxint tableof(hxint box) {
  if ((w(box, 2) & wstate::tablebox) == 0) return 0;
  // The table's record is expected 12 words after the box's handle; the kind is checked before
  // that handle is used.
  const hxint t = box + 12;
  return wkindof(t) == wkind::table ? t : 0;
}

// Holds one event only: a later call overwrites the words, so the caller has to read them before
// the next event.
void tableevent(hxint t, hxint code, hxint d1, hxint d2) {
  wsetword(t, wtword::event, code);
  wsetword(t, wtword::detail1, d1);
  wsetword(t, wtword::detail2, d2);
}

// Events up to the release of the button (exposures kept).
void swallow(hxint code) {
  for (;;) {
    // Without a display no release can arrive, so an empty queue ends the loop.
    if (!xdisplayopen() && xpeekevent() == 0) return;
    hxint d = 0, x = 0, y = 0;
    const hxint c = xnextevent(d, x, y);
    if (c == code && d == 0) return;
    // The exposure has already been taken from the queue, so it is marked here or the redraw would
    // be lost.
    if (c == evcode::redraw) exposemark(d);
  }
}

// The button's look drawn for a state word.
void drawbutton(hxint b, std::int64_t state) {
  // The state is an argument, so a look can be drawn without reading word 2.
  wgdrawbtn(w(b, 3), w(b, 4), wpooltext(w(b, 1), w(b, 6)), w(b, 6) + w(b, 7), state);
}

// A field's event with its outcome.
hxint fieldevent(hxint f, hxint code, hxint detail, hxint px, hxint py, hxint ox, hxint oy) {
  hxint out = 0;
  wfieldevent(code, detail, px, py, f, out, ox, oy);
  return out;
}

// A loses the focus and B gains it, by their focus events.
void losefocus(hxint a, hxint b) {
  if (a != 0) (void)fieldevent(a, evcode::change, 0, 0, 0, 0, 0);
  if (b != 0) (void)fieldevent(b, evcode::change, 1, 0, 0, 0, 0);
}

}  // namespace

// Returns 0 outside the box or if it is hidden, -1 inside it but on no item, else the item's
// handle, so callers have to test for a value above 0. The first match in the chain wins where
// items overlap.
hxint whit(hxint box, hxint x, hxint y) {
  if (wkindof(box) != wkind::box || !shown(box)) return 0;
  const hxint bx = w(box, 3), by = w(box, 4);
  if (x < bx || x > bx + w(box, 5) || y < by || y > by + w(box, 6)) return 0;
  hxint hit = -1;
  chainof(w(box, 1), [&](hxint c) {
    hxint cw = 0, ch = 0;
    switch (wkindof(c)) {
      case wkind::button:
        if (!shown(c)) return false;
        cw = wgbtnwidth(w(c, 6) + w(c, 7));
        ch = wgbtnheight();
        break;
      case wkind::field:
        // Disabled fields are passed over, but disabled buttons and check boxes still count as
        // hit; their trackers then swallow the click up to its release.
        if (!shown(c) || disabled(c)) return false;
        cw = wfieldwidth(c);
        ch = wfieldheight(c);
        break;
      case wkind::checkbox:
        if (!shown(c)) return false;
        cw = ch = 20;
        break;
      case wkind::scrollbar:
        if (!shown(c)) return false;
        cw = w(c, 5);
        ch = w(c, 6);
        break;
      default:
        return false;
    }
    const hxint cx = w(c, 3), cy = w(c, 4);
    // The far edges are excluded: a check box at x = 50 takes 50 to 69.
    if (x >= cx && x < cx + cw && y >= cy && y < cy + ch) {
      hit = c;
      return true;
    }
    return false;
  });
  return hit;
}

// Finds the first field in the panel with a nonzero selstart and puts its box in found; both are 0
// if there is none.
hxint wmarked(hxint box, hxint& found) {
  found = 0;
  hxint f = 0;
  chainof(box, [&](hxint b) {
    chainof(w(b, 1), [&](hxint c) {
      if (wkindof(c) == wkind::field && w(c, wfword::selstart) != 0) f = c;
      return f != 0;
    });
    if (f != 0) found = b;
    return f != 0;
  });
  return f;
}

// Looks for the next shown, enabled field with the same link value, going round the panel once.
// With A, B and C linked in one box, C leads back to A. A link of -1, a hidden box or no other
// match gives 0.
hxint wnextfield(hxint panel, hxint box, hxint field) {
  const hxint g = w(field, wfword::link);
  if (g == -1 || !shown(box)) return 0;
  auto fits = [&](hxint c) {
    return wkindof(c) == wkind::field && w(c, wfword::link) == g && shown(c) && !disabled(c);
  };
  hxint result = 0;
  // Set when the search meets the starting field again. All candidates have then been tried, so it
  // stops instead of going on to those already seen.
  bool back = false;
  // The children after the field, then the boxes after its box, then from
  // the panel's first box round to the field.
  chainof(w(field, 0), [&](hxint c) {
    if (fits(c)) result = c;
    return result != 0;
  });
  if (result != 0) return result;
  auto search = [&](hxint from, hxint stop) {
    chainof(from, [&](hxint b) {
      if (b == stop) return true;
      if (!shown(b)) return false;
      chainof(w(b, 1), [&](hxint c) {
        if (c == field) back = true;
        else if (!back && fits(c)) result = c;
        return back || result != 0;
      });
      return back || result != 0;
    });
  };
  search(w(box, 0), 0);
  if (result == 0 && !back) search(panel, 0);
  return result;
}

// Follows a press until release. The result is 0 for nothing, 1 for a click, 2 for switched on and
// 3 for switched off. Group 0 springs back, any other group keeps its new state, and only group -1
// can be switched off by a click.
void wbtntrack(hxint code, hxint px, hxint py, hxint b, hxint& result, hxint ox, hxint oy) {
  result = 0;
  const std::int64_t before = w(b, 2);
  const hxint group = w(b, 5);
  const bool on = wgison(before) != 0;
  // A lit button of a set cannot be clicked off, and neither hidden nor disabled ones react. The
  // rest of the click is still consumed, so that its release does not reach other code.
  if (!shown(b) || disabled(b) || (on && group != -1)) {
    swallow(code);
    return;
  }
  const hxint x0 = w(b, 3) + ox, y0 = w(b, 4) + oy;
  const hxint x1 = x0 + wgbtnwidth(w(b, 6) + w(b, 7)) - 1, y1 = y0 + wgbtnheight() - 1;
  // The on bit is flipped for the time the button is held, so a lit toggle looks released while
  // pressed.
  const std::int64_t pressed = before ^ wstate::on;
  wsetword(b, 2, pressed);
  drawbutton(b, pressed);
  bool showing = true;
  for (;;) {
    winflush(-1);
    hxint dx = 0, dy = 0;
    const hxint in = wwaitclick(code, px, py, 3, true, true, dx, dy, x0, y0, x1, y1);
    if (in < 0) break;
    // Redraws only when the pointer crosses the edge: the flipped state shows inside, the old one
    // outside.
    if ((in == 1) != showing) {
      showing = in == 1;
      wsetword(b, 2, showing ? pressed : before);
      drawbutton(b, w(b, 2));
    }
  }
  // Released outside: the loop has already put back the old state and look.
  if (!showing) return;
  if (group != 0) {
    result = on ? 3 : 2;
    return;
  }
  wsetword(b, 2, before);
  drawbutton(b, before);
  result = 1;
}

// The result is 1 if the box is now on, -1 if it is now off and 0 if nothing changed. The caller
// needs the sign, as the word itself has already been updated.
void wcbtrack(hxint code, hxint px, hxint py, hxint cb, hxint& result, hxint ox, hxint oy) {
  result = 0;
  const hxint x0 = w(cb, 3) + ox, y0 = w(cb, 4) + oy;
  if (px < x0 || px > x0 + 19 || py < y0 || py > y0 + 19) return;
  if (!shown(cb) || disabled(cb)) {
    swallow(code);
    return;
  }
  const std::int64_t before = w(cb, 2);
  const bool wason = wgison(before) != 0;
  // Stored before drawing, because wcbmark reads the state from the table.
  wsetword(cb, 2, before ^ wstate::on);
  wcbmark(cb);
  bool showing = true;
  for (;;) {
    xflush();
    hxint dx = 0, dy = 0;
    const hxint in = wwaitclick(code, px, py, 2, true, true, dx, dy, x0, y0, x0 + 19, y0 + 19);
    if (in < 0) break;
    if ((in == 1) != showing) {
      showing = in == 1;
      wsetword(cb, 2, showing ? (before ^ wstate::on) : before);
      wcbmark(cb);
    }
  }
  if (showing) result = wason ? -1 : 1;
}

void wevent(hxint panel, hxint code, hxint detail, hxint px, hxint py, hxint ox, hxint oy, hxint& owner, hxint& item,
            hxint& flags) {
  owner = item = flags = 0;
  const hxint x = px - ox, y = py - oy;
  hxint abox = 0;
  // Taken before the event is handled, since a click may move the focus and the old active field
  // must then be told.
  const hxint a = wactive(panel, abox);
  // The item under the pointer and its box.
  auto hittest = [&](hxint& box) {
    hxint hit = 0;
    box = 0;
    chainof(panel, [&](hxint b) {
      const hxint h = whit(b, x, y);
      // Both 0 and -1 count as no hit, so the search goes on to the next box, which may overlap
      // this one.
      if (h > 0) {
        hit = h;
        box = b;
      }
      return hit != 0;
    });
    return hit;
  };
  // A bar that belongs to a table reports event 512 with the outcome of wsbevent in detail1 and
  // names the table's first cell as owner. Any other bar reports its box. An outcome of 0 leaves
  // the report empty.
  auto scrollbar = [&](hxint bar, hxint box) {
    const hxint n = wsbevent(bar, code, detail, px, py, ox, oy);
    if (n == 0) return;
    const hxint t = w(bar, wsbword::owner);
    if (wkindof(t) == wkind::table) {
      tableevent(t, 512, n, w(t, wtword::detail2));
      owner = w(t, wtword::firstcell);
      flags += weflag::table;
    } else {
      owner = box;
    }
    item = bar;
    flags += weflag::scrolled;
  };
  switch (code) {
    case evcode::left: {
      if (detail != 1) return;
      hxint box = 0;
      const hxint h = hittest(box);
      if (h == 0) return;
      const hxint t = tableof(box);
      switch (wkindof(h)) {
        case wkind::scrollbar:
          scrollbar(h, box);
          return;
        case wkind::checkbox: {
          hxint r = 0;
          wcbtrack(code, px, py, h, r, ox, oy);
          if (r == 0) return;
          item = h;
          flags += r == 1 ? weflag::cbon : weflag::cboff;
          owner = box;
          if (t != 0) {
            flags += weflag::table;
            // The insert-mode check box is mirrored in the table's own word, so that the two
            // agree.
            if (h == w(t, wtword::insmodebtn)) {
              wsetword(t, wtword::insmode, r == 1 ? 1 : 0);
              tableevent(t, 4, r, -1);
              owner = w(t, wtword::firstcell);
            }
          }
          return;
        }
        case wkind::field: {
          hxint mbox = 0;
          // Looked up before the field handles the click, which may begin a selection of its own
          // and hide which field had the old one.
          const hxint m = wmarked(panel, mbox);
          const hxint out = fieldevent(h, code, detail, px, py, ox, oy);
          if (out == 0) return;
          item = h;
          owner = box;
          if ((out & wfflag::activated) != 0) {
            // A list cell also becomes the current cell, and the report names the table's first
            // cell as owner instead of the box.
            if (wlisttable(h) != 0) {
              const hxint tt = wlisttable(h);
              flags += weflag::table;
              tableevent(tt, 64, -1, -1);
              owner = w(tt, wtword::firstcell);
              wlistcurrent(h);
            }
            flags += weflag::focus;
            // Only the old field is told here; the clicked one has already become active by its
            // own event.
            if (a != 0 && a != h) losefocus(a, 0);
          }
          if ((out & wfflag::selected) != 0) {
            flags += weflag::selected;
            // Clears the selection of the other field, which keeps a single marked field in the
            // panel.
            if (m != 0 && m != h) (void)fieldevent(m, evcode::sellost, 0, 0, 0, 0, 0);
          }
          if ((out & wfflag::left) != 0) flags += weflag::unfocus;
          return;
        }
        case wkind::button: {
          hxint r = 0;
          wbtntrack(code, px, py, h, r, ox, oy);
          if (r == 0) return;
          item = h;
          owner = box;
          if (r == 1) {
            flags += weflag::click;
            if (t != 0) {
              flags += weflag::table;
              const hxint first = w(t, wtword::firstcell), ins = w(t, wtword::insmodebtn);
              // Insert, append and prepend all switch insert mode on, in the table's word and, if
              // there is one, on its check box.
              auto insmodeon = [&]() {
                wsetword(t, wtword::insmode, 1);
                if (ins != 0) wseton(box, ins, true);
              };
              // Each table button becomes an event: insert 2, append 8, prepend 16. Clear and
              // remove share event 1 and differ in detail1, -3 against -1.
              if (h == w(t, wtword::insert)) {
                tableevent(t, 2, -1, 1);
                insmodeon();
                owner = first;
              } else if (h == w(t, wtword::clear)) {
                tableevent(t, 1, -3, 1);
                owner = first;
              } else if (h == w(t, wtword::append)) {
                tableevent(t, 8, -1, 1);
                insmodeon();
                owner = first;
              } else if (h == w(t, wtword::prepend)) {
                tableevent(t, 16, -1, 1);
                insmodeon();
                owner = first;
              } else if (h == w(t, wtword::remove)) {
                tableevent(t, 1, -1, 1);
                owner = first;
              }
            }
          } else {
            flags += r == 2 ? weflag::toggleon : weflag::toggleoff;
          }
          const hxint g = w(h, 5);
          if ((flags & (weflag::toggleon | weflag::toggleoff)) != 0 && g > 0) {
            // The tracker changed only the pressed button, so the others of its set are switched
            // off here. Calling wseton on the pressed button would not do it, as it returns early
            // when the state is already set.
            chainof(w(box, 1), [&](hxint c) {
              if (c != h && wkindof(c) == wkind::button && w(c, 5) == g && wgison(w(c, 2)) != 0) {
                std::int64_t s = w(c, 2);
                wgseton(s, false);
                wsetword(c, 2, s);
                if (shown(c)) drawbutton(c, s);
              }
              return false;
            });
          }
          return;
        }
        default:
          return;
      }
    }
    case evcode::middle: {
      if (detail != 1) return;
      hxint box = 0;
      const hxint h = hittest(box);
      if (h == 0) return;
      if (wkindof(h) == wkind::scrollbar) {
        scrollbar(h, box);
        return;
      }
      // The pointer must be over some field, but the event goes to the active one, which may be a
      // different field.
      if (a == 0 || wkindof(h) != wkind::field) return;
      const hxint out = fieldevent(a, code, detail, px, py, ox, oy);
      if (out == 0) return;
      owner = abox;
      item = a;
      if ((out & wfflag::paste) != 0) flags += weflag::paste;
      return;
    }
    case 11:  // the Paste key
      if (detail != 1 || a == 0) return;
      (void)fieldevent(a, code, detail, px, py, ox, oy);
      flags += weflag::paste;
      owner = abox;
      item = a;
      return;
    // Passed on to the active field without any report, so the caller sees nothing.
    case evcode::rightarrow:
    case evcode::leftarrow:
      if (detail == 1 && a != 0) (void)fieldevent(a, code, detail, px, py, ox, oy);
      return;
    case evcode::up:
    case evcode::down: {
      if (detail != 1 || a == 0) return;
      const hxint t = wlisttable(a);
      if (t == 0) return;
      const hxint c = wcellcolumn(a), r = wcellrow(a), first = w(t, wtword::firstcell);
      const bool up = code == evcode::up;
      // At the edge of the visible rows the table is asked to scroll by one line: with 10 visible
      // rows, down in row 10 gives event 128 with 1, and up in row 1 gives -1. The focus stays in
      // the same cell.
      if ((up && r == 1) || (!up && r >= w(t, wtword::visible))) {
        tableevent(t, 128, up ? -1 : 1, 0);
        owner = first;
        item = a;
        flags += weflag::table;
        return;
      }
      // Inside the visible rows the focus moves within the column. Only event 64 is reported and
      // item stays 0.
      const hxint b = wlistcell(a, c, up ? r - 1 : r + 1);
      if (b == 0 || (!up && disabled(b))) return;
      losefocus(a, b);
      wlistcurrent(b);
      owner = first;
      flags += weflag::table;
      tableevent(t, 64, -1, -1);
      return;
    }
    case evcode::pageup:
    case evcode::pagedown: {
      if (detail != 1 || a == 0) return;
      const hxint t = wlisttable(a);
      if (t == 0) return;
      owner = item = w(t, wtword::firstcell);
      const hxint v = w(t, wtword::visible);
      // Asks for a whole page: with 10 visible rows the amount is -10 or 10.
      tableevent(t, 128, code == evcode::pageup ? -v : v, 0);
      flags += weflag::table;
      return;
    }
    case evcode::seltext: {
      if (a == 0) return;
      if (const hxint t = wlisttable(a)) {
        flags += weflag::table + weflag::entered;
        owner = w(t, wtword::firstcell);
        item = a;
        // A list cell is not given the text here; the report carries its column and row, and the
        // caller takes it from there.
        tableevent(t, 2048, wcellcolumn(a), wcellrow(a));
        return;
      }
      const hxint out = fieldevent(a, code, detail, px, py, ox, oy);
      // The text is inserted whether or not it ends a line.
      owner = abox;
      item = a;
      flags += (out & wfflag::enter) != 0 ? weflag::focus : weflag::entered;
      return;
    }
    case evcode::key: {
      if (a == 0) return;
      // Detail 9 moves the focus and is not passed to the field as a character. If there is no
      // next field, nothing is reported.
      if (detail == 9) {
        const hxint n = wnextfield(panel, abox, a);
        if (n == 0) return;
        losefocus(a, n);
        flags += weflag::entered;
        owner = abox;
        item = a;
        return;
      }
      const hxint out = fieldevent(a, code, detail, px, py, ox, oy);
      // Other keys are dealt with inside the field; only an outcome with the enter flag goes on to
      // the report.
      if ((out & wfflag::enter) == 0) return;
      if (const hxint t = wlisttable(a)) {
        flags += weflag::table + weflag::entered;
        owner = w(t, wtword::firstcell);
        item = a;
        // Enter in a list cell leaves the focus where it is and reports column and row with event
        // 32.
        tableevent(t, 32, wcellcolumn(a), wcellrow(a));
        return;
      }
      const hxint n = wnextfield(panel, abox, a);
      if (n != 0) losefocus(a, n);
      // The item reported is the field that was left, whose text is now complete, not the one that
      // gained the focus.
      item = a;
      owner = abox;
      const hxint t = tableof(abox);
      if (t == 0) {
        flags += weflag::entered;
        return;
      }
      flags += weflag::table + weflag::entered;
      const hxint first = w(t, wtword::firstcell);
      // Enter in this field acts like the insert button, but with -2 in detail1 to tell the two
      // apart. Insert mode goes on, and the button is shown lit.
      if (a == w(t, wtword::after)) {
        tableevent(t, 2, -2, 1);
        wsetword(t, wtword::insmode, 1);
        if (w(t, wtword::insmodebtn) != 0) wseton(abox, w(t, wtword::insmodebtn), true);
        if (w(t, wtword::insert) != 0) wseton(abox, w(t, wtword::insert), true);
        owner = first;
      } else if (a == w(t, wtword::from)) {
        // This field alone is no complete request, so the table flag is taken back and a plain
        // entry with the box as owner remains.
        flags -= weflag::table;
      } else if (a == w(t, wtword::to)) {
        // Reported as event 1, like the remove button, with -2 in detail1 in place of -1.
        tableevent(t, 1, -2, 1);
        if (w(t, wtword::remove) != 0) wseton(abox, w(t, wtword::remove), true);
        owner = first;
      } else {
        // The number fields of the table's panel and their events.
        static constexpr hxint fields[4][2] = {
            {wtword::digits, 1024}, {wtword::spotweld, 25}, {wtword::definition, 26}, {wtword::further, 27}};
        // Pairs a word of the table that holds a field's handle with the event that Enter in that
        // field gives.
        for (const auto& [word, event] : fields)
          if (a == w(t, word)) {
            tableevent(t, event, -2, 1);
            owner = first;
          }
      }
      return;
    }
    case evcode::sellost: {
      hxint mbox = 0;
      // Goes to the field that holds the selection, which need not be the active one.
      const hxint m = wmarked(panel, mbox);
      if (m != 0) (void)fieldevent(m, code, detail, px, py, ox, oy);
      return;
    }
    case evcode::redraw:
      wdrawall(panel);
      return;
    default:
      return;
  }
}

}  // namespace hx
