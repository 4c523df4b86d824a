// File services of the X layer: see xfiles.h.
#include "gui/x11/xfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace hx {

namespace {

// Closes a descriptor on every way out of the copy.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Copies from to to through a new file beside to, renamed over it when
// the copy is complete: a failed copy leaves to as it was, and a link at
// either name is never followed (the source is refused, the destination
// replaced).
hxint copyfile(const char* from, const char* to) {
  Fd src;
  src.fd = ::open(from, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (src.fd < 0) return errno;
  struct stat st {};
  if (::fstat(src.fd, &st) != 0) return errno;
  std::string tmp = std::string(to) + ".XXXXXX";
  Fd dst;
  dst.fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (dst.fd < 0) return errno;
  const auto fail = [&tmp](int err) {
    ::unlink(tmp.c_str());
    return static_cast<hxint>(err);
  };
  if (::fchmod(dst.fd, st.st_mode & 0777) != 0) return fail(errno);
  char buf[65536];
  for (;;) {
    const ssize_t got = ::read(src.fd, buf, sizeof buf);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    ssize_t done = 0;
    while (done < got) {
      const ssize_t put = ::write(dst.fd, buf + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return fail(errno);
      }
      done += put;
    }
  }
  const int fd = dst.fd;
  dst.fd = -1;
  if (::close(fd) != 0) return fail(errno);
  if (::rename(tmp.c_str(), to) != 0) return fail(errno);
  return 0;
}

}  // namespace

void filewritable(const char* name, hxint len, hxint& flag) {
  flag = 0;
  if (len <= 0) return;
  const std::string file(name, static_cast<std::size_t>(len));
  // The system's own answer for the effective user: every group the user
  // belongs to, access lists and read-only file systems all count.
  flag = ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ? 1 : 0;
}

hxint journalbackup(hxint code) {
  if (code == 1) return copyfile("hsave", "hsave#");
  if (code == 2) return copyfile("hsave#", "hsave##");
  return 0;
}

}  // namespace hx
