// Picture data segments: see zbufseg.h.
#include "gui/zbufseg.h"

#include <algorithm>

#include "core/runreset.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"

namespace hx {

namespace {

// Keeps three adjoining segments per buffer kind in one work array, each with a current and a
// wanted size. A request records the wanted size and marks the header pending; zbufapply then
// moves the segments apart and marks it valid. zbufsegroom does both at once, while after
// zbufsegreq a later size or base query can finish the job through check.
constexpr hxint valid = 1783758734;    // 0x6a51ff8e
constexpr hxint pending = 1783758735;  // 0x6a51ff8f

struct Zbufhead {
  hxint marker = 0;
  hxint cur[3] = {};
  hxint want[3] = {};
};
Zbufhead heads[2];

Zbufhead& head(hxint k) { return heads[k == 2 ? 1 : 0]; }
hxint even(hxint n) { return n + (n % 2); }
hxint bigger(const Zbufhead& h, int j) { return std::max(h.cur[j], h.want[j]); }

void reset(Zbufhead& h, hxint marker) {
  h = Zbufhead{};
  h.marker = marker;
}

hxint total(const Zbufhead& h) { return bigger(h, 0) + bigger(h, 1) + bigger(h, 2); }

// Pending growth is carried out once the work space has provided it; until
// then positions follow the current sizes.
void check(hxint k) {
  Zbufhead& h = head(k);
  if (h.marker == pending) {
    if (walen(zbufcur()) >= total(h)) zbufapply(k);
  } else if (h.marker != valid) {
    reset(h, valid);
  }
}

// A cleared marker matches neither constant, so the next use starts from empty segments.
const bool runresetheads = runreset([] {
  for (Zbufhead& h : heads) h = Zbufhead{};
});

}  // namespace

hxint zbufcur() { return wa::tvv138; }

hxint zbufsegsize(hxint s, hxint k) {
  check(k);
  return bigger(head(k), static_cast<int>(s - 1));
}

hxint zbufsegbase(hxint s, hxint k) {
  check(k);
  const Zbufhead& h = head(k);
  hxint p = wabase(zbufcur());
  // Sums current sizes only, because wanted words have no place in the array until zbufapply has
  // run.
  for (int j = 0; j < s - 1; ++j) p += h.cur[j];
  return p;
}

void zbufsegroom(hxint s, hxint n, hxint k) {
  n = even(n);
  Zbufhead& h = head(k);
  const int j = static_cast<int>(s - 1);
  if (h.marker != valid && h.marker != pending) {
    reset(h, valid);
    h.cur[j] = n;
    waensure(zbufcur(), n);
    return;
  }
  if (h.cur[j] >= n) return;
  h.want[j] = n;
  waensure(zbufcur(), total(h));
  h.marker = pending;
  zbufapply(k);
}

void zbufsegreq(hxint s, hxint n, hxint k) {
  n = even(n);
  Zbufhead& h = head(k);
  const int j = static_cast<int>(s - 1);
  if (h.marker != valid && h.marker != pending) reset(h, pending);
  if (h.cur[j] >= n) return;
  h.want[j] = n;
  h.marker = pending;
  wasetlen(zbufcur(), total(h));
}

void zbufapply(hxint k) {
  Zbufhead& h = head(k);
  if (h.marker != pending) return;
  h.marker = valid;
  hxint d = 0;
  for (int j = 0; j < 3; ++j) d += std::max<hxint>(0, h.want[j] - h.cur[j]);
  const hxint a = zbufcur();
  // Goes from the last segment down, so that a moved segment never overwrites one still to be
  // moved. d is the growth of segments 0 to j together, hence d - g is how far segment j moves.
  // Sizes 4, 6, 2 with 10 wanted for the second give d = 4: the third moves from offset 10 to 14,
  // then words 10 to 13 are zeroed.
  for (int j = 2; j >= 0 && d > 0; --j) {
    const hxint g = bigger(h, j) - h.cur[j];
    hxint start = 1;  // element of the array where the segment starts
    for (int i = 0; i < j; ++i) start += h.cur[i];
    const hxint old = h.cur[j];
    h.cur[j] = bigger(h, j);
    h.want[j] = 0;
    if (d > g && old > 0) shiftwords(wordptr(wabase(a) + start - 1), d - g, old);
    if (g > 0) zerowords(wordptr(wabase(a) + start - 1 + (d - g) + old), g);
    d -= g;
  }
}

}  // namespace hx
