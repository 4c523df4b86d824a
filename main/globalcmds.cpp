// The interpreter of the commands valid in every phase, first form: see
// globalcmds.h. Each command is one entry of the table, tested in order.
#include "main/globalcmds.h"

#include <string>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/runreset.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/builtins.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"
#include "main/runstate.h"
#include "main/settingcmds.h"
#include "main/surfcmds.h"
#include "main/xfcmds.h"
#include "part/partopts.h"

namespace hx {

namespace {

// "errmod": the error mode, 0 to 3.
void errmod() {
  char w[8];
  hxint mode = 0;
  double r = 0.0;
  hxint kind = kindint;
  if (readvalue(" error mode:", w, mode, r, kind) != Status::ok) return;
  if (mode < 0 || mode > 3) {
    putmsgtext(" warning - illegal error mode option");
    return;
  }
  seterrmode(mode);
}

// "save": the journal is closed, so that all of it is on disk, and opened
// again at its end, in the directory where the run began.
void save() {
  const std::string name(trimmed(runmode.names.name[2], linelen));
  dirpush();
  if (unitclose(journalunit) != 0) {
    dirpop();
    putmsgtext(" Hexmaker : Error : cannot close the save file " + name);
    endrun(2);
  }
  if (unitopen(journalunit, name,
               {.status = Fstatus::old, .action = Faction::write, .append = true, .nofollow = true,
                .writethrough = true}) != 0) {
    dirpop();
    putmsgtext(" Hexmaker : Error : cannot open the save file " + name);
    endrun(2);
  }
  dirpop();
}

struct Command {
  const char* word;
  void (*run)();
};

const Command commands[] = {
    {"report", [] { wareport(0); }},
    {"save", save},
    {"errmod", errmod},
    {"array", arraydef},
    {"painfo", paramlist},
    {"apainfo", builtinlist},
    {"pwd", showcwd},
};

const bool reset = runreset([] { newparts = Newparts{}; });

}  // namespace

Status globalcmds(Wordview word) {
  for (const Command& c : commands) {
    if (wordis(word, c.word)) {
      c.run();
      return Status::ok;
    }
  }
  if (settingcmds(word) || surfcmds(word) || xfcmds(word)) return Status::ok;
  // A word no command knows may be a part option.
  hxint st = 0;
  readrepopts(word.data(), st);
  return st != 0 ? Status::ok : Status::notmine;
}

}  // namespace hx
