// The pool of file units for files opened only for a while (include files,
// point lists): a list of the units handed out, and a search for a free one
// that proves the unit by opening and closing a scratch file on it.
//
// Calling order: unitfind; open the file on the unit; unitreserve; ...;
// close the file; unitrelease.
#pragma once

#include <string_view>

#include "core/types.h"
#include "core/units.h"

namespace hx {

inline constexpr hxint unitpoolsize = 75;

struct Unitpool {
  hxint reserved[unitpoolsize] = {};  // in the order reserved; a unit's sign is ignored
  hxint count = 0;
};
namespace core {
inline Unitpool unitpool;  // the mutable instance: core/ only
}
inline const Unitpool& unitpool = core::unitpool;

// status 0 when the unit was added; 1 when it was in the list already or
// the list is full.
void unitreserve(hxint unit, hxint& status);
// status 0 when the unit was removed; 1 when it was not in the list.
void unitrelease(hxint unit, hxint& status);
// A free unit of 1..100, searched upwards from start (10 when start <= 0)
// and wrapping from 100 to 1; 0 when none. The unit is not reserved.
hxint unitfind(hxint start);
// The list operation: op 0 is true when the unit is free (not listed), op 1
// adds it, op -1 removes it, each true when it succeeded; any other op is
// false and changes nothing.
bool unitlist(hxint unit, hxint op);

// A file on a free unit of the pool for the length of a scope: the unit
// reserved while the file is open, the file closed (an atomic one dropped)
// and the unit released on every path.
class Poolfile {
 public:
  Poolfile() = default;
  ~Poolfile() { (void)close(true); }
  Poolfile(const Poolfile&) = delete;
  Poolfile& operator=(const Poolfile&) = delete;
  // false when no unit is free or the file does not open; status() then
  // tells why (EMFILE for no free unit, else the status of the open).
  [[nodiscard]] bool open(std::string_view name, const Fopen& how);
  hxint status() const { return status_; }
  // The status of the close; with remove the file is deleted (unitclose).
  hxint close(bool remove = false);
  hxint unit() const { return unit_; }

 private:
  hxint unit_ = 0;
  hxint status_ = 0;
};

// The per-run reset of the state of this file (registered at start-up by
// core/hooks).
void unitpoolreset();

}  // namespace hx
