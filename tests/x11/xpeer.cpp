// The tests' own X client: another program on the display, which sends the
// program client messages and asks it for its selections, and prints what
// it gets back.
//   xpeer qrv NAME            a "QRVREAD" client message to the window NAME
//   xpeer delete NAME         a WM_DELETE_WINDOW request to the window NAME
//   xpeer fakedelete NAME     the same request with the wrong format
//   xpeer convert SEL TARGET [now|old|current]
//                             asks the owner of SEL (PRIMARY, SECONDARY,
//                             CLIPBOARD) for TARGET with a fresh server time,
//                             a time before the ownership, or CurrentTime;
//                             prints "refused", or the type, the format and
//                             the data (atom names, numbers or text)
//   xpeer multiple SEL T1 T2  a MULTIPLE request; prints each pair's answer
//   xpeer own SEL TEXT        takes SEL, offers TEXT, answers one request
//   xpeer type NAME TEXT...   key presses and releases of the characters of
//                             the texts (joined by blanks) to the window
//                             NAME, then Return
//   xpeer key NAME KEYSYM...  the keys of the key symbols (F3, BackSpace,
//                             ...) to the window NAME; a symbol that no key
//                             has is given to a key without symbols first
//   xpeer enter NAME          the pointer's entering of the window NAME
//   xpeer click NAME BUTTON [X Y]
//                             a press and release of the button in the
//                             middle of the window NAME, or at X, Y from its
//                             upper-left corner (a negative value counts
//                             from the right or lower edge)
//   xpeer press NAME BUTTON [X Y]
//                             the press alone (the button left held)
//   xpeer move NAME X Y       the pointer moved to X, Y of the window NAME (as
//                             for click), no button held
//   xpeer drag NAME X1 Y1 X2 Y2
//                             button 1 pressed at X1, Y1 of the window NAME
//                             (as for click), moved to X2, Y2 and released
//                             there
//   xpeer move NAME X1 Y1 [X2 Y2 ...]
//                             the pointer warped to each place of the window
//                             NAME in turn (from its upper-left corner), no
//                             button held: the server's own crossing and
//                             motion events
//   xpeer cover NAME          a window of its own over the window NAME for a
//                             moment: NAME must draw itself again
//   xpeer popup ROW [ROW2]    waits for the window "Popup", moves the pointer
//                             to ROW pixels below its top (then ROW2 below
//                             the top of a second one, a submenu) and
//                             releases button 1 there
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

Display* dpy = nullptr;

// A window by its name or, for a window whose title changes (the main
// window's shows the phase or a menu item's description), by the class it
// was created with.
Window findname(Window w, const char* name) {
  char* n = nullptr;
  if (XFetchName(dpy, w, &n) != 0 && n != nullptr) {
    const bool hit = std::strcmp(n, name) == 0;
    XFree(n);
    if (hit) return w;
  }
  XClassHint ch;
  if (XGetClassHint(dpy, w, &ch) != 0) {
    const bool hit = ch.res_name != nullptr && std::strcmp(ch.res_name, "Hexmaker") == 0 &&
                     ch.res_class != nullptr && std::strcmp(ch.res_class, name) == 0;
    if (ch.res_name != nullptr) XFree(ch.res_name);
    if (ch.res_class != nullptr) XFree(ch.res_class);
    if (hit) return w;
  }
  Window root = 0, parent = 0, *kids = nullptr;
  unsigned count = 0;
  if (XQueryTree(dpy, w, &root, &parent, &kids, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) found = findname(kids[i], name);
  if (kids != nullptr) XFree(kids);
  return found;
}

Window target(const char* name) {
  const Window w = findname(DefaultRootWindow(dpy), name);
  if (w == 0) {
    std::fprintf(stderr, "xpeer: no window %s\n", name);
    std::exit(2);
  }
  return w;
}

// A fresh server time, from a property change on our own window.
Time servertime(Window self) {
  const Atom a = XInternAtom(dpy, "XPEER_TIME", False);
  XSelectInput(dpy, self, PropertyChangeMask);
  XChangeProperty(dpy, self, a, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent e;
  do XNextEvent(dpy, &e);
  while (e.type != PropertyNotify);
  return e.xproperty.time;
}

Atom selection(const char* s) { return XInternAtom(dpy, s, False); }

void printprop(Window self, Atom prop) {
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, self, prop, 0, 100000, True, AnyPropertyType, &type, &format, &n, &after, &data) != 0) {
    std::printf("unreadable\n");
    return;
  }
  char* tn = type != 0 ? XGetAtomName(dpy, type) : nullptr;
  std::printf("type %s format %d\n", tn != nullptr ? tn : "None", format);
  if (tn != nullptr) XFree(tn);
  if (format == 8) {
    std::printf("%.*s\n", static_cast<int>(n), reinterpret_cast<char*>(data));
  } else if (format == 32) {
    const long* v = reinterpret_cast<const long*>(data);
    for (unsigned long k = 0; k < n; ++k) {
      if (type == XA_ATOM) {
        char* an = XGetAtomName(dpy, static_cast<Atom>(v[k]));
        std::printf("%s\n", an != nullptr ? an : "?");
        if (an != nullptr) XFree(an);
      } else {
        std::printf("%ld\n", v[k]);
      }
    }
  }
  if (data != nullptr) XFree(data);
}

// Waits for the SelectionNotify of our request; its property, 0 refused.
Atom awaitnotify(Window self) {
  XEvent e;
  for (int guard = 0; guard < 100000; ++guard) {
    XNextEvent(dpy, &e);
    if (e.type == SelectionNotify && e.xselection.requestor == self) return e.xselection.property;
  }
  return 0;
}

// A window found in a walk of the tree may be destroyed before it is asked
// its name (a Dialogue window closed by its EXEC): that BadWindow passes, as
// a window that is not there; any other error ends the peer as before.
XErrorHandler defaulterrors = nullptr;

int quieterrors(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow) return 0;
  return defaulterrors(d, e);
}

}  // namespace

// The window named "Popup" other than skip, waited for (10 s at most).
Window waitpopup(Window skip) {
  for (int k = 0; k < 1000; ++k) {
    Window root = 0, parent = 0, *kids = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &kids, &count) != 0) {
      for (unsigned i = count; i-- > 0 && found == 0;) {
        char* n = nullptr;
        if (kids[i] != skip && XFetchName(dpy, kids[i], &n) != 0 && n != nullptr) {
          if (std::strcmp(n, "Popup") == 0) found = kids[i];
          XFree(n);
        }
      }
      if (kids != nullptr) XFree(kids);
    }
    if (found != 0) {
      XWindowAttributes a;
      if (XGetWindowAttributes(dpy, found, &a) != 0 && a.map_state == IsViewable) return found;
    }
    struct timespec t = {0, 10000000};
    nanosleep(&t, nullptr);
  }
  return 0;
}

// A pointer event at root position (x, y) sent to the window.
void pointer(Window w, int type, int x, int y) {
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  if (type == MotionNotify) {
    e.xmotion.window = w;
    e.xmotion.root = DefaultRootWindow(dpy);
    e.xmotion.x_root = x;
    e.xmotion.y_root = y;
    XSendEvent(dpy, w, False, PointerMotionMask, &e);
  } else {
    e.xbutton.window = w;
    e.xbutton.root = DefaultRootWindow(dpy);
    e.xbutton.x_root = x;
    e.xbutton.y_root = y;
    e.xbutton.button = 1;
    XSendEvent(dpy, w, False, ButtonReleaseMask, &e);
  }
  XSync(dpy, False);
}

// A key for symbol sym: its own, else a key without symbols given it (a
// server's keyboard may have no Paste key); 0 when there is none.
KeyCode keyfor(KeySym sym) {
  if (const KeyCode code = XKeysymToKeycode(dpy, sym); code != 0) return code;
  int lo = 0, hi = 0, per = 0;
  XDisplayKeycodes(dpy, &lo, &hi);
  KeySym* map = XGetKeyboardMapping(dpy, static_cast<KeyCode>(lo), hi - lo + 1, &per);
  if (map == nullptr) return 0;
  KeyCode spare = 0;
  for (int k = hi; k >= lo && spare == 0; --k) {
    bool none = true;
    for (int i = 0; i < per; ++i) none = none && map[(k - lo) * per + i] == NoSymbol;
    if (none) spare = static_cast<KeyCode>(k);
  }
  XFree(map);
  if (spare == 0) return 0;
  XChangeKeyboardMapping(dpy, spare, 1, &sym, 1);
  XSync(dpy, False);
  return spare;
}

// A key press and its release of key symbol sym to window w, with Shift
// when the symbol is on the key's shifted level, and the modifiers of
// extra.
void sendkey(Window w, KeySym sym, unsigned extra = 0) {
  const KeyCode code = keyfor(sym);
  if (code == 0) {
    std::fprintf(stderr, "xpeer: no key for symbol %lu\n", static_cast<unsigned long>(sym));
    std::exit(2);
  }
  int per = 0;
  KeySym* map = XGetKeyboardMapping(dpy, code, 1, &per);
  const bool shift = map != nullptr && per > 1 && map[0] != sym && map[1] == sym;
  if (map != nullptr) XFree(map);
  for (const int type : {KeyPress, KeyRelease}) {
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xkey.type = type;
    e.xkey.display = dpy;
    e.xkey.window = w;
    e.xkey.root = DefaultRootWindow(dpy);
    e.xkey.time = CurrentTime;
    e.xkey.same_screen = True;
    e.xkey.keycode = code;
    e.xkey.state = (shift ? ShiftMask : 0) | extra;
    XSendEvent(dpy, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
  }
}

KeySym charsym(char c) {
  if (c == ' ') return XK_space;
  if (c == '\n') return XK_Return;
  char name[2] = {c, 0};
  KeySym s = XStringToKeysym(name);
  if (s == NoSymbol) s = static_cast<KeySym>(static_cast<unsigned char>(c));  // Latin-1 symbols are their codes
  return s;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) return 3;
  defaulterrors = XSetErrorHandler(quieterrors);
  const std::string cmd = argv[1];
  Window self = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
  if (cmd == "qrv" || cmd == "delete" || cmd == "fakedelete") {
    const Window w = target(argv[2]);
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    if (cmd == "qrv") {
      e.xclient.message_type = XInternAtom(dpy, "QRV", False);
      e.xclient.format = 8;
      std::memcpy(e.xclient.data.b, "QRVREAD;purge", 13);
    } else {
      e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
      e.xclient.format = cmd == "delete" ? 32 : 8;
      e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    }
    XSendEvent(dpy, w, False, 0, &e);
    XSync(dpy, False);
    return 0;
  }
  if (cmd == "enter") {  // the pointer enters the window
    const Window w = target(argv[2]);
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xcrossing.type = EnterNotify;
    e.xcrossing.display = dpy;
    e.xcrossing.window = w;
    e.xcrossing.root = DefaultRootWindow(dpy);
    e.xcrossing.time = CurrentTime;
    e.xcrossing.same_screen = True;
    e.xcrossing.mode = NotifyNormal;
    XSendEvent(dpy, w, True, EnterWindowMask, &e);
    XSync(dpy, False);
    return 0;
  }
  if (cmd == "type" || cmd == "key") {
    const Window w = target(argv[2]);
    for (int k = 3; k < argc; ++k) {
      if (cmd == "key") {
        // "ctrl+x": the key with the Control key held.
        const bool ctrl = std::strncmp(argv[k], "ctrl+", 5) == 0;
        const KeySym sym = XStringToKeysym(argv[k] + (ctrl ? 5 : 0));
        if (sym == NoSymbol) return 2;
        sendkey(w, sym, ctrl ? ControlMask : 0);
        continue;
      }
      if (k > 3) sendkey(w, XK_space);
      for (const char* c = argv[k]; *c != 0; ++c) sendkey(w, charsym(*c));
    }
    if (cmd == "type") sendkey(w, XK_Return);
    XSync(dpy, False);
    return 0;
  }
  if (((cmd == "click" || cmd == "press") && (argc == 4 || argc == 6)) || (cmd == "move" && argc == 5) ||
      (cmd == "drag" && (argc == 7 || argc == 8))) {
    const Window w = target(argv[2]);
    XWindowAttributes a;
    XGetWindowAttributes(dpy, w, &a);
    // A place in the window from two arguments (negative: from the right or
    // lower edge); the middle without them.
    auto place = [&](int k, int& px, int& py) {
      px = a.width / 2;
      py = a.height / 2;
      if (k + 1 >= argc) return;
      px = std::atoi(argv[k]);
      py = std::atoi(argv[k + 1]);
      if (px < 0) px += a.width;
      if (py < 0) py += a.height;
    };
    auto send = [&](int type, int px, int py, unsigned button) {
      int rx = 0, ry = 0;
      Window child = 0;
      XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), px, py, &rx, &ry, &child);
      XEvent e;
      std::memset(&e, 0, sizeof e);
      e.type = type;
      XButtonEvent& b = e.xbutton;  // a motion event has the same first members
      b.display = dpy;
      b.window = w;
      b.root = DefaultRootWindow(dpy);
      b.time = CurrentTime;
      b.same_screen = True;
      b.x = px;
      b.y = py;
      b.x_root = rx;
      b.y_root = ry;
      if (type == MotionNotify) {
        e.xmotion.state = button != 0 ? Button1Mask : 0;
        XSendEvent(dpy, w, True, PointerMotionMask, &e);
        return;
      }
      b.button = button;
      XSendEvent(dpy, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
    };
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (cmd == "move") {
      place(3, x1, y1);
      send(MotionNotify, x1, y1, 0);
    } else if (cmd == "click" || cmd == "press") {
      place(4, x1, y1);
      const unsigned button = static_cast<unsigned>(std::atoi(argv[3]));
      send(ButtonPress, x1, y1, button);
      if (cmd == "click") send(ButtonRelease, x1, y1, button);
    } else {
      // A drag with button 1, or the button given after the places.
      const unsigned button = argc == 8 ? static_cast<unsigned>(std::atoi(argv[7])) : 1;
      place(3, x1, y1);
      place(5, x2, y2);
      send(ButtonPress, x1, y1, button);
      send(MotionNotify, x2, y2, button);
      send(ButtonRelease, x2, y2, button);
    }
    XSync(dpy, False);
    return 0;
  }
  if (cmd == "move" && argc >= 5 && argc % 2 == 1) {
    const Window w = target(argv[2]);
    const timespec pause{0, 20000000};
    for (int k = 3; k + 1 < argc; k += 2) {
      XWarpPointer(dpy, None, w, 0, 0, 0, 0, std::atoi(argv[k]), std::atoi(argv[k + 1]));
      XSync(dpy, False);
      nanosleep(&pause, nullptr);  // separate motion events, not one compressed jump
    }
    return 0;
  }
  if (cmd == "cover") {
    const Window w = target(argv[2]);
    XWindowAttributes a;
    XGetWindowAttributes(dpy, w, &a);
    const Window root = DefaultRootWindow(dpy);
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, root, 0, 0, &rx, &ry, &child);
    XSetWindowAttributes sa;
    std::memset(&sa, 0, sizeof sa);
    sa.override_redirect = True;
    sa.background_pixel = BlackPixel(dpy, DefaultScreen(dpy));
    const Window c = XCreateWindow(dpy, root, rx, ry, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                                   0, CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                   &sa);
    XMapRaised(dpy, c);
    XSync(dpy, False);
    const timespec pause{0, 100000000};
    nanosleep(&pause, nullptr);
    XDestroyWindow(dpy, c);
    XSync(dpy, False);
    return 0;
  }
  if (cmd == "popup") {
    Window w = waitpopup(0);
    if (w == 0) return 4;
    int x = 0, y = 0;
    for (int k = 2; k < argc; ++k) {
      if (k > 2) {
        // The submenu's pane, opened by the motion before.
        const Window sub = waitpopup(w);
        if (sub == 0) return 5;
        w = sub;
      }
      XWindowAttributes a;
      Window child = 0;
      XGetWindowAttributes(dpy, w, &a);
      XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
      const int left = x;
      // The first pane's middle; a submenu's entries just right of its edge.
      x += k == 2 ? a.width / 2 : 6;
      y += std::atoi(argv[k]);
      pointer(w, MotionNotify, x, y);
      if (k + 1 < argc) {
        // On to the submenu arrow at the right edge of the same row.
        pointer(w, MotionNotify, left + a.width - 3, y);
      }
    }
    pointer(w, ButtonRelease, x, y);
    return 0;
  }
  if (cmd == "convert" || cmd == "multiple") {
    const Atom sel = selection(argv[2]);
    const std::string when = cmd == "convert" && argc > 4 ? argv[4] : "now";
    Time t = servertime(self);
    if (when == "current") t = CurrentTime;
    else if (when == "old") t = 1;
    const Atom prop = XInternAtom(dpy, "XPEER_ANSWER", False);
    if (cmd == "convert") {
      XConvertSelection(dpy, sel, XInternAtom(dpy, argv[3], False), prop, self, t);
      const Atom got = awaitnotify(self);
      if (got == 0) std::printf("refused\n");
      else printprop(self, got);
    } else {
      const Atom p1 = XInternAtom(dpy, "XPEER_P1", False), p2 = XInternAtom(dpy, "XPEER_P2", False);
      long pairs[4] = {static_cast<long>(XInternAtom(dpy, argv[3], False)), static_cast<long>(p1),
                       static_cast<long>(XInternAtom(dpy, argc > 4 ? argv[4] : "STRING", False)),
                       static_cast<long>(p2)};
      XChangeProperty(dpy, self, prop, XInternAtom(dpy, "ATOM_PAIR", False), 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(pairs), 4);
      XConvertSelection(dpy, sel, XInternAtom(dpy, "MULTIPLE", False), prop, self, t);
      const Atom got = awaitnotify(self);
      if (got == 0) {
        std::printf("refused\n");
        return 0;
      }
      Atom type = 0;
      int format = 0;
      unsigned long n = 0, after = 0;
      unsigned char* data = nullptr;
      XGetWindowProperty(dpy, self, prop, 0, 100, False, AnyPropertyType, &type, &format, &n, &after, &data);
      const long* v = reinterpret_cast<const long*>(data);
      for (unsigned long k = 1; k < n; k += 2) {
        if (v[k] == 0) std::printf("pair refused\n");
        else printprop(self, static_cast<Atom>(v[k]));
      }
      if (data != nullptr) XFree(data);
    }
    return 0;
  }
  if (cmd == "own" && argc > 3) {
    const Atom sel = selection(argv[2]);
    const Time t = servertime(self);
    XSetSelectionOwner(dpy, sel, self, t);
    XFlush(dpy);
    std::printf("owned\n");
    std::fflush(stdout);
    XEvent e;
    for (;;) {
      XNextEvent(dpy, &e);
      if (e.type != SelectionRequest) continue;
      const XSelectionRequestEvent& r = e.xselectionrequest;
      XEvent reply;
      std::memset(&reply, 0, sizeof reply);
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = r.requestor;
      reply.xselection.selection = r.selection;
      reply.xselection.target = r.target;
      reply.xselection.time = r.time;
      reply.xselection.property = r.property;
      XChangeProperty(dpy, r.requestor, r.property, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(argv[3]), static_cast<int>(std::strlen(argv[3])));
      XSendEvent(dpy, r.requestor, False, 0, &reply);
      XSync(dpy, False);
      return 0;
    }
  }
  return 2;
}
