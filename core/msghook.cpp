// The messages of the core services: see msghook.h.
#include "core/msghook.h"

#include "core/units.h"

namespace hx {

namespace {

Msgprinter printer = nullptr;

}  // namespace

void setmsgprinter(Msgprinter p) { printer = p; }

void msgprintermissing(Hooknames& m) { hookneed(m, "msgprinter", printer); }

void coremsg(std::string_view text) {
  if (printer != nullptr) printer(text);
  else termline(text);
}

}  // namespace hx
