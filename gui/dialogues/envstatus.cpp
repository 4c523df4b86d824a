// The Environment window's status text and the line that shows it.
#include "gui/dialogues/envstatus.h"

#include <algorithm>

#include "gui/dialogues/envwin.h"

namespace hx {

namespace {

struct Envstatus {
  std::string text;
  std::string shown;
  hxint width = 50;
};
Envstatus st;

}  // namespace

std::string statusline(std::string_view text, hxint width) {
  const hxint w = std::clamp<hxint>(width, 0, statuslinemax);
  const hxint n = static_cast<hxint>(std::min<std::size_t>(text.size(), statuslinemax));
  // The text goes into a full line of statuslinemax blanks that is cut to w afterwards, so a text
  // wider than w is shortened without a case of its own.
  std::string line(static_cast<std::size_t>(statuslinemax), ' ');
  // Columns count from 1; a text wider than the line starts at column 1.
  const hxint col = n <= w ? (w - n + 1) / 2 + 1 : 1;
  // With n = 5 and w = 50, col is 24, which leaves 23 blanks before the text and 22 after it.
  line.replace(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(n), text.substr(0, static_cast<std::size_t>(n)));
  line.resize(static_cast<std::size_t>(w));
  return line;
}

void envstatus(std::string_view text, hxint n) {
  if (n == 0) {
    st.text.clear();
    return;
  }
  // A negative n skips this and goes on with the stored text, whose line is made anew for the
  // width set by now.
  if (n > 0) st.text = std::string(text.substr(0, std::min<std::size_t>({text.size(), static_cast<std::size_t>(n), statusmax})));
  if (st.text.empty()) return;
  st.shown = statusline(st.text, st.width);
  envstatusshow(st.shown);
}

const std::string& envstatustext() { return st.text; }

void setstatuswidth(hxint width) { st.width = std::clamp<hxint>(width, 1, statuslinemax); }

const std::string& statusshown() { return st.shown; }

void envstatusreset() { st = Envstatus{}; }

}  // namespace hx
