// The settings table: see settings.h.
#include "core/settings.h"

#include <bit>
#include <cstdint>


namespace hx {

namespace {

std::int64_t slots[parmslots] = {};

// Slot numbers start at 1, so slot 55 is slots[54]; no range check is needed because Parmslot's
// constructor rejects other numbers at build time.
std::int64_t& slot(hxint k) { return slots[k - 1]; }

}  // namespace

hxint parmget(Intslot s) { return slot(s.number()); }
Outcode parmget(Codeslot s) { return static_cast<Outcode>(slot(s.number())); }
// Copies the bits unchanged; a value conversion would cut 1.5 to 1.
double parmgetr(Realslot s) { return std::bit_cast<double>(slot(s.number())); }
void parmset(Intslot s, hxint v) { slot(s.number()) = v; }
void parmset(Codeslot s, Outcode v) { slot(s.number()) = static_cast<std::int64_t>(v); }
void parmsetr(Realslot s, double v) { slot(s.number()) = std::bit_cast<std::int64_t>(v); }

void parmreset() {
  // An all-zero word also reads back as 0.0 from a real slot.
  for (std::int64_t& w : slots) w = 0;
}

}  // namespace hx
