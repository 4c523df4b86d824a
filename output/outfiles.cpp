// The files a writer opens besides the deck: see outfiles.h.
#include "output/outfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/ioerr.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "input/message.h"
#include "output/deckints.h"

namespace hx {

namespace {

// Names, opens, fills and finishes the files a writer makes. One shared pair of names, set by
// setoutname and restored by outfilesreset, gives the side files theirs. An Outfile is opened,
// written through a Deck on its unit, and then closed to put it in place; drop discards it. A
// Libfile offers a temporary file beside the target, which commit renames and the destructor
// otherwise removes. Freerec gathers items into lines for its output.
struct Outnames {
  std::string name = "hexmkro";
  std::string base = "hexmkro";
};
Outnames outnames;

// The report of a file that could not be made, with the system's text of
// its status (the messages before it may have changed errno).
void openreport(hxint unit, hxint status, std::string_view name) {
  if (status > 0) errno = static_cast<int>(status);
  ioerrwritefile(unit, status, name, true);
}

void cannotcreate(hxint unit, hxint status, const std::string& name) {
  putmsgtext(" error - cannot create output file " + name);
  openreport(unit, status, name);
}

// The bytes of v, lowest first, whatever the host's order.
template <class T>
void littleend(T v, unsigned char* out) {
  // The shifts work on the value, not on its layout in memory, which is what frees the result from
  // the host's order: 1.0f is 0x3f800000 and comes out as 00 00 80 3f.
  auto u = std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(v);
  for (std::size_t k = 0; k < sizeof(T); ++k) {
    out[k] = static_cast<unsigned char>(u & 0xffu);
    u >>= 8;
  }
}

}  // namespace

void setoutname(std::string_view name, std::string_view base) {
  outnames.name.assign(name);
  outnames.base.assign(base);
}

const std::string& outname() { return outnames.name; }
const std::string& outbase() { return outnames.base; }

std::string sidename(std::string_view suffix) {
  std::string s = outnames.name;
  s.append(suffix);
  return s;
}

std::string fixedname(std::string_view name) {
  // Keeps the folder of the output name, slash included: with runs/a and the name b the result is
  // runs/b. Without a slash it is the name alone.
  const std::size_t slash = outnames.name.rfind('/');
  std::string s = slash == std::string::npos ? std::string() : outnames.name.substr(0, slash + 1);
  s.append(name);
  return s;
}

// A file not closed by now is given up, not completed.
Outfile::~Outfile() { drop(); }

template <class T>
void Outfile::littleitem(T v) {
  unsigned char b[sizeof(T)];
  littleend(v, b);
  bytes(b, sizeof(T));
}

void Outfile::opened(std::string_view name, Outsaid said) {
  name_.assign(name);
  deck_ = std::make_unique<Deck>(file_.unit());
  if (said == Outsaid::said) putmsgtext(" output file name is " + name_);
}

void Outfile::open(std::string_view name, Outsaid said) {
  if (!tryopen(name, said)) cannotcreate(0, file_.status(), std::string(name));
}

bool Outfile::tryopen(std::string_view name, Outsaid said) {
  // An earlier file still open on this object is discarded, so close must be called before it is
  // used for another.
  drop();
  Fopen how;
  how.status = Fstatus::unknown;
  how.action = Faction::write;
  how.atomic = true;
  how.counted = true;
  if (!file_.open(name, how)) return false;
  opened(name, said);
  return true;
}

void Outfile::open(std::string_view name, std::string_view first, std::string_view failed) {
  drop();
  Fopen how;
  how.status = Fstatus::unknown;
  how.action = Faction::write;
  how.atomic = true;
  how.counted = true;
  // The result is kept so that the first message appears whether or not the open worked, and ahead
  // of the failure text.
  const bool made = file_.open(name, how);
  if (!first.empty()) putmsgtext(first);
  if (!made) {
    putmsgtext(failed);
    openreport(0, file_.status(), name);
  }
  opened(name, Outsaid::quiet);
}

// Takes the first free name of the range. A fresh open fails with EEXIST on a taken name, so
// testing and claiming are one step: if 1 and 2 exist, 3 is taken. Another error is reported at
// once, and false means that no name was free or the range was empty.
bool Outfile::opennumbered(const std::function<std::string(hxint)>& namer, hxint first, hxint last,
                           Outsaid said) {
  drop();
  for (hxint n = first; n <= last; ++n) {
    const std::string name = namer(n);
    Fopen hold;
    hold.status = Fstatus::fresh;
    hold.action = Faction::write;
    if (!file_.open(name, hold)) {
      if (file_.status() == EEXIST) continue;
      cannotcreate(0, file_.status(), name);
    }
    // From here on drop and a failed close know that there is an empty file to remove.
    holder_ = true;
    name_ = name;
    // The empty file holds the name; the data goes beside it and takes its
    // place when complete.
    if (const hxint st = file_.close(); st != 0) cannotcreate(0, st, name);
    Fopen how;
    how.status = Fstatus::unknown;
    how.action = Faction::write;
    how.atomic = true;
    how.counted = true;
    if (!file_.open(name, how)) cannotcreate(0, file_.status(), name);
    opened(name, said);
    return true;
  }
  return false;
}

void Outfile::bytes(const void* data, std::size_t n) {
  if (n > 0) deck_->text(std::string_view(static_cast<const char*>(data), n));
}

void Outfile::int4(std::int32_t v) { littleitem(v); }
void Outfile::real4(float v) { littleitem(v); }
void Outfile::int8(std::int64_t v) { littleitem(v); }
void Outfile::real8(double v) { littleitem(v); }

// Writes the length, the data and the length again, so 12 bytes of data take 20 in the file and an
// empty record takes 8. The length is a signed 4-byte number, hence the limit of 2147483647 bytes.
void Outfile::record(const void* data, std::size_t n) {
  if (n > 0x7fffffffu) {
    putmsgtext(" error - a record of " + std::to_string(n) + " bytes is longer than its 4-byte length can say");
    ioerrwrite(unit(), EFBIG, true);
  }
  const auto len = static_cast<std::int32_t>(n);
  int4(len);
  bytes(data, n);
  int4(len);
}

void Outfile::patch(std::size_t offset, const void* data, std::size_t n) {
  // Both buffers are emptied first, so that the bytes to be replaced are in the file already.
  // pwrite leaves the file position alone, and later output continues where it was.
  deck_->flush();
  if (const hxint st = unitflush(unit()); st != 0) ioerrwrite(unit(), st, true);
  const int fd = unitfd(unit());
  const ssize_t put = ::pwrite(fd, data, n, static_cast<off_t>(offset));
  // A short write sets no errno, so it is reported as EIO.
  if (put != static_cast<ssize_t>(n)) ioerrwrite(unit(), put < 0 ? errno : EIO, true);
}

void Outfile::close() {
  // A second close, or one without an open file, does nothing.
  if (deck_ == nullptr) return;
  // A number of the writer's refused for its field: the deck is refused,
  // and the files made beside it go with it.
  if (deckintrefused()) return drop();
  deck_->flush();
  deck_.reset();
  const hxint u = file_.unit();
  hxint st = unitflush(u);
  if (st != 0) ioerrwrite(u, st, true);
  st = file_.close();
  if (st != 0) {
    if (holder_) (void)std::remove(name_.c_str());
    holder_ = false;
    putmsgtext(" error - output file " + name_ + " was not written");
    ioerrwritefile(u, st, name_, true);
  }
  // The name now belongs to the finished file; were the flag left set, the drop in the destructor
  // would delete it.
  holder_ = false;
}

void Outfile::drop() {
  deck_.reset();
  (void)file_.close(true);
  // The empty file made to hold a numbered name goes with the file.
  if (holder_) (void)std::remove(name_.c_str());
  holder_ = false;
}

Libfile::Libfile(std::string_view name) : name_(name) {
  // The file goes where an open for writing would put it: at the end of
  // its name's links. A device, a FIFO, a socket or a folder of that name
  // is never replaced by the library's file.
  Writetarget where;
  if (!writetarget(name, where)) cannotcreate(0, errno, name_);
  if (where.kind == Targetkind::directory || where.kind == Targetkind::other) {
    errno = where.kind == Targetkind::directory ? EISDIR : EEXIST;
    cannotcreate(0, errno, name_);
  }
  target_ = where.path;
  // Placed beside the resolved target so that the rename in commit stays within one folder.
  std::string templ = besidetemplate(target_, ".hxpart.XXXXXX");
  // mkostemp writes the chosen name over the X's and needs a writable, null-terminated copy.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  const int fd = ::mkostemp(buf.data(), O_CLOEXEC);
  if (fd < 0) cannotcreate(0, errno, name_);
  // The mask can be read only by setting it, so it is put back at once. mkostemp makes the file
  // private to its owner; a mask of 022 turns that into the usual 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  (void)::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  temp_ = buf.data();
}

Libfile::~Libfile() {
  if (!temp_.empty()) (void)std::remove(temp_.c_str());
}

void Libfile::commit() {
  if (temp_.empty()) return;
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
    // Saved first, because remove may change errno.
    const int err = errno;
    (void)std::remove(temp_.c_str());
    temp_.clear();
    putmsgtext(" error - output file " + name_ + " was not written");
    ioerrwritefile(0, err, name_, true);
  }
  // With the name cleared, the destructor leaves the renamed file alone and a second commit does
  // nothing.
  temp_.clear();
  countwritten();
}

std::string freereal(double v) {
  constexpr int w = 24, d = 15;
  const double a = std::fabs(v);
  if (v == 0.0) return fmtf(0.0, w - 5, d - 1) + "     ";
  // Fixed point serves from 0.1 to below 1e15, with half a unit of the last digit allowed for
  // rounding. e counts the digits before the point: 123.456 gives e = 3 and so 12 decimals, and
  // five blanks fill the 24 columns.
  if (std::isfinite(a) && a >= 0.1 - 0.05 * std::pow(10.0, -d) && a < std::pow(10.0, d) - 0.5) {
    int e = 0;
    while (e < d && a >= std::pow(10.0, e) - 0.5 * std::pow(10.0, e - d)) ++e;
    return fmtf(v, w - 5, d - e) + "     ";
  }
  if (!std::isfinite(v)) return fmte(v, w, d);
  // One digit before the point, fifteen after, a three-digit exponent.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", d, v);
  // The exponent is rewritten with three digits, E-05 becoming E-005, and the text is then padded
  // on the left to 24 columns.
  char* e = std::strchr(buf, 'E');
  const int exp10 = std::atoi(e + 1);
  std::snprintf(e, sizeof buf - static_cast<std::size_t>(e - buf), "E%c%03d", exp10 < 0 ? '-' : '+', std::abs(exp10));
  std::string s(buf);
  return s.size() >= static_cast<std::size_t>(w) ? s : std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

void Freerec::item(std::string_view text) {
  // A full line goes out only when another item arrives, so end has no empty line to write: seven
  // items at three a line give 3, 3 and 1. With perline_ at 0 all items share one line.
  if (perline_ > 0 && items_ > 0 && items_ % perline_ == 0) {
    out_.line(line_);
    line_.clear();
  }
  if (line_.empty()) line_.push_back(' ');
  line_.append(text);
  ++items_;
}

Freerec& Freerec::operator<<(hxint v) {
  item(fmti(v, 22));
  return *this;
}

Freerec& Freerec::operator<<(double v) {
  item(freereal(v));
  return *this;
}

Freerec& Freerec::operator<<(std::string_view v) {
  item(v);
  return *this;
}

void Freerec::end() {
  if (items_ > 0) out_.line(line_);
  line_.clear();
  items_ = 0;
}

void outfilesreset() { outnames = Outnames{}; }

}  // namespace hx
