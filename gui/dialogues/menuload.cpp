// The menu reader and its row layout: see menuload.h.
#include "gui/dialogues/menuload.h"

#include <algorithm>

#include "gui/dialogues/menudata.h"

namespace hx {

// Turns one section of a menu file's text into items and places them in rows of the menu area.
// menuload joins the steps: menuread filters the records with the marks and sums the width demand,
// then menulayout uses that sum to balance the rows and fills in positions and separators. The
// marks come from record 1, where a blank exclusion mark keeps the default but a blank inclusion
// mark is taken as it is.
Menumarks helpdelims(std::string_view record1) {
  Menumarks m;
  if (!record1.empty() && record1[0] != ' ') m.exclude = record1[0];
  if (record1.size() > 1) m.include = record1[1];
  return m;
}

// The order of the tests matters: a blank or empty field shows the item, which also makes field[0]
// valid below. The exclusion mark then hides it wherever it stands, and only a field starting at
// 'a' or above needs the inclusion mark.
bool menuavail(std::string_view field, const Menumarks& marks) {
  if (field.find_first_not_of(' ') == std::string_view::npos) return true;
  if (field.find(marks.exclude) != std::string_view::npos) return false;
  if (static_cast<unsigned char>(field[0]) >= 'a') return field.find(marks.include) != std::string_view::npos;
  return true;
}

namespace {

void additem(Phasemenu& m, std::string_view name) {
  Phaseitem it;
  it.name = std::string(name);
  it.label = it.name.substr(0, std::min<std::size_t>(it.name.size(), menulabelmax));
  it.len = static_cast<hxint>(it.label.size());
  m.items.push_back(std::move(it));
}

}  // namespace

Phasemenu menuread(std::string_view filetext, std::string_view section, int mode, std::string_view title,
              const Menumarks& marks) {
  Phasemenu m;
  if (mode == 2) {
    additem(m, title);
    m.total = m.items.back().len + 2;
  }
  std::vector<std::string_view> recs;
  for (std::size_t at = 0; at < filetext.size();) {
    std::size_t end = filetext.find('\n', at);
    if (end == std::string_view::npos) end = filetext.size();
    std::string_view r = filetext.substr(at, end - at);
    if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
    recs.push_back(r);
    at = end + 1;
  }
  std::size_t k = 0;
  // Headers are compared on 20 characters: the first whose start is the name.
  for (; k < recs.size(); ++k)
    if (!section.empty() && section.size() <= 20 && recs[k].substr(0, section.size()) == section) break;
  // Starts after the header. When no header matched, k is already at the end and the section gives
  // no items.
  for (++k; k < recs.size(); ++k) {
    std::string r(recs[k].substr(0, std::min<std::size_t>(recs[k].size(), 90)));
    // Padding to 90 lets short records be read at column 81, where they show a blank availability
    // field. It also makes an empty line pass as a continuation instead of ending the section.
    r.resize(90, ' ');
    if (r.compare(0, 3, "   ") == 0) continue;  // a continuation of the help text
    if (r[0] != ' ' || r[1] != ' ') break;
    const std::size_t colon = r.find(':', 2);
    if (colon == std::string::npos || colon > 19) break;
    if (!menuavail(std::string_view(r).substr(80, 10), marks)) continue;
    additem(m, std::string_view(r).substr(2, colon - 2));
    m.total += m.items.back().len + 2;
  }
  if (mode == 1) {
    additem(m, "HELP");
    additem(m, "EXIT");
    m.total += 22;
  } else if (mode == 2) {
    additem(m, "HELP");
    additem(m, "MAIN MENU");
    // "HELP" needs 4 + 2 characters and "MAIN MENU" 9 + 2, together 17.
    m.total += 17;
  }
  return m;
}

void menulayout(Phasemenu& m, hxint width, hxint mcw, hxint mch, hxint bwy) {
  m.seps.clear();
  m.rowsep.clear();
  m.rows = 0;
  if (m.items.empty() || mcw <= 0) return;
  const hxint w = width / mcw;
  const auto len = [&](const Phaseitem& it) { return std::clamp<hxint>(it.len, 1, std::max<hxint>(1, w - 2)); };
  // The rows of a greedy fill at capacity cap: the first item of each.
  const auto fill = [&](hxint cap) {
    std::vector<std::size_t> starts;
    // Starting over capacity makes the first item open a row, and an item wider than cap still
    // gets a row of its own.
    hxint used = cap + 1;
    for (std::size_t k = 0; k < m.items.size(); ++k) {
      const hxint need = len(m.items[k]) + 2;
      if (used + need > cap) {
        starts.push_back(k);
        used = 0;
      }
      used += need;
    }
    return starts;
  };
  std::vector<std::size_t> starts = fill(w);
  m.rows = static_cast<hxint>(starts.size());
  // Evens out the rows without adding one, by seeking the smallest capacity from the average
  // upwards that keeps the row count. Four items needing 10 each in 30 columns fill as three and
  // one; the search starts at 40 / 2 + 2 = 22 and gives two and two. It ends at the latest when t
  // reaches w, which repeats the first fill.
  for (hxint t = m.total / m.rows + 2;; ++t) {
    starts = fill(std::min(t, w));
    if (static_cast<hxint>(starts.size()) <= m.rows) break;
  }
  const hxint lh = mch + bwy;
  m.rowsep.push_back(1);
  for (hxint r = 0; r < m.rows; ++r) {
    const std::size_t a = r < static_cast<hxint>(starts.size()) ? starts[static_cast<std::size_t>(r)] : m.items.size();
    const std::size_t b = r + 1 < static_cast<hxint>(starts.size()) ? starts[static_cast<std::size_t>(r + 1)]
                                                                     : m.items.size();
    if (a < b) {
      hxint s = 0;
      for (std::size_t k = a; k < b; ++k) s += len(m.items[k]) + 2;
      // The row's spare width is shared equally among its items, and each separator falls midway
      // between two texts. With mcw 10, w 30 and two labels of 8, g is 50, the texts start at 40
      // and 190, and the separator is at 155.
      const hxint g = (w - s) * mcw / static_cast<hxint>(b - a);
      hxint x = (3 * mcw + g) / 2;
      for (std::size_t k = a; k < b; ++k) {
        if (k > a) m.seps.push_back(Phasesep{x - mcw - g / 2, (m.rows - 1 - r) * lh + bwy / 2, (m.rows - r) * lh - bwy / 2});
        m.items[k].x = x;
        m.items[k].y = (m.rows - 1 - r) * lh + mch / 4 + bwy / 2;
        x += (len(m.items[k]) + 2) * mcw + g;
      }
    }
    // Entries count separators from 1, so row r owns those from rowsep[r] up to but not including
    // rowsep[r + 1]. Two rows of two items give 1, 2, 3.
    m.rowsep.push_back(static_cast<hxint>(m.seps.size()) + 1);
  }
}

Phasemenu menuload(std::string_view section, int mode, std::string_view title, hxint width, hxint mcw, hxint mch,
                   hxint bwy) {
  Phasemenu m = menuread(menufiletext(), section, mode, title, menumarks());
  menulayout(m, width, mcw, mch, bwy);
  return m;
}

}  // namespace hx
