// The merge phase, first form: see mergecmds.h.
#include "merge/mergecmds.h"

#include <cstring>
#include <string>

#include "core/runmode.h"
#include "core/runreset.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/outcodes.h"
#include "part/parttable.h"

namespace hx {

namespace {

const bool reset = runreset([] { merge::mrgcounts = Mrgcounts{}; });

}  // namespace

void mergecmds(hxint& goonflag, hxint& toctlflag, Wordspan word) {
  goonflag = 0;
  toctlflag = 0;
  setpartphasecode(-1);
  if (parmget(parm::noplot) == 0 && !gnogui()) uihooks.postevent(4);
  setcmdphase(3);
  for (;;) {
    if (readword(" merge>", word) != Status::ok || wordis(word, ";")) continue;
    if (wordin(word, {"cont", "continue"})) return;
    endrunword(word);
    if (wordis(word, "write")) {
      goonflag = -1;
      return;
    }
    if (wordin(word, {"control", "block", "blude", "beam", "cbeam", "sbeam", "readmesh", "lattice",
                     "extrude", "cylinder"})) {
      if (!gnogui()) uihooks.postevent(2);
      setcmdphase(1);
      toctlflag = -1;
      return;
    }
    if (setoutfmt(word) == Status::ok) continue;
    if (everyphase(word) == Status::ok) continue;
    unknownword(word);
  }
}

void partlastnums(hxint n) {
  for (const Partrange& r : partranges) setpartint(n, r.last, mesh.*r.count);
}

void setmrglayout(hxint a) { merge::mrgcounts.a = a; }

}  // namespace hx
