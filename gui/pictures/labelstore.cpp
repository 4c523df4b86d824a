// The label store of the physical picture windows: see labelstore.h.
#include "gui/pictures/labelstore.h"

#include <cmath>
#include <string>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/devices/picwin.h"
#include "graphics/devices/winsvc.h"
#include "gui/pictures/picwins.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

constexpr hxint lastword = labelwordsmax - 3;  // a record's words 1-3 before its characters
constexpr std::size_t textmax = 128;

// The offsets are kept exact, so that a text painted back lies on the
// pixels it was drawn on; the store is counted in the words of its 16-bit
// records all the same.
struct Labelrec {
  double x = 0.0, y = 0.0;  // the offset from the drawing area's lower left corner
  hxint colour = 0;
  std::string text;
};
struct Labelstore {
  std::vector<Labelrec> recs;
  hxint next = 0;  // the word after the last record; 0 empty
};
Labelstore stores[picwinmax + 1];
bool switched = false;  // the texts were switched off for a redraw

Labelstore& current() { return stores[curpicwin() >= 1 ? curpicwin() : 1]; }

double width(const Picarea& a) { return a.right - a.left; }
double height(const Picarea& a) { return a.top - a.bottom; }

}  // namespace

void labelrec(double px, double py, std::string_view text) {
  if (!xdisplayopen() || winslotof(wincurrent()) != 9 || text.empty() || text.size() > textmax) return;
  Labelstore& s = current();
  const hxint i = s.next == 0 ? 1 : s.next;
  const hxint words = (static_cast<hxint>(text.size()) + 1) / 2;
  if (i + words > lastword) return;
  const Picarea& a = winareas.phys;
  s.recs.push_back({px - a.left, py - a.bottom, picout.pencolour, std::string(text)});
  s.next = i + 3 + words;
}

void labelclr() {
  current() = Labelstore{};
}

void labelredraw() {
  Labelstore& s = current();
  if (s.next == 0) return;
  // The offsets follow the area from its previous size to its current one.
  const Picarea& a = winareas.phys;
  const Picarea& p = winareas.physprev;
  const double rx = width(p) > 0.0 ? width(a) / width(p) : 1.0;
  const double ry = height(p) > 0.0 ? height(a) / height(p) : 1.0;
  hxint colour = -1;
  for (Labelrec& r : s.recs) {
    r.x *= rx;
    r.y *= ry;
    // A text drawn before any pen was chosen keeps the window's pen.
    if (r.colour != colour && r.colour >= 1) {
      xpencolour(r.colour);
      colour = r.colour;
    }
    xtextpos(r.x + a.left, r.y + a.bottom);
    xstring(r.text);
  }
}

void redrawlabels(hxint flag) {
  if (flag % 2 != 0) {
    switched = false;
    if (!wintextson()) return;  // the user's switch stands
    const Labelstore& s = current();
    const Picarea& a = winareas.phys;
    const Picarea& p = winareas.physprev;
    if (s.next != 0 && width(p) == width(a) && height(p) == height(a)) {
      (void)wintextswitch(1);
      switched = true;
    } else {
      labelclr();
    }
    return;
  }
  if (!switched) return;
  switched = false;
  labelredraw();
  (void)wintextswitch(-1);
}

hxint labelwords() { return current().next; }
hxint labelcount() { return static_cast<hxint>(current().recs.size()); }

bool labelat(hxint k, double& x, double& y) {
  const Labelstore& s = current();
  if (k < 0 || k >= static_cast<hxint>(s.recs.size())) return false;
  x = s.recs[static_cast<std::size_t>(k)].x;
  y = s.recs[static_cast<std::size_t>(k)].y;
  return true;
}

void labelstorereset() {
  for (Labelstore& s : stores) s = Labelstore{};
  switched = false;
}

}  // namespace hx
