// The messages of the core services (the work space's reports, the I/O error
// reports) go through the message printer of the command reader, which
// registers itself at start-up; until it does (the start-up's own reports)
// they go to the terminal.
#pragma once

#include <string_view>

#include "core/hookcheck.h"

namespace hx {

using Msgprinter = void (*)(std::string_view text);
void setmsgprinter(Msgprinter printer);
void msgprintermissing(Hooknames& missing);

// Prints a message of the core services.
void coremsg(std::string_view text);

}  // namespace hx
