// The text helpers of TASCLIB: see tastext.h.
#include "output/tasclib/tastext.h"

#include <algorithm>

#include "core/textfmt.h"

namespace hx {

// Small string helpers for names and report lines. Names pass through upcased and trimtext before
// they are compared or stored, and the integer and padding helpers build the message texts. Only
// the plain letters a-z are changed, and a count beyond the text's end is cut to its length.
void upcase(std::string& text, hxint n) {
  const std::size_t end = n < 0 ? text.size() : std::min(text.size(), static_cast<std::size_t>(n));
  for (std::size_t k = 0; k < end; ++k)
    if (text[k] >= 'a' && text[k] <= 'z') text[k] = static_cast<char>(text[k] - 'a' + 'A');
}

std::string upcased(std::string_view text) {
  std::string s(text);
  upcase(s);
  return s;
}

std::string trimtext(std::string_view text) { return std::string(text.substr(0, trimlen(text.data(), text.size()))); }

hxint lentrim1(std::string_view text) { return std::max<hxint>(1, static_cast<hxint>(trimlen(text.data(), text.size()))); }

std::string tasitoa(hxint v) {
  std::string s = std::to_string(v);
  if (s.size() > 15) s.resize(15);
  return s;
}

// Pads or cuts to exactly width: 12 in width 4 is "12" and two blanks, in width 1 just "1".
std::string tasitoa(hxint v, std::size_t width) {
  std::string s = tasitoa(v);
  s.resize(width, ' ');
  return s;
}

std::string tasconsult(hxint indent) {
  // An indent of 0 counts as 1, one of 50 as 40.
  return std::string(static_cast<std::size_t>(std::clamp<hxint>(indent, 1, 40)), ' ') +
         "Please consult an ZOR representative.";
}

std::string parlimitmsg(std::string_view name, hxint value, std::string_view block) {
  std::string s = "\n Please increase the parameter " + std::string(name);
  s += value <= 0 ? " by (say) 25 or 50% in all" : " from its current value of " + fmti(value, 6) + "  in all";
  s += "\n TASClib routines that include the common block /" + std::string(block) + "/, then re-compile.";
  s += "\n If you do not have access to the source code of these subroutines,";
  s += "\n please consult an ZOR representative.\n";
  return s;
}

void appendtrim(std::string& buffer, std::string_view text) {
  if (buffer.empty() || buffer.back() != ' ') return;
  const std::size_t at = trimlen(buffer.data(), buffer.size());
  const std::size_t room = buffer.size() - at;
  // The buffer keeps its length and surplus text is lost: "AB" with three blanks and the text
  // "wxyz" becomes "ABwxy".
  buffer.replace(at, std::min(room, text.size()), text.substr(0, room));
}

}  // namespace hx
