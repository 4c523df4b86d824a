// Windows and text window, first form: see events.h.
#include "gui/events.h"

#include <cstring>
#include <string>

#include "core/ossvc.h"
#include "core/runmode.h"
#include "input/message.h"

namespace hx {

namespace {

// The first form keeps the queued codes only; no window consumes them yet.
constexpr hxint queuesize = 64;
hxint queue[queuesize];
hxint queued = 0;
hxint deferredflush = 0;

}  // namespace

void postevent(hxint code) {
  if (runmode.guiflag == 0) return;
  if (code == 1) {
    for (hxint i = 0; i < queued; ++i)
      if (queue[i] == 1) return;
  }
  if (queued < queuesize) queue[queued++] = code;
}

hxint pendingevents() { return queued; }

void uimainloop(hxint& done, char* line, hxint& length, hxint kind, std::string_view prompt) {
  (void)kind;
  // No window handles the queued events yet: the text window is current.
  queued = 0;
  std::memset(line, ' ', linelen);
  hxint typed = 0;
  termreadline(prompt.data(), static_cast<hxint>(prompt.size()), line, length, typed);
  if (typed > length) {
    putmsgtext(" warning - input line longer than " + std::to_string(length) +
               " characters: the rest is ignored");
  }
  done = 1;
}

void winflush(hxint mode) {
  if (mode == 0) ++deferredflush;
  else if (mode == 1 || deferredflush > 0) deferredflush = 0;
}

void compwinredraw(hxint mode1, hxint mode2) {
  (void)mode1;
  (void)mode2;
}

void compwinframe() {}

void eventsreset() {
  queued = 0;
  deferredflush = 0;
}

}  // namespace hx
