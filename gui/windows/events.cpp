// Windows and text window, first form: see events.h.
#include "gui/windows/events.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/signals.h"
#include "core/units.h"
#include "input/message.h"
#include "gui/x11/evqueue.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/pictures/picwins.h"
#include "gui/x11/xdisplay.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {

hxint deferredflush = 0;
hxint echoed = 0;  // lines of the text window's ring shown on the terminal

// The events of the picture windows: a window exposed or resized is drawn
// again. Other events have no window to act on yet.
void servewindows() {
  xpendingevents();
  while (xdisplayopen() && xpeekevent() != 0) {
    hxint detail = 0, x = 0, y = 0;
    const hxint code = xnextevent(detail, x, y);
    if (code == evcode::redraw) {
      picredraw(detail);
    } else if (code == evcode::moved) {
      guimoved(detail);
    }
  }
}

// Waits until a line can be read from the terminal, serving the display
// meanwhile.
void waitterminal() {
  const int in = unitfd(termin);
  for (;;) {
    servewindows();
    if (unitreadahead(termin) || in < 0 || !xdisplayopen()) return;
    if (xqueuedalready()) continue;
    pollfd p[3];
    p[0] = {in, POLLIN, 0};
    p[1] = {xconnectionfd(), POLLIN, 0};
    sigwaitbegin();
    p[2] = {sigwakefd(), POLLIN, 0};
    const int n = ::poll(p, p[2].fd >= 0 ? 3 : 2, -1);
    sigwaitend();
    sigendcheck();
    if (n < 0 && errno != EINTR) return;
    if (n > 0 && (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) return;
  }
}

}  // namespace

void textwinecho() {
  const Textring& r = textring;
  if (r.linecount < echoed) echoed = 0;  // the ring was emptied
  const hxint from = std::max<hxint>(echoed, r.linecount - Textring::maxlines + 1);
  // The lines go to the terminal; once the display is lost, to the error
  // stream.
  const int fd = xdisplayopen() || runmode.guiflag == 0 ? 1 : 2;
  std::string out;
  for (hxint k = from; k < r.linecount; ++k) {
    const hxint a = k == 0 ? 0 : r.linestart[(k - 1) % Textring::maxlines];
    const hxint b = r.linestart[k % Textring::maxlines];
    for (hxint p = a; p < b; ++p) out += r.ring[p % Textring::ringsize];
    out += '\n';
  }
  echoed = r.linecount;
  if (out.empty()) return;
  (void)unitflush(termout);
  (void)!::write(fd, out.data(), out.size());
}

void uimainloop(hxint& done, char* line, hxint& length, hxint kind, std::string_view prompt) {
  if (winsel(1) != 0) {
    guiloop(done, line, length, kind, prompt);
    // The window shows the transcript: the terminal gets only what comes
    // after the last line handed over, once the run ends.
    if (done != 0) echoed = textring.linecount;
    return;
  }
  // The program's events have no window to go to yet: they are taken and
  // dropped.
  while (nextevent() != 0) {
  }
  std::memset(line, ' ', linelen);
  hxint typed = 0;
  if (xdisplayopen()) {
    textwinecho();
    (void)unitwritetext(termout, prompt);
    (void)unitflush(termout);
    waitterminal();
    textwinecho();
    termreadline("", 0, line, length, typed);
  } else {
    textwinecho();
    termreadline(prompt.data(), static_cast<hxint>(prompt.size()), line, length, typed);
  }
  if (typed > length) {
    putmsgtext(" warning - input line longer than " + std::to_string(length) +
               " characters: the rest is ignored");
  }
  done = 1;
}

void winflush(hxint mode) {
  if (mode == 0) {
    ++deferredflush;
    return;
  }
  if (mode == 1 || deferredflush > 0) {
    deferredflush = 0;
    xflush();
  }
}


void eventsreset() {
  deferredflush = 0;
  echoed = 0;
}

}  // namespace hx
