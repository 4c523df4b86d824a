// The binary stream of the CFX-5 binary file: one stream at a time over a
// file of the layer's file service, every write checked; begin writes the
// file's magic (the 64-bit little-endian integer 1128683573, "5XFC" and four
// zero bytes) and its version text with the text's zero byte.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types.h"
#include "output/outfiles.h"

namespace hx {

class Cfxstream {
 public:
  // Opens name (replacing what it held once complete) and writes the magic
  // and the version text: 29 bytes.
  void begin(std::string_view name);
  // n items of 4 bytes; write4f flushes after them.
  void write4(const std::int32_t* data, hxint n);
  void write4(const float* data, hxint n);
  void write4f(const float* data, hxint n);
  void write8(const std::int64_t* data, hxint n);
  // n bytes of text.
  void writec(const char* text, hxint n);
  // n 2-byte zero words.
  void zeros(hxint n);
  void close() { file_.close(); }
  const std::string& name() const { return file_.name(); }

 private:
  Outfile file_;
};

}  // namespace hx
