// A foreign mesh file read card by card: see cardfile.h.
#include "readers/frame/cardfile.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/units.h"

namespace hx {

bool Cardfile::open(std::string_view name) {
  close();
  line_ = 0;
  // A FIFO or a device would block the open or stream for ever, a
  // directory reads nothing: only a regular file is opened, and what was
  // opened is checked again (the name may have changed in between).
  std::error_code ec;
  if (name.empty() || !std::filesystem::is_regular_file(std::filesystem::path(name), ec)) return false;
  if (!file_.open(name, {.status = Fstatus::old, .action = Faction::read})) return false;
  struct stat st {};
  if (::fstat(unitfd(file_.unit()), &st) != 0 || !S_ISREG(st.st_mode)) {
    close();
    return false;
  }
  return true;
}

hxint Cardfile::next(std::string& card) {
  Linerest rest;
  const hxint st = unitreadline(file_.unit(), card, width_, rest);
  if (st != 0) return st;
  ++line_;
  for (char* cr = static_cast<char*>(std::memchr(card.data(), '\r', card.size())); cr != nullptr;
       cr = static_cast<char*>(std::memchr(cr, '\r', static_cast<std::size_t>(card.data() + card.size() - cr))))
    *cr = ' ';
  length_ = card.size();
  if (card.size() < pad_) card.resize(pad_, ' ');
  return 0;
}

hxint Cardfile::rewind() {
  line_ = 0;
  return unitrewind(file_.unit());
}

void Cardfile::close() {
  // Closed, never removed: the file is the user's.
  if (file_.unit() > 0) (void)file_.close(false);
}

}  // namespace hx
