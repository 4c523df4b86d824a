// The load-curve numbers below the highest that have no points, which the
// decks that number every curve write as a default curve: a run of them is
// one warning, so that a single curve numbered 100000 says one line, not
// 99,999; ten warnings printed, the others counted in a closing line.
#pragma once

#include <string>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The texts of a deck's warnings: of one number n, of the numbers first to
// last, and the closing line of count warnings in all.
struct Curvegaptexts {
  std::string (*one)(hxint n);
  std::string (*run)(hxint first, hxint last);
  std::string (*total)(hxint count);
};

// Says the runs of curve numbers 1 .. lc.count without points, in order.
void curvegaps(const Mergedcurves& lc, const Curvegaptexts& texts);

}  // namespace hx
