// Operating-system services: see ossvc.h.
#include "core/ossvc.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/endrun.h"
#include "core/units.h"

#include "main/startup.h"

namespace hx {

namespace {
int savedargc = 0;
char** savedargv = nullptr;
}  // namespace

void setprogargs(int argc, char** argv) {
  savedargc = argc;
  savedargv = argv;
}

hxint progargc() { return savedargc > 0 ? savedargc - 1 : 0; }

void progarg(hxint n, char* buf, hxint len) {
  if (len <= 0) return;
  std::memset(buf, ' ', static_cast<std::size_t>(len));
  if (n < 0 || n >= savedargc || savedargv == nullptr || savedargv[n] == nullptr) return;
  std::size_t k = std::strlen(savedargv[n]);
  if (k > static_cast<std::size_t>(len)) k = static_cast<std::size_t>(len);
  std::memcpy(buf, savedargv[n], k);
}

void verstrings() { setversion(" 4.0.1", 6, " 6/01/19", 8, "2019", 4); }

void termreadline(const char* prompt, hxint plen, char* buf, hxint& len, hxint& typed) {
  hxint k = 0;
  while (k < plen && prompt[k] != '\0') ++k;
  (void)unitwritetext(termout, std::string_view(prompt, static_cast<std::size_t>(k)));
  std::string text;
  if (unitreadline(termin, text) != 0) endrun(1);
  typed = static_cast<hxint>(text.size());
  len = typed < 80 ? typed : 80;
  std::memcpy(buf, text.data(), static_cast<std::size_t>(len));
}

}  // namespace hx
