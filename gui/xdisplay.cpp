// The X display layer, first form: see xdisplay.h.
#include "gui/xdisplay.h"

namespace hx {

namespace {
bool displayclosed = false;
}  // namespace

void xdisplayclose() {
  if (displayclosed) return;
  displayclosed = true;
}

std::optional<hxint> xenvint(const char* text) {
  if (text == nullptr) return std::nullopt;
  hxint v = 0;
  bool negative = false;
  bool digits = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      const hxint d = *p - '0';
      // A value past 64 bits is no number either.
      if (v > (INT64_MAX - d) / 10) return std::nullopt;
      v = v * 10 + d;
      digits = true;
    } else if (*p == '-' && !digits) {
      negative = !negative;
    } else {
      return std::nullopt;
    }
  }
  return negative ? -v : v;
}

void xbusycursor() {}
void xnormcursor() {}

}  // namespace hx
