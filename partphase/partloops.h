// Part-phase command loops, first form: the loops of block, cylinder,
// blude, plate and disk parts and the state the part set-up shares with
// them. The part-phase commands are not built yet: the loops know "endpart",
// the words that end the part and start another (or the merge phase), the
// end words and the commands of every phase.
#pragma once

#include "core/types.h"

namespace hx {

struct Partflags {
  hxint unifrelax = 0;   // uniform relaxation was asked for
  hxint periodicbb = 0;  // a periodic block-boundary interface is defined
  hxint holecount = 0;   // hole commands of the part
  hxint endcounters[4] = {};
};
namespace partphase {
inline Partflags partflags;  // the mutable instance: partphase/ only
}
inline const Partflags& partflags = partphase::partflags;
void setpartflags(const Partflags& f);
void clearendcounters();

// The word that ended a part's command loop when it is a part word or
// "merge": the control phase takes it as its next command. Blank when none.
namespace partphase {
extern char pendword[8];  // the mutable instance: partphase/ only
}
inline const char (&pendword)[8] = partphase::pendword;
void clearpendword();

// The command loop of block, cylinder and blude parts (prompt by the part's
// kind). Returns 0 after "endpart" (and after a part word or "merge", left
// in pendword), -1 after an abort, 1 to 6 after a partition change.
hxint blockloop(const char* prompt);
// The same for plate and disk parts, which it also builds.
hxint plateloop(const char* prompt);
// Sets up the part's full-index node arrays for the current sizes.
void partnodeinit();

}  // namespace hx
