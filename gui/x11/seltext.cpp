// The text of the selections: see seltext.h.
#include "gui/x11/seltext.h"

#include <algorithm>
#include <cstring>

namespace hx {

namespace {

// One bounded append: what does not fit is cut off.
void append(std::string& out, std::string_view t) {
  // Checked before the subtraction below, which is unsigned and would wrap if the text were
  // already longer than the limit. With 8190 characters held, appending "abc" adds just the "a".
  if (out.size() >= seltextmax) return;
  out.append(t.substr(0, seltextmax - out.size()));
}

}  // namespace

void seltextput(Seltext& s, std::string_view t) {
  s.text.assign(t.substr(0, seltextmax));
  s.pos = 0;
}

// The read position stays where it is, so a reader part way through carries on into the added
// text.
void seltextadd(Seltext& s, std::string_view t) { append(s.text, t); }

int seltextline(Seltext& s, char* buf, hxint cap, hxint& len) {
  len = 0;
  if (s.pos >= s.text.size()) return 0;
  while (s.pos < s.text.size()) {
    const char c = s.text[s.pos];
    if (c == '\n') {
      // A newline that meets a full buffer is still consumed but not stored: with cap 3, "abc\n"
      // gives 1 and len 3.
      if (len < cap) buf[len] = '\n';
      ++s.pos;
      return 1;
    }
    // The character that found no room stays unread and opens the next piece: with cap 3, "abcd\n"
    // gives -1 with "abc", then 1 with "d".
    if (len >= cap) return -1;
    buf[len++] = c;
    ++s.pos;
  }
  return -1;
}

std::string selfromstring(const char* data, std::size_t n) {
  const void* nul = std::memchr(data, '\0', n);
  const std::size_t k = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) : n;
  std::string out;
  append(out, std::string_view(data, k));
  return out;
}

std::string selfromatoms(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) {
    // The newline goes in front, so the names A and B become "\nA\nB" and the first line read back
    // is empty.
    append(out, "\n");
    append(out, n);
  }
  return out;
}

std::string selfromnumbers(const std::vector<unsigned long>& items, bool window) {
  std::string out;
  // Room enough for a 64-bit value: at most 20 digits, the newline and the NUL.
  char line[32];
  for (unsigned long v : items) {
    if (window) std::snprintf(line, sizeof line, "0x%lx\n", v);
    else std::snprintf(line, sizeof line, "%lu\n", v);
    append(out, line);
  }
  return out;
}

const char* seltargetname(Seltarget t) {
  // Indexed by the value of Seltarget, so both lists must keep the same order; none lies past span
  // and gives the empty string.
  static const char* const names[] = {"CHARACTER_POSITION", "CLIENT_WINDOW", "HOST_NAME", "HOSTNAME",
                                      "LENGTH", "MULTIPLE", "NAME", "STRING", "TARGETS", "TEXT",
                                      "TIMESTAMP", "USER", "SPAN"};
  const int i = static_cast<int>(t);
  return i >= 0 && i <= static_cast<int>(Seltarget::span) ? names[i] : "";
}

bool selconvert(Seltarget t, const Seltext& s, std::string_view host, unsigned long owner,
                unsigned long stamp, const std::vector<unsigned long>& atoms, Selanswer& a) {
  // Cleared first, so a refused target leaves no old data, and the text answers can rely on the
  // defaults of format 8 and type 0.
  a = Selanswer{};
  switch (t) {
    case Seltarget::text:
    case Seltarget::string:
      a.bytes = s.text;
      return true;
    case Seltarget::hostname:
      a.bytes = host.empty() ? std::string("Unknown") : std::string(host.substr(0, 64));
      return true;
    case Seltarget::length:
      a.format = 32;
      a.type = 1;
      a.items = {s.text.size()};
      return true;
    case Seltarget::charpos:
      a.format = 32;
      a.type = 4;
      a.items = {0, s.text.size()};
      return true;
    case Seltarget::clientwin:
      a.format = 32;
      a.type = 3;
      a.items = {owner};
      return true;
    case Seltarget::name:
      a.bytes = "HexMAKER";
      return true;
    case Seltarget::targets:
      a.format = 32;
      a.type = 2;
      // Takes no more than the twelve atoms, and fewer when the caller's list is shorter.
      a.items.assign(atoms.begin(), atoms.begin() + std::min<std::size_t>(atoms.size(), seltargetcount));
      return true;
    case Seltarget::timestamp:
      a.format = 32;
      a.type = 1;
      a.items = {stamp};
      return true;
    // The user's login name and the host's own name go to no other client.
    case Seltarget::user:
    case Seltarget::hostname_:
    default:
      return false;
  }
}

}  // namespace hx
