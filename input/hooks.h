// What the command reader registers at start-up for the core services to
// call: the message printer and its steps of the end of the run.
#pragma once

namespace hx {

void inputhooks();

}  // namespace hx
