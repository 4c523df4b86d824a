// The text of one history row, shared by the history table's frame and the
// text rules of the record kinds (histtext3.cpp, histtext17.cpp,
// histtext24.cpp, histtext20.cpp): the command word, the description and the
// argument text that a record's kind writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

struct Histout {
  const std::int64_t* rec = nullptr;  // data words of the record, word m at rec[m - 1]
  hxint n = 0;                        // number of data words
  std::string word;                   // the command word (without the progression "i")
  std::string descr;                  // the description
  std::string line;                   // the 1024-character scratch line of the arguments
  hxint pos = 1;                      // next argument position, 1-based

  Histout(const std::int64_t* r, hxint nw) : rec(r), n(nw), line(1024, ' ') {}

  hxint wi(hxint m) const { return m >= 1 && m <= n ? rec[m - 1] : 0; }
  double wr(hxint m) const;

  // A quoted literal at the current position.
  void lit(std::string_view s);
  // The next item starts at position p.
  void at(hxint p) { pos = p; }
  // The integer, real and name rules over words m1..m2.
  void ints(hxint m1, hxint m2);
  void reals(hxint m1, hxint m2);
  void intval(hxint v);
  void realval(double v);
  void name(hxint index);
  // "i ", "j " or "k " for 1, 2, 3; nothing otherwise.
  void letter(hxint v);
  // The freedoms of an octal constraint code whose digit is 1, with the six names given.
  void flags(hxint code, const char* const names[6]);
};

// nint: rounded to the nearest integer, halves away from zero.
hxint nintr(double x);
// Characters of the text-store entry at word p of work array 43 that packs
// L characters from word p (capacity cap).
std::string storedtext(hxint p, hxint L);

// The text rules; each returns false when the kind is not one of its own.
bool histtext3(hxint kind, Histout& o);   // kinds 3 to 16
bool histtext17(hxint kind, Histout& o);  // beams, expressions, edges and shapes
bool histtext24(hxint kind, Histout& o);  // interfaces, regions and sets
bool histtext20(hxint kind, Histout& o);  // conditions and loads

}  // namespace hx
