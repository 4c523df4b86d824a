// The shared machinery of the display pictures' item routines: see hlitems.h.
#include "graphics/hiddenline/hlitems.h"

#include <algorithm>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlbound.h"
#include "graphics/wireframe/labelframe.h"
#include "input/message.h"

namespace hx::hl {

// Places and gates labels and headings for the item routines, and finds where nodes fall in the
// visibility raster. An Itemframe takes the character size and clears the context's label grid;
// each label then has to win room in that grid, then be accepted by the registry, before it is
// drawn. Node lookups go through pointat, which turns window coordinates and depth into a raster
// cell and depth code.
double Itemctx::conecos() const {
  // The angle is kept in radians (the "angle" option converts the degrees
  // typed); 0.9848 is cos 10 degrees, the cone of an angle never given.
  return coneangle > 0.0 ? std::cos(coneangle) : 0.9848;
}

bool itemtitles(bool titleon, hxint entries) { return titleon && entries < 2; }

// Complements itemtitles: with titles on, one entry gives item titles and two or more give this
// heading, which takes the same spot as itemheading.
void multipleheading(bool titleon, hxint entries) {
  if (!titleon || entries < 2) return;
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  pencolor(1);
  picdrawtext(0.01, 1.0 - 2.0 * ch, "Hexmaker Multiple Labels", 0);
}

// Clearing the grid here means a second frame on the same context forgets the room taken by labels
// of the first.
Itemframe::Itemframe(const Itemctx& ctx) : x(ctx) {
  piccharsize(cw, ch);
  gridchars(cw, ch, w, h);
  pencolor(1);
  if (x.grid != nullptr) x.grid->clear();
}

void itemheading(const Itemctx& x, std::string_view text) {
  if (!x.title || text.empty()) return;
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  pencolor(1);
  picdrawtext(0.01, 1.0 - 2.0 * ch, text, 0);
}

void Itemframe::heading(std::string_view text) const { itemheading(x, text); }

bool Itemframe::place(double x0, double y0, const std::string& text, hxint kind) const {
  if (x.grid == nullptr) return false;
  const auto n = static_cast<hxint>(text.size());
  // Grid rows count down from the top while window y runs up, hence 1 - y0.
  if (labelfree(gridcell(x0), gridcell(1.0 - y0), x.grid->data(), w, h, n) != 0) return false;
  return show(x0, y0, text, kind);
}

bool Itemframe::placez(double x0, double y0, const std::string& text, hxint kind) const {
  if (x.grid == nullptr || x.r == nullptr) return false;
  const auto n = static_cast<hxint>(text.size());
  if (labelfreez(*x.r, gridcell(x0), gridcell(1.0 - y0), *x.grid, w, h, n) != 0) return false;
  return show(x0, y0, text, kind);
}

bool Itemframe::show(double x0, double y0, const std::string& text, hxint kind, hxint anchor) {
  // A label the registry refuses keeps its cells and is not drawn.
  if (!labelregister(x0, y0, text, kind, anchor)) return false;
  picdrawtext(x0, y0, text, anchor);
  return true;
}

// On an 800 x 600 raster, window point (0.25, 0.25) passes 200 and 450 to rastercell.
Nodeat pointat(const Itemctx& x, double wx, double wy, double z) {
  Nodeat p;
  p.x = wx, p.y = wy, p.z = z;
  if (x.r == nullptr) return p;
  const Visraster& r = *x.r;
  p.d = (z - x.zoff) * x.zscale;
  p.col = rastercell(wx * static_cast<double>(r.w));
  p.row = rastercell((1.0 - wy) * static_cast<double>(r.h));
  p.inside = p.col >= 0 && p.col < r.w && p.row >= 0 && p.row < r.h;
  // NaN fails every comparison, so it needs its own test; codes below zero are raised to 0.
  p.code = p.d > r.limit || std::isnan(p.d) ? depthnone : std::max<hxint>(segdepth(p.d), 0);
  // Outside the raster no cell is read, and the 0 is no stored depth: test inside first.
  p.value = p.inside ? r.at(r.cell(p.col, p.row)) : 0;
  return p;
}

Nodeat nodeat(const Itemctx& x, hxint n) {
  if (x.c == nullptr || !x.c->has(n)) return Nodeat{};
  const Mrgctx& c = *x.c;
  const Mrgctx::Wpoint w = c.wpoint(n);
  return pointat(x, w.x, w.y, c.depth(n));
}

hxint shownnode(const Itemctx& x, hxint n) { return x.c == nullptr ? 0 : x.c->merged(n); }

// The switch is read once, so one object counts either throughout or not at all.
Degencount::Degencount() : armed(degencounting()) {}

void Degencount::face(const Mrgctx& c, const hxint* corners) {
  // Only the faces of shown parts: the part that holds the first corner.
  if (armed && nodepartshown(corners[0]) == 1 && degenface(c, corners)) ++count;
}

void Degencount::warn(const std::string& text) const {
  if (armed) degenwarning(count, text);
}

void itemwarning(const std::string& text) { putmsgtext(text); }

}  // namespace hx::hl
