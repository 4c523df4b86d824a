// The deck writers as the code table knows them: see writers.h.
#include "output/writers.h"

#include "input/message.h"

namespace hx {

void setdeckfailed(hxint failed) { output::deckstate.failed = failed; }

void writersreset() { output::deckstate = Deckstate{}; }

bool growroom(hxint& estimate, bool doubling) {
  const hxint next = doubling ? 2 * estimate : static_cast<hxint>(1.1 * static_cast<double>(estimate));
  if (estimate > roomlimit / 2 || next > roomlimit) {
    putmsgtext(" error - the room estimate of the deck writer exceeds the largest work space");
    setdeckfailed(1);
    return false;
  }
  // An estimate too small to grow by a tenth still grows by one word.
  estimate = next > estimate ? next : estimate + 1;
  return true;
}

}  // namespace hx
