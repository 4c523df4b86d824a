// The Dialogue window's page of entries: see dlgpage.h.
#include "gui/dialogues/dlgpage.h"

#include <algorithm>
#include <vector>

#include "gui/dialogues/dlgcheck.h"
#include "gui/dialogues/dlgmatch.h"
#include "gui/dialogues/dlgparse.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/dialogues/dlgsubopt.h"
#include "gui/windows/builttext.h"
#include "gui/windows/linepiece.h"
#include "gui/windows/textwin.h"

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

bool dlgpagepress(hxint p, bool& bell) {
  bell = false;
  if (!pg.on) return false;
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
      return true;
    }
    bool b = false;
    (void)dlgleave(pg.g, pg.ed, at.group, at.field, at.ch, b);
    bell = b;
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

bool dlgpageexec(std::string& cmd, bool& bell) {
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
  std::string text = dlgcmdtext(pg.g, 0, "", "");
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

void dlgpagereset() { pg = Dlgpage{}; }

}  // namespace hx
