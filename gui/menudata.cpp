// The menu descriptions the interface keeps: see menudata.h.
#include "gui/menudata.h"

namespace hx {

namespace {
std::vector<std::string> keys;
std::string datadir;
std::string menufile = "menu.data1";

constexpr int panelgroups = 8;
// One code for each group, 0 for none, so choosing a member replaces the one chosen before it.
hxint chosen[panelgroups] = {};

// The radio group of a member code; -1 for none.
int panelgroup(hxint code) {
  static constexpr hxint edit[] = {65, 39, 53, 28};
  static constexpr hxint pick[] = {66, 68, 70, 72, 100, 74, 76, 81, 82, 84};
  for (hxint c : edit)
    if (c == code) return 0;
  for (hxint c : pick)
    if (c == code) return 1;
  if ((code >= 40 && code <= 47) || code == 91) return 2;
  if (code >= 48 && code <= 51) return 3;
  if (code >= 7 && code <= 9) return 4;
  if (code >= 11 && code <= 14) return 5;
  if (code >= 4 && code <= 6) return 6;
  if (code == 10) return 7;
  return -1;
}
}  // namespace

hxint panelopt(hxint code) {
  const int g = panelgroup(code);
  return g < 0 ? 0 : chosen[g];
}

// Turning off a member that is not the chosen one changes nothing: after 65 on and 39 on, 65 off
// leaves 39 chosen.
void setpanelopt(hxint code, bool on) {
  const int g = panelgroup(code);
  if (g < 0) return;
  if (on)
    chosen[g] = code;
  else if (chosen[g] == code)
    chosen[g] = 0;
}

const std::vector<std::string>& helpkeys() { return keys; }

// The table is taken by value, so the names can be cut to helpkeymax in place without touching the
// caller's, then moved in.
void sethelpkeys(std::vector<std::string> k) {
  for (std::string& s : k)
    if (s.size() > helpkeymax) s.resize(helpkeymax);
  keys = std::move(k);
}

void setmenudata(std::string_view dir, std::string_view file) {
  datadir = dir;
  menufile = file;
}

// The parts are joined as they are, so the directory must bring its own closing "/".
std::string menudatapath() { return datadir + menufile; }

void menudatareset() {
  keys.clear();
  datadir.clear();
  menufile = "menu.data1";
  for (hxint& c : chosen) c = 0;
}

}  // namespace hx
