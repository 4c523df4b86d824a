// The warnings of a writer's pass about single items (degenerate elements,
// faces, conditions): the first ten are printed, the others only counted,
// and the caller's summary line gives the count.
#pragma once

#include "core/types.h"

namespace hx {

class Warnlimit {
 public:
  static constexpr hxint printed = 10;
  // Counts one warning: true while it is among the first ten, whose line
  // the caller prints.
  [[nodiscard]] bool take() { return ++count_ <= printed; }
  hxint count() const { return count_; }
  // More were counted than printed: the summary line is due.
  bool over() const { return count_ > printed; }

 private:
  hxint count_ = 0;
};

}  // namespace hx
