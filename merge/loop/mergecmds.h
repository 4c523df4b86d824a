// The merge phase: the " merge>" loop. Each call is one stay in the phase:
// a fresh entry loads the nodes of the parts made since the last one,
// numbers them and repeats the last tolerance command; then each word goes
// to the merge-phase words, the output-code names, the material and option
// commands of the chosen code, the 2D-curve commands and the commands of
// every phase, until "write", "cont", a run-ending word or a word that leads
// back to the control phase.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"
#include "input/picstate.h"

namespace hx {

// Runs the " merge>" loop. goonflag: bit 0 set when the previous call ended
// with "write" (in), -1 after "write" (out); toctlflag: bit 0 set when the
// previous call ended with "control" or a part word (in), -1 after those
// words (out); word: the command word buffer shared with the main program,
// holding the word that left the phase. "cont"/"continue" return with both
// flags clear; the end words end the run.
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

// The titles (picture and output) are input/picstate.h's, which the part
// loop's "title" sets too.

// State of the merge phase that lives for the run.
struct Mrgstate {
  bool started = false;  // the picture state was set up by a first entry
  char word[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};  // the last word taken
  bool viewchg = false;  // a word asked for the picture to be drawn again
  bool picgathered = false;  // the display lists were gathered in this stay
  bool restart = false;  // a word changed the mesh so that the phase starts again from its set-up
  bool generated = false;  // the word was not read: the phase runs it itself (a redraw, a frame)
  bool thickdone = false;  // the surface-pair shell thicknesses were measured in this stay
  bool codesstale = false;  // the node codes are to be read again from the node file (after a "write")
};
namespace merge {
inline Mrgstate mrgstate;  // the mutable instance: merge/ only
}
inline const Mrgstate& mrgstate = merge::mrgstate;

// Measures the thicknesses of the shells built between surface pairs at
// the merged nodes (geometry/projection/nodethick), once a stay in the phase, when a
// part built such shells; with no nodes it forgets that any was built.
void mrgshellthick();

// Runs a picture word that was not read from the input (the frames of an
// animation): the input line is left as it is.
void mrgrunpicture(Wordview word);

// Asks the loop to start the phase again from its set-up after the word
// (the tetrahedral subdivision).
void mrgrestart();

// The per-run reset of the state of this file (registered at start-up by
// merge/hooks).
void mergecmdsreset();

}  // namespace hx
