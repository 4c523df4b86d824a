// The entry editor of a dialogue: see dlgkeys.h.
#include "gui/dialogues/dlgkeys.h"

#include <algorithm>
#include <string>

#include "gui/dialogues/dlgcheck.h"

namespace hx {

namespace {

// Judges the keys typed into a dialogue entry, edits its value and moves the focus on. dlgkey runs
// a character through the checker state in ed.c and hands it to dlgedit when it fits; strings skip
// the checker. That state describes the text before the cursor, so a deletion or a change of focus
// sets ed.editing, and dlgeditfield rebuilds the state from the value before the next character is
// judged. dlgleave has dlgfieldcheck run the rest of the value, then either lets dlgfocus store
// this entry and load the next, or puts the cursor where the value fails.
constexpr hxint oneitemfresh = -250001;  // a one-item entry without records, not given

hxint codeof(const Dialogue& g, const Dlgeditor& ed) { return g.field(ed.e.entry).value; }

// The cursor's position in the value.
hxint cursorpos(const Dlgeditor& ed) { return ed.e.winstart + ed.e.cursor - 1; }

void numreset(Fieldcheck& c) {
  hxint st = 0;
  numfieldkey(c, 0, st, 0);
  c.nummode = true;
}
void numfeed(Fieldcheck& c, std::string_view s) {
  numreset(c);
  hxint st = 0;
  for (const char ch : s) numfieldkey(c, static_cast<unsigned char>(ch), st, 1);
}
// An expression item's characters fed from its first.
void exprfeed(Fieldcheck& c, std::string_view s) {
  c.nummode = false;
  hxint st = 0, len = 0;
  for (std::size_t k = 0; k < s.size(); ++k)
    dlgfieldkey(c, static_cast<unsigned char>(s[k]), k == 0 ? 0 : 1, st, std::string(), len);
}

// Return is tried on a copy, so that asking does not disturb the running check; status 2 counts as
// a number that may end here.
bool numcomplete(const Fieldcheck& c) {
  Fieldcheck copy = c;
  hxint st = 0;
  numfieldkey(copy, 13, st, 1);
  return st == 2;
}

// The result of dlgedit is dropped: whether the key was taken is read from the bell alone. The
// caller's bell is raised here but not cleared.
bool insert(Dialogue& g, Dlgeditor& ed, int key, bool& bell) {
  bool b = false;
  (void)dlgedit(g, ed.c, ed.e, key, b);
  bell = bell || b;
  return !b;
}

// The group that shows field f; 0 for none.
hxint groupof(const Dialogue& g, hxint f) {
  for (hxint k = 1; k <= static_cast<hxint>(g.groups.size()); ++k) {
    const Dgroup& gr = g.groups[static_cast<std::size_t>(k - 1)];
    // Hidden groups and those of literals have last below first and so show no field.
    if (gr.last >= gr.first && f >= gr.first && f <= gr.last) return k;
  }
  return 0;
}

}  // namespace

std::string dlgvaluenow(const Dialogue& g, const Dlgeditor& ed) {
  const Dfield& f = g.field(ed.e.entry);
  if (f.value >= 0) return ed.e.line;
  const hxint r = dlgfirstrec(f.value);
  const std::string old = r > 0 ? dlgchaintext(g, dlgchain(g, r)) : std::string();
  // The edited line replaces positions winstart to winend of the stored text: with "1 2 3 4"
  // stored, a window of 3 to 5 and the line "2 39", the value is "1 " + "2 39" + " 4". An empty
  // window (winend = winstart - 1) inserts the line and drops nothing.
  const std::size_t a = std::min(old.size(), static_cast<std::size_t>(std::max<hxint>(ed.e.winstart - 1, 0)));
  const std::size_t b = std::min(old.size(), static_cast<std::size_t>(std::max<hxint>(ed.e.winend, 0)));
  return old.substr(0, a) + ed.e.line + (b > a ? old.substr(b) : old.substr(a));
}

bool dlgisstring(hxint code) { return code <= -500000; }
bool dlgislist(hxint code) { return code < 0 && code > -250000; }

void dlgeditfield(Dialogue& g, Dlgeditor& ed) {
  ed.editing = 0;
  if (ed.e.entry == 0) return;
  const hxint code = codeof(g, ed);
  ed.c.oneitem = dlgoneitem(code);
  if (dlgisstring(code)) return;
  const std::string v = dlgvaluenow(g, ed);
  const hxint p = std::clamp<hxint>(cursorpos(ed), 1, static_cast<hxint>(v.size()) + 1);
  const std::string before = v.substr(0, static_cast<std::size_t>(p - 1));
  const bool bracket = !v.empty() && (v[0] == '[' || v[0] == '%');
  if (v.empty() || code > 0 || (ed.c.oneitem && !bracket)) {
    ed.itemstart = 1;
    numfeed(ed.c, before);
    return;
  }
  if (ed.c.oneitem) {
    ed.itemstart = 2;
    if (p == 1) {
      // Only a blank is taken before the item.
      ed.c.expr = Exprcheck{};
      ed.c.expr.closed = true;
      ed.c.nummode = false;
      return;
    }
    exprfeed(ed.c, before);
    return;
  }
  // A number list: the item under the cursor begins after the blank before it.
  const std::size_t b = before.rfind(' ');
  // With "12 [a" before the cursor the blank is at index 2, so the item starts at index 3,
  // position 4; its bracket then moves itemstart on to 5.
  const std::size_t start = b == std::string::npos ? 0 : b + 1;
  const std::string item = before.substr(start);
  ed.itemstart = static_cast<hxint>(start) + 1;
  if (item.empty()) {
    numreset(ed.c);
  } else if (item[0] == '[' || item[0] == '%') {
    ed.itemstart += 1;
    exprfeed(ed.c, item);
  } else {
    numfeed(ed.c, item);
  }
}

hxint dlgkey(Dialogue& g, Dlgeditor& ed, int key, bool& bell) {
  bell = false;
  if (ed.e.entry == 0 || ed.e.entry > static_cast<hxint>(g.fields.size())) return dkey::none;
  if (key == 13) return dkey::leave;
  Dfield& f = g.field(ed.e.entry);
  const bool atend = ed.e.cursor > static_cast<hxint>(ed.e.line.size());
  // A string takes its blanks as any other key (a title of several words, a
  // file name with a blank): only Return leaves it.
  if (key == ' ' && dlgisstring(f.value)) {
    if (ed.editing != 0) dlgeditfield(g, ed);
    return insert(g, ed, key, bell) ? dkey::changed : dkey::none;
  }
  if (key == ' ' && ed.c.nummode && f.value < 0) {
    // Strings have returned above, so a code below -250000 is a one-item entry, which a blank at
    // its end closes.
    if (atend && f.value < -250000) return dkey::leave;
    if (dlgoneitem(f.value)) return dkey::none;
    if (ed.editing != 0) dlgeditfield(g, ed);
    const std::string v = dlgvaluenow(g, ed);
    const hxint p = cursorpos(ed);
    // A blank may only end a complete number and not follow another blank. Index p - 2 is the
    // character before the cursor: in "12" with the cursor at 3, index 1, the "2".
    if (!numcomplete(ed.c) || p <= 1 || p - 2 >= static_cast<hxint>(v.size()) ||
        v[static_cast<std::size_t>(p - 2)] == ' ')
      return dkey::none;
    if (!insert(g, ed, ' ', bell)) return dkey::none;
    ed.itemstart = p + 1;
    numreset(ed.c);
    return dkey::changed;
  }
  if (key < 28) {
    if (key != 8 && key != 24) return dkey::none;
    // The checker cannot step back, so it is rebuilt from the shortened value at the next
    // character.
    ed.editing = 1;
    return insert(g, ed, key, bell) ? dkey::changed : dkey::none;
  }
  if (key > 126) return dkey::none;
  if (ed.editing != 0) dlgeditfield(g, ed);
  if (dlgisstring(f.value)) return insert(g, ed, key, bell) ? dkey::changed : dkey::none;
  const hxint p = cursorpos(ed);
  hxint st = 0, len = 0;
  if (ed.c.nummode) {
    numfieldkey(ed.c, key, st, 1);
    if (st == 0) return insert(g, ed, key, bell) ? dkey::changed : dkey::none;
    if (st == 3 || st == 4) {
      if (f.value >= 1) {
        // A plain number keeps its text in the line, an expression in records. The code changes
        // kind while the window becomes empty with no records, so that dlgvaluenow takes the line
        // as the whole value. 250001 / 125000 is 2, even, so the entry still counts as not given.
        f.value = oneitemfresh;
        ed.e.winstart = 1;
        ed.e.winend = 0;
        ed.e.winrec = ed.e.winlast = 0;
        ed.c.oneitem = true;
      }
      dlgfieldkey(ed.c, key, 0, st, std::string(), len);
      ed.c.nummode = false;
      ed.itemstart = p + 1;
      return insert(g, ed, key, bell) ? dkey::changed : dkey::none;
    }
    if (key == ' ' && atend && !ed.c.num.text.empty()) return dkey::leave;
    return dkey::none;
  }
  dlgfieldkey(ed.c, key, 1, st, std::string(), len);
  if (st == 1) return dkey::none;
  if (st == 3) return dkey::leave;
  if (!insert(g, ed, key, bell)) return dkey::none;
  if (st == 2) {
    if (ed.c.oneitem) return dkey::leave;
    if (dlgislist(f.value)) {
      (void)insert(g, ed, ' ', bell);
      numreset(ed.c);
      // A closing character at position 3 is followed by the blank at 4, so the next item starts
      // at 5.
      ed.itemstart = p + 2;
    }
  } else if (ed.c.nummode) {
    ed.itemstart = p + 1;  // a blank ended a parameter item of a list
  }
  return dkey::changed;
}

hxint dlgfieldcheck(Dialogue& g, Dlgeditor& ed) {
  if (ed.e.entry == 0) return 0;
  const Dfield& f = g.field(ed.e.entry);
  if (dlgisstring(f.value) || f.len <= 0) return 0;
  if (ed.editing == 1) dlgeditfield(g, ed);
  const std::string v = dlgvaluenow(g, ed);
  const std::size_t from = static_cast<std::size_t>(std::clamp<hxint>(cursorpos(ed), 1, static_cast<hxint>(v.size()) + 1) - 1);
  // In a list the check stops at the blank that ends the item under the cursor; the items behind
  // it are not looked at.
  std::size_t end = dlgislist(f.value) ? v.find(' ', from) : std::string::npos;
  if (end == std::string::npos) end = v.size();
  // Works on a copy, as the live state must go on describing the text before the cursor.
  Fieldcheck c = ed.c;
  hxint st = 0, len = 0;
  for (std::size_t k = from; k < end; ++k) {
    const int ch = static_cast<unsigned char>(v[k]);
    if (c.nummode) {
      numfieldkey(c, ch, st, 1);
      if (st == 3 || st == 4) {
        dlgfieldkey(c, ch, 0, st, std::string(), len);
        c.nummode = false;
      } else if (st != 0) {
        return static_cast<hxint>(k) + 1;
      }
    } else {
      dlgfieldkey(c, ch, 1, st, std::string(), len);
      if (st == 1) return static_cast<hxint>(k) + 1;
    }
  }
  const bool complete = c.nummode ? numcomplete(c) : c.expr.closed || (c.expr.pctitem && c.expr.inparam);
  if (complete) return 0;
  // Nothing was refused but the item is unfinished: the answer is the position just after it,
  // where typing has to go on.
  return std::min<hxint>(static_cast<hxint>(end) + 1, f.len + 1);
}

hxint dlgnextfield(const Dialogue& g, hxint& group) {
  group = 0;
  const hxint ng = static_cast<hxint>(g.groups.size());
  const hxint nf = static_cast<hxint>(g.fields.size());
  const hxint cur = !g.refocus && g.firstin >= 1 && g.firstin <= nf ? g.firstin : 0;
  const hxint sg = cur != 0 ? std::max<hxint>(groupof(g, cur), 1) : 1;
  const auto wants = [&](hxint f) {
    const Dfield& d = g.field(f);
    return f != cur && d.kind == 0 && d.value != 0 && !dlggiven(d.value);
  };
  // The starting group's fields after the focused one, the other groups in
  // order once around, then the starting group's first fields.
  for (hxint step = 0; step <= ng; ++step) {
    // With three groups and a start in group 2 the steps give 2, 3, 1, 2: the starting group comes
    // up twice, first for the fields behind the focus, last for those before it.
    const hxint k = (sg - 1 + step) % std::max<hxint>(ng, 1) + 1;
    if (k > ng) break;
    const Dgroup& gr = g.groups[static_cast<std::size_t>(k - 1)];
    if (gr.last < gr.first || gr.first < 1) continue;
    hxint a = gr.first, b = std::min(gr.last, nf);
    if (step == 0 && cur != 0) a = cur + 1;
    if (step == ng) b = cur != 0 ? std::min(b, cur - 1) : 0;
    for (hxint f = a; f <= b; ++f) {
      if (wants(f)) {
        group = k;
        return f;
      }
    }
  }
  return 0;
}

bool dlgfocus(Dialogue& g, Dlgeditor& ed, hxint entry, hxint pos) {
  const hxint nf = static_cast<hxint>(g.fields.size());
  if (entry < 1 || entry > nf) return true;
  bool ok = true;
  // The old entry is stored first, since dlgload overwrites the editor state that holds its text.
  // A failed store shows in the result, but the focus moves all the same.
  if (ed.e.entry >= 1 && ed.e.entry <= nf) ok = dlgstore(g, ed.c, ed.e, true) == dstore::stored;
  g.firstin = entry;
  (void)dlgload(g, ed.c, ed.e, entry, pos, true);
  ed.c.oneitem = dlgoneitem(g.field(entry).value);
  ed.editing = 1;
  return ok;
}

hxint dlgleave(Dialogue& g, Dlgeditor& ed, hxint group, hxint entry, hxint pos, bool& bell) {
  bell = false;
  const hxint cur = ed.e.entry;
  if (cur == 0) return 0;
  if (ed.editing == 1) dlgeditfield(g, ed);
  const hxint r = dlgfieldcheck(g, ed);
  if (r == 0) {
    hxint target = entry, tp = pos, tg = group;
    if (group == 0) {
      target = dlgnextfield(g, tg);
      if (target == 0) {
        // Nothing left to fill: the focus rests after this value.
        if (!dlgfocus(g, ed, cur, g.field(cur).len + 1)) bell = true;
        // Makes the next search start from the first group instead of from this field.
        g.refocus = true;
        return 0;
      }
      tp = g.field(target).len + 1;
    }
    g.refocus = false;
    if (!dlgfocus(g, ed, target, tp)) bell = true;
    g.firstgrp = tg;
    return 0;
  }
  // A move within the checked part of the same item is granted although the value fails: with
  // itemstart 4 and r 7, positions 4 to 6 are taken, while 9 or another entry sends the cursor to
  // 7.
  const bool inside = group != 0 && entry == cur && pos >= ed.itemstart && pos <= r - 1;
  if (!dlgfocus(g, ed, cur, inside ? pos : r)) bell = true;
  ed.editing = inside ? 1 : 2;
  return r;
}

}  // namespace hx
