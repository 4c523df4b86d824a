// What the command reader registers at start-up: see hooks.h.
#include "input/hooks.h"

#include "core/endrun.h"
#include "core/msghook.h"
#include "input/cmdline.h"
#include "input/message.h"

namespace hx {

void inputhooks() {
  setmsgprinter(putmsgtext);
  setendhooks({.echo = journalend, .lastline = journallastline});
}

}  // namespace hx
