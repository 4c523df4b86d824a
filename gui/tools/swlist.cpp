// The spot-weld node-list tool's store and text: see swlist.h.
#include "gui/tools/swlist.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "analysis/features/spotwelds.h"
#include "core/textfmt.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"
#include "input/lexutil.h"
#include "input/message.h"

namespace hx {

namespace {

// Marks a row without a node. readnode refuses this value, so typed text cannot produce it.
constexpr hxint unsetrow = 2147483647;

// rows has at least one entry at all times, an unset one when the list is empty. cur counts from 1
// and may lie past the end, as op 9 stores it unchecked; its users test it.
struct Table {
  std::vector<hxint> rows = {unsetrow};
  hxint cur = 1;
};
Table tb;

hxint count() { return static_cast<hxint>(tb.rows.size()); }
bool inrows(hxint n) { return n >= 1 && n <= count(); }
bool isset(hxint n) { return inrows(n) && tb.rows[static_cast<std::size_t>(n - 1)] != unsetrow; }

bool readnode(const char* text, hxint len, hxint& v) {
  // The length is clamped to 0 to 32, so a negative one gives an empty text, which is refused.
  std::string_view s(text, static_cast<std::size_t>(std::clamp<hxint>(len, 0, 32)));
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return false;
  // The number ends at the first blank or comma: " 12,7" reads as 12.
  std::size_t b = s.find_first_of(" ,", a);
  if (b == std::string_view::npos) b = s.size();
  return numtoint(s.substr(a, b - a), v) && v != unsetrow;
}

}  // namespace

// n is row and result at once: most ops take it as a row counted from 1, ops 10 to 13 overwrite
// it, and op -1 takes it as the node to store. len is a text length for 1 and 4, a number of rows
// for 7 and 8, and brings the node back for -11.
bool swlistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen) {
  switch (op) {
    case 1: {
      if (!isset(n)) return false;
      const std::string s = std::to_string(tb.rows[static_cast<std::size_t>(n - 1)]);
      // The text is cut to textlen characters and gets no terminating zero; the caller goes by
      // len.
      const std::size_t m = std::min<std::size_t>(s.size(), static_cast<std::size_t>(std::max<hxint>(textlen, 0)));
      if (m > 0) std::memcpy(text, s.data(), m);
      len = static_cast<hxint>(m);
      return true;
    }
    case 4: {
      hxint v = 0;
      if (n < 1 || n > swlistrows || !readnode(text, std::min(len, textlen), v)) return false;
      // Writing past the end fills the gap with unset rows: row 5 of a two-row list leaves 3 and 4
      // unset.
      if (n > count()) tb.rows.resize(static_cast<std::size_t>(n), unsetrow);
      tb.rows[static_cast<std::size_t>(n - 1)] = v;
      return true;
    }
    // Empties the row without moving the others; a row outside the list still counts as success.
    case 5:
      if (inrows(n)) tb.rows[static_cast<std::size_t>(n - 1)] = unsetrow;
      return true;
    case 6: return isset(n);
    case 7: {
      // Row count() + 1 is allowed, which appends.
      if (n < 1 || n > count() + 1 || len < 0 || count() + len > swlistrows) return false;
      tb.rows.insert(tb.rows.begin() + (n - 1), static_cast<std::size_t>(len), unsetrow);
      return true;
    }
    case 8: {
      if (!inrows(n) || len < 0) return false;
      // Clipped to the rows that are there: of 4 rows, deleting 5 from row 3 removes 2.
      const hxint k = std::min(len, count() - n + 1);
      tb.rows.erase(tb.rows.begin() + (n - 1), tb.rows.begin() + (n - 1 + k));
      // swlistcmd recognises an empty list by its single unset row.
      if (tb.rows.empty()) tb.rows.push_back(unsetrow);
      return true;
    }
    case 9: tb.cur = n; return true;
    case 10: n = tb.cur; return true;
    case 11: n = 1; return true;
    case 12: n = swlistrows; return true;
    case 13: n = count(); return true;
    case -1:
      if (tb.cur <= 0 || tb.cur > swlistrows) return false;
      if (tb.cur > count()) tb.rows.resize(static_cast<std::size_t>(tb.cur), unsetrow);
      tb.rows[static_cast<std::size_t>(tb.cur - 1)] = n;
      return true;
    case -11:
      if (!isset(n)) return false;
      len = tb.rows[static_cast<std::size_t>(n - 1)];
      return true;
    default: return true;
  }
}

bool swlisthas(hxint node) { return std::find(tb.rows.begin(), tb.rows.end(), node) != tb.rows.end(); }

bool spwlistadd(hxint node, bool check, bool insert) {
  if (check && swlisthas(node)) {
    xbell();
    putmsgtext(" warning - node " + fmti(node, 10) + " already used in this spotweld");
    return false;
  }
  hxint len = 1;
  // An unset current row is simply filled. Otherwise a row is opened below it and becomes current:
  // rows 7, 9 with cur 1 and node 8 become 7, 8, 9 with cur 2. cur moves only once the insertion
  // has worked.
  if (insert && isset(tb.cur)) {
    hxint at = tb.cur + 1;
    if (!swlistcell(at, nullptr, len, 7, 0)) return false;
    tb.cur = at;
  }
  hxint v = node;
  return swlistcell(v, nullptr, len, -1, 0);
}

bool swlistload(hxint w, hxint& p) {
  // Refused before the store is touched, so the list being edited survives.
  if (w < 1 || w > swlistweldmax) {
    xbell();
    return false;
  }
  tb = Table{};
  hxint def = 0;
  // A permitted number beyond the existing welds loads as an empty list, with p = 1.
  const std::vector<hxint> nodes = w <= spwcount() ? spwdnodes(w, def) : std::vector<hxint>{};
  p = std::max<hxint>(def, 1);
  bool first = true;
  // The first node fills the unset row of the fresh table and the rest are inserted behind it,
  // which keeps their order. Signs are dropped, repeated nodes are kept, and nodes that no longer
  // fit are passed over.
  for (hxint v : nodes) {
    (void)spwlistadd(std::abs(v), false, !first);
    first = false;
  }
  tb.cur = 1;
  return true;
}

std::vector<hxint> swlistnodes() {
  std::vector<hxint> out;
  for (hxint v : tb.rows)
    if (v != unsetrow) out.push_back(v);
  return out;
}

std::string swlisttext(hxint w, hxint p) {
  // Single blanks between the words; every number whole, however long.
  std::string s = "spw " + std::to_string(w) + " spwd " + std::to_string(p) + " ";
  // Unset rows are left out: weld 3 with p = 1 and nodes 12 and 15 gives "spw 3 spwd 1 node 12
  // node 15 ;;".
  for (hxint v : swlistnodes()) s += "node " + std::to_string(v) + " ";
  return s + ";;";
}

bool swlistcmd(hxint w, hxint p) {
  if (w < 1 || p < 1 || w > swlistweldmax) {
    xbell();
    return false;
  }
  // An empty list has no command text; the weld is cleared directly.
  if (count() == 1 && !isset(1)) {
    spwclear(w);
    return true;
  }
  return cmdappend(swlisttext(w, p), !builtwaiting(), true, false);
}

void spwclear(hxint w) {
  if (w >= 1 && w <= spwcount()) spwrelink(w, {});
}

void swlistreset() { tb = Table{}; }

}  // namespace hx
