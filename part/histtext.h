// The text of one history row, shared by the history table's frame and the
// text rules of the lists (histbuild.cpp, histshapes.cpp, histsets.cpp,
// histloads.cpp): the command word, the description and the argument text
// that a record of a list writes, its words read by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

struct Histout {
  const std::int64_t* rec = nullptr;  // data words of the record, word m at rec[m - 1]
  hxint n = 0;                        // number of data words
  std::string word;                   // the command word (without the progression "i")
  std::string descr;                  // the description
  std::string line;                   // the 1024-character scratch line of the arguments
  hxint pos = 1;                      // next argument position, 1-based

  Histout(const std::int64_t* r, hxint nw) : rec(r), n(nw), line(1024, ' ') {}

  // The record's words by name (0 past its words).
  hxint i(Iword w) const { return w.n >= 1 && w.n <= n ? rec[w.n - 1] : 0; }
  double r(Rword w) const;

  // A quoted literal at the current position.
  void lit(std::string_view s);
  // The next item starts at position p.
  void at(hxint p) { pos = p; }
  // The integer and real rules over the words from a to b, and the name rule.
  void ints(Iword a, Iword b);
  void reals(Rword a, Rword b);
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

// The text rules; each returns false when the list is not one of its own.
// The part-building commands: constraints, deletions, node positions,
// loads, element properties, projections, nodal conditions, relaxations and
// interpolations, spacings, momentum depositions, shell normals, boundary
// conditions.
bool histtextbuild(Plist kind, Histout& o);
bool histtextshapes(Plist kind, Histout& o);  // beams, expressions, edges and shapes
bool histtextsets(Plist kind, Histout& o);    // interfaces, regions and sets
bool histtextloads(Plist kind, Histout& o);   // conditions and loads
// The text of a record by whichever of the rules owns its list; false when
// none does.
bool histtextrules(Plist kind, Histout& o);

}  // namespace hx
