// The store of recorded part commands: the typed lists of data records in
// work array 14 (their numbers and the words of their records by name in
// part/precwords.h), one region record per command in work array 77, the
// command counter, the record buffer, and the walk over a list's records.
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
#include <iterator>
#include <type_traits>

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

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
  hxint last[preckinds] = {};    // last record of list k; 0 when empty
  hxint reclen[preckinds] = {};  // data words + 1 of the records of list k
  hxint fillpos = 1;             // next free word of work array 14
  hxint cmdcount = 0;            // number of the command being recorded
  hxint lastdescribed = 0;       // last command the append hook described
  hxint previewseq = 0;  // the last recorded command already applied to the part preview
};
namespace part {
inline Partrecords partrecords;  // the mutable instance: part/ only
}
inline const Partrecords& partrecords = part::partrecords;
// The last recorded command already applied to the part preview; 0 makes
// the walks yield every record (a build applies every command).
inline void setpreviewseq(hxint seq) { part::partrecords.previewseq = seq; }

// The record buffer: parsers put a command's words in it before appending;
// a walk copies the data words of each record it yields into it. Its words
// are read and written by their names (part/precwords.h).
inline constexpr int precbufwords = 64;
namespace part {
inline std::int64_t precbuf[precbufwords] = {};  // the mutable instance: part/ only
}
inline const std::int64_t (&precbuf)[precbufwords] = part::precbuf;
inline hxint pb(Iword w) { return part::precbuf[w.n - 1]; }
inline double pb(Rword w) { return std::bit_cast<double>(part::precbuf[w.n - 1]); }
// An integer word takes an integer, a real word a real.
template <class V>
  requires std::is_integral_v<V>
inline void pbset(Iword w, V v) {
  part::precbuf[w.n - 1] = static_cast<hxint>(v);
}
template <class V>
  requires std::is_floating_point_v<V>
inline void pbset(Rword w, V v) {
  part::precbuf[w.n - 1] = std::bit_cast<std::int64_t>(static_cast<double>(v));
}
// Words first..last set to 0 (a real 0.0 has the same bits).
template <class T>
inline void pbclear(Precword<T> first, hxint last) {
  for (hxint w = first.n; w <= last && w <= precbufwords; ++w) part::precbuf[w - 1] = 0;
}
// The region words 1-6 out of the buffer, and into it.
inline void pbregion(hxint box[6]) {
  for (int w = 0; w < 6; ++w) box[w] = part::precbuf[w];
}
inline void pbsetregion(const hxint box[6]) {
  for (int w = 0; w < 6; ++w) part::precbuf[w] = box[w];
}
// True when the region words hold index (i, j, k).
inline bool pbholds(hxint i, hxint j, hxint k) {
  return i >= pb(Regionw::i1) && i <= pb(Regionw::i2) && j >= pb(Regionw::j1) &&
         j <= pb(Regionw::j2) && k >= pb(Regionw::k1) && k <= pb(Regionw::k2);
}
// A record kept apart from the buffer (a walk nested in the use of a record
// loads the buffer with its own): the buffer's words when it was made, read
// by name, and put back into the buffer by restore.
struct Precrec {
  std::int64_t words[precbufwords];
  Precrec() {
    for (int w = 0; w < precbufwords; ++w) words[w] = part::precbuf[w];
  }
  hxint operator[](Iword w) const { return words[w.n - 1]; }
  double operator[](Rword w) const { return std::bit_cast<double>(words[w.n - 1]); }
  void restore() const {
    for (int w = 0; w < precbufwords; ++w) part::precbuf[w] = words[w];
  }
};
// The record buffer kept whole and put back when the keeper goes out of
// scope.
class Precbufkeep {
 public:
  Precbufkeep() = default;
  ~Precbufkeep() { kept.restore(); }
  Precbufkeep(const Precbufkeep&) = delete;
  Precbufkeep& operator=(const Precbufkeep&) = delete;
  const Precrec& record() const { return kept; }

 private:
  Precrec kept;
};

// Empties the store: every list, the counter, the fill position.
void precclear();
// Empties list k; its records stay in array 14, unreachable.
void preclistclear(Plist k);
// The forms of a command's region record: none, the box in the region words
// of the buffer, the current index progression; or no record at all.
enum class Regform : hxint { none = 0, box = 1, progression = 2, unrecorded = -1 };
// Starts the recording of a command: advances the counter and appends a
// region record of the given form.
void precregion(Regform form);
// Appends words 1..n of the buffer as a record of list k under the
// command counter, and refreshes the history window for a command not yet
// described. A list whose records come in two lengths stores every record at
// the longer, the missing words zero, so that every record of a list has one
// length.
void precadd(Plist k, hxint n);
// The same append under the number x, without the history refresh.
void precaddseq(Plist k, hxint x, hxint n);
// Sets bit m of the bit map for the record at position m (from 0) of list k
// when it has a positive number (an active record), for m below maxbits (a
// negative maxbits: no limit); answers the number of records of the list.
hxint preclivebits(Plist k, std::int64_t* bits, hxint maxbits = -1);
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

// A record of list k at position p of array 14: its command number (signed),
// the position of the list's next record (0 after the last), and its words
// by name, which the store's maintenance reads and replaces in place.
hxint precrecnumber(Plist k, hxint p);
// Gives the record at p of list k the command number x (negative: the
// command is deactivated); the record stays in its place.
void precsetnumber(Plist k, hxint p, hxint x);
hxint precreclink(Plist k, hxint p);
hxint precword(hxint p, Iword w);
double precword(hxint p, Rword w);
void precsetword(hxint p, Iword w, hxint v);
void precsetword(hxint p, Rword w, double v);

// The walk over a list: every record that the list's activity rule lets
// through, in the order appended, each record's data words copied into the
// record buffer as the walk reaches it:
//   for (const Precitem r : precwalk(Plist::spacing)) ... pb(Spacingw::dir) ...
// The walk keeps its own place, so walks nest (each inner one loads the
// buffer with its own records: keep the outer record first, Precbufkeep);
// the next record is found when a record is reached, so a record appended
// while the walk stands on the list's last record is not walked (one
// appended before the walk reaches the last is). Which records pass: lists 2 and 14 every record,
// lists 1, 5, 8, 10-12, 18, 19, 22, 26, 32, 50-56 the records of commands
// after the part preview's last (previewseq), the others the active records
// (a positive number).
//
// preclive is the walk of the generation passes: the preview's records, with
// the region tests and marks of the one-bit map groups (passstate.passmode):
// in mode 2 a record around which nothing changed in the last pass is marked
// as set and passed over. precrecords yields every record of the list,
// active or not, and leaves the buffer alone: its words are read in place
// (precword), so it may run inside the use of the buffer's record.
struct Precitem {
  hxint number = 0;  // the record's command number
  hxint pos = 0;     // its position in array 14
};

// The marks of the commands that applied something: command n is marked
// when records of the scratch files (elements, faces, nodal conditions)
// were put, or a warning or error said, while a walk stood on one of its
// records, or while a Precapplying of n lived (for a step that walks its
// records first and applies them after); or by precmark, where a step
// hands a command's records on to be written otherwise. The end of a part
// reads them; they cost a look at the files' counts per record walked,
// nothing per record put.
hxint precmade();  // the records of the scratch files put and the messages said so far
void precmarkclear();
void precmark(hxint n);
bool precmarked(hxint n);
class Precapplying {
 public:
  explicit Precapplying(hxint n) : number(n), made(precmade()) {}
  ~Precapplying() {
    if (precmade() != made) precmark(number);
  }
  Precapplying(const Precapplying&) = delete;
  Precapplying& operator=(const Precapplying&) = delete;

 private:
  hxint number, made;
};
class Precwalk {
 public:
  enum class Mode { active, live, every };
  class iterator {
   public:
    Precitem operator*() const { return item; }
    iterator& operator++() {
      step();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return done; }
    iterator(const iterator&) = default;
    iterator& operator=(const iterator&) = default;
    ~iterator() { credit(); }

   private:
    friend class Precwalk;
    iterator(Plist k, Mode m, hxint after);
    void step();
    // The record the walk stands on marked when records were put since it
    // was reached.
    void credit() const {
      if (item.number != 0 && precmade() != made) precmark(item.number);
    }
    Plist list;
    Mode mode;
    hxint next = 0;  // the record to look at next; 0 at the end
    Precitem item;
    hxint made = 0;  // precmade() when the walk reached item
    bool done = false;
  };
  Precwalk(Plist k, Mode m, hxint after = 0) : list(k), mode(m), after(after) {}
  iterator begin() const { return iterator(list, mode, after); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Plist list;
  Mode mode;
  hxint after;  // the position of the record the walk starts after; 0 from the first
};
inline Precwalk precwalk(Plist k) { return Precwalk(k, Precwalk::Mode::active); }
inline Precwalk preclive(Plist k) { return Precwalk(k, Precwalk::Mode::live); }
inline Precwalk precrecords(Plist k) { return Precwalk(k, Precwalk::Mode::every); }
// The walk of list k from the record after the one at position pos.
inline Precwalk precwalkafter(Plist k, hxint pos) {
  return Precwalk(k, Precwalk::Mode::active, pos);
}
// True when list k holds a record its walk would yield (the buffer then
// holds the first); when it holds a record at all, active or not.
bool precany(Plist k);
inline bool precheld(Plist k) { return part::partrecords.first[plistindex(k)] > 0; }

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void precstorereset();

}  // namespace hx
