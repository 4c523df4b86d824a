// Stored command blocks: "for" ... "endfor", "while" (condition) ...
// "endwhile", "when" (condition) ... "elsewhen" (condition) ... "else" ...
// "endwhen", and "break". When the scanner meets "for", "while" or "when",
// blockcollect stores the statement's line and every following line up to
// the end of the outermost construct; nextline then asks blockreplay for its
// lines first, which carries out the statements itself and hands every other
// line out as often as the loops say. Replayed lines are not echoed into the
// journal: it holds the block once, as typed.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint maxloopnest = 20;
inline constexpr hxint maxwhenlevels = 20;
inline constexpr hxint maxblockloops = 999;

struct Blockloop {
  hxint start = 0;   // line number (from 1) of its "for" or "while"
  hxint end = 0;     // line number of its "endfor" or "endwhile"
  hxint keptwhen = 0;  // the "when" depth when the loop was entered
  hxint kind = 0;    // 0 "while", 1 "for"
  char var[16];      // the "for" variable, blank while the loop is not running
  hxint from = 0;
  hxint to = 0;
  hxint step = 0;
};

struct Storedblock {
  std::vector<std::string> lines;  // case kept, each up to linelen characters
  // Where each line was read (unit and line number), so that the reports of
  // a replayed line name its own line; the source's count after the block.
  std::vector<hxint> srcunit;
  std::vector<hxint> srcline;
  hxint sourceunit = 0;
  hxint sourcecount = 0;
  hxint linecount = 0;  // greater than 0 while the block is replayed
  hxint cursor = 0;     // index (from 0) of the next line to fetch
  hxint restart = 0;    // -1: the next line fetched is a loop statement repeated
  hxint loopcount = 0;
  hxint loopdepth = 0;
  std::vector<Blockloop> loops;
  hxint loopstack[maxloopnest + 1] = {};  // loop number (from 1) at each depth
  hxint ifdepth = 0;    // lines opening and closing "if" blocks
  // The "when" state when the block was collected: giving the block up
  // puts it back, so that levels the block opened do not outlive it.
  hxint whendepth0 = 0;
  hxint whenactive0 = -1;
};
namespace input {
inline Storedblock storedblock;  // the mutable instance: input/ only
}
inline const Storedblock& storedblock = input::storedblock;

// The state of "when", shared by every block.
struct Whenstate {
  hxint depth = 0;
  hxint active = -1;  // -1 executing, 0 skipping
  // Per level: -1 no branch taken yet, 0 a branch runs, 1 taken (skip the
  // rest), 2 the "else" branch runs, 3 an "else" after a taken branch.
  hxint state[maxwhenlevels] = {};
};
namespace input {
inline Whenstate whenstate;  // the mutable instance: input/ only
}
inline const Whenstate& whenstate = input::whenstate;

// Collects the block that begins with the statement word just scanned.
void blockcollect();
// Puts the next line to run into the command line; false when the block has
// ended or an error was reported.
bool blockreplay();

void blockstore(hxint stored, const char* text, hxint len, hxint& index);
void blockfetch(hxint k, char* text, hxint& len);
void blockfree();

// True while a "for" statement's own operands are being read (the line is
// used up: the statement is incomplete); the line reader then gives no line.
bool blockforcut();

// "interrupt" and the suspension of a command file after an input error
// park the block being replayed; "resume" brings it back. A block still
// being collected is given up instead: its collection ends.
void blockpark();
void blockunpark();

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void blocksreset();

}  // namespace hx
