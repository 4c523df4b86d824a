// The X selections: see xselect.h.
#include "gui/x11/xselect.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/x11/seltext.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xlib.h"

namespace hx {

namespace {

constexpr int nsel = 3;  // CLIPBOARD, PRIMARY, SECONDARY
constexpr hxint codes[nsel] = {selcode::clipboard, selcode::primary, selcode::secondary};

struct Selstate {
  int owner = 0;          // the program window that owns it, 0 none
  unsigned long time = 0;  // when it was taken or requested
};
Selstate sels[nsel];
Seltext text;
Atom atoms[static_cast<int>(Seltarget::span) + 1] = {};
Atom clipboard = 0, grab = 0;

int selindex(hxint code) {
  for (int i = 0; i < nsel; ++i)
    if (codes[i] == code) return i;
  return -1;
}

Atom selatom(int i) { return i == 0 ? clipboard : i == 1 ? XA_PRIMARY : XA_SECONDARY; }

int selofatom(Atom a) {
  for (int i = 0; i < nsel; ++i)
    if (selatom(i) == a && a != 0) return i;
  return -1;
}

Seltarget targetof(Atom a) {
  for (int t = 0; t <= static_cast<int>(Seltarget::span); ++t)
    if (atoms[t] == a && a != 0) return static_cast<Seltarget>(t);
  return Seltarget::none;
}

Atom typeatom(int type) {
  switch (type) {
    case 1: return XA_INTEGER;
    case 2: return XA_ATOM;
    case 3: return XA_WINDOW;
    case 4: return atoms[static_cast<int>(Seltarget::span)];
    default: return XA_STRING;
  }
}

std::string hostname() {
  char host[65] = {};
  if (::gethostname(host, 64) != 0) return "Unknown";
  host[64] = '\0';
  return host;
}

void say(const char* s) { (void)!::write(1, s, std::strlen(s)); }

// One target into the property (replacing what it held); false when it is
// refused or the server reported an error.
bool answer(Display* dpy, Window req, Atom target, Atom prop, int sel) {
  const Seltarget t = targetof(target);
  std::vector<unsigned long> targetatoms;
  for (int k = 0; k < seltargetcount; ++k) targetatoms.push_back(atoms[k]);
  const Xwinrec* owner = xrecof(sels[sel].owner);
  Selanswer a;
  if (!selconvert(t, text, hostname(), owner != nullptr ? owner->win : 0, sels[sel].time, targetatoms, a))
    return false;
  gui::xs.errorflag = false;
  if (a.format == 8) {
    XChangeProperty(dpy, req, prop, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(a.bytes.data()), static_cast<int>(a.bytes.size()));
  } else {
    std::vector<long> items(a.items.begin(), a.items.end());
    XChangeProperty(dpy, req, prop, typeatom(a.type), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
  }
  xsegflush();
  XSync(dpy, False);
  return !gui::xs.errorflag;
}

}  // namespace

void xselinit(Display* dpy) {
  for (int t = 0; t <= static_cast<int>(Seltarget::span); ++t)
    atoms[t] = XInternAtom(dpy, seltargetname(static_cast<Seltarget>(t)), False);
  clipboard = XInternAtom(dpy, "CLIPBOARD", False);
  grab = XInternAtom(dpy, "HX_TEXT_GRAB", False);
  text = Seltext{};
}

void xcutwin(hxint n) {
  const Xwinrec* r = xrecof(static_cast<int>(n));
  if (n < 1 || n > xrecords || r == nullptr || r->use == 0) {
    say(" HexMAKER : Bad Text Cutting Operation.\n");
    n = 1;
  }
  gui::xs.cutwin = static_cast<int>(n);
}

void xpastewin(hxint n) {
  const Xwinrec* r = xrecof(static_cast<int>(n));
  if (n < 1 || n > xrecords || r == nullptr || r->use == 0) {
    say(" HexMAKER : Bad Text Pasting Operation.\n");
    n = 1;
  }
  gui::xs.pastewin = static_cast<int>(n);
}

hxint xselown(hxint code) {
  const int i = selindex(code);
  if (i < 0 || !xlive()) return 0;
  Display* dpy = gui::xs.dpy;
  const int previous = sels[i].owner;
  sels[i].owner = 0;
  const Xwinrec* r = xrecof(gui::xs.cutwin);
  if (r == nullptr || r->win == 0) return 0;
  const unsigned long t = static_cast<unsigned long>(xqueue().lasttime);
  XSetSelectionOwner(dpy, selatom(i), r->win, t);
  const Window got = XGetSelectionOwner(dpy, selatom(i));
  if (got != r->win) {
    if (previous != 0) xqueueevent(evcode::sellost, previous, code, 0);
    return 0;
  }
  sels[i].owner = gui::xs.cutwin;
  sels[i].time = t;
  if (previous != 0 && previous != gui::xs.cutwin) xqueueevent(evcode::sellost, previous, code, 0);
  return 1;
}

void xselput(const char* t, hxint len) { seltextput(text, std::string_view(t, static_cast<std::size_t>(std::max<hxint>(len, 0)))); }

void xseladd(const char* t, hxint len) { seltextadd(text, std::string_view(t, static_cast<std::size_t>(std::max<hxint>(len, 0)))); }

void xselrequest(hxint code) {
  const int i = selindex(code);
  if (i < 0 || !xlive()) return;
  const Xwinrec* r = xrecof(gui::xs.pastewin);
  if (r == nullptr || r->win == 0) return;
  sels[i].time = static_cast<unsigned long>(xqueue().lasttime);
  XConvertSelection(gui::xs.dpy, selatom(i), XA_STRING, grab, r->win, sels[i].time);
  xsegflush();
  XFlush(gui::xs.dpy);
}

hxint xselgetline(char* buf, hxint& len) {
  const hxint cap = len;
  return seltextline(text, buf, cap, len);
}

hxint xselowner(hxint code) {
  const int i = selindex(code);
  return i < 0 ? 0 : sels[i].owner;
}

void xseldropowner(int n) {
  for (Selstate& s : sels)
    if (s.owner == n) s.owner = 0;
}

int xselclear(const XSelectionClearEvent& e, int& code) {
  code = 0;
  const hxint n = xwinlookup(e.window);
  const int i = selofatom(e.selection);
  if (n < 1 || i < 0) return 0;
  if (sels[i].owner == n) sels[i].owner = 0;
  code = static_cast<int>(codes[i]);
  return static_cast<int>(n);
}

void xselanswer(const XSelectionRequestEvent& e) {
  if (!xlive()) return;
  Display* dpy = gui::xs.dpy;
  const hxint n = xwinlookup(e.owner);
  const int i = selofatom(e.selection);
  if (n < 1 || i < 0 || sels[i].owner != n) return;
  XEvent reply;
  std::memset(&reply, 0, sizeof reply);
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = dpy;
  reply.xselection.requestor = e.requestor;
  reply.xselection.selection = e.selection;
  reply.xselection.target = e.target;
  reply.xselection.time = e.time;
  reply.xselection.property = 0;
  // A request of the current time is answered; an older one than the
  // ownership is refused, and the ownership stays as it is.
  const bool old = e.time != CurrentTime && e.time < sels[i].time;
  const Atom prop = e.property != 0 ? e.property : e.target;  // an old client names no property
  if (!old) {
    xinstallhandlers();
    if (e.target == atoms[static_cast<int>(Seltarget::multiple)]) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      bool ok = false;
      if (e.property != 0 &&
          XGetWindowProperty(dpy, e.requestor, e.property, 0, 2048, False, AnyPropertyType, &type, &format, &count,
                             &after, &data) == 0 &&
          data != nullptr && format == 32) {
        std::vector<long> pairs(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        ok = true;
        // Each pair answered into its property; a pair that fails gets None
        // as its property, and the list is written back.
        for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
          const Atom t = static_cast<Atom>(pairs[k]), p = static_cast<Atom>(pairs[k + 1]);
          if (p == 0 || !answer(dpy, e.requestor, t, p, i)) pairs[k + 1] = 0;
        }
        XChangeProperty(dpy, e.requestor, e.property, type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(pairs.data()), static_cast<int>(pairs.size()));
      }
      if (data != nullptr) XFree(data);
      if (ok) reply.xselection.property = e.property;
    } else if (answer(dpy, e.requestor, e.target, prop, i)) {
      reply.xselection.property = prop;
    }
  }
  XSendEvent(dpy, e.requestor, False, 0, &reply);
  xsegflush();
  XFlush(dpy);
}

int xselreceive(const XSelectionEvent& e, int& code) {
  code = 0;
  const int i = selofatom(e.selection);
  if (i < 0 || !xlive()) return 0;
  code = static_cast<int>(codes[i]);
  const Xwinrec* paste = xrecof(gui::xs.pastewin);
  if (paste == nullptr || e.requestor != paste->win || e.property == 0 || e.target == 0) return 0;
  Display* dpy = gui::xs.dpy;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, e.requestor, e.property, 0, 2048, True, AnyPropertyType, &type, &format, &count,
                         &after, &data) != 0)
    return 0;
  if (count == 0 && after > 0) {
    if (data != nullptr) XFree(data);
    data = nullptr;
    if (XGetWindowProperty(dpy, e.requestor, e.property, 0, 2048, True, AnyPropertyType, &type, &format, &count,
                           &after, &data) != 0)
      return 0;
  }
  std::string got;
  if (data != nullptr) {
    if (type == XA_ATOM && format == 32) {
      std::vector<std::string> names;
      const long* a = reinterpret_cast<const long*>(data);
      for (unsigned long k = 0; k < count; ++k) {
        if (a[k] == 0) continue;
        char* nm = XGetAtomName(dpy, static_cast<Atom>(a[k]));
        if (nm != nullptr) {
          names.emplace_back(nm);
          XFree(nm);
        }
      }
      got = selfromatoms(names);
    } else if (format == 8) {
      got = selfromstring(reinterpret_cast<const char*>(data), count);
    } else if (format == 32 && (type == XA_INTEGER || type == XA_WINDOW || type == atoms[static_cast<int>(Seltarget::span)])) {
      std::vector<unsigned long> items;
      const long* a = reinterpret_cast<const long*>(data);
      for (unsigned long k = 0; k < count; ++k) items.push_back(static_cast<unsigned long>(a[k]));
      got = selfromnumbers(items, type == XA_WINDOW);
    }
    XFree(data);
  }
  if (got.empty()) return 0;
  seltextput(text, got);
  return 1;
}

void xselectreset() {
  for (Selstate& s : sels) s = Selstate{};
  text = Seltext{};
  for (Atom& a : atoms) a = 0;
  clipboard = grab = 0;
}

}  // namespace hx
