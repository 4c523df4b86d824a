// The transition node file as the end-of-part steps read it: see
// trnodefile.h.
#include "partphase/trnodefile.h"

#include "core/ioerr.h"
#include "core/units.h"

namespace hx {

namespace {

constexpr hxint trnodeunit = 89;
constexpr double trtol = 0.01;

}  // namespace

bool trnodesread(hxint n, void (*f)(const Trnode&, void*), void* ctx) {
  // With no records the unit is neither rewound nor read, and the call succeeds.
  if (n < 1) return true;
  if (const hxint st = unitrewind(trnodeunit); st != 0) ioerrrewind(trnodeunit, st, false);
  for (hxint r = 0; r < n; ++r) {
    Trnode t{};
    hxint got = 0;
    // The record goes straight into the struct, so the field order is the file's.
    if (const hxint st = unitreadbin(trnodeunit, &t, sizeof t, got); st != 0) {
      ioerrread(trnodeunit, st, true);
      return false;
    }
    f(t, ctx);
  }
  return true;
}

bool trnodein(const Trnode& t, const hxint box[6]) {
  const double f[3] = {t.fi, t.fj, t.fk};
  // Bounds 3 and 5 take 2.995 but not 2.98; a flat direction, 4 and 4, still takes 3.995.
  for (int d = 0; d < 3; ++d)
    if (f[d] < static_cast<double>(box[d]) - trtol || f[d] > static_cast<double>(box[d + 3]) + trtol)
      return false;
  return true;
}

}  // namespace hx
