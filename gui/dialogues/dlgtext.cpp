// Text between the Dialogue window and the rest of the system: see
// dlgtext.h.
#include "gui/dialogues/dlgtext.h"

#include <algorithm>
#include <vector>

#include "core/ioerr.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/pictures/pictext.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xselect.h"

namespace hx {

namespace {

constexpr hxint primary = 14;
constexpr hxint pastecap = 8192;  // characters of a received line

// Columns a to b (from 1, b the last) of s; b < 0 runs to the end.
std::string_view columns(std::string_view s, hxint a, hxint b) {
  const hxint n = static_cast<hxint>(s.size());
  a = std::max<hxint>(a, 1);
  if (b < 0 || b > n) b = n;
  if (a > b) return {};
  return s.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
}

}  // namespace

std::string dlgseltext(const Dlgview& v, const std::function<bool(hxint, std::string&)>& line, bool& ok) {
  ok = true;
  std::string out;
  const Dlgsel& s = v.sel;
  if (s.l1 < 1 || s.l2 < s.l1) return out;
  const hxint inuse = static_cast<hxint>(v.lines.size()) + (v.editline != 0 ? 1 : 0);
  for (hxint n = s.l1; n <= std::min(s.l2, inuse); ++n) {
    const hxint from = n == s.l1 ? s.c1 : 1;
    const hxint to = n == s.l2 ? s.c2 : -1;
    if (n == v.editline) {
      // The buffer holds the line's columns editfrom on.
      const hxint off = v.editfrom - 1;
      const hxint a = std::max<hxint>(from, v.editfrom) - off;
      const hxint b = to < 0 ? -1 : to - off;
      if (n != s.l1) out += '\n';
      if (b < 0 || b >= a) out += columns(v.edit, a, b);
      continue;
    }
    std::string t;
    if (!line(n, t)) {
      ok = false;
      return out;
    }
    out += '\n';
    out += columns(t, from, to);
  }
  return out;
}

void textwincopy() {
  const hxint w = winsel(dlgslot);
  if (w == 0) return;
  xcutwin(w);
  (void)xselown(primary);
  bool ok = true;
  const std::string t = dlgpagenow().on ? dlgpageseltext() : dlgseltext(dlgview(), dlglinetext, ok);
  if (!ok) ioerrread(dlgunit, 5, false);  // EIO
  xselput(t.data(), static_cast<hxint>(t.size()));
}

void dlgpastefrom(const Dlglinesource& next, const std::function<void()>& flush) {
  // A buffer of its own: the shared command text may hold built lines or
  // the dialogue's command that are still waiting.
  std::vector<char> buf(static_cast<std::size_t>(pastecap) + 1);
  for (;;) {
    hxint len = 0;
    const int r = next(buf.data(), pastecap, len);
    if (r == 0 && len == 0) return;
    if (dlgpagenow().on) {
      // A page of entries: the characters for its entry editor.
      dlgtype(buf.data(), len);
      if (r == 1) dlgtype("\r", 1);
      flush();
      continue;
    }
    for (hxint i = 0; i < len; ++i) {
      if (!dlgaccepts()) return;
      dlgkey(static_cast<unsigned char>(buf[static_cast<std::size_t>(i)]));
    }
    if (r == 1) {
      if (!dlgaccepts()) return;
      dlgkey(13);
    }
    flush();
  }
}

void dlgpaste() {
  dlgpastefrom([](char* buf, hxint cap, hxint& len) {
    len = cap;
    return static_cast<int>(xselgetline(buf, len));
  }, [] { xflush(); });
}

void dlgtype(const char* text, hxint n) {
  if (n <= 0) return;
  if (dlgpagenow().on) {
    // A page of entries: the characters for its entry editor.
    bool bell = false, any = false;
    for (hxint i = 0; i < n; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      bool b = false;
      any = dlgpagekey(c == 10 ? 13 : c, b) || any;
      bell = bell || b;
    }
    if (any) dlgdraw();
    if (bell) beep();
    return;
  }
  for (hxint i = 0; i < n && dlgaccepts(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    dlgkey(c == 10 ? 13 : c);
  }
  xflush();
}

}  // namespace hx
