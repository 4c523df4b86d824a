// The saved views of the physical picture windows: see picviews.h.
#include "gui/pictures/picviews.h"

#include <algorithm>
#include <string>

#include "graphics/devices/picwin.h"
#include "graphics/devices/zbufseg.h"
#include "graphics/view/viewedit.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/mrgpic.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/picking.h"
#include "gui/windows/builttext.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {

struct Viewsstate {
  hxint active = 0;
  bool firstuse = true;
  bool makenew = false;  // the file's extra windows wait to be made
};
Viewsstate vs;

constexpr hxint fastcode = 10;  // the fast-graphics switch of the panel
constexpr hxint motioncode = 11, picturecode = 7;

// A scene box with extent in x, y and z.
bool scenebox(const Viewstate& v) {
  for (int d = 0; d < 3; ++d)
    if (!(v.scenemax[d] > v.scenemin[d])) return false;
  return true;
}

bool identity(const double (&r)[9]) {
  static constexpr double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  return std::equal(std::begin(r), std::end(r), std::begin(id));
}

// The control panel's choices from a view, and into it.
void panelpush(const Picwinrec& r) {
  setpanelopt(fastcode, r.fast == fastcode);
  if (r.picture != 0) setpanelopt(r.picture, true);
  if (r.motion != 0) setpanelopt(r.motion, true);
}
void panelpull(Picwinrec& r) {
  r.fast = panelopt(fastcode) == fastcode ? fastcode : 0;
  r.motion = panelopt(motioncode);
  r.picture = panelopt(picturecode);
}

// The picture switches of a view.
void switchesfrom(Viewblock& to, const Viewblock& from) {
  to.captionsw = from.captionsw;
  to.grid = from.grid;
  to.triad = from.triad;
  to.backplane = from.backplane;
}

// The live state into window r: view, drawing area and place.
void savelive(Picwinrec& r) {
  r.block = viewblocknow();
  r.geom = physgeomnow();
  Frame f;
  if (winframenow(9, f)) r.frame = f;
}

// The first current window: the live state taken into window 1 on the
// first use (the active one afterwards), with the file's switches and its
// orientation while the live one is the identity.
void firstcurrent() {
  const hxint c = vs.firstuse || vs.active < 1 ? 1 : vs.active;
  vs.firstuse = false;
  Picwinrec& r = picwinrec(c);
  // The layout's own set-up of window 1 stands for it in the file alone:
  // the run's choices and switches stay as they are when it is first shown.
  if (r.layout) r = Picwinrec{};
  panelpush(r);
  if (r.inuse) {
    Viewblock live = viewblocknow();
    switchesfrom(live, r.block);
    setviewblock(live);
    if (identity(viewstate.rot)) setviewrot(r.block.view.rot);
  }
  savelive(r);
  r.xwin = winsel(9);
  r.inuse = true;
  setpicwinopen(c, true);
  setcurpicwin(c);
  vs.active = c;
}

// The lowest picture window other than n that has a window (0 none).
hxint otheropen(hxint n) {
  for (hxint i = 1; i <= picwinmax; ++i)
    if (i != n && picwinrec(i).xwin != 0) return i;
  return 0;
}

// Window 9 made current again after a switch: its size taken, its drawing
// area set up for it.
void physagain() {
  const hxint w = winsel(9);
  if (w == 0) return;
  winset(w);
  winresized();
  hxint ww = 0, hh = 0;
  winsize(ww, hh);
  if (ww > 0 && hh > 0) (void)physwinsetup(0, ww - 1, 0, hh - 1, 0);
}

// The title of picture window i: "Physical" and its digit.
std::string titleof(hxint i) { return "Physical " + std::to_string(i); }

// Makes the X window of picture window i at its saved place; false when it
// cannot be made.
bool makewindow(hxint i, hxint x, hxint y, hxint w, hxint h) {
  const std::string t = titleof(i);
  nwreset();
  nwtitle(t.data(), static_cast<hxint>(t.size()));
  nwiconname(t.data(), static_cast<hxint>(t.size()));
  nwsize(w, h);
  nwpos(x, y);
  nwaspect(1, 1);
  if (picbacking() != -1) nwbacking(picbacking());
  hxint s = 0;
  const hxint win = nwcreate(s);
  if (win == 0) return false;
  Picwinrec& r = picwinrec(i);
  r.xwin = win;
  r.inuse = true;
  setpicwinopen(i, true);
  return true;
}

}  // namespace

hxint picwinactive() { return vs.active; }

hxint picwinnum(hxint n) { return n >= 1 && n <= picwinmax && curpicwin() != 0 ? picwinrec(n).xwin : 0; }

hxint picwinof(hxint w) {
  if (w == 0 || curpicwin() == 0) return 0;
  for (hxint i = 1; i <= picwinmax; ++i)
    if (picwinrec(i).xwin == w) return i;
  return 0;
}

void winviewload(hxint n, hxint& status) {
  status = 0;
  if (curpicwin() == 0) {
    if (winsel(9) == 0) {
      status = 1;
      return;
    }
    firstcurrent();
  }
  const hxint cur = curpicwin();
  if (n == cur) return;
  if (n < 1 || n > picwinmax || picwinrec(n).xwin == 0) {
    status = 1;
    return;
  }
  Picwinrec& r = picwinrec(n);
  const hxint s = winslotof(r.xwin);
  if (s < 1) {
    status = 1;
    return;
  }
  Picwinrec& o = picwinrec(cur);
  panelpull(o);
  savelive(o);
  Viewblock b = r.block;
  setviewblock(b);
  winslotswap(9, s);
  setphysgeom(r.geom);
  panelpush(r);
  setcurpicwin(n);
  zbufsync();
}

void winviewsave(hxint n, hxint mode) {
  const hxint cur = curpicwin();
  if (cur == 0 || n < 1 || n > picwinmax) return;
  Picwinrec& r = picwinrec(n);
  if (mode > 0) {
    const Viewblock keep = r.block;
    r.block.view = viewstate;
    std::copy(std::begin(keep.view.axscale), std::end(keep.view.axscale), std::begin(r.block.view.axscale));
    return;
  }
  Picwinrec& c = picwinrec(cur);
  panelpull(c);
  const Viewblock keep = r.block;
  savelive(r);
  if (n != cur && mode == 0) {
    r.fast = c.fast;
    r.motion = c.motion;
    r.picture = c.picture;
  }
  if (mode < 0) {
    std::copy(std::begin(keep.view.rot), std::end(keep.view.rot), std::begin(r.block.view.rot));
    switchesfrom(r.block, keep);
  }
}

void picwinpreset(hxint n, const Frame& f, const hxint (&digits)[11]) {
  if (n < 1 || n > picwinmax) return;
  Picwinrec& r = picwinrec(n);
  r.link = digits[0];
  r.picture = digits[1] == 1 ? 8 : digits[1] == 2 ? 9 : 7;
  r.motion = digits[2] == 1 ? 12 : digits[2] == 2 ? 13 : digits[2] == 3 ? 14 : 11;
  r.fast = digits[3] == 1 ? fastcode : 0;
  r.block = Viewblock{};
  r.block.backplane = digits[5] == 1 ? 0 : 1;
  r.block.captionsw = digits[8] == 1 ? -1 : 0;
  r.block.triad = digits[9] == 1 ? 1 : 0;
  r.block.grid = digits[10] == 1 ? 1 : 0;
  std::copy(std::begin(digits), std::end(digits), std::begin(r.digits));
  r.given = true;
  r.inuse = true;
  r.frame = f;
}

void picrotate(hxint n, hxint axis, double degrees) {
  if (n < 1 || n > picwinmax) return;
  rotview(picwinrec(n).block.view.rot, axis, degrees);
}

hxint picwinclone(hxint x, hxint y, hxint w, hxint h, hxint link, hxint& status) {
  status = 0;
  if (winsel(9) == 0) {
    status = 1;
    return 0;
  }
  hxint unused = 0;
  if (curpicwin() == 0) winviewload(1, unused);
  hxint i = 0;
  for (hxint k = 1; k <= picwinmax && i == 0; ++k)
    if (picwinrec(k).xwin == 0) i = k;
  if (i == 0) {
    status = 2;
    return 0;
  }
  const hxint old = curpicwin();
  winviewsave(i, 0);
  if (link != 0 && picwinrec(old).link == 0) picwinrec(old).link = i;
  if (!makewindow(i, x, y, w, h)) {
    if (link != 0 && picwinrec(old).link == i) picwinrec(old).link = 0;
    picwinrec(i) = Picwinrec{};
    status = 3;
    return 0;
  }
  winviewload(i, unused);
  vs.active = i;
  mrgpicredo();
  physagain();
  zbufcopy(old);
  return picwinrec(i).xwin;
}

void picwinclose(hxint n, hxint& status) {
  status = 1;
  if (n < 1 || n > picwinmax || picwinrec(n).xwin == 0) return;
  const hxint other = otheropen(n);
  if (other == 0) return;
  status = 0;
  if (curpicwin() == n) {
    unhilitelabel();
    hxint unused = 0;
    winviewload(other, unused);
    vs.active = other;
    mrgpicredo();
  }
  if (vs.active == n) vs.active = other;
  const hxint w = picwinrec(n).xwin;
  hxint s = winslotof(w);
  if (s >= 1) {
    windestroy(w);
    winslotset(s, 0);
  }
  picwinrec(n) = Picwinrec{};
  setpicwinopen(n, false);
  for (hxint i = 1; i <= picwinmax; ++i) {
    Picwinrec& r = picwinrec(i);
    if (r.link == n) r.link = 0;
    if (r.parent == n) r.parent = 0;
  }
}

void picwinsclose() {
  if (curpicwin() == 0) return;
  unhilitelabel();
  // The live view goes into the current window, window 1 when it has one.
  hxint unused = 0;
  if (curpicwin() != 1 && picwinrec(1).xwin != 0) winviewload(1, unused);
  Picwinrec& c = picwinrec(curpicwin());
  panelpull(c);
  savelive(c);
  for (hxint i = 1; i <= picwinmax; ++i) {
    Picwinrec& r = picwinrec(i);
    if (r.xwin == 0) continue;
    hxint s = winslotof(r.xwin);
    Frame f;
    if (s >= 1 && winframenow(s, f)) r.frame = f;
    if (s == 9) {
      winclose(r.xwin);  // its place kept in the layout
    } else if (s >= 1) {
      windestroy(r.xwin);
      winslotset(s, 0);
    }
    // The view stays in use: the window is made again with it.
    r.xwin = 0;
    r.inuse = true;
    setpicwinopen(i, false);
  }
  setcurpicwin(0);
  vs.active = 0;
}

void picboxinit(hxint n) {
  if (n < 1 || n > picwinmax) return;
  const Viewstate& live = viewstate;
  Viewstate& v = picwinrec(n).block.view;
  bool livebox = true, empty = false;
  for (int d = 0; d < 3; ++d) {
    livebox = livebox && live.scenemax[d] > live.scenemin[d];
    empty = empty || v.scenemin[d] > v.scenemax[d] || v.scenemin[d] == v.scenemax[d];
  }
  if (!livebox || !empty) return;
  std::copy(std::begin(live.scenemin), std::end(live.scenemin), std::begin(v.scenemin));
  std::copy(std::begin(live.scenemax), std::end(live.scenemax), std::begin(v.scenemax));
  v.scale = live.scale;
}

hxint clonewinevent(hxint code, hxint value, hxint x, hxint y, hxint n) {
  if (n < 1 || n > picwinmax || picwinrec(n).xwin == 0) return 0;
  hxint unused = 0;
  switch (code) {
    case evcode::left:
      // The window chosen: the commands that follow draw into it.
      picboxinit(n);
      vs.active = n;
      winlinkpend();
      winviewload(n, unused);
      return -1;
    case evcode::middle:
    case evcode::right: {
      picboxinit(n);
      unhilitelabel();
      vs.active = n;
      // The window's view becomes the live one for the action.
      winviewload(n, unused);
      hxint result = 0;
      char text[26];
      picwinevent(code, value, x, y, result, text, 9);
      return -1;
    }
    case evcode::moved:
      picboxinit(n);
      winviewload(n, unused);
      physagain();
      winviewload(vs.active, unused);
      mrgpicredo();
      return -1;
    case evcode::key:
    case evcode::up:
    case evcode::down:
      // Typing in the window chooses it, as a click does; the key itself
      // goes on to the command text window, the arrows stop here (the
      // pictures take no key).
      picboxinit(n);
      vs.active = n;
      return code == evcode::key ? 0 : -1;
    case evcode::closed: picwinclose(n, unused); return 0;
    case evcode::redraw: {
      picboxinit(n);
      winviewload(n, unused);
      mrgpicredo();
      hxint w = picwinrec(n).xwin;
      winexposemark(w);
      return -1;
    }
    default: return 0;
  }
}

void physwinnew() {
  vs.makenew = false;
  if (winsel(9) == 0) return;
  const hxint keep = curpicwin();
  bool made = false, centred = false;
  for (hxint i = 1; i <= picwinmax; ++i) {
    Picwinrec& r = picwinrec(i);
    if (!r.inuse || r.xwin != 0) continue;
    // The file's view of the window with the live scene: its orientation
    // and switches kept.
    const Frame f = r.frame;
    winviewsave(i, -1);
    r.frame = f;
    if (!makewindow(i, f.x1, f.y1, f.x2 - f.x1 + 1, f.y2 - f.y1 + 1)) {
      r.inuse = false;
      continue;
    }
    hxint unused = 0;
    winviewload(i, unused);
    physagain();
    if (keep != 0) zbufcopy(keep);
    made = true;
    // With a scene to show the window draws it, centred, by the command
    // text it is given.
    if (scenebox(viewstate)) {
      (void)cmdviewcode(0, -i, false, false, false);
      (void)cmdappend("r 0 center", false, true, false);
      centred = true;
    }
  }
  // The window current before is chosen again after the commands.
  if (centred && keep != 0) (void)cmdviewcode(0, -keep, false, true, false);
  if (made && keep != 0) {
    hxint unused = 0;
    winviewload(keep, unused);
  }
}

void picviewcmd(hxint mask) {
  bool any = false;
  for (hxint i = 1; i <= picwinmax; ++i) {
    if (picwinrec(i).xwin == 0 || ((mask >> (i - 1)) & 1) == 0) continue;
    (void)cmdviewcode(0, -i, false, false, false);
    (void)cmdappend("rx 0", false, true, false);
    any = true;
  }
  if (any && curpicwin() != 0) (void)cmdviewcode(0, -curpicwin(), false, true, false);
}

void setpicwinsnew(bool on) { vs.makenew = on; }
bool picwinsnew() { return vs.makenew; }

bool framepick(hxint& x, hxint& y, hxint& size, hxint minimum) {
  const hxint phys = winsel(9);
  if (phys == 0 || !xdisplayopen()) return false;
  const hxint keep = wincurrent();
  winset(phys);
  hxint border = 0, title = 0;
  wintitleborder(border, title);
  // The pointer's events come to the physical window while the frame is
  // dragged; the frame is drawn over the whole screen.
  const bool grabbed = xgrabpointer(0) == 0;
  if (xrootwin() == 0) {
    if (grabbed) xungrabpointer();
    winset(keep);
    return false;
  }
  xsubwindowmode(1);
  size = std::max(size, minimum);
  hxint px = 0, py = 0;
  (void)xrootpointer(px, py);
  // Before button 1 goes down the frame hangs from the pointer by its upper
  // left corner; then that corner stays and the pointer's side grows it,
  // square.
  hxint ax = px, ay = py, s = size;
  bool down = false;
  hxint box[4] = {0, 0, 0, 0};
  bool shown = false;
  auto flip = [&] {
    xxormode(1);
    xrubberbox(box[0], box[1], box[2], box[3], 0, 0);
    xxormode(0);
    xflush();
  };
  auto place = [&] {
    hxint x2 = ax + s - 1, y2 = ay - s + 1;
    if (down) {
      const hxint dx = px - ax, dy = py - ay;
      s = std::max<hxint>({std::abs(dx) + 1, std::abs(dy) + 1, minimum});
      x2 = dx >= 0 ? ax + s - 1 : ax - s + 1;
      y2 = dy >= 0 ? ay + s - 1 : ay - s + 1;
    }
    const hxint nb[4] = {std::min(ax, x2), std::min(ay, y2), std::max(ax, x2), std::max(ay, y2)};
    if (shown && std::equal(std::begin(nb), std::end(nb), std::begin(box))) return;
    if (shown) flip();
    std::copy(std::begin(nb), std::end(nb), std::begin(box));
    flip();
    shown = true;
  };
  place();
  while (xdisplayopen()) {
    hxint value = 0, ex = 0, ey = 0;
    const hxint code = xnextevent(value, ex, ey);
    if (code == evcode::motionx || code == evcode::motiony) {
      px = ex;
      py = ey;
      if (!down) {
        ax = px;
        ay = py;
      }
      place();
    } else if (code == evcode::left && value == 1) {
      down = true;
      ax = px = ex;
      ay = py = ey;
      s = minimum;
      place();
    } else if (code == evcode::left && value == 0 && down) {
      px = ex;
      py = ey;
      place();
      break;
    } else if (code == evcode::redraw) {
      // Redraws wait for the end of the drag.
      hxint w = value;
      winexposemark(w);
    } else if (code != 0) {
      unhandledev(code, value, ex, ey);
    }
  }
  if (shown) flip();
  xsubwindowmode(0);
  if (grabbed) xungrabpointer();
  // The frame is the window's outside: its inside starts within the border.
  x = box[0] + border;
  y = box[1] + border;
  size = box[2] - box[0] + 1 - 2 * border;
  winset(keep);
  return size > 0;
}

void picviewsreset() { vs = Viewsstate{}; }

}  // namespace hx
