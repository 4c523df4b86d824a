// The Dialogue window's page of entries: see dlgpage.h.
#include "gui/dialogues/dlgpage.h"

#include <algorithm>
#include <vector>

#include "gui/dialogues/dlgcheck.h"
#include "gui/dialogues/dlgmatch.h"
#include "gui/dialogues/dlgparse.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/dialogues/dlgsubopt.h"
#include "gui/dialogues/stowfiles.h"
#include "gui/tools/compsel.h"
#include "gui/windows/builttext.h"
#include "gui/windows/linepiece.h"
#include "gui/windows/textwin.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr std::size_t descrecord = 52;  // characters of a record of a dialogue data file

Dlgpage pg;

hxint nfields() { return static_cast<hxint>(pg.g.fields.size()); }

// The focus given to the first entry that wants a value, when one does.
void firstfocus() {
  pg.g.refocus = true;
  hxint group = 0;
  const hxint n = dlgnextfield(pg.g, group);
  if (n == 0) return;
  (void)dlgfocus(pg.g, pg.ed, n, pg.g.field(n).len + 1);
  pg.g.refocus = false;
  pg.g.firstgrp = group;
}

bool exclusive(hxint kind) { return kind == dlistkind::exclone || kind == dlistkind::exclnone; }

}  // namespace

const Dlgpage& dlgpagenow() { return pg; }

hxint dlgpagebuild(std::string_view filetext, std::string_view text, hxint cols, hxint outcode) {
  pg = Dlgpage{};
  const std::vector<std::string> lines = dlgsection(filetext, descrecord);
  // The name alone: the description as it stands; a command's text: the
  // description with its choices and values.
  const std::size_t a = text.find_first_not_of(" \n"), b = text.find_last_not_of(" \n");
  const bool fresh = a == std::string_view::npos || text.substr(a, b - a + 1).find_first_of(" \n") == std::string_view::npos;
  Ddesc desc;
  if (fresh) {
    desc = dlgparse(lines, dlgupper(a == std::string_view::npos ? text : text.substr(a, b - a + 1)), outcode);
    if (desc.status != dparse::complete) return dpage::nodesc;
  } else {
    Dmatched m = dlgmatch(lines, text);
    if (m.status == dmatch::nofit || m.status == dmatch::noword) return dpage::nofit;
    if (m.status != dparse::complete) return dpage::nodesc;
    desc = std::move(m.desc);
  }
  Dialogue g;
  const hxint st = dlgbuild(desc, std::max<hxint>(cols, 1), g);
  if (st == dbuild::overflow) {
    textwinputv(dlgoverflowtext, 1, 1);
    return dpage::refused;
  }
  if (st != dbuild::built) {
    textwinputv(" The dialogue does not fit its text or fields", 1, 1);
    return dpage::refused;
  }
  pg.g = std::move(g);
  pg.filetext = std::string(filetext);
  pg.on = true;
  firstfocus();
  return dpage::built;
}

void dlgpageoff() { pg = Dlgpage{}; }

hxint dlgpagerows() {
  if (!pg.on) return 0;
  return dlgrowsend(pg.g) / std::max<hxint>(pg.g.cols, 1);
}

std::string dlgpagevalue(hxint field) {
  if (!pg.on || field < 1 || field > nfields()) return {};
  if (field == pg.ed.e.entry) return dlgvaluenow(pg.g, pg.ed);
  return dlgvalue(pg.g, field);
}

hxint dlgpagecursor(bool& error) {
  error = false;
  if (!pg.on || pg.ed.e.entry == 0) return -1;
  error = pg.ed.editing == 2;
  return dlgrow(pg.g, pg.ed.e.entry, 0).value + pg.ed.e.winstart + pg.ed.e.cursor - 2;
}

void dlgpagestow(std::string& label, hxint& status) {
  if (!pg.on) {
    status = stowed::unfit;
    return;
  }
  // The editor's ten words in the order the stow block keeps them: line
  // length, the page place of the focused value, cursor, window start and
  // end, its first and last record, a reserved word, numeric mode, the
  // start of the item being typed.
  const Dlgedit& e = pg.ed.e;
  const hxint place = e.entry != 0 ? dlgrow(pg.g, e.entry, 0).value : 0;
  Stowedit w;
  w.words = {static_cast<hxint>(e.line.size()), place, e.cursor, e.winstart, e.winend, e.winrec, e.winlast, 0,
             pg.ed.c.nummode ? 1 : 0, pg.ed.itemstart};
  w.line = e.line;
  dlgstow(pg.g, pg.ed.c, w, label, status);
}

std::string dlgpagecmdname() {
  if (!pg.on) return {};
  const std::string& c = pg.g.cmd;
  return c.substr(0, c.find(' '));
}

bool dlgpagepress(hxint p, bool& bell) {
  bell = false;
  if (!pg.on) return false;
  pg.sel = Dlgpagesel{};
  const Dlgpress at = dlgpressat(pg.g, p);
  if (at.kind == 1) {
    const Dfield& f = pg.g.field(at.field);
    const bool excl = exclusive(f.kind);
    const hxint mode = f.len >= 1 ? (excl ? 3 : 2) : (excl ? 1 : 0);
    if (!dlgoption(pg.g, at.field, at.group, mode)) {
      // The item's suboptions are brought in, then shown.
      if (!dlgsubopts(pg.g, pg.filetext, at.field, at.group) || !dlgoption(pg.g, at.field, at.group, mode)) bell = true;
    }
    // The focused entry may lie in a group that was hidden.
    if (pg.ed.e.entry != 0 && dlgrow(pg.g, pg.ed.e.entry, 0).group == 0) {
      (void)dlgstore(pg.g, pg.ed.c, pg.ed.e, true);
      pg.ed = Dlgeditor{};
      firstfocus();
    }
    return true;
  }
  if (at.kind == 2 || at.kind == 3) {
    if (pg.ed.e.entry == 0) {
      if (!dlgfocus(pg.g, pg.ed, at.field, at.ch)) bell = true;
      pg.g.refocus = false;
    } else {
      bool b = false;
      (void)dlgleave(pg.g, pg.ed, at.group, at.field, at.ch, b);
      bell = b;
    }
    // A selection begins where the entry took the focus.
    if (pg.ed.e.entry == at.field) dlgpageanchor(pg.ed.e.winstart + pg.ed.e.cursor - 1);
    return true;
  }
  return false;
}

bool dlgpagekey(int key, bool& bell) {
  bell = false;
  // Keys go to an entry with the focus whose group is shown.
  if (!pg.on || pg.ed.e.entry == 0 || pg.g.refocus || dlgrow(pg.g, pg.ed.e.entry, 0).group == 0) return false;
  const hxint r = dlgkey(pg.g, pg.ed, key, bell);
  if (r == dkey::leave) {
    bool b = false;
    (void)dlgleave(pg.g, pg.ed, 0, 0, 0, b);
    bell = bell || b;
    return true;
  }
  return r == dkey::changed || bell;
}

bool dlgpageexec(std::string& cmd, bool& bell, std::string_view redraw) {
  bell = false;
  cmd.clear();
  if (!pg.on) return false;
  if (pg.ed.e.entry != 0) {
    const hxint cur = pg.ed.e.entry;
    if (pg.ed.editing == 1) dlgeditfield(pg.g, pg.ed);
    const hxint r = dlgfieldcheck(pg.g, pg.ed);
    if (r != 0) {
      // A bad value: the cursor on it, nothing handed over.
      (void)dlgfocus(pg.g, pg.ed, cur, r);
      pg.ed.editing = 2;
      bell = true;
      return false;
    }
    // The value stored, so that the check sees it.
    const hxint at = pg.ed.e.winstart + pg.ed.e.cursor - 1;
    if (!dlgfocus(pg.g, pg.ed, cur, at)) {
      bell = true;
      return false;
    }
  }
  hxint field = 0, group = 0;
  if (dlgcheck(pg.g, field, group)) {
    bell = true;
    if (pg.g.field(field).kind == 0 && field != pg.ed.e.entry) {
      (void)dlgfocus(pg.g, pg.ed, field, pg.g.field(field).len + 1);
      pg.g.refocus = false;
      pg.g.firstgrp = group;
    }
    return false;
  }
  std::string text = dlgcmdtext(pg.g, 0, "", redraw);
  // A text the command buffer cannot hold whole, or a word longer than a
  // command line, would reach the reader cut: nothing is handed over.
  std::size_t word = 0, longest = 0;
  for (const char ch : text) {
    word = ch == ' ' || ch == '\n' ? 0 : word + 1;
    longest = std::max(longest, word);
  }
  if (text.size() > builtmax || longest > piecemax) {
    bell = true;
    return false;
  }
  cmd = std::move(text);
  return true;
}

void dlgpageanchor(hxint ch) {
  pg.sel = Dlgpagesel{};
  const hxint f = pg.ed.e.entry;
  if (!pg.on || f == 0) return;
  const Dlgrowat at = dlgrow(pg.g, f, 0);
  if (at.group == 0) return;
  pg.sel = Dlgpagesel{at.group, f, std::max<hxint>(ch, 1), at.value, at.group, f, std::max<hxint>(ch, 1)};
}

bool dlgpageselect(hxint p) {
  Dlgpagesel& s = pg.sel;
  if (!pg.on || s.grp == 0 || p < s.base) return false;
  const Dlgpagesel was = s;
  const hxint len = pg.g.field(s.fld).len;
  if (p <= s.base + len) {
    s.endgrp = s.grp;
    s.endfld = s.fld;
    s.endchr = std::clamp<hxint>(p - s.base + 1, s.chr, len + 1);
  } else {
    // The first field after the anchor, in layout order, whose value (or,
    // without one, its text) reaches the pointer; the last one when none.
    bool after = false;
    hxint end = s.fld;
    for (const Dlgpiece& pc : dlgpieces(pg.g)) {
      const Dfield& f = pg.g.field(pc.field);
      if (pc.kind == dpiece::value && pc.field == s.fld) {
        after = true;
        continue;
      }
      if (!after) continue;
      if (pc.kind == dpiece::value) {
        end = pc.field;
        if (pc.pos + f.len > p) break;
      } else if (pc.kind == dpiece::text && f.value == 0 && pc.pos + static_cast<hxint>(pc.text.size()) > p) {
        break;
      }
    }
    s.endfld = end;
    s.endgrp = dlgrow(pg.g, end, 0).group;
    s.endchr = end == s.fld ? len + 1 : pg.g.field(end).len;
  }
  return s.endfld != was.endfld || s.endchr != was.endchr;
}

void dlgpageunselect() { pg.sel = Dlgpagesel{}; }

namespace {

// The fields with values the selection takes whole, in layout order.
std::vector<hxint> selwhole() {
  std::vector<hxint> out;
  const Dlgpagesel& s = pg.sel;
  if (s.grp == 0 || s.endfld == s.fld) return out;
  bool after = false;
  for (const Dlgpiece& pc : dlgpieces(pg.g)) {
    if (pc.kind != dpiece::value) continue;
    if (pc.field == s.fld) {
      after = true;
      continue;
    }
    if (!after) continue;
    out.push_back(pc.field);
    if (pc.field == s.endfld) break;
  }
  return out;
}

// The anchor field's selected characters: from the anchor up to before to.
hxint selto() {
  const Dlgpagesel& s = pg.sel;
  return s.endfld == s.fld ? s.endchr : pg.g.field(s.fld).len + 1;
}

}  // namespace

bool dlgpageselected(hxint field, hxint ch) {
  const Dlgpagesel& s = pg.sel;
  if (!pg.on || s.grp == 0) return false;
  if (field == s.fld) return ch >= s.chr && ch < selto();
  if (ch < 1 || ch > pg.g.field(field).len) return false;
  const std::vector<hxint> whole = selwhole();
  return std::find(whole.begin(), whole.end(), field) != whole.end();
}

std::string dlgpageseltext() {
  const Dlgpagesel& s = pg.sel;
  if (!pg.on || s.grp == 0) return {};
  const std::string v = dlgpagevalue(s.fld);
  const std::size_t a = static_cast<std::size_t>(std::max<hxint>(s.chr - 1, 0));
  const std::size_t b = static_cast<std::size_t>(std::max<hxint>(selto() - 1, 0));
  std::string out = a < b && a < v.size() ? v.substr(a, b - a) : std::string();
  for (const hxint f : selwhole()) {
    if (pg.g.field(f).len <= 0) continue;
    if (!out.empty()) out += ' ';
    out += dlgpagevalue(f);
  }
  return out;
}

void dlgclearvalue(Dialogue& g, hxint field) {
  Dfield& f = g.field(field);
  if (f.value == 0 || f.len == 0) return;
  if (const hxint r = dlgfirstrec(f.value); r >= 1 && r <= static_cast<hxint>(g.vrecs.size()))
    g.vrecs[static_cast<std::size_t>(r - 1)].used = 0;
  if (dlggiven(f.value)) f.value += f.value > 0 ? -dvalue::intext : dvalue::intext;
  f.len = 0;
}

bool dlgpagecut(bool& bell) {
  bell = false;
  const Dlgpagesel s = pg.sel;
  if (!pg.on || s.grp == 0) return false;
  const hxint n = selto() - s.chr;
  const std::vector<hxint> whole = selwhole();
  pg.sel = Dlgpagesel{};
  if (n > 0 && pg.ed.e.entry == s.fld) {
    // The characters taken out one by one under the cursor, as Control-X.
    if (!dlgfocus(pg.g, pg.ed, s.fld, s.chr)) bell = true;
    for (hxint k = 0; k < n; ++k) {
      bool b = false;
      (void)dlgkey(pg.g, pg.ed, 24, b);
      bell = bell || b;
    }
  }
  for (const hxint f : whole)
    if (f != pg.ed.e.entry) dlgclearvalue(pg.g, f);
  return true;
}

bool dlgsetvalue(Dialogue& g, Dlgeditor& ed, std::string_view text, hxint field) {
  if (field < 1 || field > static_cast<hxint>(g.fields.size()) || g.field(field).value == 0) return false;
  const bool focused = ed.e.entry == field;
  // The whole value replaced through the edit line's own write-back.
  Fieldcheck c;
  Dlgedit e;
  (void)dlgload(g, c, e, field, 1, true);
  e.line = std::string(text);
  e.winstart = 1;
  e.winend = g.field(field).len;
  e.cursor = static_cast<hxint>(e.line.size()) + 1;
  c.num.text = e.line;
  if (dlgstore(g, c, e, true) != dstore::stored) return false;
  g.field(field).len = static_cast<hxint>(text.size());
  if (focused) {
    (void)dlgload(g, ed.c, ed.e, field, g.field(field).len + 1, true);
    ed.editing = 1;
  }
  return true;
}

namespace {

// A direction's progression text: its runs and lines, groups separated by
// "0"; one blank for a direction of one index line, nothing for one with
// nothing selected.
std::string progtext(int d) {
  const hxint n = compsel.n[d];
  if (n <= 1) return " ";
  bool any = false;
  for (hxint p = 1; p <= n; ++p) any = any || compsel.line[d][p] != 0 || (p < n && compsel.span[d][p] != 0);
  if (!any) return {};
  std::string t;
  for (const hxint v : progencode(n, compsel.line[d], compsel.span[d])) {
    if (!t.empty()) t += ' ';
    t += std::to_string(v);
  }
  return t;
}

}  // namespace

hxint dlgfillindex(hxint phase) {
  Dialogue& g = pg.g;
  if (!pg.on || (g.fld1 == 0 && g.fld2 == 0) || phase == 2 || phase == 4) return 1;
  bool ok = true;
  if (g.fld2 > 0) {
    const std::string region = selregion(false);
    std::vector<std::string> bounds;
    for (std::size_t a = region.find_first_not_of(' '); a != std::string::npos; a = region.find_first_not_of(' ', a)) {
      const std::size_t b = std::min(region.find(' ', a), region.size());
      bounds.push_back(region.substr(a, b - a));
      a = b;
    }
    if (bounds.size() != 6) return 1;
    const bool vertex = g.fldmode != 0;
    if (vertex && !std::equal(bounds.begin(), bounds.begin() + 3, bounds.begin() + 3)) {
      putmsgtext(" warning - not a vertex. Select a vertex first.");
      textwinsetln(" ");
      return 2;
    }
    hxint f = g.fld2;
    const hxint nf = static_cast<hxint>(g.fields.size()), ng = static_cast<hxint>(g.groups.size());
    const hxint focus = pg.ed.e.entry;
    auto holds = [focus](hxint place) { return place != 0 && focus >= place && focus <= place + 2; };
    if (g.fldmode == 1 && !holds(f)) return 0;
    if (g.fldmode == 2 && focus > f + 2 && ng > 0) f = g.groups.back().first;
    if (g.fldmode == 3) {
      if (holds(g.vtxplace[0])) f = g.vtxplace[0];
      else if (holds(g.vtxplace[1])) f = g.vtxplace[1];
      else return 0;
    }
    // A further region of a "2a" entity once the one before is given and
    // its item chosen: the first fields of groups 6, 10, 14 ...
    for (hxint grp = 6; g.fld2a && grp <= ng && f + 6 <= nf; grp += 4) {
      bool given = true;
      for (hxint q = f; q < f + 6; ++q) given = given && g.field(q).value > 1 && dlggiven(g.field(q).value);
      if (!given || g.field(f + 6).kind == 0 || g.field(f + 6).len != 1) break;
      f = g.groups[static_cast<std::size_t>(grp - 1)].first;
    }
    const hxint count = vertex ? 3 : 6;
    if (f < 1 || f + count - 1 > nf) return 1;
    for (hxint q = 0; q < count; ++q) ok = dlgsetvalue(g, pg.ed, bounds[static_cast<std::size_t>(q)], f + q) && ok;
  } else {
    if (g.fld1 + 2 > static_cast<hxint>(g.fields.size())) return 1;
    for (int d = 0; d < 3; ++d) ok = dlgsetvalue(g, pg.ed, progtext(d), g.fld1 + d) && ok;
  }
  // The focus on to the next entry that wants a value.
  if (pg.ed.e.entry != 0 && dlggiven(g.field(pg.ed.e.entry).value)) {
    bool b = false;
    (void)dlgleave(g, pg.ed, 0, 0, 0, b);
  }
  return ok ? 0 : 1;
}

void dlgpagereset() { pg = Dlgpage{}; }

}  // namespace hx
