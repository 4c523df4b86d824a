// The file layer: see units.h.
#include "core/units.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <deque>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/runmode.h"

namespace hx {

namespace {

constexpr std::size_t bufsize = 1 << 16;

struct Unit {
  int fd = -1;
  bool connected = false;  // a file (or the terminal) is open on the unit
  bool scratch = false;
  bool terminal = false;
  bool atomic = false;
  bool inplace = false;  // asked for as atomic, opened in place (a device, a FIFO, a socket)
  bool replacing = false;  // atomic, and its name held a regular file at the open
  bool writable = false;
  bool readable = false;
  bool flusheach = false;  // each record written out at once
  bool counted = false;    // an output file: counted when it reaches its name
  hxint writefailure = 0;  // the first failed write since the open
  Faccess access = Faccess::sequential;
  Fform form = Fform::formatted;
  hxint recl = 0;
  hxint nextrec = 1;
  std::string name;     // name given (scratch: the temporary name it had)
  std::string tmpname;  // atomic files: where the data is written until the close
  std::string dest;     // atomic files: the name the complete file takes
  // Sequential buffering: either writing (wbuf holds unwritten bytes) or
  // reading (rbuf[rpos..rend) holds bytes read ahead), never both.
  std::unique_ptr<char[]> wbuf;
  std::size_t wlen = 0;
  std::unique_ptr<char[]> rbuf;
  std::size_t rpos = 0;
  std::size_t rend = 0;
  bool eof = false;
  off_t written = 0;  // bytes written out by sequential writes
  off_t synced = 0;   // of those, the bytes whose write-back has been asked for
  off_t room = 0;     // the file's blocks set aside up to here (roomfor)
  bool noroom = false;  // the system would not set them aside
};

Unit units[unitmax + 1];
bool terminals_ready = false;

void initterminals() {
  if (terminals_ready) return;
  terminals_ready = true;
  Unit& in = units[termin];
  in.fd = 0;
  in.connected = in.terminal = in.readable = true;
  Unit& out = units[termout];
  out.fd = 1;
  out.connected = out.terminal = out.writable = true;
}

Unit* getunit(hxint unit, hxint& status) {
  initterminals();
  if (unit < 1 || unit > unitmax) {
    status = iostat_badunit;
    return nullptr;
  }
  Unit& u = units[unit];
  if (!u.connected) {
    status = iostat_notopen;
    return nullptr;
  }
  status = 0;
  return &u;
}

// Writes all n bytes, retrying after interrupted or short writes.
hxint writeall(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return 0;
}

// Writes the pieces out whole from byte off on, retrying after interrupted
// or short writes (the pieces are changed as they go).
hxint pwritevall(int fd, iovec* v, int n, off_t off) {
  while (n > 0) {
    const ssize_t k = ::pwritev(fd, v, std::min(n, IOV_MAX), off);
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    off += k;
    auto left = static_cast<std::size_t>(k);
    for (; n > 0 && left >= v->iov_len; --n, ++v) left -= v->iov_len;
    if (n > 0) {
      v->iov_base = static_cast<char*>(v->iov_base) + left;
      v->iov_len -= left;
    }
  }
  return 0;
}

hxint pwriteall(int fd, const char* p, std::size_t n, off_t off) {
  iovec v{const_cast<char*>(p), n};
  return pwritevall(fd, &v, 1, off);
}


hxint failed(Unit& u, hxint st) {
  if (st != 0 && u.writefailure == 0) u.writefailure = st;
  return st;
}

// The signals that may end the run stay blocked while a buffer is written
// out and emptied: the end of a run started by a signal writes out what is
// still buffered, and must never find bytes there that were written already.
// Faults raised by the running instruction cannot wait and are left alone.
class Nosignals {
 public:
  Nosignals() { ::pthread_sigmask(SIG_BLOCK, &set(), &old_); }
  ~Nosignals() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  Nosignals(const Nosignals&) = delete;
  Nosignals& operator=(const Nosignals&) = delete;

 private:
  static const sigset_t& set() {
    static const sigset_t s = [] {
      sigset_t m;
      sigfillset(&m);
      for (int f : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS}) sigdelset(&m, f);
      return m;
    }();
    return s;
  }
  sigset_t old_;
};

// The state of a thread that serves it for the life of the process: both
// made at the first call and kept as long as the process (never destroyed,
// so that the end of the program need not stop the thread), published in
// pub for those that only look whether it exists. serve(state) runs on the
// thread, which takes no signal that ends the run: the handler runs on a
// thread that may stop.
template <class S, class Serve>
S& lifelongworker(std::atomic<S*>& pub, Serve serve) {
  auto* b = new S;
  {
    const Nosignals quiet;
    std::thread([b, serve] { serve(*b); }).detach();
  }
  pub.store(b);
  return *b;
}

// The writes made away from their callers, in the order they were started,
// by a thread that waits for the next one. A write is one or two pieces of
// bytes, one after the other from byte off on; writes that follow each other
// in the same file are made in one call when several wait (a few large
// writes into the system's cache cost less than many small ones).
struct Bgjob {
  hxint unit = 0, ticket = 0;
  int fd = -1;
  off_t off = 0;
  iovec piece[2] = {};
  int pieces = 0;
  std::size_t bytes() const { return piece[0].iov_len + piece[1].iov_len; }
};
struct Bgwrite {
  std::mutex mu;
  std::condition_variable work;  // the thread waits for a write
  std::condition_variable over;  // callers wait for writes to end
  std::deque<Bgjob> queue;       // the front ones are under way while busy
  bool busy = false;
  hxint started = 0, ended = 0;  // tickets: the last started, the last over
  // The unit of the first write that failed, and its status; while none
  // failed, the unit of the last write started and 0.
  hxint unit = 0, status = 0;
};
std::atomic<Bgwrite*> bgwriter{nullptr};

Bgwrite& bgwrite() {
  static Bgwrite& w = lifelongworker(bgwriter, [](Bgwrite& b) {
    // Writes joined into one call at most: a few, so that the first of them
    // is over (and its bytes free) soon.
    constexpr std::size_t most = 4;
    std::unique_lock<std::mutex> lock(b.mu);
    for (;;) {
      b.work.wait(lock, [&b] { return !b.queue.empty(); });
      b.busy = true;
      iovec v[2 * most];
      int nv = 0;
      std::size_t joined = 0;
      const Bgjob& first = b.queue.front();
      off_t end = first.off;
      for (; joined < std::min(most, b.queue.size()); ++joined) {
        const Bgjob& j = b.queue[joined];
        if (j.fd != first.fd || j.off != end) break;
        for (int q = 0; q < j.pieces; ++q) v[nv++] = j.piece[q];
        end += static_cast<off_t>(j.bytes());
      }
      const int fd = first.fd;
      const off_t off = first.off;
      const hxint unit = first.unit, ticket = b.queue[joined - 1].ticket;
      lock.unlock();
      const hxint st = pwritevall(fd, v, nv, off);
      lock.lock();
      if (st != 0 && b.status == 0) {
        b.status = st;
        b.unit = unit;
      }
      b.queue.erase(b.queue.begin(), b.queue.begin() + static_cast<std::ptrdiff_t>(joined));
      b.ended = ticket;
      b.busy = !b.queue.empty();
      b.over.notify_all();
    }
  });
  return w;
}

// Closes a descriptor whose last close frees a large file (a scratch file,
// or a deck's earlier version that the new one replaced): the system frees
// its pages within the close, some tens of milliseconds for a hundred
// megabytes, so with more than one processor a thread of its own closes it
// while the run goes on; the end of the process still waits for that
// thread. Smaller files, or one processor, close at once.
void closefreeing(int fd) {
  constexpr off_t large = off_t{8} << 20;
  struct stat st {};
  if (workthreads() > 1 && ::fstat(fd, &st) == 0 && static_cast<off_t>(st.st_blocks) * 512 >= large) {
    const Nosignals quiet;
    try {
      std::thread([fd] { ::close(fd); }).detach();
      return;
    } catch (const std::system_error&) {
      // No thread to be had: closed here.
    }
  }
  ::close(fd);
}

// The write-back of a deck that replaces an earlier version, started while
// the deck is still being written. The rename that puts such a file in its
// place makes the system start writing every page of it still dirty
// (tens of milliseconds for a hundred megabytes, within the rename); a
// thread of its own starts the write-back of each few megabytes written
// instead, while the deck goes on, so the rename finds little left. Each
// request holds its own descriptor of the file (closed by the thread), so
// that the unit closes without waiting; the requests of a unit that closes
// are dropped (the rename starts what is left, a dropped file needs none).
struct Syncreq {
  hxint unit = 0;
  int fd = -1;
  off_t off = 0, bytes = 0;
  bool dropped = false;
};
struct Bgsync {
  std::mutex mu;
  std::condition_variable cv;
  std::deque<Syncreq> queue;  // the front one may be under way
};
constexpr off_t syncbytes = off_t{8} << 20;
std::atomic<Bgsync*> bgsyncer{nullptr};

Bgsync& bgsync() {
  static Bgsync& w = lifelongworker(bgsyncer, [](Bgsync& b) {
    std::unique_lock<std::mutex> lock(b.mu);
    for (;;) {
      b.cv.wait(lock, [&b] { return !b.queue.empty(); });
      const Syncreq r = b.queue.front();
      lock.unlock();
      if (!r.dropped) (void)::sync_file_range(r.fd, r.off, r.bytes, SYNC_FILE_RANGE_WRITE);
      ::close(r.fd);
      lock.lock();
      b.queue.pop_front();
    }
  });
  return w;
}

// Asks for the write-back of what unit u wrote since the last request, once
// it is a few megabytes; never with one processor (the thread would only
// take the caller's turns).
void syncwritten(Unit& u) {
  if (!u.replacing || u.written - u.synced < syncbytes || workthreads() <= 1) return;
  const hxint unit = &u - units;
  Bgsync& b = bgsync();
  std::lock_guard<std::mutex> lock(b.mu);
  // A request not yet under way grows rather than taking a descriptor more.
  if (b.queue.size() > 1 && b.queue.back().unit == unit && !b.queue.back().dropped) {
    b.queue.back().bytes = u.written - b.queue.back().off;
  } else {
    const int fd = ::fcntl(u.fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return;
    b.queue.push_back({unit, fd, u.synced, u.written - u.synced, false});
    b.cv.notify_all();
  }
  u.synced = u.written;
}

// Drops the requests of unit that are not under way.
void syncdrop(hxint unit) {
  Bgsync* const b = bgsyncer.load();
  if (b == nullptr) return;
  std::lock_guard<std::mutex> lock(b->mu);
  for (std::size_t i = 1; i < b->queue.size(); ++i)
    if (b->queue[i].unit == unit) b->queue[i].dropped = true;
}

// Waits until no write started on unit (on any unit: 0) is waiting or
// under way; the status and unit (which) of the first that failed, or of
// the last one started when none failed, or 0 and 0 when that is of
// another unit (or none was started). forget drops what is known of the
// writes once they are over (the unit is closed).
hxint bgwait(hxint unit, hxint& which, bool forget = false) {
  which = 0;
  Bgwrite* const b = bgwriter.load();
  if (b == nullptr) return 0;
  std::unique_lock<std::mutex> lock(b->mu);
  b->over.wait(lock, [b, unit] {
    return std::none_of(b->queue.begin(), b->queue.end(), [unit](const Bgjob& j) { return unit == 0 || j.unit == unit; });
  });
  if (unit != 0 && b->unit != unit) return 0;
  which = b->unit;
  const hxint st = b->status;
  if (forget) b->unit = b->status = 0;
  return st;
}

// Sets aside the blocks of a large file ahead of its writes, up to end and
// a stretch beyond: a write into blocks the file holds already costs the
// system half of one that must reserve them block by block as it goes
// (page-cache writes of a deck 3.3 -> 5.5 GB/s, of the brick records
// 2.9 -> 3.8). The file's size is left alone (a size limit still stops the
// writes where it did); what is set aside past the end when the file is
// finished goes back at its close (roomback; a scratch file's goes with
// the file). The stretch is at most 8 MB: a memory file system clears the
// pages it sets aside at once, and giving back a stretch of 64 MB at the
// close took tens of milliseconds a deck on both kinds of system. Files of
// less than a megabyte, and files of systems that do not set blocks aside,
// are written as they come.
void roomfor(Unit& u, off_t end) {
  constexpr off_t least = off_t{1} << 20, most = off_t{8} << 20;
  if (u.noroom || end <= u.room || end < least) return;
  const off_t ahead = std::clamp(end, least, most);
  // A failure may leave part of the stretch set aside (a disk that fills):
  // the close gives back all that was asked for either way.
  if (::fallocate(u.fd, FALLOC_FL_KEEP_SIZE, u.room, end + ahead - u.room) != 0) u.noroom = true;
  u.room = end + ahead;
}

// Gives back the blocks set aside past the end of unit u's file; its status.
hxint roomback(Unit& u) {
  if (u.room == 0) return 0;
  struct stat st {};
  if (::fstat(u.fd, &st) != 0) return errno;
  if (st.st_size < u.room && ::ftruncate(u.fd, st.st_size) != 0) return errno;
  return 0;
}

// Writes n bytes at p out to unit u's file, counting them among those
// written for the write-back; its status.
hxint writeout(Unit& u, const char* p, std::size_t n) {
  if (u.atomic) roomfor(u, u.written + static_cast<off_t>(n));
  const hxint st = writeall(u.fd, p, n);
  if (st == 0) {
    u.written += static_cast<off_t>(n);
    syncwritten(u);
  }
  return st;
}

hxint flushwrite(Unit& u) {
  if (u.wlen == 0) return 0;
  const Nosignals quiet;
  const hxint st = writeout(u, u.wbuf.get(), u.wlen);
  u.wlen = 0;
  return failed(u, st);
}

// Leaves read mode: the descriptor goes back to the first unread byte.
hxint dropreadahead(Unit& u) {
  if (u.rend > u.rpos && !u.terminal) {
    if (::lseek(u.fd, -static_cast<off_t>(u.rend - u.rpos), SEEK_CUR) < 0) return errno;
  }
  u.rpos = u.rend = 0;
  return 0;
}

hxint putbytes(Unit& u, const char* p, std::size_t n) {
  if (u.rend > 0) {
    if (const hxint st = dropreadahead(u)) return st;
  }
  if (!u.wbuf) u.wbuf = std::make_unique<char[]>(bufsize);
  if (u.wlen + n > bufsize) {
    if (const hxint st = flushwrite(u)) return st;
    if (n >= bufsize) return failed(u, writeout(u, p, n));
  }
  std::memcpy(u.wbuf.get() + u.wlen, p, n);
  u.wlen += n;
  return 0;
}

// Refills the read buffer; 0 with rend == rpos means end of file.
hxint fillread(Unit& u) {
  if (u.wlen > 0) {
    if (const hxint st = flushwrite(u)) return st;
  }
  if (!u.rbuf) u.rbuf = std::make_unique<char[]>(bufsize);
  u.rpos = u.rend = 0;
  for (;;) {
    const ssize_t k = ::read(u.fd, u.rbuf.get(), bufsize);
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    u.rend = static_cast<std::size_t>(k);
    return 0;
  }
}

hxint getbytes(Unit& u, char* p, std::size_t n, std::size_t& got) {
  got = 0;
  while (got < n) {
    if (u.rpos == u.rend) {
      if (const hxint st = fillread(u)) return st;
      if (u.rend == 0) return 0;
    }
    const std::size_t k = std::min(n - got, u.rend - u.rpos);
    std::memcpy(p + got, u.rbuf.get() + u.rpos, k);
    u.rpos += k;
    got += k;
  }
  return 0;
}

void reset(Unit& u) {
  u.fd = -1;
  u.connected = u.scratch = u.terminal = u.atomic = u.inplace = false;
  u.writable = u.readable = false;
  u.flusheach = false;
  u.counted = false;
  u.writefailure = 0;
  u.access = Faccess::sequential;
  u.form = Fform::formatted;
  u.recl = 0;
  u.nextrec = 1;
  u.name.clear();
  u.tmpname.clear();
  u.dest.clear();
  u.wlen = u.rpos = u.rend = 0;
  u.eof = false;
  u.replacing = false;
  u.written = u.synced = 0;
  u.room = 0;
  u.noroom = false;
}

std::string scratchdir() {
  const char* t = std::getenv("TMPDIR");
  if (t != nullptr && *t != '\0') return t;
  return "/tmp";
}

// Whether a unit open for writing holds the file of fd (the same file by
// its device and inode).
bool writtenbyrun(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return false;
  for (hxint n = 1; n <= unitmax; ++n) {
    const Unit& u = units[n];
    if (!u.connected || u.scratch || u.fd < 0 || !u.writable || u.terminal) continue;
    struct stat st {};
    if (::fstat(u.fd, &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino) return true;
  }
  return false;
}

mode_t filemode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

hxint unitopen(hxint unit, std::string_view name, const Fopen& how) {
  initterminals();
  if (unit < 1 || unit > unitmax) return iostat_badunit;
  Unit& u = units[unit];
  if (u.connected) return iostat_isopen;
  if (how.access == Faccess::direct && how.recl <= 0) return iostat_badop;

  int flags = O_CLOEXEC;
  switch (how.action) {
    case Faction::read: flags |= O_RDONLY; break;
    case Faction::write: flags |= O_WRONLY; break;
    case Faction::readwrite: flags |= O_RDWR; break;
  }
  const std::string path(name);
  int fd = -1;
  std::string tmpname;
  std::string dest;
  bool inplace = false;
  bool replacing = false;

  if (how.status == Fstatus::scratch) {
    std::string templ = scratchdir() + "/hxscratch.XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    fd = ::mkostemp(buf.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) return errno;
    // Unlinked at once: the file vanishes however the process ends.
    ::unlink(buf.data());
    tmpname = buf.data();
  } else if (how.atomic) {
    if (how.action == Faction::read) return iostat_badop;
    if (how.status == Fstatus::old && ::access(path.c_str(), F_OK) != 0) return errno;
    if (how.status == Fstatus::fresh && ::access(path.c_str(), F_OK) == 0) return EEXIST;
    Writetarget target;
    if (!writetarget(path, target)) return errno;
    if (target.kind == Targetkind::directory) return EISDIR;
    if (target.kind == Targetkind::other) {
      // A device: opened for writing as it is, never replaced. A FIFO or a
      // socket is refused (its open would wait for a reader).
      fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | (how.append ? O_APPEND : 0));
      if (fd < 0) return errno == ENXIO ? ESPIPE : errno;
      if (const int err = fdkindrefusal(fd, false);
          err != 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int e = err != 0 ? err : errno;
        ::close(fd);
        return e;
      }
      inplace = true;
    } else {
      const std::string templ = besidetemplate(target.path, ".hxpart.XXXXXX");
      std::vector<char> buf(templ.begin(), templ.end());
      buf.push_back('\0');
      fd = ::mkostemp(buf.data(), O_CLOEXEC);
      if (fd < 0) return errno;
      ::fchmod(fd, filemode());
      tmpname = buf.data();
      dest = target.path;
      replacing = target.kind == Targetkind::regular;
    }
  } else {
    switch (how.status) {
      case Fstatus::old: break;
      case Fstatus::fresh: flags |= O_CREAT | O_EXCL; break;
      case Fstatus::unknown: flags |= O_CREAT; break;
      case Fstatus::replace: flags |= O_CREAT | O_TRUNC; break;
      case Fstatus::scratch: break;
    }
    if (how.action == Faction::read) flags &= ~(O_CREAT | O_TRUNC | O_EXCL);
    if (how.append) flags |= O_APPEND;
    if (how.nofollow) flags |= O_NOFOLLOW;
    // Opened without waiting, so that a FIFO is refused and does not hang
    // the run (the journal's nowait: one that no one reads, ENXIO).
    fd = ::open(path.c_str(), flags | O_NONBLOCK, 0666);
    if (fd < 0) return !how.nowait && errno == ENXIO ? ESPIPE : errno;
    // Once open, the file is written as any other: the writes wait. A file
    // read that the run is writing (its journal, reached by a link) would
    // grow with every line read from it: refused as busy.
    int err = fdkindrefusal(fd, how.action == Faction::read);
    if (err == 0 && how.action == Faction::read && writtenbyrun(fd)) err = EBUSY;
    if (err != 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
      const int e = err != 0 ? err : errno;
      ::close(fd);
      return e;
    }
  }

  reset(u);
  u.fd = fd;
  u.connected = true;
  u.scratch = how.status == Fstatus::scratch;
  u.atomic = how.atomic && !u.scratch && !inplace;
  u.inplace = inplace;
  u.replacing = u.atomic && replacing;
  u.readable = (how.action != Faction::write && !inplace) || u.scratch;
  u.writable = how.action != Faction::read;
  u.access = how.access;
  u.form = how.form;
  u.recl = how.access == Faccess::direct ? how.recl : 0;
  u.flusheach = how.writethrough;
  u.counted = how.counted && u.writable && !u.scratch;
  u.name = u.scratch ? tmpname : path;
  u.tmpname = u.atomic ? tmpname : std::string();
  u.dest = u.atomic ? dest : std::string();
  return 0;
}

namespace {

// The longest name the directory dir (the working one when empty) takes.
std::size_t namemax(const std::string& dir) {
  const long n = ::pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
  return n > 0 ? static_cast<std::size_t>(n) : NAME_MAX;
}

// path's directory part (with its last '/') and its last name.
std::string_view dirpart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

}  // namespace

std::string besidetemplate(std::string_view path, std::string_view suffix) {
  const std::string_view dir = dirpart(path);
  std::string_view base = path.substr(dir.size());
  const std::size_t most = namemax(std::string(dir));
  if (base.size() + suffix.size() > most) base = base.substr(0, most > suffix.size() ? most - suffix.size() : 0);
  std::string t(dir);
  t.append(base).append(suffix);
  return t;
}

bool namefits(std::string_view path) {
  if (path.size() >= PATH_MAX) return false;
  const std::size_t most = namemax(std::string(dirpart(path)));
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    if (end - at > most) return false;
    at = end + 1;
  }
  return true;
}

hxint unitclose(hxint unit, bool remove) {
  initterminals();
  if (unit < 1 || unit > unitmax) return iostat_badunit;
  Unit& u = units[unit];
  if (!u.connected) return 0;
  if (u.terminal) return flushwrite(u);
  hxint st = remove ? 0 : flushwrite(u);
  hxint which = 0;
  if (const hxint w = bgwait(unit, which, true); which == unit && w != 0 && st == 0 && !remove) st = w;
  if (u.replacing) syncdrop(unit);
  if (u.atomic && !remove && st == 0) st = roomback(u);
  // A scratch file is closed only to be freed: nothing of it can fail now.
  if (u.scratch) closefreeing(u.fd);
  else if (::close(u.fd) != 0 && st == 0) st = errno;
  if (u.atomic) {
    if (remove || st != 0) {
      ::unlink(u.tmpname.c_str());
    } else {
      // The version the complete file replaces is held open across the
      // rename, so that its pages are freed by closefreeing, not within it.
      const int earlier = ::open(u.dest.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
      if (::rename(u.tmpname.c_str(), u.dest.c_str()) != 0) {
        st = errno;
        ::unlink(u.tmpname.c_str());
      }
      if (earlier >= 0) closefreeing(earlier);
    }
  } else if (remove && !u.scratch && !u.inplace) {
    if (::unlink(u.name.c_str()) != 0 && st == 0) st = errno;
  }
  if (u.counted && !remove && st == 0) countwritten();
  reset(u);
  return st;
}

hxint unitwritetext(hxint unit, std::string_view text) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->writable || u->access != Faccess::sequential) return iostat_badop;
  st = putbytes(*u, text.data(), text.size());
  if (st == 0 && u->terminal) st = flushwrite(*u);
  return st;
}

hxint unitwriteline(hxint unit, std::string_view text) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->writable || u->access != Faccess::sequential || u->form != Fform::formatted)
    return iostat_badop;
  st = putbytes(*u, text.data(), text.size());
  if (st == 0) st = putbytes(*u, "\n", 1);
  if (st == 0) ++u->nextrec;
  if (st == 0 && (u->terminal || u->flusheach)) st = flushwrite(*u);
  return st;
}

hxint unitreadline(hxint unit, std::string& text) {
  Linerest rest;
  return unitreadline(unit, text, recordmax, rest);
}

hxint unitreadline(hxint unit, std::string& text, std::size_t keep, Linerest& rest) {
  text.clear();
  rest = Linerest{};
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->readable || u->access != Faccess::sequential || u->form != Fform::formatted)
    return iostat_badop;
  if (u->terminal) {
    // Whatever was prompted must be visible before the program waits.
    if (const hxint ost = flushwrite(units[termout])) (void)ost;
  }
  bool any = false;
  std::size_t total = 0;  // characters of the record so far
  for (;;) {
    if (u->rpos == u->rend) {
      if ((st = fillread(*u)) != 0) return st;
      if (u->rend == 0) {
        if (!any) return iostat_eof;
        break;  // a last line without its line end
      }
    }
    const char* start = u->rbuf.get() + u->rpos;
    const std::size_t avail = u->rend - u->rpos;
    const void* nl = std::memchr(start, '\n', avail);
    const std::size_t k = nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) : avail;
    const std::size_t kept = total < keep ? std::min(k, keep - total) : 0;
    text.append(start, kept);
    for (std::size_t i = kept; i < k && !rest.text; ++i)
      rest.text = start[i] != ' ' && start[i] != '\t' && start[i] != '\r';
    rest.dropped += k - kept;
    total += k;
    if (total > recordmax) {
      errno = EMSGSIZE;
      return EMSGSIZE;
    }
    if (nl != nullptr) {
      u->rpos += k + 1;
      break;
    }
    u->rpos = u->rend;
    any = true;
  }
  ++u->nextrec;
  return 0;
}

namespace {

// The length word of an unformatted sequential record, before and after
// its bytes: 4 bytes, unsigned, little-endian.
void binlength(char out[4], std::uint32_t n) {
  for (int b = 0; b < 4; ++b) out[b] = static_cast<char>((n >> (8 * b)) & 0xffu);
}
std::int64_t binlength(const char in[4]) {
  std::uint32_t n = 0;
  for (int b = 0; b < 4; ++b) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[b])) << (8 * b);
  return n;
}

}  // namespace

hxint unitwritebin(hxint unit, const void* data, hxint nbytes) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->writable || u->access != Faccess::sequential || u->form != Fform::unformatted ||
      nbytes < 0 || nbytes > binrecmax)
    return iostat_badop;
  char len[4];
  binlength(len, static_cast<std::uint32_t>(nbytes));
  st = putbytes(*u, len, sizeof len);
  if (st == 0) st = putbytes(*u, static_cast<const char*>(data), static_cast<std::size_t>(nbytes));
  if (st == 0) st = putbytes(*u, len, sizeof len);
  if (st == 0) ++u->nextrec;
  return st;
}

hxint unitreadbin(hxint unit, void* data, hxint maxbytes, hxint& got) {
  got = 0;
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->readable || u->access != Faccess::sequential || u->form != Fform::unformatted ||
      maxbytes < 0)
    return iostat_badop;
  char head[4];
  std::size_t k = 0;
  if ((st = getbytes(*u, head, sizeof head, k)) != 0) return st;
  if (k == 0) return iostat_eof;
  if (k != sizeof head) return iostat_short;
  const std::int64_t len = binlength(head);
  const std::size_t keep = static_cast<std::size_t>(std::min<std::int64_t>(len, maxbytes));
  if ((st = getbytes(*u, static_cast<char*>(data), keep, k)) != 0) return st;
  if (k != keep) return iostat_short;
  // Skip the rest of a longer record, then its trailing length.
  std::size_t rest = static_cast<std::size_t>(len) - keep + sizeof head;
  char skip[256];
  while (rest > 0) {
    const std::size_t n = std::min(rest, sizeof skip);
    if ((st = getbytes(*u, skip, n, k)) != 0) return st;
    if (k != n) return iostat_short;
    rest -= n;
  }
  got = len;
  ++u->nextrec;
  return 0;
}

hxint unitwriterec(hxint unit, hxint recno, const void* data, hxint nbytes) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->writable || u->access != Faccess::direct || recno < 1 || nbytes < 0 ||
      nbytes > u->recl)
    return iostat_badop;
  const off_t off = static_cast<off_t>(recno - 1) * static_cast<off_t>(u->recl);
  if (nbytes == u->recl) {
    st = pwriteall(u->fd, static_cast<const char*>(data), static_cast<std::size_t>(nbytes), off);
  } else {
    std::vector<char> rec(static_cast<std::size_t>(u->recl), 0);
    std::memcpy(rec.data(), data, static_cast<std::size_t>(nbytes));
    st = pwriteall(u->fd, rec.data(), rec.size(), off);
  }
  if (st == 0) u->nextrec = recno + 1;
  return st;
}

namespace {

// Reads nbytes from the start of record recno of a direct-access unit that
// allows reading; the next record then lies nrecs records further.
hxint readrecords(Unit& u, hxint recno, void* data, hxint nbytes, hxint nrecs) {
  const off_t off = static_cast<off_t>(recno - 1) * static_cast<off_t>(u.recl);
  std::size_t got = 0;
  if (const hxint st = preadall(u.fd, static_cast<char*>(data), static_cast<std::size_t>(nbytes), off, got))
    return st;
  if (got == 0 && nbytes > 0) return iostat_eof;
  if (got < static_cast<std::size_t>(nbytes)) return iostat_short;
  u.nextrec = recno + nrecs;
  return 0;
}

}  // namespace

hxint unitreadrec(hxint unit, hxint recno, void* data, hxint nbytes) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->readable || u->access != Faccess::direct || recno < 1 || nbytes < 0 ||
      nbytes > u->recl)
    return iostat_badop;
  return readrecords(*u, recno, data, nbytes, 1);
}

hxint unitpread(hxint unit, hxint offset, void* data, hxint nbytes) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (!u->readable || u->access != Faccess::direct || offset < 0 || nbytes < 0) return iostat_badop;
  std::size_t got = 0;
  if ((st = preadall(u->fd, static_cast<char*>(data), static_cast<std::size_t>(nbytes), offset, got)) != 0)
    return st;
  return got < static_cast<std::size_t>(nbytes) ? iostat_short : 0;
}

namespace {

// The unit of n whole records from record recno on of a direct-access file
// open for writing (write) or reading, their bytes; nullptr with the status
// otherwise.
Unit* recsunit(hxint unit, hxint recno, hxint n, bool write, hxint& bytes, hxint& st) {
  Unit* u = getunit(unit, st);
  if (u == nullptr) return nullptr;
  if (!(write ? u->writable : u->readable) || u->access != Faccess::direct || recno < 1 || n < 0 ||
      __builtin_mul_overflow(n, u->recl, &bytes)) {
    st = iostat_badop;
    return nullptr;
  }
  return u;
}

}  // namespace

namespace {

// The pieces of n whole records of unit u from record recno on: headbytes
// of them at head, the rest at data; nullptr with the status when they do
// not make whole records of a file open for writing.
Unit* piecesunit(hxint unit, hxint recno, const void* head, hxint headbytes, const void* data, hxint n,
                 iovec (&v)[2], int& pieces, off_t& off, hxint& st) {
  hxint bytes = 0;
  Unit* u = recsunit(unit, recno, n, true, bytes, st);
  if (u == nullptr) return nullptr;
  if (headbytes < 0 || headbytes > bytes) {
    st = iostat_badop;
    return nullptr;
  }
  pieces = 0;
  if (headbytes > 0) v[pieces++] = {const_cast<void*>(head), static_cast<std::size_t>(headbytes)};
  if (bytes > headbytes) v[pieces++] = {const_cast<void*>(data), static_cast<std::size_t>(bytes - headbytes)};
  off = static_cast<off_t>(recno - 1) * static_cast<off_t>(u->recl);
  return u;
}

}  // namespace

hxint unitwriterecs(hxint unit, hxint recno, const void* data, hxint n) {
  return unitwriterecs(unit, recno, nullptr, 0, data, n);
}

hxint unitwriterecs(hxint unit, hxint recno, const void* head, hxint headbytes, const void* data, hxint n) {
  hxint st = 0;
  iovec v[2];
  int pieces = 0;
  off_t off = 0;
  Unit* u = piecesunit(unit, recno, head, headbytes, data, n, v, pieces, off, st);
  if (u == nullptr) return st;
  if (u->scratch) roomfor(*u, off + static_cast<off_t>(n) * static_cast<off_t>(u->recl));
  st = pwritevall(u->fd, v, pieces, off);
  if (st == 0) u->nextrec = recno + n;
  return st;
}

hxint unitwriterecsstart(hxint unit, hxint recno, const void* data, hxint n) {
  hxint ticket = 0;
  return unitwriterecsstart(unit, recno, nullptr, 0, data, n, ticket);
}

hxint unitwriterecsstart(hxint unit, hxint recno, const void* head, hxint headbytes, const void* data, hxint n,
                         hxint& ticket) {
  hxint st = 0;
  Bgjob j;
  Unit* u = piecesunit(unit, recno, head, headbytes, data, n, j.piece, j.pieces, j.off, st);
  if (u == nullptr) return st;
  if (u->scratch) roomfor(*u, j.off + static_cast<off_t>(n) * static_cast<off_t>(u->recl));
  Bgwrite& b = bgwrite();
  const std::lock_guard<std::mutex> lock(b.mu);
  if (b.status != 0) return b.status;
  j.unit = b.unit = unit;
  j.fd = u->fd;
  j.ticket = ticket = ++b.started;
  b.queue.push_back(j);
  u->nextrec = recno + n;
  // A thread under way takes the next write without a wake-up.
  if (!b.busy) b.work.notify_one();
  return 0;
}

void unitwriteawait(hxint ticket) {
  Bgwrite* const b = bgwriter.load();
  if (b == nullptr) return;
  std::unique_lock<std::mutex> lock(b->mu);
  b->over.wait(lock, [b, ticket] { return b->ended >= ticket; });
}

hxint unitwritewait(hxint& unit) { return bgwait(0, unit); }

hxint unitreadrecs(hxint unit, hxint recno, void* data, hxint n) {
  hxint st = 0, bytes = 0;
  Unit* u = recsunit(unit, recno, n, false, bytes, st);
  if (u == nullptr) return st;
  return readrecords(*u, recno, data, bytes, n);
}

hxint unitrewind(hxint unit) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (u->terminal) return 0;
  if ((st = flushwrite(*u)) != 0) return st;
  u->rpos = u->rend = 0;
  if (::lseek(u->fd, 0, SEEK_SET) < 0) return errno;
  u->nextrec = 1;
  return 0;
}

hxint unitendfile(hxint unit) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  if (u->terminal) return 0;
  if (!u->writable || u->access != Faccess::sequential) return iostat_badop;
  if ((st = flushwrite(*u)) != 0) return st;
  if ((st = dropreadahead(*u)) != 0) return st;
  const off_t at = ::lseek(u->fd, 0, SEEK_CUR);
  if (at < 0) return errno;
  if (::ftruncate(u->fd, at) != 0) return errno;
  return 0;
}

hxint unitflush(hxint unit) {
  hxint st = 0;
  Unit* u = getunit(unit, st);
  if (u == nullptr) return st;
  return flushwrite(*u);
}

hxint unitwritefailure(hxint unit) {
  initterminals();
  if (unit < 1 || unit > unitmax || !units[unit].connected) return 0;
  return units[unit].writefailure;
}

Unitinfo unitinquire(hxint unit) {
  initterminals();
  Unitinfo info;
  if (unit < 1 || unit > unitmax) return info;
  info.exists = true;
  const Unit& u = units[unit];
  if (!u.connected) return info;
  info.opened = true;
  info.name = u.name;
  info.access = u.access == Faccess::direct ? "DIRECT" : "SEQUENTIAL";
  info.form = u.form == Fform::formatted ? "FORMATTED" : "UNFORMATTED";
  info.recl = u.recl;
  info.nextrec = u.nextrec;
  return info;
}

bool unitisopen(hxint unit) {
  initterminals();
  return unit >= 1 && unit <= unitmax && units[unit].connected;
}

int unitfd(hxint unit) {
  initterminals();
  return unit >= 1 && unit <= unitmax && units[unit].connected ? units[unit].fd : -1;
}

bool unitreadahead(hxint unit) {
  initterminals();
  if (unit < 1 || unit > unitmax || !units[unit].connected) return false;
  const Unit& u = units[unit];
  return u.rbuf != nullptr && u.rpos < u.rend;
}

hxint unitholding(std::string_view name) {
  initterminals();
  struct stat file {};
  if (::stat(std::string(name).c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return 0;
  for (hxint n = 1; n <= unitmax; ++n) {
    const Unit& u = units[n];
    if (!u.connected || u.scratch || u.fd < 0) continue;
    struct stat st {};
    if (::fstat(u.fd, &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino) return n;
  }
  return 0;
}

void unitcloseall() {
  for (hxint n = 1; n <= unitmax; ++n) {
    Unit& u = units[n];
    if (!u.connected) continue;
    if (u.terminal) {
      (void)flushwrite(u);
      continue;
    }
    // An atomic file still open here was not finished: drop it (one
    // written in place keeps what reached it, and stays).
    (void)unitclose(n, u.atomic || u.inplace);
  }
}

void unitsignalclose() {
  for (hxint n = 1; n <= unitmax; ++n) {
    Unit& u = units[n];
    if (!u.connected) continue;
    if (u.wlen > 0 && !u.scratch && !u.atomic && !u.inplace) {
      (void)writeall(u.fd, u.wbuf.get(), u.wlen);
      u.wlen = 0;
    }
    if (u.terminal) continue;
    ::close(u.fd);
    if (u.atomic) ::unlink(u.tmpname.c_str());
    u.connected = false;
  }
}

void unitsignalwriteline(hxint unit, const char* text, std::size_t n) {
  initterminals();
  if (unit < 1 || unit > unitmax) return;
  Unit& u = units[unit];
  if (!u.connected || !u.writable || u.access != Faccess::sequential ||
      u.form != Fform::formatted || u.fd < 0)
    return;
  if (u.wlen > 0) {
    (void)writeall(u.fd, u.wbuf.get(), u.wlen);
    u.wlen = 0;
  }
  (void)writeall(u.fd, text, n);
  (void)writeall(u.fd, "\n", 1);
}

}  // namespace hx
