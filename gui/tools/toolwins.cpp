// The window words of the list tools: see toolwins.h.
#include "gui/tools/toolwins.h"

#include <algorithm>
#include <vector>

namespace hx {

namespace {
// Keeps the small state that the list tools and their tables share: window numbers, a digit count,
// three callbacks that do nothing until registered, and one in-memory cell list. Setters write it
// and getters read it. memlistreset empties the list and fixes its column count before memlistcell
// serves the numbered operations; toolwinsreset leaves the callbacks registered. Tool numbers
// index wins directly, so element 0 stays unused.
hxint wins[5] = {0, 0, 0, 0, 0};
hxint ptedwin = 0;
hxint digits = 5;
constexpr hxint maxdigits = 15;  // a double's significant digits
Ptlistendreset endreset = nullptr;
Swlistgoto swgoto = nullptr;
Lineditcmd editcmd = nullptr;

struct Memlist {
  hxint columns = 1;
  std::vector<std::string> cells;
  hxint current = 0;
};
Memlist mem;
constexpr hxint memcapacity = 2500;

bool inlist(hxint k) { return k >= 1 && k <= static_cast<hxint>(mem.cells.size()); }
}  // namespace

void memlistreset(hxint columns) {
  mem = Memlist{};
  // At least one column, because memlistrows divides by this value.
  mem.columns = std::max<hxint>(columns, 1);
}

bool memlistcell(hxint& v, char* buf, hxint& n, hxint op) {
  switch (op) {
    case 1: {  // the cell's text
      if (!inlist(v) || mem.cells[static_cast<std::size_t>(v - 1)].empty()) return false;
      const std::string& t = mem.cells[static_cast<std::size_t>(v - 1)];
      // n comes in as the room in buf and goes out as the characters copied; no terminating null
      // is written, and a negative n counts as 0.
      n = static_cast<hxint>(t.copy(buf, static_cast<std::size_t>(std::max<hxint>(n, 0))));
      return true;
    }
    case 4:  // the typed text stored
      if (!inlist(v)) return false;
      mem.cells[static_cast<std::size_t>(v - 1)].assign(buf, static_cast<std::size_t>(std::max<hxint>(n, 0)));
      return true;
    case 6:
      return inlist(v) && !mem.cells[static_cast<std::size_t>(v - 1)].empty();
    case 7: {  // n empty cells before cell v
      const hxint at = std::clamp<hxint>(v, 1, static_cast<hxint>(mem.cells.size()) + 1);
      // The capacity is in rows, so 3 columns allow 7500 cells. Inserting here is the only way the
      // list grows, so room cannot turn negative and the clamp's bounds stay in order.
      const hxint room = memcapacity * mem.columns - static_cast<hxint>(mem.cells.size());
      const hxint k = std::clamp<hxint>(n, 0, room);
      mem.cells.insert(mem.cells.begin() + (at - 1), static_cast<std::size_t>(k), std::string());
      return true;
    }
    case 8: {  // n cells from cell v
      if (!inlist(v)) return false;
      // Cut to the cells that remain: with 10 cells, v 9 and n 5 erase 2.
      const hxint k = std::clamp<hxint>(n, 0, static_cast<hxint>(mem.cells.size()) - v + 1);
      mem.cells.erase(mem.cells.begin() + (v - 1), mem.cells.begin() + (v - 1 + k));
      return true;
    }
    case 9:
      mem.current = v;
      return true;
    case 11:
      v = 1;
      return true;
    case 12:
      v = memcapacity;
      return true;
    case 13:
      v = memlistrows();
      return true;
    default:
      return false;
  }
}

// Integer division leaves an incomplete last row uncounted: 7 cells in 3 columns give 2 rows.
hxint memlistrows() { return static_cast<hxint>(mem.cells.size()) / mem.columns; }
std::string memlisttext(hxint k) { return inlist(k) ? mem.cells[static_cast<std::size_t>(k - 1)] : std::string(); }
hxint memlistcurrent() { return mem.current; }

void setswlistgoto(Swlistgoto f) { swgoto = f; }
void swlistgoto(hxint op) {
  if (swgoto != nullptr) swgoto(op);
}

void setlineditcmd(Lineditcmd f) { editcmd = f; }
bool lineditcmd(char* line, hxint& length) { return editcmd != nullptr && editcmd(line, length); }

void setptlistendreset(Ptlistendreset f) { endreset = f; }
void ptlistendreset() {
  if (endreset != nullptr) endreset();
}

hxint ptlistdigits() { return digits; }
void setptlistdigits(hxint n) { digits = n; }
hxint ptlistmaxdigits() { return maxdigits; }

hxint listtoolwin(hxint tool) { return tool >= 1 && tool <= 4 ? wins[tool] : 0; }

void setlisttoolwin(hxint tool, hxint win) {
  if (tool >= 1 && tool <= 4) wins[tool] = win;
}

hxint ptedpanel() { return ptedwin; }
void setptedpanel(hxint win) { ptedwin = win; }

void toolwinsreset() {
  ptedwin = 0;
  wins[1] = wins[2] = wins[3] = 0;
  digits = 5;
  mem = Memlist{};
}

}  // namespace hx
