// The store of recorded part commands: 65 typed lists of data records in
// work array 14, one region record per command in work array 77, the
// command counter, and the iterators that read the lists back.
//
// A data record of n data words at position p of array 14: words p..p+n-1
// the data, p+n the command number as a real (negated while the command is
// deactivated), p+n+1 the position of the next record of the list (0 last).
// Records of all lists are interleaved in the order they were appended.
//
// A region record at position q of array 77: q its length L, q+1 the command
// number, q+2 the form (0 none, 1 a box, 2 an index progression), then the
// box i1 j1 k1 i2 j2 k2 (form 1) or the three counts and the three lists
// (form 2). The word after the last record is 0.
#pragma once

#include <bit>
#include <cstdint>

#include "core/types.h"

namespace hx {

inline constexpr int preckinds = 65;

// Words of a region record, as offsets from its position q in work array 77.
struct Regw {
  static constexpr hxint len = 0;     // L, the record's length
  static constexpr hxint number = 1;  // the command number
  static constexpr hxint form = 2;    // 0 none, 1 a box, 2 an index progression
  static constexpr hxint box = 3;     // form 1: i1 j1 k1 i2 j2 k2
  static constexpr hxint counts = 3;  // form 2: the three list counts ...
  static constexpr hxint lists = 6;   // ... then the three lists
};
// A box list in work array 161 (multiple region storage) at position at:
// word at + 1 the number of boxes, then six words a box (b from 0).
constexpr hxint boxlistcount(hxint at) { return at + 1; }
constexpr hxint boxlistbox(hxint at, hxint b) { return at + 2 + 6 * b; }

struct Partrecords {
  hxint first[preckinds] = {};   // first record of list k (index k-1); 0 when empty
  hxint cursor[preckinds] = {};  // record the next step of list k returns; 0 at the end
  hxint reclen[preckinds] = {};  // data words + 1 of the records of list k
  hxint fillpos = 1;             // next free word of work array 14
  hxint cmdcount = 0;            // number of the command being recorded
  hxint lastdescribed = 0;       // last command the append hook described
  hxint lastpos = 0;             // position of the record the last iterator step returned
  hxint previewseq = 0;  // the last recorded command already applied to the part preview
};
namespace part {
inline Partrecords partrecords;  // the mutable instance: part/ only
}
inline const Partrecords& partrecords = part::partrecords;
// The last recorded command already applied to the part preview; 0 makes
// the iterators yield every record (a build applies every command).
inline void setpreviewseq(hxint seq) { part::partrecords.previewseq = seq; }

// The record buffer: parsers put a command's data words in words 1..n before
// appending; the iterators copy the data words of the record they return.
inline constexpr int precbufwords = 64;
namespace part {
inline std::int64_t precbuf[precbufwords] = {};  // the mutable instance: part/ only
}
inline const std::int64_t (&precbuf)[precbufwords] = part::precbuf;
inline hxint pbi(hxint w) { return part::precbuf[w - 1]; }
inline double pbr(hxint w) { return std::bit_cast<double>(part::precbuf[w - 1]); }
// Words 1..n of the record buffer put back from a copy the caller kept.
inline void precbufset(const std::int64_t* w, hxint n) {
  for (hxint k = 0; k < n && k < precbufwords; ++k) part::precbuf[k] = w[k];
}
inline void pbseti(hxint w, hxint v) { part::precbuf[w - 1] = v; }
inline void pbsetr(hxint w, double v) { part::precbuf[w - 1] = std::bit_cast<std::int64_t>(v); }


// Data words a record of list k takes in the store. Kinds that receive
// records of two lengths (7, 9, 38) store every record at the longer length,
// the missing words zero, so that every record of a list has one length.
hxint precstorelen(hxint k, hxint n);

// k = 0 empties the store; k = -65..-1 empties list -k (its records stay in
// array 14, unreachable); k = 1..65 rewinds list k; other k do nothing.
void precrewind(hxint k);
// Starts the recording of a command: advances the counter and appends a
// region record of the given form (0 none, 1 the box in precbuf words 1-6,
// 2 the current index progression); any other form stores no record.
void precregion(hxint form);
// Appends words 1..n of precbuf as a record of list k under cmdcount, and
// refreshes the history window for a command not yet described.
void precadd(hxint k, hxint n);
// The same append under the number x, without the history refresh.
void precaddseq(hxint k, hxint x, hxint n);
// The next active record of list k: data words to precbuf, its command number
// to number, end 0; end 1 at the end of the list.
void precnextrec(hxint k, hxint& number, hxint& end);
void precnext(hxint k, hxint& end);
// The iterator of the generation passes: precnext with the region tests and
// marks of the one-bit map groups (passstate.passmode).
void precnextlive(hxint k, hxint& end);
// Sets bit m of the bit map for the record at position m (from 0) of list k
// when it has a positive number (an active record), for m below maxbits (a
// negative maxbits: no limit); answers the number of records of the list.
// The list's cursor is left at its end.
hxint preclivebits(hxint k, std::int64_t* bits, hxint maxbits = -1);
// The command counter.
hxint precseq();
// The box of command n's region record; false (box untouched) when command n
// has no region record of form 1.
[[nodiscard]] bool precregionget(hxint n, hxint box[6]);
// Restores command n's progression into the command reader's current
// progression; false (nothing changed) when command n has no form-2 record.
[[nodiscard]] bool precprogget(hxint n);

// Position in work array 77 of command n's region record; 0 when there is
// none. The walk stops at the end mark.
hxint precregionpos(hxint n);
// Record position p of list k: its command number (signed) and its link.
hxint precrecnumber(hxint k, hxint p);
// Data word w (from 1) of the record at position p (of any list).
hxint precrecint(hxint p, hxint w);
hxint precreclink(hxint k, hxint p);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void precstorereset();

}  // namespace hx
