// The messages of the core services (the work space's reports, the I/O error
// reports) go through the message printer of the command reader, which
// registers itself at start-up; until it does they go to the terminal.
#pragma once

#include <string_view>

namespace hx {

using Msgprinter = void (*)(std::string_view text);
void setmsgprinter(Msgprinter printer);

// Prints a message of the core services.
void coremsg(std::string_view text);

}  // namespace hx
