// Operating-system services: the thin layer between the program and libc.
//
// Texts go in with an explicit length (no terminating zero needed) and come
// back into the caller's buffer with a capacity. Failures come back as the
// result (-1, 0 or 1) or as an unchanged buffer; nothing here prints, and
// nothing ends the run except the terminal reader at the end of its input.
// File sizes, positions and times are 64-bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The process arguments, kept at entry for the argument readers.
void setprogargs(int argc, char** argv);
// Large blocks given back to the allocator stay with the process for its
// next requests instead of going back to the system at once (called once,
// at start-up).
void keepfreedblocks();
// The physical memory of the machine in bytes (0 when it cannot be found).
std::int64_t physmembytes();
// Asks the system to back the whole 2 MB pages within [p, p + bytes) with
// huge pages (a hint: nothing happens where it cannot be followed).
void hugepagehint(const void* p, std::size_t bytes);
// Empties v and gives it room for n elements on huge pages where the system
// offers them: a large scratch array then costs a few page faults, not one
// for every 4 KB, and a search that jumps about it misses the page tables
// less.
template <class T>
void hugereserve(std::vector<T>& v, std::size_t n) {
  v.clear();
  v.reserve(n);
  hugepagehint(v.data(), n * sizeof(T));
}
// Number of arguments after the program's name.
hxint progargc();
// True when the standard input is a terminal.
bool stdinterminal();
// The directory of the running program's file, ending in "/" (empty when
// the system does not tell it).
std::string programdir();
// Argument n (0 is the program's name) into buf, blank-filled to len
// characters and cut at len; n outside the arguments gives all blanks.
void progarg(hxint n, char* buf, hxint len);

// Hands the version, date and year texts (with their lengths) to the
// version record through put (the start-up's setversion).
using Versionput = void (*)(const char* version, hxint vlen, const char* date, hxint dlen,
                            const char* year, hxint ylen);
void verstrings(Versionput put);

// Reads a zero-terminated text (an environment value of the window layer)
// as an integer: every character a decimal digit, or a minus sign met before
// any digit (each one flips the sign); an empty text is 0. No value when the
// text is absent or holds anything else.
std::optional<hxint> xenvint(const char* text);
// The same as a real: digits with at most one "." among them, minus signs
// before the first digit (each flips the sign); the digits after the point
// are the fraction. No value for any other character, a second point or a
// minus sign after a digit.
std::optional<double> envreal(const char* text);

// The terminal line of the program without its interface: writes the prompt
// (plen characters, or up to a zero byte) to the standard output without a
// line end, reads a line from the standard input and keeps its first 80
// characters in buf; len is the number kept, typed the length of the line as
// typed. The end of the input ends the run through endofinput; a failed
// read is reported and ends it as an error.
void termreadline(const char* prompt, hxint plen, char* buf, hxint& len, hxint& typed);

// --- Environment and working directory ---

// The value of the environment variable (the first 127 characters of the
// name are used) into buf, at most cap characters; len is the number placed
// and the rest of buf is left as it was. Unset: len 0, buf untouched.
void getenvf(const char* name, hxint namelen, char* buf, hxint cap, hxint& len);
// Changes the working directory to the path (up to linelen characters); ok is 1
// on success, 0 on failure. Either way buf (linelen + 1 bytes at least) receives the
// path and a zero byte, and outlen the path's length.
void chdirf(const char* path, hxint len, hxint& ok, char* buf, hxint& outlen);
// The working directory into buf (linelen bytes, zero-terminated) and its length.
void getcwdf(char* buf, hxint& len);
// dirmark stores the current directory; dirpush notes the current directory
// and changes to the stored one; dirpop changes back. Nothing is stored
// before dirmark, and then dirpush and dirpop leave the directory alone.
void dirmark();
void dirpush();
void dirpop();

// --- Files by descriptor ---

// Opens the named file: access 4 reading, 6 reading and writing, 2 writing
// (both creating it, mode 0666 less the umask, never cutting it). Mode "new"
// fails when the file exists, "old" when it does not (the first three
// letters count). The descriptor, or -1 (errno the reason). Only a regular
// file is read, and a FIFO or a socket is not written (fdkindrefusal): the
// open does not wait for a FIFO's other end.
hxint fdopenname(const char* name, hxint len, hxint access, const char* mode);
// Where a file is read only a regular file will do, and nothing is written
// into a FIFO or a socket (a device is written as it is): 0, or the error of
// the kind of file fd holds (EISDIR a directory, ESPIPE a FIFO or a socket,
// ENODEV a device read).
int fdkindrefusal(int fd, bool reading);
void fdclose(hxint fd);
// Cuts or extends the file to length bytes; 0 on success, -1 on failure.
hxint fdtruncate(hxint fd, hxint length);
// The new position counted from the start, from the current position or
// from the end; -1 on failure.
hxint fdseek(hxint fd, hxint offset);
hxint fdseekrel(hxint fd, hxint offset);
hxint fdseekend(hxint fd, hxint offset);
hxint fdtell(hxint fd);
// The file's size in bytes; -1 on failure.
hxint fdsize(hxint fd);
// Writes the n bytes: 0 when all were written, 1 otherwise.
hxint fdwritetxt(hxint fd, const void* bytes, hxint n);
hxint fdwrite(hxint fd, const void* bytes, hxint n);
// Writes the n bytes and a zero byte: 0 when all n + 1 were written.
hxint fdwritez(hxint fd, const void* bytes, hxint n);
// Reads up to count bytes: the number read, -1 on failure.
hxint fdread(hxint fd, void* buf, hxint count);
// Reads n bytes at offset off into p, again where a signal breaks the read
// off, up to the file's end: got the bytes read; 0, or the error.
hxint preadall(int fd, char* p, std::size_t n, hxint off, std::size_t& got);
// 1 when a file of that name exists, 0 when not or when the test fails.
hxint fileexists(const char* name, hxint len);
inline bool fileexists(std::string_view name) {
  return fileexists(name.data(), static_cast<hxint>(name.size())) == 1;
}
// Where a file written under a name goes: the name with every symbolic link
// followed to the end of its chain, as an open for writing follows it, and
// what is there now. A link to nothing names the file an open would make.
enum class Targetkind {
  none,       // nothing there yet
  regular,    // a regular file
  directory,
  other       // a device, a FIFO or a socket: written in place, never replaced
};
struct Writetarget {
  std::string path;
  Targetkind kind = Targetkind::none;
};
// false, with errno set, when the chain cannot be followed (a loop of
// links, a directory on the way that cannot be searched).
[[nodiscard]] bool writetarget(std::string_view name, Writetarget& target);
// The name of the file on the unit into 128 characters, blank-padded; all
// blanks when no named file is open on it.
void unitfilename(char* buf128, hxint unit);
// Byte order: exchanges the two bytes, reverses the four bytes, in place.
void swap2(void* w);
void swap4(void* w);

// --- Files for the binary surface-file reader ---

// flags 0 opens a regular file for reading (fdopenname's, mode unused);
// other flags and mode go to the system as they are. The descriptor or -1.
hxint sysopen(const char* path, hxint flags, hxint mode);
hxint sysread(hxint fd, void* buf, hxint count);
hxint sysclose(hxint fd);
// A descriptor of sysopen for the length of a scope, closed when it ends.
class Sysfd {
 public:
  explicit Sysfd(const char* path) : fd_(sysopen(path, 0, 0)) {}
  ~Sysfd() {
    if (fd_ >= 0) (void)sysclose(fd_);
  }
  Sysfd(const Sysfd&) = delete;
  Sysfd& operator=(const Sysfd&) = delete;
  hxint fd() const { return fd_; }

 private:
  hxint fd_;
};
// Moves count bytes from src + soff to dst + doff; the regions may overlap.
void bytemove(void* dst, hxint doff, const void* src, hxint soff, hxint count);
void bytemove2(void* dst, hxint doff, const void* src, hxint soff, hxint count);
// The distance from p to q in 8-byte words (negative when q lies below p).
hxint worddist(const void* p, const void* q);

// --- User, host, time, randomness, errors ---

// The login name, or else the name of the real user's password entry, at
// most n characters; the number placed (0 when neither is known).
hxint username(char* buf, hxint n);
// The login name only; the number placed.
hxint loginname(char* buf, hxint n);
// The host name into at most n bytes: its length, 0 on failure.
hxint hostname(char* buf, hxint n);
// The host name with A to Z lowered (at most 63 characters), at most n
// characters; the number placed.
hxint hostnamelc(char* buf, hxint n);
// The local time now (year with its century, month 1..12, day 1..31, hour,
// minute, second); the seconds since 1 January 1970, or 0 when the clock or
// the local time cannot be read (the outputs are then not set).
hxint datetime(hxint& year, hxint& month, hxint& day, hxint& hour, hxint& minute, hxint& second);
// The system's 48-bit generator: seeds it, and its next value in [0, 1).
void cseed(hxint seed);
double crand();
// The text of the current system error into buf: at most n bytes, with its
// zero byte when that fits; then the system error number is cleared.
void errnotext(char* buf, hxint n);
// n blanks, then errnotext.
void syserrtext(char* buf, hxint n);

// --- Window decorations ---

// For each of the four sizes in this order (horizontal offset, vertical
// offset, title height, border width): flag bit 0, 1, 2 or 3 set stores the
// argument; clear returns the stored value, or the value of HXHORIZONTAL,
// HXVERTICAL, HXTITLE or HXBORDER when that is set and reads as a number.
void wingeomenv(hxint& horizontal, hxint& vertical, hxint& title, hxint& border, hxint flags);

}  // namespace hx
