// The binary stream of the CFX-5 binary file: see cfxstream.h.
#include "output/cfd/cfxstream.h"

#include <string>

namespace hx {

// Puts typed values one after another into a single binary file, with no counts or type marks
// added, so callers fix the layout by their call order. begin must come first, since it opens the
// file the writes go to.
void Cfxstream::begin(std::string_view name) {
  file_.open(name);
  file_.int8(1128683573);
  static constexpr char version[] = "Version number: 5.6S";
  // sizeof counts the closing zero byte: 21 here, after the 8 of the magic.
  file_.bytes(version, sizeof version);
}

void Cfxstream::write4(const std::int32_t* data, hxint n) {
  for (hxint k = 0; k < n; ++k) file_.int4(data[k]);
}

void Cfxstream::write4(const float* data, hxint n) {
  for (hxint k = 0; k < n; ++k) file_.real4(data[k]);
}

void Cfxstream::write4f(const float* data, hxint n) {
  write4(data, n);
  file_.deck().flush();
}

void Cfxstream::write8(const std::int64_t* data, hxint n) {
  for (hxint k = 0; k < n; ++k) file_.int8(data[k]);
}

void Cfxstream::writec(const char* text, hxint n) {
  // The test keeps a negative n from turning into a huge size_t.
  if (n > 0) file_.bytes(text, static_cast<std::size_t>(n));
}

void Cfxstream::zeros(hxint n) {
  for (hxint k = 0; k < n; ++k) file_.bytes("\0\0", 2);
}

}  // namespace hx
