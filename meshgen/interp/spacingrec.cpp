// The spacing and distribution records: see spacingrec.h.
#include "meshgen/interp/spacingrec.h"

#include "part/precstore.h"

namespace hx {

// Copies the buffer's current record into a value, with the list choosing which word layout to
// read; direction word 1 becomes 0, and fields the chosen layout lacks keep their zeros.
Spacingrec spacingrec(Plist list) {
  Spacingrec r;
  r.list = list;
  pbregion(r.region);
  if (list == Plist::spacing) {
    r.kind = pb(Spacingw::kind);
    r.d = static_cast<int>(pb(Spacingw::dir) - 1);
    r.first = pb(Spacingw::value);
    r.last = pb(Spacingw::last);
  } else {
    r.kind = pb(Distw::kind);
    r.d = static_cast<int>(pb(Distw::dir) - 1);
    r.first = pb(Distw::ratio1);
    r.second = pb(Distw::ratio2);
    r.ndf = pb(Distw::ndf);
  }
  return r;
}

}  // namespace hx
