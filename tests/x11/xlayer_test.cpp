// The X layer on a real server (run by tests/x11/run-x11 under Xvfb): the
// window records and their geometry, the primitives by their pixels, the
// colours at depth 24, 16 and 8, client messages of another program, the
// selections answered to and received from the tests' own client, the
// pointer over the open fixed windows, and a prompt drawn again on a row of
// the command text window.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "graphics/devices/picout.h"
#include "gui/widgets/btnbox.h"
#include "gui/tools/drawstate.h"
#include "gui/x11/menustore.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/textwin.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/ximage.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xpopup.h"
#include "input/message.h"
#include "gui/x11/xselect.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"
#include "gui/x11/xlib.h"

namespace {

using namespace hx;

// One window of w x h pixels shown at the screen's upper left.
hxint openwindow(const char* title, hxint w, hxint h) {
  xopendisplay();
  const hxint n = xwinnew(title, static_cast<hxint>(std::string(title).size()));
  const hxint H = xinquire(4);
  xwingeom(5 + 0, 5 + w - 1, H - 1 - 22 - (h - 1), H - 1 - 22);
  xwinmap(n);
  return n;
}

// The window's pixel at X position (x, y) (y downwards).
unsigned long pixelat(hxint n, int x, int y) {
  const Xwinrec* r = xrecof(static_cast<int>(n));
  XSync(gui::xs.dpy, False);
  XImage* img = XGetImage(gui::xs.dpy, r->win, x, y, 1, 1, AllPlanes, ZPixmap);
  const unsigned long p = XGetPixel(img, 0, 0);
  XDestroyImage(img);
  return p;
}

std::vector<unsigned long> snapshot(hxint n) { return hxtest::windowpixels(n); }

// Runs the tests' own client and serves the display until it ends; its
// standard output.
std::string peer(const std::vector<std::string>& args) {
  const char* xpeer = std::getenv("XPEER");
  if (xpeer == nullptr) return "no XPEER";
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(xpeer));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(xpeer, argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  int status = 0;
  for (int k = 0; k < 2000; ++k) {
    xpendingevents();
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    ::usleep(5000);
  }
  std::string out;
  char buf[4096];
  ssize_t got;
  while ((got = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(got));
  ::close(fds[0]);
  return out;
}

// What f writes to the error stream.
std::string errof(const std::function<void()>& f) {
  int status = 0;
  std::string all;
  for (const std::string& l : hxtest::capturefd(2, f, status)) all += l + "\n";
  return all;
}

struct Xlayer : ::testing::Test {
  hxtest::Session s;
  void TearDown() override { xcloseall(); }
};

TEST_F(Xlayer, RecordsAndGeometry) {
  const hxint H = xinquire(4);
  xopendisplay();
  EXPECT_EQ(xinquire(4), 1024);
  EXPECT_EQ(xinquire(47), 256);
  const hxint n = xwinnew("Geometry", 8);
  EXPECT_EQ(n, 1);
  xwingeom(100, 299, 50, 149);
  hxint x = 0, y = 0, w = 0, h = 0;
  winorigin(x, y);
  winsize(w, h);
  EXPECT_EQ(x, 95);
  EXPECT_EQ(y, 1024 - (1024 - 1 - 149 - 22) - 100);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 100);
  (void)H;
  // Record 33 is the last one: a 34th window is refused; winset takes 33.
  for (hxint k = 2; k <= 33; ++k) EXPECT_EQ(xwinnew("w", 1), k);
  EXPECT_EQ(xwinnew("w", 1), 0);
  winset(33);
  EXPECT_EQ(wincurrent(), 33);
  EXPECT_NE(errof([] { winset(34); }).find("Hexmaker : Warning : window id out of range (winset)"),
            std::string::npos);
  EXPECT_EQ(wincurrent(), 33);
  winset(1);
  xwinmap(1);
  EXPECT_EQ(xrecof(1)->state, 1);
  // Destroying the current window makes the first open record current.
  windestroy(1);
  EXPECT_EQ(wincurrent(), 2);
}

// A window manager that never maps a window (another client holding the
// root's redirection and leaving the map requests unanswered): the window
// maker stops waiting after five seconds with a warning and the run goes on.
TEST_F(Xlayer, AWindowNeverShownEndsTheWaitForIt) {
  Display* wm = XOpenDisplay(nullptr);
  ASSERT_NE(wm, nullptr);
  XSelectInput(wm, DefaultRootWindow(wm), SubstructureRedirectMask);
  XSync(wm, False);
  hxint n = 0;
  const auto t0 = std::chrono::steady_clock::now();
  const std::string err = errof([&] { n = openwindow("Unshown", 200, 100); });
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  XCloseDisplay(wm);
  EXPECT_NE(err.find(" Hexmaker : Warning : the window \"Unshown\" was not shown within 5 seconds: going on "
                     "without waiting for it"),
            std::string::npos)
      << err;
  EXPECT_GE(waited, 4.5);
  EXPECT_LT(waited, 30.0);
  ASSERT_GE(n, 1);
  EXPECT_NE(xrecof(static_cast<int>(n))->state, 1);
  // The run goes on drawing: the connection is still there.
  EXPECT_TRUE(xdisplayopen());
}

TEST_F(Xlayer, PrimitivesByTheirPixels) {
  const hxint n = openwindow("Pixels", 100, 80);
  const hxint h = 80;
  xpencolour(3);
  xfillrect(30.0, 30.0, 10.0, 10.0);  // corners either way round
  EXPECT_EQ(pixelat(n, 10, h - 21) & 0xffffff, 0x00ff00UL);
  EXPECT_EQ(pixelat(n, 20, h - 11) & 0xffffff, 0x00ff00UL);
  EXPECT_EQ(pixelat(n, 21, h - 11) & 0xffffff, 0x00ff00UL);  // 10..30 inclusive
  EXPECT_EQ(pixelat(n, 31, h - 11) & 0xffffff, 0UL);
  xlinewidth(1);
  EXPECT_EQ(xgetlinewidth(), 0);
  xlinewidth(2);
  EXPECT_EQ(xgetlinewidth(), 2);
  // A quarter pie: 90 to 180 degrees is the upper left.
  xclearwin();  // the foreground green: the window turns green
  EXPECT_EQ(pixelat(n, 50, 40) & 0xffffff, 0x00ff00UL);
  xpencolour(8);
  xclearwin();
  xpencolour(2);
  xfillarc(50.0, 40.0, 20.0, 900, 1800);
  EXPECT_EQ(pixelat(n, 40, h - 1 - 50) & 0xffffff, 0xff0000UL);
  EXPECT_EQ(pixelat(n, 60, h - 1 - 50) & 0xffffff, 0UL);
  EXPECT_EQ(pixelat(n, 40, h - 1 - 30) & 0xffffff, 0UL);
  // An exclusive-or rubber box drawn twice leaves the window as it was.
  const std::vector<unsigned long> before = snapshot(n);
  xxormode(1);
  hxint ox = 0, oy = 0;
  winorigin(ox, oy);
  xrubberbox(ox + 5, oy + 5, ox + 60, oy + 50, -ox, 0);
  xrubberbox(ox + 5, oy + 5, ox + 60, oy + 50, -ox, 0);
  xxormode(0);
  EXPECT_EQ(snapshot(n), before);
  // Points: one pixel each, in their own colours.
  xpencolour(8);
  xclearwin();
  const hxint px[3] = {3, 4, 5}, py[3] = {3, 3, 3};
  const unsigned long pp[3] = {xrecof(1)->palette[21], xrecof(1)->palette[49], xrecof(1)->palette[21]};
  xpoints(px, py, pp, 3);
  EXPECT_EQ(pixelat(n, 3, h - 4) & 0xffffff, 0x00ff00UL);
  EXPECT_EQ(pixelat(n, 4, h - 4) & 0xffffff, 0xff0000UL);
  // A polyline of more than 256 points is drawn whole.
  xpencolour(1);
  xlinewidth(1);
  xlinestart();
  for (hxint k = 0; k < 300; ++k) xlinepixel(k % 2 == 0 ? 0 : 99, 79 - k / 4);
  xlinedraw();
  EXPECT_EQ(pixelat(n, 99, h - 1 - (79 - 299 / 4)) & 0xffffff, 0xffffffUL);
}

TEST_F(Xlayer, SegmentsKeepTheirOrderAndColours) {
  const hxint n = openwindow("Segments", 100, 80);
  const hxint h = 80;
  // Green, then red over its right half: the pen change sends the green
  // segment first.
  xpencolour(3);
  xsegment(10.0, 10.0, 50.0, 10.0);
  xpencolour(2);
  xsegment(30.0, 10.0, 70.0, 10.0);
  // Segments then a filled rectangle over them: the rectangle wins.
  xpencolour(3);
  xsegment(10.0, 30.0, 90.0, 30.0);
  xpencolour(8);
  xfillrect(40.0, 25.0, 60.0, 35.0);
  // More segments than one buffer holds, the last one white.
  xpencolour(2);
  for (int k = 0; k < 40000; ++k) xsegment(5.0, 50.0 + k % 20, 95.0, 50.0 + k % 20);
  xpencolour(1);
  xsegment(5.0, 75.0, 95.0, 75.0);
  xflush();
  EXPECT_EQ(pixelat(n, 20, h - 1 - 10) & 0xffffff, 0x00ff00UL);
  EXPECT_EQ(pixelat(n, 40, h - 1 - 10) & 0xffffff, 0xff0000UL);
  EXPECT_EQ(pixelat(n, 60, h - 1 - 10) & 0xffffff, 0xff0000UL);
  EXPECT_EQ(pixelat(n, 20, h - 1 - 30) & 0xffffff, 0x00ff00UL);
  EXPECT_EQ(pixelat(n, 50, h - 1 - 30) & 0xffffff, 0UL);
  EXPECT_EQ(pixelat(n, 50, h - 1 - 69) & 0xffffff, 0xff0000UL);
  EXPECT_EQ(pixelat(n, 50, h - 1 - 75) & 0xffffff, 0xffffffUL);
  // A window destroyed with segments still waiting: they are drawn before
  // its graphics context goes, and the server reports nothing.
  const hxint m = openwindow("Doomed", 40, 40);
  winset(m);
  xpencolour(3);
  const std::string e = errof([m, n] {
    xsegment(1.0, 1.0, 30.0, 30.0);
    windestroy(m);
    winset(n);
    xflush();
    XSync(gui::xs.dpy, False);
  });
  EXPECT_EQ(e, "");
  EXPECT_FALSE(gui::xs.errorflag);
}

TEST_F(Xlayer, ClientMessagesOfOtherPrograms) {
  const hxint n = openwindow("Peer", 60, 60);
  (void)n;
  evflush();
  // The window manager's delete request counts; the same with format 8 does
  // not; a data-file request is dropped with one warning.
  const std::string e = errof([] {
    EXPECT_EQ(peer({"fakedelete", "Peer"}), "");
    EXPECT_EQ(peer({"qrv", "Peer"}), "");
    EXPECT_EQ(peer({"qrv", "Peer"}), "");
    xpendingevents();
    EXPECT_EQ(xpeekevent(), 0);
  });
  EXPECT_EQ(peer({"delete", "Peer"}), "");
  xpendingevents();
  hxint d = 0, x = 0, y = 0;
  ASSERT_EQ(xpeekevent(), 0x80000);
  EXPECT_EQ(xnextevent(d, x, y), 0x80000);
  EXPECT_EQ(d, 1);
  const std::string w = "Hexmaker : Warning : A data-file request from another program was ignored";
  EXPECT_NE(e.find(w), std::string::npos);
  EXPECT_EQ(e.find(w), e.rfind(w));
}

TEST_F(Xlayer, SelectionsAnsweredAndReceived) {
  const hxint n = openwindow("Selection", 60, 60);
  // An event with a server time, as a user's action gives the program one.
  XWarpPointer(gui::xs.dpy, 0, xrecof(1)->win, 0, 0, 0, 0, 30, 30);
  XSync(gui::xs.dpy, False);
  hxint d0 = 0, x0 = 0, y0 = 0;
  for (int k = 0; k < 200 && xqueue().lasttime == 0; ++k) {
    xpendingevents();
    while (xpeekevent() != 0) (void)xnextevent(d0, x0, y0);
    ::usleep(5000);
  }
  ASSERT_NE(xqueue().lasttime, 0);
  xcutwin(n);
  xselput("hello", 5);
  ASSERT_EQ(xselown(14), 1);
  const std::string targets = peer({"convert", "PRIMARY", "TARGETS", "now"});
  EXPECT_EQ(targets,
            "type ATOM format 32\nCHARACTER_POSITION\nCLIENT_WINDOW\nHOST_NAME\nHOSTNAME\nLENGTH\n"
            "MULTIPLE\nNAME\nSTRING\nTARGETS\nTEXT\nTIMESTAMP\nUSER\n");
  EXPECT_EQ(peer({"convert", "PRIMARY", "STRING", "current"}), "type STRING format 8\nhello\n");
  EXPECT_EQ(peer({"convert", "PRIMARY", "NAME", "now"}), "type STRING format 8\nHexMAKER\n");
  EXPECT_EQ(peer({"convert", "PRIMARY", "USER", "now"}), "refused\n");
  // An older request is refused, and the program still owns the selection.
  EXPECT_EQ(peer({"convert", "PRIMARY", "STRING", "old"}), "refused\n");
  EXPECT_EQ(xselowner(14), n);
  EXPECT_EQ(peer({"convert", "PRIMARY", "STRING", "now"}), "type STRING format 8\nhello\n");
  EXPECT_EQ(peer({"multiple", "PRIMARY", "STRING", "USER"}), "type STRING format 8\nhello\npair refused\n");
  // Text of another client arrives on the paste window.
  evflush();
  const char* xpeer = std::getenv("XPEER");
  ASSERT_NE(xpeer, nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(xpeer, xpeer, "own", "SECONDARY", "pasted text", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::usleep(300000);
  xpastewin(n);
  xselrequest(20);
  hxint code = 0, d = 0, x = 0, y = 0;
  for (int k = 0; k < 400 && code != 7; ++k) {
    xpendingevents();
    if (xpeekevent() != 0) code = xnextevent(d, x, y);
    ::usleep(5000);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  ASSERT_EQ(code, 7);
  EXPECT_EQ(x, 20);
  char line[64];
  hxint len = 64;
  EXPECT_EQ(xselgetline(line, len), -1);
  EXPECT_EQ(std::string(line, static_cast<std::size_t>(len)), "pasted text");
}

TEST_F(Xlayer, Depth24Colours) {
  const hxint n = openwindow("Colours", 40, 40);
  EXPECT_EQ(xrecof(1)->black, 0UL);
  xpencolour(3);
  xfillrect(0.0, 0.0, 39.0, 39.0);
  EXPECT_EQ(pixelat(n, 5, 5), 0x00ff00UL);
  EXPECT_EQ(gui::xrec[0].cmap, DefaultColormap(gui::xs.dpy, gui::xs.screen));
  EXPECT_NE(errof([] { xcolour(21); }).find("Hexmaker : Internal Error (Bad Color) : 21.2"), std::string::npos);
}

TEST_F(Xlayer, Depth24PseudoColorRequested) {
  ::setenv("HXCOLOR", "PseudoColor", 1);
  const std::string e = errof([] { xopendisplay(); });
  ::unsetenv("HXCOLOR");
  EXPECT_NE(e.find("Hexmaker : Warning : PseudoColor Color Strategy Unavailable"), std::string::npos);
}

TEST_F(Xlayer, Depth16Colours) {
  const hxint n = openwindow("Colours", 40, 40);
  EXPECT_EQ(colourctx().depth, 16);
  EXPECT_EQ(cnearest(colourctx(), 65535, 0, 0), 0xf800UL);
  xpencolour(2);
  xfillrect(0.0, 0.0, 39.0, 39.0);
  EXPECT_EQ(pixelat(n, 5, 5), 0xf800UL);
}

TEST_F(Xlayer, Depth8Colours) {
  const hxint n = openwindow("Colours", 40, 40);
  EXPECT_EQ(colourctx().cls, vpseudocolor);
  EXPECT_NE(gui::xrec[0].cmap, DefaultColormap(gui::xs.dpy, gui::xs.screen));
  xpencolour(3);
  xfillrect(0.0, 0.0, 39.0, 39.0);
  XColor c;
  c.pixel = pixelat(n, 5, 5);
  XQueryColor(gui::xs.dpy, gui::xrec[0].cmap, &c);
  EXPECT_EQ(c.red, 0);
  EXPECT_EQ(c.green, 65535);
  EXPECT_EQ(c.blue, 0);
  // 8-bit pixels: buffer rows of whole 32-bit words, four pixels a word.
  const hxint m = openwindow("Raster8", 101, 20);
  hxint mode = imgkind::window;
  imgmode(mode);
  EXPECT_EQ(imgdepth(), 8);
  EXPECT_EQ(imgwidth(), 104);
  ASSERT_EQ(imgcreate(), 1);
  std::uint32_t masks[4], green[4];
  imgmasks(masks);
  EXPECT_EQ(masks[0] | masks[1] | masks[2] | masks[3], 0xffffffffu);
  EXPECT_EQ(masks[0] & masks[1], 0u);
  EXPECT_TRUE(imgrgb(21, masks, green));
  std::vector<std::uint32_t> buf(static_cast<std::size_t>(imgbytes()));
  EXPECT_EQ(buf.size(), 104u * 20u / 4u);
  imgclear(buf.data(), 0, 0);
  for (std::size_t k = 0; k < buf.size() / 2; ++k) buf[k] = green[0] | green[1] | green[2] | green[3];
  EXPECT_EQ(imgput(buf.data()), 1);
  c.pixel = pixelat(m, 3, 2);
  XQueryColor(gui::xs.dpy, gui::xrec[1].cmap, &c);
  EXPECT_EQ(c.green, 65535);
  EXPECT_EQ(pixelat(m, 3, 15), gui::xrec[1].black);
}

TEST_F(Xlayer, RasterImagesInTheWindow) {
  const hxint n = openwindow("Raster", 101, 60);
  hxint mode = imgkind::window;
  imgmode(mode);
  EXPECT_EQ(imgdepth(), 32);
  EXPECT_EQ(imgwidth(), 101);  // 32-bit pixels need no padding
  EXPECT_EQ(imgheight(), 60);
  ASSERT_EQ(imgcreate(), 1);
  std::uint32_t masks[4], green[4], black[4];
  imgmasks(masks);
  EXPECT_EQ(masks[0], 0xffffffffu);
  EXPECT_TRUE(imgrgb(21, masks, green));  // Green
  EXPECT_EQ(green[0] & 0xffffff, 0x00ff00u);
  EXPECT_FALSE(imgrgb(-1, masks, black));  // the first shaded colour is Black
  std::vector<std::uint32_t> buf(static_cast<std::size_t>(imgbytes()));
  imgclear(buf.data(), 0, 0);
  EXPECT_EQ(buf[0] & 0xffffff, 0u);
  imgclear(buf.data(), 1, 0);
  EXPECT_EQ(buf[0] & 0xffffff, 0xffffffu);
  for (hxint y = 0; y < 60; ++y)
    for (hxint x = 0; x < 101; ++x) buf[static_cast<std::size_t>(y * 101 + x)] = x < 50 ? green[0] : black[0];
  EXPECT_EQ(imgput(buf.data()), 1);
  EXPECT_EQ(pixelat(n, 10, 30) & 0xffffff, 0x00ff00UL);
  EXPECT_EQ(pixelat(n, 70, 30) & 0xffffff, 0UL);
  EXPECT_EQ(imgput(buf.data()), 0);  // the image went with the first put
  double e[4];
  rasterext(e);
  EXPECT_EQ(e[0], 100.0);
  EXPECT_EQ(e[1], -59.0);
  EXPECT_EQ(e[3], 1.0);
  // Saved from the screen and put back: the window as it was.
  const std::vector<unsigned long> before = snapshot(n);
  const Xwinrec* r = xrecof(static_cast<int>(n));
  const int H = static_cast<int>(xinquire(4));
  XImage* saved = imgsave(gui::xs.dpy, gui::xs.screen, r->win, 0, 100, H - 60, H - 1);
  ASSERT_NE(saved, nullptr);
  xpencolour(2);
  xclearwin();
  EXPECT_NE(snapshot(n), before);
  EXPECT_EQ(imgrestore(gui::xs.dpy, gui::xs.screen, r->win, r->gc, saved, 0, 100, H - 60, H - 1), 1);
  EXPECT_EQ(snapshot(n), before);
  EXPECT_EQ(imgsave(gui::xs.dpy, gui::xs.screen, r->win, 5, 4, 0, 10), nullptr);
  EXPECT_EQ(imgrestore(gui::xs.dpy, gui::xs.screen, r->win, r->gc, nullptr, 0, 1, 0, 1), 0);
  // The grey and RGB images take their values from the colormap.
  mode = imgkind::rgb;
  imgmode(mode);
  ASSERT_EQ(imgcreate(), 1);
  imgmasks(masks);
  std::uint32_t v[4];
  EXPECT_TRUE(imgrgb(63, masks, v));  // White
  EXPECT_EQ(v[0], 0xffffffu);
  EXPECT_TRUE(imgrgb(21, masks, v));
  EXPECT_EQ(v[0], 0x00ff00u);
  mode = imgkind::grey;
  imgmode(mode);
  ASSERT_EQ(imgcreate(), 1);
  imgmasks(masks);
  EXPECT_TRUE(imgrgb(21, masks, v));
  EXPECT_EQ(v[0], 151u);  // 0.59 x 65535 / 256
  EXPECT_EQ(v[2], 151u << 16);
  EXPECT_FALSE(imgrgb(1, masks, v));
}

TEST_F(Xlayer, RasterImageOfAWindowPartlyOffTheScreen) {
  const hxint n = openwindow("Offscreen", 100, 40);
  const Xwinrec* r = xrecof(static_cast<int>(n));
  XMoveWindow(gui::xs.dpy, r->win, -30, 0);
  XSync(gui::xs.dpy, False);
  hxint mode = imgkind::window;
  imgmode(mode);
  ASSERT_EQ(imgcreate(), 1);
  std::uint32_t masks[4], green[4];
  imgmasks(masks);
  (void)imgrgb(21, masks, green);
  std::vector<std::uint32_t> buf(static_cast<std::size_t>(imgbytes()), green[0]);
  EXPECT_EQ(imgput(buf.data()), 1);
  // The columns on the screen are drawn, from the first visible one.
  EXPECT_EQ(pixelat(n, 30, 20) & 0xffffff, 0x00ff00UL);
  EXPECT_EQ(pixelat(n, 99, 39) & 0xffffff, 0x00ff00UL);
  // Less than two columns left on the screen: nothing can be shown.
  XMoveWindow(gui::xs.dpy, r->win, -99, 0);
  XSync(gui::xs.dpy, False);
  EXPECT_EQ(imgcreate(), 0);
}

TEST_F(Xlayer, WidgetsByTheirPixels) {
  const hxint n = openwindow("Panel", 300, 200);
  const hxint h = 200;
  witemsreset();
  wgbtnmargins(4, 3);
  wfieldmargins(5, 2);
  const hxint box = wnew(wkind::box);
  wsetpos(box, 0, 0);
  wsetsize(box, 300, 200);
  wsetstyle(box, 1, -1, true, false, true, false);
  const hxint up = wnew(wkind::button), down = wnew(wkind::button), cb = wnew(wkind::checkbox);
  const hxint f = wnew(wkind::field);
  wsetlabel(up, "Up", 2);
  wsetlabel(down, "Down", 0);
  wsetcaption(cb, "Mark", 1);
  wsetfield(f, "X", 1, 8, "12.5", 20);
  wsetpos(up, 10, 150);
  wsetpos(down, 100, 150);
  wsetpos(cb, 10, 100);
  wsetpos(f, 10, 40);
  wlinkgroup(down, down);  // a lone toggle
  wpreselect(down);
  wpreselect(cb);
  wdrawall(box);
  xflush();
  auto px = [&](hxint x, hxint y) { return pixelat(n, static_cast<int>(x), static_cast<int>(h - 1 - y)) & 0xffffff; };
  auto colour = [&](hxint c) { return xrecof(1)->palette[xcolourpalette(c)] & 0xffffff; };
  // Released and pressed faces, the box's fill.
  EXPECT_EQ(px(10 + 5, 150 + 3), colour(wcolours::face));
  EXPECT_EQ(colour(wcolours::face), 0xd3d3d3UL);  // LightGrey
  EXPECT_EQ(px(100 + 5, 150 + 3), colour(wcolours::pressed));
  EXPECT_EQ(colour(wcolours::pressed), 0x696969UL);  // DimGrey
  EXPECT_EQ(px(200, 120), colour(13));  // slot 3 of the box's fill
  // The check mark (slot 5) inside the square, the square's face around it.
  EXPECT_EQ(px(10 + 6, 100 + 7), 0xff0000UL);
  EXPECT_EQ(px(10 + 8, 100 + 12), colour(5));
  wseton(box, cb, false);
  xflush();
  EXPECT_EQ(px(10 + 6, 100 + 7), colour(5));
  // The field's text: dark characters on the face of slot 4 (its style
  // bit set by the positive width); the cursor block of slot 6 once it has
  // the focus.
  const hxint tx = 10 + 2 * 5 + 8 + 2, cw = wword(f, wfword::cw);
  hxint ink = 0;
  for (hxint x = tx; x < tx + 4 * cw; ++x)
    for (hxint y = 40; y < 40 + wfieldheight(f); ++y) ink += px(x, y) == colour(4) ? 1 : 0;
  EXPECT_GT(ink, 10);
  wfocus(f, true);
  xflush();
  EXPECT_EQ(px(tx + 4 * cw + 1, 40 + 2 + 1), colour(2));  // slot 6
  // Hidden with redraw: the box's own text slot over its rectangle.
  wshow(box, box, false, true);
  xflush();
  EXPECT_EQ(px(15, 153), colour(4));
  witemsreset();
}

TEST_F(Xlayer, PushButtonsByTheirPixels) {
  const hxint n = openwindow("Buttons", 300, 200);
  const hxint h = 200;
  witemsreset();
  wgbtnmargins(4, 3);
  widgetmetrics();
  auto px = [&](hxint x, hxint y) { return pixelat(n, static_cast<int>(x), static_cast<int>(h - 1 - y)) & 0xffffff; };
  auto colour = [&](hxint c) { return xrecof(1)->palette[xcolourpalette(c)] & 0xffffff; };
  // The colours the bevels tell apart.
  ASSERT_NE(colour(4), colour(8));
  ASSERT_NE(colour(5), colour(7));
  ASSERT_NE(colour(1), colour(5));
  ASSERT_NE(colour(1), colour(8));
  const hxint W = wgbtnwidth(10), H = wgbtnheight();
  struct Case {
    const char* what;
    std::int64_t state;
    hxint outerlit, innerlit, outershade, innershade, focus;  // colour indices
  } cases[] = {
      {"raised", 0, 7, 7, 4, 8, 1},
      {"pressed", wstate::on, 4, 4, 7, 5, 1},
      {"disabled, raised though on", wstate::on | wstate::disabled, 7, 7, 4, 8, 5},
      {"plain: no focus frame", wstate::toggle, 7, 7, 4, 8, 5},
      {"plain and pressed", wstate::toggle | wstate::on, 4, 4, 7, 5, 8},
  };
  for (const Case& c : cases) {
    xcolour(2);
    xfillpixels(0, 0, 299, 199);
    wgdrawbtn(10, 50, "Up", 10, c.state);
    xflush();
    const hxint x1 = 10 + W - 1, y1 = 50 + H - 1, ym = 50 + H / 2, xm = 10 + W / 2;
    EXPECT_EQ(px(10, ym), colour(c.outerlit)) << c.what << ": outer left";
    EXPECT_EQ(px(11, ym), colour(c.innerlit)) << c.what << ": inner left";
    EXPECT_EQ(px(xm, y1), colour(c.outerlit)) << c.what << ": outer top";
    EXPECT_EQ(px(xm, y1 - 1), colour(c.innerlit)) << c.what << ": inner top";
    EXPECT_EQ(px(x1, ym), colour(c.outershade)) << c.what << ": outer right";
    EXPECT_EQ(px(x1 - 1, ym), colour(c.innershade)) << c.what << ": inner right";
    EXPECT_EQ(px(xm, 50), colour(c.outershade)) << c.what << ": outer bottom";
    EXPECT_EQ(px(xm, 51), colour(c.innershade)) << c.what << ": inner bottom";
    // The focus frame inset by (4 - 1) / 2 + 1 and (3 - 1) / 2 + 1.
    EXPECT_EQ(px(10 + 2, ym), colour(c.focus)) << c.what << ": focus frame";
    EXPECT_EQ(px(x1 - 2, ym), colour(c.focus)) << c.what << ": focus frame";
  }
  // Hidden: nothing drawn, whatever the other bits say.
  xcolour(2);
  xfillpixels(0, 0, 299, 199);
  wgdrawbtn(10, 50, "Up", 10, wstate::hidden | wstate::on);
  xflush();
  EXPECT_EQ(px(10, 50 + H / 2), colour(2));
  EXPECT_EQ(px(10 + W / 2, 50 + H / 2), colour(2));
  witemsreset();
}

TEST_F(Xlayer, BevelledAndFlatButtonsAndBoxes) {
  const hxint n = openwindow("Boxes", 300, 200);
  const hxint h = 200;
  witemsreset();
  widgetmetrics();
  auto px = [&](hxint x, hxint y) { return pixelat(n, static_cast<int>(x), static_cast<int>(h - 1 - y)) & 0xffffff; };
  auto colour = [&](hxint c) { return xrecof(1)->palette[xcolourpalette(c)] & 0xffffff; };
  for (hxint c : {1, 3, 4, 5, 7, 8, 9}) ASSERT_NE(colour(c), colour(2)) << c;
  ASSERT_NE(colour(4), colour(8));
  ASSERT_NE(colour(5), colour(7));
  ASSERT_NE(colour(3), colour(4));
  auto clear = [&] {
    xcolour(2);
    xfillpixels(0, 0, 299, 199);
  };
  // The pixels of colour c inside a rectangle.
  auto ink = [&](hxint c, hxint x0, hxint y0, hxint x1, hxint y1) {
    hxint k = 0;
    for (hxint x = x0; x <= x1; ++x)
      for (hxint y = y0; y <= y1; ++y) k += px(x, y) == colour(c) ? 1 : 0;
    return k;
  };
  // A raised button over 70..130 by 85..115, a sunken bevel over 150..250 by
  // 50..80: outer and inner edges, the face.
  clear();
  button3d(100, 60, 100, 30, "");
  bevelbox(150, 50, 250, 80, true);
  xflush();
  struct Pixel {
    const char* what;
    hxint x, y, c;
  } pixels[] = {
      {"raised outer left", 70, 100, 7},   {"raised inner left", 71, 100, 7},   {"raised outer top", 100, 115, 7},
      {"raised inner top", 100, 114, 7},   {"raised outer right", 130, 100, 4}, {"raised inner right", 129, 100, 8},
      {"raised outer bottom", 100, 85, 4}, {"raised inner bottom", 100, 86, 8}, {"raised face", 80, 100, 5},
      {"sunken outer left", 150, 65, 4},   {"sunken inner left", 151, 65, 4},   {"sunken outer top", 200, 80, 4},
      {"sunken outer right", 250, 65, 7},  {"sunken inner right", 249, 65, 5},  {"sunken outer bottom", 200, 50, 7},
      {"sunken inner bottom", 200, 51, 5}, {"sunken face", 160, 65, 8},         {"outside", 69, 100, 2},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(px(p.x, p.y), colour(p.c)) << p.what;
  // A button's label in colour 4, within the face.
  clear();
  button3d(100, 60, 100, 30, "Go");
  xflush();
  EXPECT_GT(ink(4, 72, 87, 127, 112), 5);
  // A flat button over 70..130 by 40..60: light left and top, dark bottom
  // and right edges; highlighted, its label alone changes colour.
  clear();
  drawflatbtn(100, 50, 60, 20, "Go", 0);
  xflush();
  EXPECT_EQ(px(70, 50), colour(7));
  EXPECT_EQ(px(100, 60), colour(7));
  EXPECT_EQ(px(100, 40), colour(4));
  EXPECT_EQ(px(130, 50), colour(4));
  EXPECT_EQ(px(75, 50), colour(5));
  std::vector<unsigned long> plain;
  for (hxint x = 70; x <= 130; ++x)
    for (hxint y = 40; y <= 60; ++y) plain.push_back(px(x, y));
  drawflatbtn(100, 50, 60, 20, "Go", 1);
  xflush();
  hxint changed = 0;
  std::size_t k = 0;
  for (hxint x = 70; x <= 130; ++x) {
    for (hxint y = 40; y <= 60; ++y, ++k) {
      const unsigned long now = px(x, y);
      if (now == plain[k]) continue;
      ++changed;
      EXPECT_EQ(plain[k], colour(4)) << x << " " << y;
      EXPECT_EQ(now, colour(3)) << x << " " << y;
    }
  }
  EXPECT_GT(changed, 5);
  // Boxes by style over 70..130 by 85..115, filled 4 pixels in; the label's
  // colour.
  struct Style {
    hxint style, fill, label;
  } styles[] = {{2, 9, 4}, {3, 7, 4}, {4, 5, 4}, {5, 1, 4}, {6, 8, 8}, {0, 3, 3}, {7, 3, 3}};
  for (const Style& s : styles) {
    clear();
    xcolour(3);  // the current colour for the other styles
    drawbox(s.style, 100, 100, 60, 30, s.label == s.fill ? "" : "Go");
    xflush();
    EXPECT_EQ(px(74, 100), colour(s.fill)) << s.style;
    EXPECT_EQ(px(126, 111), colour(s.fill)) << s.style;
    EXPECT_EQ(px(73, 100), colour(2)) << s.style;
    EXPECT_EQ(px(100, 116 - 4), colour(2)) << s.style;
    if (s.label != s.fill) {
      EXPECT_GT(ink(s.label, 75, 90, 125, 110), 5) << s.style;
    }
  }
  witemsreset();
}

// The tests' own client started to drive a pop-up (it waits for the pane),
// the pop-up run meanwhile; the client's status.
int popupwith(const std::vector<std::string>& rows, hxint slot, hxint& result) {
  const char* xpeer = std::getenv("XPEER");
  if (xpeer == nullptr) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(xpeer));
    argv.push_back(const_cast<char*>("popup"));
    for (const std::string& a : rows) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(xpeer, argv.data());
    ::_exit(127);
  }
  result = menupopup(slot);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Xlayer, PopupMenus) {
  const hxint n = openwindow("Menus", 300, 200);
  xpencolour(2);
  xfillrect(0.0, 0.0, 299.0, 199.0);
  xpencolour(3);
  xfillrect(50.0, 50.0, 200.0, 150.0);
  XWarpPointer(gui::xs.dpy, None, xrecof(static_cast<int>(n))->root, 0, 0, 0, 0, 100, 100);
  XSync(gui::xs.dpy, False);
  const std::vector<unsigned long> before = snapshot(n);
  const hxint f = xfontheight();
  const hxint menu = menunew();
  menuadd(menu, "Enable%x21|Disable%x22", 0);
  // The second entry's row below the pane's top.
  hxint result = -1;
  ASSERT_EQ(popupwith({std::to_string(4 + 3 * (f + 9) / 2)}, menu, result), 0);
  EXPECT_EQ(result, 22);
  // The screen under the pane is put back.
  EXPECT_EQ(snapshot(n), before);
  // A submenu opened from its entry's arrow; its second entry chosen.
  const hxint sub = menunew();
  menuadd(sub, "Red%x31|Green%x32", 0);
  const hxint top = menunew();
  menuadd(top, "Colour%m|Quit%x9", sub);
  const std::string row1 = std::to_string(4 + (f + 9) / 2), row2 = std::to_string(4 + 3 * (f + 9) / 2);
  ASSERT_EQ(popupwith({row1, row2}, top, result), 0);
  EXPECT_EQ(result, 32);
  EXPECT_EQ(snapshot(n), before);
  EXPECT_EQ(wincurrent(), n);  // the window current before is current again
}

}  // namespace

namespace {
// The pixel of colour number n in the current window.
unsigned long colourpixel(hxint n) { return xcur()->palette[xcolourpalette(n)]; }
}  // namespace

TEST_F(Xlayer, DrawingStateOfTheTools) {
  const hxint n = openwindow("State", 60, 40);
  // Exclusive-or colours by kind: the kind's colour against the background.
  xcolour(4);
  const unsigned long plain = xcur()->fg;
  xlinewidth(1);
  for (hxint kind : {0, 8, -8}) {
    xorcolor(kind, 4);
    EXPECT_EQ(xcur()->fg, plain) << kind;
    EXPECT_EQ(xgetlinewidth(), 0) << kind;
  }
  struct Case {
    hxint kind, colour;
  };
  for (const Case c : {Case{7, 1}, Case{-7, 1}, Case{6, 3}, Case{-3, 3}, Case{4, 7}, Case{-1, 7}, Case{2, 7}}) {
    xorcolor(c.kind, 4);
    EXPECT_EQ(xcur()->fg, colourpixel(c.colour) ^ colourpixel(4)) << c.kind;
    EXPECT_EQ(xgetlinewidth(), 0) << c.kind;
  }
  xorcolor(-5, 4);
  EXPECT_EQ(xcur()->fg, colourpixel(7) ^ colourpixel(4));
  EXPECT_EQ(xgetlinewidth(), 3);
  xlinewidth(1);
  // A line drawn twice in exclusive-or leaves the window as it was; back in
  // copy mode a line stays.
  xcolour(4);
  fillwindow();
  const std::vector<unsigned long> before = snapshot(n);
  xormode(1);
  xorcolor(7, 4);
  for (int k = 0; k < 2; ++k) xsegment(0.1, 0.5, 0.9, 0.5);
  xormode(0);
  EXPECT_EQ(snapshot(n), before);
  xcolour(7);
  xsegment(0.1, 0.5, 0.9, 0.5);
  xormode(0);
  EXPECT_NE(snapshot(n), before);
  // The background by role: role 4 turns to colour 7 under the colour-blind
  // palette unless the window is a plain one.
  rolecolor(4, 0);
  EXPECT_EQ(xcur()->fg, colourpixel(4));
  setcblind(1);
  rolecolor(4, 0);
  EXPECT_EQ(xcur()->fg, colourpixel(7));
  rolecolor(4, 1);
  EXPECT_EQ(xcur()->fg, colourpixel(4));
  setcblind(0);
  rolecolor(5, 0);
  EXPECT_EQ(xcur()->fg, colourpixel(5));
  rolecolor(9, 0);  // no role: the colour stays
  EXPECT_EQ(xcur()->fg, colourpixel(5));
  fillwindow();
  EXPECT_EQ(pixelat(n, 30, 20), colourpixel(5));
  // No button is held; an unknown device is reported.
  EXPECT_EQ(buttondown(1), 0);
  int status = 0;
  std::string said;
  for (const std::string& l : hxtest::capturestdout([] { EXPECT_EQ(buttondown(3), 0); }, status)) said += l;
  EXPECT_NE(said.find("Invalid device being queried"), std::string::npos);
}

TEST_F(Xlayer, WindowsMadeOnRequest) {
  xopendisplay();
  setguiflag(1);
  winreset();
  // Nothing stated: a 100 x 100 window with a blank title in the first
  // dynamic slot, placed by the window manager.
  nwreset();
  hxint s = 0;
  const hxint a = nwcreate(s);
  ASSERT_GT(a, 0);
  EXPECT_EQ(s, 21);
  EXPECT_EQ(winsel(21), a);
  EXPECT_EQ(xrecof(static_cast<int>(a))->title, " ");
  EXPECT_EQ(nextwin().w, 100);
  hxint w = 0, h = 0;
  winsize(w, h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 100);
  // A place and a size give the frame; the title is cut at 40 characters.
  nwreset();
  const std::string title(60, 't');
  nwtitle(title.data(), 60);
  nwiconname("Icon", 4);
  nwpos(200, 300);
  nwsize(120, 80);
  nwminsize(50, 40);
  s = 25;
  const hxint b = nwcreate(s);
  ASSERT_GT(b, 0);
  EXPECT_EQ(s, 25);
  EXPECT_EQ(xrecof(static_cast<int>(b))->title, std::string(40, 't'));
  hxint x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  xwinframe(x1, x2, y1, y2);
  EXPECT_EQ(x1, 200);
  EXPECT_EQ(x2, 319);
  EXPECT_EQ(y1, 300);
  EXPECT_EQ(y2, 379);
  // Every dynamic slot taken: the window is not kept.
  for (hxint k = 21; k <= winslots; ++k) {
    hxint t = k;
    if (winsel(k) == 0) winslotset(t, 99);
  }
  nwreset();
  s = 0;
  EXPECT_EQ(nwcreate(s), 0);
  EXPECT_EQ(s, 0);
  for (hxint k = 1; k <= 33; ++k) {
    if (k == a || k == b) continue;
    EXPECT_EQ(xrecof(static_cast<int>(k))->use, 0) << k;
  }
}

TEST_F(Xlayer, AMovedOrResizedWindowKeepsItsFrameInTheLayout) {
  xopendisplay();
  setguiflag(1);
  winreset();
  setwinlayoutnow(Winlayout{});
  const hxint w = winopen(50, 449, 60, 359, "Help", 3);
  ASSERT_GT(w, 0);
  winset(w);
  winresized();
  const Frame& f = winlayoutnow().frames[wframe::help];
  EXPECT_EQ(f.x1, 50);
  EXPECT_EQ(f.x2, 449);
  EXPECT_EQ(f.y1, 60);
  EXPECT_EQ(f.y2, 359);
  // A window of no fixed slot leaves the layout as it is.
  hxint s = 0;
  nwreset();
  nwpos(10, 20);
  nwsize(30, 40);
  ASSERT_GT(nwcreate(s), 0);
  winresized();
  EXPECT_EQ(winlayoutnow().frames[wframe::help].x1, 50);
  EXPECT_EQ(winlayoutnow().frames[wframe::physical].x2, 0);
}

namespace {
// The window record's rectangle of window n: its origin (y upwards, bottom
// row 0) and size.
struct Winrect {
  hxint x = 0, y = 0, w = 0, h = 0;
};
Winrect rectof(hxint n) {
  const hxint keep = wincurrent();
  winset(n);
  Winrect r;
  winorigin(r.x, r.y);
  winsize(r.w, r.h);
  winset(keep);
  return r;
}

// The pointer put on screen pixel (x, y) of the origins' frame, and where
// the server then says it is in window n (X pixels, y downwards).
void pointat(hxint x, hxint y) {
  xwarppointer(32, x);
  xwarppointer(64, y + 1);  // the pointer's rows count from 1 at the bottom
}
std::pair<int, int> serverpointer(hxint n) {
  Window root = 0, child = 0;
  int rx = 0, ry = 0, wx = -1, wy = -1;
  unsigned mask = 0;
  XQueryPointer(gui::xs.dpy, xrecof(static_cast<int>(n))->win, &root, &child, &rx, &ry, &wx, &wy, &mask);
  return {wx, wy};
}
}  // namespace

TEST_F(Xlayer, ThePointerIsFreeOffTheOpenFixedWindows) {
  xopendisplay();
  setguiflag(1);
  winreset();
  setwinlayoutnow(Winlayout{});
  const hxint help = winopen(100, 299, 400, 549, "Help", 3);
  const hxint comp = winopen(250, 449, 300, 449, "Computational", 8);  // over the help window's corner
  const hxint env = winopen(600, 699, 100, 199, "Environment", 5);     // a slot not looked at
  const hxint tool = winopen(800, 899, 100, 199, "Tool", 0);           // a dynamic slot
  const hxint menu = winopen(900, 1099, 500, 599, "Control Phase", 2);
  hxint one = 1;
  winslotset(one, menu);  // the command text area lives in the menu window
  for (hxint n : {help, comp, env, tool, menu}) ASSERT_GT(n, 0);
  const Winrect H = rectof(help), C = rectof(comp), E = rectof(env), T = rectof(tool), M = rectof(menu);
  ASSERT_EQ(H.w, 200);
  ASSERT_EQ(H.h, 150);
  // The corners as the server sees them: the edge pixels are the window's.
  pointat(H.x, H.y);
  EXPECT_EQ(serverpointer(help), std::make_pair(0, 149));
  pointat(H.x + H.w - 1, H.y + H.h - 1);
  EXPECT_EQ(serverpointer(help), std::make_pair(199, 0));
  struct Case {
    const char* what;
    hxint x, y, w, free;
  } cases[] = {
      {"inside the help window", H.x + 50, H.y + 50, 0, 0},
      {"inside the given window", H.x + 50, H.y + 50, help, -1},
      {"another window given", H.x + 50, H.y + 50, menu, 0},
      {"the bottom left pixel", H.x, H.y, 0, 0},
      {"the top right pixel", H.x + H.w - 1, H.y + H.h - 1, 0, 0},
      {"one pixel to the left", H.x - 1, H.y + 50, 0, -1},
      {"one pixel below", H.x + 10, H.y - 1, 0, -1},
      {"one pixel to the right of the top row", H.x + H.w, H.y + H.h - 1, 0, -1},
      {"one pixel above", H.x + 10, H.y + H.h, 0, -1},
      {"where two overlap, the help window given", C.x + 10, C.y + C.h - 10, help, 0},
      {"where two overlap, the computational window given", C.x + 10, C.y + C.h - 10, comp, 0},
      {"the computational window alone, given", C.x + C.w - 10, C.y + 10, comp, -1},
      {"the environment window", E.x + 50, E.y + 50, 0, -1},
      {"a tool window", T.x + 50, T.y + 50, 0, -1},
      {"the command text window", M.x + 50, M.y + 50, 0, 0},
      {"the command text window given", M.x + 50, M.y + 50, menu, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pointat(c.x, c.y);
    ASSERT_EQ(xpointerpos(32), c.x);
    EXPECT_EQ(pointerfree(c.w), c.free);
  }
  // The computational window in the physical window's slot still counts.
  winslotswap(8, 9);
  pointat(C.x + C.w - 10, C.y + 10);
  EXPECT_EQ(pointerfree(0), 0);
  // A closed window no longer counts; with no slot holding a window the
  // pointer is free everywhere.
  winclose(help);
  pointat(H.x + 50, H.y + 50);
  EXPECT_EQ(pointerfree(0), -1);
  winreset();
  pointat(C.x + C.w - 10, C.y + 10);
  EXPECT_EQ(pointerfree(0), -1);
}

TEST_F(Xlayer, APromptDrawnAgainAtTheStartOfARow) {
  xopendisplay();
  setguiflag(1);
  winreset();
  Winlayout l;
  l.frames[wframe::command] = {50, 649, 300, 599};
  setwinlayoutnow(l);
  textwinopen();
  const hxint n = winsel(1);
  ASSERT_GT(n, 0);
  // A command typed at " part>", a message, and the open line at " merge>".
  ringappend(" part>");
  ringsetprompt(6);
  ringappend("pwd");
  ringnewline();
  ringappend(" a message");
  ringnewline();
  ringappend(" merge>");
  ringsetprompt(7);
  textwinrepaint();
  const Textgeom g = textwingeom();
  ASSERT_GE(g.rows, 6);
  ASSERT_GT(g.charw, 0);
  winset(n);
  const unsigned long redrawn = colourpixel(6), typed = colourpixel(7), ready = colourpixel(2);
  ASSERT_NE(redrawn, typed);
  ASSERT_NE(redrawn, ready);
  hxint ww = 0, wh = 0;
  winsize(ww, wh);
  const hxint last = g.rows - 1;
  // The X pixel rows of row i (y downwards) and the first cell's left edge.
  auto band = [&](hxint i, int& top, int& bottom) {
    const hxint y0 = g.top - (i + 1) * g.lineh + 1;  // y upwards
    top = static_cast<int>(wh - 1 - (y0 + g.lineh - 1));
    bottom = static_cast<int>(wh - 1 - y0);
  };
  const hxint cell0 = g.left + 2 * g.charw;
  struct Case {
    const char* what;
    hxint row, flag, line;
    bool drawn, cursor;
    hxint prompt;  // the prompt's characters drawn
  } cases[] = {
      {"a typed line's prompt with the cursor", last, 1, 0, true, true, 6},
      {"the open line's prompt alone", last, 0, 2, true, false, 7},
      {"bit 0 of the flag brings the cursor", last, 3, 2, true, true, 7},
      {"bit 1 alone brings none", last, 2, 0, true, false, 6},
      {"a message has no prompt: the cursor at the row's start", last, 1, 1, true, true, 0},
      {"over a row that shows text", 0, 1, 2, true, true, 7},
      {"a row past the window", g.rows, 1, 0, false, false, 0},
      {"a row before the first", -1, 1, 0, false, false, 0},
      {"a line not yet written", last, 1, 3, false, false, 0},
      {"a line before the first", last, 1, -1, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    textwinrepaint();
    const std::vector<unsigned long> before = snapshot(n);
    textwinline(c.row, c.flag, c.line);
    const std::vector<unsigned long> after = snapshot(n);
    if (!c.drawn) {
      EXPECT_TRUE(after == before);
      continue;
    }
    int top = 0, bottom = 0;
    band(c.row, top, bottom);
    const hxint cursor0 = cell0 + c.prompt * g.charw, cursor1 = cursor0 + g.charw - 1;
    int changedoutside = 0, redrawnpixels = 0, typedpixels = 0, readypixels = 0, cursorpixels = 0;
    for (int y = 0; y < wh; ++y) {
      for (int x = 0; x < ww; ++x) {
        const std::size_t k = static_cast<std::size_t>(y) * static_cast<std::size_t>(ww) + static_cast<std::size_t>(x);
        const bool inband = y >= top && y <= bottom;
        if (!inband || x < cell0 || x > cursor1) {
          changedoutside += after[k] != before[k] ? 1 : 0;
        } else if (x < cursor0) {
          redrawnpixels += after[k] == redrawn ? 1 : 0;
          typedpixels += after[k] == typed ? 1 : 0;
        } else {
          ++cursorpixels;
          readypixels += after[k] == ready ? 1 : 0;
        }
      }
    }
    EXPECT_EQ(changedoutside, 0);
    EXPECT_EQ(redrawnpixels > 0, c.prompt > 0);
    EXPECT_EQ(typedpixels, 0);  // the cells under the prompt cleared first
    EXPECT_EQ(readypixels, c.cursor ? cursorpixels : 0);
  }
  // After 600 further lines the first ones are no longer kept: nothing is
  // drawn for them; the open line's prompt still is.
  for (int k = 0; k < 600; ++k) {
    ringappend("x");
    ringnewline();
  }
  ringappend(" end>");
  ringsetprompt(5);
  textwinrepaint();
  std::vector<unsigned long> before = snapshot(n);
  textwinline(0, 1, 0);
  EXPECT_TRUE(snapshot(n) == before);
  textwinline(0, 1, textring.linecount);
  EXPECT_FALSE(snapshot(n) == before);
  // With the interface off nothing is drawn.
  textwinrepaint();
  before = snapshot(n);
  setguiflag(0);
  textwinline(0, 1, textring.linecount);
  setguiflag(1);
  EXPECT_TRUE(snapshot(n) == before);
}

TEST_F(Xlayer, PictureWindowsTakeTheChosenBackingStore) {
  xopendisplay();
  setguiflag(1);
  struct Case {
    hxint chosen;
    int picture;  // what the server holds for the picture windows
  } cases[] = {{-1, NotUseful}, {0, NotUseful}, {1, WhenMapped}, {2, Always}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    winreset();
    setwinlayoutnow(Winlayout{});
    setpicbacking(c.chosen);
    const hxint comp = winopen(100, 299, 100, 299, "Computational", 8);
    const hxint phys = winopen(400, 599, 100, 299, "Physical", 9);
    const hxint help = winopen(700, 899, 100, 299, "Help", 3);
    for (hxint n : {comp, phys, help}) ASSERT_GT(n, 0);
    auto held = [](hxint n) {
      XWindowAttributes a;
      XGetWindowAttributes(gui::xs.dpy, xrecof(static_cast<int>(n))->win, &a);
      return a.backing_store;
    };
    EXPECT_EQ(held(comp), c.picture);
    EXPECT_EQ(held(phys), c.picture);
    EXPECT_EQ(held(help), NotUseful);  // the other windows keep the default
    for (hxint n : {comp, phys, help}) winclose(n);
  }
}
