// The tool items of the menus: see menutools.h.
#include "gui/dialogues/menutools.h"

#include <cctype>

#include "gui/tools/toolwins.h"
#include "gui/windows/textwin.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"
#include "part/histtable.h"

namespace hx {

namespace {
// Decides what happens when a menu item that stands for a tool is run. menutoolrun finds the name
// in a fixed table, checks the phase, reports open list windows, and then hands the word to the
// registered opener. When the item is refused or the opener does not open it, the answer text is
// printed, or the history table is shown where that text is empty. The opener is the one piece of
// state kept here.
constexpr std::string_view notnow = "*Command not available in this phase";
constexpr std::string_view mergeonly = "*This command available in merge phase";
constexpr std::string_view partonly = "*This command available in part phase";

// Words must be in capitals, since menutool upper-cases only the name asked for. An empty window
// name is what sends an item to the history table, and rows without a list tool skip the busy
// check.
constexpr Menutool tools[] = {
    {"LP3", 2, 0, notnow, "Point List", listtool::points},
    {"SPLINE", 2, 0, notnow, "Point List", listtool::points},
    {"COEDG", 2, 0, notnow, "Edge List", listtool::edges},
    {"TWSURF", 2, 0, notnow, "Point List", listtool::points},
    {"SPOTWELD", 2, 3, mergeonly, "Spotweld List", listtool::spotwelds},
    {"FIT", 2, 0, notnow, "Point Set Editor"},
    {"SLICE", 2, 3, mergeonly, "Slicing Plane"},
    {"HISTORY", 2, 4, partonly, ""},
};
Menutoolopen opener = nullptr;
// Indexed by the listtool:: numbers, so the order must follow them; entry 0 is a filler that
// toolbusytext's range test keeps out of use.
constexpr std::string_view listnames[] = {"", "Point List", "Edge List", "Spotweld List", "Surface List"};
}  // namespace

void setmenutoolopen(Menutoolopen f) { opener = f; }

const Menutool* menutool(std::string_view name) {
  std::string up(name);
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Menutool& t : tools)
    if (t.word == up) return &t;
  return nullptr;
}

// The refusal is tested first, so an empty answer means both an allowed phase and an item without
// a window name.
std::string menutoolanswer(const Menutool& t, hxint phase) {
  if (phase == t.refuse1 || phase == t.refuse2) return std::string(t.refusal);
  if (t.window.empty()) return {};
  return " The \"" + std::string(t.window) + "\" window could not be opened";
}

std::string toolbusytext(hxint n) {
  if (n < listtool::points || n > listtool::surfaces) return {};
  return " Close current \"" + std::string(listnames[n]) + "\" window first";
}

void toolbusymsg(hxint n) {
  const std::string t = toolbusytext(n);
  if (t.empty()) return;
  putmsgtext(t);
  textwinreprompt(" ");
  xbell();
}

// Other open windows hide the tool's own: asking for points while the points and edges windows are
// open returns edges alone. The result therefore never mixes t with others, and menutoolrun relies
// on this when it looks only at the first element.
std::vector<hxint> menutoolbusy(hxint t) {
  if (t < listtool::points || t > listtool::surfaces) return {};
  std::vector<hxint> others;
  for (hxint n = listtool::points; n <= listtool::surfaces; ++n)
    if (n != t && listtoolwin(n) != 0) others.push_back(n);
  if (!others.empty()) return others;
  if (listtoolwin(t) != 0) return {t};
  return {};
}

bool menutoolrun(std::string_view name, hxint phase) {
  const Menutool* t = menutool(name);
  if (t == nullptr) return false;
  if (phase != t->refuse1 && phase != t->refuse2 && t->list != 0) {
    // A list tool while another one's window is open opens nothing; its
    // own open window is told of and opened again.
    const std::vector<hxint> busy = menutoolbusy(t->list);
    for (const hxint n : busy) toolbusymsg(n);
    if (!busy.empty() && busy.front() != t->list) return true;
  }
  // A missing opener counts like one that returned false, and both fall through to the answer
  // below. The history item is offered to the opener too, before its table is shown.
  if (phase != t->refuse1 && phase != t->refuse2 && opener != nullptr && opener(t->word)) return true;
  const std::string answer = menutoolanswer(*t, phase);
  if (answer.empty()) precdescribe(Histmode::asked);  // fills the history table and shows it
  else textwinputv(answer, 1, 1);
  // True says that the name was a tool item, not that anything opened; a refused item returns it
  // as well.
  return true;
}

}  // namespace hx
