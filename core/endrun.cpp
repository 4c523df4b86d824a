// Ending the run: see endrun.h.
#include "core/endrun.h"

#include <cstdio>
#include <string>

#include "core/settings.h"
#include "core/units.h"
#include "input/message.h"

namespace hx {

namespace {

std::string countline(hxint count, const char* what) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "  %6lld %s", static_cast<long long>(count), what);
  return buf;
}

}  // namespace

void endrun(hxint code) {
  (void)unitwriteline(termout, countline(parmget(18), "OUTPUT FILE(S) WRITTEN"));
  if (msgstate.errcount > 0) (void)unitwriteline(termout, countline(msgstate.errcount, "ERROR(S)"));
  if (msgstate.warncount > 0)
    (void)unitwriteline(termout, countline(msgstate.warncount, "WARNING(S)"));
  if (code == 1) (void)unitwriteline(termout, "  NORMAL TERMINATION");
  if (code == 2) (void)unitwriteline(termout, "  ERROR TERMINATION");
  progexit(static_cast<int>(code - 1));
}

void progexit(int status) {
  unitcloseall();
  throw RunEnd{status};
}

}  // namespace hx
