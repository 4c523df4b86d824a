// The edge-list tool's table and save: see edgelist.h.
#include "gui/listtools/edgelist.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "core/textfmt.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/listtools/edgesugg.h"
#include "gui/tools/idxtext.h"
#include "gui/listtools/introws.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"
#include "meshgen/attach/zoneedge.h"

namespace hx {

namespace {

// Keeps the table of edges picked or typed in the edge-list tool and writes it out as curve
// commands. Typed cells come in through edgelistcell and picks through edgelistadd; both lead to
// suggestfrom, which asks for the next edge and records the pending one. A save is only requested
// by edgelistreqsave; edgelistcmd, registered by edgelistreset, does the writing in portions. All
// of this shares the record el, whose resume row carries a save from one portion to the next.
struct Pending {
  bool valid = false;
  hxint s = 0, q = 0;
};

struct Edgelist {
  // Row r takes cells 2r - 1 and 2r, counted from 1, so row 3 is cells 5 and 6. The list starts
  // with one blank row, and a deletion that empties it puts a blank row back.
  std::vector<hxint> cells = {edgeunset, edgeunset};  // 2N cells
  // The current row, from 1. Case 9 of edgelistcell stores it unchecked, so code that indexes with
  // it has to test its range first.
  hxint cur = 1;
  Pending pend, pendold;
  hxint chain = 0;         // 0: the next pick starts a new chain
  bool deleted = false;    // rows were deleted from the list
  bool emptied = false;    // a deletion left no row
  bool picked = false;     // an edge was added
  hxint curve = 0;         // the save's curve number, 0 to append
  bool closed = false;
  // Also the busy mark: while it is not 0, edgelistreqsave refuses a second save and edgelistadd
  // adds no row.
  hxint resume = 0;        // the next row a save writes; 0 none under way
};
Edgelist el;

hxint rowcount() { return static_cast<hxint>(el.cells.size() / 2); }
// Needs n within 1 to 2 * rowcount(), which is not tested here. The reference becomes invalid once
// cells is resized, inserted into or erased from.
hxint& cell(hxint n) { return el.cells[static_cast<std::size_t>(n - 1)]; }
// The range is tested before the cell is read, so out-of-range cells, and through complete
// out-of-range rows, simply count as blank.
bool isset(hxint n) { return n >= 1 && n <= 2 * rowcount() && cell(n) != edgeunset; }
bool complete(hxint r) { return isset(2 * r - 1) && isset(2 * r); }

// A typed cell: its digits, or the first number of a surface name or index
// text.
bool typedvalue(std::string_view t, hxint& v) {
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return false;
  t = t.substr(a, t.find_last_not_of(' ') - a + 1);
  if (std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return Introws::readint(t.data(), static_cast<hxint>(t.size()), v);
  hxint b = 0, c = 0, isname = 0;
  if (parseidxtext(t, v, b, c, isname) == 0) return false;
  // The unset marker is refused as a number, since a cell holding it would read as blank.
  return v > 0 && v != edgeunset;
}

void suggestfrom(hxint s, hxint q) {
  hxint chain = el.chain;
  const hxint row = std::max<hxint>(1, el.cur);
  const Edgesuggestion sg = edgesuggest(s, q, chain, row);
  el.chain = chain;
  if (sg.exhausted) {
    xbell();
    putmsgtext(edgeexhaustedline(sg.count));
    putmsgtext("    Save the edges as a curve or click another edge label.");
  }
  // v only fills the reference parameter; cases 1 and 0 of edgepending neither read nor set it.
  bool v = false;
  if (s != 0 || q != 0) edgepending(1, v, s, q);
  else edgepending(0, v, s, q);
}

bool safename(std::string_view t) {
  // The cast matters: isalnum is undefined for negative char values. An empty name fails, so
  // edgelabel falls back to the number.
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
  });
}

std::string rowline(hxint r, bool more) {
  std::string label = edgelabel(cell(2 * r - 1), cell(2 * r));
  // The label is brought to exactly 12 characters: for 12.3 that is eight blanks after it, then
  // the semicolon if more rows follow.
  label.resize(12, ' ');
  return " se " + label + (more ? ";" : "");
}

void finish() {
  el.resume = 0;
  cmdportionhold(false);
  (void)cmdviewcode(0, 0, false, false, false);
  (void)cmdpicword(false, true, false);
}

}  // namespace

// The meaning of n depends on op: a cell for 1 and 4 to 8, a row for 9, -11 and -12, the value to
// store for -1 and -2, and an output for 10 to 13. An op not listed returns true and does nothing.
bool edgelistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen) {
  const hxint ncell = 2 * rowcount();
  switch (op) {
    case 1: {
      if (!isset(n) || text == nullptr) return false;
      const std::string t = std::to_string(cell(n));
      // The text gets no terminating null; len tells the caller how many characters were written.
      len = std::min<hxint>(static_cast<hxint>(t.size()), textlen);
      std::copy_n(t.begin(), len, text);
      return true;
    }
    case 4: {
      hxint v = 0;
      if (text == nullptr || n < 1 || n > 2 * edgelistcap ||
          !typedvalue(std::string_view(text, static_cast<std::size_t>(std::clamp<hxint>(std::min(len, textlen), 0, 80))), v))
        return false;
      // Grows by whole rows: typing into cell 5 of a one-row table gives six cells, with row 2
      // left blank.
      if ((n + 1) / 2 > rowcount()) el.cells.resize(static_cast<std::size_t>(2 * ((n + 1) / 2)), edgeunset);
      cell(n) = v;
      const hxint r = (n + 1) / 2;
      if (complete(r)) {
        // Completing row 1 starts a new chain; a later row continues the one under way.
        hxint chain = r == 1 ? 0 : el.chain, s = cell(2 * r - 1), q = cell(2 * r);
        el.chain = chain;
        el.cur = r;
        suggestfrom(s, q);
      }
      return true;
    }
    case 5:
      if (isset(n)) cell(n) = edgeunset;
      return true;
    case 6: return isset(n);
    case 7: {
      if (n < 1 || n > ncell + 1 || len < 1 || rowcount() + len / 2 > edgelistcap) return false;
      // len counts cells and is rounded down to whole rows, so 3 inserts 2 cells. With n one past
      // the end the rows are appended.
      el.cells.insert(el.cells.begin() + (n - 1), static_cast<std::size_t>(len / 2 * 2), edgeunset);
      return true;
    }
    case 8: {
      el.deleted = true;
      edgeshownclear();
      if (n >= 1 && n <= ncell && len >= 1) {
        // Stops at the table's end: with 6 cells, n 5 and len 4, only 2 cells go.
        const hxint k = std::min(len / 2 * 2, ncell - n + 1);
        el.cells.erase(el.cells.begin() + (n - 1), el.cells.begin() + (n - 1 + k));
      }
      if (el.cells.empty()) {
        el.emptied = true;
        el.cells = {edgeunset, edgeunset};
      }
      el.cur = std::min(el.cur, rowcount());
      edgelistmark();
      return true;
    }
    case 9: el.cur = n; return true;
    case 10: n = el.cur; return true;
    case 11: n = 1; return true;
    case 12: n = edgelistcap; return true;
    case 13: n = rowcount(); return true;
    case -1:
    case -2:
      if (el.cur < 1 || el.cur > edgelistcap) return false;
      if (el.cur > rowcount()) el.cells.resize(static_cast<std::size_t>(2 * el.cur), edgeunset);
      // Here n is the value: for current row 3, op -1 writes cell 5 and op -2 cell 6.
      cell(2 * el.cur - (op == -1 ? 1 : 0)) = n;
      return true;
    case -5: edgelistmark(); return true;
    case -11:
    case -12: {
      const hxint c = 2 * n - (op == -11 ? 1 : 0);
      if (n < 1 || n > rowcount() || !isset(c)) return false;
      len = cell(c);
      return true;
    }
    default: return true;
  }
}

bool edgelistfind(hxint s, hxint q) {
  for (hxint r = 1; r <= rowcount(); ++r)
    if (cell(2 * r - 1) == s && cell(2 * r) == q) return true;
  return false;
}

// Rows with a blank cell are left out, so a position in the result need not be the row's number.
std::vector<std::pair<hxint, hxint>> edgelistrows() {
  std::vector<std::pair<hxint, hxint>> rows;
  for (hxint r = 1; r <= rowcount(); ++r)
    if (complete(r)) rows.emplace_back(cell(2 * r - 1), cell(2 * r));
  return rows;
}

void edgepending(hxint op, bool& valid, hxint& s, hxint& q) {
  switch (op) {
    case 1: el.pendold = el.pend; el.pend = {true, s, q}; break;
    // Only the valid mark is dropped; the numbers stay, so a reader has to look at valid first.
    case 0: el.pendold = el.pend; el.pend.valid = false; break;
    case -1: valid = el.pend.valid; s = el.pend.s; q = el.pend.q; break;
    case -2: valid = el.pendold.valid; s = el.pendold.s; q = el.pendold.q; break;
    default: break;
  }
}

hxint edgelistadd(hxint s, hxint q, hxint mode) {
  if (edgelistwin() == 0) return 1;
  if (el.emptied) el.chain = 0;
  el.emptied = false;
  bool v = false;
  edgepending(1, v, s, q);
  if (mode == 1) {
    el.deleted = false;
  } else if (el.deleted) {
    // After a deletion, a pick in another mode goes on if a suggestion is shown; without one it is
    // refused once an edge has been picked before.
    const Edgesuggestion sh = edgeshown();
    if (sh.s != 0 || sh.q != 0) {
      el.deleted = false;
    } else if (el.picked) {
      xbell();
      putmsgtext(" Use mouse, click edge label.");
      return 0;
    }
  }
  el.picked = true;
  // An edge already listed, or one with a zero number, adds no row but still leads to a new
  // suggestion below.
  if (!edgelistfind(s, q) && s != 0 && q != 0) {
    if (el.resume != 0) return 0;
    // A current row with a blank cell is filled in place; a complete one moves the pick to the
    // next row, and op -1 grows the table if that row does not exist yet.
    if (el.cur >= 1 && el.cur <= rowcount() && complete(el.cur)) {
      if (el.cur >= edgelistcap) {
        xbell();
        return 0;
      }
      ++el.cur;
    }
    hxint a = s, b = q, z = 0;
    if (!edgelistcell(a, nullptr, z, -1, 0) || !edgelistcell(b, nullptr, z, -2, 0)) return 0;
    edgelistmark();
  }
  suggestfrom(s, q);
  return 0;
}

void edgelistmark() { edgemarkset(edgelistrows()); }

bool edgelistreqsave(hxint curve, bool closed) {
  if (curve < 0 || el.resume != 0) {
    xbell();
    return false;
  }
  el.curve = curve;
  el.closed = closed;
  toolrequest(toolreq::save);
  return true;
}

std::string edgelabel(hxint s, hxint q) {
  std::string name;
  if (s >= 1 && s <= nsurf && srfentryword(s, srfword::namestate) != 0) name = srfkeytext(srfkeyof(s));
  // A name that is not one word of safe characters would change the
  // command: the number stands for it.
  if (!safename(name)) name = std::to_string(s);
  return name + "." + std::to_string(q);
}

void edgelistcmd() {
  const hxint n = rowcount();
  bool first = true;
  // first is local to the call, so each portion begins with it true again.
  auto put = [&first](const std::string& t, bool endline) {
    (void)cmdappendportion(t, first, endline, false);
    first = false;
  };
  if (el.resume == 0) {
    // An empty table gives no command ("rcd" would delete the curve), nor
    // does a save while another tool's save holds the command text.
    if (edgelistrows().empty() || cmdportionheld()) {
      xbell();
      return;
    }
    cmdportionhold(true);
    if (el.curve != 0) put("curd " + std::to_string(el.curve), true);
    // Set before any row is written, so the next call continues instead of repeating the checks
    // and the curd line.
    el.resume = 1;
  }
  hxint written = 0, visited = 0;
  bool open = false;  // a line of segments not ended yet
  for (hxint r = el.resume; r <= n; ++r) {
    ++visited;
    const bool last = r == n;
    if (complete(r)) {
      // visited counts blank rows too and starts again with each portion. Six complete rows in one
      // portion give a line of rows 1 to 4 and a line of rows 5 and 6, the last without a
      // semicolon.
      const bool eol = last || visited % 4 == 0;
      put(rowline(r, !last), eol);
      open = !eol;
      // Only complete rows count towards the portion. The line is ended and the next row kept
      // before another save request brings control back here.
      if (++written == edgeportion && !last) {
        if (open) put("", true);
        el.resume = r + 1;
        toolrequest(toolreq::save);
        return;
      }
    } else if (last && open) {
      put("", true);
      open = false;
    } else if (visited % 4 == 0 && open) {
      put("", true);
      open = false;
    }
  }
  if (open) put("", true);
  const std::vector<Vec3>& ch = edgechain();
  if (el.closed && ch.size() >= 2) {
    const hxint m = static_cast<hxint>(ch.size());
    std::vector<double> pts;
    for (const Vec3& p : ch) pts.insert(pts.end(), {p.x, p.y, p.z});
    const double len = polyarclen(pts.data(), m, 1, 0.0, m - 1, 1.0, 1);
    const double d = norm(ch.front() - ch.back());
    // The closing line is written only if the gap is at least a thousandth of the chain's length:
    // for length 20, a gap of 0.05 (0.0025) is closed and one of 0.01 (0.0005) is not. The test on
    // len also prevents a division by zero.
    if (len > 0.0 && d / len >= 0.001) {
      auto xyz = [](Vec3 p) { return " " + fmte(p.x, 14, 7) + " " + fmte(p.y, 14, 7) + " " + fmte(p.z, 14, 7); };
      put(" lp3 ", true);
      put(xyz(ch.front()), true);
      put(xyz(ch.back()), false);
      put(";;", true);
    }
  }
  el.closed = false;
  finish();
}

hxint edgelistsaving() { return el.resume; }

void edgelistreset() {
  el = Edgelist{};
  edgesuggreset();
  setlisttoolcalls(listtool::edges, {.overlay = edgelistmark, .save = edgelistcmd});
}

}  // namespace hx
