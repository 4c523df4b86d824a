// The NASTRAN bulk-data entry parser: the bulk data section of a NASTRAN
// input file read once, line by line, into records of already converted
// fields that the reader's passes then read back as often as they need.
//
// It knows the syntax every entry shares and no entry type: small (8
// columns), large (16 columns, the name marked with "*") and free fields
// (commas or blanks), continuations by label and automatic, "$" comments,
// replication ("=", "==", "=n"), increments ("*" and a number, labels in
// base 36), integers, reals (with NASTRAN's exponent without a letter,
// "1.5-3") and character values. A pure library: lines come from a source,
// messages go back as text.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/ossvc.h"
#include "core/types.h"
#include "core/wacounted.h"
#include "readers/frame/rdinclude.h"

namespace hx {

// Field kinds.
namespace naskind {
inline constexpr std::int8_t blank = 0, integer = 1, real = 2, text = 3;
inline constexpr std::int8_t incint = -1, increal = -2;  // made by incrementing a blank field
}  // namespace naskind

// One stored line, numbered from 1 in the order made: 10 fields, each a
// kind and a value (an integer, a real by its bits, or the first 8
// characters of a text packed into one word, the first in the lowest byte).
// Field 10 always holds the line's continuation label; a record of count 6
// (a large-field first line still waiting for its second) has it in fields
// 6 and 10 alike. Nasrec{} is all blank, all links 0 (trivial, so that a
// block of them is taken without being written).
struct Nasrec {
  std::int64_t value[10];
  std::uint32_t parent;  // the record this one continues; 0 for an entry's first
  std::uint32_t next;    // the record that continues this one; 0 when none
  std::uint32_t line;    // the input line it was made from
  std::int8_t kind[10];
  std::int8_t count;     // 10, or 6 for a large-field first line alone
};
static_assert(std::is_trivially_default_constructible_v<Nasrec>);

// The records in blocks of a fixed size: a growing store never copies its
// records, and holds few more than it has. A block is several megabytes,
// backed by huge pages where the system offers them (a few faults a block,
// not one each 4 KB), and charged to the work space before it is taken.
class Nasstore {
 public:
  static constexpr std::size_t blockrecs = std::size_t{1} << 16;
  std::size_t size() const { return n_; }
  Nasrec& operator[](std::size_t i) { return blocks_[i / blockrecs][i % blockrecs]; }
  const Nasrec& operator[](std::size_t i) const { return blocks_[i / blockrecs][i % blockrecs]; }
  Nasrec& back() { return (*this)[n_ - 1]; }
  // A new last record, as Nasrec{} makes it (count 0 until it is filled).
  Nasrec& add() {
    if (n_ == blocks_.size() * blockrecs) {
      charge_.add(wabytewords(blockrecs, sizeof(Nasrec)));
      blocks_.push_back(std::make_unique_for_overwrite<Nasrec[]>(blockrecs));
      hugepagehint(blocks_.back().get(), blockrecs * sizeof(Nasrec));
    }
    Nasrec& r = (*this)[n_++];
    r = Nasrec{};
    return r;
  }

 private:
  std::vector<std::unique_ptr<Nasrec[]>> blocks_;
  std::size_t n_ = 0;
  Wacharge charge_;
};

// A record as the passes take it.
// A record as the passes take it: a view of the stored record (the store
// never moves its records), the texts of its character fields in capitals.
// The values of a field are meaningful only for its kind (a handler tests
// the kind first).
struct Nasentry {
  const Nasrec* rec = nullptr;
  hxint count = 0, line = 0;
  std::int64_t name = 0;               // field 1's text packed (capitals), as nasname packs it
  bool first = false;                  // the first record of an entry
  std::array<char, 8> text[10];        // capitals, blank-filled: kind 3 fields only
  // The kind of field k (from 0): a large-field first line alone reads as
  // if fields 6-10 were blank.
  struct Kinds {
    const Nasentry* e;
    std::int8_t operator[](std::size_t k) const {
      return e->rec == nullptr || (e->rec->count == 6 && k >= 5) ? std::int8_t{0} : e->rec->kind[k];
    }
  };
  struct Ints {
    const Nasentry* e;
    hxint operator[](std::size_t k) const { return e->rec->value[k]; }
  };
  struct Reals {
    const Nasentry* e;
    double operator[](std::size_t k) const { return std::bit_cast<double>(e->rec->value[k]); }
  };
  Kinds kind{this};
  Ints ival{this};
  Reals rval{this};
  Nasentry() = default;
  Nasentry(const Nasentry& o) : rec(o.rec), count(o.count), line(o.line), name(o.name), first(o.first) {
    std::copy(o.text, o.text + 10, text);
  }
  Nasentry& operator=(const Nasentry& o) {
    rec = o.rec, count = o.count, line = o.line, name = o.name, first = o.first;
    std::copy(o.text, o.text + 10, text);
    return *this;
  }
  bool is(int k, std::int8_t kd) const { return kind[static_cast<std::size_t>(k - 1)] == kd; }
  // Field k's text (k from 1), meaningful for a text field.
  std::string_view str(int k) const { return {text[k - 1].data(), 8}; }
};

// Error codes (0 none); the message of each in nasbulkmsg.
namespace naserr {
inline constexpr hxint noparent = 1, toomany = 2, toolong = 3, emptyparen = 4, badrepl = 5, labelrepl = 6,
                       noprevious = 7, replfield = 8, inctext = 9, badinc = 10, badfield = 11, noauto = 12,
                       largesmall = 14, largeinc = 15, nobulk = 16, noparen = 17, badlabel = 18, replcount = 19,
                       replid = 20, include = 21, scratch = -1, readfail = -2;
}  // namespace naserr

// The files of a deck: the one named, and those its INCLUDE statements
// name, each read from where it is named to its end.
class Nasinput {
 public:
  virtual ~Nasinput() = default;
  // The next line of the file read now: 0, -1 at its end, any other value
  // a failed read (kept as the I/O status).
  virtual int next(std::string& line) = 0;
  // The file an INCLUDE of the one read now names (name as the statement
  // gives it), read from now on: empty when it is, else why not. shown is
  // its name as the messages give it.
  virtual std::string enter(std::string_view name, std::string& shown) = 0;
  // The file read now closed, the one that included it read on.
  virtual void leave() = 0;
};

// Where a line of a deck stands: its file and its line there.
using Nasplace = Rdplace;

// A line of the deck before its "BEGIN BULK" (the executive and case
// control), as read, and its line as the records count them.
struct Nastextline {
  std::string text;
  hxint line = 0;
};

class Nasbulk {
 public:
  // The next line of the input: 0, -1 at its end, any other value a failed
  // read (kept as the I/O status).
  using Source = std::function<int(std::string& line)>;
  // Parses the deck from its start: true when the section was read to
  // "ENDDATA" or to the end of the file, false at the first error (the
  // records before it stay). An INCLUDE is followed where the input
  // follows it (a file of one source includes none). The lines are counted
  // through every file in the order read: a record's line is that count,
  // which place() turns into its file's own.
  [[nodiscard]] bool parse(Nasinput& input);
  [[nodiscard]] bool parse(const Source& source);
  // The file and line of line l as the records and lines() count them.
  Nasplace place(hxint l) const;
  // The most INCLUDE statements one within another.
  static constexpr int includedepth = static_cast<int>(rdincdepth);
  // The records the memory can hold (none: no bound but the ids'), which
  // bounds an "=n" replication before any copy is made.
  void recordlimit(std::size_t n) { maxrecs_ = n; }
  // The words of the copies of an "=n", asked for before any is made once
  // none of them would repeat an id; room returns when they may be made
  // (the reader's ends the run when the work space has not the room).
  using Room = std::function<void(hxint words)>;
  void copyroom(Room room) { room_ = std::move(room); }
  // The bytes a copy takes: its record and its place in the index.
  static constexpr std::size_t copybytes = sizeof(Nasrec) + sizeof(std::int64_t) + sizeof(std::uint32_t);
  // The entries (packed names, as nasname packs them) whose field 2 is
  // their own id, which no two may share: a copy of "=n" that would carry
  // the id of the entry it copies, as every copy of a line without an
  // increment there does, is refused before it is made. So is a copy of a
  // continuation line of one of them, which continues that entry again
  // (the same element a hundred million times over), unless the entry is
  // among lists, those whose continuations run on as a list (plies,
  // stations, grids), which a copy lengthens.
  void uniqueids(std::vector<std::int64_t> names, std::vector<std::int64_t> lists = {}) {
    unique_ = std::move(names);
    lists_ = std::move(lists);
  }
  // The message lines of the recorded error; none when there is none. A
  // file without the section is named by file, when given, with the line
  // it lacks.
  std::vector<std::string> errorlines(std::string_view file = {}) const;
  hxint error() const { return error_; }
  hxint field() const { return field_; }
  hxint lines() const { return lines_.lines(); }
  hxint iostatus() const { return iostat_; }
  // The fixed-field lines of text past column 80, which is not read, and
  // the first of them.
  hxint cutlines() const { return cut_; }
  hxint firstcut() const { return firstcut_; }
  // The files included (0: none).
  std::size_t includes() const { return lines_.includes(); }
  // The lines before "BEGIN BULK", blank ones left out.
  const std::vector<Nastextline>& caselines() const { return caselines_; }

  // Delivery: rewind, then next until it returns -1: 1 the first record of
  // the next entry, 0 the next continuation of the current entry.
  void rewind() {
    nextent_ = 0;
    pending_ = 0;
  }
  int next(Nasentry& e);
  // What next would return, nothing taken.
  int peek() const;
  // The packed name (capitals) of the entry next would deliver, when peek
  // is 1.
  std::int64_t peekname() const;
  // The input line of the record next would deliver (0: none).
  hxint peekline() const;
  // The record next would deliver passed over, and with a first record the
  // continuations of its entry; the continuations still pending passed over.
  void skip();
  void skiprest() { pending_ = 0; }
  hxint count() const { return static_cast<hxint>(recs_.size()); }
  // The records given back.
  void clear();

 private:
  struct Line;  // a line split into its fields
  // A record that may still be continued: its age (the first record of its
  // entry, which orders the open list) and its number.
  struct Open {
    std::uint64_t age;
    std::uint32_t rec;
  };
  // The next line of the input as it stands, counted; then its card: its
  // comment cut off, a fixed-field line ended at column 80, every line
  // filled to 80.
  bool rawline(Nasinput& input, std::string& line, hxint& st);
  void card(std::string& line);
  // An INCLUDE statement (its first line read): the file it names entered,
  // or false after the error.
  bool include(Nasinput& input, std::string& line);
  // The file read now ends (its end, or its ENDDATA): the one that
  // included it read on.
  void leave(Nasinput& input);
  std::string placetext(hxint l) const;
  bool split(const std::string& text, Line& l);
  // A plain fixed-field line split and resolved at once; false when the
  // general rules must do it (nothing recorded then).
  bool plainline(const std::string& text, Line& l);
  bool resolve(Line& l);
  bool store(Line& l);
  bool storeline(const std::string& text, bool replicate);
  // A line split and resolved as storeline would, nothing stored.
  bool prepare(const std::string& text, Line& l);
  // A resolved line stored; a copy of "=n" refused first when it repeats
  // the id of the entry it copies.
  bool keep(Line& l, bool copy);
  bool repeatsid(const Line& l);
  // The record a continuation line continues ({0, 0}: none), found in
  // constant time whatever the length of the entry.
  Open findparent(const Line& l) const;
  void openput(std::int64_t label, std::uint32_t rec, std::uint64_t age);
  // Record rec leaves the open list.
  void opendrop(std::int64_t label, std::uint32_t rec);
  bool fail(hxint code, hxint field = 0) {
    error_ = code;
    field_ = field;
    return false;
  }

  Nasstore recs_;
  // The entries in the order made: the packed name and the first record of
  // each, so that a sweep passes over the entries it does not handle
  // without reading their records.
  Wavector<std::int64_t> entnames_;
  Wavector<std::uint32_t> entfirst_;
  // The records that may still be continued, by their label (blank labels
  // are never looked up), newest last.
  Wahashmap<std::int64_t, Wavector<Open>> open_;
  Open pend_{0, 0};          // the newest open record, not yet in the list
  std::int64_t pendlabel_ = 0;
  bool haspend_ = false;
  void openflush();
  hxint last_ = 0;      // the record last written or completed
  std::uint64_t lastroot_ = 0;  // the first record of its entry
  bool lastlarge_ = false;      // the entry of the last first line is of the large form
  hxint previous_ = 0;  // the last complete record: the reference of "=" and "*"
  std::string prevline_;  // the last line stored, as read
  bool anystored_ = false;
  std::size_t maxrecs_ = static_cast<std::size_t>(-1);
  Room room_;
  std::vector<std::int64_t> unique_, lists_;
  std::string idtext_;  // the message of a repeated id
  bool isrepl_ = false;  // the line just handled was an "=n"
  hxint error_ = 0, field_ = 0, iostat_ = 0;
  hxint cut_ = 0, firstcut_ = 0;
  // The lines of the deck's files, and the files read now.
  Rdlines lines_;
  std::string incltext_;  // the message of an INCLUDE refused
  std::string lastread_;  // the line last read
  std::vector<Nastextline> caselines_;
  std::size_t nextent_ = 0;  // the entry next delivers when nothing is pending
  hxint pending_ = 0;
};

// The base-36 increment of a label (its first 8 characters): false for a
// character that is neither a digit nor a letter.
[[nodiscard]] bool nasinclabel(char label[8], hxint n);

// The first 8 characters of a name, blank-filled, capitals, packed into a
// word (the first in the lowest byte): entry names compare as words.
constexpr std::int64_t nasname(std::string_view n) {
  std::uint64_t w = 0;
  for (int i = 7; i >= 0; --i) {
    char c = static_cast<std::size_t>(i) < n.size() ? n[static_cast<std::size_t>(i)] : ' ';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    w = (w << 8) | static_cast<unsigned char>(c);
  }
  return static_cast<std::int64_t>(w);
}

// The same at compile time: the names of the handlers' entries.
consteval std::int64_t nasw(std::string_view n) { return nasname(n); }

// The class of a field's text (taken up to its first blank): 0 no number,
// 1 an integer, 2 a real.
int nasnumclass(std::string_view text);

}  // namespace hx
