// The interface words of the command text window: see ifwords.h.
#include "gui/windows/ifwords.h"

#include <cctype>
#include <fstream>

#include "core/units.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/windows/guiloop.h"
#include "gui/pictures/compwin.h"
#include "gui/windows/helpwin.h"
#include "gui/dialogues/histrebuild.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/menutools.h"
#include "gui/pictures/pictext.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/regionmark.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/windows/textwin.h"
#include "gui/x11/xdisplay.h"
#include "input/xform.h"

namespace hx {

namespace {

constexpr std::size_t recordlen = 50;  // characters of a record of the menu file

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Only the line is folded to lower case, so word must already be given in lower case. It is a
// plain prefix test with no check for a word end: "helpful" passes for "help", and ifwordof then
// reads "FUL" as the name.
bool startsas(std::string_view line, std::string_view word) {
  if (line.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != word[i]) return false;
  return true;
}

// Both scanners return s.size() when they run off the end, so their results can go straight into
// substr and an empty remainder needs no special case.
std::size_t skipblanks(std::string_view s, std::size_t p) {
  while (p < s.size() && s[p] == ' ') ++p;
  return p;
}

std::size_t wordend(std::string_view s, std::size_t p) {
  while (p < s.size() && s[p] != ' ') ++p;
  return p;
}

}  // namespace

Ifword ifwordof(std::string_view line, bool inxform) {
  Ifword r;
  r.rest = std::string(line);
  if (startsas(line, "dial") || startsas(line, "help")) {
    const bool dial = startsas(line, "dial");
    r.word = dial ? 1 : 2;
    std::size_t p = skipblanks(line, 4);
    // While a transformation is read, "help" may stand in front of input that the reader still
    // needs. For "help ; x" the word is ";" and the rest starts at p, giving "; x"; for a
    // transformation word or nothing the rest starts after it. Any other word falls through to the
    // ordinary lookup below.
    if (!dial && inxform) {
      const std::size_t e = wordend(line, p);
      const std::string_view next = line.substr(p, e - p);
      if (next.empty() || next == ";" || isxformword(next)) {
        r.name = "GCT";
        r.rest = std::string(line.substr(next == ";" ? p : e));
        return r;
      }
    }
    if (p == line.size()) {
      if (dial) {
        r.rest.clear();  // "dial" alone: an empty line for the reader
        return r;
      }
      // Starting again at 0 makes the typed word its own name: e becomes 4 and the rest is
      // whatever follows the four letters.
      p = 0;  // "help" alone looks up "HELP"
    }
    const std::size_t e = wordend(line, p);
    // The name is cut to helpkeymax but the rest starts at the word's true end, so the cut
    // characters are not handed to the reader as operands.
    r.name = upper(line.substr(p, std::min(e - p, helpkeymax)));
    r.rest = std::string(line.substr(e));
    return r;
  }
  // The size test has to come before line[2]. "sh ls" gives the shell text "ls"; "sh" and "sh "
  // both give an empty one.
  if (startsas(line, "sh") && (line.size() == 2 || line[2] == ' ')) {
    r.word = 3;
    r.shell = line.size() > 3 ? std::string(line.substr(3)) : std::string();
    r.rest.clear();
  }
  return r;
}

std::string helplookup(std::string_view word, hxint* topic) {
  if (topic != nullptr) *topic = 1;
  for (const std::string& k : helpkeys())
    if (k == word) return k;
  // Set before the search, so topic is 2 even when nothing is found; a caller has to test the
  // returned key, not the topic.
  if (topic != nullptr) *topic = 2;
  bool opened = false;
  std::string t = helpindex(menudatapath(), word, opened);
  if (!opened) termline(" Hexmaker : Error : Permission denied for data files");
  return t;
}

std::string helpindex(const std::string& path, std::string_view word, bool& opened) {
  return helpentryof(path, word, false, opened).topic;
}

Helpentry helpentryof(const std::string& path, std::string_view word, bool exact, bool& opened) {
  std::ifstream f(path, std::ios::binary);
  opened = static_cast<bool>(f);
  // An unusable word returns with opened still true, so helplookup reports only a file that really
  // failed to open.
  if (!opened || word.empty() || word.size() > recordlen - 3) return {};
  std::string rec;
  auto field = [&rec](std::size_t a) {
    std::string t = rec.substr(a, wordend(rec, a) - a);
    while (!t.empty() && (t.back() == '\r' || t.back() == '\n')) t.pop_back();
    return t;
  };
  while (std::getline(f, rec)) {
    if (rec.size() > recordlen) rec.resize(recordlen);
    if (rec.compare(0, 4, "PART") == 0) return {};
    // The size test also guards the compare, which throws when its start position lies past the
    // end of a short record.
    if (rec.size() < 2 + word.size() || rec.compare(2, word.size(), word) != 0) continue;
    const std::size_t colon = rec.find(':', 2);
    // A record that matches the word but has no colon by index 16 ends the whole search; later
    // records are not tried.
    if (colon == std::string::npos || colon > 16) return {};
    // Only blanks may stand between the word and the colon. With the word "GC" and "GCT :" from
    // column 3 on, the first non-blank after the word is the T at index 4 while the colon is at 6,
    // so the record is passed over.
    if (exact && rec.find_first_not_of(' ', 2 + word.size()) != colon) continue;
    Helpentry e;
    e.topic = field(colon + 1);
    // The phases are looked for right behind the topic, so topic has to be filled first. A record
    // without phases gives an empty string.
    e.phases = field(skipblanks(rec, colon + 1 + e.topic.size()));
    return e;
  }
  return {};
}

Histclick histclickof(std::string_view line, hxint col) {
  Histclick h;
  if (line.size() < 7) return h;
  std::size_t word = 0;
  const char* type = nullptr;
  if (line.compare(0, 6, "active") == 0) {
    word = 6;
    type = "decmd ";
  } else if (line.size() >= 12 && line.compare(0, 12, "deactivated ") == 0) {
    // 11 leaves out the blank that the test included, so a click on that blank already counts as
    // after the word.
    word = 11;
    type = "actcmd ";
  } else if (line[0] == 'r' || line[0] == 'p') {
    h.action = 3;
    return h;
  } else {
    return h;
  }
  // The command's number: digits after the word's blanks, ended by a blank.
  std::size_t p = skipblanks(line, word);
  const std::size_t d = p;
  hxint n = 0;
  // At most 18 digits are taken. A longer number leaves a digit at p, fails the blank test below,
  // and the click does nothing.
  for (; p < line.size() && line[p] >= '0' && line[p] <= '9' && p - d < 18; ++p) n = n * 10 + (line[p] - '0');
  if (p == d || p >= line.size() || line[p] != ' ') return h;
  h.number = n;
  // In "active 12 gct" word is 6 and the number 12: a click at column 6 or beyond gives action 1,
  // one at column 3 gives action 2 with the text "decmd 12 ".
  if (col >= static_cast<hxint>(word)) {
    h.action = 1;
  } else {
    h.action = 2;
    h.text = std::string(type) + std::string(line.substr(d, p - d)) + " ";
  }
  return h;
}

void histtoggle(hxint p) {
  hxint col = 0, n = 0;
  const std::string line = textwinlineat(p, col, n);
  const Histclick h = histclickof(line, col);
  switch (h.action) {
    case 1: {
      // The recorded command's text rebuilt and opened in the Dialogue
      // window; the bell when it cannot be.
      hxint state = 0, err = 0, status = 1;
      // status starts at 1, so a failed rebuild, which skips histdialog, still reaches the bell.
      rebuildcmd(h.number, state, err);
      if (err == 0) histdialog(status);
      if (status != 0) beep();
      break;
    }
    case 2:
      for (char c : h.text) (void)textwinkey(static_cast<unsigned char>(c));
      break;
    case 3:
      if (regionparse(line) != 0) {
        beep();
        compwinredraw(2, 0);
        if (const hxint w = winsel(compwinslot); w != 0) picredraw(w);
      }
      break;
    default: break;
  }
}

void dialstart(std::string_view name) {
  // Tool items are tried first; one that runs never touches the Dialogue window or the typing
  // focus set below.
  if (menutoolrun(name, guiphasecode())) return;
  hxint redrawafter = 1, notfound = 0;
  dlgopensaved(name, guiphasecode(), redrawafter, notfound);
  if (notfound != 0) {
    textwinputv("* COMMAND NAME NOT FOUND - CHECK SPELLING", 1, 1);
  } else if (dlgisopen() && !dlgpagenow().on) {
    textwinputv(" The command's description does not read: type the operands into the dialogue, then EXEC", 1, 1);
  }
  // Typing stays here until the pointer enters the Dialogue window.
  setdlginput(false);
}

void helpask(std::string_view name) {
  hxint topic = 0;
  const std::string key = helplookup(name, &topic);
  if (key.empty()) {
    textwinputv("* COMMAND/CATEGORY NOT FOUND", 1, 1);
    return;
  }
  // helpshow receives only the topic number, so the key has to be stored before it is called.
  sethelpkey(topic, key);
  if (winsel(helpwinslot) == 0) {
    // The saved Help frame, its origin moved by half the interface's
    // border width (3 pixels).
    constexpr hxint half = 3 / 2;
    // half is 1 by integer division: x1 and y1 move by one pixel while x2 and y2 stay.
    const Frame& f = winlayoutnow().frames[wframe::help];
    helpwinopen(f.x1 + half, f.x2, f.y1 + half, f.y2, 1);
  }
  hxint empty = 0;
  helpshow(topic, empty);
}

void typedcheck() {
  // The Ifword holds its own strings, so name and shell stay usable after settypedrest replaces
  // the range they were read from. A line without an interface word is left untouched.
  const Ifword w = ifwordof(typedrest(), xformreading());
  switch (w.word) {
    case 1: {
      settypedrest(w.rest);
      // "dial" alone has no name: the range is emptied and no dialogue is started.
      if (!w.name.empty()) dialstart(w.name);
      break;
    }
    case 2: {
      settypedrest(w.rest);
      helpask(w.name);
      break;
    }
    case 3:
      settypedrest("");
      xshellwindow(w.shell.data(), static_cast<hxint>(w.shell.size()));
      break;
    default: break;
  }
}

}  // namespace hx
