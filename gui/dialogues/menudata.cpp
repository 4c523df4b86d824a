// The menu descriptions the interface keeps: see menudata.h.
#include "gui/dialogues/menudata.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/endrun.h"
#include "core/numfield.h"
#include "core/units.h"
#include "input/coordsys.h"
#include "gui/dialogues/envstatus.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"

namespace hx {

namespace {
std::vector<std::string> keys;
std::string datadir;
std::string menufile = "menu.data1";
Menumarks marks;

constexpr int panelgroups = 14;
hxint chosen[panelgroups] = {};

// The last picked point of the coordinate field with its kind (1 the
// values are r, theta in degrees and z of the active local system, any other
// kind Cartesian), and the point a pick kept, to which a reading returns
// after the field showed something passing (a drag's place).
struct Pickcoords {
  bool set = false;
  double x = 0.0, y = 0.0, z = 0.0;
  hxint kind = 0;
};
Pickcoords coords, previous;
bool previousvalid = false;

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
  if (code >= 87 && code <= 89) return static_cast<int>(code - 79);  // 8, 9, 10
  if ((code >= 54 && code <= 56) || code == 58 || code == 99) return 11;
  if (code == 102 || code == 103) return 12;
  if (code == 104 || code == 105) return 13;
  return -1;
}
}  // namespace

hxint panelopt(hxint code) {
  const int g = panelgroup(code);
  return g < 0 ? 0 : chosen[g];
}

bool panelwindows(hxint& comp, hxint& phys) {
  switch (panelopt(4)) {
    case 4: comp = 1, phys = 0; return true;
    case 5: comp = 0, phys = 1; return true;
    case 6: comp = 1, phys = 1; return true;
    default: return false;
  }
}

void setpanelopt(hxint code, bool on) {
  const int g = panelgroup(code);
  if (g < 0) return;
  if (on)
    chosen[g] = code;
  else if (chosen[g] == code)
    chosen[g] = 0;
}

std::string viewtoken(hxint comp, hxint phys, bool compgrey) {
  // Picture window -phys: its digit is "1" plus its number.
  const auto window = [](hxint p) { return p >= -8 ? static_cast<char>('1' - p) : ' '; };
  if (compgrey) {
    if (phys >= 0) return " ";
    return {'\1', '0', window(phys)};
  }
  std::string t = {'\1', ' ', ' '};
  if (comp == 0 && phys == 0) {
    // No choice: both targets left as they are.
    if (hxint c = 0, p = 0; panelwindows(c, p)) t[1] = c == 1 ? '1' : '0', t[2] = p == 1 ? '1' : '0';
    return t;
  }
  t[1] = comp > 0 ? '1' : comp < 0 ? ' ' : '0';
  t[2] = phys == 0 ? '0' : phys == 1 ? '1' : phys > 1 ? ' ' : window(phys);
  return t;
}

bool cmdviewcode(hxint comp, hxint phys, bool reset, bool endline, bool silent) {
  const hxint phase = guiphasecode();
  return cmdappend(viewtoken(comp, phys, phase != 3 && phase != 5), reset, endline, silent);
}

const std::vector<std::string>& helpkeys() { return keys; }

void sethelpkeys(std::vector<std::string> k) {
  for (std::string& s : k)
    if (s.size() > helpkeymax) s.resize(helpkeymax);
  keys = std::move(k);
}

void setmenudata(std::string_view dir, std::string_view file) {
  datadir = dir;
  menufile = file;
}

void setmenufile(std::string_view file) { menufile = file; }

std::string menudatapath() { return datadir + menufile; }
std::string datafilepath(std::string_view file) { return datadir + std::string(file); }

bool datafileread(const std::string& path, std::string& text) {
  text.clear();
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

namespace {
// A data file's text, or the report and the end of the run.
std::string datafiletext(const std::string& path) {
  std::string text;
  if (!datafileread(path, text)) {
    termline(" Hexmaker : Error : Permission denied for data files");
    endrun(2);
  }
  return text;
}
}  // namespace

std::string menufiletext() { return datafiletext(menudatapath()); }

void helpdelimsread() {
  const std::string text = datafiletext(datafilepath("menu.data1"));
  marks = helpdelims(std::string_view(text).substr(0, text.find('\n')));
}

const Menumarks& menumarks() { return marks; }

bool pickcoordshow(double& x, double& y, double& z, hxint mode, hxint kind) {
  switch (mode) {
    case 0:
      coords = Pickcoords{};
      envstatus("", 0);
      break;
    case 1: {
      coords = Pickcoords{true, x, y, z, kind};
      // Three 12-character fields, one blank apart.
      char f[3][12];
      realfmt12(f[0], x);
      realfmt12(f[1], y);
      realfmt12(f[2], z);
      const std::string t = std::string(f[0], 12) + " " + std::string(f[1], 12) + " " + std::string(f[2], 12);
      envstatus(t, static_cast<hxint>(t.size()));
      break;
    }
    case 2:
      coords.kind = kind;
      previous = coords;
      previousvalid = true;
      x = coords.x;
      y = coords.y;
      z = coords.z;
      break;
    case -1:
      if (previousvalid) {
        coords = previous;
        previousvalid = false;
      }
      x = coords.x;
      y = coords.y;
      z = coords.z;
      // Global Cartesian asked for: a cylindrical point turned into x, y of
      // the local system, then into the global one.
      if (kind == 0 && coords.kind == 1) {
        pol2cartip(x, y);
        lcstoglobal(x, y, z);
      }
      break;
    default: break;
  }
  return coords.set;
}

void menudatareset() {
  coords = Pickcoords{};
  previous = Pickcoords{};
  previousvalid = false;
  keys.clear();
  datadir.clear();
  menufile = "menu.data1";
  marks = Menumarks{};
  for (hxint& c : chosen) c = 0;
}

}  // namespace hx
