// The interface event queue: the small codes that the command interpreters
// post for the interface main loop (new output in the text window, a phase
// begun, the view target changed, a data-file read request), kept in a ring
// of 20, merged and compacted so that after a burst of posts only the last
// phase change and the output notice are acted on; and the two raised flags
// that tell whether the physical or the computational picture window has
// been drawn into since the last phase change.
#pragma once

#include "core/types.h"

namespace hx {

// The codes of the queue (24 and 25 are queries only, never queued).
namespace ifcode {
inline constexpr hxint output = 1, control = 2, part = 3, merge = 4, part2 = 5;
inline constexpr hxint viewtarget = 21, toggled = 22, output2 = 23;
inline constexpr hxint anyoutput = 24, anyphase = 25;
inline constexpr hxint qrvread = 0xffff;
}  // namespace ifcode

// Queues a code: 1 and 23 only when not queued already, a phase code (2 to
// 5) after dropping every queued phase code (and clearing both raised
// flags), 21 after dropping every queued 21, 22 unless one is queued (then
// both go), 0xffff always; any other code is ignored. The result has its
// lowest bit set when the code was refused as a duplicate or a
// cancellation. A full queue drops the code silently. A part or merge
// phase code also makes the picture windows that phase needs when they are
// missing (phasebegins). Nothing, and 0, without the interface.
hxint postevent(hxint code);
// The oldest queued code, taken from the queue; 0 when it is empty. The
// pending-event flag is clear once it returns the last code or 0.
hxint nextevent();
// -1 when the code is queued, else 0; 24 asks for 1 or 23, 25 for any phase
// code.
hxint eventpending(hxint code);
// Removes every queued entry of the code (25: every phase code), keeping
// the order of the rest; -1 when one was removed, else 0.
hxint dropevent(hxint code);
// The raised flag of the physical window ('p') or the computational window
// ('c'): -1 once the window was made a drawing target since the last phase
// change; 0 for any other letter.
hxint winraised(char c);
// Sets the raised flag of the physical window (slot 9) or the
// computational window (slot 8); other slots have none.
void setwinraised(hxint slot);
// The pending-event flag: set by every code queued (or dropped because the
// queue is full), cleared by a take that finds or leaves the queue empty.
bool eventflag();
// The number of codes queued now.
hxint pendingevents();
// Empties the queue and clears both raised flags (the interface start and
// the per-run reset).
void eventreset();

}  // namespace hx
