// The spot-weld node-list tool's store and text: see swlist.h.
#include "gui/listtools/swlist.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "analysis/features/spotwelds.h"
#include "core/textfmt.h"
#include "gui/listtools/introws.h"
#include "gui/listtools/swmarks.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"

namespace hx {

namespace {
// The one list the whole tool works on: loading, picks, the widget's cell operations and the save
// text share these rows, so loading another weld drops rows that were not saved.
Introws tb;
}  // namespace

bool swlistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen) {
  if (op == -4) {
    swlistmarks(0);
    return true;
  }
  const bool ok = tb.cell(n, text, len, op, textlen);
  // A changed row or current row moves the marks.
  if (ok && (op == 4 || op == 8 || op == 9 || op == -1)) swlistmarks(1);
  return ok;
}

bool swlisthas(hxint node) { return tb.has(node); }

// check governs both the duplicate test and the redrawing of the marks. Loading passes false, so a
// weld that names a node twice keeps both entries and the marks are not redrawn for each node.
bool spwlistadd(hxint node, bool check, bool insert) {
  if (check && swlisthas(node)) {
    xbell();
    putmsgtext(" warning - node " + fmti(node, 10) + " already used in this spotweld");
    return false;
  }
  const bool put = tb.put(node, insert);
  if (put && check) swlistmarks(1);
  return put;
}

bool swlistload(hxint w, hxint& p) {
  if (w < 1 || w > swlistweldmax) {
    xbell();
    return false;
  }
  tb.clear();
  hxint def = 0;
  // A number past spwcount() is no error: the list is left empty with definition 1, ready for a
  // weld not yet there.
  const std::vector<hxint> nodes = w <= spwcount() ? spwdnodes(w, def) : std::vector<hxint>{};
  p = std::max<hxint>(def, 1);
  bool first = true;
  for (hxint v : nodes) {
    (void)spwlistadd(std::abs(v), false, !first);
    first = false;
  }
  // Operation 9 is among those that move the marks, so this one call redraws them for the whole
  // load.
  hxint one = 1, len = 0;
  (void)swlistcell(one, nullptr, len, 9, 0);
  return true;
}

std::vector<hxint> swlistnodes() { return tb.numbers(); }

std::string swlisttext(hxint w, hxint p) {
  // Single blanks between the words; every number whole, however long.
  std::string s = "spw " + std::to_string(w) + " spwd " + std::to_string(p) + " ";
  for (hxint v : swlistnodes()) s += "node " + std::to_string(v) + " ";
  return s + ";;";
}

bool swlistcmd(hxint w, hxint p) {
  if (w < 1 || p < 1 || w > swlistweldmax) {
    xbell();
    return false;
  }
  if (tb.count() == 1 && !tb.isset(1)) {
    spwclear(w);
    return true;
  }
  return cmdappend(swlisttext(w, p), !builtwaiting(), true, false);
}

void spwclear(hxint w) {
  if (w >= 1 && w <= spwcount()) spwrelink(w, {});
}

void swlistreset() { tb.clear(); }

}  // namespace hx
