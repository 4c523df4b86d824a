// Operating-system services: see ossvc.h.
#include "core/ossvc.h"

#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "core/endrun.h"
#include "core/ioerr.h"
#include "core/units.h"

namespace hx {

namespace {

int savedargc = 0;
char** savedargv = nullptr;

// The window decorations: horizontal and vertical offset, title height,
// border width.
hxint wingeom[4] = {5, 22, 17, 5};
char markeddir[linelen + 1] = "";
char pusheddir[linelen + 1] = "";

// A text handed to the system: the first len characters and a zero byte.
std::string ztext(const char* s, hxint len) {
  if (len < 0) len = 0;
  return std::string(s, static_cast<std::size_t>(len));
}

hxint placed(char* buf, hxint n, const char* text) {
  if (text == nullptr || n <= 0) return 0;
  hxint k = 0;
  while (k < n && text[k] != '\0') {
    buf[k] = text[k];
    ++k;
  }
  return k;
}

hxint writeall(hxint fd, const char* p, hxint n) {
  while (n > 0) {
    const ssize_t k = ::write(static_cast<int>(fd), p, static_cast<std::size_t>(n));
    if (k < 0) {
      if (errno == EINTR) continue;
      return 1;
    }
    p += k;
    n -= k;
  }
  return 0;
}

}  // namespace

std::int64_t physmembytes() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<std::int64_t>(pages) * static_cast<std::int64_t>(size);
}

void hugepagehint(const void* p, std::size_t bytes) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  constexpr std::uintptr_t page = std::uintptr_t{2} << 20;
  const std::uintptr_t lo = (a + page - 1) & ~(page - 1), hi = (a + bytes) & ~(page - 1);
  if (hi > lo) (void)::madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_HUGEPAGE);
}

void keepfreedblocks() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  // The phases of a run each take large tables of the mesh's size (the
  // merge's grid and numbers, the deck's orders and copies) and give them
  // back before the next phase takes its own. By default every block of more
  // than 128 KB (or of more than the last one given back) is a mapping of its
  // own, returned to the system when freed, so that each phase takes fresh
  // pages, which the system must clear, and on a virtual machine often fetch
  // from its host, one fault each: nearly half of the small page faults of
  // a 100^3 block's run. Kept in the heap instead, a freed block is taken
  // again by the next table on the pages it already has; the heap's top is
  // not returned while the run lasts (a block of 1 GB or more is still a
  // mapping of its own), so the peak grows a little: by what is held
  // between one phase's tables and the next's. Every thread takes its
  // blocks from the one heap: a heap of each work thread's own would hold
  // that thread's largest chunk buffers for the rest of the run (on 15
  // threads more than 10 MB above the peak at 100^3), where in the one heap
  // the blocks a thread gives back serve the others and the caller. A
  // library that refuses a setting keeps its own: the run is the same, only
  // its memory is taken as by default.
  constexpr int large = 1 << 30;
  (void)::mallopt(M_MMAP_THRESHOLD, large);
  (void)::mallopt(M_TRIM_THRESHOLD, large);
  (void)::mallopt(M_ARENA_MAX, 1);
#endif
}

void setprogargs(int argc, char** argv) {
  savedargc = argc;
  savedargv = argv;
}

bool stdinterminal() { return ::isatty(STDIN_FILENO) == 1; }

std::string programdir() {
  std::string path(4096, '\0');
  const ssize_t k = ::readlink("/proc/self/exe", path.data(), path.size());
  if (k <= 0 || static_cast<std::size_t>(k) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(k));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

hxint progargc() { return savedargc > 0 ? savedargc - 1 : 0; }

void progarg(hxint n, char* buf, hxint len) {
  if (len <= 0) return;
  std::memset(buf, ' ', static_cast<std::size_t>(len));
  if (n < 0 || n >= savedargc || savedargv == nullptr || savedargv[n] == nullptr) return;
  std::size_t k = std::strlen(savedargv[n]);
  if (k > static_cast<std::size_t>(len)) k = static_cast<std::size_t>(len);
  std::memcpy(buf, savedargv[n], k);
}

void verstrings(Versionput put) { put(" 4.0.1", 6, " 6/01/19", 8, "2019", 4); }

std::optional<hxint> xenvint(const char* text) {
  if (text == nullptr) return std::nullopt;
  hxint v = 0;
  bool negative = false;
  bool digits = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      const hxint d = *p - '0';
      // A value past 64 bits is no number either.
      if (v > (INT64_MAX - d) / 10) return std::nullopt;
      v = v * 10 + d;
      digits = true;
    } else if (*p == '-' && !digits) {
      negative = !negative;
    } else {
      return std::nullopt;
    }
  }
  return negative ? -v : v;
}

std::optional<double> envreal(const char* text) {
  if (text == nullptr) return std::nullopt;
  double whole = 0.0, frac = 0.0, scale = 1.0;
  bool negative = false, digits = false, point = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      digits = true;
      if (point) {
        scale /= 10.0;
        frac += (*p - '0') * scale;
      } else {
        whole = whole * 10.0 + (*p - '0');
      }
    } else if (*p == '.' && !point) {
      point = true;
    } else if (*p == '-' && !digits) {
      negative = !negative;
    } else {
      return std::nullopt;
    }
  }
  const double v = whole + frac;
  return negative ? -v : v;
}

void termreadline(const char* prompt, hxint plen, char* buf, hxint& len, hxint& typed) {
  hxint k = 0;
  while (k < plen && prompt[k] != '\0') ++k;
  (void)unitwritetext(termout, std::string_view(prompt, static_cast<std::size_t>(k)));
  std::string text;
  Linerest rest;
  const hxint st = unitreadline(termin, text, 80, rest);
  if (st == iostat_eof) endofinput();
  if (st != 0) {
    // A terminal that cannot be read (a directory, say) is no end of input.
    ioerrread(termin, st, false);
    endrun(2);
  }
  len = static_cast<hxint>(text.size());
  typed = len + static_cast<hxint>(rest.dropped);
  std::memcpy(buf, text.data(), static_cast<std::size_t>(len));
}

void getenvf(const char* name, hxint namelen, char* buf, hxint cap, hxint& len) {
  len = 0;
  const char* v = std::getenv(ztext(name, namelen < 127 ? namelen : 127).c_str());
  if (v == nullptr) return;
  len = placed(buf, cap, v);
}

void chdirf(const char* path, hxint len, hxint& ok, char* buf, hxint& outlen) {
  if (len > linelen) len = linelen;
  if (len < 0) len = 0;
  const std::string p = ztext(path, len);
  ok = ::chdir(p.c_str()) == 0 ? 1 : 0;
  std::memcpy(buf, p.data(), p.size());
  buf[p.size()] = '\0';
  outlen = static_cast<hxint>(p.size());
}

void getcwdf(char* buf, hxint& len) {
  if (::getcwd(buf, linelen) == nullptr) {
    buf[0] = '\0';
    len = 0;
    return;
  }
  len = static_cast<hxint>(std::strlen(buf));
}

void dirmark() {
  if (::getcwd(markeddir, sizeof markeddir - 1) == nullptr) markeddir[0] = '\0';
}

void dirpush() {
  if (::getcwd(pusheddir, sizeof pusheddir - 1) == nullptr) pusheddir[0] = '\0';
  if (markeddir[0] != '\0') (void)::chdir(markeddir);
}

void dirpop() {
  if (pusheddir[0] != '\0') (void)::chdir(pusheddir);
}

hxint fdopenname(const char* name, hxint len, hxint access, const char* mode) {
  int flags = 0;
  switch (access) {
    case 4: flags = O_RDONLY; break;
    case 6: flags = O_RDWR | O_CREAT; break;
    case 2: flags = O_WRONLY | O_CREAT; break;
    default: return -1;
  }
  const std::string path = ztext(name, len);
  const bool isnew = std::strncmp(mode, "new", 3) == 0;
  const bool isold = std::strncmp(mode, "old", 3) == 0;
  // A new file is made by the open itself (O_EXCL), so that a file that
  // appears between a test and the open is never taken over.
  if (isnew && access != 4) flags |= O_EXCL;
  if (isnew && access == 4 && ::access(path.c_str(), F_OK) == 0) return -1;
  if (isold && ::access(path.c_str(), F_OK) != 0) return -1;
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    if (errno == ENXIO) errno = ESPIPE;  // a FIFO that no one reads
    return -1;
  }
  if (const int err = fdkindrefusal(fd, access == 4);
      err != 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    const int e = err != 0 ? err : errno;
    ::close(fd);
    errno = e;
    return -1;
  }
  return fd;
}

int fdkindrefusal(int fd, bool reading) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (S_ISREG(st.st_mode)) return 0;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return ESPIPE;
  return reading ? ENODEV : 0;
}

void fdclose(hxint fd) { ::close(static_cast<int>(fd)); }

hxint fdtruncate(hxint fd, hxint length) {
  return ::ftruncate(static_cast<int>(fd), static_cast<off_t>(length)) == 0 ? 0 : -1;
}

hxint fdseek(hxint fd, hxint offset) { return ::lseek(static_cast<int>(fd), offset, SEEK_SET); }
hxint fdseekrel(hxint fd, hxint offset) { return ::lseek(static_cast<int>(fd), offset, SEEK_CUR); }
hxint fdseekend(hxint fd, hxint offset) { return ::lseek(static_cast<int>(fd), offset, SEEK_END); }
hxint fdtell(hxint fd) { return ::lseek(static_cast<int>(fd), 0, SEEK_CUR); }

hxint fdsize(hxint fd) {
  struct stat st;
  if (::fstat(static_cast<int>(fd), &st) != 0) return -1;
  return static_cast<hxint>(st.st_size);
}

hxint fdwritetxt(hxint fd, const void* bytes, hxint n) {
  return writeall(fd, static_cast<const char*>(bytes), n);
}

hxint fdwrite(hxint fd, const void* bytes, hxint n) {
  return writeall(fd, static_cast<const char*>(bytes), n);
}

hxint fdwritez(hxint fd, const void* bytes, hxint n) {
  if (writeall(fd, static_cast<const char*>(bytes), n) != 0) return 1;
  return writeall(fd, "", 1);
}

hxint preadall(int fd, char* p, std::size_t n, hxint off, std::size_t& got) {
  got = 0;
  while (got < n) {
    const ssize_t k = ::pread(fd, p + got, n - got, static_cast<off_t>(off) + static_cast<off_t>(got));
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (k == 0) break;
    got += static_cast<std::size_t>(k);
  }
  return 0;
}

hxint fdread(hxint fd, void* buf, hxint count) {
  if (count < 0) return -1;
  for (;;) {
    const ssize_t k = ::read(static_cast<int>(fd), buf, static_cast<std::size_t>(count));
    if (k < 0 && errno == EINTR) continue;
    return k;
  }
}

bool writetarget(std::string_view name, Writetarget& target) {
  std::string path(name);
  // As many links as the system itself follows in one path.
  for (int hop = 0; hop <= 40; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return false;
      target = {path, Targetkind::none};
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      const Targetkind kind = S_ISREG(st.st_mode)   ? Targetkind::regular
                              : S_ISDIR(st.st_mode) ? Targetkind::directory
                                                    : Targetkind::other;
      target = {path, kind};
      return true;
    }
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t k = ::readlink(path.c_str(), link.data(), link.size());
    if (k < 0) return false;
    if (static_cast<std::size_t>(k) >= link.size() || k == 0) {
      // The link changed while it was read, or names nothing.
      errno = k == 0 ? ENOENT : EAGAIN;
      return false;
    }
    link.resize(static_cast<std::size_t>(k));
    // A relative link is read from the directory that holds it.
    const std::size_t slash = path.rfind('/');
    if (link.front() != '/' && slash != std::string::npos) link.insert(0, path, 0, slash + 1);
    path = std::move(link);
  }
  errno = ELOOP;
  return false;
}

hxint fileexists(const char* name, hxint len) {
  struct stat st;
  return ::stat(ztext(name, len).c_str(), &st) == 0 ? 1 : 0;
}

void unitfilename(char* buf128, hxint unit) {
  std::memset(buf128, ' ', 128);
  const Unitinfo info = unitinquire(unit);
  if (!info.exists || !info.opened) return;
  std::memcpy(buf128, info.name.data(), info.name.size() < 128 ? info.name.size() : 128);
}

void swap2(void* w) {
  auto* b = static_cast<unsigned char*>(w);
  std::swap(b[0], b[1]);
}

void swap4(void* w) {
  auto* b = static_cast<unsigned char*>(w);
  std::swap(b[0], b[3]);
  std::swap(b[1], b[2]);
}

hxint sysopen(const char* path, hxint flags, hxint mode) {
  if (flags == 0) return fdopenname(path, static_cast<hxint>(std::strlen(path)), 4, "old");
  return ::open(path, static_cast<int>(flags), static_cast<mode_t>(mode));
}

hxint sysread(hxint fd, void* buf, hxint count) { return fdread(fd, buf, count); }

hxint sysclose(hxint fd) { return ::close(static_cast<int>(fd)); }

void bytemove(void* dst, hxint doff, const void* src, hxint soff, hxint count) {
  if (count <= 0) return;
  std::memmove(static_cast<char*>(dst) + doff, static_cast<const char*>(src) + soff,
               static_cast<std::size_t>(count));
}

void bytemove2(void* dst, hxint doff, const void* src, hxint soff, hxint count) {
  bytemove(dst, doff, src, soff, count);
}

hxint worddist(const void* p, const void* q) {
  return (reinterpret_cast<std::intptr_t>(q) - reinterpret_cast<std::intptr_t>(p)) / 8;
}

hxint loginname(char* buf, hxint n) { return placed(buf, n, ::getlogin()); }

hxint username(char* buf, hxint n) {
  if (const char* l = ::getlogin()) return placed(buf, n, l);
  if (const passwd* pw = ::getpwuid(::getuid())) return placed(buf, n, pw->pw_name);
  return 0;
}

hxint hostname(char* buf, hxint n) {
  if (n <= 0) return 0;
  char host[256];
  if (::gethostname(host, sizeof host) != 0) return 0;
  host[sizeof host - 1] = '\0';
  return placed(buf, n, host);
}

hxint hostnamelc(char* buf, hxint n) {
  char lower[64];
  lower[0] = '\0';
  if (::gethostname(lower, sizeof lower) != 0) lower[0] = '\0';
  lower[63] = '\0';
  for (char* p = lower; *p != '\0'; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return placed(buf, n, lower);
}

hxint datetime(hxint& year, hxint& month, hxint& day, hxint& hour, hxint& minute, hxint& second) {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return 0;
  std::tm t;
  if (::localtime_r(&now, &t) == nullptr) return 0;
  year = t.tm_year + 1900;
  month = t.tm_mon + 1;
  day = t.tm_mday;
  hour = t.tm_hour;
  minute = t.tm_min;
  second = t.tm_sec;
  return static_cast<hxint>(now);
}

void cseed(hxint seed) { ::srand48(static_cast<long>(seed)); }

double crand() { return ::drand48(); }

void errnotext(char* buf, hxint n) {
  const char* text = std::strerror(errno);
  if (n > 0) {
    const hxint k = placed(buf, n, text != nullptr ? text : "");
    if (k < n) buf[k] = '\0';
  }
  errno = 0;
}

void syserrtext(char* buf, hxint n) {
  if (n > 0) std::memset(buf, ' ', static_cast<std::size_t>(n));
  errnotext(buf, n);
}

void wingeomenv(hxint& horizontal, hxint& vertical, hxint& title, hxint& border, hxint flags) {
  hxint* value[4] = {&horizontal, &vertical, &title, &border};
  static const char* const names[4] = {"HXHORIZONTAL", "HXVERTICAL", "HXTITLE", "HXBORDER"};
  for (int i = 0; i < 4; ++i) {
    if ((flags >> i) & 1) {
      wingeom[i] = *value[i];
      continue;
    }
    *value[i] = wingeom[i];
    if (const char* env = std::getenv(names[i])) {
      if (const auto v = xenvint(env)) *value[i] = *v;
    }
  }
}

}  // namespace hx
