// What every item routine of the "display" pictures shares: the picture
// context it receives (the filled raster, the label grid, the depth
// mapping, the merged mesh, the title switch, the token scale and cone
// angle), the heading written first, labels placed in the label grid
// (with or without the raster test), registered for picking before they
// are drawn and drawn only when registered, the visibility of a node
// against the raster, the degenerate-face count that only an armed setting
// 47 makes, and the routines' warnings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx::hl {

// The picture context of an item routine. c is the merged mesh of the
// merge phase (nullptr in the part phase).
struct Itemctx {
  const Visraster* r = nullptr;
  Labelgrid* grid = nullptr;
  const Mrgctx* c = nullptr;
  double zoff = 0.0, zscale = 1.0;  // raster depth (z - zoff) zscale
  bool title = false;               // the routine writes its own heading
  double tokenscale = 1.0;          // s, the size of symbols and labels
  double coneangle = 0.0;           // the cone angle of the condition symbols
  const Projpts* pts = nullptr;     // the depth pass: every stored node's projected place
  // c0: a face whose unit normal's depth component exceeds it is head-on.
  double conecos() const;
};

// One entry of the display list: its kind and its parameter words.
struct Item {
  hxint kind = 0;
  const std::int64_t* words = nullptr;
  hxint nwords = 0;
  hxint at = 0;  // the place of its first word among the list's words (from 0)
  // Word k (from 1) of the entry, 0 past its words.
  std::int64_t word(hxint k) const { return k >= 1 && k <= nwords ? words[k - 1] : 0; }
};
// The routine of a kind: draws the entry into the picture; and what the
// kind adds to the picture's depth range (x has no raster yet).
using Itemroutine = void (*)(const Itemctx& x, const Item& it);
using Itemdepth = void (*)(const Itemctx& x, const Item& it, Zrange& r);

// The item pass's headings: with two or more entries no routine writes
// its own and "Hexmaker Multiple Labels" is written once after them.
bool itemtitles(bool titleon, hxint entries);
void multipleheading(bool titleon, hxint entries);
// An entry's heading at (0.01, 1 - 2 ch) in pen 1 when its title switch is on.
void itemheading(const Itemctx& x, std::string_view text);

// The frame of one label routine: the character size read, pen 1, the
// label grid cleared (every routine starts a grid of its own).
struct Itemframe {
  const Itemctx& x;
  double cw = 0.0, ch = 0.0;  // the character size in window units
  double w = 0.0;             // the character width in grid cells
  hxint h = 0;                // the character height in grid cells
  explicit Itemframe(const Itemctx& ctx);
  // The heading at (0.01, 1 - 2 ch) in pen 1 when the title switch is on.
  void heading(std::string_view text) const;
  // A label with its lower-left corner at window (x0, y0): room taken in
  // the grid (labelfree; placez: labelfreez, the raster's test too), then
  // registered for picking with kind and drawn only when registered. True
  // when it was drawn.
  bool place(double x0, double y0, const std::string& text, hxint kind) const;
  bool placez(double x0, double y0, const std::string& text, hxint kind) const;
  // A label whose room was found otherwise: registered, then drawn.
  static bool show(double x0, double y0, const std::string& text, hxint kind, hxint anchor = 0);
};

// A node against the raster: window place, raster cell, raster depth, its
// code (max(0, trunc d), -1 beyond the depth limit) and the raster's value
// at its cell.
struct Nodeat {
  double x = 0.0, y = 0.0, z = 0.0;  // window x, y and view depth
  double d = 0.0;                    // raster depth
  hxint col = 0, row = 0;
  bool inside = false;  // the cell lies in the raster
  hxint code = -1;
  hxint value = 0;
  // The node is the nearest thing at its cell.
  bool seen() const { return inside && value == code; }
  // Nothing nearer than it at its cell.
  bool uncovered() const { return inside && value <= code; }
};
// A window point of view depth z.
Nodeat pointat(const Itemctx& x, double wx, double wy, double z);
// Node row n of the merged mesh (a stored node number; a number outside
// the node table is not inside).
Nodeat nodeat(const Itemctx& x, hxint n);
// The number the pictures show for stored node n: its merged number
// through the merged node map, 0 outside the table.
hxint shownnode(const Itemctx& x, hxint n);

// The degenerate faces of shown parts, counted only while setting 47 is
// armed; the warning " warning - ", the count in 4 columns, then the
// routine's text, once a call.
struct Degencount {
  bool armed = false;
  hxint count = 0;
  Degencount();
  // corners: four stored node numbers.
  void face(const Mrgctx& c, const hxint* corners);
  void warn(const std::string& text) const;
};
// A routine's warning as it stands (through the message printer).
void itemwarning(const std::string& text);

}  // namespace hx::hl
