// The frame that the part-command parsers share: the calling convention,
// the region and progression forms of a command, the index-direction and coordinate words, and the
// expansion of a region into index lines.
//
// A parser reads its command's operands through the operand readers,
// checks them and appends the command as one or more records (part/
// precstore: words 1-6 of precbuf the region, the command's data from word
// 7). It sets status 0 when the command was recorded, non-zero when nothing
// was; an error is reported with the command's message and the input-error
// report, an aborted prompt prints nothing.
#pragma once

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

// What the part loop hands a parser and what it gets back.
struct Pcall {
  const char* word;  // the 8-character command word
  hxint form = 0;    // 0 the region form, 1 the progression form
  hxint status = 1;  // 0 when the command was recorded
  hxint extra = 0;   // a parser's further result (a change indicator, a side)
};
using Pcfunc = void (*)(Pcall&);

// The region form: the region read into the region buffer (idxtab.regin)
// and copied to words 1-6 of precbuf; false (status set) when not read.
bool pcregion(Pcall& c);
// Records the command with its region: precregion(Regform::box), precadd(list, n).
void pcrecord(Plist list, hxint n);
// The progression form: the progression read (room reserved in the command
// array beyond threshold regions of n words); false when not read.
bool pcprogression(Pcall& c, hxint n, hxint threshold);
// Records one record of n words per region of the current progression.
void pcrecordprog(Plist list, hxint n);
// The index-direction word ("1" or "i", "2" or "j", "3" or "k"): 1, 2 or 3;
// 0 after the error " error - illegal index direction" (or msg).
hxint pcdirection(const char* prompt, const char* msg = " error - illegal index direction");
// The coordinate word of the node-position commands: flags 0 for each of
// x, y, z named ("x" or "1", "y" or "2", "z" or "3", "xy" or "12", "yz" or
// "23", "xz" or "13", "xyz" or "123"), 1 for the others; false after the
// error " error - coordinate(s) " word " are illegal" or an abort.
bool xyzword(hxint& xflag, hxint& yflag, hxint& zflag, hxint& status);
// Appends one record of n words per index line of the region in precbuf
// words 1-6 along direction d (1 i, 2 j, 3 k), after its region record.
void pclines(Plist list, hxint n, hxint d);

}  // namespace hx
