// What every END gives back: see meshreaders.h.
#include "readers/frame/meshreaders.h"

#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

void rdendarrays() {
  for (const hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum, wa::nodecons, wa::command, wa::piccoord,
                        wa::temparr, wa::edgeratio, wa::work71, wa::interwork, wa::delflags})
    waensure(a, 0);
  waensure(wa::histtable, 1);
}

}  // namespace hx
