// The pull-down menus of the "History Table" window: see histmenu.h.
#include "gui/dialogues/histmenu.h"

#include <algorithm>

namespace hx {

namespace {

// Holds no state of its own: labels are looked up, choices are written to the caller's settings,
// and boxes are computed afresh from the layout. The two item counts bound the label lookups, the
// choices and the box heights, so a count and its label table must change together. The window
// draws and hit-tests the same boxes, which keeps the two in step.
constexpr std::string_view viewitems[4] = {"Display Item", "Indices", "Sort", "Show All/Only"};
constexpr std::string_view listitems[4] = {"Surface...", "Curve...", "Edge...", "Block boundary..."};
constexpr std::string_view indices[2] = {"Reduced Indices", "Full Indices"};
constexpr std::string_view sorts[2] = {"by Sequence", "by Command Hierarchy"};
constexpr std::string_view shows[2] = {"Show All Commands", "Show Related Commands Only"};

// Callers check the range first: item 0 would wrap to a huge index.
std::size_t at(hxint k) { return static_cast<std::size_t>(k - 1); }

// The longest label of a pull-down and of a submenu.
hxint longest(int b) {
  hxint n = 0;
  for (hxint k = 1; k <= histmenuitems(b); ++k) n = std::max(n, static_cast<hxint>(histmenulabel(b, k).size()));
  return b == histbtn::help ? 8 : n;
}

}  // namespace

Histviewchange histviewchoose(Histviewset& v, hxint sub, hxint item) {
  Histviewchange c;
  if (item < 1 || item > histsubitems(sub)) return c;
  // Set even when the item was already chosen, so picking it again still rebuilds the table.
  c.changed = true;
  switch (sub) {
    case 1: v.shown[at(item)] = !v.shown[at(item)]; break;
    case 2: v.fullidx = item == 2; break;
    case 3: v.hiersort = item == 2; break;
    case 4:
      v.relonly = item == 2;
      c.show = true;
      break;
    default: c.changed = false; break;
  }
  return c;
}

bool histviewmarked(const Histviewset& v, hxint sub, hxint item) {
  switch (sub) {
    case 1: return item >= 1 && item <= histncols && v.shown[at(item)];
    // Item 1 is marked while the flag is false, item 2 while it is true.
    case 2: return (item == 2) == v.fullidx;
    case 3: return (item == 2) == v.hiersort;
    case 4: return (item == 2) == v.relonly;
    default: return false;
  }
}

hxint histmenuitems(int b) { return b == histbtn::view || b == histbtn::list ? 4 : 0; }

std::string_view histmenulabel(int b, hxint item) {
  if (item < 1 || item > histmenuitems(b)) return {};
  return b == histbtn::view ? viewitems[at(item)] : listitems[at(item)];
}

hxint histsubitems(hxint sub) { return sub == 1 ? histncols : sub >= 2 && sub <= 4 ? 2 : 0; }

std::string_view histsublabel(hxint sub, hxint item) {
  if (item < 1 || item > histsubitems(sub)) return {};
  switch (sub) {
    case 1: return histheading(item);
    case 2: return indices[at(item)];
    case 3: return sorts[at(item)];
    default: return shows[at(item)];
  }
}

hxint Histbox::itemat(double x, double y) const {
  if (x < left || x > right || y > top || y < bottom(items)) return -1;
  // y grows upwards, so the first bottom edge at or below the point wins: with top 100 and itemh
  // 15, y 80 is under 85 but over 70, giving item 2.
  for (hxint k = 1; k <= items; ++k)
    if (y >= bottom(k)) return k;
  return 0;
}

Histbox histmenubox(const Histlayout& g, int b) {
  Histbox m;
  const Histbutton& t = g.buttons[static_cast<std::size_t>(std::clamp(b, 0, 4))];
  m.left = t.x - t.w / 2 + 1;
  m.right = m.left + static_cast<double>(longest(b) + 4) * g.cw - (b == histbtn::help ? 2 * g.cw : 0.0);
  m.top = t.y - t.hith / 2 - 10;
  m.itemh = 1.5 * g.rh;
  m.items = histmenuitems(b);
  return m;
}

Histbox histsubbox(const Histlayout& g, hxint sub) {
  const Histbox v = histmenubox(g, histbtn::view);
  Histbox m;
  hxint n = 0;
  for (hxint k = 1; k <= histsubitems(sub); ++k) n = std::max(n, static_cast<hxint>(histsublabel(sub, k).size()));
  m.left = v.right - 3;
  // Labels start four characters in, after the check mark, which leaves three at the right.
  m.right = m.left + static_cast<double>(n + 7) * g.cw;
  // Items are 1.5 rows high, so the submenu starts half a row below its item's top.
  m.top = v.bottom(std::clamp<hxint>(sub, 1, 4)) + g.rh;
  m.itemh = 1.5 * g.rh;
  m.items = histsubitems(sub);
  return m;
}

}  // namespace hx
