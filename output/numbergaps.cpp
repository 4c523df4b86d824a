// The warnings of the numbers a deck writes though nothing defines them:
// see numbergaps.h.
#include "output/numbergaps.h"

#include "core/textfmt.h"

namespace hx {

// Gathers undefined numbers into runs so that a run costs one warning at most. add extends the
// open run while the numbers follow each other, otherwise it has flush say the run and starts
// another: 3, 4, 5, 9 gives the runs 3 to 5 and 9. The curve loops feed it in increasing order and
// must call close at the end.
void Numbergaps::add(hxint n) {
  if (first_ != 0 && n == last_ + 1) {
    last_ = n;
    return;
  }
  flush();
  first_ = last_ = n;
}

void Numbergaps::flush() {
  if (first_ == 0) return;
  // takerun decides whether this run is still said; a run of one number takes the singular text.
  if (said_.takerun(first_, last_, texts_.numbers)) said_.say(first_ == last_ ? texts_.one(first_) : texts_.run(first_, last_));
  first_ = last_ = 0;
}

void Numbergaps::close() {
  // No later number ends the last run, so it is said here, before the count is read for the total.
  flush();
  said_.close(texts_.total(said_.count()));
}

Gaptexts slidesurfacegaps() {
  return {[](hxint n) { return " warning - slide surface " + msgi(n, 3) + " not defined"; },
          [](hxint a, hxint b) {
            return " warning - slide surfaces " + std::to_string(a) + " to " + std::to_string(b) + " not defined";
          },
          [](hxint k) { return " warning - there were " + msgi(k, 6) + " warnings for slide surfaces not defined"; },
          "slide surfaces"};
}

namespace {
Gaptexts ramptexts() {
  return {[](hxint n) { return " warning - load curve " + msgi(n, 8) + " is not defined: it is written as a ramp from 0 to 1"; },
          [](hxint a, hxint b) {
            return " warning - load curves " + std::to_string(a) + " to " + std::to_string(b) +
                   " are not defined: they are written as ramps from 0 to 1";
          },
          [](hxint k) { return " warning - there were " + msgi(k, 6) + " warnings for load curves not defined"; },
          "load curves"};
}
}  // namespace

void rampgaps(const Mergedcurves& lc, hxint upto) { curvegaps(lc, upto, ramptexts()); }

void rampgaps(const Mergedcurves& lc, std::span<const hxint> numbers) {
  Numbergaps gaps(ramptexts());
  for (const hxint n : numbers)
    if (!lc.defined(n)) gaps.add(n);
  gaps.close();
}

void curvegaps(const Mergedcurves& lc, hxint upto, const Gaptexts& texts) {
  Numbergaps gaps(texts);
  for (hxint n = 1; n <= upto; ++n)
    if (!lc.defined(n)) gaps.add(n);
  gaps.close();
}

}  // namespace hx
