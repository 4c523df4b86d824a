// The settings table: see settings.h.
#include "core/settings.h"

#include <string>

#include "core/endrun.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "input/message.h"

namespace hx {

void parmbadslot(hxint k) {
  const std::string line = " Hexmaker ( Internal Error ) : settings slot " + fmti(k, 12) + " out of range";
  termline(line);
  putmsgtext(line);
  endrun(2);
}

}  // namespace hx
