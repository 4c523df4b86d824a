// The widget item table: see witems.h.
#include "gui/widgets/witems.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gui/x11/xcolour.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// Keeps every widget as a run of words in one growing array and all widget text in one string
// pool. A handle is the index of an item's word 0; the word before it holds the kind, and word 0
// links to the next item of a chain. wnew creates items and hangs children into the current box,
// the setters fill their words, and boxes are chained into panels by wattach; the rest searches,
// moves and measures along these chains. Setters check the kind first, so a wrong handle mostly
// does nothing. The state sits in the single object tk, which witemsreset replaces.
struct Toolkit {
  bool started = false;
  std::vector<std::int64_t> w = std::vector<std::int64_t>(1, 0);  // words 1 .. (0 unused)
  std::string pool = std::string(1, ' ');                         // positions 1 ..
  hxint next = 1;      // the next free word
  hxint poolnext = 1;  // the next free pool position
  // New children join curbox. prevbox remembers a single earlier box, so wnew(-1) steps back one
  // level and no further.
  hxint curbox = 0, prevbox = 0;
  hxint cw = 0, fh = 0, qh = 0;  // blank width, font height, quarter height
  // The last numbers given out for button groups and for field links; counted apart, so the two
  // never mix.
  hxint groups = 0, links = 0;
  bool margins = false;
  hxint mx = 0, my = 0;  // text-field margins
  bool btnmargins = false;
  hxint bh = 0, bv = 0;  // button margins
  Wmetrics m;
  bool metrics = false;
};
Toolkit tk;

// Words after the kind word, by kind.
hxint sizeof_(hxint kind) {
  // Indexed by kind. A field has 21 words, so its word numbers run from 0 to 20.
  static constexpr hxint sizes[9] = {0, 11, 8, 21, 10, 11, 28, 13, 3};
  return kind >= 1 && kind <= 8 ? sizes[kind] : 0;
}

// The smallest handle is 2: word 0 of the array is unused and word 1 is the kind of the first
// item.
bool valid(hxint h) { return h >= 2 && h < tk.next; }
// A bad handle or index yields a spare word set to 0 on every such access, so reads give 0 and
// writes are lost. The index is checked against the whole array, not the item, so a k beyond an
// item's size reaches the next item. The reference dies when wnew grows the array.
std::int64_t& word(hxint h, hxint k) {
  static std::int64_t spare = 0;
  const hxint p = h + k;
  if (!valid(h) || p < 1 || p >= static_cast<hxint>(tk.w.size())) {
    spare = 0;
    return spare;
  }
  return tk.w[static_cast<std::size_t>(p)];
}

hxint poolput(std::string_view s) {
  const hxint p = tk.poolnext;
  // replace throws when its start lies beyond the end of the string, so the pool is first filled
  // up to p.
  if (static_cast<hxint>(tk.pool.size()) < p) tk.pool.resize(static_cast<std::size_t>(p), ' ');
  tk.pool.replace(static_cast<std::size_t>(p), s.size(), s);
  tk.poolnext = p + static_cast<hxint>(s.size());
  return p;
}

// The table of a cell field, and the box that holds a field's table.
bool iscell(hxint f) { return wkindof(f) == wkind::field && wkindof(word(f, 19)) == wkind::table; }
hxint cellbox(hxint f) { return word(word(f, 19), 7); }

// Every item of a chain that runs through word 0 from h, bounded by the table.
template <class F>
void chain(hxint h, F&& f) {
  // The step count ends the walk even if a chain has been closed into a loop.
  for (hxint steps = 0; h != 0 && valid(h) && steps < tk.next; ++steps) {
    // The link is read before the call, so f may change it.
    const hxint nx = word(h, 0);
    f(h);
    h = nx;
  }
}

// Runs at the first item made, so the font must be loaded by then; sizes are not measured again
// until a reset.
void start() {
  if (tk.started) return;
  tk.started = true;
  tk.cw = xcharwidth(" ");
  tk.fh = xfontheight();
  tk.qh = tk.fh / 4;
  widgetmetrics();
}

void joinbox(hxint h) {
  const hxint b = tk.curbox;
  if (word(b, 1) == 0) {
    word(b, 1) = h;
    return;
  }
  // Appending at the end keeps the children in the order of their creation, which is also the
  // order of the searches.
  hxint last = 0;
  chain(word(b, 1), [&](hxint c) { last = c; });
  word(last, 0) = h;
}

void moveby(hxint h, hxint dx, hxint dy) {
  word(h, 3) += dx;
  word(h, 4) += dy;
}

// A box and the items inside it moved by (dx, dy).
void movebox(hxint b, hxint dx, hxint dy) {
  // Boxes chained after this one stay in place; the move covers this box and its own children.
  moveby(b, dx, dy);
  chain(word(b, 1), [&](hxint c) {
    const hxint k = wkindof(c);
    // Separators are passed over: they hold a direction and an offset, not a position in words 3
    // and 4.
    if (k == wkind::button || k == wkind::field || k == wkind::text || k == wkind::checkbox || k == wkind::scrollbar)
      moveby(c, dx, dy);
  });
}

// The box an item stands for: a box itself, a cell field its table's box.
hxint boxof(hxint h) {
  if (wkindof(h) == wkind::box) return h;
  if (iscell(h)) return cellbox(h);
  return 0;
}

// The shared rules of exclusive and link groups on word k.
void link(hxint a, hxint b, hxint k, hxint& counter) {
  // An item linked with itself gets -1, a mark for standing alone. Otherwise a's group wins, then
  // b's, and failing both a new number is given. If a is in group 2 and b in group 5, b alone
  // changes to 2; the other members of 5 stay there.
  if (a == b) {
    word(a, k) = -1;
  } else if (word(a, k) > 0) {
    word(b, k) = word(a, k);
  } else if (word(b, k) > 0) {
    word(a, k) = word(b, k);
  } else {
    ++counter;
    word(a, k) = word(b, k) = counter;
  }
}

}  // namespace

hxint wword(hxint h, hxint k) { return word(h, k); }
void wsetword(hxint h, hxint k, hxint v) { word(h, k) = v; }
// Gives 0 for a handle outside the table, which matches no kind; this makes the kind tests
// elsewhere double as handle checks.
hxint wkindof(hxint h) { return valid(h) ? tk.w[static_cast<std::size_t>(h - 1)] : 0; }

// The view is cut at the end of the pool and stays valid until the pool grows or its characters
// change.
std::string_view wpooltext(hxint p, hxint n) {
  if (p < 1 || n <= 0 || p >= static_cast<hxint>(tk.pool.size())) return {};
  const auto len = std::min<std::size_t>(static_cast<std::size_t>(n), tk.pool.size() - static_cast<std::size_t>(p));
  return std::string_view(tk.pool).substr(static_cast<std::size_t>(p), len);
}

// Creates an item and returns its handle, or 0 on failure. The codes -1 to -4 create nothing: -1
// goes back to the previous box, and the others return font sizes, which are 0 until the first
// item has been made.
hxint wnew(hxint kind) {
  switch (kind) {
    case -1:
      if (tk.prevbox != 0) tk.curbox = tk.prevbox;
      return 0;
    case -2: return tk.qh;
    case -3: return tk.fh;
    case -4: return tk.cw;
    default: break;
  }
  if (kind < 1 || kind > 8) return 0;
  start();
  const bool child = kind != wkind::box && kind != wkind::table;
  if (child && !valid(tk.curbox)) return 0;  // no child without a box
  const hxint c = tk.next;
  // A scroll bar's handle lies 14 words further on, which leaves words before it that are reached
  // with negative k. Its kind is stored twice: with c 20 the handle is 35 and the kind stands in
  // words 20 and 34.
  const hxint h = kind == wkind::scrollbar ? c + 15 : c + 1;
  // For a field as the first item c is 1, h is 2 and the next free word becomes 23.
  tk.w.resize(static_cast<std::size_t>(h + sizeof_(kind)), 0);
  tk.next = h + sizeof_(kind);
  tk.w[static_cast<std::size_t>(h - 1)] = kind;
  if (kind == wkind::scrollbar) {
    tk.w[static_cast<std::size_t>(c)] = wkind::scrollbar;
    word(h, 1) = h;
  }
  // Font sizes are copied into the item, so the drawing code reads them from there.
  if (kind == wkind::field || kind == wkind::text || kind == wkind::checkbox) {
    word(h, 6) = tk.cw;
    word(h, 7) = tk.fh;
    word(h, 8) = tk.qh;
  }
  if (kind == wkind::box) {
    // The new box becomes the current one, and the children made after it join it.
    tk.prevbox = tk.curbox;
    tk.curbox = h;
  } else if (child) {
    joinbox(h);
  }
  return h;
}

void wsetsep(hxint item, hxint direction, hxint offset) {
  if (wkindof(item) != wkind::separator) return;
  word(item, 1) = direction;
  word(item, 2) = offset;
}

void wsetlabel(hxint button, std::string_view label, hxint extra) {
  // Each call puts the label into new pool room; the room of an earlier label is not used again.
  if (wkindof(button) != wkind::button) return;
  word(button, 1) = poolput(label);
  word(button, 6) = static_cast<hxint>(label.size());
  word(button, 7) = extra;
}

void wsetfield(hxint f, std::string_view label, hxint labelslot, hxint width, std::string_view text, hxint maxlen) {
  if (wkindof(f) != wkind::field) return;
  const hxint m = std::max<hxint>(maxlen, 0);
  // The start text is cut to the same limit that the editing keeps later.
  if (static_cast<hxint>(text.size()) > m) text = text.substr(0, static_cast<std::size_t>(m));
  const hxint w = width < 0 ? -width : width;
  const hxint t = static_cast<hxint>(text.size()), l = static_cast<hxint>(label.size());
  word(f, 5) = w;
  // The end of the text is visible with the cursor after it, as the
  // editing keeps it.
  word(f, 10) = std::max<hxint>(t - w + 2, 1);
  word(f, 12) = t + 1;
  word(f, 13) = m;
  word(f, 14) = l;
  word(f, 9) = t;
  word(f, 15) = labelslot;
  // The sign of width carries the style: positive sets the toggle bit, negative leaves it, and the
  // size is the absolute value.
  if (width > 0) word(f, 2) |= wstate::toggle;
  // Label, text and blank must be stored one right after the other, because the text is found at
  // the label's start plus its length.
  const hxint p = poolput(label);
  poolput(text);
  poolput(" ");
  word(f, 1) = p;
  // The field keeps room for its longest text.
  tk.poolnext = p + l + m + 1;
  // The pool must really reach the reserved end when the start text is shorter than m. A label of
  // 4 and a limit of 20 from position 1 reserve up to 26.
  if (static_cast<hxint>(tk.pool.size()) < tk.poolnext) tk.pool.resize(static_cast<std::size_t>(tk.poolnext), ' ');
}

void wsetcaption(hxint item, std::string_view text, hxint slot) {
  const hxint k = wkindof(item);
  if (k < wkind::button || k > wkind::checkbox) return;
  word(item, 1) = poolput(text);
  word(item, 5) = static_cast<hxint>(text.size());
  word(item, 9) = slot;
}

void wlinkgroup(hxint a, hxint b) {
  if (wkindof(a) != wkind::button || wkindof(b) != wkind::button) return;
  // Both buttons become toggles. The same button given twice becomes a toggle of its own, with -1
  // as its group.
  word(a, 2) |= wstate::toggle;
  word(b, 2) |= wstate::toggle;
  link(a, b, 5, tk.groups);
}

void wlinkfields(hxint a, hxint b) {
  if (wkindof(a) != wkind::field || wkindof(b) != wkind::field) return;
  link(a, b, 18, tk.links);
}

// Appends c's box to the chain that starts at a's box; word 0 links forwards and word 10 back. A
// cell field stands for its table's box. Nothing happens when the box is already the last.
void wattach(hxint a, hxint c) {
  const hxint ba = boxof(a), bc = boxof(c);
  if (ba == 0 || bc == 0) return;
  hxint last = 0;
  chain(ba, [&](hxint b) { last = b; });
  if (last == bc) return;
  word(last, 0) = bc;
  word(bc, 10) = last;
}

void wunlink(hxint box) {
  if (wkindof(box) != wkind::box || word(box, 10) == 0) return;
  // The chain is cut before this box; boxes after it remain linked to it and go along.
  word(word(box, 10), 0) = 0;
  word(box, 10) = 0;
}

// Gives a writable pointer and grows the pool if needed, but reserves nothing: poolnext stays, so
// the range must already belong to the caller's item. The pointer fails once the pool grows again.
char* wpoolchars(hxint p, hxint n) {
  if (p < 1) p = 1;
  const auto need = static_cast<std::size_t>(p + std::max<hxint>(n, 0) + 1);
  if (tk.pool.size() < need) tk.pool.resize(need, ' ');
  return tk.pool.data() + p;
}

void wgetmargins(hxint& mx, hxint& my) {
  mx = tk.mx;
  my = tk.my;
}

void widgetmetrics() {
  if (tk.metrics) return;
  tk.metrics = true;
  tk.m.fonth = xfontheight();
  tk.m.blank = xcharwidth(" ");
  tk.m.descent = xfontdescent();
  tk.m.qoff = tk.m.fonth / 4 - tk.m.descent;
}

const Wmetrics& wmetrics() {
  // Button margins may be set after the font was measured, so they are copied in at every call.
  tk.m.bh = tk.bh;
  tk.m.bv = tk.bv;
  return tk.m;
}

void wfieldmargins(hxint mx, hxint my) {
  // The first call decides for all fields; later ones are ignored until a reset.
  if (tk.margins) return;
  tk.margins = true;
  tk.mx = mx;
  tk.my = my;
}

// The full width with label, and it must match what wfielddraw paints. Without a label, 10 columns
// of 8 pixels and a margin of 3 give 80 + 6 + 4 = 90.
hxint wfieldwidth(hxint f) {
  if (wkindof(f) != wkind::field) return 0;
  const hxint cw = word(f, 6), cols = word(f, 5), l = word(f, 14);
  return l > 0 ? 3 * tk.mx + cw * (l + cols) + 4 : cols * cw + 2 * tk.mx + 4;
}

hxint wfieldheight(hxint f) { return wkindof(f) == wkind::field ? word(f, 7) + 2 * tk.my + 4 : 0; }

// Finds the first active field and its box. From a box, the boxes chained after it are searched
// too; from a cell, just the cells in its table's box. Both results are 0 when none is active.
hxint wactive(hxint item, hxint& box) {
  box = 0;
  hxint from = 0;
  bool cells = false;
  if (wkindof(item) == wkind::box) {
    from = item;
  } else if (iscell(item)) {
    from = cellbox(item);
    cells = true;
  }
  if (from == 0) return 0;
  hxint found = 0;
  auto search = [&](hxint b) {
    chain(word(b, 1), [&](hxint c) {
      if (found == 0 && wkindof(c) == wkind::field && word(c, 11) != 0 && (!cells || iscell(c))) {
        found = c;
        box = b;
      }
    });
  };
  if (cells) search(from);
  else chain(from, [&](hxint b) {
      if (found == 0) search(b);
    });
  return found;
}

void wsetsize(hxint item, hxint w, hxint h) {
  const hxint b = boxof(item);
  if (b == 0) return;
  word(b, 5) = w;
  word(b, 6) = h;
}

void wgetxy(hxint item, hxint& x, hxint& y) {
  const hxint k = wkindof(item);
  // Kinds without a position leave x and y untouched, so callers should set them beforehand.
  if (k < 1 || k > 7 || k == wkind::table) return;
  const hxint h = iscell(item) ? cellbox(item) : item;
  x = word(h, 3);
  y = word(h, 4);
}

void wsetpos(hxint item, hxint x, hxint y) {
  const hxint k = wkindof(item);
  if (k < 1 || k > 7 || k == wkind::table) return;
  const hxint b = boxof(item);
  if (b != 0) {
    // A box takes its children along by the difference: from x 10 to x 15 everything inside moves
    // by 5. For a cell field this moves the whole box of its table.
    movebox(b, x - word(b, 3), y - word(b, 4));
    return;
  }
  word(item, 3) = x;
  word(item, 4) = y;
}

void wgetsize(hxint item, hxint& w, hxint& h) {
  switch (wkindof(item)) {
    case wkind::box:
    case wkind::scrollbar:
      w = word(item, 5);
      h = word(item, 6);
      break;
    case wkind::button: {
      // The label's length plus the extra characters of wsetlabel; a button with neither has width
      // 0.
      const hxint n = word(item, 6) + word(item, 7);
      w = n == 0 ? 0 : wgbtnwidth(n);
      h = wgbtnheight();
      break;
    }
    case wkind::field:
      // A cell field answers with the size of its table's box, not its own.
      if (iscell(item)) {
        w = word(cellbox(item), 5);
        h = word(cellbox(item), 6);
      } else {
        w = wfieldwidth(item);
        h = wfieldheight(item);
      }
      break;
    case wkind::text:
      w = word(item, 5) * word(item, 6);
      h = word(item, 7);
      break;
    case wkind::checkbox:
      w = word(item, 5) * word(item, 6) + 28;
      h = std::max<hxint>(20, word(item, 7));
      break;
    default: break;
  }
}

void wsetstyle(hxint box, hxint textslot, hxint fillslot, bool frame, bool sunken, bool fill, bool alternate) {
  if (wkindof(box) != wkind::box) return;
  word(box, 9) = textslot;
  std::int64_t s = word(box, 8);
  const std::pair<std::int64_t, bool> bits[4] = {{1, frame}, {2, sunken}, {4, fill}, {8, alternate}};
  for (const auto& [bit, on] : bits) s = on ? (s | bit) : (s & ~bit);
  // The fill slot goes into bits 16 to 23: slot 3 adds 0x030000, and a negative slot is marked by
  // 0xff.
  s |= fillslot < 0 ? 0xff0000 : (fillslot & 0xff) << 16;
  word(box, 8) = s;
}

void wfieldbox(hxint f, hxint textslot, hxint fillslot, hxint margin, bool alternate) {
  if (!iscell(f)) return;
  const hxint b = cellbox(f);
  // Room for the margin and a border of 2 on both sides: a margin of 3 makes the box 10 larger,
  // and its items move in by 5. A second call would add this again.
  word(b, 5) += 2 * margin + 4;
  word(b, 6) += 2 * margin + 4;
  chain(word(b, 1), [&](hxint c) {
    const hxint k = wkindof(c);
    if (k == wkind::button || k == wkind::field || k == wkind::text || k == wkind::checkbox || k == wkind::scrollbar)
      moveby(c, margin + 2, margin + 2);
  });
  wsetstyle(b, textslot, fillslot, true, true, true, alternate);
}

// Sets the words without drawing, so it belongs before the panel is drawn.
void wpreselect(hxint item) {
  const hxint k = wkindof(item);
  if (k == wkind::button || k == wkind::checkbox) word(item, 2) |= wstate::on;
  else if (k == wkind::field) word(item, 11) = 1;
}

// For a check box or a lone toggle, the item if on, else 0. For a grouped button, the group's
// button that is on, searched in this one box, or 0. Anything else gives -1.
hxint wgetsel(hxint box, hxint item) {
  const hxint k = wkindof(item);
  const bool on = (word(item, 2) & wstate::on) != 0;
  if (k == wkind::checkbox || (k == wkind::button && word(item, 5) == -1)) return on ? item : 0;
  if (k != wkind::button) return -1;
  const hxint g = word(item, 5);
  if (g == 0) return -1;
  if (on) return item;
  hxint found = 0;
  chain(word(box, 1), [&](hxint c) {
    if (found == 0 && wkindof(c) == wkind::button && word(c, 5) == g && (word(c, 2) & wstate::on) != 0) found = c;
  });
  return found;
}

hxint wisshown(hxint item) { return wgshown(word(item, 2)); }
hxint wisdisabled(hxint item) { return wgdisabled(word(item, 2)); }
hxint wison(hxint item) { return wgison(word(item, 2)); }

hxint wfieldtext(hxint f, char* buf, hxint n) {
  if (wkindof(f) != wkind::field) return -1;
  const hxint t = word(f, 9);
  const hxint c = std::clamp<hxint>(std::min(n, t), 0, t);
  const std::string_view s = wpooltext(word(f, 1) + word(f, 14), c);
  for (std::size_t k = 0; k < s.size(); ++k) buf[k] = s[k];
  // The end mark is written when there is room for it: "12.5" with n 4 fills the buffer without
  // one, with n 5 it is added.
  if (static_cast<hxint>(s.size()) < n) buf[s.size()] = '\0';
  return static_cast<hxint>(s.size());
}

void wcolour(hxint slot) {
  static constexpr hxint colours[11] = {7, 4, 8, 13, 5, 1, 2, 3, 6, 9, 10};
  // A slot outside 0 to 10 leaves the current colour as it is.
  if (slot >= 0 && slot <= 10) xcolour(colours[slot]);
}

void wring(hxint x0, hxint y0, hxint x1, hxint y1, hxint topleft, hxint bottomright) {
  wcolour(topleft);
  xpixelline({{x0, y0}, {x0, y1}, {x1, y1}});
  wcolour(bottomright);
  xpixelline({{x0, y0}, {x1, y0}, {x1, y1}});
}

// Yes is -1 in these tests, not 1, so callers compare with 0.
hxint wgshown(std::int64_t s) { return (s & wstate::hidden) == 0 ? -1 : 0; }
hxint wgison(std::int64_t s) { return (s & wstate::on) != 0 ? -1 : 0; }
hxint wgdisabled(std::int64_t s) { return (s & wstate::disabled) != 0 ? -1 : 0; }
void wgseton(std::int64_t& s, bool flag) { s = flag ? (s | wstate::on) : (s & ~wstate::on); }
bool wgsetdisabled(std::int64_t& s, bool flag) {
  s = flag ? (s | wstate::disabled) : (s & ~wstate::disabled);
  return flag;
}
void wgsethidden(std::int64_t& s, bool flag) { s = flag ? (s | wstate::hidden) : (s & ~wstate::hidden); }
// Plain is the opposite of the toggle bit, so true clears it.
void wgsetplain(std::int64_t& s, bool flag) { s = flag ? (s & ~wstate::toggle) : (s | wstate::toggle); }

void wgbtnmargins(hxint h, hxint v) {
  // The first call wins, so margins set before wgscreenmargins stay in force.
  if (tk.btnmargins) return;
  tk.btnmargins = true;
  tk.bh = h;
  tk.bv = v;
}
void wgscreenmargins(hxint screenw) {
  // Wider screens get wider buttons: a width of 800 gives margins 1 and 1, 1024 gives 5 and 2, and
  // 1025 gives 5 and 4.
  if (screenw < 641) wgbtnmargins(1, 0);
  else if (screenw < 901) wgbtnmargins(1, 1);
  else if (screenw < 1025) wgbtnmargins(5, 2);
  else wgbtnmargins(5, 4);
}
// With 6 characters of 8 pixels and a margin of 5 this is 48 + 10 + 4 = 62.
hxint wgbtnwidth(hxint n) { return n * tk.cw + 2 * tk.bh + 4; }
hxint wgbtnheight() { return tk.fh + 2 * tk.bv + 4; }

// Every handle and pool view becomes invalid; the once-only marks are cleared as well, so font
// sizes and margins can be set anew.
void witemsreset() { tk = Toolkit{}; }

}  // namespace hx
