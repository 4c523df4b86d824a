// The window configuration file: see winconf.h.
#include "gui/windows/winconf.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/units.h"

namespace hx {

namespace {

// Finds, reads, parses and replaces the text file that keeps the window configuration. winconfname
// gives the path, cfgreadlines the raw lines, and cfgline turns a line into a normalised key and
// its value, which cfgint and cfgnums split into fields; cfgangle takes rotation lines raw, as
// they have no "=". cfgwrite goes the other way and swaps a finished file in by rename. No state
// is kept between calls, and failure shows in the result.
bool blank(char c) { return c == ' '; }

// The home directory of the user's password entry; empty when there is none.
std::string passwdhome() {
  long n = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buf(n > 0 ? static_cast<std::size_t>(n) : 16384, '\0');
  passwd pw{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr)
    return {};
  // The name lies in buf, so it is copied into the returned string before buf goes away.
  return found->pw_dir;
}

}  // namespace

std::string winconfname() {
  const char* value = std::getenv("HOME");
  std::string home = value != nullptr ? value : "";
  if (home.empty()) home = passwdhome();
  if (home.empty()) return {};
  // A home of "/" becomes empty here and gives "/.hxwindowsizes".
  if (home.back() == '/') home.pop_back();
  return home + "/.hxwindowsizes";
}

std::vector<std::string> cfgreadlines(const std::string& name) {
  std::vector<std::string> lines;
  if (name.empty()) return lines;
  Fopen how;
  how.status = Fstatus::old;
  how.action = Faction::read;
  Unitscope u(winconfunit, name, how);
  if (u.status() != 0) return lines;
  for (;;) {
    std::string line;
    Linerest rest;
    if (unitreadline(u.unit(), line, static_cast<std::size_t>(cfglinemax), rest) != 0) break;
    // cfgline rejects a line with a control character, so without this a file with CR LF line ends
    // would lose its entries.
    for (char& c : line)
      if (c == '\r') c = ' ';
    lines.push_back(std::move(line));
  }
  return lines;
}

hxint cfgline(std::string& line) {
  auto invalid = [&line] {
    line.assign(line.size(), ' ');
    return hxint{0};
  };
  for (char c : line)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return invalid();
  std::size_t p = 0;
  while (p < line.size() && blank(line[p])) ++p;
  std::string key;
  for (; p < line.size() && line[p] != '='; ++p) {
    const char c = line[p];
    if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
    else if (!blank(c)) return invalid();
  }
  if (p >= line.size()) return invalid();  // no "="
  std::size_t v = p + 1;
  while (v < line.size() && blank(line[v])) ++v;
  if (v >= line.size()) return -1;
  // "2D Curves  =  100 500" becomes "2dcurves 100 500" with result 8, so the value starts at
  // result + 1.
  line = key + ' ' + line.substr(v);
  return static_cast<hxint>(key.size());
}

std::optional<hxint> cfgint(std::string_view text, std::size_t from, std::size_t& end) {
  end = 0;
  std::size_t a = from;
  while (a < text.size() && blank(text[a])) ++a;
  std::size_t b = a;
  while (b < text.size() && !blank(text[b])) ++b;
  // Five characters at most keep v within 99999, so the sum below cannot overflow.
  if (b == a || b - a > 5) return std::nullopt;
  std::size_t d = text[a] == '-' ? a + 1 : a;
  if (d == b) return std::nullopt;
  hxint v = 0;
  for (std::size_t k = d; k < b; ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    v = v * 10 + (text[k] - '0');
  }
  end = b;
  return d > a ? -v : v;
}

bool cfgnums(std::string_view text, hxint (&values)[6], hxint (&digits)[11]) {
  std::size_t at = 0;
  for (hxint& v : values) {
    std::size_t end = 0;
    const auto n = cfgint(text, at, end);
    // On failure the fields before the bad one are already stored, while digits is untouched.
    if (!n) return false;
    v = *n;
    at = end;
  }
  for (hxint& d : digits) d = 0;
  while (at < text.size() && blank(text[at])) ++at;
  for (hxint& d : digits) {
    // A "*" from winsavelines ends the run too, leaving its own place and the digits after it 0.
    if (at >= text.size() || text[at] < '0' || text[at] > '9') break;
    d = text[at++] - '0';
  }
  return true;
}

std::optional<double> cfgangle(std::string_view line, hxint& axis) {
  axis = 0;
  if (line.size() < 3 || line[0] != 'r' || line[2] != ' ') return std::nullopt;
  if (line[1] < 'x' || line[1] > 'z') return std::nullopt;
  std::size_t a = 3;
  while (a < line.size() && blank(line[a])) ++a;
  std::size_t b = a;
  while (b < line.size() && !blank(line[b]) && line[b] != ',') ++b;
  if (b == a) return std::nullopt;
  double v = 0.0;
  const auto r = std::from_chars(line.data() + a, line.data() + b, v);
  // The number must fill the whole field: "12.5" passes, "12.5x" stops short of b and is refused.
  if (r.ec != std::errc() || r.ptr != line.data() + b || !std::isfinite(v)) return std::nullopt;
  axis = line[1] - 'x' + 1;
  return v;
}

bool cfgwrite(const std::string& name, const std::vector<std::string>& lines) {
  if (name.empty()) return false;
  std::string tmp = name + ".XXXXXX";  // beside it, so that the rename stays on its file system
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "w");
  if (f == nullptr) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  bool ok = true;
  for (const std::string& l : lines) {
    if (std::fwrite(l.data(), 1, l.size(), f) != l.size() || std::fputc('\n', f) == EOF) {
      ok = false;
      break;
    }
  }
  // The new file gets the permissions of a file the user creates.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // mkstemp makes the file private to its owner; with a mask of 022 this gives 0644.
  if (::fchmod(::fileno(f), 0666 & ~mask) != 0) ok = false;
  // fflush hands the buffered text to the kernel, and only then can fsync put it on disk; both
  // come before the rename so that the name is not moved to data still unwritten.
  if (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0) ok = false;
  if (std::fclose(f) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), name.c_str()) != 0) ok = false;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

}  // namespace hx
