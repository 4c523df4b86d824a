// The tool items of the menus: see menutools.h.
#include "gui/dialogues/menutools.h"

#include <cctype>

#include "gui/windows/textwin.h"
#include "part/histtable.h"

namespace hx {

namespace {
constexpr std::string_view notnow = "*Command not available in this phase";
constexpr std::string_view mergeonly = "*This command available in merge phase";
constexpr std::string_view partonly = "*This command available in part phase";

constexpr Menutool tools[] = {
    {"LP3", 2, 0, notnow, "Point List"},       {"SPLINE", 2, 0, notnow, "Point List"},
    {"COEDG", 2, 0, notnow, "Edge List"},      {"TWSURF", 2, 0, notnow, "Point List"},
    {"SPOTWELD", 2, 3, mergeonly, "Spotweld List"}, {"FIT", 2, 0, notnow, "Point Set Editor"},
    {"SLICE", 2, 3, mergeonly, "Slicing Plane"},    {"HISTORY", 2, 4, partonly, ""},
};
Menutoolopen opener = nullptr;
}  // namespace

void setmenutoolopen(Menutoolopen f) { opener = f; }

const Menutool* menutool(std::string_view name) {
  std::string up(name);
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Menutool& t : tools)
    if (t.word == up) return &t;
  return nullptr;
}

std::string menutoolanswer(const Menutool& t, hxint phase) {
  if (phase == t.refuse1 || phase == t.refuse2) return std::string(t.refusal);
  if (t.window.empty()) return {};
  return " The \"" + std::string(t.window) + "\" window is not built yet";
}

bool menutoolrun(std::string_view name, hxint phase) {
  const Menutool* t = menutool(name);
  if (t == nullptr) return false;
  if (phase != t->refuse1 && phase != t->refuse2 && opener != nullptr && opener(t->word)) return true;
  const std::string answer = menutoolanswer(*t, phase);
  if (answer.empty()) precdescribe(Histmode::asked);  // fills the history table and shows it
  else textwinputv(answer, 1, 1);
  return true;
}

}  // namespace hx
