// The graph commands of every phase: see graphcmds.h.
#include "main/graphcmds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/features/arrivals.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/loadcurves.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv2dcheck.h"
#include "geometry/curves/curves2d.h"
#include "graphics/devices/picout.h"
#include "graphics/wireframe/graphdraw.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/quality/qualinfo.h"

namespace hx {

namespace {

// Opens the graph viewport's picture: false (after the message) when the
// window cannot be drawn in.
bool graphopen() {
  // The viewport is selected before picopen, and a caller draws only after true comes back. The
  // commands below test picsoff before calling this, so with pictures off neither the viewport nor
  // the error message is touched.
  if (vpselect(4) != 1) {
    putmsgtext(" error - cannot open curve window for graphics");
    return false;
  }
  picopen();
  return true;
}

// Stores what graphredraw needs to repeat a graph. The commands call it before they test picsoff,
// so a graph asked for while pictures are off is still the one drawn later.
void remember(std::string_view word, hxint first, hxint last) {
  setgraphword(word);
  setgraphrange(first, last);
}

Handled ndd(Gctx&) {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" nodal distribution function number:", r, n) != Status::ok) return Handled::taken;
  if (n < 1) {
    putmsgtext(" error - distribution number " + fmti(n, 8) + " not greater than 0");
    return Handled::taken;
  }
  // The upper limit is tested before the count is raised, so a mistyped number cannot make the
  // workspace grow without bound.
  if (n > ndfnumbermax) {
    inputerrtext(" error - nodal distribution function number too large - must not exceed " +
                 std::to_string(ndfnumbermax));
    return Handled::taken;
  }
  // The count comes first because the size on the next line is computed from ndfcount. Both
  // workspace arrays must have their room before nddcmd works on definition n.
  raisendfcount(n);
  waensuremin(wa::distrib54, ndfwords * ndfcount);
  waensuremin(wa::distrib55, 1);
  nddcmd(n);
  return Handled::taken;
}

Handled dist(Gctx&) {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" distribution definition number:", r, n) != Status::ok) return Handled::taken;
  if (n <= 0) {
    putmsgtext(" error - number must be positive");
    return Handled::taken;
  }
  if (n > arrmax) {
    inputerrtext(" error - distribution definition number too large - must not exceed " +
                 std::to_string(arrmax));
    return Handled::taken;
  }
  // The count never shrinks: with 5 definitions, number 3 leaves it at 5 and number 8 makes it 8.
  // The array below is then sized from the new count.
  setarrcount(std::max(arrcount, n));
  waensuremin(wa::arrtimedist, distwords * arrcount);
  if (walen(wa::distrib147) < 1) waensure(wa::distrib147, 1);
  distcmd(n);
  return Handled::taken;
}

Handled dndd(Gctx& c) {
  uptoken();
  double r = 0.0;
  hxint n = 0, m = 0;
  // Both operands are read before either is judged, as for "lvs".
  if (readreal(" distribution definition number:", r, n) != Status::ok) return Handled::taken;
  if (readreal(" number of nodes to display:", r, m) != Status::ok) return Handled::taken;
  if (n < 1 || n > ndfcount) {
    putmsgtext(" error - nodal distribution function number out of range");
    return Handled::taken;
  }
  if (m < 3) {
    putmsgtext(" error - too few nodes in nodal distribution function");
    return Handled::taken;
  }
  // The word is stored only once the viewport is open, and without the two numbers; graphredraw
  // therefore calls dnddraw with zeros.
  if (c.picsoff == 0 && graphopen()) {
    setgraphword("dndd");
    dnddraw(n, m);
  }
  return Handled::taken;
}

Handled lcv(Gctx& c) {
  uptoken();
  double r = 0.0;
  hxint n = 0;
  if (readreal(" load curve number:", r, n) != Status::ok) return Handled::taken;
  if (n < 0) {
    putmsgtext(" error - load curve number must be non-negative");
    return Handled::taken;
  }
  // Curve 0 has no header: it is out of range before any table is read.
  if (n == 0) {
    putmsgtext(" error - load curve number " + fmti(n, 8) + " out of range");
    return Handled::taken;
  }
  if (!lcdefined(n)) {
    putmsgtext(" error - load curve number " + fmti(n, 8) + " not defined");
    return Handled::taken;
  }
  // Only the first number matters for a load curve, so the last is stored as 0. A refused number
  // returns earlier and leaves the remembered graph as it was.
  remember("lcv", n, 0);
  if (c.picsoff == 0 && graphopen()) lcvdraw(n, nlcrv);
  return Handled::taken;
}

Handled lv(Gctx& c) {
  uptoken();
  if (ncrv2d < 1) {
    putmsgtext(" warning - no 2D curves have been defined");
    return Handled::taken;
  }
  // The stored range is handed back unchanged: this graph runs from curve 1 to ncrv2d, here and in
  // graphredraw, and needs no range of its own.
  remember("lv", graphlast.first, graphlast.last);
  if (c.picsoff == 0 && graphopen()) lvdraw(1, ncrv2d);
  return Handled::taken;
}

// A 2D curve number of "lvs" and "ckl": false after the message.
bool curvenumber(hxint n) {
  if (n < 1) {
    putmsgtext(" error - 2D curve definition number must be positive");
    return false;
  }
  if (n > ncrv2d) {
    putmsgtext(" error - 2D curve definition number must not exceed " + fmti(ncrv2d, 8));
    return false;
  }
  return true;
}

// Every operand is read before any is judged: a refused command leaves
// none of them to be read as the next command word.
Handled lvs(Gctx& c, bool check) {
  double r = 0.0, t = 0.0;
  hxint a = 0, b = 0, i = 0;
  if (readreal(" first line number:", r, a) != Status::ok) return Handled::taken;
  if (readreal(" last line number:", r, b) != Status::ok) return Handled::taken;
  if (check && readreal(" maximum angle (0-180):", t, i) != Status::ok) return Handled::taken;
  if (!curvenumber(a) || !curvenumber(b)) return Handled::taken;
  // The numbers may come in either order: 7 and 3 are drawn as 3 to 7. Both have already passed
  // curvenumber, so the swapped range stays within 1 to ncrv2d.
  if (b < a) std::swap(a, b);
  if (check) {
    // Both ends are excluded, although the prompt reads 0-180. A bad angle returns before anything
    // is remembered or drawn.
    if (t <= 0.0 || t >= 180.0) {
      putmsgtext(" error - angle out of range");
      return Handled::taken;
    }
    // The word kept is "lvs" for "ckl" too, so a redraw shows the curves without running the
    // corner check again.
    remember("lvs", a, b);
    // The check takes the cosine of the angle, not degrees: 60 is passed as 0.5, and a larger
    // angle gives a smaller value.
    cklcmd(a, b, std::cos(t * std::numbers::pi / 180.0));
  } else {
    remember("lvs", a, b);
  }
  if (c.picsoff == 0 && graphopen()) lvdraw(a, b);
  return Handled::taken;
}

Handled lvscmd(Gctx& c) {
  uptoken();
  return lvs(c, false);
}
Handled ckl(Gctx& c) { return lvs(c, true); }

Handled lvi(Gctx& c) {
  hxint list[200] = {};
  hxint n = 0, st = 0;
  readlist2(" line number:", list, 200, n, st);
  if (st != 0) return Handled::taken;
  bool any = false;
  for (hxint k = 0; k < n; ++k) {
    // A refused number becomes 0 in its place and the list keeps its length: with five curves
    // defined, 2 9 4 turns into 2 0 4. The range tests come first so that crv2dref is called only
    // with a number from 1 to ncrv2d.
    const hxint v = list[k];
    if (v < 1) {
      inputerrtext(" error - 2D curve definition number must be positive");
      list[k] = 0;
    } else if (v > ncrv2d) {
      inputerrtext(" error - 2D curve definition number must not exceed " + fmti(ncrv2d, 8));
      list[k] = 0;
    } else if (crv2dref(v).count < 2) {
      inputerrtext(" error - curve number " + fmti(v, 8) + " is not defined");
      list[k] = 0;
    } else {
      any = true;
    }
  }
  setgraphword("lvi");
  if (!any) putmsgtext(" warning - no valid 2D curves in the list");
  // With no valid curve the stored length is 0, so a later redraw does not bring back an earlier
  // list.
  setgraphlist(list, any ? n : 0);
  if (c.picsoff == 0 && graphopen()) lvidraw(graphlast.list);
  return Handled::taken;
}

// "distribu" is a second keyword for the same handler as "dist".
constexpr Gcmd commands[] = {
    {"ndd", ndd}, {"dndd", dndd}, {"dist", dist}, {"distribu", dist}, {"lcv", lcv},
    {"lv", lv},   {"lvs", lvscmd}, {"ckl", ckl},  {"lvi", lvi},
};

}  // namespace

Gtable graphtable() { return commands; }

void graphredraw() {
  const Graphlast& g = graphlast;
  const bool pictures = parmget(parm::noplot) == 0;
  // "ckl" is not among these words because it is remembered as "lvs".
  const bool known = g.word == "lcv" || g.word == "lv" || g.word == "lvs" || g.word == "lvi" ||
                     g.word == "dndd";
  if (known && !pictures) return;
  if (vpselect(4) != 1) return;
  picopen();
  if (g.word == "lcv") {
    lcvdraw(g.first, nlcrv);
  } else if (g.word == "lv") {
    lvdraw(1, ncrv2d);
  } else if (g.word == "lvs") {
    lvdraw(g.first, g.last);
  } else if (g.word == "lvi") {
    lvidraw(g.list);
  } else if (g.word == "dndd") {
    dnddraw(0, 0);
  } else {
    // Reached when the stored word is none of the five above, as before the first graph command.
    // This branch closes the picture itself.
    histlabels();
    picclose();
  }
}

}  // namespace hx
