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

#include <string_view>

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
// Records one record of n words per region of the current progression;
// the number of records.
hxint pcrecordprog(Plist list, hxint n);
// The index-direction word ("1" or "i", "2" or "j", "3" or "k"): 1, 2 or 3;
// 0 after the error " error - illegal index direction" (or msg).
hxint pcdirection(const char* prompt, const char* msg = " error - illegal index direction");
// The coordinate word of the node-position commands: flags 0 for each of
// x, y, z named ("x" or "1", "y" or "2", "z" or "3", "xy" or "12", "yz" or
// "23", "xz" or "13", "xyz" or "123"), 1 for the others; false after the
// error " error - coordinate(s) " word " are illegal" or an abort.
bool xyzword(hxint& xflag, hxint& yflag, hxint& zflag, hxint& status);
// Words 7 on of the record buffer set to 0: every parser starts so, and no
// record keeps a word of an earlier command.
void pcclear();
// The selection of a command and its shape: form 0 a region (regiontype),
// form 1 a progression (progkind; room reserved beyond threshold regions of
// n words); false when it was not read (status set).
struct Pcsel {
  hxint point = 0, edge = 0, face = 0, volume = 0;
  // A face alone: the face flag set, the point, edge and volume flags clear.
  bool faceonly() const { return face != 0 && point == 0 && edge == 0 && volume == 0; }
};
bool pcselect(Pcall& c, hxint n, hxint threshold, Pcsel& s);
// Stores the command: form 0 the region read into words 1-6, its region
// record and the record of list; form 1 one record per region of the
// current progression after its region record, or, where the progression
// holds no region of the part, a warning that the command records nothing.
void pcstore(const Pcall& c, Plist list, hxint n);
// One real or integer operand read with its prompt into word w; false
// after an abort (w unchanged).
[[nodiscard]] bool pcreal(std::string_view prompt, Rword w);
[[nodiscard]] bool pcint(std::string_view prompt, Iword w);
// The same for a number the decks write in eight columns (a load curve or
// case, a set identifier): one of 100,000,000 or more is refused.
[[nodiscard]] bool pcint8(std::string_view prompt, Iword w);
// The "orpt" setting as the records keep it: its mode as a real (1.0 "+",
// -1.0 "-", 2.0 "flip", 0.0 "off") into word mode and its point into the
// three words from point, always or only when the mode is not 0.0.
double orptmode();
void pcorpt(Rword mode, Rword point, bool always);
// A load curve number read by a command: a negative one is refused with
// negmsg and the input-error report (false); one above the run's count, or
// a non-zero one not defined, gets the warning " warning - load curve " n
// " not defined (see LCD, FLCD)" and is taken.
[[nodiscard]] bool pclcnumber(hxint n, std::string_view negmsg);
void pclcwarn(hxint n);
// Appends one record of n words per index line of the region in precbuf
// words 1-6 along direction d (1 i, 2 j, 3 k), after its region record.
void pclines(Plist list, hxint n, hxint d);

}  // namespace hx
