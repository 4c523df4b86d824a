// What the command reader registers at start-up: see hooks.h.
#include "input/hooks.h"

#include "core/endrun.h"
#include "core/msghook.h"
#include "core/runreset.h"
#include "input/blocks.h"
#include "input/cmdline.h"
#include "input/comments.h"
#include "input/condinput.h"
#include "input/coordsys.h"
#include "input/dispfilter.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "input/include.h"
#include "input/message.h"
#include "input/params.h"
#include "input/picstate.h"
#include "input/setnames.h"
#include "input/tokens.h"
#include "input/userfunc.h"
#include "input/xform.h"

namespace hx {

// The resets go in as plain function pointers, one for each reader module with per-run state. A
// module that gains such state needs a line here, or what one run leaves behind, such as a
// non-zero include depth, carries over into the next.
void inputhooks() {
  runreset(picstatereset);
  runreset(setnamesreset);
  runreset(titlesreset);
  runreset(blocksreset);
  runreset(cmdlinereset);
  runreset(commentsreset);
  runreset(condinputreset);
  runreset(coordsysreset);
  runreset(dispfilterreset);
  runreset(formevalreset);
  runreset(formulareset);
  runreset(includereset);
  runreset(messagereset);
  runreset(paramsreset);
  runreset(tokensreset);
  runreset(userfuncreset);
  runreset(xformreset);
  setmsgprinter(putmsgtext);
  // Designated initializers must keep the order in which the struct declares its members, so a new
  // hook goes in at its declared place.
  setendhooks({.echo = journalend, .lastline = journallastline, .inputend = cmdinputend});
}

}  // namespace hx
