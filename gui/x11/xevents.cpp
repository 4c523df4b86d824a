// Events, pointer and cursors of the X layer: see xevents.h.
#include "gui/x11/xevents.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/endrun.h"
#include "core/signals.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xselect.h"
#include "gui/x11/xlib.h"

namespace hx {

namespace {

// The one queue between xtranslate, which fills it, and xnextevent, which empties it.
Evqueue queue;
std::string qrvname;
bool qrvwarned = false;
// Built at the first request and reused; 0 means not made yet.
Cursor ringcursor = 0, busycursor = 0;
// Filled in by xwmprotocols. While they are 0, clientmessage takes no message for a close request.
Atom wmprotocols = 0, wmdelete = 0;

// Installed as queue.interest. A record that is missing or not in use wants nothing.
std::int64_t interestof(hxint win) {
  const Xwinrec* r = xrecof(static_cast<int>(win));
  return r != nullptr && r->use != 0 ? r->interest : 0;
}

void errtext(const std::string& s) { (void)!::write(2, s.data(), s.size()); }
void outtext(const std::string& s) { (void)!::write(1, s.data(), s.size()); }

// Xlib carries on after this handler returns and ignores its result. The error is left in
// errorflag and errorcode for the code that made the request.
int xerrorreport(Display* dpy, XErrorEvent* e) {
  static const char* const names[] = {"BadRequest", "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",
                                      "BadCursor",  "BadFont",     "BadMatch",    "BadDrawable",
                                      "BadAccess",  "BadAlloc",    "BadColor",    "BadGC",
                                      "BadIDChoice", "BadName",    "BadLength",   "BadImplementation"};
  gui::xs.errorflag = true;
  gui::xs.errorcode = e->error_code;
  char text[256] = {};
  // The buffer starts as zeros and its last byte is held back, so the text is terminated however
  // long it is.
  XGetErrorText(dpy, e->error_code, text, sizeof text - 1);
  char line[512];
  std::snprintf(line, sizeof line, "X Error on display %s.\nResource %lu:   ", DisplayString(dpy), e->resourceid);
  std::string out = line;
  // The core protocol's codes start at 1: code 3 prints names[2], BadWindow. Higher codes belong
  // to extensions and have no name here.
  if (e->error_code >= 1 && e->error_code <= 17) std::snprintf(line, sizeof line, "%s (%s).\n", text, names[e->error_code - 1]);
  else std::snprintf(line, sizeof line, "%s.\n", text);
  out += line;
  std::snprintf(line, sizeof line, "Op code %d.%d, Error code %d\n", e->request_code, e->minor_code, e->error_code);
  out += line;
  errtext(out);
  return 0;
}

// Xlib ends the process if this handler returns, so endrun is the place for an orderly end.
// DisplayString only reads Xlib's own memory and needs no connection.
int xioerror(Display* dpy) {
  // The connection is dead: nothing may call on it again, and messages go
  // to the error stream from now on.
  gui::xs.dead = true;
  errtext(std::string("Hexmaker : Fatal X-IO Error on display ") + (dpy != nullptr ? DisplayString(dpy) : "") + "\n");
  errtext("Probable Cause : Broken Pipe or KillClient\n");
  endrun(2);
  return 0;
}

// The wait for the server: the connection and the signal wake-up, for at
// most ms milliseconds (-1: for as long as it takes). True when an event is
// there to read.
bool waitserver(int ms = -1) {
  // Sent before sleeping, or the picture would stay unfinished on the screen for as long as the
  // wait lasts.
  xsegflush();
  Display* dpy = gui::xs.dpy;
  // For ms = -1 this time is already past, but it is looked at only when ms >= 0.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (!xlive()) return false;
    // Events may already sit in Xlib's queue while the socket is silent, so this test has to come
    // before poll. XPending also sends out the buffered requests.
    if (XPending(dpy) > 0) return true;
    int wait = -1;
    if (ms >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      wait = static_cast<int>(left.count());
    }
    pollfd p[2];
    p[0] = {ConnectionNumber(dpy), POLLIN, 0};
    p[1] = {sigwakefd(), POLLIN, 0};
    sigwaitbegin();
    // Read again between sigwaitbegin and sigwaitend; if it is negative, poll is given the
    // connection alone.
    p[1].fd = sigwakefd();
    const int n = ::poll(p, p[1].fd >= 0 ? 2 : 1, wait);
    sigwaitend();
    sigendcheck();
    // An interrupted poll goes round again with the time left worked out afresh from end. A
    // wake-up by the signal descriptor alone does the same.
    if (n < 0 && errno != EINTR) return false;
    if (n > 0 && (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      // Reading lets Xlib see a lost connection (its handler ends the run).
      if (XEventsQueued(dpy, QueuedAfterReading) > 0) return true;
    }
  }
}

// Marks the window with use = 2 and puts the redraw off until the last exposure at hand, so a
// burst of them gives one redraw per window.
void exposed(const XExposeEvent& e) {
  const hxint n = xwinlookup(e.window);
  if (n >= 1) gui::xrec[n - 1].use = 2;
  // A count above 0 says that more exposures of this window follow.
  if (e.count != 0) return;
  XEvent next;
  if (XCheckTypedEvent(gui::xs.dpy, Expose, &next) != 0) {
    // The look ahead took the event out of Xlib's queue; it goes back, and handling it later leads
    // to the redraw.
    XPutBackEvent(gui::xs.dpy, &next);
    return;
  }
  xredrawqueue();
}

void configured(const XConfigureEvent& e) {
  const hxint n = xwinlookup(e.window);
  if (n < 1) return;
  Xwinrec& r = gui::xrec[n - 1];
  int rx = 0, ry = 0;
  Window child = 0;
  // Under a window manager the event's own position may be relative to the frame, so the position
  // on the root window is asked for.
  if (XTranslateCoordinates(gui::xs.dpy, e.window, RootWindow(gui::xs.dpy, r.screen), 0, 0, &rx, &ry, &child) == 0) {
    outtext(" Hexmaker : \n");
    outtext(" WARNING : XTranslateCoordinates failed.\n");
    outtext("   Window Positions cannot be determined\n");
    outtext("   MOUSE MAY BE IMPROPERLY TRACKED!!!!!!\n\n");
    outtext("   If you have not seen this message before,\n");
    outtext("   then attempt resizing the affected window.\n");
    return;
  }
  r.x = rx;
  r.y = ry;
  r.w = e.width;
  r.h = e.height;
  // A window wholly off the screen gets no exposure that could set its state, so it counts as
  // shown here and xwaitmapped does not wait for it in vain.
  if (r.title == "*" && (rx >= r.scrw || ry >= r.scrh || rx + r.w <= 0 || ry + r.h <= 0)) r.state = 1;
  // The queue wants the lower left corner with y upwards: a screen of 1080 rows, ry = 100 and a
  // height of 400 give 1080 - 100 - 400 = 580.
  evappend(queue, {evcode::moved, static_cast<std::int16_t>(n), rx, r.scrh - ry - r.h, 0});
}

void clientmessage(const XClientMessageEvent& e) {
  const hxint n = xwinlookup(e.window);
  // The tests against 0 keep atoms that were never set from matching a message full of zeros.
  if (n >= 1 && e.message_type == wmprotocols && wmprotocols != 0 && e.format == 32 &&
      static_cast<Atom>(e.data.l[0]) == wmdelete && wmdelete != 0) {
    evappend(queue, {evcode::closed, static_cast<std::int16_t>(n), 0, 0, 0});
    return;
  }
  // A message of format 8 carries 20 bytes, so comparing 7 stays inside the data.
  if (e.format == 8 && std::memcmp(e.data.b, "QRVREAD", 7) == 0) {
    // Another program cannot drive this one: its request is not acted on.
    if (!qrvwarned) errtext("Hexmaker : Warning : A data-file request from another program was ignored\n");
    qrvwarned = true;
  }
}

// X bitmap data has the low byte first and the lowest bit leftmost: the row 0x03e0 is stored as e0
// 03, and its bit 0 is the left pixel.
Pixmap bitmap16(Display* dpy, Window w, const unsigned short rows[16]) {
  unsigned char bits[32];
  for (int i = 0; i < 16; ++i) {
    bits[2 * i] = static_cast<unsigned char>(rows[i] & 0xff);
    bits[2 * i + 1] = static_cast<unsigned char>(rows[i] >> 8);
  }
  return XCreateBitmapFromData(dpy, w, reinterpret_cast<const char*>(bits), 16, 16);
}

// Puts the pixmap on the list of at most 10 that belong to the display; 0, a failed creation, is
// not listed.
void keep(Pixmap p) {
  if (p != 0 && gui::xs.pixmaps.size() < 10) gui::xs.pixmaps.emplace_back(gui::xs.dpy, p);
}
void keepc(Cursor c) {
  if (c != 0 && gui::xs.cursors.size() < 10) gui::xs.cursors.emplace_back(gui::xs.dpy, c);
}

// A red cursor of a 16 x 16 source and mask on a background of one grey
// value; the bitmaps and the cursor are freed with the display.
Cursor bitmapcursor(const unsigned short src[16], const unsigned short msk[16], unsigned short bg, int hx,
                    int hy) {
  Display* dpy = gui::xs.dpy;
  const Window root = RootWindow(dpy, gui::xs.screen);
  const Pixmap ps = bitmap16(dpy, root, src);
  // When source and mask are the same array one pixmap serves as both, and it is listed once so
  // that it is not freed twice.
  const Pixmap pm = msk == src ? ps : bitmap16(dpy, root, msk);
  keep(ps);
  if (pm != ps) keep(pm);
  XColor f, b;
  f.red = 65535, f.green = 0, f.blue = 0;
  b.red = b.green = b.blue = bg;
  f.flags = b.flags = DoRed | DoGreen | DoBlue;
  const Cursor c = XCreatePixmapCursor(dpy, ps, pm, &f, &b, static_cast<unsigned>(hx), static_cast<unsigned>(hy));
  keepc(c);
  return c;
}

// Falls back on the first record with a window when the queue's pointer window is unknown or
// closed, since any window on the pointer's screen can be used to ask for root coordinates.
Xwinrec* pointerrec() {
  Xwinrec* r = xrecof(static_cast<int>(queue.pointerwin));
  if (r == nullptr || r->use == 0 || r->win == 0) {
    for (int k = 1; k <= xrecords; ++k)
      if (gui::xrec[k - 1].use != 0 && gui::xrec[k - 1].win != 0) return &gui::xrec[k - 1];
    return nullptr;
  }
  return r;
}

// The pointer as the record under it sees it; nullptr when the query fails.
Xwinrec* pointerquery(int& rx, int& ry, unsigned& mask) {
  Xwinrec* r = pointerrec();
  if (!xlive() || r == nullptr) return nullptr;
  Window root = 0, child = 0;
  int wx = 0, wy = 0;
  return XQueryPointer(gui::xs.dpy, r->win, &root, &child, &rx, &ry, &wx, &wy, &mask) != 0 ? r : nullptr;
}

}  // namespace

void xwaitserver() { waitserver(); }
void xkeepcursor(Cursor c) { keepc(c); }

Evqueue& xqueue() { return queue; }

// Exposure, structure and crossing events are selected whatever the interest, because the records
// are kept up to date from them. dnp gets the button and motion events the window takes, so that
// they do not go on to its ancestors. An interest of 9 (1 + 8) adds buttons and keys and puts the
// buttons into dnp.
long xeventmask(std::int64_t interest, long& dnp) {
  long m = ExposureMask | StructureNotifyMask | EnterWindowMask | LeaveWindowMask;
  dnp = 0;
  if ((interest & 7) != 0) {
    m |= ButtonPressMask | ButtonReleaseMask;
    dnp |= ButtonPressMask | ButtonReleaseMask;
  }
  if ((interest & 8) != 0) m |= KeyPressMask;
  if ((interest & 16) != 0) m |= EnterWindowMask | LeaveWindowMask;
  if ((interest & 96) != 0) {
    m |= PointerMotionMask;
    dnp |= PointerMotionMask;
  }
  if ((interest & 0x60000) != 0) m |= SubstructureNotifyMask;
  if ((interest & 0x200000) != 0) m |= ExposureMask | StructureNotifyMask;
  return m;
}

// Xlib's handlers hold for the whole process, not for one display. The queue needs its interest
// function before events are put in.
void xinstallhandlers() {
  XSetIOErrorHandler(xioerror);
  XSetErrorHandler(xerrorreport);
  queue.interest = interestof;
}

int xwmprotocols(Display* dpy, Window w) {
  wmprotocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  wmdelete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  if (wmprotocols == 0 || wmdelete == 0) return 0;
  Atom del = wmdelete;
  // With this set, the window manager sends a message when the user closes the window instead of
  // cutting the connection; clientmessage turns it into a closed event.
  XSetWMProtocols(dpy, w, &del, 1);
  char host[65] = {};
  if (::gethostname(host, 64) != 0) std::strcpy(host, "Unknown");
  // gethostname need not terminate a name it had to cut short.
  host[64] = '\0';
  const Atom machine = XInternAtom(dpy, "WM_CLIENT_MACHINE", False);
  if (machine == 0) return 0;
  XSetErrorHandler(xerrorreport);
  gui::xs.errorflag = false;
  XChangeProperty(dpy, w, machine, XA_STRING, 8, PropModeReplace, reinterpret_cast<unsigned char*>(host),
                  static_cast<int>(std::strlen(host)));
  return gui::xs.errorflag ? 0 : 1;
}

// Runs until translated events bring the state to 1: the first exposure by way of xredrawqueue, or
// configured for a window off the screen.
void xwaitmapped(Xwinrec& r) {
  // A window manager may keep a window unmapped (started as an icon, or
  // refused): the run goes on after a while, and the window's first
  // exposure, whenever it comes, shows it as any other does.
  constexpr int mapwaitms = 5000;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(mapwaitms);
  while (xlive() && r.use != 0 && r.state != 1) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // The time left is measured from the fixed end, so a stream of other events cannot stretch the
    // wait beyond five seconds.
    if (left.count() <= 0 || !waitserver(static_cast<int>(left.count()))) {
      if (xlive() && r.use != 0 && r.state != 1)
        errtext(" Hexmaker : Warning : the window \"" + r.title + "\" was not shown within " +
                std::to_string(mapwaitms / 1000) + " seconds: going on without waiting for it\n");
      return;
    }
    XEvent e;
    XNextEvent(gui::xs.dpy, &e);
    // Events of other windows met on the way are queued as usual and not lost.
    xtranslate(e);
  }
}

// Turns each mark use = 2 back into 1. A window already shown gets a redraw event; for one not yet
// shown this first exposure only sets state to 1, which ends xwaitmapped.
void xredrawqueue() {
  // forced is on only while the redraws are added and then returns to its former value, so calls
  // may nest.
  const bool was = queue.forced;
  queue.forced = true;
  for (int n = 1; n <= xrecords; ++n) {
    Xwinrec& r = gui::xrec[n - 1];
    if (r.use != 2) continue;
    r.use = 1;
    if (r.state == 1) evappend(queue, {evcode::redraw, static_cast<std::int16_t>(n), 1, 0, 0});
    else r.state = 1;
  }
  queue.forced = was;
}

// The one translation from X events to queue entries. Events for windows without a record are
// mostly dropped, and pointer positions go in as screen coordinates with y upwards.
void xtranslate(XEvent& e) {
  Xshared& s = gui::xs;
  switch (e.type) {
    case KeyPress: {
      // Only the key symbol is used; the characters written here are ignored.
      char buf[8];
      KeySym sym = 0;
      XLookupString(&e.xkey, buf, sizeof buf, &sym, nullptr);
      evkey(queue, sym, (e.xkey.state & ControlMask) != 0, static_cast<hxint>(e.xkey.time));
      break;
    }
    case ButtonPress:
    case ButtonRelease: {
      const hxint n = xwinlookup(e.xbutton.window);
      // Buttons above 3 are dropped, among them 4 and 5, by which X reports the wheel.
      if (n < 1 || e.xbutton.button < 1 || e.xbutton.button > 3) break;
      evbutton(queue, n, e.type == ButtonPress, static_cast<int>(e.xbutton.button),
               (e.xbutton.state & ControlMask) != 0, (e.xbutton.state & ShiftMask) != 0, e.xbutton.x_root,
               s.scrh - e.xbutton.y_root, static_cast<hxint>(e.xbutton.time), e.xbutton.send_event != 0);
      // Copied after the queue has taken the event, because handling it may change which window
      // has the pointer.
      s.pointerwin = static_cast<int>(queue.pointerwin);
      break;
    }
    case MotionNotify: {
      const hxint n = xwinlookup(e.xmotion.window);
      if (n < 1) break;
      evmotion(queue, n, e.xmotion.x_root, s.scrh - e.xmotion.y_root, static_cast<hxint>(e.xmotion.time));
      s.pointerwin = static_cast<int>(queue.pointerwin);
      break;
    }
    case EnterNotify: {
      const hxint n = xwinlookup(e.xcrossing.window);
      if (n < 1) break;
      eventer(queue, n, static_cast<hxint>(e.xcrossing.time));
      s.pointerwin = static_cast<int>(n);
      break;
    }
    case LeaveNotify:
      if (xwinlookup(e.xcrossing.window) >= 1) evleave(queue, static_cast<hxint>(e.xcrossing.time));
      break;
    case Expose: exposed(e.xexpose); break;
    case ConfigureNotify: configured(e.xconfigure); break;
    case DestroyNotify: {
      const hxint n = xwinlookup(e.xdestroywindow.window);
      if (n >= 1) evappend(queue, {evcode::closed, static_cast<std::int16_t>(n), 0, 0, 0});
      break;
    }
    case UnmapNotify: {
      const hxint n = xwinlookup(e.xunmap.window);
      if (n >= 1) evappend(queue, {evcode::unmap, static_cast<std::int16_t>(n), 0, 0, 0});
      break;
    }
    case MapNotify: {
      const hxint n = xwinlookup(e.xmap.window);
      if (n >= 1) evappend(queue, {evcode::map, static_cast<std::int16_t>(n), 0, 0, 0});
      break;
    }
    case SelectionClear: {
      int code = 0;
      const int n = xselclear(e.xselectionclear, code);
      if (n >= 1) evappend(queue, {evcode::sellost, static_cast<std::int16_t>(n), code, 0, 0});
      break;
    }
    case SelectionRequest: xselanswer(e.xselectionrequest); break;
    case SelectionNotify: {
      int code = 0;
      if (xselreceive(e.xselection, code) == 1)
        evappend(queue, {evcode::seltext, static_cast<std::int16_t>(s.pastewin), code, 0, 0});
      break;
    }
    case ClientMessage: clientmessage(e.xclient); break;
    // Xlib caches the keyboard mapping; without the refresh later keys would be looked up in the
    // old one.
    case MappingNotify: XRefreshKeyboardMapping(&e.xmapping); break;
    default: break;
  }
}

// Sleeps until the queue holds something or the connection is gone.
hxint xnextevent(hxint& detail, hxint& x, hxint& y) {
  while (queue.empty && xlive()) xhandleevent();
  // Takes over what Xlib has already read, without touching the connection. When the queue is full
  // the rest waits in Xlib and is not lost.
  while (xlive() && !queue.full && XEventsQueued(gui::xs.dpy, QueuedAlready) > 0) {
    XEvent e;
    XNextEvent(gui::xs.dpy, &e);
    xtranslate(e);
  }
  const Evqentry t = evtake(queue);
  detail = t.detail;
  x = t.x;
  y = t.y;
  return t.code;
}

bool xeventsent() { return queue.lastsent; }

hxint xpeekevent() {
  if (queue.empty) xpendingevents();
  const Evqentry* e = evpeek(queue);
  if (e == nullptr) return 0;
  // 0 already means that nothing is waiting, so an event whose code is 0 is reported as
  // 0xefffffff. The event stays in the queue.
  return e->code == 0 ? 0xefffffff : e->code;
}

void xqueueevent(hxint code, hxint detail, hxint x, hxint y) {
  // Events that have already arrived go in first, so the program's own comes after them.
  xpendingevents();
  evprogram(queue, code, detail, x, y);
}

void evflush() { evclear(queue); }

void xqueuedropwin(int n) {
  // Falls back on the shared pointer window, which therefore has to be up to date before the call.
  if (queue.pointerwin == n) queue.pointerwin = gui::xs.pointerwin;
}

// Does not block: it ends when nothing has arrived, and a full queue leaves the rest with Xlib.
void xpendingevents() {
  xsegflush();
  while (xlive() && !queue.full && XPending(gui::xs.dpy) > 0) {
    XEvent e;
    XNextEvent(gui::xs.dpy, &e);
    xtranslate(e);
  }
}

void xhandleevent() {
  if (!xlive()) return;
  waitserver();
  // The wait can end without an event, and XNextEvent would then block.
  if (!xlive() || XPending(gui::xs.dpy) == 0) return;
  XEvent e;
  XNextEvent(gui::xs.dpy, &e);
  xtranslate(e);
}

void xwantevents(std::int64_t codes) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  // Interests only add up here. For a window that is not shown yet they are merely noted in the
  // record.
  r->interest |= codes;
  if (!xlive() || r->win == 0 || r->state != 1) return;
  long dnp = 0;
  // Built from the whole interest, not just the new codes, because XSelectInput replaces this
  // client's earlier mask.
  const long m = xeventmask(r->interest, dnp);
  XSelectInput(gui::xs.dpy, r->win, m);
  XSetWindowAttributes a;
  std::memset(&a, 0, sizeof a);
  a.do_not_propagate_mask = dnp;
  XChangeWindowAttributes(gui::xs.dpy, r->win, CWDontPropagate, &a);
}

void xbuttonreset() { evbuttonreset(queue); }

// Throws away the keyboard and pointer events Xlib has already read, but still acts on the others,
// such as moves and closings. Exposures are only marked, and one call at the end queues the
// redraws.
void xdrainexpose() {
  while (xlive() && XEventsQueued(gui::xs.dpy, QueuedAlready) > 0) {
    XEvent e;
    XNextEvent(gui::xs.dpy, &e);
    switch (e.type) {
      case KeyPress:
      case KeyRelease:
      case ButtonPress:
      case ButtonRelease:
      case MotionNotify:
      case EnterNotify:
      case LeaveNotify:
        break;
      case Expose: {
        const hxint n = xwinlookup(e.xexpose.window);
        if (n >= 1) gui::xrec[n - 1].use = 2;
        break;
      }
      default: xtranslate(e); break;
    }
  }
  xredrawqueue();
}

// Marks window n and swallows the run of exposures at the head of Xlib's queue, stopping at the
// first event of another kind so that the order is kept. No redraw is queued here; the marks wait
// for the next xredrawqueue.
void exposemark(hxint n) {
  Xwinrec* r = xrecof(static_cast<int>(n));
  if (r != nullptr && r->use != 0) r->use = 2;
  while (xlive() && XEventsQueued(gui::xs.dpy, QueuedAlready) > 0) {
    XEvent e;
    // XPeekEvent would block on an empty queue, which the loop condition rules out.
    XPeekEvent(gui::xs.dpy, &e);
    if (e.type != Expose) break;
    XNextEvent(gui::xs.dpy, &e);
    const hxint k = xwinlookup(e.xexpose.window);
    if (k >= 1) gui::xrec[k - 1].use = 2;
  }
}

// poll skips a negative descriptor, so the -1 can be put into its list as it is.
int xconnectionfd() { return xlive() ? ConnectionNumber(gui::xs.dpy) : -1; }

// Events Xlib has already read no longer show on the descriptor, so a wait on xconnectionfd needs
// this test first.
bool xqueuedalready() {
  xsegflush();
  return xlive() && XEventsQueued(gui::xs.dpy, QueuedAlready) > 0;
}

// The sign of len picks the action: negative stores text as the name, without one trailing
// newline; 0 clears the name; positive copies it out. The result is the name's length, or -1 when
// it does not fit.
hxint qrvfilename(char* text, hxint len) {
  if (len < 0) {
    std::string t = text != nullptr ? std::string(text) : std::string();
    if (!t.empty() && t.back() == '\n') t.pop_back();
    if (t.size() > 511) return -1;  // a longer name is refused
    qrvname = t;
  } else if (len == 0) {
    qrvname.clear();
  } else {
    // Room for the terminating zero is required: a name of 5 characters needs len >= 6.
    if (len < static_cast<hxint>(qrvname.size()) + 1) return -1;
    std::memcpy(text, qrvname.c_str(), qrvname.size() + 1);
  }
  return static_cast<hxint>(qrvname.size());
}

hxint xpointerpos(hxint c) {
  if (c != 32 && c != 64) {
    outtext(" Hexmaker : Warning : Invalid device queried\n");
    return 0;
  }
  int rx = 0, ry = 0;
  unsigned mask = 0;
  Xwinrec* r = pointerquery(rx, ry, mask);
  if (r == nullptr) return 0;
  // 32 asks for x and 64 for y, counted upwards from the bottom of the screen. 0 is also the
  // answer to a failed query.
  return c == 32 ? rx : r->scrh - ry;
}

void xwarppointer(hxint c, hxint value) {
  if (c != 32 && c != 64) {
    errtext("Hexmaker : Warning : Unknown valuator being set\n");
    return;
  }
  Xwinrec* r = pointerrec();
  if (!xlive() || r == nullptr) return;
  const hxint now = xpointerpos(c);
  const int dx = c == 32 ? static_cast<int>(value - now) : 0;
  // X moves the pointer by a distance when no window is named, and its y runs downwards: going
  // from y = 300 to 350 gives dy = -50. The other axis stays where it is.
  const int dy = c == 64 ? -static_cast<int>(value - now) : 0;
  XWarpPointer(gui::xs.dpy, 0, 0, 0, 0, 0, 0, dx, dy);
  xsegflush();
  XFlush(gui::xs.dpy);
}

// Asks the server for the state at this moment, so the answer can be ahead of the button events
// still in the queue.
hxint xbuttonstate(hxint c) {
  unsigned bit = 0;
  switch (c) {
    case 1: bit = Button1Mask; break;
    case 2: bit = Button2Mask; break;
    case 4: bit = Button3Mask; break;
    case 23: bit = ShiftMask; break;
    case 24: bit = ControlMask; break;
    case 25: bit = LockMask; break;
    default: outtext(" Hexmaker : Warning : Invalid device being queried\n"); return 0;
  }
  int rx = 0, ry = 0;
  unsigned mask = 0;
  if (pointerquery(rx, ry, mask) == nullptr) return 0;
  return (mask & bit) != 0 ? 1 : 0;
}

namespace {
// The pointer on the default screen: false when it is on another one or
// the query fails.
bool rootquery(int& rx, int& ry, unsigned& mask) {
  if (!xlive()) return false;
  Display* dpy = gui::xs.dpy;
  Window root = 0, child = 0;
  int wx = 0, wy = 0;
  return XQueryPointer(dpy, RootWindow(dpy, gui::xs.screen), &root, &child, &rx, &ry, &wx, &wy, &mask) != 0;
}
}  // namespace

// Asks through the root window, so it works without any open window of the program. On failure
// both coordinates are 0.
hxint xrootpointer(hxint& x, hxint& y) {
  x = y = 0;
  int rx = 0, ry = 0;
  unsigned mask = 0;
  if (!rootquery(rx, ry, mask)) return 0;
  x = rx;
  y = gui::xs.scrh - ry;
  return 1;
}

void xrootbuttons(hxint& b1, hxint& b2, hxint& b3) {
  b1 = b2 = b3 = 0;
  int rx = 0, ry = 0;
  unsigned mask = 0;
  if (!rootquery(rx, ry, mask)) return;
  b1 = (mask & Button1Mask) != 0 ? 1 : 0;
  b2 = (mask & Button2Mask) != 0 ? 1 : 0;
  b3 = (mask & Button3Mask) != 0 ? 1 : 0;
}

// A shape other than 0 makes a new cursor at each call; 0 gives the ring, which is made once and
// shared.
unsigned long xmakecursor(hxint shape) {
  if (!xlive()) return 0;
  Display* dpy = gui::xs.dpy;
  if (shape != 0) {
    const Cursor c = XCreateFontCursor(dpy, static_cast<unsigned>(shape));
    keepc(c);
    return c;
  }
  if (ringcursor == 0) {
    static const unsigned short rows[16] = {0x03e0, 0x0ff8, 0x1c1c, 0x3006, 0x3006, 0x6003, 0x6083, 0x61c3,
                                            0x6083, 0x6003, 0x3006, 0x3006, 0x1c1c, 0x0ff8, 0x03e0, 0x0000};
    // With the source as its own mask only the ring's pixels show, all in the foreground colour,
    // so the background value has no effect.
    ringcursor = bitmapcursor(rows, rows, 0, 7, 7);
  }
  return ringcursor;
}

void xsetcursor(unsigned long cursor) {
  Xwinrec* r = xcur();
  if (!xlive() || r == nullptr || r->win == 0) return;
  // A cursor of 0 gives the window its parent's cursor again.
  XDefineCursor(gui::xs.dpy, r->win, cursor);
  xsegflush();
  XFlush(gui::xs.dpy);
}

void xbusycursor() {
  if (!xlive()) return;
  Display* dpy = gui::xs.dpy;
  if (busycursor == 0) {
    static const unsigned short src[16] = {0x0080, 0x01c0, 0x02a0, 0x0080, 0x0080, 0x0080, 0x2080, 0x4080,
                                           0xff80, 0x4040, 0x2020, 0x0010, 0x0009, 0x0005, 0x0003, 0x000f};
    // Mask bits without a source bit show in the white background and outline the red figure: in
    // the first row 0x4480 against 0x0080 leaves 0x4400 in white.
    static const unsigned short msk[16] = {0x4480, 0x29c0, 0x12a0, 0x1080, 0x108f, 0x0088, 0x2084, 0x4082,
                                           0xff81, 0x404f, 0x2020, 0x8810, 0x5009, 0x2005, 0x5003, 0x880f};
    busycursor = bitmapcursor(src, msk, 65535, 7, 8);
  }
  for (int n = 1; n <= xrecords; ++n) {
    const Xwinrec& r = gui::xrec[n - 1];
    if (r.use != 0 && r.win != 0) XDefineCursor(dpy, r.win, busycursor);
  }
  xsegflush();
  XFlush(dpy);
}

void xnormcursor() {
  if (!xlive()) return;
  for (int n = 1; n <= xrecords; ++n) {
    const Xwinrec& r = gui::xrec[n - 1];
    // The window goes back to its parent's cursor; one set earlier by xsetcursor does not return.
    if (r.use != 0 && r.win != 0) XUndefineCursor(gui::xs.dpy, r.win);
  }
  xsegflush();
  XFlush(gui::xs.dpy);
}

void xeventsreset() {
  queue = Evqueue{};
  // The fresh queue has lost its interest function, which xinstallhandlers set before, so it is
  // put back here.
  queue.interest = interestof;
  qrvname.clear();
  qrvwarned = false;
  // The identifiers are forgotten and not freed here; used on another connection they would mean
  // nothing, so the next request builds the cursors anew.
  ringcursor = busycursor = 0;
  wmprotocols = wmdelete = 0;
}

}  // namespace hx
