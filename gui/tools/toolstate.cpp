// The tools' shared state: see toolstate.h.
#include "gui/tools/toolstate.h"

#include "gui/dialogues/menudata.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/picking.h"
#include "gui/tools/transforms.h"
#include "gui/listtools/ptedpoints.h"
#include "gui/listtools/ptedwin.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "input/coordsys.h"
#include "part/partopts.h"

namespace hx {

namespace {

struct Marked {
  hxint set = 0;
  double x = 0.0, y = 0.0, z = 0.0;
};
struct Marks {
  Marked current, previous;
};
Marks marks;

struct Requests {
  hxint bits = 0;
  hxint busy = 0;
  // Indexed by the tool number 1 to 4; entry 0 stays empty.
  Listtoolcalls tools[5];
};
Requests req;

// The other bits in the dispatcher's order, with their actions.
constexpr hxint otherbits[] = {toolreq::setedit, toolreq::ptedraw,    toolreq::ptedcurves,
                               toolreq::ptedsurf, toolreq::redrawpick, toolreq::setwrite};
constexpr int nother = sizeof otherbits / sizeof otherbits[0];
// Runs parallel to otherbits: actions[k] belongs to otherbits[k].
void (*actions[nother])() = {};

// Finds a single bit only; several bits OR-ed together give -1.
int otherindex(hxint bit) {
  for (int k = 0; k < nother; ++k)
    if (otherbits[k] == bit) return k;
  return -1;
}

}  // namespace

bool picklocal() {
  const hxint phase = guiphasecode();
  if ((phase != ifcode::part && phase != ifcode::part2) || partcoordkind() != 2) return false;
  // Each mode has its own coordinate option, so the active mode is found first and then its option
  // is compared with "Local".
  const hxint local = panelopt(pwopt::movepts) == pwopt::movepts ? pwopt::mlocal : pwopt::plocal;
  return panelopt(local) == local;
}

void pickcoordkeep(double x, double y, double z, bool own) {
  // Only a mismatch between the given and the wanted system needs converting. Global values go to
  // the part's local Cartesian system and then to polar, so local x = 3, y = 4 shows r = 5; own
  // cylindrical values take the opposite way. In the other cases the values are shown as given.
  const bool cylindrical = own && partcoordkind() == 2;
  const bool local = picklocal();
  hxint kind = 0;
  if (local && !cylindrical) {
    globaltolcs(x, y, z);
    // Copied first because x and y also receive the result.
    const double cx = x, cy = y;
    cart2pol(cx, cy, x, y);
  } else if (!local && cylindrical) {
    const double r = x, t = y;
    pol2cart(r, t, x, y);
    lcstoglobal(x, y, z);
  }
  if (local) kind = 1;
  (void)pickcoordshow(x, y, z, 1, kind);
  (void)pickcoordshow(x, y, z, 2, kind);
}

hxint toolrequests() { return req.bits; }
void toolrequest(hxint bits) { req.bits |= bits; }

void setlisttoolcalls(hxint tool, Listtoolcalls calls) {
  if (tool >= 1 && tool <= 4) req.tools[tool] = calls;
}

void settoolaction(hxint bit, void (*action)()) {
  if (const int k = otherindex(bit); k >= 0) actions[k] = action;
}

bool tooldeferred() {
  if (req.bits == 0) return false;
  if ((req.bits & toolreq::overlay) != 0) {
    // The search ends at the first open tool even if it has no overlay function.
    for (hxint t = 1; t <= 4; ++t) {
      if (listtoolwin(t) == 0) continue;
      if (req.tools[t].overlay != nullptr) req.tools[t].overlay();
      break;
    }
    // Cleared after the call, so an overlay request made by the marks' own drawing does not start
    // another round.
    req.bits &= ~toolreq::overlay;
  }
  if ((req.bits & toolreq::save) != 0) {
    req.bits &= ~toolreq::save;
    for (hxint t = 1; t <= 4; ++t)
      if (listtoolwin(t) != 0 && req.tools[t].save != nullptr) req.tools[t].save();
  }
  // The bits are read afresh at each step: an action that asks for a later bit is served in this
  // pass, while one that asks for its own or an earlier bit waits for the next call.
  for (int k = 0; k < nother; ++k) {
    if ((req.bits & otherbits[k]) == 0) continue;
    req.bits &= ~otherbits[k];
    if (otherbits[k] == toolreq::redrawpick) {
      // The pick's highlight, unless the save-surfaces tool holds the picks.
      if (listtoolwin(listtool::surfaces) == 0) redrawpick();
    } else if (actions[k] != nullptr) {
      actions[k]();
    }
  }
  // Tells that requests were pending, even if none of them had an action to run.
  return true;
}

void tooloverlay(hxint mode, hxint tool) {
  if (mode == 1) {
    const hxint w = winsel(9);
    // Without a physical window the drawing mode is left alone.
    if (w == 0) return;
    winset(w);
    xormode(2);
    xlinewidth(1);
  } else if (mode == 0) {
    const hxint slot = listtoolwin(tool);
    // Ended whether or not the tool is open; only the change of window depends on that.
    xormode(0);
    if (slot != 0 && winsel(slot) != 0) winset(winsel(slot));
  }
}

hxint toolbusy(hxint open) {
  // The count lives with the control panel's "Point List" choice.
  if (winsel(5) == 0) return 0;
  // The count does not fall below 0, so a surplus close does no harm to later opens. Any other
  // value of open just reads it.
  if (open == 1) ++req.busy;
  else if (open == 0 && req.busy > 0) --req.busy;
  return req.busy;
}

void markpoint(hxint& mode, double& x, double& y, double& z) {
  switch (mode) {
    case 1:
      // Saved before the current point is overwritten. Unsetting twice in a row makes the previous
      // point unset too.
      marks.previous = marks.current;
      marks.current = {1, x, y, z};
      return;
    case 0:
      marks.previous = marks.current;
      marks.current.set = 0;
      return;
    case -1:
    case -2: {
      // mode is both question and answer: -1 or -2 goes in, the set flag comes out, so a caller
      // must set it again before asking once more.
      const Marked& m = mode == -1 ? marks.current : marks.previous;
      mode = m.set;
      x = m.x;
      y = m.y;
      z = m.z;
      return;
    }
    default: return;
  }
}

// The point list takes the point while its window is open, else the
// point-set editor while its panel is.
void addpickpoint(double x, double y, double z, hxint force) {
  if (ptlistpick(x, y, z, force)) return;
  if (ptedpanel() != 0) ptedaddpoint(x, y, z, ptedobject());
}

void toolstatereset() {
  marks = Marks{};
  // This also drops the list tools' functions, as the loop below drops the actions; tools must
  // register again before their requests have any effect.
  req = Requests{};
  for (auto& a : actions) a = nullptr;
}

}  // namespace hx
