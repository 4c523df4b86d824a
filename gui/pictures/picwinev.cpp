// The input of the picture windows: see picwinev.h.
#include "gui/pictures/picwinev.h"

#include <algorithm>
#include <string>

#include "graphics/wireframe/wireframe.h"
#include "gui/dialogues/menudata.h"
#include "gui/listtools/edgelistwin.h"
#include "gui/listtools/swlistwin.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/lightmenu.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/listtools/ptedpoints.h"
#include "gui/listtools/ptedwin.h"
#include "gui/listtools/ptlistdrag.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/tools/boxsel.h"
#include "gui/tools/compsel.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/envselect.h"
#include "gui/tools/fastdraw.h"
#include "gui/tools/hilite.h"
#include "gui/tools/framezoom.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/picking.h"
#include "gui/tools/idxpick.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/nodemove.h"
#include "gui/tools/picknode.h"
#include "gui/tools/polysrf.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/setlasso.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/viewdrag.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {

constexpr hxint labelroom = 26;  // the caller's text of a picked label
constexpr double pickrange = 0.9;  // the depth half-range of a node pick's ray

struct Pwstate {
  hxint last = 0;  // the slot of the last event handled
};
Pwstate pw;

// The events that take the common tail: leaving the computational window
// for this event's window takes its scales' marks and the hover highlight
// of its picture away, as leaving it does.
void tail(hxint slot) {
  if (pw.last == compwinslot && slot != pw.last && !comphoveroff()) {
    hxint unused = 0;
    comphover(2, 0, 0, unused);
    compwindow(-1);
  }
  pw.last = slot;
}

// Window slot s made the target of drawing; false when it has no window.
bool target(hxint s) {
  const hxint n = winsel(s);
  if (n == 0 || !xdisplayopen()) return false;
  winset(n);
  return true;
}

// The computational window's pixel under screen pixel (x, y).
void comppixel(hxint& x, hxint& y) { winlocal(winsel(compwinslot), x, y); }

// The region of the computational window's selection shown in the region
// field (in the progression form when it is no region, if asked); nothing
// when there is none.
void showregion(bool progression) {
  std::string t = selregtext(1);
  if (t.empty() && progression) t = selregtext(2);
  if (!t.empty()) picktext(pickfield::region, t);
}

// The Edit choice says points are moved.
bool moving() { return panelopt(pwopt::pick) == pwopt::movepts; }
// The point-list tool or the point-set editor is open.
bool pointtoolopen() { return ptedpanel() != 0 || ptlistpanel() != 0; }
// The pick of the point tools: the point-set editor's first.
void pointtoolpick(hxint x, hxint y) {
  if (ptedpanel() != 0) (void)ptedpick(x, y);
  else if (ptlistpanel() != 0) (void)pickptlist(x, y);
}

void f5(hxint x, hxint y, hxint slot) {
  if (slot == compwinslot) {
    (void)pickcomppt(x, y, compwinslot);
    return;  // no common tail
  }
  if (pointtoolopen() && !moving()) {
    pointtoolpick(x, y);
  } else {
    switch (panelopt(pwopt::applyregion)) {
      case pwopt::polysurface: {
        hxint ps = 0, pp = 0, pc = 0, status = 0;
        pickpolysrf(x, y, 9, pickrange, ps, pp, pc, status);
        break;
      }
      case pwopt::applynode: {
        double d = pickrange;
        const hxint n = picknode(x, y, d);
        if (n != 0) (void)pickednode(n);
        break;
      }
      case pwopt::applyregion:
        unhilitelabel();
        pickmeshpt(x, y, 9);
        break;
      case pwopt::pointlist: pointtoolpick(x, y); break;
      default: break;
    }
  }
  tail(slot);
}

void f6(hxint x, hxint y, hxint slot) {
  if (slot == compwinslot) {
    pickcursor(1);
    boxtocomppt(x, y, compwinslot);
    pickcursor(0);
    showregion(false);
    tail(slot);
    return;
  }
  if (panelopt(pwopt::applyregion) == pwopt::applyregion && (moving() || !pointtoolopen())) {
    if (!target(9)) return;
    pickcursor(1);
    boxtomeshpt(x, y, 9);
    pickcursor(0);
    showregion(false);
  }
  tail(slot);
}

// The label under the pointer picked and what its text names shown.
void picklabel(hxint x, hxint y, char* text) {
  const Physgeom& g = physgeomnow();
  hxint px = x, py = y;
  winlocal(winsel(9), px, py);
  // The registry's labels lie in the window's nominal pixels.
  px = static_cast<hxint>(static_cast<double>(px) * g.rx);
  py = static_cast<hxint>(static_cast<double>(py) * g.ry);
  const hxint kind = picklabelfind(px, py);
  if (kind == 0) return;
  char t[257];
  const hxint n = picklabeltext(t, 256);
  std::copy(t, t + std::min<hxint>(n, labelroom), text);
  const std::string_view s(t, static_cast<std::size_t>(n));
  hxint a = 0, b = 0, c = 0, isname = 0;
  const hxint fields = parseidxtext(s, a, b, c, isname);
  double px3 = 0.0, py3 = 0.0, pz3 = 0.0;
  hxint found = 0;
  if (fields == 0) {
    if (kind == 2 || kind == 5 || kind == 6 || kind == 7 || kind == 12) (void)pickcoordshow(px3, py3, pz3, 0, 0);
    return;
  }
  switch (kind) {
    case 1: picktext(pickfield::surface, isname != 0 ? std::string(s) : std::to_string(a)); return;
    case 3:
      picktext(pickfield::edge, isname != 0 ? std::string(s) : std::to_string(a) + "." + std::to_string(b));
      (void)edgelistpick(a, b, 1);  // the first edge of a chain
      return;
    case 4: pickinfo(pickfield::curve, a); return;
    case 9: return;
    case 2: found = nodecoords(a, b, c, ptkind::surface, px3, py3, pz3); break;
    case 5: found = nodecoords(a, b, c, ptkind::curve, px3, py3, pz3); break;
    case 6:
      (void)swlistpick(a);
      found = nodecoords(a, b, c, ptkind::merged, px3, py3, pz3);
      break;
    case 7: found = nodecoords(a, b, c, ptkind::none, px3, py3, pz3); break;
    case 12: found = nodecoords(b, 0, 0, ptkind::merged, px3, py3, pz3); break;
    default: break;
  }
  // Found: shown in the coordinate field and added to the open point
  // list; otherwise the field is cleared.
  (void)pickcoordshow(px3, py3, pz3, found != 0 ? 1 : 0, 0);
  if (found != 0) addpickpoint(px3, py3, pz3, 0);
}

// The objects of the pick action's kind (Surface, Curve, Edge, BB) in a
// box dragged from (x, y): selected, highlighted and named in their pick
// field ("None", "Many" or the one object: a surface edge as its surface
// and its edge there, "3.2").
void selectitem(hxint action, hxint x, hxint y) {
  unhilitelabel();
  const hxint kind = action == pwopt::surface ? selobj::surface
                     : action == pwopt::curve ? selobj::curve
                     : action == pwopt::bb    ? selobj::bb
                                              : selobj::edge;
  const hxint n = boxselect(1, x, y, evcode::left, kind);
  if (n < 0) return;
  selhilite(1);
  const hxint field = kind == selobj::surface ? pickfield::surface
                      : kind == selobj::curve ? pickfield::curve
                      : kind == selobj::bb    ? pickfield::bb
                                              : pickfield::edge;
  if (n != 1) {
    picktext(field, n == 0 ? "None" : "Many");
    return;
  }
  if (kind != selobj::edge) {
    pickinfo(field, selnext(0));
    return;
  }
  hxint srf = 0, q = 0;
  srfpatchnext(0, srf, q);
  srfpatchnext(selnext(0), srf, q);
  if (srf != 0) pickinfo(field, srf, q, 0);
}

void movepoints(hxint x, hxint y) {
  switch (panelopt(pwopt::applyregion)) {
    case pwopt::polysurface:
      unhilitelabel();
      movevpnode(x, y, 9);
      return;
    case pwopt::pointlist:
      if (ptlistpanel() != 0) ptlistdrag(x, y);
      else if (ptedpanel() != 0) ptedmovept(x, y);
      return;
    case pwopt::applyregion:
      if (guiphasecode() != 3) return;
      unhilitelabel();
      planeplace(x, y, 9);
      return;
    case pwopt::applynode:
      if (guiphasecode() != 4) return;
      unhilitelabel();
      movenode(x, y, 9);
      return;
    default: return;
  }
}

// The set editor's lasso from screen pixel (x, y): by a drag, or by the
// pointer's path after the key T, in any phase: it selects from the merged
// mesh's last picture, which outside the merge phase may hold nothing.
void lasso(hxint x, hxint y, bool bykey) { (void)seteditlasso(x, y, bykey); }

void button1(hxint x, hxint y, char* text, hxint slot) {
  if (slot == compwinslot) {
    hxint cx = x, cy = y;
    comppixel(cx, cy);
    hxint boxstart = 0;
    comphover(0, cx, cy, boxstart);
    if (boxstart == 1) dragcompbox(x, y, compwinslot);
    showregion(true);
    if (!target(compwinslot)) return;
    tail(slot);
    return;
  }
  // A view picture whose light the pointer aims takes the press for it.
  if (panelopt(picchoice::wire) == picchoice::fill && lightpickon()) {
    lightpointer(winsel(slot), x, y);
    tail(slot);
    return;
  }
  winlinkpend();
  // The point-set editor's selection modes take the press for its lasso.
  if (ptedpanel() != 0 && ptedselmode() == 1) {
    if (!target(9)) return;
    ptedlasso(x, y);
    tail(slot);
    return;
  }
  const hxint action = moving() ? panelopt(pwopt::screenplane) : panelopt(pwopt::label);
  switch (action) {
    case pwopt::sets:
      if (!target(9)) return;
      lasso(x, y, false);
      break;
    case pwopt::zbuffer: pickhlpoint(x, y); break;
    case pwopt::projection: pickonsurf(x, y); break;
    case pwopt::node: {
      double d = pickrange;
      (void)picknode(x, y, d);
      break;
    }
    case pwopt::region:
      unhilitelabel();
      dragmeshbox(x, y, 9);
      break;
    case pwopt::surface:
    case pwopt::curve:
    case pwopt::edge:
    case pwopt::bb: selectitem(action, x, y); break;
    case pwopt::label: picklabel(x, y, text); break;
    default:
      if ((action >= pwopt::screenplane && action <= pwopt::yz) || action == pwopt::rotate) movepoints(x, y);
      break;
  }
  tail(slot);
}

void button2(hxint code, hxint x, hxint y, hxint slot) {
  const hxint t = slot == 9 ? pictarget::phys : pictarget::comp;
  switch (panelopt(pwopt::mrotate)) {
    case pwopt::mframe: framezoom(t, x, y, code); break;
    case pwopt::mrotate: rotdrag(t, x, y, code); break;
    case pwopt::mmove: movedrag(t, x, y, code); break;
    case pwopt::mzoom: zoomdrag(t, y, code, 10.0); break;
    default: break;
  }
  tail(slot);
}

void button3(hxint slot) {
  if (slot == 9) {
    const hxint phase = guiphasecode();
    if (phase == 3 || phase == 4) {
      if (fastgraphics() == 0) {
        if (panelopt(picchoice::wire) == picchoice::fill) {
          // A press another client sent opens no menu.
          if (!xeventsent() && target(9)) (void)lightmenu();
        } else {
          winpopup();
        }
      }
    } else if (phase == 6) {
      winpopup();
    }
  }
  tail(slot);
}

}  // namespace

void picwinevent(hxint code, hxint state, hxint x, hxint y, hxint& result, char* text, hxint slot) {
  result = 0;
  std::fill(text, text + labelroom, ' ');
  if (slot != compwinslot && slot != 9) return;
  hxint unused = 0;
  switch (code) {
    case pwcode::motionx:
    case pwcode::motiony:
      if (slot == compwinslot) {
        comppixel(x, y);
        comphover(1, x, y, unused);
      }
      tail(slot);
      return;
    case pwcode::crossing:
      if (state != 0) return;
      // Leaving the computational window takes its marks and its picture's
      // hover highlight away once; no window was the last one then.
      if (pw.last == compwinslot && !comphoveroff()) {
        comphover(2, 0, 0, unused);
        compwindow(-1);
        pw.last = 0;
        return;
      }
      tail(slot);
      return;
    case pwcode::f5:
      if (state == 1) f5(x, y, slot);
      return;
    case pwcode::f6:
      if (state == 1) f6(x, y, slot);
      return;
    case pwcode::button1:
      if (state == 1) button1(x, y, text, slot);
      return;
    case pwcode::key:
      if (slot == 9 && (state == 'T' || state == 't') && target(9)) lasso(x, y, true);
      return;
    case pwcode::button2:
    case pwcode::shiftbutton2:
      if (state == 1) button2(code, x, y, slot);
      return;
    case pwcode::button3:
      if (state == 1) button3(slot);
      return;
    case pwcode::setup:
      if (slot == compwinslot) {
        compwinframe();
      } else {
        const Physgeom& g = physgeomnow();
        (void)physwinsetup(0, static_cast<hxint>(g.wn) - 1, 0, static_cast<hxint>(g.hn) - 1, 0);
      }
      return;
    default: return;
  }
}

hxint picwinlast() { return pw.last; }
void picwinlastclr() { pw.last = 0; }

void picwinevreset() { pw = Pwstate{}; }

}  // namespace hx
