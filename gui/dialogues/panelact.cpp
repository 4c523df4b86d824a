// The Environment window's button actions and the picture keyword of the
// command lines the interface builds.
#include "gui/dialogues/panelact.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "gui/dialogues/envstatus.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/tools/envselect.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/picking.h"
#include "gui/tools/selbitmap.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"

namespace hx {

namespace {

// Panel codes of the groups read here.
namespace pc {
// Translates button codes into command text, picture mode words, view flags or status messages.
// pickaction is the entry: it tries labelword first, then its switch, and the commands go through
// viewline, wordline or regionline, which append a line piece by piece and stop when a checked
// piece is refused. Picked labels pass labelcmdok before they become command text. The projection
// target and the redraw option live in one shared record, the registered tools in another. A group
// of choices is asked for by the code of its first choice, which is why picture and wire are both
// 7.
inline constexpr hxint picture = 7, wire = 7, hide = 8, fill = 9, fast = 10;
inline constexpr hxint tab = 28, tabdisplay = 53, tabpick = 65;
inline constexpr hxint target = 54, tsurface = 54, tcurve = 55, tregion = 56, tpart = 58, tbb = 99;
}  // namespace pc

// The label kinds of the pick-label registry that the actions name.
namespace lk {
// These values are also stored as the kind of the projection target, and projtargettext switches
// on the same numbers, so the two must change together.
inline constexpr hxint surface = 1, patch = 3, curve = 4, point = 9, bb = 13;
}

// A projkind of 0 means that no target is set; projpatch counts only for a surface edge.
struct Panelact {
  hxint projnumber = 0, projpatch = 0, projkind = 0;
  hxint autoredraw = 1;
};
Panelact pa;
// Kept apart from pa so that panelactreset clears the target and the option but leaves the
// registered tools in place.
Paneltools tools;

bool fastnow() { return panelopt(pc::fast) == pc::fast; }

// A line that starts with the view code and ends with the picture keyword.
void viewline(hxint comp, hxint phys, std::string_view words, bool silent) {
  // Each piece is appended only if the one before it was accepted, so a refused view code leaves
  // no stray keyword behind. The keyword goes last because its call is the one that ends the line.
  if (!cmdviewcode(comp, phys, false, false, silent)) return;
  if (!words.empty() && !cmdappend(words, false, false, false)) return;
  (void)cmdpicword(false, true, false);
}

// A command word, then the view code and the picture keyword on its line.
void wordline(std::string_view word, hxint comp, hxint phys) {
  if (cmdappend(word, false, false, true)) viewline(comp, phys, "", false);
}

// A command word, the region selected in the computational window, then the
// view code and the picture keyword, all on one line.
void regionline(std::string_view word, hxint comp, hxint phys) {
  if (!cmdappend(word, false, false, true)) return;
  cmdappendreg(false, false, false);
  viewline(comp, phys, "", false);
}

// "Remove" (61) and "Show Only" (62).
void removeorshow(hxint code) {
  const bool remove = code == 61;
  // A region comes from the computational window and not from a label, so this case is settled
  // before any picked label is looked at.
  if (panelopt(pc::target) == pc::tregion && panelopt(pc::tab) == pc::tabdisplay) {
    regionline(remove ? "RRGI " : "RGI ", 1, 1);
    return;
  }
  const hxint kind = picklabelkind();
  if (kind == 0) {
    pickselshow(code);
    return;
  }
  char buf[16];
  // The string is built from the returned length, so buf needs no terminating zero.
  std::string text(buf, static_cast<std::size_t>(picklabeltext(buf, 16)));
  const char* word = nullptr;
  switch (kind) {
    case lk::surface: word = remove ? "RSD " : "DSD "; break;
    case lk::curve: word = remove ? "RCD " : "DCD "; break;
    case lk::point: word = remove ? "RP " : "DP "; break;
    case lk::bb: word = remove ? "RBB " : "DBB "; break;
    case lk::patch:
      word = remove ? "RSD " : "DSD ";
      // The whole surface of the patch.
      text = text.substr(0, text.find('.'));
      break;
    default:
      putmsgtext(remove ? "Error : Selected object cannot be removed" : "Error : Selected object cannot be isolated");
      return;
  }
  // A label is data (it may come from a file read in); only a number, a
  // surface-patch pair or a plain name may become part of a command.
  if (!labelcmdok(text)) {
    xbell();
    return;
  }
  // The trailing blank keeps the label apart from whatever is appended next.
  wordline(word + text + " ", 0, 1);
}

// The number of a projection target written in a 5-character field with
// its blanks removed.
std::string num5(hxint n) {
  char f[24];
  // The width 5 is a minimum: 42 is written as three blanks and "42" and ends as "42", while a
  // number of more than five digits is kept in full.
  std::snprintf(f, sizeof f, "%5lld", static_cast<long long>(n));
  std::string s(f);
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// The one selected object as a projection target; false, the bell rung and
// the status line saying so, when more than one is selected.
bool projfromselection() {
  // True means only that the caller may go on, not that a target was stored. An empty selection
  // leaves the earlier target as it is.
  if (!selhas(selkind())) return true;
  if (selcount() > 1) {
    xbell();
    const std::string t = "Too Many Selected Objects";
    envstatus(t, static_cast<hxint>(t.size()));
    return false;
  }
  hxint number = selnext(0), patch = 0, kind = 0;
  switch (selkind()) {
    case selobj::curve: kind = lk::curve; break;
    case selobj::surface: kind = lk::surface; break;
    case selobj::bb: kind = lk::bb; break;
    case selobj::edge: {
      // The global patch number as its surface and the patch on it.
      const hxint global = number;
      srfpatchnext(0, number, patch);
      srfpatchnext(global, number, patch);
      if (number == 0) return true;
      kind = lk::patch;
      break;
    }
    default: return true;  // a part is no target
  }
  projtarget(number, patch, kind, 1);
  return true;
}

// "Projection" (81): the picked label's object becomes the target, or with
// no label picked the one selected object.
void projection() {
  // A label of another kind, such as a point, changes no target but still falls through to the
  // status text and the clearing below. With several objects selected the early return keeps both
  // the selection and the error message.
  const hxint kind = picklabelkind();
  if (kind == lk::surface || kind == lk::patch || kind == lk::curve || kind == lk::bb) {
    char buf[16];
    const std::string text(buf, static_cast<std::size_t>(picklabeltext(buf, 16)));
    hxint a = 0, b = 0, c = 0, isname = 0;
    if (parseidxtext(text, a, b, c, isname) > 0) {
      // projtarget takes its arguments by non-const reference, so the constant kind needs a copy.
      // The second number of the label is used for a patch only.
      hxint patch = kind == lk::patch ? b : 0, k = kind;
      projtarget(a, patch, k, 1);
    }
  } else if (kind == 0 && !projfromselection()) {
    return;
  }
  const std::string t = projtargettext();
  envstatus(t, static_cast<hxint>(t.size()));
  unhilitelabel();
  selclear();
}

}  // namespace

std::string picword(hxint picture, bool fast) {
  switch (picture) {
    case pc::wire: return fast ? "ZZZZ " : "POOR ";
    case pc::hide: return fast ? "ZZZ " : "DISP ";
    case pc::fill: return fast ? "ZZZ " : "TVV ";
    default: return "DISP ";
  }
}

bool cmdpicword(bool reset, bool endline, bool silent) {
  return cmdappend(picword(panelopt(pc::picture), fastnow()), reset, endline, silent);
}

bool cmdpicwordwin(hxint window, bool reset, bool endline, bool silent) {
  // Uses the window's own saved picture and fast choice, which may differ from what the panel
  // shows now.
  const Picwinrec& r = picwinrec(window);
  return cmdappend(picword(r.picture, r.fast == pc::fast), reset, endline, silent);
}

bool labelcmdok(std::string_view text) {
  // The limit of 16 matches the buffers that picked labels are read into.
  if (text.empty() || text.size() > 16) return false;
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto digits = [&](std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), digit); };
  if (digits(text)) return true;
  // Once there is a dot, the text must be a pair of numbers: "12.3" passes, while "12.", "a.b" and
  // "1.2.3" fail, the last because "2.3" is not all digits.
  if (const auto dot = text.find('.'); dot != std::string_view::npos)
    return digits(text.substr(0, dot)) && digits(text.substr(dot + 1));
  return std::all_of(text.begin(), text.end(), [](char c) {
    // The cast matters because isalnum is undefined for negative char values. Blanks and line ends
    // are refused, so a name stays one word on its command line.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
  });
}

// pickaction takes a non-empty result as the sign that the code is a label button, so a code given
// a word here never reaches the switch there.
std::string_view labelword(hxint code) {
  switch (code) {
    case 29: return "LABELS OFF ";
    case 30: return "LABELS SD ";
    case 31: return "LABELS SDPT ";
    case 32: return "LABELS SDEDGE ";
    case 33: return "LABELS CRV ";
    case 34: return "LABELS CRVPT ";
    case 36: return "LABELS PARTS ";
    case 37: return "LABELS NODES ";
    case 38: return "LABELS 1D ";
    case 106: return "LABELS 1Q ";
    case 92: return "LABELS 2D ";
    case 93: return "LABELS 2Q ";
    case 94: return "LABELS 3D ";
    case 95: return "LABELS 3Q ";
    case 98: return "LABELS BB ";
    default: return "";
  }
}

void setviewwins(hxint comp, hxint phys) { setbuiltviewtarget(comp, phys); }

hxint intval(hxint n) { return n; }

void projtarget(hxint& number, hxint& patch, hxint& kind, hxint mode) {
  // The references serve both ways: mode 1 reads them, -1 overwrites them and 0 leaves them
  // untouched. Any other mode does nothing.
  if (mode == 1) {
    pa.projnumber = number, pa.projpatch = patch, pa.projkind = kind;
  } else if (mode == 0) {
    pa.projnumber = pa.projpatch = pa.projkind = 0;
  } else if (mode == -1) {
    number = pa.projnumber, patch = pa.projpatch, kind = pa.projkind;
  }
}

std::string projtargettext() {
  switch (pa.projkind) {
    case 1: return "Project to Surface " + num5(pa.projnumber);
    case 4: return "Project to Curve " + num5(pa.projnumber);
    case 3: return "Project to Surface Edge " + num5(pa.projnumber) + "." + num5(pa.projpatch);
    case 13: return "Project to BB Interface " + num5(pa.projnumber);
    default: return "Choose A Surface, Curve, Edge or BB Interface";
  }
}

bool autoredraw() { return pa.autoredraw == 1; }

void autoredrawval(hxint& v) {
  // Since -1 asks for the value, it cannot be stored this way. Other numbers are stored as given,
  // and autoredraw then counts only 1 as on.
  if (v == -1) v = pa.autoredraw;
  else pa.autoredraw = v;
}

void autoredrawset(bool flag) { pa.autoredraw = flag ? 1 : 0; }

void pickaction(hxint code) {
  const bool fast = fastnow();
  if (const std::string_view w = labelword(code); !w.empty()) {
    viewline(0, 1, w, true);
    return;
  }
  switch (code) {
    case 1: viewline(0, 0, "", true); return;
    case 2: viewline(0, 0, "CENTER ", true); return;
    case 3: viewline(0, 0, "REST ", true); return;
    case 4: setviewwins(1, 0); return;
    case 5: setviewwins(0, 1); return;
    case 6: setviewwins(1, 1); return;
    case 7: (void)setpicmode(fast ? "zzzz    " : "poor    "); return;
    // With fast graphics on, the mode word is left alone; the fast form shows only in the keyword
    // that picword gives.
    case 8:
      if (!fast) (void)setpicmode("disp    ");
      return;
    case 9: (void)setpicmode(fast ? "zzz     " : "tvv     "); return;
    // The fast switch names no picture itself, so the current picture choice is applied again in
    // its fast or normal form.
    case 10:
      switch (panelopt(pc::picture)) {
        case pc::wire: (void)setpicmode(fast ? "zzzz    " : "poor    "); break;
        case pc::hide:
          if (!fast) (void)setpicmode("disp    ");
          break;
        case pc::fill: (void)setpicmode(fast ? "zzz     " : "tvv     "); break;
        default: break;
      }
      return;
    case 16:
      if (!cmdappend("DEI ", false, false, false)) return;
      // The region ends the command's line, so the view code and keyword that follow form a second
      // line that draws the result.
      cmdappendreg(false, true, false);
      viewline(1, 1, "", true);
      return;
    case 17:
      // setpaneltools must have registered the tool before this code arrives; paneltoolsmissing is
      // the check for that.
      tools.attach();
      return;
    case 18:
      tools.project();
      return;
    case 19:
      if (!cmdappend("UNDO ", false, true, true)) return;
      viewline(1, 1, "", true);
      return;
    case 20: (void)cmdappend("HISTORY ", false, true, true); return;
    case 21: (void)cmdappend("RESUME ", false, true, false); return;
    case 40: case 41: case 42: case 43: case 44: case 45: case 46: case 47: case 91:
      // The 30 is the length of the text and has to follow any change of wording.
      envstatus("Left Mouse Set to Move Regions", 30);
      return;
    case pc::tsurface: case pc::tcurve: case pc::tregion: case pc::tpart: case pc::tbb: {
      // Choosing a target only changes the status line here, and only while the pick tab is up.
      if (panelopt(pc::tab) != pc::tabpick) return;
      const std::string_view t = code == pc::tcurve ? "Left Mouse Selects Curves"
                                 : code == pc::tbb  ? "Left Mouse Selects Block Boundaries"
                                                    : "Left Mouse Selects Surfaces";
      envstatus(t, static_cast<hxint>(t.size()));
      return;
    }
    case 60:
      if (panelopt(pc::target) == pc::tregion) regionline("ARGI ", 1, 1);
      return;
    case 61: case 62: removeorshow(code); return;
    case 63:
    case 64: {
      const bool all = code == 63;
      switch (panelopt(pc::target)) {
        case pc::tsurface: wordline(all ? "DASD " : "RASD ", 0, 1); break;
        case pc::tcurve: wordline(all ? "DACD " : "RACD ", 0, 1); break;
        case pc::tregion:
          if (all) wordline("DARG ", 1, 1);
          else if (cmdappend("RRGI ;;; ", false, false, true)) (void)cmdpicword(false, true, false);
          break;
        case pc::tpart: wordline(all ? "DAP " : "RAP ", 0, 1); break;
        case pc::tbb: wordline(all ? "DABB" : "RABB ", 0, 1); break;
        default: break;
      }
      return;
    }
    case 81: projection(); return;
    default: return;
  }
}

void setpaneltools(const Paneltools& t) { tools = t; }
void paneltoolsmissing(Hooknames& m) {
  hookneed(m, "panel.attach", tools.attach);
  hookneed(m, "panel.project", tools.project);
}

void panelactreset() { pa = Panelact{}; }

}  // namespace hx
