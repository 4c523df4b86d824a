// Picking and selection, first form: see picking.h.
#include "gui/tools/picking.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"

#include "gui/dialogues/envwin.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/srflistwin.h"
#include "gui/listtools/swlistwin.h"
#include "gui/pictures/labelstore.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/hilite.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/picknode.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/selvis.h"
#include "gui/listtools/ptedwin.h"
#include "gui/tools/seteditpanel.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/dialogues/menudata.h"
#include "gui/windows/builttext.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/evqueue.h"
#include "gui/windows/textwin.h"
#include "input/message.h"

namespace hx {

namespace {

// 1024 labels a window; each takes a kind byte, a length byte and its text
// of a 4096-byte buffer, a text refused once its length and the fill pass
// 4094.
constexpr hxint maxlabels = 1024, maxfill = 4094;

struct Picklabel {
  double x = 0.0, y = 0.0;
  std::string text;
  hxint anchor = 0, kind = 0;
};
struct Registry {
  std::vector<Picklabel> labels;
  hxint fill = 0;  // bytes of the text buffer used
};
Registry registries[34];

// The current pick: the window and the label, with the box of its
// highlight (window pixels, y upwards); or a picked point (state -1 on a
// surface, curve or edge; -2 a node or mesh point, whose remembered text
// is drawn with it), marked by its cross-hair.
struct Pick {
  hxint win = 0;
  hxint state = 0;
  std::size_t label = 0;
  hxint x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double at[3] = {0.0, 0.0, 0.0};  // the picked point, global Cartesian
};
Pick pick;

// The remembered pick text: its place in picture units (nominal pixels of
// the window, y upwards) and at most 16 characters.
struct Picktext {
  double x = 0.0, y = 0.0;
  std::string text;
};
Picktext memo;

std::string fields[pickfield::bb + 1];
hxint picked = 0;
std::function<void()> deferred;

Registry* current() {
  const hxint n = wincurrent();
  if (!xdisplayopen() || winslotof(n) < 1 || n < 1 || n > 33) return nullptr;
  return &registries[n];
}

// The remembered pick text drawn in XOR in window n (drawing it again
// erases it).
void flipmemo(hxint n) {
  if (memo.text.empty() || !xdisplayopen() || winslotof(n) < 1) return;
  const hxint keep = wincurrent();
  winset(n);
  const Physgeom& g = physgeomnow();
  xormode(1);
  xorcolor(1, 4);
  xtextpixel(static_cast<hxint>(memo.x / g.rx), static_cast<hxint>(memo.y / g.ry));
  xstring(memo.text);
  xormode(0);
  winset(keep);
}

bool pickshown() { return pick.win != 0 && xdisplayopen() && winslotof(pick.win) >= 1; }

// The inverted box over the picked label, or a picked node's remembered
// text, in XOR: drawing it again erases it.
void picklabelbox() {
  if (!pickshown()) return;
  if (pick.state == -2) {
    flipmemo(pick.win);
    return;
  }
  if (pick.state != 0) return;
  const hxint keep = wincurrent();
  winset(pick.win);
  hxint w = 0, h = 0;
  winsize(w, h);
  xormode(1);
  xorcolor(4, 0);
  // The box in the window's pixels counted downwards from its top.
  xrubberbox(pick.x1, pick.y1, pick.x2, pick.y2, 0, h - xinquire(4));
  xormode(0);
  winset(keep);
}

// The highlight, in XOR, of the object the picked label names, or the
// cross-hair of a picked point; sign -1 erases what sign 1 drew (the
// colours are the same). The save-surfaces tool marks its own surfaces:
// while its window is open a picked surface is not highlighted.
void picklabelobj(hxint sign) {
  if (!pickshown()) return;
  const hxint s = sign < 0 ? -1 : 1;
  const hxint keep = wincurrent();
  winset(pick.win);
  if (pick.state < 0) {
    double x = pick.at[0], y = pick.at[1], z = pick.at[2], u = 0.0, v = 0.0, d = 0.0;
    hxint clipped = 0;
    worldtoscreen(x, y, z, 0, u, v, d, clipped);
    if (clipped == 0) {
      hxint px = 0, py = 0;
      fractionpixel(u, v, px, py);
      xormode(2);
      xorcolor(s, 4);
      xlinewidth(1);
      pickcross(px, py, 5, 5, 0);
      xormode(0);
    }
    winset(keep);
    return;
  }
  const Registry& r = registries[pick.win];
  const Labelobj o = pick.label < r.labels.size() ? labelobject(r.labels[pick.label].kind, r.labels[pick.label].text)
                                                  : Labelobj{};
  if (o.kind == 0 || (o.kind == 1 && listtoolwin(listtool::surfaces) != 0)) {
    winset(keep);
    return;
  }
  xormode(2);
  xlinewidth(1);
  switch (o.kind) {
    case 1:
      xorcolor(2 * s, 1);
      hilitesurf(o.n);
      break;
    case 3:
      xorcolor(4 * s, 1);
      hilitesrfedge(o.n, o.edge);
      break;
    case 4:
      xorcolor(3 * s, 6);
      hilitecurve(o.n);
      break;
    case 9:
      xorcolor(5 * s, 2);  // lines 3 pixels wide
      hilitepart(o.n);
      xlinewidth(1);
      break;
    default:
      xorcolor(2 * s, 1);
      hilitebb(o.n);
      break;
  }
  xormode(0);
  winset(keep);
}

// The digits of t as a number; 0 when t is no field of digits.
hxint labeldigits(std::string_view t) {
  hxint v = 0;
  return digitfield(t, v) ? v : 0;
}

}  // namespace

bool clickpoint(std::string_view prompt, double& x, double& y) {
  const hxint win = winsel(-9);
  if (win == 0 || !xdisplayopen()) return false;
  const Physgeom& g = physgeomnow();
  const Picarea& a = winareas.phys;
  const double w = a.right - a.left, h = a.top - a.bottom;
  textwinputv(prompt, 0, 1);
  if (winsel(-9) == 0) return false;
  pickcursor(1);
  while (xdisplayopen()) {
    hxint d = 0, px = 0, py = 0;
    const hxint code = xnextevent(d, px, py);
    if (!xdisplayopen()) break;
    // A press of button 1 gives the point; one of button 2 or 3, as a
    // key, is passed on and the wait goes on.
    if (code == evcode::left && d == 1) {
      winlocal(win, px, py);
      // A click outside the area gives fractions outside 0 to 1, as they are.
      x = w != 0.0 ? (static_cast<double>(px) * g.rx - a.left) / w : 0.0;
      y = h != 0.0 ? (static_cast<double>(py) * g.ry - a.bottom) / h : 0.0;
      pickcursor(0);
      xbusycursor();
      return true;
    }
    if (code == evcode::redraw) winexposemark(d);
    else unhandledev(code, d, px, py);
  }
  return false;
}

void picklabelnew() {
  Registry* r = current();
  if (r == nullptr) return;
  // A picture drawn with its texts switched off keeps its labels (they
  // stand in fractions of the drawing area, so a new zoom moves them with
  // it) and the pick, whose highlight the main window draws again once the
  // picture is done.
  const bool textoff = wintextswitch(0);
  if (winslotof(wincurrent()) == 9) {
    // The open list tools draw their marks again after the picture.
    for (hxint t = listtool::points; t <= listtool::surfaces; ++t)
      if (listtoolwin(t) != 0) toolrequest(toolreq::overlay);
    (void)seteditoverlay();
    ptedoverlay();
    if (textoff) {
      if (edgelistwin() == 0) toolrequest(toolreq::redrawpick);
      return;
    }
    // A new picture of the main window drops the selection's words (its
    // kind stays); its highlight went with the old picture.
    selforget();
    if (wintextson()) labelclr();
  } else if (textoff) {
    return;
  }
  *r = Registry{};
  // The picture is new: the old highlight went with it.
  if (pick.win == wincurrent()) pick = Pick{};
}

void redrawpick() {
  if (pick.win != 0) {
    picklabelobj(1);
    picklabelbox();
  } else {
    selhilite(1);
  }
}

Labelobj labelobject(hxint kind, std::string_view text) {
  if (kind != 1 && kind != 3 && kind != 4 && kind != 9 && kind != 13) return Labelobj{};
  const std::size_t dot = text.find('.');
  const std::string_view head = text.substr(0, dot);
  Labelobj o{kind, 0, 0};
  if (dot != std::string_view::npos) {
    const std::string_view rest = text.substr(dot + 1);
    o.edge = labeldigits(rest.substr(0, rest.find('.')));
  }
  if (kind == 1 || kind == 3) o.n = surfacenamed(kind == 1 ? text : head);
  if (o.n == 0) o.n = labeldigits(head);
  return o;
}

hxint picklabeladd(double x, double y, std::string_view text, hxint anchor, hxint kind) {
  Registry* r = current();
  const std::size_t blank = text.find(' ');
  const std::string_view t = text.substr(0, blank);
  if (r == nullptr || t.empty()) return 1;
  const auto len = static_cast<hxint>(t.size());
  if (static_cast<hxint>(r->labels.size()) >= maxlabels || len + r->fill > maxfill) return 1;
  // A label's window pixel must fit 16 bits: one far off the window (a
  // point behind the eye projects far out) is refused, never wrapped back
  // onto the window where it could be picked.
  const Picarea& a = winareas.phys;
  const double px = a.left + x * (a.right - a.left), py = a.bottom + y * (a.top - a.bottom);
  if (!(px >= -32768.0 && px <= 32767.0 && py >= -32768.0 && py <= 32767.0)) return 1;
  r->labels.push_back({x, y, std::string(t), anchor, kind});
  r->fill += 2 + len;
  return 0;
}

hxint picklabelcount() {
  const Registry* r = current();
  return r != nullptr ? static_cast<hxint>(r->labels.size()) : 0;
}

hxint picklabelfind(hxint x, hxint y) {
  unhilitelabel();
  const hxint n = winsel(9);
  if (n == 0 || !xdisplayopen()) return 0;
  const Registry& r = registries[n];
  const Picarea& a = winareas.phys;
  const double aw = a.right - a.left, ah = a.top - a.bottom;
  if (aw <= 0.0 || ah <= 0.0) return 0;
  const hxint keep = wincurrent();
  winset(n);
  const double fh = static_cast<double>(xfontheight()), fd = static_cast<double>(xfontdescent());
  // The label drawn last lies on top.
  for (std::size_t k = r.labels.size(); k-- > 0;) {
    const Picklabel& l = r.labels[k];
    const double left = a.left + aw * l.x;
    const double base = a.bottom + ah * l.y + 0.25 * fh - (l.anchor == 1 ? fd : 0.0);
    const double right = left + static_cast<double>(xtextwidth(l.text));
    const double bottom = base - fd, top = base + fh - fd;
    const double px = static_cast<double>(x), py = static_cast<double>(y);
    if (px < left - 1.0 || px > right + 1.0 || py < bottom - 1.0 || py > top + 1.0) continue;
    pick = Pick{n, 0, k, static_cast<hxint>(left) - 1, static_cast<hxint>(bottom) - 1, static_cast<hxint>(right) + 1,
                static_cast<hxint>(top) + 1};
    winset(keep);
    // The object first, its label's box over it; the erase goes the other
    // way round.
    picklabelobj(1);
    picklabelbox();
    return l.kind;
  }
  winset(keep);
  return 0;
}

hxint picklabeltext(char* text, hxint room) {
  if (room < 1) return 0;
  std::fill(text, text + room, ' ');
  if (pick.win == 0 || pick.state == -1) return 0;
  if (pick.state == 0 && pick.label >= registries[pick.win].labels.size()) return 0;
  const std::string& t = pick.state == -2 ? memo.text : registries[pick.win].labels[pick.label].text;
  const std::size_t len = std::min<std::size_t>(t.size(), static_cast<std::size_t>(room));
  std::copy(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(len), text);
  return static_cast<hxint>(len);
}


void unhilitelabel() {
  picklabelbox();
  picklabelobj(-1);
  pick = Pick{};
}

hxint picklabelkind() {
  if (pick.win == 0 || pick.state == -1) return 0;
  if (pick.state == -2) return 8;
  const Registry& r = registries[pick.win];
  return pick.label < r.labels.size() ? r.labels[pick.label].kind : 0;
}

void picklabelmem(double& x, double& y, std::string& text, hxint& n) {
  if (n == -1) {
    x = memo.x;
    y = memo.y;
    text = memo.text;
    n = static_cast<hxint>(memo.text.size());
  } else if (n == 0) {
    memo = Picktext{};
  } else if (n > 0) {
    memo = Picktext{x, y, text.substr(0, static_cast<std::size_t>(std::min<hxint>(n, 16)))};
  }
}

void picklabeldraw() { flipmemo(winsel(9)); }

namespace {
// A picked point becomes the current pick, its marks drawn.
void pickpointset(hxint state, double px, double py, double pz) {
  const hxint w = winsel(9);
  if (w == 0) return;
  pick = Pick{};
  pick.win = w;
  pick.state = state;
  pick.at[0] = px, pick.at[1] = py, pick.at[2] = pz;
  picklabelobj(1);
  picklabelbox();
}
}  // namespace

void picknodeshow(double x, double y, std::string_view text, double px, double py, double pz) {
  unhilitelabel();
  std::string t(text);
  hxint n = static_cast<hxint>(t.size());
  picklabelmem(x, y, t, n);
  pickpointset(-2, px, py, pz);
}

void picksurfpoint(double px, double py, double pz) {
  unhilitelabel();
  pickpointset(-1, px, py, pz);
}

bool pickpointshow(double& x, double& y, double& z) {
  if (pick.win == 0 || pick.state != -1) return false;
  (void)pickcoordshow(x, y, z, -1, 0);
  return true;
}

namespace {
void setfield(hxint field, std::string_view text) {
  if (field < 1 || field > pickfield::bb) return;
  fields[field] = text;
  envpickshow(field, text);
}
}  // namespace

void picktext(hxint field, std::string_view text) {
  setfield(field, text);
  if (field == pickfield::surface || (field == pickfield::edge && !text.starts_with("Many"))) srfpicktext(text);
}

void pickinfo(hxint field, hxint n) {
  setfield(field, std::to_string(n));
  if (field != pickfield::surface) return;
  // A picked surface goes to the point list's intersection fields and to
  // the save-surfaces list, whichever is open.
  (void)setintsurf(n);
  (void)srflistpick(n);
}

void pickinfo(hxint field, hxint a, hxint b, hxint c) {
  const std::string sa = std::to_string(a), sb = std::to_string(b), sc = std::to_string(c);
  if (field == pickfield::edge) {
    setfield(field, sa + "." + sb);
    (void)srflistpick(a);
  } else if (field == pickfield::node && b != 0) {
    if (c == 0) setfield(field, sa + "." + sb);
    else if (c == -1) setfield(field, "BB" + sa + "." + sb);
    else setfield(field, sa + " " + sb + " " + sc);
  } else if (field == pickfield::node) {
    setfield(field, sa);
    (void)swlistpick(a);  // a merged node goes to the spot-weld node list
  } else if (field == pickfield::region) {
    setfield(field, sa + " " + sb + " " + sc);
  } else {
    pickinfo(field, a);
  }
}

hxint pickidparse(std::string_view text, hxint& first, hxint& second, hxint& third) {
  first = second = third = 0;
  const bool bb = text.size() >= 2 && (text[0] == 'b' || text[0] == 'B') && (text[1] == 'b' || text[1] == 'B');
  if (bb) text.remove_prefix(2);
  std::vector<std::string> items;
  std::string cur;
  bool dot = false, blankended = false;
  // Ends the current item; false when that makes too many.
  auto end = [&]() {
    if (cur.empty()) return true;
    items.push_back(cur);
    cur.clear();
    return items.size() <= 3 && !(dot && items.size() > 2);
  };
  for (const char ch : text) {
    if (ch == ' ') {
      if (!cur.empty()) blankended = true;
      if (!end()) return 1;
    } else if (ch == '.') {
      if (blankended) return 1;
      dot = true;
      if (!end()) return 1;
    } else {
      cur += ch;
      if (cur.size() > 10) return 1;
    }
  }
  if (!end()) return 1;
  if (bb && items.size() != 2) return 1;
  hxint* out[3] = {&first, &second, &third};
  for (std::size_t n = 0; n < items.size(); ++n) {
    const std::string& t = items[n];
    hxint v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || ptr != t.data() + t.size()) return static_cast<hxint>(n) + 1;
    *out[n] = v;
  }
  if (bb) third = -1;
  return 0;
}

std::string pickfieldtext(hxint field) { return field >= 1 && field <= pickfield::bb ? fields[field] : ""; }

hxint pickednode(hxint n) {
  if (n >= 0) picked = n;
  return picked;
}

void pickselshow(hxint code) {
  if (code != 61 && code != 62) return;
  if (!selhas(selkind())) {
    putmsgtext(code == 61 ? "Error : No highlighted objects to remove" : "Error : No highlighted object to isolate");
    return;
  }
  // The highlight goes while the flags still show what it drew; the new
  // picture drops the selection in any case.
  selhilite(-1);
  (void)selvisibility(code == 61 ? 0 : 1);
  selforget();
  // An empty line: the picture is drawn again with the new flags.
  if (!cmdappend("", true, true, false)) return;
  if (grafpar.autodraw != 0) cmdredraw(1, 1);
}

void drawoutlines(double, double, double, double) {
  const hxint rows = parmget(parm::nodesize);
  if (rows < 1 || walen(wa::work7) < nodecols * rows || walen(wa::wirecoord) < 1) return;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
  const Realarr x = col(Nodecol::x), y = col(Nodecol::y), z = col(Nodecol::z);
  const Viewstate& v = viewstate;
  const bool pan = v.panflag == 1;
  // A node of the chain in the window: false when it lies behind the eye
  // or its number is outside the node table.
  auto at = [&](hxint node, double& px, double& py) {
    if (node < 1 || node > rows) return false;
    double pd = 0.0;
    projpoint(px, py, pd, x(node), y(node), z(node), v.angle, v.zoom);
    if (!(pd < farmark)) return false;
    if (pan) {
      px -= v.pan[0];
      py -= v.pan[1];
    }
    return true;
  };
  foroutlines(wordptr(wabase(wa::wirecoord)), [&](const std::int64_t* nodes, hxint len) {
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    bool prev = len >= 1 && at(nodes[0], ax, ay);
    for (hxint k = 1; k < len; ++k) {
      const bool here = at(nodes[k], bx, by);
      if (prev && here) drawseg(ax, ay, bx, by);
      ax = bx;
      ay = by;
      prev = here;
    }
  });
}

void setpickdeferred(std::function<void()> action) { deferred = std::move(action); }

bool pickdeferred() {
  if (!deferred) return false;
  // Taken first: the action may leave another one.
  const std::function<void()> f = std::move(deferred);
  deferred = nullptr;
  f();
  return true;
}

void pickingreset() {
  deferred = nullptr;
  for (Registry& r : registries) r = Registry{};
  pick = Pick{};
  memo = Picktext{};
  for (std::string& f : fields) f.clear();
  picked = 0;
}

}  // namespace hx
