// The merge phase, first form: the " merge>" loop with the words that leave
// the phase. The merging of nodes and the merge-phase commands are not built
// yet; the output-code names are taken, every other word is reported as not
// recognized.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Runs the " merge>" loop. goonflag: set (-1) by "write", cleared on entry;
// toctlflag: set (-1) by "control" and the part words, cleared on entry;
// word: the command word buffer shared with the main program, holding the
// word that left the phase. "cont"/"continue" return with both flags clear;
// the end words end the run.
void mergecmds(hxint& goonflag, hxint& toctlflag, Wordspan word);

// The counts the merge phase keeps beside its scratch columns in work
// array 8: q, the nodes it added for output code 33, and the two layout
// counts a and b (a is also set by the block part set-up).
struct Mrgcounts {
  hxint q = 0;
  hxint a = 0;
  hxint b = 1;
};
namespace merge {
inline Mrgcounts mrgcounts;  // the mutable instance: merge/ only
}
inline const Mrgcounts& mrgcounts = merge::mrgcounts;
// The layout count a, which the block part set-up sets.
void setmrglayout(hxint a);

// The last word of every range of part n's record in the part table
// (partranges) := the current mesh count of its kind.
void partlastnums(hxint n);

}  // namespace hx
