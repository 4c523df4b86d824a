// The Environment window: its panel built from one table of rows, its
// first choices, the items usable by phase, and its events turned into the
// actions of pickaction.
#include "gui/dialogues/envwin.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals.h"
#include "gui/dialogues/ctlpanel.h"
#include "gui/dialogues/envstatus.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/compsel.h"
#include "gui/tools/envselect.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/pickbynum.h"
#include "gui/tools/picking.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/seteditpanel.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "part/partopts.h"

namespace hx {

namespace {

// Item kinds of the table: push button, group button, lone toggle, check
// toggle, caption, text field, status line, empty cell.
enum class Ik { push, group, toggle, check, caption, field, status, none };

// The exclusive groups (0 none).
enum Grp : int {
  // gcount sizes Envwin::groupfirst, so a new group goes in before it.
  gnone, gview, gpicture, gmotion, gtab, gapply, gconstrain, gmovecoord, gtarget, gpickkind, gpickcoord, gcount
};

// One entry of the tables. The code is the index under which makecell files the item and by which
// events and phases find it again, so no two cells may share a code above 0.
struct Cell {
  hxint code;  // 0: an item without a code (a caption)
  const char* label;
  Ik kind;
  hxint width;  // characters
  int group = gnone;
  hxint maxlen = 0;  // a text field's longest text
};
using Row = std::vector<Cell>;

// The boxes: the main panel, the tab area and its four pages.
namespace box {
// These numbers index Envwin::item together with the cells' codes, so no cell may use 22 to 27.
inline constexpr hxint main = 22, tabs = 23, move = 24, display = 25, labels = 26, pick = 27;
}

// The codes that the events and the phases name.
namespace ec {
inline constexpr hxint draw = 1, comp = 4, phys = 5, both = 6, wire = 7, hide = 8, fill = 9, fast = 10;
inline constexpr hxint rotate = 11, del = 16, project = 18, undo = 19, history = 20, resume = 21;
inline constexpr hxint tablabels = 28, tabmove = 39, tabdisplay = 53, tabpick = 65;
inline constexpr hxint screenplane = 40, cnrotate = 91;
inline constexpr hxint aregion = 48, anode = 49, apoly = 50, alist = 51, f5caption = 52;
inline constexpr hxint tsurface = 54, tregion = 56, add = 60;
inline constexpr hxint pklabel = 66, pksurf = 68, pkcurve = 70, pkedge = 72, pkbb = 100, pkregion = 74, pknode = 76;
inline constexpr hxint pkproj = 81, pksets = 84, show = 80;
inline constexpr hxint pickstatus = 83, movestatus = 97;
inline constexpr hxint pglobal = 102, plocal = 103, mglobal = 104, mlocal = 105;
inline constexpr hxint lnode = 37, lbeams = 38, lqbeams = 106, lshells = 92, lqshells = 93, lbricks = 94,
                       lqbricks = 95;
}  // namespace ec

// The pick kinds and their text fields.
constexpr std::array<std::array<hxint, 2>, 7> kindfields = {
    {{ec::pklabel, 67}, {ec::pksurf, 69}, {ec::pkcurve, 71}, {ec::pkedge, 73}, {ec::pkbb, 101}, {ec::pkregion, 75},
     {ec::pknode, 77}}};

// The order of the cells matters beyond the layout: the first cell of a group to be made becomes
// the one the rest of the group is linked to. The places of "Phys", "Both" and "Comp" here are
// provisional, as build moves them to the right end.
const std::vector<Row>& mainrows() {
  static const std::vector<Row> r = {
      {{1, "Draw", Ik::push, 5}, {2, "Cent", Ik::push, 5}, {3, "Rest", Ik::push, 5}, {5, "Phys", Ik::group, 5, gview},
       {6, "Both", Ik::group, 5, gview}, {4, "Comp", Ik::group, 5, gview}},
      {{0, "Picture:", Ik::caption, 8}, {7, "Wire", Ik::group, 5, gpicture}, {8, "Hide", Ik::group, 5, gpicture},
       {9, "Fill", Ik::group, 5, gpicture}, {10, "Fast Gr.", Ik::toggle, 9}},
      {{0, " Motion: ", Ik::caption, 9}, {11, "Rotate", Ik::group, 6, gmotion}, {12, "Move", Ik::group, 6, gmotion},
       {13, "Zoom", Ik::group, 6, gmotion}, {14, "Frame", Ik::group, 6, gmotion}},
  };
  return r;
}

const std::vector<Row>& lowerrows() {
  static const std::vector<Row> r = {
      {{0, "   Mesh: ", Ik::caption, 9}, {16, "Delete", Ik::push, 8}, {17, "Attach", Ik::push, 8},
       {18, "Project", Ik::push, 8}},
      {{0, "   Edit: ", Ik::caption, 9}, {19, "Undo", Ik::push, 8}, {20, "History", Ik::push, 8},
       {21, "Resume", Ik::push, 8}},
  };
  return r;
}

const Row& tabrow() {
  static const Row r = {{65, "Pick", Ik::group, 4, gtab},
                        {39, "Move Pts.", Ik::group, 9, gtab},
                        {53, "Display List", Ik::group, 12, gtab},
                        {28, "Labels", Ik::group, 6, gtab}};
  return r;
}

const std::vector<Row>& moverows() {
  static const std::vector<Row> r = {
      {{0, "Apply to", Ik::caption, 8}, {48, "Region", Ik::group, 6, gapply}, {49, "Node", Ik::group, 4, gapply},
       {0, "Constrain to", Ik::caption, 12}, {91, "Rotate", Ik::group, 12, gconstrain}},
      {{50, "Poly Surface", Ik::group, 12, gapply}, {51, "Point List", Ik::group, 12, gapply},
       {40, "Screen Plane", Ik::group, 12, gconstrain}, {41, "Front View", Ik::group, 12, gconstrain}},
      {{52, " F5 Selects Pt.", Ik::caption, 15}, {42, "X", Ik::group, 2, gconstrain},
       {43, "Y", Ik::group, 2, gconstrain}, {44, "Z", Ik::group, 2, gconstrain}, {45, "XY", Ik::group, 2, gconstrain},
       {46, "XZ", Ik::group, 2, gconstrain}, {47, "YZ", Ik::group, 2, gconstrain}},
      {{0, "Coordinates Options ", Ik::caption, 20}},
      {{0, "    (F5 and F7)     ", Ik::caption, 20}, {104, "Global", Ik::group, 7, gmovecoord},
       {105, "Local", Ik::group, 6, gmovecoord}},
      {{97, "", Ik::status, 50}},
  };
  return r;
}

const std::vector<Row>& displayrows() {
  static const std::vector<Row> r = {
      {{0, "Apply Action to:", Ik::caption, 16}, {0, "", Ik::none, 0}, {0, "Action:", Ik::caption, 7}},
      {{54, "Surface", Ik::group, 7, gtarget}, {0, "", Ik::none, 0}, {60, "Add", Ik::push, 6},
       {62, "Show Only", Ik::push, 9}},
      {{55, "Curve", Ik::group, 7, gtarget}, {58, "Part", Ik::group, 8, gtarget}, {61, "Remove", Ik::push, 6},
       {63, "Show All", Ik::push, 9}},
      {{99, "BB", Ik::group, 7, gtarget}, {56, "Region", Ik::group, 8, gtarget}, {0, "", Ik::none, 0},
       {64, "Show None", Ik::push, 9}},
  };
  return r;
}

const std::vector<Row>& labelrows() {
  static const std::vector<Row> r = {
      {{38, "Beams", Ik::push, 11}, {36, "Part", Ik::push, 11}, {30, "Surface", Ik::push, 11}},
      {{106, "Q-Beams", Ik::push, 11}, {98, "BB", Ik::push, 11}, {32, "Surf Edge", Ik::push, 11}},
      {{92, "Shells", Ik::push, 11}, {37, "Node", Ik::push, 11}, {31, "Surf Point", Ik::push, 11}},
      {{93, "Q-Shells", Ik::push, 11}, {0, "", Ik::none, 0}, {33, "Curve", Ik::push, 11}},
      {{94, "Bricks", Ik::push, 11}, {29, "Off", Ik::push, 4}, {34, "Curve Point", Ik::push, 11}},
      {{95, "Q-Bricks", Ik::push, 11}},
  };
  return r;
}

const std::vector<Row>& pickrows() {
  static const std::vector<Row> r = {
      {{66, "Label", Ik::group, 5, gpickkind}, {0, "Lasso ", Ik::caption, 6}, {68, "Surface", Ik::group, 7, gpickkind},
       {70, "Curve", Ik::group, 5, gpickkind}, {72, "Edge", Ik::group, 5, gpickkind},
       {100, "BB", Ik::group, 2, gpickkind}},
      {{84, "Sets", Ik::group, 5, gpickkind}, {0, "Nearest ", Ik::caption, 8},
       {74, "Region", Ik::group, 6, gpickkind}, {76, "Node", Ik::group, 5, gpickkind}},
      // The seven fields share one place: only the chosen kind's is shown.
      {{67, "Label", Ik::field, 10, gnone, 15}},
      {{0, "Point by ", Ik::caption, 9}, {81, "Projection", Ik::group, 10, gpickkind},
       {82, "Z-Buffer", Ik::group, 8, gpickkind}},
      {{0, "Coordinates Options ", Ik::caption, 20}},
      {{0, "(Pick-Node, F5, F7) ", Ik::caption, 20}, {102, "Global", Ik::group, 7, gpickcoord},
       {103, "Local", Ik::group, 6, gpickcoord}},
      {{83, "", Ik::status, 50}},
  };
  return r;
}

// The fields after the first, at its place, and what follows them on the
// fields' row.
const Row& fieldcells() {
  // These cells are kept out of pickrows because layrows would set them side by side. A field
  // added here also needs an entry in kindfields, in pickfieldcode and in the cases of typedpick.
  static const Row r = {{69, "Surf.", Ik::field, 10, gnone, 15}, {71, "Curve", Ik::field, 10, gnone, 15},
                        {73, "Edge", Ik::field, 11, gnone, 15},  {101, "    BB", Ik::field, 9, gnone, 15},
                        {75, "Rg", Ik::field, 13, gnone, 100},   {77, "Node", Ik::field, 11, gnone, 15}};
  return r;
}
const Row& fieldtail() {
  static const Row r = {{80, "Show", Ik::push, 4}, {90, "F9 or F7 Prints: ", Ik::caption, 17},
                        {87, "X", Ik::check, 0}, {88, "Y", Ik::check, 0}, {89, "Z", Ik::check, 0}};
  return r;
}

// The panel's state for one run. It goes from 0 to 1 in build, which needs no open window, and
// from 1 to 2 in initialise, which is reached only with the window open. Events and phase changes
// are ignored before 2.
struct Envwin {
  hxint state = 0;  // 0 not built, 1 built, 2 initialised
  // Item numbers by code; 0 marks a code without an item, which the helpers below take as "do
  // nothing".
  std::array<hxint, envcodemax + 1> item{};
  std::array<hxint, gcount> groupfirst{};
  hxint width = 0, height = 0;
  hxint ox = 0, oy = 0;
  bool origin = false;  // the origin recorded since the start
  // Set while the Pick page is shown; envevent lets keys through to the panel only then.
  bool picktab = false;
  // The code of the pick field that holds the shared place, which typedpick reads and pickkind
  // replaces.
  hxint shownfield = 67;
};
Envwin ew;

constexpr hxint gap = 2, margin = 4;

// The width a cell takes in a row, computed without making an item so that build can size the
// panel first. Status lines and fields count as 0: the status line is fitted to the finished
// width, and build adds the fields' row by hand.
hxint cellwidth(const Cell& c) {
  switch (c.kind) {
    case Ik::push:
    case Ik::group:
    case Ik::toggle: return wgbtnwidth(c.width);
    case Ik::check: return 20 + 2 + wnew(-4) * 1;  // the box and its letter
    case Ik::caption: return c.width * wnew(-4);
    case Ik::status: return 0;
    case Ik::field: return 0;
    case Ik::none: return c.width * wnew(-4);
  }
  return 0;
}

// A row fits the taller of a button and a line of text; the 4 pixels match the lift makecell gives
// to captions and status lines.
hxint rowh() { return std::max<hxint>(wgbtnheight(), wnew(-3) + 4); }

// Makes the item of a cell in the current box at (x, y), its lower left
// corner; gives its width.
hxint makecell(const Cell& c, hxint x, hxint y, hxint statuswidth) {
  hxint h = 0;
  switch (c.kind) {
    case Ik::push:
    case Ik::group:
    case Ik::toggle:
      h = wnew(wkind::button);
      // The last argument is what the label lacks of the cell's width: "Rotate" in a cell of 12
      // gives 6, "Region" in one of 6 gives 0. A label longer than its cell gives 0 too, never a
      // negative count.
      wsetlabel(h, c.label, std::max<hxint>(0, c.width - static_cast<hxint>(std::string_view(c.label).size())));
      if (c.kind == Ik::toggle) wlinkgroup(h, h);
      if (c.kind == Ik::group) {
        // The group's first button is linked to itself and remembered, and each later one is
        // linked to it. This relies on build having cleared groupfirst, or new buttons would be
        // linked to items of an earlier panel.
        hxint& first = ew.groupfirst[static_cast<std::size_t>(c.group)];
        if (first == 0) {
          first = h;
          wlinkgroup(h, h);
        } else {
          wlinkgroup(first, h);
        }
      }
      break;
    case Ik::check: {
      // Two items are made, but only the box is filed under the code and placed by the common
      // lines below; the letter is placed here, 22 pixels to the right.
      h = wnew(wkind::checkbox);
      // Its letter to the right of the box.
      const hxint t = wnew(wkind::text);
      wsetcaption(t, c.label, 0);
      wsetpos(t, x + 22, y + 4);
      break;
    }
    case Ik::caption:
      h = wnew(wkind::text);
      wsetcaption(h, c.label, 0);
      break;
    case Ik::status:
      // The caption is made of as many blanks as statusline will give characters, so each later
      // line covers the whole of the one before.
      h = wnew(wkind::text);
      // The status text's colour slot.
      wsetcaption(h, std::string(static_cast<std::size_t>(statuswidth), ' '), 3);
      break;
    case Ik::field:
      h = wnew(wkind::field);
      wsetfield(h, c.label, 0, c.width, "", c.maxlen);
      wlinkfields(h, h);  // each field is linked to itself only
      break;
    // An empty cell makes no item; it only moves the next cell on by its width.
    case Ik::none: return cellwidth(c);
  }
  wsetpos(h, x, y + (c.kind == Ik::caption || c.kind == Ik::status ? 4 : 0));
  // Captions have code 0 and are not filed, so they cannot be found or changed later.
  if (c.code > 0) ew.item[static_cast<std::size_t>(c.code)] = h;
  hxint w = 0, hh = 0;
  wgetsize(h, w, hh);
  return c.kind == Ik::check ? cellwidth(c) : w;
}

// The widest row of a page laid out from left to right.
hxint flowwidth(const std::vector<Row>& rows) {
  hxint w = 0;
  for (const Row& r : rows) {
    hxint x = 0;
    for (const Cell& c : r) x += cellwidth(c) + gap;
    w = std::max(w, x);
  }
  return w;
}

// The column widths of a page laid out as a grid.
std::vector<hxint> gridcols(const std::vector<Row>& rows) {
  // Each column is as wide as its widest cell, captions left out, so that a long heading such as
  // "Apply Action to:" does not spread the buttons below it. In layrows such a heading pushes only
  // the rest of its own row to the right.
  std::vector<hxint> cols;
  for (const Row& r : rows)
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (cols.size() <= k) cols.resize(k + 1, 0);
      if (r[k].kind != Ik::caption) cols[k] = std::max(cols[k], cellwidth(r[k]));
    }
  return cols;
}

// Rows from the top edge top down, each from left; grid columns when given.
hxint layrows(const std::vector<Row>& rows, hxint left, hxint top, const std::vector<hxint>* cols, hxint statusw) {
  // y is the lower edge of the row being laid, as y runs upwards. With h = 20 and top = 300 the
  // rows lie at 280 and 258, and after two rows the result is 256, the top edge for whatever comes
  // below.
  const hxint h = rowh();
  hxint y = top;
  for (const Row& r : rows) {
    y -= h;
    hxint x = left;
    for (std::size_t k = 0; k < r.size(); ++k) {
      const hxint w = makecell(r[k], x, y, statusw);
      x += (cols != nullptr && k < cols->size() ? std::max((*cols)[k], w) : w) + gap;
    }
    y -= gap;
  }
  return y;
}

// Makes all items in one pass. The order of the calls decides which box an item belongs to: cells
// are laid out after their own box is made and before the next one, and boxofcode gives the same
// assignment from the tables. Moving a layrows call past another box would make the two disagree.
void build() {
  ew.item.fill(0);
  ew.groupfirst.fill(0);
  // The first item takes the font's metrics, which all sizes below need.
  const hxint mainbox = wnew(wkind::box);
  // The lower limit of 1 keeps the division by cw below from dividing by zero.
  const hxint cw = std::max<hxint>(1, wnew(-4)), h = rowh();
  // The panel's width: six view buttons, or the motion row, or the widest
  // page, whichever is wider.
  const std::vector<hxint> dcols = gridcols(displayrows()), lcols = gridcols(labelrows());
  hxint dw = 0, lw = 0;
  for (hxint c : dcols) dw += c + gap;
  for (hxint c : lcols) lw += c + gap;
  hxint pickw = 0;
  for (const Cell& c : fieldtail()) pickw += cellwidth(c) + gap;
  // The same sum places the cells after the fields at the end of build; the two must be changed
  // together, or "Show" and the check boxes run over a field or past the page.
  pickw += 13 * cw + 8 * cw + 20;  // the widest field with its label
  const hxint inner = std::max({6 * wgbtnwidth(5) + 10, 9 * cw + 4 * wgbtnwidth(6) + 10, flowwidth(moverows()) + 16,
                                flowwidth(pickrows()) + 16, dw + 16, lw + 16, pickw + 16});
  // The row count of the longest page, pickrows. A page with more rows needs a larger number here,
  // as the tab area's height comes from it; the extra 1 below is for the tabs themselves.
  const hxint pagerows = 7;
  const hxint tabh = std::max<hxint>(8 * wgbtnheight() + 8, (pagerows + 1) * (h + gap) + 16);
  const hxint rows = static_cast<hxint>(mainrows().size() + lowerrows().size());
  ew.width = inner + 2 * margin;
  // With rows and buttons 20 high, the five rows outside the tabs take 5 * 22 = 110, tabh is the
  // larger of 168 and 192, and the height is 110 + 192 + 8 + 2 = 312.
  ew.height = rows * (h + gap) + tabh + 2 * margin + gap;
  // The characters that fit the page, at most statuslinemax: inner = 416 and cw = 8 give 50. The
  // same count goes to setstatuswidth and to the status cells, so that text and caption agree in
  // length.
  const hxint statusw = std::min<hxint>(statuslinemax, (inner - 16) / cw);
  setstatuswidth(statusw);

  ew.item[box::main] = mainbox;
  wsetsize(mainbox, ew.width, ew.height);
  wsetpos(mainbox, 0, 0);
  wsetstyle(mainbox, 9, 5, true, false, true, false);
  hxint y = layrows(mainrows(), margin, ew.height - margin, nullptr, 0);
  // "Comp" at the right end of the top row with "Both" and "Phys" to its left.
  {
    hxint x = ew.width - margin;
    // Placed from the right inwards: with a width of 424 and buttons 40 wide they land at 380, 338
    // and 296. Only x changes; by is put back as layrows set it.
    for (hxint code : {4, 6, 5}) {
      const hxint it = ew.item[static_cast<std::size_t>(code)];
      hxint bx = 0, by = 0, bw = 0, bh = 0;
      wgetxy(it, bx, by);
      wgetsize(it, bw, bh);
      x -= bw;
      wsetpos(it, x, by);
      x -= gap;
    }
  }
  // The tab area under the top rows, the lower rows under it.
  const hxint tabtop = y, tabbot = y - tabh;
  // Laid out before the tab box is made, so that these rows belong to the main box although they
  // lie below the tabs.
  layrows(lowerrows(), margin, tabbot - gap, nullptr, 0);

  const hxint tabbox = wnew(wkind::box);
  ew.item[box::tabs] = tabbox;
  wsetpos(tabbox, margin, tabbot);
  wsetsize(tabbox, ew.width - 8, tabh);
  wsetstyle(tabbox, 9, 5, true, false, true, false);
  wattach(mainbox, tabbox);
  // The tab row centred 4 pixels below the top edge; the separator 3
  // pixels below the tabs.
  hxint tw = 0;
  for (const Cell& c : tabrow()) tw += cellwidth(c) + gap;
  hxint x = margin + (ew.width - 8 - tw) / 2;
  const hxint taby = tabtop - 4 - wgbtnheight();
  for (const Cell& c : tabrow()) x += makecell(c, x, taby, 0) + gap;
  const hxint sep = wnew(wkind::separator);
  wsetsep(sep, 0, taby - 3);
  wsetpos(sep, margin + 2, taby - 3);
  wsetsize(sep, ew.width - 12, 1);
  const hxint pagetop = taby - 3 - 2, pageleft = margin + 2;
  const hxint pagew = ew.width - 12, pageh = pagetop - tabbot - 2;

  // The four pages get the same rectangle and are attached to the main box; which one is seen is
  // decided by showing and hiding them, in initialise and showpage.
  const auto page = [&](hxint code) {
    const hxint b = wnew(wkind::box);
    ew.item[static_cast<std::size_t>(code)] = b;
    wsetpos(b, pageleft, tabbot + 2);
    wsetsize(b, pagew, pageh);
    wsetstyle(b, 9, 5, false, false, false, false);
    wattach(mainbox, b);
    return b;
  };
  page(box::move);
  layrows(moverows(), pageleft + 4, pagetop - 2, nullptr, statusw);
  page(box::display);
  // The block centred vertically in the page.
  const hxint dh = static_cast<hxint>(displayrows().size()) * (h + gap);
  layrows(displayrows(), pageleft + (pagew - dw) / 2, pagetop - (pageh - dh) / 2, &dcols, 0);
  page(box::labels);
  const hxint lh = static_cast<hxint>(labelrows().size()) * (h + gap);
  layrows(labelrows(), pageleft + (pagew - lw) / 2, pagetop - (pageh - lh) / 2, &lcols, 0);
  page(box::pick);
  layrows(pickrows(), pageleft + 4, pagetop - 2, nullptr, statusw);
  // The other fields at the first one's place, then the row's tail.
  hxint fx = 0, fy = 0;
  // The place is read back from the laid out "Label" field, so the others follow it if the rows
  // above change.
  wgetxy(ew.item[67], fx, fy);
  for (const Cell& c : fieldcells()) (void)makecell(c, fx, fy, 0);
  hxint tx = fx + 13 * cw + 8 * cw + 20;
  for (const Cell& c : fieldtail()) tx += makecell(c, tx, fy, 0) + gap;
  (void)wnew(-1);
  ew.state = 1;
}

hxint it(hxint code) { return code >= 1 && code <= envcodemax ? ew.item[static_cast<std::size_t>(code)] : 0; }

// The box that holds item code.
hxint boxofcode(hxint code) {
  for (const auto& [rows, b] : {std::pair{&moverows(), box::move}, std::pair{&displayrows(), box::display},
                                std::pair{&labelrows(), box::labels}, std::pair{&pickrows(), box::pick}})
    for (const Row& r : *rows)
      for (const Cell& c : r)
        if (c.code == code) return it(b);
  for (const Cell& c : tabrow())
    if (c.code == code) return it(box::tabs);
  for (const Cell& c : fieldcells())
    if (c.code == code) return it(box::pick);
  for (const Cell& c : fieldtail())
    if (c.code == code) return it(box::pick);
  return it(box::main);
}

bool winup() { return ew.state == 2 && winsel(envwinslot) != 0; }

// The Pick page's field of each pick field, by its number.
constexpr hxint pickfieldcode[pickfield::bb + 1] = {0, 67, 69, 71, 73, 75, 77, 101};

// The state changes below redraw what they change only while the window is
// current.
void seton(hxint code, bool on) {
  // Changes the item and the stored option together. Turning an item off clears the option only
  // when that item is the one recorded, so switching off an unchosen button does not lose its
  // group's choice. It does not run turnedon, so callers take care of picture modes, captions and
  // pages themselves.
  if (it(code) == 0) return;
  wseton(boxofcode(code), it(code), on);
  if (on || panelopt(code) == code) setpanelopt(code, on);
}
void grey(hxint code, bool off) {
  if (it(code) != 0) wdisable(boxofcode(code), it(code), off);
}
bool ison(hxint code) { return it(code) != 0 && wison(it(code)) != 0; }
bool greyed(hxint code) { return it(code) != 0 && wisdisabled(it(code)) != 0; }

void drawpanel() {
  if (winsel(-envwinslot) == 0) return;
  wdrawall(it(box::main));
  xflush();
}

// The coordinate buttons of both pages: a part in cylindrical coordinates
// has "Local" on, any other "Local" greyed out and "Global" on.
void coordbuttons() {
  // "Local" is greyed or freed first and the choice made after it, so that a part that is not
  // cylindrical cannot leave either page on a greyed "Local".
  const bool cylindrical = partcoordkind() == 2;
  grey(ec::plocal, !cylindrical);
  grey(ec::mlocal, !cylindrical);
  seton(cylindrical ? ec::plocal : ec::pglobal, true);
  seton(cylindrical ? ec::mlocal : ec::mglobal, true);
}

// Runs once, on the first envpanel call after the window is open. Of the four pages only the
// Display List stays shown, and no pick field is shown until a kind is picked.
void initialise() {
  for (hxint p : {box::move, box::labels, box::pick}) wshow(it(p), it(p), false, false);
  for (const auto& kf : kindfields) wshow(it(box::pick), it(kf[1]), false, false);
  wshow(it(box::pick), it(ec::show), false, false);
  wshow(it(box::move), it(ec::f5caption), false, false);
  // The first choices, where a picture window's saved view has not chosen
  // already.
  for (hxint c : {ec::screenplane, ec::phys, ec::hide, ec::rotate, ec::tabdisplay, ec::tsurface, ec::pklabel,
                  ec::aregion}) {
    // panelopt gives the choice recorded for the group of c. If "Wire" (7) was recorded, the
    // default "Hide" (8) yields to it; a recorded code without an item is passed over for the
    // default.
    const hxint chosen = panelopt(c);
    seton(chosen != 0 && it(chosen) != 0 ? chosen : c, true);
  }
  ew.state = 2;
  drawpanel();
  coordbuttons();
  grey(ec::fast, true);
  grey(ec::resume, panelbtnlocked == 0);
  grey(ec::alist, true);
}

void recordorigin() {
  // Notes where the window lies. envevent adds this to the pointer's window coordinates before it
  // hands them to the panel, so a stale origin would make presses hit the wrong item.
  if (const hxint w = winsel(envwinslot); w != 0) {
    winset(w);
    winorigin(ew.ox, ew.oy);
    ew.origin = true;
  }
}

void showpage(hxint tab) {
  // All pages are hidden before one is shown, since they lie on the same place; drawpanel then
  // paints the result in one go.
  for (hxint p : {box::move, box::display, box::labels, box::pick}) wshow(it(p), it(p), false, false);
  ew.picktab = tab == ec::tabpick;
  const hxint p = tab == ec::tabmove ? box::move : tab == ec::tabdisplay ? box::display
                  : tab == ec::tablabels ? box::labels : box::pick;
  wshow(it(p), it(p), true, false);
  drawpanel();
}

// Reacts to a choice on the Pick page. A kind with a text field brings up its field and "Show"; a
// code without one, such as "Sets" or "Projection", passes the loop and leaves the last field in
// place.
void pickkind(hxint code) {
  for (const auto& kf : kindfields) {
    if (kf[0] != code) continue;
    // The old field goes first because the new one is drawn on the same spot. When both are the
    // same field it is hidden and shown again.
    wshow(it(box::pick), it(ew.shownfield), false, true);
    ew.shownfield = kf[1];
    wshow(it(box::pick), it(kf[1]), true, true);
    wshow(it(box::pick), it(ec::show), true, true);
  }
  if (code == ec::pksets) (void)seteditpanel(1);
  if (code == ec::pkproj) pickaction(ec::pkproj);
}

// A group button or toggle turned on.
void turnedon(hxint code) {
  // The widget has already been switched by wevent; this records the choice and the switch carries
  // out what follows from it. "Fast Gr." is left to its own case.
  if (code >= 1 && code <= envcodemax && code != ec::fast) setpanelopt(code, true);
  switch (code) {
    case ec::fast:
      setpanelopt(ec::fast, true);
      pickaction(ec::fast);
      pickaction(ec::draw);
      return;
    // The mode words are padded with blanks to eight characters; panelpicsync strips the blanks
    // before it compares.
    case ec::wire: pickaction(code), (void)setpicmode("poor    "); return;
    case ec::hide: pickaction(code), (void)setpicmode("disp    "); return;
    case ec::fill: pickaction(code), (void)setpicmode("tvv     "); return;
    case ec::phys:
    case ec::both:
    case ec::comp: pickaction(code); return;
    case ec::tabmove:
    case ec::tabdisplay:
    case ec::tablabels:
    case ec::tabpick: showpage(code); return;
    // "Add" is usable for the target "Region" only.
    case 54: case 55: case 56: case 58: case 99: grey(ec::add, code != ec::tregion); return;
    case ec::aregion:
      wshow(it(box::move), it(ec::f5caption), false, true);
      grey(ec::cnrotate, false);
      return;
    case ec::anode:
    case ec::apoly:
    case ec::alist:
      wshow(it(box::move), it(ec::f5caption), true, true);
      // "Rotate" goes with "Region" alone, so choosing another target while it is on falls back to
      // "Screen Plane".
      if (ison(ec::cnrotate)) seton(ec::screenplane, true);
      return;
    // The remaining codes are only recorded, unless they lie on the Pick page.
    default:
      if (boxofcode(code) == it(box::pick)) pickkind(code);
      return;
  }
}

}  // namespace

hxint envitem(hxint n) { return it(n); }

hxint envcodeof(hxint item) {
  // Codes without an item hold 0 in the table, so without this test item 0 would be taken for the
  // first of them.
  if (item == 0) return 0;
  for (hxint c = 1; c <= envcodemax; ++c)
    if (ew.item[static_cast<std::size_t>(c)] == item) return c;
  return 0;
}

// Moves the panel on by one step per call: build, then the first choices once the window is open,
// then plain redraws. The size is valid after each of them, which lets envwinopen ask for it
// before there is a window.
void envpanel(hxint& width, hxint& height) {
  if (ew.state == 0) {
    build();
  } else if (ew.state == 1) {
    if (winsel(-envwinslot) != 0) initialise();
  } else {
    drawpanel();
  }
  width = ew.width;
  height = ew.height;
}

hxint envpanelw() {
  if (ew.state == 0) build();
  return ew.width;
}
hxint envpanelh() {
  if (ew.state == 0) build();
  return ew.height;
}

void envwinopen(hxint x, hxint& x2, hxint y, hxint& y2) {
  // In phase 2 nothing is opened, and x2 and y2 keep the caller's values, as they also do when
  // winopen fails.
  if (guiphasecode() == 2) return;
  hxint w = 0, h = 0;
  if (winsel(envwinslot) == 0 && winsel(1) != 0) {
    // The first call builds the panel and gives the size to open with; the second, after winopen,
    // makes the first choices and draws.
    envpanel(w, h);
    // The far edges are inclusive: x = 100 with a width of 424 ends at 523.
    if (winopen(x, x + w - 1, y, y + h - 1, "Environment", envwinslot) == 0) return;
    envpanel(w, h);
    const char icon[] = "Graphics";
    winiconname(icon, static_cast<hxint>(sizeof icon - 1));
  }
  x2 = x + ew.width - 1;
  y2 = y + ew.height - 1;
  // The panel comes up with its first choices, so the greying that belongs to the current phase is
  // applied on top.
  if (winsel(envwinslot) != 0) panelenable(guiphasecode());
}

namespace {

// The text of the Pick page's field of code.
std::string fieldtext(hxint code) {
  // Larger than the longest text a field takes (100 characters, the region's), with one byte kept
  // back for the closing null.
  char buf[128] = {};
  const hxint n = wfieldtext(it(code), buf, static_cast<hxint>(sizeof buf) - 1);
  if (n < 0) return {};
  return std::string(buf, std::min<std::size_t>(static_cast<std::size_t>(n), std::strlen(buf)));
}

// Integers separated by blanks: false when an item is none, or there are
// more than max.
bool integers(std::string_view t, std::vector<hxint>& v, std::size_t max) {
  // Blanks may be repeated and may stand at either end: " 1  2 " gives 1 and 2. An empty text
  // succeeds with no numbers, so callers check the count as well.
  v.clear();
  std::size_t p = 0;
  while (p < t.size()) {
    while (p < t.size() && t[p] == ' ') ++p;
    if (p == t.size()) break;
    std::size_t e = t.find(' ', p);
    if (e == std::string_view::npos) e = t.size();
    hxint k = 0;
    // The local ec hides the namespace of codes within this loop.
    const auto [end, ec] = std::from_chars(t.data() + p, t.data() + e, k);
    // The whole item has to be read, so "4x" fails, as do a number too large for hxint and an item
    // beyond max.
    if (ec != std::errc() || end != t.data() + e || v.size() == max) return false;
    v.push_back(k);
    p = e;
  }
  return true;
}

// The object of the shown pick field selected or picked: "Show" (entered
// false) shows a region as the computational window's selected box, the
// text entered picks its index point. parsed false when the text does not
// give what the field needs; the result is whether the object was valid.
// An entered text that reads lights "Show" before the object is shown.
bool typedpick(bool entered, bool& parsed) {
  parsed = false;
  const auto readok = [&] {
    parsed = true;
    if (entered) seton(ec::show, true);
  };
  const std::string t = fieldtext(ew.shownfield);
  std::vector<hxint> v;
  // status starts at 1, so an object counts as valid only when the call has set it to 0.
  hxint a = 0, b = 0, c = 0, isname = 0, status = 1;
  switch (ew.shownfield) {
    case 69:  // Surf.
      if (parseidxtext(t, a, b, c, isname) != 1 || a < 1) return false;
      readok();
      selectobj(selobj::surface, a, 0, status);
      return status == 0;
    case 73:  // Edge: surface and patch
      if (parseidxtext(t, a, b, c, isname) != 2 || a < 1) return false;
      readok();
      selectobj(selobj::edge, a, b, status);
      return status == 0;
    case 71:   // Curve
    case 101:  // BB
      // Only the form is checked here: a single number, even a negative one, is passed on, and
      // selectobj decides whether there is such an object.
      if (!integers(t, v, 1) || v.size() != 1) return false;
      readok();
      selectobj(ew.shownfield == 71 ? selobj::curve : selobj::bb, v[0], 0, status);
      return status == 0;
    case 75:  // Rg: a box to show, an index point to pick
      // The count tells the two uses apart: "Show" needs the six numbers of a box, Return the
      // three of an index point. The wrong count leaves parsed false.
      if (!integers(t, v, 6) || v.size() != (entered ? 3u : 6u)) return false;
      readok();
      if (entered) {
        comppick(v[0], v[1], v[2], status);
        return status == 0;
      }
      selindexbox(v[0], v[1], v[2], v[3], v[4], v[5]);
      // The box is selected even while the computational window is closed; only the redrawing
      // needs it.
      if (const hxint w = winsel(compwinslot); w != 0) {
        compwinredraw(1, 0);
        picredraw(w);
      }
      return true;
    case 77: {  // Node
      hxint p = 0, q = 0, r = 0;
      // A blank text is refused before parsing, and pickidparse reports success with 0.
      if (t.find_first_not_of(' ') == std::string::npos || pickidparse(t, p, q, r) != 0) return false;
      readok();
      physpick(p, q, r, status);
      return status == 0;
    }
    default:  // "Label" is not read here
      readok();
      return true;
  }
}

}  // namespace

// Gives true when the event was used up here. Positions are moved by the window's origin, wevent
// finds the item and what happened to it, and the flags then lead to pickaction, turnedon or
// typedpick. More than one flag may be set, so they are tested one by one.
bool envevent(hxint code, hxint key, hxint x, hxint y) {
  if (ew.state != 2 || winsel(envwinslot) == 0) return false;
  // Events may arrive before any move or redraw, so the first one fetches the origin itself.
  if (!ew.origin) recordorigin();
  if (code == evcode::moved) {
    recordorigin();
    return true;
  }
  if (code == evcode::redraw) {
    recordorigin();
    drawpanel();
    return true;
  }
  if (code == evcode::change || code == evcode::motionx || code == evcode::motiony) return false;
  // The text fields are on the Pick page only, so elsewhere keys are left to the caller.
  if (code == evcode::key && !ew.picktab) return false;
  (void)winsel(-envwinslot);
  hxint owner = 0, item = 0, flags = 0;
  wevent(it(box::main), code, key, x + ew.ox, y + ew.oy, ew.ox, ew.oy, owner, item, flags);
  const hxint c = envcodeof(item);
  if ((flags & weflag::click) != 0) {
    if (c == ec::show) {
      bool parsed = false;
      const bool valid = typedpick(false, parsed);
      // The window is looked up again because the selection ran other code in between; the bell
      // sounds for a text that cannot be read as well as for an object that is not there.
      if (winsel(envwinslot) != 0 && (!parsed || !valid)) xbell();
      xflush();
    } else if (c != 0) {
      pickaction(c);
    }
  }
  if ((flags & weflag::toggleon) != 0) turnedon(c);
  // "Fast Gr." is the one button whose switching off has an effect of its own; in the exclusive
  // groups the button that comes on does the work.
  if ((flags & weflag::toggleoff) != 0 && c == ec::fast) {
    setpanelopt(ec::fast, false);
    pickaction(ec::fast);
    pickaction(ec::draw);
  }
  // The codes 87 to 89 are the check boxes X, Y and Z; their state is only recorded here.
  if ((flags & (weflag::cbon | weflag::cboff)) != 0 && c >= 87 && c <= 89) setpanelopt(c, (flags & weflag::cbon) != 0);
  if ((flags & weflag::entered) != 0 && boxofcode(c) == it(box::pick)) {
    bool parsed = false;
    const bool valid = typedpick(true, parsed);
    // "Show" was never lit in this case, so there is nothing to put out.
    if (!parsed) {
      xbell();
    } else {
      xflush();
      if (winsel(envwinslot) != 0) {
        // Keeps "Show" lit for a tenth of a second, flushed beforehand so that it is seen, before
        // it goes out again.
        timerwait(100000);
        (void)winsel(-envwinslot);
        seton(ec::show, false);
        xflush();
        if (!valid) xbell();
      }
    }
  }
  return true;
}

// Fits the panel to a phase: what the phase does not offer is greyed, and a choice that falls on a
// greyed item is moved to a usable one. Phases other than 3, 4 and 6 change only "Resume". A panel
// not yet initialised is left alone, since envwinopen calls this again.
void panelenable(hxint phase) {
  if (ew.state != 2) return;
  (void)winsel(-envwinslot);
  if (phase == 3) {
    for (hxint c : {ec::del, ec::project, ec::undo, ec::history, ec::both, ec::comp}) grey(c, false);
    coordbuttons();
    if (ison(ec::fill)) {
      // seton changes only the button and its option, so the mode word that turnedon would have
      // set is set here.
      seton(ec::hide, true);
      (void)setpicmode("disp    ");
      if (ison(ec::fast)) (void)setpicmode("zzz     ");
    }
    grey(ec::fill, false);
    grey(ec::add, true);
    grey(ec::tregion, false);
    for (hxint c : {ec::lnode, ec::lbeams, ec::lqbeams, ec::lshells, ec::lqshells, ec::lbricks, ec::lqbricks})
      grey(c, true);
    grey(ec::pkregion, false);
    // Read before the button is greyed and acted on at the end of the branch.
    const bool sets = ison(ec::pksets);
    grey(ec::pksets, true);
    grey(ec::aregion, false);
    // "Region" was freed just above, so the choice moves to a usable button before "Node" is
    // greyed.
    if (ison(ec::anode)) seton(ec::aregion, true);
    grey(ec::cnrotate, false);
    wshow(it(box::move), it(ec::f5caption), false, false);
    grey(ec::anode, true);
    if (sets) seton(ec::pklabel, true);  // the set editor edits the merged mesh only
  } else if (phase == 4 || phase == 6) {
    for (hxint c : {ec::del, ec::project, ec::undo, ec::history, ec::both, ec::comp}) grey(c, true);
    // "Both" and "Comp" have just been greyed, which leaves "Phys" as the one usable view.
    seton(ec::phys, true);
    grey(ec::fill, phase == 6);
    if (phase == 4) {
      grey(ec::plocal, true);
      grey(ec::mlocal, true);
    }
    // Here and below the replacement is chosen first and the old choice greyed after it, so the
    // group keeps a usable choice.
    if (ison(ec::tregion)) seton(ec::tsurface, true);
    grey(ec::add, true);
    grey(ec::tregion, true);
    for (hxint c : {ec::lnode, ec::lbeams, ec::lqbeams, ec::lshells, ec::lqshells, ec::lbricks, ec::lqbricks})
      grey(c, false);
    if (ison(ec::pkregion)) seton(ec::pknode, true);
    grey(ec::pkregion, true);
    grey(ec::pksets, false);
    grey(ec::anode, false);
    if (ison(ec::aregion)) seton(ec::anode, true);
    grey(ec::aregion, true);
    if (ison(ec::cnrotate)) seton(ec::screenplane, true);
    // Phase 4 gives up a chosen "Rotate" but leaves its button as it is; phase 6 greys it too.
    if (phase == 6) grey(ec::cnrotate, true);
    // The caption goes with "Node", "Poly Surface" and "Point List"; turnedon does not run for
    // changes made by seton, so it is shown here.
    wshow(it(box::move), it(ec::f5caption), true, false);
  }
  grey(ec::resume, panelbtnlocked == 0);
  drawpanel();
}

void panelresumesync() {
  if (ew.state != 2) return;
  (void)winsel(-envwinslot);
  grey(ec::resume, panelbtnlocked == 0);
}

// Makes the picture buttons follow the mode word after it was set elsewhere. A word whose button
// is greyed is replaced by a plainer one and looked at again; an unknown word changes nothing.
void panelpicsync() {
  if (!winup()) return;
  (void)winsel(-envwinslot);
  std::string word = getpicmode();
  while (!word.empty() && word.back() == ' ') word.pop_back();
  // Three passes cover the longest chain: "zzz" with "Fast Gr." greyed becomes "tvv", that with
  // "Fill" greyed becomes "disp", and the third pass turns on "Hide".
  for (int pass = 0; pass < 3; ++pass) {
    hxint button = 0;
    bool fast = false;
    if (word == "poor") button = ec::wire;
    else if (word == "disp") button = ec::hide;
    else if (word == "tvv") button = ec::fill;
    else if (word == "zzzz") button = ec::wire, fast = true;
    else if (word == "zzz") button = ec::fill, fast = true;
    else return;
    if (word == "tvv" && greyed(ec::fill)) {
      word = "disp";
      (void)setpicmode("disp    ");
      continue;
    }
    if (word == "zzzz" && greyed(ec::fast)) {
      word = "poor";
      (void)setpicmode("poor    ");
      continue;
    }
    if (word == "zzz" && greyed(ec::fast)) {
      word = "tvv";
      (void)setpicmode("tvv     ");
      continue;
    }
    // panelopt(ec::wire) is the choice of the whole picture group, so the button is touched only
    // when it or the fast setting differs.
    if (ison(ec::fast) != fast || panelopt(ec::wire) != button) seton(button, true);
    return;
  }
}

void panelviewsync() {
  // While "Comp" is greyed, as in phases 4 and 6, "Phys" is fixed and there is nothing to follow.
  if (!winup() || greyed(ec::comp)) return;
  (void)winsel(-envwinslot);
  // When neither value comes back as 1, the view button stays as it was.
  hxint comp = -1, phys = -1;
  builtviewtarget(comp, phys);
  if (comp == 1 && phys == 1) seton(ec::both, true);
  else if (comp == 1) seton(ec::comp, true);
  else if (phys == 1) seton(ec::phys, true);
  const bool fast = fastgraphics() == 10;
  if (fast != ison(ec::fast)) {
    // The button follows the setting, the mode word the button.
    wseton(it(box::main), it(ec::fast), fast);
    pickaction(ec::fast);
  }
}

// 0 also stands for a code that has no item.
hxint panelbtnstate(hxint n) { return it(n) == 0 ? 0 : wword(it(n), 2); }

void envstatusshow(const std::string& line) {
  if (!winup() || winsel(-envwinslot) == 0) return;
  // Both pages are written, the hidden one too, so the line is already right when the user changes
  // the tab.
  wputtext(it(box::pick), it(ec::pickstatus), line);
  wputtext(it(box::move), it(ec::movestatus), line);
  xflush();
}

// Both are 0 until the first event has recorded the origin.
void envorigin(hxint& x, hxint& y) {
  x = ew.ox;
  y = ew.oy;
}

void envpickshow(hxint field, std::string_view text) {
  // Field numbers outside the table are ignored, as are calls while the window is down.
  if (field >= 1 && field <= pickfield::bb && winup()) wfieldset(it(pickfieldcode[field]), text, 1);
}

// Forgets the item numbers with the rest, so the next envpanel call builds the panel from the
// start.
void envwinreset() { ew = Envwin{}; }

}  // namespace hx
