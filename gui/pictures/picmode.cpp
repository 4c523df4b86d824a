// The picture mode word and the control panel's mode: see picmode.h.
#include "gui/pictures/picmode.h"

#include "gui/dialogues/menudata.h"

namespace hx {

namespace {
// Holds the mode word blank-padded to eight characters, and turns it into a settings digit after
// trimming the blanks.
constexpr std::size_t wordlen = 8;
std::string word = "disp    ";

std::string trimmed() {
  const std::size_t e = word.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : word.substr(0, e + 1);
}
}  // namespace

std::string getpicmode() { return word; }

hxint setpicmode(std::string_view w) {
  word.assign(w.substr(0, wordlen));
  // "view" is padded with four blanks, while "displayed" is cut to "displaye", which matches no
  // known word and gives digit 0.
  word.resize(wordlen, ' ');
  return fastgraphics();
}

hxint fastgraphics() { return panelopt(10) == 10 ? 10 : 0; }

hxint picmodedigit() {
  const std::string w = trimmed();
  if (w == "disp" || w == "display") return 1;
  if (w == "tvv" || w == "view") return 2;
  return 0;
}

void panelmode(hxint& m) {
  if (m == -1) m = 3;
}

void picmodereset() { word = "disp    "; }

}  // namespace hx
