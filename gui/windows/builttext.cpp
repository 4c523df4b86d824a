// Command text built by interface actions: see builttext.h.
#include "gui/windows/builttext.h"

#include <algorithm>
#include <cstring>

#include "gui/dialogues/menudata.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/picviews.h"
#include "gui/tools/compsel.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/linepiece.h"
#include "gui/windows/textwin.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

constexpr char silentmark = '\0';
constexpr char optioncode = '\1';

struct Built {
  std::string text;
  std::size_t readpos = 0;            // the next character to take a line from
  std::size_t start = 0, stop = 0;    // the rest of the line being handed over
  bool silent = false;
  bool fresh = true;                  // nothing of the text taken yet
  hxint comp = -1, phys = -1;         // the view targets of the last option code
};
Built bt;
bool portionheld = false;  // a portioned save holds the text
bool appendtext(std::string_view text, bool reset, bool endline, bool silent);

// The next line of the text into start and stop; false when none is left.
bool builtnext() {
  for (;;) {
    if (bt.readpos >= bt.text.size()) {
      bt.start = bt.stop = 0;
      bt.readpos = bt.text.size();
      return false;
    }
    std::size_t end = bt.text.find('\n', bt.readpos);
    if (end == std::string::npos) end = bt.text.size();
    std::size_t a = bt.readpos;
    bt.silent = a < end && bt.text[a] == silentmark;
    if (bt.silent) ++a;
    bt.readpos = end + 1;
    if (a < end) {
      bt.start = a;
      bt.stop = end;
      return true;
    }
  }
}

// The rest of the current line with its option codes applied and made
// blanks.
std::string linerest() {
  std::string s = bt.text.substr(bt.start, bt.stop - bt.start);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != optioncode) continue;
    const char c = i + 1 < s.size() ? s[i + 1] : ' ';
    const char p = i + 2 < s.size() ? s[i + 2] : ' ';
    if (c == '0' || c == '1') bt.comp = c - '0';
    if (p == '0' || p == '1') {
      bt.phys = p - '0';
    } else if (p >= '2' && p <= '9') {
      // Picture window p - 1 becomes the physical window, its saved view
      // loaded; the physical target is off when it has no window.
      hxint status = 1;
      winviewload(p - '1', status);
      bt.phys = status == 0 ? 1 : 0;
    }
    for (std::size_t k = i; k < i + 3 && k < s.size(); ++k) s[k] = ' ';
    // The code and its characters are applied once.
    for (std::size_t k = bt.start + i; k < bt.start + i + 3 && k < bt.stop; ++k) bt.text[k] = ' ';
  }
  return s;
}

void echo() {
  if (bt.silent) {
    textwinstatus(1);
    return;
  }
  std::string s = bt.text.substr(bt.start, bt.stop - bt.start);
  std::replace(s.begin(), s.end(), optioncode, ' ');
  textwinputv(s, -1, 1);
}

}  // namespace

bool cmdappend(std::string_view text, bool reset, bool endline, bool silent) {
  if (portionheld) {
    xbell();
    return false;
  }
  return appendtext(text, reset, endline, silent);
}

void cmdportionhold(bool on) { portionheld = on; }
bool cmdportionheld() { return portionheld; }

bool cmdappendportion(std::string_view text, bool reset, bool endline, bool silent) {
  // A portion never empties text the reader has not taken yet.
  return appendtext(text, reset && !builtwaiting(), endline, silent);
}

namespace {

bool appendtext(std::string_view text, bool reset, bool endline, bool silent) {
  if (reset) {
    const hxint comp = bt.comp, phys = bt.phys;
    bt = Built{};
    bt.comp = comp;
    bt.phys = phys;
  }
  const bool mark = silent && (bt.text.empty() || bt.text.back() == '\n');
  const std::size_t need = text.size() + (mark ? 1 : 0) + (endline ? 1 : 0);
  if (bt.text.size() + need > builtmax) {
    xbell();
    return false;
  }
  if (mark) bt.text += silentmark;
  bt.text.append(text);
  if (endline) bt.text += '\n';
  setguiresume(resume::built);
  return true;
}

}  // namespace

void cmdappendreg(bool reset, bool endline, bool silent) {
  const std::string t = selregtext(2);
  if (!t.empty()) cmdappend(t, reset, endline, silent);
}

void cmdredraw(hxint comp, hxint phys) {
  const bool fast = fastgraphics() == 10;
  const char* word = nullptr;
  switch (panelopt(7)) {
    case 7: word = fast ? "zzzz" : "poor"; break;
    case 8: word = fast ? "zzz" : "disp"; break;
    case 9: word = fast ? "zzz" : "tvv"; break;
    default: return;
  }
  const hxint phase = guiphasecode();
  const bool compwin = phase == 3 || phase == 5;
  const auto option = [](hxint v) { return v == 0 || v == 1 ? static_cast<char>('0' + v) : ' '; };
  std::string t = {optioncode, compwin ? option(comp) : ' ', option(phys)};
  t += word;
  cmdappend(t, false, true, true);
}

const std::string& builttextnow() { return bt.text; }

bool builtwaiting() { return bt.readpos < bt.text.size() || bt.start < bt.stop; }

void builtline(std::string_view prompt, hxint kind, char* line, hxint& length, hxint& done) {
  std::memset(line, ' ', linelen);
  length = 0;
  done = 0;
  if (bt.fresh) {
    bt.fresh = false;
    if (!builtnext()) return;
    echo();
  }
  for (;;) {
    if (bt.start < bt.stop) {
      const std::string rest = linerest();
      const std::size_t n = linepiece(rest);
      std::memcpy(line, rest.data(), n);
      length = static_cast<hxint>(n);
      bt.start += n;
      done = 1;
      return;
    }
    // The line is used up: the prompt for the next command; in the part
    // phases the view targets read again from the control panel.
    if (!bt.silent) {
      guiprompt(kind, prompt);
    } else {
      // A silent line that printed leaves a fresh line without its prompt:
      // the prompt is written into it again.
      if (eventpending(ifcode::anyoutput) != 0) textwinreprompt(prompt);
      textwinstatus(2);
    }
    if (const hxint phase = guiphasecode(); phase == 3 || phase == 5) viewtargetread();
    if (!builtnext()) return;
    echo();
  }
}

void builtviewtarget(hxint& comp, hxint& phys) {
  comp = bt.comp;
  phys = bt.phys;
}

void viewtargetread() { panelwindows(bt.comp, bt.phys); }

void setbuiltviewtarget(hxint comp, hxint phys) {
  bt.comp = comp;
  bt.phys = phys;
}

void builttextreset() {
  bt = Built{};
  portionheld = false;
}

}  // namespace hx
