// The journal and text commands of every phase: see textcmds.h.
#include "main/textcmds.h"

#include <string>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/runfiles.h"

namespace hx {

namespace {

// "save", "saveas": the journal is closed, so that all of it is on disk, and
// opened again at its end, in the directory where the run began. The word
// goes into the journal in upper case.
void save() {
  uptoken();
  const std::string name(trimmed(runmode.names.name[2], linelen));
  dirpush();
  if (unitclose(journalunit) != 0) {
    dirpop();
    putmsgtext(" Hexmaker : Error : cannot close the save file " + name);
    endrun(2);
  }
  if (unitopen(journalunit, name,
               {.status = Fstatus::old, .action = Faction::write, .append = true,
                .nofollow = journalnofollow(name), .writethrough = true}) != 0) {
    dirpop();
    putmsgtext(" Hexmaker : Error : cannot open the save file " + name);
    endrun(2);
  }
  dirpop();
}

constexpr Gcmd commands[] = {
    {"save", taken<save>},
    {"saveas", taken<save>},
};

}  // namespace

Gtable texttable() { return commands; }

}  // namespace hx
