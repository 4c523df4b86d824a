// The warnings of the numbers below the highest that a deck writes though
// nothing defines them (load curves without points, materials of no type,
// interfaces not defined), which the decks that number every one write as a
// default: a run of them is one warning, so that a single curve numbered
// 100000 says one line, not 99,999; ten warnings printed, the runs of the
// others named in one line before the closing line (Warnlimit).
#pragma once

#include <span>
#include <string>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "input/warnlimit.h"

namespace hx {

// The texts of a deck's warnings: of one number n, of the numbers first to
// last, and the closing line of count warnings in all; and the numbers in
// the plural, as the closing lines name those past the tenth run
// ("materials").
struct Gaptexts {
  std::string (*one)(hxint n);
  std::string (*run)(hxint first, hxint last);
  std::string (*total)(hxint count);
  const char* numbers;
};

// The numbers warned of, given in increasing order as a deck's loop meets
// them: each run said when the next number is not the one after it.
class Numbergaps {
 public:
  explicit Numbergaps(const Gaptexts& texts) : texts_(texts) {}
  void add(hxint n);
  // The last run said, then the closing line.
  void close();

 private:
  void flush();
  Gaptexts texts_;
  Warnlimit said_;
  hxint first_ = 0, last_ = 0;  // the run not said yet (first_ 0: none)
};

// Says the runs of curve numbers 1 .. upto without points, in order.
void curvegaps(const Mergedcurves& lc, hxint upto, const Gaptexts& texts);

// Says the runs of curve numbers 1 .. upto without points, which a deck
// writes as the ramp from (0, 0) to (1, 1) (" warning - load curve 3 is not
// defined: it is written as a ramp from 0 to 1"): the decks that write
// every curve number to the highest that they define or that a card names.
void rampgaps(const Mergedcurves& lc, hxint upto);
// The same of the numbers given (in increasing order) alone: the keyword
// deck, which writes a curve for each number its cards name.
void rampgaps(const Mergedcurves& lc, std::span<const hxint> numbers);

// The texts of the interfaces a deck writes though they are not defined
// (" warning - slide surface N not defined"), of the decks that number
// every interface to the highest.
Gaptexts slidesurfacegaps();

}  // namespace hx
