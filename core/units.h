// The file layer: files addressed by unit numbers.
//
// Units 1..999 exist. Unit 5 is the terminal input and unit 6 the terminal
// output, connected from the start. A file is opened on a unit by name or as
// a scratch file; its records are text lines (formatted sequential), binary
// records (unformatted sequential) or fixed-length records addressed by
// number (direct access). Every operation returns a status, 0 for success;
// callers test it and hand failures to the I/O error reports.
//
// The layer keeps raw descriptors with buffers of its own, so that the end
// of a run started by a signal can still write out and close what is open
// (unitsignalclose), using only calls that are safe inside a signal handler.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr hxint termin = 5;
inline constexpr hxint termout = 6;
inline constexpr hxint unitmax = 999;

// Fixed units of the run's own files.
inline constexpr hxint journalunit = 44;  // the journal (a replayable command file)
inline constexpr hxint histunit = 22;     // the history file
inline constexpr hxint infileunit = 12;   // the input file named by "i="
inline constexpr hxint deckunit = 13;     // the output deck being written

// Status codes besides the system's error numbers (which are positive).
inline constexpr hxint iostat_eof = -1;        // end of file on a read
inline constexpr hxint iostat_badunit = 9001;  // unit number outside 1..999
inline constexpr hxint iostat_notopen = 9002;  // no file open on the unit
inline constexpr hxint iostat_isopen = 9003;   // a file is already open on the unit
inline constexpr hxint iostat_badop = 9004;    // operation does not suit the file's kind
inline constexpr hxint iostat_short = 9005;    // record shorter than asked for

enum class Fstatus {
  old,      // must exist
  fresh,    // must not exist
  unknown,  // opened if it exists, created if not (not cut)
  replace,  // created, or cut to zero length
  scratch   // a nameless file that vanishes when closed or when the process ends
};
enum class Faccess { sequential, direct };
enum class Fform { formatted, unformatted };
enum class Faction { read, write, readwrite };

struct Fopen {
  Fstatus status = Fstatus::unknown;
  Faccess access = Faccess::sequential;
  Fform form = Fform::formatted;
  Faction action = Faction::readwrite;
  hxint recl = 0;       // record length in bytes (direct access)
  bool append = false;  // sequential writes go to the end of an existing file
  // Written under a temporary name beside the real one and renamed into
  // place by unitclose(unit, false); any other end of the file deletes it,
  // so a failed run never leaves a half-written file under the real name.
  // A symbolic link is followed: the file is made beside the link's final
  // target and renamed over it, and the link stays. A name that holds a
  // device is opened in place for writing, as an ordinary open would, and
  // never replaced or deleted; a FIFO or a socket is refused (ESPIPE), and a
  // directory (EISDIR), which no file can take the place of.
  bool atomic = false;
  // An output file of the run (a deck, a file a writer makes beside it): it
  // counts among the files written when its close brings it to its name.
  bool counted = false;
  // The open refuses a symbolic link in the name's last place (the link and
  // its target stay untouched): for the run's own files at fixed names.
  bool nofollow = false;
  // Every record is written out when it is written, not kept in the buffer:
  // what the journal holds is on disk at once.
  bool writethrough = false;
  // A FIFO that has no reader is refused with ENXIO (the journal's own
  // message), not with ESPIPE as every other FIFO.
  bool nowait = false;
};

// What is known about a unit.
struct Unitinfo {
  bool exists = false;  // the unit number is valid
  bool opened = false;  // a file is open on it
  std::string name;     // the file's name (a scratch file's temporary name)
  std::string access;   // "SEQUENTIAL" or "DIRECT"
  std::string form;     // "FORMATTED" or "UNFORMATTED"
  hxint recl = 0;       // record length in bytes (direct access), else 0
  hxint nextrec = 0;    // number of the record after the last one read or written
};

// Opens a file on unit: 0, or the error. A file read must be a regular one
// (a directory, a FIFO, a socket or a device is refused: EISDIR, ESPIPE,
// ENODEV) that no unit of the run is writing (EBUSY: the journal read
// through a link would grow with every line read), and no FIFO or socket
// is written, so that no open waits for a FIFO's other end.
[[nodiscard]] hxint unitopen(hxint unit, std::string_view name, const Fopen& how);
// The mkstemp template of a file made beside path: in path's directory,
// path's own name and then suffix (ending in "XXXXXX"), the name cut so
// that the whole stays within the longest name the directory takes.
std::string besidetemplate(std::string_view path, std::string_view suffix);
// False when a name of path, or path as a whole, is longer than its file
// system takes: no file can be made under it.
bool namefits(std::string_view path);
// Closes the unit; with remove the file is deleted (an atomic file is then
// dropped instead of renamed into place; one opened in place is only
// closed, what it holds buffered dropped). Closing a unit with no file is 0.
[[nodiscard]] hxint unitclose(hxint unit, bool remove = false);

// Text records. A read fills text without its line end; iostat_eof at the end.
[[nodiscard]] hxint unitwriteline(hxint unit, std::string_view text);
// A line to the terminal output (unit 6). Nothing is reported when it
// cannot be written: there is nowhere left to report it.
inline void termline(std::string_view text) { (void)unitwriteline(termout, text); }
[[nodiscard]] hxint unitreadline(hxint unit, std::string& text);
// What a bounded read dropped of a longer record.
struct Linerest {
  std::size_t dropped = 0;  // characters after the first keep
  bool text = false;        // some of them were not blanks, tabs or carriage returns
};
// A text record of which only the first keep characters are kept; the rest
// is read and dropped, so that a record without a line end cannot fill the
// memory. A record of more than recordmax characters (a device that never
// ends its line, say) is a read error, EMSGSIZE.
inline constexpr std::size_t recordmax = std::size_t{1} << 20;
[[nodiscard]] hxint unitreadline(hxint unit, std::string& text, std::size_t keep, Linerest& rest);
// Writes text with no line end (a prompt on the terminal).
[[nodiscard]] hxint unitwritetext(hxint unit, std::string_view text);

// Unformatted sequential records, each framed by its length in bytes (4
// bytes, unsigned, little-endian) before and after it, so that a record
// holds at most binrecmax bytes; a read of a longer record keeps the first
// maxbytes, got is the record's full length.
inline constexpr hxint binrecmax = 0xffffffffLL;
[[nodiscard]] hxint unitwritebin(hxint unit, const void* data, hxint nbytes);
[[nodiscard]] hxint unitreadbin(hxint unit, void* data, hxint maxbytes, hxint& got);

// Direct-access records, numbered from 1; nbytes at most the record length
// (a shorter write leaves the rest of the record zero).
[[nodiscard]] hxint unitwriterec(hxint unit, hxint recno, const void* data, hxint nbytes);
[[nodiscard]] hxint unitreadrec(hxint unit, hxint recno, void* data, hxint nbytes);
// n whole records from record recno on, in one call: the same file as n
// calls of one record each.
[[nodiscard]] hxint unitwriterecs(hxint unit, hxint recno, const void* data, hxint n);
// The same for records whose first headbytes bytes lie at head and the
// rest at data (n records in all).
[[nodiscard]] hxint unitwriterecs(hxint unit, hxint recno, const void* head, hxint headbytes, const void* data,
                                  hxint n);
[[nodiscard]] hxint unitreadrecs(hxint unit, hxint recno, void* data, hxint n);
// The same writes made by a thread of the file layer while the caller goes
// on: the bytes must stay as they are until the write is over
// (unitwritewait, or unitwriteawait of its ticket). The writes queue and
// are made one after the other in the order they were started; a start
// returns at once, or with the status of an earlier one that failed
// (nothing is started then). A close of the unit waits for its writes.
[[nodiscard]] hxint unitwriterecsstart(hxint unit, hxint recno, const void* data, hxint n);
[[nodiscard]] hxint unitwriterecsstart(hxint unit, hxint recno, const void* head, hxint headbytes,
                                       const void* data, hxint n, hxint& ticket);
// Waits until the write of ticket, and every one started before it, is
// over (made or failed: a failure is heard of from the next start or wait).
void unitwriteawait(hxint ticket);
// Waits until no write started by unitwriterecsstart is waiting or under
// way; the status of the first that failed and its unit, or 0 and the unit
// of the last one started (0 for none). Any thread may wait.
hxint unitwritewait(hxint& unit);
// nbytes from byte offset on of a direct-access file, leaving the unit's
// state alone: threads may read at once.
[[nodiscard]] hxint unitpread(hxint unit, hxint offset, void* data, hxint nbytes);

[[nodiscard]] hxint unitrewind(hxint unit);
// Ends a sequential file where it stands (after a rewind: empties it), so
// that what an earlier use wrote past the records written next is gone.
[[nodiscard]] hxint unitendfile(hxint unit);
[[nodiscard]] hxint unitflush(hxint unit);
// The status of the first write on the unit that failed since it was
// opened, also of writes whose caller ignored it; 0 when none failed.
hxint unitwritefailure(hxint unit);

// A unit open for the length of a scope: closed (the file kept) when the
// scope ends, on every path; status() the status of the open.
class Unitscope {
 public:
  Unitscope(hxint unit, std::string_view name, const Fopen& how)
      : unit_(unit), status_(unitopen(unit, name, how)) {}
  ~Unitscope() {
    if (status_ == 0) (void)unitclose(unit_);
  }
  Unitscope(const Unitscope&) = delete;
  Unitscope& operator=(const Unitscope&) = delete;
  hxint status() const { return status_; }
  hxint unit() const { return unit_; }

 private:
  hxint unit_;
  hxint status_;
};

Unitinfo unitinquire(hxint unit);
bool unitisopen(hxint unit);
// The descriptor of a unit's file (-1 when none), and whether its read
// buffer already holds bytes read ahead (a read then needs no wait).
int unitfd(hxint unit);
bool unitreadahead(hxint unit);
// The unit that has the regular file reached by name (its links followed)
// open, the terminal units too; 0 when none has, or when name reaches no
// regular file. A scratch file, which has no name, is never found.
hxint unitholding(std::string_view name);

// Closes every unit at the end of the program: buffers written, scratch
// files gone, atomic files dropped unless they were closed normally.
void unitcloseall();
// The same, from a signal handler: only write, close and unlink.
void unitsignalclose();
// From a signal handler: writes out what the unit holds buffered, then the
// n characters of text and a line end, with write(2) only. Does nothing
// when the unit holds no text file open for writing.
void unitsignalwriteline(hxint unit, const char* text, std::size_t n);

}  // namespace hx
