// Picture data segments: see zbufseg.h.
#include "graphics/devices/zbufseg.h"

#include <algorithm>
#include <cstdint>

#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "graphics/devices/picwin.h"

namespace hx {

namespace {

constexpr hxint valid = 1783758734;    // 0x6a51ff8e
constexpr hxint pending = 1783758735;  // 0x6a51ff8f

struct Zbufhead {
  hxint marker = 0;
  hxint cur[3] = {};
  hxint want[3] = {};
};
// Windows 1 to 8, kinds 1 and 2; window 0 uses window 1's headers.
Zbufhead heads[picwinmax][2];

hxint slot(hxint w) { return w <= 1 || w > picwinmax ? 0 : w - 1; }
Zbufhead& head(hxint w, hxint k) { return heads[slot(w)][k == 2 ? 1 : 0]; }
hxint even(hxint n) { return n + (n % 2); }
bool setup(const Zbufhead& h) { return h.marker == valid || h.marker == pending; }
hxint bigger(const Zbufhead& h, int j) { return std::max(h.cur[j], h.want[j]); }
hxint curtotal(const Zbufhead& h) { return h.cur[0] + h.cur[1] + h.cur[2]; }
hxint wanttotal(const Zbufhead& h) { return bigger(h, 0) + bigger(h, 1) + bigger(h, 2); }

void clearsizes(Zbufhead& h, hxint marker) {
  h = Zbufhead{};
  h.marker = marker;
}

// Words of window w's array once every pending growth of both kinds is
// carried out.
hxint needed(hxint w) {
  const Zbufhead& a = head(w, 1);
  const Zbufhead& b = head(w, 2);
  return (setup(a) ? wanttotal(a) : 0) + (setup(b) ? wanttotal(b) : 0);
}

// Words that the array must hold before kind k's pending growth can be
// carried out: kind k at its wanted sizes, the other kind as it stands.
hxint neededfor(hxint w, hxint k) {
  const Zbufhead& self = head(w, k);
  const Zbufhead& other = head(w, k == 2 ? 1 : 2);
  return wanttotal(self) + (setup(other) ? curtotal(other) : 0);
}

// Offset of kind k's first segment from the start of the array.
hxint kindstart(hxint w, hxint k) {
  if (k != 2) return 0;
  const Zbufhead& a = head(w, 1);
  return setup(a) ? curtotal(a) : 0;
}

// The array at least len words long, deferred or now; never shortened.
void lengthen(hxint a, hxint len, bool now) {
  if (walen(a) >= len) return;
  if (now) waensure(a, len);
  else wasetlen(a, len);
}

void apply(hxint w, hxint k) {
  Zbufhead& h = head(w, k);
  if (h.marker != pending) return;
  const hxint a = zbufarray(w);
  // Never written past the array: the growth waits until the array holds it.
  if (walen(a) < neededfor(w, k)) return;
  h.marker = valid;
  hxint d = 0;
  for (int j = 0; j < 3; ++j) d += std::max<hxint>(0, h.want[j] - h.cur[j]);
  std::int64_t* base = wordptr(wabase(a));
  // Kind 1 grows under kind 2: kind 2's data moves up first, as a whole.
  if (k != 2 && d > 0) {
    const Zbufhead& two = head(w, 2);
    if (setup(two) && curtotal(two) > 0) shiftwords(base + curtotal(h), d, curtotal(two));
  }
  std::int64_t* own = base + kindstart(w, k);
  for (int j = 2; j >= 0 && d > 0; --j) {
    const hxint g = bigger(h, j) - h.cur[j];
    hxint start = 0;  // offset of the segment from the kind's start
    for (int i = 0; i < j; ++i) start += h.cur[i];
    const hxint old = h.cur[j];
    h.cur[j] = bigger(h, j);
    h.want[j] = 0;
    if (d > g && old > 0) shiftwords(own + start, d - g, old);
    if (g > 0) wazeroat(own + start + (d - g) + old, g);
    d -= g;
  }
  for (hxint& v : h.want) v = 0;
}

// The header check: pending growth carried out when it can be, a header
// not set up made valid with zero sizes.
void check(hxint w, hxint k) {
  Zbufhead& h = head(w, k);
  if (h.marker == pending) apply(w, k);
  else if (h.marker != valid) clearsizes(h, valid);
}

}  // namespace

hxint zbufarray(hxint n) { return n >= 1 && n <= picwinmax ? wa::tvv138 - 1 + n : wa::tvv138; }

hxint zbufcur() { return zbufarray(curpicwin()); }

hxint zbufsegsize(hxint s, hxint k) {
  const hxint w = curpicwin();
  check(w, k);
  return bigger(head(w, k), static_cast<int>(s - 1));
}

hxint zbufsegbase(hxint s, hxint k) {
  const hxint w = curpicwin();
  check(w, k);
  const Zbufhead& h = head(w, k);
  hxint p = wabase(zbufarray(w)) + kindstart(w, k);
  for (int j = 0; j < s - 1; ++j) p += h.cur[j];
  return p;
}

void zbufsegroom(hxint s, hxint n, hxint k) {
  n = even(n);
  const hxint w = curpicwin();
  Zbufhead& h = head(w, k);
  const int j = static_cast<int>(s - 1);
  if (!setup(h)) {
    clearsizes(h, pending);
    h.want[j] = n;
  } else {
    if (h.cur[j] >= n) return;
    h.want[j] = n;
    h.marker = pending;
  }
  lengthen(zbufarray(w), needed(w), true);
  apply(w, k);
}

void zbufsegreq(hxint s, hxint n, hxint k) {
  n = even(n);
  const hxint w = curpicwin();
  Zbufhead& h = head(w, k);
  const int j = static_cast<int>(s - 1);
  if (!setup(h)) clearsizes(h, pending);
  if (h.cur[j] >= n) return;
  h.want[j] = std::max(h.want[j], n);
  h.marker = pending;
  lengthen(zbufarray(w), needed(w), false);
}

void zbufapply(hxint k) { apply(curpicwin(), k); }

void zbufsegdrop(hxint s, hxint k) {
  const hxint w = curpicwin();
  const Zbufhead& h = head(w, k);
  if (h.marker != valid || s < 1 || s > 3) return;
  wazerowords(zbufsegbase(s, k), h.cur[s - 1]);
}

hxint zbufbase() { return zbufsegbase(1, 2); }
hxint zbufsize() { return zbufsegsize(1, 2); }
void zbufroom(hxint n) { zbufsegroom(1, n, 2); }

void zbufcopy(hxint n) {
  const Picwins& p = picwins();
  const hxint w = curpicwin();
  if (p.phasecode == 3) {
    if (n == 0 || n == w || n < 1 || n > picwinmax) return;
    const hxint from = zbufarray(n), to = zbufarray(w);
    const hxint len = walen(from);
    lengthen(to, len, true);
    copywords(wordptr(wabase(to)), wordptr(wabase(from)), len);
    heads[slot(w)][0] = heads[slot(n)][0];
    heads[slot(w)][1] = heads[slot(n)][1];
  } else if (p.phasecode == 4 || p.phasecode == 6) {
    const hxint count = p.nodecount[w >= 0 && w <= picwinmax ? w : 0];
    if (zbufsize() < count) zbufroom(count);
  }
}

void zbufsync() {
  const Picwins& p = picwins();
  if (p.phasecode != 3) return;
  hxint m[3] = {};
  for (hxint w = 1; w <= picwinmax; ++w) {
    if (!p.open[w]) continue;
    m[0] = std::max(m[0], p.nodecount[w]);
    const Zbufhead& h = head(w, 1);
    if (!setup(h)) continue;
    m[1] = std::max(m[1], bigger(h, 1));
    m[2] = std::max(m[2], bigger(h, 2));
  }
  bool raised = false;
  for (hxint w = 1; w <= picwinmax; ++w) {
    if (!p.open[w]) continue;
    Zbufhead& h = head(w, 1);
    if (!setup(h)) clearsizes(h, valid);
    for (int j = 0; j < 3; ++j) {
      if (h.cur[j] >= m[j]) continue;
      h.want[j] = std::max(h.want[j], even(m[j]));
      h.marker = pending;
    }
    const hxint a = zbufarray(w);
    if (walen(a) < needed(w)) {
      wasetlen(a, needed(w));
      raised = true;
    }
  }
  if (raised) wacommit();
}

void zbufclear(hxint s, hxint k) {
  Zbufhead& h = head(curpicwin(), k);
  if (h.marker != valid || s < 1 || s > 3) return;
  h.cur[s - 1] = 0;
}

void zbufreset() {
  for (auto& w : heads)
    for (Zbufhead& h : w) h = Zbufhead{};
}

void zbufsegreset() {
  zbufreset();
}

}  // namespace hx
