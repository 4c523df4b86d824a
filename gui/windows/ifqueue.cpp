// The interface event queue: see ifqueue.h.
#include "gui/windows/ifqueue.h"

#include "core/runmode.h"
#include "gui/windows/guiloop.h"

namespace hx {

namespace {

constexpr hxint ringsize = 20;
constexpr hxint counterlimit = 40;  // the counters drop by ringsize above this

struct Ifqueue {
  hxint ring[ringsize] = {};
  hxint head = 0;  // the oldest queued code
  hxint tail = -1;  // the newest; the queue is empty while tail < head
  bool pending = false;
  bool compacted = true;  // cleared by every post, set by the next read
  hxint raisedphys = 0;
  hxint raisedcomp = 0;
};
Ifqueue q;

hxint &place(hxint k) { return q.ring[k % ringsize]; }

bool isphase(hxint c) { return c >= ifcode::control && c <= ifcode::part2; }

// Keeps the queued codes for which keep(code, position) holds, in order;
// true when one went.
template <class Keep>
bool keeponly(Keep keep) {
  hxint to = q.head;
  for (hxint k = q.head; k <= q.tail; ++k) {
    const hxint c = place(k);
    if (keep(c, k)) place(to++) = c;
  }
  const bool removed = to <= q.tail;
  q.tail = to - 1;
  return removed;
}

// Once after each post: the newest phase code wipes the older requests that
// concern the phase it ends (21 and 22 before a control or merge phase, 22
// before a part phase).
void compactevents() {
  if (q.compacted) return;
  q.compacted = true;
  hxint at = q.tail;
  while (at >= q.head && !isphase(place(at))) --at;
  if (at < q.head) return;
  const hxint phase = place(at);
  const bool toplevel = phase == ifcode::control || phase == ifcode::merge;
  keeponly([&](hxint c, hxint k) {
    if (k >= at) return true;
    if (c == ifcode::toggled) return false;
    return !(toplevel && c == ifcode::viewtarget);
  });
}

bool matches(hxint code, hxint c) {
  if (code == ifcode::anyoutput) return c == ifcode::output || c == ifcode::output2;
  if (code == ifcode::anyphase) return isphase(c);
  return c == code;
}

void queue(hxint code) {
  q.pending = true;
  q.compacted = false;
  if (q.tail >= q.head + ringsize - 1) return;  // full: dropped
  if (q.tail + 1 > counterlimit) {
    q.head -= ringsize;
    q.tail -= ringsize;
  }
  ++q.tail;
  place(q.tail) = code;
}

}  // namespace

hxint postevent(hxint code) {
  if (runmode.guiflag == 0) return 0;
  q.compacted = false;
  switch (code) {
    case ifcode::output:
    case ifcode::output2:
      if (eventpending(code) != 0) return 1;
      break;
    case ifcode::control:
    case ifcode::part:
    case ifcode::merge:
    case ifcode::part2:
      (void)dropevent(ifcode::anyphase);
      q.raisedphys = q.raisedcomp = 0;
      // The phase's first picture needs its windows now.
      phasebegins(code);
      break;
    case ifcode::viewtarget:
      (void)dropevent(code);
      break;
    case ifcode::toggled:
      if (dropevent(code) != 0) return 1;
      break;
    case ifcode::qrvread:
      break;
    default:
      return 0;
  }
  queue(code);
  return 0;
}

hxint nextevent() {
  compactevents();
  // An empty queue clears the flag too: a cancellation or a drop can empty
  // it after the flag was set, and the main loop takes codes until the flag
  // is clear.
  if (q.tail < q.head) {
    q.pending = false;
    return 0;
  }
  const hxint c = place(q.head);
  ++q.head;
  if (q.tail < q.head) q.pending = false;
  return c;
}

hxint eventpending(hxint code) {
  compactevents();
  for (hxint k = q.head; k <= q.tail; ++k)
    if (matches(code, place(k))) return -1;
  return 0;
}

hxint dropevent(hxint code) {
  compactevents();
  return keeponly([&](hxint c, hxint) { return !matches(code, c); }) ? -1 : 0;
}

hxint winraised(char c) {
  if (c == 'p') return q.raisedphys;
  if (c == 'c') return q.raisedcomp;
  return 0;
}

void setwinraised(hxint slot) {
  if (slot == 9) q.raisedphys = -1;
  if (slot == 8) q.raisedcomp = -1;
}

bool eventflag() { return q.pending; }

hxint pendingevents() { return q.tail < q.head ? 0 : q.tail - q.head + 1; }

void eventreset() { q = Ifqueue{}; }

}  // namespace hx
