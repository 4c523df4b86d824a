// The message printer: see message.h.
#include "input/message.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/units.h"
#include "input/cmdline.h"

namespace hx {

void putmsg(hxint n) {
  (void)n;
  if (msgstate.msgquiet == 1) return;
  const bool fromfile = cmdline.curunit != termin;
  if (std::memcmp(msgbuf, " error", 6) == 0) {
    if (fromfile) ++msgstate.errcount;
  } else if (std::memcmp(msgbuf, " warning ", 9) == 0) {
    if (fromfile && msgbuf[9] == '-') ++msgstate.warncount;
    if (msgstate.errmode == 1 || msgstate.errmode == 3) return;
  }
  // Without the interface: the line cut after its last non-blank of 256.
  std::size_t k = 256;
  while (k > 0 && msgbuf[k - 1] == ' ') --k;
  (void)unitwriteline(termout, k == 0 ? std::string_view(" ") : std::string_view(msgbuf, k));
}

void putmsgtext(std::string_view text) {
  const std::size_t n = std::min(text.size(), sizeof msgbuf);
  std::memset(msgbuf, ' ', sizeof msgbuf);
  std::memcpy(msgbuf, text.data(), n);
  putmsg(static_cast<hxint>(n));
}

}  // namespace hx
