// The files a writer opens besides the deck: their names, made from the
// output name of the write under way (a side file is the whole output name
// and a suffix, a fixed name stands in the output file's folder, a numbered
// name is taken by an exclusive create), and the files themselves, each
// written under a temporary name beside its own and renamed into place only
// when it is complete. Every open, write, flush and close is checked: a
// failure is reported through the write-error report and ends the run, and
// a file not finished (an early return, an error end) is removed.
//
// Text records, raw bytes, unformatted records (a 4-byte little-endian
// length before and after the bytes) and free-format records go through
// one buffer (the Deck of core/), so a writer formats its fields straight
// into memory as it does for the deck.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/deck.h"
#include "core/types.h"
#include "core/unitpool.h"

namespace hx {

// The output name of the write under way: the name the deck has, or would
// have for a code whose writer opens only files of its own ("o=", default
// "hexmkro", with "." and the count in four digits from the second file of
// a run on), and the "o=" name itself (base). Set by the phase loop before
// the dispatcher runs.
void setoutname(std::string_view name, std::string_view base);
const std::string& outname();
const std::string& outbase();
// The whole output name and a suffix: never a name cut inside a folder.
std::string sidename(std::string_view suffix);
// A fixed name ("faceti") in the folder of the output name.
std::string fixedname(std::string_view name);

// Whether the name is said when the file is opened.
enum class Outsaid { said, quiet };

class Outfile {
 public:
  Outfile() = default;
  // A file still open here was not finished: it is removed.
  ~Outfile();
  Outfile(const Outfile&) = delete;
  Outfile& operator=(const Outfile&) = delete;

  // Opens name for writing, under a temporary name beside it, and says
  // " output file name is NAME" unless quiet. A file that cannot be made
  // is reported (" error - cannot create output file" and the write-error
  // report) and the run ends.
  void open(std::string_view name, Outsaid said = Outsaid::said);
  // The same open for a writer that reports a failure in its own terms:
  // false, nothing said, the system's status in openstatus().
  [[nodiscard]] bool tryopen(std::string_view name, Outsaid said = Outsaid::said);
  hxint openstatus() const { return file_.status(); }
  // The same, said quietly, with the writer's own texts: first (said
  // whether or not the file is made; none when empty) and, when it cannot be made, failed
  // in place of the usual text, before the write-error report that ends
  // the run.
  void open(std::string_view name, std::string_view first, std::string_view failed);
  // The first name of namer(n), n = first ... last, that no file has,
  // taken by an exclusive create (an empty file holds the name while the
  // file is written beside it): only a name that exists moves on to the
  // next; any other failure is reported once and ends the run. False when
  // every name is taken (nothing is opened).
  [[nodiscard]] bool opennumbered(const std::function<std::string(hxint)>& namer, hxint first, hxint last,
                                  Outsaid said = Outsaid::said);

  // The buffer of the file's bytes, for text formatted in place.
  Deck& deck() { return *deck_; }
  void line(std::string_view text) { deck_->line(text); }
  void text(std::string_view text) { deck_->text(text); }
  void bytes(const void* data, std::size_t n);
  // Little-endian items of 4 and 8 bytes.
  void int4(std::int32_t v);
  void real4(float v);
  void int8(std::int64_t v);
  void real8(double v);
  // One unformatted record: its length in 4 bytes, the bytes, the length.
  void record(const void* data, std::size_t n);
  // n bytes at byte offset of what is written so far, in place of those
  // there (a count known only at the end).
  void patch(std::size_t offset, const void* data, std::size_t n);
  // Bytes put so far.
  std::size_t size() const { return deck_ != nullptr ? deck_->bytes() : 0; }

  // The file complete: written out, closed and renamed into place; a
  // failure is reported and ends the run. Where a number of the deck being
  // written did not fit its field (deckint), the file is dropped instead.
  void close();
  // The file dropped: closed and removed (with the name it held).
  void drop();
  bool isopen() const { return deck_ != nullptr; }
  const std::string& name() const { return name_; }
  hxint unit() const { return file_.unit(); }

 private:
  void opened(std::string_view name, Outsaid said);
  template <class T>
  void littleitem(T v);
  Poolfile file_;
  std::unique_ptr<Deck> deck_;
  std::string name_;
  bool holder_ = false;  // an empty file made to hold a numbered name
};

// A file that a library writes by name itself (Silo, ExodusII): a temporary
// name beside the real one (at the end of its name's links) for the library
// to write, renamed into place by commit, removed when it is not committed.
// A name that holds a device, a FIFO, a socket or a folder is refused (the
// library's file would take its place): reported, and the run ends.
class Libfile {
 public:
  // The temporary file is made empty (a failure is reported and ends the
  // run); the library may replace it.
  explicit Libfile(std::string_view name);
  ~Libfile();
  Libfile(const Libfile&) = delete;
  Libfile& operator=(const Libfile&) = delete;
  // The name the library writes.
  const std::string& path() const { return temp_; }
  const std::string& name() const { return name_; }
  // The file complete: renamed into place; a failure is reported and ends
  // the run.
  void commit();

 private:
  std::string name_;
  std::string target_;  // the file at the end of the name's links
  std::string temp_;
};

// The items of free-format records: one blank, then the items run
// together, an integer right-justified in 22 columns, a real as 1PG24.15E3
// writes it, a text as it stands. A long record is broken after a fixed
// count of items a line.
class Freerec {
 public:
  // perline: the most items on one line (0 for no break).
  explicit Freerec(Outfile& out, std::size_t perline = 0) : out_(out), perline_(perline) {}
  ~Freerec() = default;
  Freerec(const Freerec&) = delete;
  Freerec& operator=(const Freerec&) = delete;
  Freerec& operator<<(hxint v);
  Freerec& operator<<(int v) { return *this << static_cast<hxint>(v); }
  Freerec& operator<<(double v);
  Freerec& operator<<(std::string_view v);
  // Ends the record (nothing for a record of no item).
  void end();

 private:
  void item(std::string_view text);
  Outfile& out_;
  std::size_t perline_;
  std::size_t items_ = 0;
  std::string line_;
};
// A real as the free-format records write it (1PG24.15E3).
std::string freereal(double v);

// The per-run reset of the output name (registered at start-up by
// output/hooks).
void outfilesreset();

}  // namespace hx
