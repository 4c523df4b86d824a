// The warning of the shells a deck gives one thickness: see shellthick.h.
#include "output/shellthick.h"

#include <string>

#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

void onethickwarn(std::string_view deck, hxint shells, Onethick taken) {
  if (shells <= 0) return;
  const std::string whose = shells == 1 ? "its" : "their";
  putmsgtext(" warning - the " + std::string(deck) + " deck gives " + counted(shells, "shell", "shells") +
             " whose corner thicknesses differ " +
             (taken == Onethick::firstcorner ? "the thickness of " + whose + " first corner" : whose + " mean thickness"));
}

}  // namespace hx
